// The cross-reference search dialog: tables first, then the catalogues' part numbers; a
// chosen line becomes a result through the main view.
#include "cnavi/cross_ref_dialog.h"

#include <catx/catx_maker.h>

#include <navres_controls_ids.h>
#include <navres_ids.h>
#include <navres_search_ids.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/grille_image.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_bars.h"
#include "cnavi/navigator_places.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/output_services.h"
#include "cnavi/reference_entries.h"
#include "cnavi/registered_messages.h"
#include "cnavi/window_place.h"
#include "search_dialog_parts.h"

namespace cnavi {

namespace {

constexpr LPCSTR kCrossRefPlaceSection = "POSCROSSREF";
constexpr LPCSTR kHistorySection = "CB_CROSSREF";
constexpr LPCSTR kStoredTable = "crossref.bin";
constexpr LPCSTR kTablePattern = "*.txt";
constexpr UINT kGridId = 1009;
constexpr UINT kIdsReferenceTitle = 506;      // the grid's column titles
constexpr UINT kIdsCatalogueRefTitle = 508;
constexpr int kSearchImage = 2;
constexpr int kComboDropHeight = 200;
// A result made from a chosen line: one piece, appended.
constexpr int kQuantity = 1;
constexpr int kAppend = -1;

} // namespace

BEGIN_MESSAGE_MAP(CCrossRefDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_CLOSE()
    ON_COMMAND(IDOK, OnSearch)
    ON_COMMAND(IDCANCEL, OnClose)
    ON_COMMAND(ID_NAV_CLOSE, OnClose)
    ON_LBN_DBLCLK(IDC_NAV_REFERENCE_LIST, OnListDblClk)
    ON_REGISTERED_MESSAGE(msgCellChange, OnGridCellChange)
END_MESSAGE_MAP()

CCrossRefDialog::CCrossRefDialog(CConfigur* settings, CWnd* parent) : CDialog(IDD_NAV_CROSS_REF, parent), m_pSettings(settings)
{
    InitModalIndirect(NavigatorDialogTemplate(IDD_NAV_CROSS_REF), parent);
    m_pSettings->GetIniFile(m_strIniFile);
    m_grid.SetSettings(settings);
}

CCrossRefDialog::~CCrossRefDialog() = default;

int CCrossRefDialog::OnCreate(LPCREATESTRUCT create)
{
    if (CDialog::OnCreate(create) == -1) return -1;
    if (!m_toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR)) return -1;
    if (!LoadNavigatorToolBar(m_toolBar, IDR_NAV_SEARCH_TOOLS)) return -1;
    m_toolBar.SetButtons(nullptr, search_dialogs::kToolBarSlots);
    m_toolBar.SetSizes(search_dialogs::kButtonSize, search_dialogs::kImageSize);
    return 0;
}

// Contract: lays the search combo, the grid and the reference list out, loads the tables
// (or their stored form) and finds their brand, then puts the window at its saved place.
BOOL CCrossRefDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWaitCursor wait;
    CRect client;
    GetClientRect(&client);
    const CRect work(0, kWorkTop, client.right, client.bottom);

