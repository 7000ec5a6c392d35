// The part-number picking dialog around its search: opening, the catalogue list and its
// initial selection, quantity and functional name, the settings files, OK and Cancel.
#include "consult/part_number_dlg.h"

#include "consult/consult_ids.h"
#include "consult/consult_settings.h"
#include "consult/consult_text.h"
#include "consult/task_codes.h"

#include "catx/catx_app.h"
#include "catx_module.h"

#include <algorithm>
#include <cstring>

using namespace catx::consult;

BEGIN_MESSAGE_MAP(CGetPartNumberDlg, CDialog)
    ON_LBN_SELCHANGE(CATX_LIST_ID, OnSelChangeCatalogue)
    ON_BN_CLICKED(1200, OnSearchButton)
    ON_BN_CLICKED(609, OnBeginButton)
    ON_BN_CLICKED(612, OnPrevButton)
    ON_BN_CLICKED(611, OnNextButton)
    ON_BN_CLICKED(610, OnEndButton)
    ON_BN_CLICKED(1250, OnQty)
    ON_BN_CLICKED(1251, OnFunctName)
    ON_BN_CLICKED(1609, OnPlus)
    ON_BN_CLICKED(1610, OnMinus)
    ON_EN_CHANGE(1100, OnChangeSearch)
    ON_EN_CHANGE(1103, OnChangeQty)
    ON_EN_SETFOCUS(1103, OnSetFocusQty)
    ON_EN_SETFOCUS(1102, OnSetFocusFunctName)
END_MESSAGE_MAP()

namespace {

enum : UINT {
    idOk = 1,
    idCatPlace = 501,
    idGridPlace = 607,
    partIdSearch = 1100,
    idFunctName = 1102,
    idQty = 1103,
    idQtyCheck = 1250,
    idNameCheck = 1251,
    idPlus = 1609,
    idMinus = 1610,
    idSpin = 1007,
    partIdInfo = 1006,
    idGrid = 1008,
};

constexpr int partLabelBuffer = 120;
constexpr int searchLimit = 17;
constexpr int nameLimit = 7;
constexpr int quantityMax = 999;
// Thirteen spaces: the disabled functional-name field's text.
constexpr char blankName[] = "             ";

// Field offsets of the part-model entry and the model block.
enum : size_t {
    entryQuantity = 10,
    entryMultiple = 14,
    entryBatch = 16,
    entryType = 18,
    entryReference = 20,
    entryMode = 38,
    entryDesignation = 40,
    blockCatalogue = 8,
    blockName = 18,
    blockMode = 26,
    blockCatalogueName = 32,
    blockChapter = 64,
};

// A text into a fixed field: at most `room` characters, then the terminator.
void putText(BYTE* record, size_t offset, const CString& text, size_t room)
{
    const size_t length = std::min(size_t(text.GetLength()), room);
    std::memcpy(record + offset, LPCSTR(text), length);
    record[offset + length] = 0;
}

// A zero-terminated text of a field of `width` bytes (no terminator: the whole field).
CString getText(const BYTE* record, size_t offset, size_t width)
{
    const char* start = reinterpret_cast<const char*>(record + offset);
    return CString(start, int(strnlen(start, width)));
}

void putU16(BYTE* record, size_t offset, WORD value) { std::memcpy(record + offset, &value, 2); }
void putU32(BYTE* record, size_t offset, DWORD value) { std::memcpy(record + offset, &value, 4); }
WORD getU16(const BYTE* record, size_t offset)
{
    WORD value;
    std::memcpy(&value, record + offset, 2);
    return value;
}
DWORD getU32(const BYTE* record, size_t offset)
{
    DWORD value;
    std::memcpy(&value, record + offset, 4);
    return value;
}

CString catxIni() { return catx::loadString(IDS_CATX_INI); }
CString commonSection() { return catx::loadString(IDS_CATX_SECTION_COMMON); }
constexpr char lastCatalogueKey[] = "CAT";

} // namespace

