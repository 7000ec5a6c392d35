// The hierarchy view, the left pane of the navigator frame: a combo box of navigation modes
// over the list of the chosen mode (a multi-brand tree, the product-code tree, the search
// hits, the favourites and last choices, or the results panel), an optional context panel
// at the bottom, and the toolbar's searches and stored access keys.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include <cstdint>
#include <memory>

#include "cnavi/caract_panel.h"
#include "cnavi/combo_hier.h"
#include "cnavi/context_panel.h"
#include "cnavi/hierarchy_panes.h"
#include "cnavi/list_favoris.h"
#include "cnavi/list_search.h"

class CConfigur;
class CListMMHier;
class CMMBase;

namespace cnavi {

class CListPM3Hier;
class CMainView;

class CHierView : public CFormView, public IHierarchyPanes {
    DECLARE_DYNCREATE(CHierView)
public:
    static constexpr UINT kTemplateId = 30733;
    static constexpr UINT kModeComboId = 126;
    static constexpr UINT kResultPanelId = 130;
    static constexpr UINT kSearchListId = 133;
    static constexpr UINT kFavouritesListId = 134;
    static constexpr UINT kPartNumberListId = 135;
    static constexpr UINT kContextPanelId = 137;
    // Heights of the context panel, collapsed and expanded.
    static constexpr int kContextCollapsed = 22;
    static constexpr int kContextExpanded = 150;
    static constexpr int kModeComboDropHeight = 300;
    // The longest text a search takes.
    static constexpr int kMaxSearchText = 30;

    CHierView();
    ~CHierView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // Builds the mode combo from [ACCESS] or the fixed order, allowed modes only.
    void InitModes();
    // Places the combo, the lists and the context panel for a client of cx by cy.
    void Relayout();
    void ShowMode(DWORD mode, BOOL refresh);
    void SetMode(DWORD mode);
    DWORD GetMode() const { return m_dwMode; }
    void GoToNode(int32_t nodeNumber, DWORD mode, int flag);
    // Runs the toolbar's search; always 0 (it switches modes and keeps histories itself).
    int Search(LPCSTR text);
    // The number of part numbers the main view's part-number grid found.
    WORD SearchPartNumber(LPCSTR text);
    void OpenAccessPath(LPCSTR accessKey, BOOL activate);
    void UpdateFavouriteMode();
    CMMBase* GetCurrentBase();
    LONG GetCurrentNodeKey() const { return m_nCurrentNodeKey; }
    BOOL GetDetailFlag() const { return m_bDetail; }
    void FocusList();
    // Expands the product-code list's selected item and selects its child at `index`.
    void OpenCodeChild(int index);

    // ---- State other panes and tests read ----
    CComboHier& GetModeCombo() { return m_comboModes; }
    CListPM3Hier* GetPartNumberList() const { return m_pListPM3.get(); }
    CListSearch& GetSearchList() { return m_listSearch; }
    CCaractPanel& GetResultPanel() { return m_panelResult; }
    CListFavoris& GetFavouritesList() { return m_listFavourites; }
    CContextPanel& GetContextPanel() { return m_contextPanel; }
    // The tree of a tree mode; null before its first showing.
    CListMMHier* GetTree(DWORD mode) const;
    CWnd* GetShownList() const { return m_pShownList; }
    DWORD GetEanFlag() const { return m_dwEan; }
    BOOL IsContextShown() const { return m_bContextShown; }
    BOOL IsContextCollapsed() const { return m_bContextCollapsed; }
    CRect GetListRect() const { return m_listRect; }
    // Entry type and mode: 101 to 104 are 1, 2, 4, 8 (and back); other values pass.
    static DWORD ModeOfEntryType(DWORD value);
    static DWORD EntryTypeOfMode(DWORD mode);

    // ---- What the trees ask of the view around them ----
    DWORD GetNavigationMode() override { return m_dwMode; }
    int GetCurrentBaseIndex() override;
    CWnd* GetResultView() override;
    int GetResultRow() override;
    CListFavoris* GetFavourites() override;
    void AddFavourite(const CString& accessKey) override;
    BOOL DeleteFavourite(int index) override;
    BOOL RenameFavourite(int index, LPCSTR name) override;
    BOOL AddNewFavourite() override;

    // Message handlers other panes and tests call directly.
    afx_msg void OnModeSelChange();
    afx_msg void OnListSelChange();
    afx_msg void OnGoUp();
    afx_msg void OnToggleDetail();
    afx_msg LRESULT OnResultNotify(WPARAM row, LPARAM);
    afx_msg LRESULT OnSetEanMode(WPARAM flag, LPARAM);
    afx_msg LRESULT OnShowContext(WPARAM show, LPARAM);
    afx_msg LRESULT OnContextCollapse(WPARAM, LPARAM);
    afx_msg LRESULT OnContextExpand(WPARAM, LPARAM);

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CMainView* MainView() const;
    CConfigur* Settings() const;
    CListMMHier* TreeOfMode(DWORD mode, bool create);
    void LayOut(int cx, int cy);
    void SetSearchItem(BOOL found, LPCSTR text);
    BOOL HasFavourites() const;
    void FillReferencesFromCodes();

    CComboHier m_comboModes;
    std::unique_ptr<CListPM3Hier> m_pListPM3;
    CListSearch m_listSearch;
    CCaractPanel m_panelResult;
    CListFavoris m_listFavourites;
    CContextPanel m_contextPanel;
    CMapPtrToPtr m_mapTrees{10};  // mode -> CListMMHier, owned
    CWnd* m_pShownList = nullptr;
    DWORD m_dwMode = 0;
    BOOL m_bDetail = FALSE;
    DWORD m_dwEan = 0;
    BOOL m_bContextShown = FALSE;
    BOOL m_bContextCollapsed = FALSE;
    CMMBase* m_pCurrentBase = nullptr;
    LONG m_nCurrentNodeKey = 0;
    CRect m_listRect;
};

} // namespace cnavi