    // The combo box takes the place of the template's control 1124.
    CRect comboPlace(2, 3, 160, 24);
    if (CWnd* place = GetDlgItem(IDC_NAV_SEARCH_COMBO)) {
        place->GetWindowRect(&comboPlace);
        ScreenToClient(&comboPlace);
        place->DestroyWindow();
    }
    m_combo.Create(m_pSettings, kHistorySection,
                   CRect(comboPlace.left, comboPlace.top, comboPlace.right, comboPlace.top + kComboDropHeight), this,
                   IDC_NAV_SEARCH_COMBO);
    m_combo.ShowWindow(SW_SHOW);

    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, work, this, kGridId, FALSE, TRUE, FALSE);
    LOGFONT font = CGrilleImage::GridFont(FW_NORMAL);
    m_grid.SetFont(&font, FALSE);
    m_grid.EnableResize(FALSE);
    m_grid.SetColCount(3);
    m_grid.ShowColumn(0, FALSE);
    m_grid.ShowGridLines(FALSE);
    m_grid.SetGridStyle(2, FALSE);
    m_grid.SetColumnWidth(1, 110, 1);
    m_grid.SetColumnWidth(2, 130, 1);
    m_grid.SetColumnTitle(1, LoadNavigatorString(kIdsReferenceTitle), FALSE);
    m_grid.SetColumnTitle(2, LoadNavigatorString(kIdsCatalogueRefTitle), FALSE);
    m_grid.SetColumnType(1, CGrilleCrossRef::kActionKind, 0, nullptr, FALSE);
    m_grid.SetColumnType(2, CGrilleCrossRef::kActionKind, 0, nullptr, FALSE);
    m_grid.SetRowHeight(0, 20);
    m_grid.ShowWindow(SW_SHOW);

    // The reference list takes the place of the template's list box 1008, over the work area.
    if (CWnd* place = GetDlgItem(IDC_NAV_REFERENCE_LIST)) place->DestroyWindow();
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LBS_NOINTEGRALHEIGHT, work, this,
                  IDC_NAV_REFERENCE_LIST);
    m_list.Init(4);
    AddNavigatorListImage(m_list, search_dialogs::kListImage, search_dialogs::kWhite);
    m_list.ShowWindow(SW_HIDE);

    m_toolBar.SetButtonInfo(0, ID_NAV_SEARCH, TBBS_BUTTON, kSearchImage);
    m_combo.SendMessage(WM_SETFONT, WPARAM(::GetStockObject(ANSI_VAR_FONT)), TRUE);

    IniGetString(m_strIniFile, m_strCrossRefFolder, "PATH", "CROSSREF", "");
    if (!m_strSubFolder.IsEmpty()) m_strCrossRefFolder += m_strSubFolder + "\\";
    LoadCrossRefData(m_strCrossRefFolder, kTablePattern);
    m_nCurrentBrand = m_grid.FindBrand();

    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    PlaceWindow(*this, ReadWindowPlace(m_strIniFile, kCrossRefPlaceSection, true), true);
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());
    return TRUE;
}

void CCrossRefDialog::LoadCrossRefData(const CString& folder, LPCSTR pattern)
{
    if (m_grid.LoadData(folder + kStoredTable)) return;
    // The files of the folder, in the order the file system gives them; no current
    // directory is changed for it.
    CStringArray files;
    WIN32_FIND_DATA entry{};
    HANDLE search = ::FindFirstFile(folder + pattern, &entry);
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = ::FindNextFile(search, &entry)) {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        // The name is lower-cased as the tables always were; the folder stays as written,
        // since only a file's own name is looked up without regard to case here.
        CString name = entry.cFileName;
        name.MakeLower();
        files.Add(folder + name);
    }
    if (search != INVALID_HANDLE_VALUE) ::FindClose(search);
    if (files.GetSize() == 0) return;
    m_grid.ImportFiles(files);
    m_grid.SaveData(folder + kStoredTable);
}

CString CCrossRefDialog::taskName() const
{
    CString task;
    IniGetString(m_strIniFile, task, "PARAM", "TASK", "CNAVI");
    return task;
}

CString CCrossRefDialog::CurrentBrandCode()
{
    const CStringArray& brands = m_pSettings->GetBrandCodes();
    if (m_nCurrentBrand < 0 || m_nCurrentBrand >= brands.GetSize()) return CString();
    return brands[m_nCurrentBrand];
}