CGetPartNumberDlg::CGetPartNumberDlg(CWnd* pParent) : CDialog(4011, pParent) {}

CGetPartNumberDlg::~CGetPartNumberDlg()
{
    delete m_pGrid;
    m_pGrid = nullptr;
}

void CGetPartNumberDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, idCatPlace, m_staticCatPlace);
    DDX_Control(pDX, idQtyCheck, m_chkQty);
    DDX_Control(pDX, idNameCheck, m_chkFunctName);
    DDX_Control(pDX, idPlus, m_btnPlus);
    DDX_Control(pDX, idMinus, m_btnMinus);
    DDX_Control(pDX, idGridPlace, m_staticGridPlace);
    DDX_Control(pDX, idSpin, m_staticSpinPlace);
    DDX_Text(pDX, partIdSearch, m_strSearch);
    DDX_Text(pDX, idQty, m_strQty);
}

BOOL CGetPartNumberDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const UINT pictures[] = {400, 401, 403, 135};
    m_listCat.CreateOver(this, idCatPlace, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP,
                         CATX_LIST_OPTIONS, pictures, 4);
    m_listCat.SetFocus();
    m_chkQty.SetCheck(1);
    m_btnBegin.AutoLoad(609, this);
    m_btnPrev.AutoLoad(612, this);
    m_btnNext.AutoLoad(611, this);
    m_btnEnd.AutoLoad(610, this);
    if (!CreateGrid()) return FALSE;

    m_editSearch.m_pDialog = this;
    m_editSearch.SubclassDlgItem(partIdSearch, this, FILTER_ALL);
    m_editSearch.LimitText(searchLimit);
    m_editQty.SubclassDlgItem(idQty, this, FILTER_DIGITS);
    m_editQty.SetRange(1, quantityMax, 1);
    m_editFunctName.SubclassDlgItem(idFunctName, this, FILTER_DIGITS | FILTER_LETTERS);
    m_editFunctName.LimitText(nameLimit);

    m_strPageKey = m_strSearch;
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);

    if (m_pTask) {
        TranslateLabels();
        m_btnPlus.ShowWindow(SW_HIDE);
        m_btnMinus.ShowWindow(SW_HIDE);
        m_editQty.ShowWindow(SW_SHOW);
        CRect place;
        m_staticSpinPlace.GetWindowRect(&place);
        ScreenToClient(&place);
        if (!m_spinQty.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT, place, this, idSpin)) return FALSE;
        m_spinQty.SetBuddy(&m_editQty);
        char last[256] = "";
        GetPrivateProfileString(commonSection(), lastCatalogueKey, "", last, sizeof last, catxIni());
        if (last[0] == 0)
            WritePrivateProfileString(commonSection(), lastCatalogueKey, "0", catxIni());
        else
            m_strLastCat = last;
    }
    FillCatalogues();

    if (m_wQtyVis == kQtyVisQuantityOnly) {
        m_chkQty.SetCheck(1);
        OnQty();
        m_chkFunctName.ShowWindow(SW_HIDE);
        m_editFunctName.ShowWindow(SW_HIDE);
    } else if (m_wQtyVis == kQtyVisNameOnly) {
        m_chkFunctName.SetCheck(1);
        OnFunctName();
        m_chkQty.ShowWindow(SW_HIDE);
        m_btnPlus.ShowWindow(SW_HIDE);
        m_btnMinus.ShowWindow(SW_HIDE);
        m_editQty.ShowWindow(SW_HIDE);
    }
    m_bReady = TRUE;
    m_nRowCounter = 0;
    return TRUE;
}

