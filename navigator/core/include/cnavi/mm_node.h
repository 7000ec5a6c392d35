// One node of an opened multi-brand base, read once when it is made: its label, type,
// description, model code and number, and through further queries its documents, picture,
// links, symbol, guides and brands. It also carries the extra data its base keeps for its
// number (hidden-model and news marks). It keeps the base's handle, not the base: it must
// not outlive it.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <cstdint>

#include "navdata/lbdmm.h"

class CMMNode : public CObject {
public:
    // Extra flags: the node is a hidden model, the node carries news.
    static constexpr WORD kHiddenModel = 1;
    static constexpr WORD kNews = 2;

    // The node of that number.
    CMMNode(int32_t handle, int32_t nodeNumber);
    // The node of that number when its first level-3 member code is "SYM_" followed by the
    // symbol name (compared over the name's length); otherwise nothing is read.
    CMMNode(int32_t handle, int32_t nodeNumber, LPCSTR symbolName);
    // The node that carries the code.
    CMMNode(int32_t handle, LPCSTR code);
    // A free node that stands for no record (a folder of the favourites): no handle, model
    // number 1, valid.
    CMMNode(LPCSTR label, int32_t nodeNumber, WORD type);
    // The node whose model has that catalogue code and model number.
    CMMNode(int32_t handle, LPCSTR modelCode, WORD modelNumber);
    // Keeps the caller's three values and code; reads the node of the code only when the
    // third value is not 0.
    CMMNode(int32_t handle, DWORD secondValue, DWORD firstValue, LPCSTR callerCode, DWORD thirdValue);
    ~CMMNode() override = default;

    // Whether the node's record was read.
    int IsValid() const { return m_bFound; }
    int32_t GetNodeNumber() const { return m_info.nodeNumber; }
    void GetLabel(CString& label) const { label = m_info.label; }
    // Shows the node under another label (the favourites keep their own names).
    void SetLabel(LPCSTR label) { m_info.label = label != nullptr ? label : ""; }
    void GetDescription(CString& text) const { text = m_info.description; }
    WORD GetType() const { return m_info.nodeType; }
    // Nodes of type 10 and below carry a model.
    int HasModel() const { return m_info.nodeType <= 10 ? 1 : 0; }
    int IsType5() const { return m_info.nodeType == 5 ? 1 : 0; }
    WORD GetNumber() const { return m_info.modelNumber; }
    void GetModelCode(CString& code) const { code = m_info.modelCode; }
    void GetOwnerCode(CString& code) const { code = m_info.code; }
    int32_t GetHandle() const { return m_hSession; }
    DWORD GetFirstValue() const { return m_dwFirstValue; }
    DWORD GetSecondValue() const { return m_dwSecondValue; }
    DWORD GetThirdValue() const { return m_dwThirdValue; }
    const CString& GetCallerCode() const { return m_strCallerCode; }

    // The code of the node's kind record; the base's status (0 found).
    int GetKindCode(CString& code) const;
    // The node's owner (the second entry of its path), or the node itself at a root or when
    // the path cannot be read.
    int32_t GetParentNumber() const;
    // The file of the first level-1 member (the node's picture); empty when none.
    void GetPictureFile(CString& file) const;
    // The file and label of the first level-3 member; empty when none.
    void GetLinkedFile(CString& file, CString& label) const;
    // 1 with the label of the first level-8 member; 0 (text untouched) when none.
    int GetHeadingText(CString& text) const;
    // The label of that member code (empty when the base has none); its length.
    int GetDataLabel(CString& label, LPCSTR memberCode) const;
    // The text (description) of the node's member whose code is the key, of any level: the
    // drawings' nomenclature texts are members of level 0, which no document list shows.
    // Empty when the node has no such member; answers the text's length.
    int GetTextByKey(LPCSTR key, CString& text) const;

    // 1 when the node has a member of levels 1 to 999 or, with a reference, when its data
    // sheet PATH/PDF<reference>.PDF opens.
    int HasDocuments(LPCSTR reference, LPCSTR settingsFile) const;
    // The node's documents (members of levels 1 to 999): label (up to a character 164;
    // string 1051 for level 1), upper-cased file path and type, in three parallel lists.
    // With a reference whose data sheet PATH/PDF<reference>.PDF opens, a "Datasheet" entry
    // is inserted after the last level-1 document. Answers the number of members found.
    int GetDocuments(CStringArray& labels, CStringArray& files, CWordArray& types, LPCSTR reference,
                     LPCSTR settingsFile) const;
    // The brands that offer the node, bit i for brand code i (the first 32 codes only). A
    // node without model whose first level-1 member has a file gives that file and 0.
    DWORD GetBrandMask(const CStringArray& brandCodes, CString& file) const;

    // The first type-10 document, when its label names the link: 1 with the link's text or
    // file, else 0 (outs untouched).
    int GetCrossRef(CString& text, CString& file) const;
    int GetLumoraGuide(CString& file) const;
    int GetProductGuide(CString& file) const;
    int GetAssistantGuide(CString& file) const;
    // The first level-3 member code, when it names the link: 1 with the link and the node's
    // label, else 0 (outs untouched).
    int GetStandardTable(CString& table, CString& label) const;
    int GetSymbol(CString& symbol, CString& label) const;

    // The extra data of the node's number (hidden-model and news marks).
    void SetExtraFlags(WORD flags) { m_wExtraFlags = flags; }
    WORD GetFlags() const { return m_wExtraFlags; }
    void SetNewsText(LPCSTR text) { m_strNewsText = text; }
    void GetNewsText(CString& text) const { text = m_strNewsText; }
    void SetNewsBitmaps(LPCSTR first, LPCSTR second)
    {
        m_strNewsBitmap1 = first;
        m_strNewsBitmap2 = second;
    }
    void GetNewsBitmaps(CString& first, CString& second) const
    {
        first = m_strNewsBitmap1;
        second = m_strNewsBitmap2;
    }
    void SetNewsColour(COLORREF colour) { m_crNewsColour = colour; }
    COLORREF GetNewsColour() const { return m_crNewsColour; }
    // The key of the node's news picture: its second news bitmap.
    void GetNewsKey(CString& key) const { key = m_strNewsBitmap2; }

private:
    void readNode(int32_t nodeNumber);
    void readNodeOfCode(LPCSTR code);
    // The first member code of that level; empty when none.
    CString firstMemberCode(WORD level) const;
    // The first type-10 document's label and file; false when there is none.
    bool firstProgramLink(CString& label, CString& file) const;
    // The file of the first type-10 document when its label holds both words.
    int guideNamed(LPCSTR first, LPCSTR second, CString& file) const;

    DWORD m_dwFirstValue = 0;
    DWORD m_dwSecondValue = 0;
    CString m_strCallerCode;
    DWORD m_dwThirdValue = 0;
    CMMNodeInfo m_info;
    int32_t m_hSession = 0;
    int m_bFound = 0;
    WORD m_wExtraFlags = 0;
    CString m_strNewsText;
    CString m_strNewsBitmap1;
    CString m_strNewsBitmap2;
    COLORREF m_crNewsColour = 0;
};