void CCrossRefDialog::OnSearch()
{
    m_combo.GetWindowText(m_strSearch);
    if (!m_strSearch.IsEmpty()) {
        if (m_strSearch == "*") {
            MessageBox(LoadNavigatorString(IDS_NAV_STAR_REFUSED), LoadNavigatorString(IDS_NAV_CAPTION),
                       MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        m_grid.Remplir(CStringArray());
        int found = 0;
        bool listShown = false;
        {
            CWaitCursor wait;
            m_strSearch.MakeUpper();
            found = SearchCrossRef(m_strSearch);
            if (found == 0 && m_strSearch.GetLength() < kCatalogueSearchMaxText) {
                found = SearchCatalogue(m_strSearch);
                listShown = found > 0;
            }
        }
        m_list.ShowWindow(listShown ? SW_SHOW : SW_HIDE);
        m_grid.ShowWindow(listShown ? SW_HIDE : SW_SHOW);
        if (found > 0) m_combo.AddToHistory();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    m_combo.SetFocus();
    m_combo.SetEditSel(0, -1);
}

int CCrossRefDialog::SearchCrossRef(const CString& text)
{
    CStringArray lines;
    m_grid.Search(text, lines);
    m_grid.Remplir(lines);
    return int(lines.GetSize());
}

// Contract: the first brand, in list order, whose catalogue knows the pattern decides that
// the catalogues have it; the list is then filled from the current brand's catalogue (the
// brand of the tables), whose code also serves for the descriptions and the results made
// later. A current brand that knows nothing gives an empty list and 0, so the grid shows.
int CCrossRefDialog::SearchCatalogue(const CString& text)
{
    CTaskCATX task;
    task.Open(taskName(), CTaskCATX::kDatabase, search_dialogs::kQuantityVisibility, search_dialogs::kInterfaceMode);
    std::vector<CatxRefSearchRecord> found(kMaxCatalogueAnswers);
    CString pattern = text;
    if (pattern.Find('*') < 0) pattern += "*";
    const CStringArray& brands = m_pSettings->GetBrandCodes();
    bool known = false;
    for (INT_PTR i = 0; i < brands.GetSize() && !known; ++i) known = FindCatalogueReferences(brands[i], pattern, found) > 0;
    const CString brand = CurrentBrandCode();
    const int count = known && !brand.IsEmpty() ? FindCatalogueReferences(brand, pattern, found) : 0;

    m_list.SetRedraw(FALSE);
    m_list.ResetContent();
    for (int i = 0; i < count; ++i) {
        const CString reference = RecordReference(found[size_t(i)]);
        CString description = RecordDesignation(found[size_t(i)]);
        char longText[CATX_REF_TEXT_SIZE + 1] = {};
        WORD status = 1;
        if (CATX_CstrGetRefStr(brand, reference, 0, &status, longText) >= 0 && status == 0)
            description = CString(longText, int(strnlen(longText, sizeof longText)));
        m_list.InsertItem(reference + kEntrySeparator + description, 32, -1, int(search_dialogs::kListImage),
                          int(search_dialogs::kListImage));
    }
    task.Close();
    m_list.SetRedraw(TRUE);
    m_list.Invalidate();
    if (count > 0) {
        m_list.SetCurLine(0);
        m_list.SetFocus();
    }
    return count;
}

LRESULT CCrossRefDialog::OnGridCellChange(WPARAM, LPARAM)
{
    CString reference;
    if (!m_grid.GetSelectedRef(reference)) return 0;
    const CString brand = CurrentBrandCode();
    if (brand.IsEmpty()) return 0;
    if (INavigatorPlaces* navigator = SessionNavigatorPlaces(*m_pSettings))
        navigator->AddReference(brand, reference, kQuantity, FALSE, kAppend);
    return 0;
}

void CCrossRefDialog::OnListDblClk()
{
    const int line = m_list.CListBox::GetCurSel();
    if (line < 0) return;
    char text[512] = {};
    m_list.GetText(line, text, int(sizeof text));
    const CString reference = ReferenceOfEntry(text);
    if (reference.IsEmpty()) return;
    int taken = 0;
    {
        CWaitCursor wait;
        FindGuidePair(this, taskName(), m_strGuideFile,
                      m_pSettings->GetListResult(), *m_pSettings, reference, taken);
    }
    if (taken) return;
    const CString brand = CurrentBrandCode();
    if (brand.IsEmpty()) return;
    if (INavigatorPlaces* navigator = SessionNavigatorPlaces(*m_pSettings))
        navigator->AddReference(brand, reference, kQuantity, TRUE, kAppend);
}

void CCrossRefDialog::OnClose()
{
    WriteWindowPlace(m_strIniFile, kCrossRefPlaceSection, *this, true);
    // The history is written when the combo box goes: before the window layer takes the
    // dialog's popups (the box's drop-down list among them) away with the dialog.
    m_combo.DestroyWindow();
    EndDialog(IDCANCEL);
}

void CCrossRefDialog::LayOut(int cx, int cy)
{
    CRect combo(0, 0, 0, 0);
    if (m_combo.GetSafeHwnd() != nullptr) m_combo.GetWindowRect(&combo);
    const int left = combo.Width() + 10;
    if (m_toolBar.GetSafeHwnd() != nullptr) m_toolBar.MoveWindow(left, 0, std::max(0, cx - left), kToolBarHeight);
    if (m_grid.GetSafeHwnd() != nullptr) m_grid.MoveWindow(0, kListTop, cx, std::max(0, cy - kListTop));
    if (m_list.GetSafeHwnd() != nullptr) {
        m_list.MoveWindow(0, kListTop, cx, std::max(0, cy - kListTop));
        m_list.UpdateWindow();
    }
}

void CCrossRefDialog::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    LayOut(cx, cy);
}

void CCrossRefDialog::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize = CPoint(kMinTrackWidth, kMinTrackHeight);
}

} // namespace cnavi