BOOL CGetPartNumberDlg::CreateGrid()
{
    LOGFONT font{};
    if (CFont* own = GetFont()) {
        own->GetLogFont(&font);
    } else {
        font.lfHeight = -8;
        font.lfWeight = FW_NORMAL;
        font.lfQuality = DRAFT_QUALITY;
        font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        lstrcpyn(font.lfFaceName, catx::loadString(IDS_CONSULT_FONT_FACE), LF_FACESIZE);
    }
    CRect place;
    m_staticGridPlace.GetWindowRect(&place);
    ScreenToClient(&place);
    m_pGrid = new CPartNumberGrid;
    m_pGrid->m_pDialog = this;
    if (!m_pGrid->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, place, this, idGrid, FALSE, TRUE, FALSE)) {
        delete m_pGrid;
        m_pGrid = nullptr;
        return FALSE;
    }
    m_pGrid->SetFont(&font, FALSE);
    m_pGrid->SetRowCount(kPageRows);
    m_pGrid->SetColCount(3);
    m_pGrid->SetGridStyle(1, FALSE);
    m_pGrid->SetRowNumbers(FALSE);
    m_pGrid->SetColumnLetters(FALSE);
    for (int row = 0; row < kPageRows; ++row) m_pGrid->SetRowHeight(row, 17);
    m_pGrid->SetColumnWidth(0, 10, 1);
    m_pGrid->SetColumnWidth(1, 100, 0);
    m_pGrid->SetColumnWidth(2, 100, 2);
    m_pGrid->AdjustColumnWidths(-1, 0);
    m_pGrid->SetColumnTitle(1, "Part number", FALSE);
    m_pGrid->SetColumnTitle(2, "Designation", FALSE);
    for (UINT col : {1u, 2u}) m_pGrid->SetColumnTitleType(col, 0, 0x25, "", FALSE);
    return TRUE;
}

void CGetPartNumberDlg::TranslateLabels()
{
    const CString file = m_pTask->GetResourceFile();
    if (m_strTitle.IsEmpty()) TranslateControl(this, 0, file, IDS_CONSULT_TITLE_REF, partLabelBuffer);
    const struct {
        UINT control, key;
    } labels[] = {
        {2, IDS_CONSULT_BUT_QUIT},         {idOk, IDS_CONSULT_BUT_ADD},      {1400, IDS_CONSULT_GRP_CATALOG},
        {1401, IDS_CONSULT_GRP_SEARCHREF}, {1402, IDS_CONSULT_GRP_REF},      {1403, IDS_CONSULT_LIB_REF},
        {1200, IDS_CONSULT_BUT_SEARCH},    {idQtyCheck, IDS_CONSULT_LIB_QTY}, {idNameCheck, IDS_CONSULT_LIB_FUNCTNAME},
        {partIdInfo, IDS_CONSULT_INFO},
    };
    for (const auto& label : labels) TranslateControl(this, label.control, file, label.key, partLabelBuffer);
    const CString reference = Translation(file, IDS_CONSULT_LIB_REF, partLabelBuffer);
    if (!reference.IsEmpty()) m_pGrid->SetColumnTitle(1, reference, FALSE);
    const CString designation = Translation(file, IDS_CONSULT_LIB_DES, partLabelBuffer);
    if (!designation.IsEmpty()) m_pGrid->SetColumnTitle(2, designation, FALSE);
}

void CGetPartNumberDlg::FillCatalogues()
{
    if (!m_pTask) return;
    CCatxWait wait;
    ClearCatalogues();
    CResBlocCat* list = m_pTask->GetCatBloc();
    if (list == nullptr) {
        if (m_pTask->LoadCatBloc() != 0) return;
        list = m_pTask->GetCatBloc();
        if (list == nullptr) return;
    }
    CStringArray codes, names;
    list->GetCatList(codes, names);
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
        CString name, path;
        BOOL visible = FALSE, addOn = FALSE, flag = FALSE;
        WORD d1 = 0, d2 = 0, d3 = 0;
        list->GetCatInfo(codes[i], name, path, visible, d3, d2, d1, addOn, flag);
        if (!visible) continue;
        m_catInfos.Add(new CCatInfo(1, codes[i], codes[i], codes[i], name, path, "", DWORD(visible)));
        m_listCat.InsertItem(name, 1, -1, 400, -1);
    }
    SelectCatalogueLine(LineOfKey(m_listCat, 0));
    SelectInitialCatalogue();
}

