// One node of an opened multi-brand base, read once when it is made: its label, type,
// description, model code and number, and through further queries its documents, symbol
// and guides. It keeps the base's handle, not the base: it must not outlive it.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <cstdint>

#include "navdata/lbdmm.h"

class CMMNode : public CObject {
public:
    // The node of that number.
    CMMNode(int32_t handle, int32_t nodeNumber);
    // The node that carries the code.
    CMMNode(int32_t handle, LPCSTR code);
    // The node whose model has that catalogue code and model number.
    CMMNode(int32_t handle, LPCSTR modelCode, WORD modelNumber);
    ~CMMNode() override = default;

    // Whether the node's record was read.
    int IsValid() const { return m_bFound; }
    int32_t GetNodeNumber() const { return m_info.nodeNumber; }
    void GetLabel(CString& label) const { label = m_info.label; }
    void GetDescription(CString& text) const { text = m_info.description; }
    WORD GetType() const { return m_info.nodeType; }
    // Nodes of type 10 and below carry a model.
    int HasModel() const { return m_info.nodeType <= 10 ? 1 : 0; }
    WORD GetNumber() const { return m_info.modelNumber; }
    void GetModelCode(CString& code) const { code = m_info.modelCode; }
    void GetOwnerCode(CString& code) const { code = m_info.code; }

    // The node's documents (members of levels 1 to 999): label (up to a character 164;
    // string 1051 for level 1), upper-cased file path and type, in three parallel lists.
    // With a reference whose data sheet PATH/PDF<reference>.PDF opens, a "Datasheet" entry
    // is inserted after the last level-1 document. Answers the number of members found.
    int GetDocuments(CStringArray& labels, CStringArray& files, CWordArray& types, LPCSTR reference,
                     LPCSTR settingsFile) const;
    // 1 with the rest of the first level-3 member code after "SYM_" and the node's label;
    // 0 (outs untouched) when that code does not name a symbol.
    int GetSymbol(CString& symbol, CString& label) const;
    // 1 with the file of the first type-10 document when its label holds "DPM_ASSISTANT"
    // and "GUIDE"; else 0.
    int GetAssistantGuide(CString& file) const;

private:
    void readNode(int32_t nodeNumber);
    // The first type-10 document's label and file; false when there is none.
    bool firstProgramLink(CString& label, CString& file) const;

    int32_t m_hSession = 0;
    int m_bFound = 0;
    CMMNodeInfo m_info;
};
