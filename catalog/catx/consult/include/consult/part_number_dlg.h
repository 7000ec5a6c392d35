// The "Get part number" dialog: the user picks a maker catalogue, types the beginning of a
// part number, pages through the catalogue's part numbers in a grid and chooses one with a
// quantity or a functional name. On OK it fills the caller's part-model entry and model
// block (100 bytes each).
#pragma once

#include "consult/cat_info.h"
#include "consult/cat_list_hier.h"

#include "catx/admin_task.h"

#include <afxcmn.h>
#include <afxext.h>
#include <widgetry/data_grid_wnd.h>
#include <widgetry/filtered_edit.h>

#include <memory>

class CGetPartNumberDlg;

// The search field: records the kind of each key in the dialog before filtering it.
class CSearchRefEdit : public CFilteredEdit {
public:
    CGetPartNumberDlg* m_pDialog = nullptr;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

// The quantity field.
class CQtyEdit : public CFilteredEdit {};

// The grid of one page: part numbers and designations. The current cell's row goes into
// the search field; Enter (and a double click) validates the dialog; the current row
// carries a mark.
class CPartNumberGrid : public CDataGridWnd {
public:
    CGetPartNumberDlg* m_pDialog = nullptr;

    void OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex) override;
    void DrawCurrentCellFrame(CDC* pDC, UINT row, UINT col, RECT* pCell, DWORD pos) override;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

// Field widths of the two records.
namespace catx::consult {
constexpr size_t kRecordSize = 100;
constexpr WORD kEntryType = 1310;
constexpr WORD kModeQuantity = 1370;
constexpr WORD kModeFunctionalName = 1372;
constexpr WORD kQtyVisQuantityOnly = 1371;
constexpr WORD kQtyVisNameOnly = 1373;
constexpr int kPageRows = 100;
} // namespace catx::consult

class CGetPartNumberDlg : public CDialog {
public:
    explicit CGetPartNumberDlg(CWnd* pParent);
    ~CGetPartNumberDlg() override;

    void SetTask(CAdminTask* task) { m_pTask = task; }
    void SetSettingsDir(LPCSTR folder) { m_strSettingsDir = folder; }
    void SetTitle(LPCSTR title) { m_strTitle = title; }
    void SetSearchText(LPCSTR text) { m_strSearch = text; }
    void SetInitText1(LPCSTR code) { m_strCatCode = code; }
    void SetInitText2(LPCSTR code) { m_strChapCode = code; }
    void SetPartEntry(void* entry) { m_pPartEntry = static_cast<BYTE*>(entry); }
    void SetModelBlock(void* block) { m_pModelBlock = static_cast<BYTE*>(block); }
    void SetQtyVis(WORD mode) { m_wQtyVis = mode; }

    // The search and paging.
    BOOL FillGrid(BOOL bForward, BOOL bExact);
    void ClearGrid();
    void OnSearch();
    void OnBegin();
    void OnPrev();
    void OnNext();
    void OnEnd();
    void SetSelectedRef(LPCSTR text) { m_strSelRef = text; }
    void ShowSelectedRef(LPCSTR text);
    // The search field's key kinds.
    void NoteTyped() { m_bTyped = TRUE, m_bDeleting = FALSE; }
    void NoteBackspace() { m_bDeleting = TRUE, m_bTyped = FALSE; }
    void NoteDelete() { m_bDeleting = TRUE; }

    CPartNumberGrid* GetGrid() const { return m_pGrid; }
    CPartCatListHier& GetCatalogueList() { return m_listCat; }
    const CString& GetSearch() const { return m_strSearch; }
    BOOL IsNoMatch() const { return m_bNoMatch; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg void OnSelChangeCatalogue();
    afx_msg void OnQty();
    afx_msg void OnFunctName();
    afx_msg void OnPlus();
    afx_msg void OnMinus();
    afx_msg void OnChangeSearch();
    afx_msg void OnChangeQty();
    afx_msg void OnSetFocusQty();
    afx_msg void OnSetFocusFunctName();
    afx_msg void OnSearchButton() { OnSearch(); }
    afx_msg void OnBeginButton() { OnBegin(); }
    afx_msg void OnPrevButton() { OnPrev(); }
    afx_msg void OnNextButton() { OnNext(); }
    afx_msg void OnEndButton() { OnEnd(); }
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateGrid();
    void TranslateLabels();
    void FillCatalogues();
    void ClearCatalogues();
    void SelectInitialCatalogue();
    void SelectCatalogueLine(int line);
    int SelectedLine();
    CCatInfo* SelectedRecord();
    void StepQuantity(int delta);
    void EnablePaging(BOOL bBegin, BOOL bEnd);
    BOOL LastRowFilled();
    BOOL FirstRowFilled();
    CString CellText(int row, int col);
    // One query of the reference search; its status.
    short SearchRefs(LPCSTR code, LPCSTR code2, LPCSTR text, WORD before, WORD after, DWORD continuation);
    BOOL FillFromCatalogue(const CString& text, BOOL bForward, BOOL bExact);
    BOOL FillFromChapter(const CString& chapter, const CString& text, BOOL bForward, BOOL bExact);
    void EndFill();
    // Settings files.
    void SavePageMark();
    void LoadPageMark();
    int LoadCatalogueLine();
    // OK's records; FALSE when the dialog must stay open.
    BOOL BuildRecords(const CString& reference, const CString& chapter);
    void CloseDown();

    CStatic m_staticCatPlace;
    CButton m_btnPlus;
    CButton m_btnMinus;
    CButton m_chkQty;
    CButton m_chkFunctName;
    BOOL m_bDeleting = FALSE;
    BOOL m_bTyped = FALSE;
    BOOL m_bNoMatch = FALSE;
    CPartCatListHier m_listCat;
    CCatInfoList m_catInfos;
    WORD m_wSearchMode = 0;
    std::unique_ptr<CResBlocRefSearch> m_pRefSearch;
    CStatic m_staticGridPlace;
    CBitmapButton m_btnBegin;
    CBitmapButton m_btnPrev;
    CBitmapButton m_btnNext;
    CBitmapButton m_btnEnd;
    CSearchRefEdit m_editSearch;
    BOOL m_bReady = FALSE;
    CSpinButtonCtrl m_spinQty;
    CString m_strSelRef;
    CQtyEdit m_editQty;
    CFilteredEdit m_editFunctName;
    CPartNumberGrid* m_pGrid = nullptr;
    CStatic m_staticSpinPlace;
    CAdminTask* m_pTask = nullptr;
    CString m_strSettingsDir;
    CString m_strTitle;
    CString m_strSearch;
    CString m_strCatCode;
    CString m_strChapCode;
    BYTE* m_pPartEntry = nullptr;
    BYTE* m_pModelBlock = nullptr;
    WORD m_wQtyVis = catx::consult::kModeQuantity;
    CString m_strLastTyped;
    CString m_strShownRef;
    CString m_strLastCat;
    int m_nRowCounter = 0;
    CString m_strPageKey;
    BOOL m_bPaging = FALSE;
    CString m_strQty = "1";
    BOOL m_bAtEnd = FALSE;
};