void CGetPartNumberDlg::ClearCatalogues()
{
    if (m_listCat.m_hWnd) m_listCat.ResetContent();
    m_catInfos.RemoveAll();
}

void CGetPartNumberDlg::SelectCatalogueLine(int line)
{
    if (m_listCat.m_hWnd) m_listCat.SetCurSel(line);
}

int CGetPartNumberDlg::SelectedLine() { return m_listCat.m_hWnd ? m_listCat.GetCurSel() : -1; }

CCatInfo* CGetPartNumberDlg::SelectedRecord()
{
    const int line = SelectedLine();
    return line < 0 ? nullptr : m_catInfos.At(m_listCat.GetItemId(line));
}

void CGetPartNumberDlg::SelectInitialCatalogue()
{
    CString wanted;
    const bool nameMode = m_pModelBlock && getU16(m_pModelBlock, blockMode) == kModeFunctionalName;
    if (m_pModelBlock) {
        wanted = getText(m_pModelBlock, blockChapter, 36);
        m_strQty = "1";
        if (nameMode) {
            m_chkFunctName.SetCheck(1);
            m_chkQty.SetCheck(0);
            OnFunctName();
            m_editFunctName.SetWindowText(getText(m_pModelBlock, blockName, 8));
        } else {
            m_chkQty.SetCheck(1);
            m_chkFunctName.SetCheck(0);
            m_editFunctName.SetWindowText("");
            OnQty();
        }
    }
    if (m_pPartEntry && m_pModelBlock) {
        for (int i = 0; i < m_catInfos.GetCount(); ++i) {
            if (m_catInfos.At(i)->GetCode() != wanted) continue;
            SelectCatalogueLine(LineOfKey(m_listCat, i));
            m_strSearch = getText(m_pPartEntry, entryReference, 18);
            m_editSearch.SetWindowText(m_strSearch);
            m_editSearch.SetSel(0, -1);
            if (!nameMode) {
                m_chkQty.SetCheck(1);
                m_strQty.Format("%lu", (unsigned long)getU32(m_pPartEntry, entryQuantity));
                m_editQty.SetWindowText(m_strQty);
            }
            m_strCatCode = m_strChapCode = wanted;
            OnSearch();
            return;
        }
    }
    if (!m_strLastCat.IsEmpty()) wanted = m_strLastCat;
    CResBlocCat* list = m_pTask ? m_pTask->GetCatBloc() : nullptr;
    if (m_pTask && list == nullptr && m_pTask->LoadCatBloc() == 0) list = m_pTask->GetCatBloc();
    if (list == nullptr) return;
    // The catalogue the wanted code names before a chapter replaces it: its line is the
    // one to select when no line has the chapter's code.
    CString owner = wanted;
    CStringArray chapters, names;
    if (list->GetChapList(wanted, chapters, names) > 0) {
        wanted = chapters[0];
    } else {
        CString name, path;
        BOOL visible = FALSE, addOn = FALSE, flag = FALSE;
        WORD d1 = 0, d2 = 0, d3 = 0;
        if (!list->GetCatInfo(wanted, name, path, visible, d3, d2, d1, addOn, flag)) {
            wanted = owner = currentChapter(*m_pTask);
            wanted = list->GetChapList(wanted, chapters, names) > 0 ? chapters[0] : CString();
        }
    }
    m_strCatCode = m_strChapCode = wanted;
    m_editSearch.SetWindowText(m_strSearch);
    m_editSearch.SetSel(0, -1);
    UpdateData(FALSE);
    int line = -1;
    for (int i = 0; i < m_catInfos.GetCount() && line < 0; ++i)
        if (m_catInfos.At(i)->GetCode() == wanted) line = LineOfKey(m_listCat, i);
    for (int i = 0; i < m_catInfos.GetCount() && line < 0; ++i)
        if (m_catInfos.At(i)->GetCode() == owner) line = LineOfKey(m_listCat, i);
    if (line >= 0) SelectCatalogueLine(line);
    if (!wanted.IsEmpty() && !m_strSearch.IsEmpty()) {
        OnSearch();
        return;
    }
    const int saved = LoadCatalogueLine();
    if (saved >= 0 && saved < m_listCat.GetCount()) SelectCatalogueLine(saved);
    if (SelectedLine() < 0) SelectCatalogueLine(0);
    OnSelChangeCatalogue();
}

