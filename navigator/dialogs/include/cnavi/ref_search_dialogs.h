// The reference search dialogs the main view opens. CRefMMDialog lists every reference of
// a catalogue matching a list of patterns and filters the list as the user types; a picked
// entry becomes a result through the main view and the dialog stays open for more.
// CRefChoiceDialog offers the references that continue the code of a result (reference
// mode), or the multi-brand nodes of a set of references (node mode), and returns the one
// chosen.
#pragma once

#include <afxext.h>

#include <widgetry/list_hier.h>

#include "cnavi/liste_chaines.h"

class CConfigur;
class CListResult;
class CMMNode;
class CResult;

namespace cnavi {

class CRefMMDialog : public CDialog {
public:
    static constexpr int kMaxAnswers = 200;  // per pattern
    static constexpr int kListTop = 40;
    static constexpr int kToolBarHeight = 35;

    CRefMMDialog(LPCSTR patterns, CConfigur* settings, CWnd* parent);
    ~CRefMMDialog() override;

    void SetTitle(LPCSTR title) { m_strTitle = title; }
    void SetCatalogueCode(LPCSTR code) { m_strCatalogueCode = code; }
    void SetListResult(CListResult* results) { m_pListResult = results; }
    void SetSettings(CConfigur* settings);
    // The main view's flags (quotation, EAN display, user references); kept, not used.
    void SetFlags(DWORD quotation, DWORD ean, DWORD userRefs, DWORD fourth = 0, DWORD fifth = 0);

    const CStringArray& GetEntries() const { return m_arrEntries; }
    CListHier& GetList() { return m_list; }

protected:
    BOOL OnInitDialog() override;
    // Every answer of the catalogue to each pattern, in pattern order.
    void Search();
    // Lists the entries that hold the filter (all with an empty filter).
    void Filter();
    void LayOut(int cx, int cy);

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnClose();
    afx_msg void OnOk();
    afx_msg void OnPick();
    afx_msg void OnFilterChange();
    DECLARE_MESSAGE_MAP()

    DWORD m_dwFlags[5] = {};
    CListHier m_list;
    CToolBar m_toolBar;
    CListeChaines m_patterns;
    CString m_strTitle;
    CString m_strPatterns;
    CString m_strIniFile;
    CString m_strCatalogueCode;
    CListResult* m_pListResult = nullptr;
    CString m_strFilter;
    CStringArray m_arrEntries;
    CWordArray m_arrShown;
    CConfigur* m_pSettings;
};

class CRefChoiceDialog : public CDialog {
public:
    static constexpr int kMaxAnswers = 200;

    CRefChoiceDialog(CConfigur* settings, CResult* result, CStringArray* references, CWnd* parent);
    ~CRefChoiceDialog() override;

    const CString& GetChosenReference() const { return m_strChosen; }
    // The chosen node (node mode), owned by the dialog.
    CMMNode* GetChosenNode() const { return m_pChosenNode; }
    BOOL IsNodeMode() const { return m_bNodeMode; }
    // The index of the catalogue code that answered (reference mode), -1 before.
    int GetAnsweringCode() const { return m_nCodeIndex; }
    CListHier& GetList() { return m_list; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void FillReferences();
    void FillNodes();

    afx_msg void OnListDblClk();
    DECLARE_MESSAGE_MAP()

    CResult* m_pResult;
    CStringArray* m_pReferences;
    CConfigur* m_pSettings;
    CListHier m_list;
    CObArray m_arrNodes;  // CMMNode, owned
    CString m_strChosen;
    BOOL m_bNodeMode = FALSE;
    CStringArray m_arrReferences;
    int m_nCodeIndex = -1;
    CMMNode* m_pChosenNode = nullptr;
};

} // namespace cnavi
