// The cross-reference search: a reference typed by the user is looked up first in the
// cross-reference tables (shown in a two-column grid), then among the part numbers of the
// catalogues (a list of "reference - description" lines). A chosen line goes to the main
// view, which makes a result of it; a double click on a catalogue line first offers it to
// the product's model guide. Runs modally and always ends with IDCANCEL.
#pragma once

#include <afxext.h>

#include <widgetry/list_hier.h>

#include "cnavi/combo_histo.h"
#include "cnavi/grille_cross_ref.h"

class CConfigur;

namespace cnavi {

class CCrossRefDialog : public CDialog {
public:
    static constexpr int kWorkTop = 33;        // the grid and the list start below the toolbar band
    static constexpr int kListTop = 40;        // where a resize puts them
    static constexpr int kToolBarHeight = 35;
    static constexpr int kMinTrackWidth = 200;
    static constexpr int kMinTrackHeight = 120;
    static constexpr int kMaxCatalogueAnswers = 5000;
    static constexpr int kCatalogueSearchMaxText = 30;  // longer texts are looked up in the tables only

    CCrossRefDialog(CConfigur* settings, CWnd* parent);
    ~CCrossRefDialog() override;

    void SetSubFolder(LPCSTR name) { m_strSubFolder = name; }
    void SetTitle(LPCSTR title) { m_strTitle = title; }
    void SetGuideFile(LPCSTR path) { m_strGuideFile = path; }

    CGrilleCrossRef& GetGrid() { return m_grid; }
    CListHier& GetReferenceList() { return m_list; }
    CComboHisto& GetSearchCombo() { return m_combo; }
    const CString& GetCrossRefFolder() const { return m_strCrossRefFolder; }
    int GetCurrentBrand() const { return m_nCurrentBrand; }

protected:
    BOOL OnInitDialog() override;

    // Loads folder + "crossref.bin", else imports the files of the folder that match the
    // pattern and writes crossref.bin.
    void LoadCrossRefData(const CString& folder, LPCSTR pattern);
    // The lines of the tables whose key begins with the text, shown in the grid; their number.
    int SearchCrossRef(const CString& text);
    // The part numbers of the current brand's catalogue that match the text, shown in the
    // list; their number (0 when no brand's catalogue knows the text).
    int SearchCatalogue(const CString& text);
    // The current brand's code, empty when the brand list has none.
    CString CurrentBrandCode();
    // PARAM/TASK of the settings file ("CNAVI" by default).
    CString taskName() const;
    void LayOut(int cx, int cy);

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnSearch();
    afx_msg void OnClose();
    afx_msg void OnListDblClk();
    afx_msg LRESULT OnGridCellChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CGrilleCrossRef m_grid;
    CListHier m_list;
    CToolBar m_toolBar;
    CString m_strTitle;
    CString m_strIniFile;
    CString m_strCrossRefFolder;
    CString m_strSearch;
    CString m_strGuideFile;
    int m_nCurrentBrand = -1;
    CConfigur* m_pSettings;
    CComboHisto m_combo;
    CString m_strSubFolder;
};

} // namespace cnavi