int CGetPartNumberDlg::LoadCatalogueLine()
{
    CWordArray words;
    if (!LoadWordArray(SettingsFileName(m_strSettingsDir, m_strChapCode, "m04"), words) || words.GetSize() == 0)
        return -1;
    return words[0];
}

void CGetPartNumberDlg::OnSelChangeCatalogue()
{
    CCatInfo* record = SelectedRecord();
    if (record == nullptr || m_pTask == nullptr) return;
    if (!currentChapter(*m_pTask).IsEmpty()) SavePageMark();
    setCurrentChapter(*m_pTask, record->GetCode());
    setCurrentCatalogue(*m_pTask, record->GetMasterCode());
    m_strChapCode = record->GetCode();
    m_strCatCode = record->GetMasterCode();
    LoadPageMark();
}

void CGetPartNumberDlg::SavePageMark()
{
    if (!m_pTask || SelectedLine() < 0 || !m_pGrid) return;
    const DWORD current = m_pGrid->GetCurrentCell();
    catx::consult::SavePageMark(SettingsFileName(m_strSettingsDir, currentChapter(*m_pTask), "m05"), CellText(1, 1),
                                WORD(LOWORD(current)));
}

void CGetPartNumberDlg::LoadPageMark()
{
    CString reference;
    WORD row = 0;
    bool hasRow = false;
    if (!m_pTask || !catx::consult::LoadPageMark(SettingsFileName(m_strSettingsDir, currentChapter(*m_pTask), "m05"),
                                                 reference, row, hasRow)) {
        OnBegin();
        return;
    }
    UpdateData(TRUE);
    m_strSearch = reference;
    m_editSearch.SetWindowText(m_strSearch);
    OnSearch();
    if (m_pGrid) m_pGrid->SetCurrentCell(hasRow ? row : 0, 0, FALSE);
}

void CGetPartNumberDlg::OnQty()
{
    m_editQty.SetFocus();
    m_editQty.EnableWindow(TRUE);
    m_btnPlus.EnableWindow(TRUE);
    m_btnMinus.EnableWindow(TRUE);
    m_editFunctName.EnableWindow(FALSE);
    m_editFunctName.SetWindowText(blankName);
    m_strQty = "1";
    m_editQty.SetWindowText(m_strQty);
}

void CGetPartNumberDlg::OnFunctName()
{
    m_btnPlus.EnableWindow(FALSE);
    m_btnMinus.EnableWindow(FALSE);
    m_editQty.EnableWindow(FALSE);
    m_strQty = "1";
    m_editQty.SetWindowText(m_strQty);
    m_editFunctName.EnableWindow(TRUE);
    m_editFunctName.SetWindowText("");
    m_editFunctName.SetFocus();
    m_editFunctName.SetSel(0, -1);
}

void CGetPartNumberDlg::OnSetFocusQty()
{
    m_chkQty.SetCheck(1);
    m_chkFunctName.SetCheck(0);
}

void CGetPartNumberDlg::OnSetFocusFunctName()
{
    m_chkFunctName.SetCheck(1);
    m_chkQty.SetCheck(0);
}

void CGetPartNumberDlg::StepQuantity(int delta)
{
    CString text;
    m_editQty.GetWindowText(text);
    const int next = atoi(text) + delta;
    if (next < 1 || next > quantityMax) return;
    m_strQty.Format("%d", next);
    m_editQty.SetWindowText(m_strQty);
}

void CGetPartNumberDlg::OnPlus() { StepQuantity(1); }
void CGetPartNumberDlg::OnMinus() { StepQuantity(-1); }

void CGetPartNumberDlg::OnChangeQty()
{
    if (m_bReady) m_editQty.GetWindowText(m_strQty);
}

BOOL CGetPartNumberDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL handled = CDialog::OnNotify(wParam, lParam, pResult);
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header == nullptr || header->idFrom != idSpin || header->code != UDN_DELTAPOS) return handled;
    const auto* step = reinterpret_cast<NMUPDOWN*>(lParam);
    StepQuantity(step->iDelta < 0 ? 1 : -1);
    *pResult = 1; // the control's own position does not change
    return TRUE;
}

void CGetPartNumberDlg::OnOK()
{
    UpdateData(TRUE);
    const CString reference = m_strShownRef.IsEmpty() ? m_strSelRef : m_strShownRef;
    if (m_strSelRef.IsEmpty() || !m_pTask) return;
    CString chapter;
    if (m_pTask->FindFirstChapter(m_strCatCode, chapter) <= 0) return;
    char key[18] = {};
    strncpy(key, reference, sizeof key - 1);
    if (m_pTask->LoadRefInfo(m_strCatCode, chapter == m_strCatCode ? "" : LPCSTR(chapter), m_wSearchMode, 1, key) != 0) {
        OnSearch();
        return;
    }
    if (!BuildRecords(reference, chapter)) return;
    CloseDown();
    EndDialog(IDOK);
}

BOOL CGetPartNumberDlg::BuildRecords(const CString& reference, const CString&)
{
    WORD batch = 0, second = 0;
    CString designation;
    CResBlocRefInfo* info = m_pTask->GetRefInfoBloc();
    if (info == nullptr || !info->GetRefs(reference, batch, second, designation)) return FALSE;
    WritePrivateProfileString(commonSection(), lastCatalogueKey, m_strCatCode, catxIni());

    m_pTask->AllocRefEntries(1);
    m_pTask->AllocModBlocks(1);
    BYTE* entry = m_pTask->GetRefEntries();
    BYTE* block = m_pTask->GetModBlocks();
    CString quantity;
    m_editQty.GetWindowText(quantity);
    DWORD amount = DWORD(atoi(quantity));
    putU16(entry, entryMultiple, 1);
    putU16(entry, entryBatch, batch);
    putU16(entry, entryType, kEntryType);
    putText(entry, entryReference, reference, 17);
    entry[entryMode] = BYTE(m_wSearchMode);
    putText(entry, entryDesignation, designation, 59);
    if (m_chkFunctName.GetCheck()) {
        CString name;
        m_editFunctName.GetWindowText(name);
        if (name.IsEmpty()) return FALSE;
        putText(block, blockName, name, nameLimit);
        amount = 1;
        putU16(block, blockMode, kModeFunctionalName);
    } else {
        putU16(block, blockMode, kModeQuantity);
    }
    putU32(entry, entryQuantity, amount);
    if (CCatInfo* record = SelectedRecord()) {
        // The readers take a code of 3 characters and its terminator here.
        putText(block, blockCatalogue, record->GetCode(), 3);
        putText(block, blockCatalogueName, record->GetName(), 31);
        putText(block, blockChapter, record->GetMasterCode(), 3);
    }
    if (m_pPartEntry) std::memcpy(m_pPartEntry, entry, kRecordSize);
    if (m_pModelBlock) std::memcpy(m_pModelBlock, block, kRecordSize);
    return TRUE;
}

void CGetPartNumberDlg::CloseDown()
{
    SavePageMark();
    if (m_pGrid) {
        m_pGrid->DestroyWindow();
        delete m_pGrid;
        m_pGrid = nullptr;
    }
    m_pRefSearch.reset();
    if (m_pTask) {
        m_pTask->FreeRefInfoBloc();
        setCurrentChapter(*m_pTask, m_pTask->GetOpenChapCode());
        setCurrentCatalogue(*m_pTask, m_pTask->GetOpenCatCode());
    }
    ClearCatalogues();
}

void CGetPartNumberDlg::OnCancel()
{
    CloseDown();
    EndDialog(IDCANCEL);
}
