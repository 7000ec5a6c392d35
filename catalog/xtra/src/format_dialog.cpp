// The file format dialog (see format_dialog.h): initialisation, the type and separator
// controls, OK's checks and storing, and the grid of the fields.
#include "format_dialog.h"

#include <windows.h>

#include <algorithm>

#include "format_file_text.h"
#include "grid_font.h"
#include "widgetry/data_grid_wnd.h"
#include "widgetry/grid_editors.h"
#include "xtra/exchange_dialogs.h"
#include "xtra/format_field.h"

namespace {

// Controls.
constexpr int typeStandard = 1100, typeFixed = 1101, typeRecords = 1102;
constexpr int separatorCombo = 1150, otherEdit = 1250, lengthEdit = 1251;
constexpr int gridPlace = 800, loadButton = 1200, saveButton = 1201, assistantButton = 1204;
// Grid columns.
constexpr UINT colField = 1, colLocation = 2, colLength = 3, colType = 4;
// Separator entries.
constexpr int sepTab = 0, sepSemicolon = 1, sepComma = 2, sepSpace = 3, sepOther = 4;
constexpr int formatRowHeight = 20;

bool moneyOrTime(const CFormatField* f)
{
    return f->m_nConversion == xtra::convertMoney || f->m_nConversion == xtra::convertTime;
}

} // namespace

namespace xtra {

CString levelTitle(const CCaptionTable& captions, WORD kind, WORD level)
{
    switch (kind) {
    case fieldDirectory: {
        CString text;
        text.Format("%s %u", static_cast<const char*>(captionText(captions, "IDS_STRING57", 2056)), unsigned(level));
        return text;
    }
    case fieldFabr: return captionText(captions, "IDS_STRING22", 2021);
    case fieldGroup: return captionText(captions, "IDS_STRING39", 2038);
    case fieldReference: return captionText(captions, "IDS_STRING20", 2019);
    default: return captionText(captions, "IDS_STRING38", 2037);
    }
}

} // namespace xtra

BEGIN_MESSAGE_MAP(CFormatDlg, CDialog)
    ON_BN_CLICKED(typeStandard, OnStandardType)
    ON_BN_CLICKED(typeFixed, OnFixedType)
    ON_BN_CLICKED(typeRecords, OnFixedType)
    ON_CBN_SELCHANGE(separatorCombo, OnSeparatorChange)
    ON_EN_SETFOCUS(otherEdit, OnOtherFocus)
    ON_BN_CLICKED(loadButton, OnLoad)
    ON_BN_CLICKED(saveButton, OnSave)
    ON_BN_CLICKED(assistantButton, OnAssistant)
END_MESSAGE_MAP()

CFormatDlg::CFormatDlg(const CMapStringToString* captions, BOOL exportVersion, CWnd* parent)
    : CDialog(exportVersion ? 148 : 138, parent), m_bExport(exportVersion), m_captions(captions)
{
    m_strSeparator = xtra::captionText(m_captions, "IDS_STRING28", 2027);
}

CFormatDlg::~CFormatDlg() { delete m_pGrid; }

CFormatField* CFormatDlg::field(int i) const
{
    return m_pFields != nullptr && i >= 0 && i < int(m_pFields->GetSize()) ? static_cast<CFormatField*>(m_pFields->GetAt(i))
                                                                           : nullptr;
}

void CFormatDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, typeStandard, m_nChosenType);
    DDX_Text(pDX, otherEdit, m_strOther);
    DDV_MaxChars(pDX, m_strOther, 1);
    DDX_Text(pDX, lengthEdit, m_nLength);
}

BOOL CFormatDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const struct {
        const char* key;
        int id;
    } keys[] = {{"FORMAT_TITLE", 0},        {"FORMAT_OK", IDOK},         {"FORMAT_CANCEL", IDCANCEL},
                {"FORMAT_LOAD", loadButton}, {"FORMAT_SAVE", saveButton}, {"FORMAT_TYPE1", typeStandard},
                {"FORMAT_TYPE2", typeFixed}, {"FORMAT_TYPE3", typeRecords}, {"FORMAT_TYPE", 1050},
                {"FORMAT_DATA", 1051},       {"ASSISTDEF_PREVIEW", 1052}};
    for (const auto& k : keys) m_captions.SetCtrlText(m_hWnd, k.key, k.id);

    m_separators.SubclassDlgItem(separatorCombo, this);
    CComboBox* combo = &m_separators;
    const struct {
        const char* key;
        UINT id;
    } entries[] = {{"IDS_TABULATION", 2507}, {"IDS_SEMICOLON", 2508}, {"IDS_COMMA", 2509}, {"IDS_SPACE", 2510},
                   {"IDS_OTHER", 2511}};
    for (const auto& e : entries) combo->AddString(xtra::captionText(m_captions, e.key, e.id));
    selectSeparator(m_strSeparator.IsEmpty() ? 0 : m_strSeparator[0], true);
    if (!m_bExport) loadPreview();

    m_nChosenType = m_bExport ? 0 : std::min<int>(m_nType, 2);
    m_nLength = m_nRecordLength;
    GetDlgItem(otherEdit)->SendMessage(EM_LIMITTEXT, 1, 0);
    UpdateData(FALSE);
    if (!createGrid()) {
        MessageBox("Error !", NULL, MB_OK | MB_ICONSTOP);
        return TRUE;
    }
    fillGrid();
    return TRUE;
}

void CFormatDlg::selectSeparator(char c, bool zeroIsTab)
{
    int entry = sepOther;
    CString other;
    if (c == '\t' || (zeroIsTab && c == '0'))
        entry = sepTab;
    else if (c == ';')
        entry = sepSemicolon;
    else if (c == ',')
        entry = sepComma;
    else if (c == ' ')
        entry = sepSpace;
    else if (c != 0)
        other = CString(c, 1);
    m_separators.SetCurSel(entry);
    m_strOther = other;
    SetDlgItemText(otherEdit, other);
    GetDlgItem(otherEdit)->EnableWindow(entry == sepOther);
}

char CFormatDlg::GetSeparator()
{
    switch (m_separators.GetCurSel()) {
    case sepTab: return '\t';
    case sepSemicolon: return ';';
    case sepComma: return ',';
    case sepSpace: return ' ';
    default: {
        CString other;
        GetDlgItemText(otherEdit, other);
        return other.IsEmpty() ? 0 : other[0];
    }
    }
}

void CFormatDlg::OnSeparatorChange()
{
    GetDlgItem(otherEdit)->EnableWindow(m_separators.GetCurSel() == sepOther);
}

void CFormatDlg::OnOtherFocus()
{
    m_separators.SetCurSel(sepOther);
    OnSeparatorChange();
}

void CFormatDlg::showLength(bool show)
{
    if (m_pGrid == nullptr) return;
    m_pGrid->ShowColumn(colLength, show);
    Invalidate();
}

void CFormatDlg::OnStandardType()
{
    m_nChosenType = 0;
    showLength(false);
}

void CFormatDlg::chooseType(int type)
{
    if (m_bExport && type != 0) {
        MessageBox(xtra::captionText(m_captions, "IDS_STRING84", 2083),
                   xtra::captionText(m_captions, "IDS_STRING48", 2047), MB_OK | MB_ICONWARNING);
        type = 0;
    }
    m_nChosenType = type;
    CheckRadioButton(typeStandard, typeRecords, typeStandard + type);
    showLength(type != 0);
}

void CFormatDlg::OnFixedType()
{
    const int clicked = IsDlgButtonChecked(typeRecords) ? 2 : IsDlgButtonChecked(typeFixed) ? 1 : 0;
    chooseType(clicked == 0 ? 1 : clicked);
}

BOOL CFormatDlg::createGrid()
{
    CWnd* place = GetDlgItem(gridPlace);
    if (place == nullptr) return FALSE;
    CRect rect;
    place->GetWindowRect(&rect);
    ScreenToClient(&rect);
    place->ShowWindow(SW_HIDE);
    m_pGrid = new CDataGridWnd;
    if (!m_pGrid->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, this, gridPlace + 1, TRUE, TRUE, FALSE)) {
        delete m_pGrid;
        m_pGrid = nullptr;
        return FALSE;
    }
    LOGFONT font = xtra::exchangeGridFont(*this);
    m_pGrid->SetFont(&font, FALSE);
    return TRUE;
}

const CStringArray* CFormatDlg::listOf(int i) const
{
    const CFormatField* f = field(i);
    return f != nullptr && f->m_nConversion == xtra::convertTime ? &m_timeNames : &m_moneyNames;
}

void CFormatDlg::fillGrid()
{
    const int count = m_pFields != nullptr ? int(m_pFields->GetSize()) : 0;
    m_pGrid->SetRowCount(UINT(count + 1));
    m_pGrid->SetColCount(5);
    m_pGrid->SetRowNumbers(FALSE);
    m_pGrid->SetColumnLetters(FALSE);
    m_pGrid->EnableColumnResize(FALSE);
    const int widths[5] = {80, 100, 70, m_bExport ? 27 : 70, 100};
    for (UINT c = 0; c < 5; ++c) m_pGrid->SetColumnWidth(c, widths[c], 0);
    for (UINT r = 0; r <= UINT(count); ++r) m_pGrid->SetRowHeight(r, formatRowHeight);
    const struct {
        const char* key;
        UINT id;
    } titles[] = {{"IDS_STRING33", 2032}, {"IDS_STRING34", 2033}, {"IDS_STRING35", 2034}, {"IDS_STRING36", 2035},
                  {"IDS_STRING37", 2036}};
    for (UINT c = 0; c < 5; ++c) m_pGrid->SetColumnTitle(c, xtra::captionText(m_captions, titles[c].key, titles[c].id), FALSE);

    for (UINT i = 0; i < 4; ++i) {
        m_allMoneyNames.Add(xtra::captionText(m_captions, ("IDS_STRING" + std::to_string(60 + i)).c_str(), 2059 + i));
        m_allTimeNames.Add(xtra::captionText(m_captions, ("IDS_STRING" + std::to_string(70 + i)).c_str(), 2069 + i));
    }
    // The export writes the standard formats only.
    for (UINT i = 0; i < (m_bExport ? 1u : 4u); ++i) {
        m_moneyNames.Add(m_allMoneyNames[i]);
        m_timeNames.Add(m_allTimeNames[i]);
    }

    int lastLevel = -1;
    for (int i = 0; i < count; ++i) {
        const CFormatField* f = field(i);
        const UINT row = UINT(i + 1);
        if (f->m_nLevel != lastLevel) m_pGrid->SetRowTitle(row, xtra::levelTitle(m_captions, f->m_nKind, f->m_nLevel), FALSE);
        lastLevel = f->m_nLevel;
        m_pGrid->SetCellText(row, colField, f->m_strName, FALSE);
        m_pGrid->SetCellType(row, colLocation, GCF_INTEGER, DT_SINGLELINE, NULL, FALSE);
        m_pGrid->SetCellType(row, colLength, GCF_INTEGER, DT_SINGLELINE, NULL, FALSE);
        m_pGrid->SetCellText(row, colLocation, std::to_string(f->m_nPosition).c_str(), FALSE);
        m_pGrid->SetCellText(row, colLength, std::to_string(f->m_nFileLength).c_str(), FALSE);
        if (moneyOrTime(f)) {
            m_pGrid->SetCellType(row, colType, GCF_TEXT | GCF_ENUM | GCF_LISTONLY, DT_SINGLELINE, NULL, FALSE);
            const CStringArray* list = listOf(i);
            const int index = m_bExport || f->m_nSubFormat >= list->GetSize() ? 0 : f->m_nSubFormat;
            m_pGrid->SetCellEnum(row, colType, list, index, FALSE);
            m_pGrid->SetCellText(row, colType, list->GetAt(index), FALSE);
        } else if (f->m_nConversion == xtra::convertFilter) {
            m_pGrid->SetCellType(row, colType, GCF_TEXT, DT_SINGLELINE, NULL, FALSE);
            m_pGrid->SetCellText(row, colType, f->m_strFilter, FALSE);
        } else {
            m_pGrid->SetCellText(row, colType, xtra::captionText(m_captions, "IDS_STRING58", 2057), FALSE);
        }
    }
    m_pGrid->ShowColumn(colLength, m_nChosenType != 0);
    if (count > 0) m_pGrid->SetCurrentCell(1, colField, FALSE);
}

int CFormatDlg::indexInList(int row) const
{
    CString text;
    m_pGrid->GetCellText(UINT(row), colType, text);
    const CStringArray* list = listOf(row - 1);
    for (int i = 0; i < list->GetSize(); ++i)
        if (list->GetAt(i) == text) return i;
    return 0;
}

namespace {

WORD cellNumber(CDataGridWnd& grid, UINT row, UINT col)
{
    CString text;
    grid.GetCellText(row, col, text);
    return WORD(std::max(0L, xtra::formatNumberAt(std::string(text), 0)));
}

} // namespace

void CFormatDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    const int count = m_pFields != nullptr ? int(m_pFields->GetSize()) : 0;
    if (m_pGrid != nullptr) {
        m_pGrid->CommitEdit();
        // The manufacturer code (the second manufacturer field) and the part number must
        // be in the file.
        auto placed = [&](int i) {
            const UINT row = UINT(i + 1);
            return cellNumber(*m_pGrid, row, colLocation) != 0 &&
                   (m_nChosenType == 0 || cellNumber(*m_pGrid, row, colLength) != 0);
        };
        int fabrSeen = 0, fabrCode = -1, partNumber = -1;
        for (int i = 0; i < count; ++i) {
            if (field(i)->m_nKind == xtra::fieldFabr && ++fabrSeen == 2) fabrCode = i;
            if (field(i)->m_nKind == xtra::fieldReference && partNumber < 0) partNumber = i;
        }
        const CString title = xtra::captionText(m_captions, "IDS_STRING48", 2047);
        if (fabrCode >= 0 && !placed(fabrCode)) {
            MessageBox(xtra::captionText(m_captions, "IDS_STRING40", 2039), title, MB_OK | MB_ICONWARNING);
            return;
        }
        if (partNumber >= 0 && !placed(partNumber)) {
            MessageBox(xtra::captionText(m_captions, "IDS_STRING45", 2044), title, MB_OK | MB_ICONWARNING);
            return;
        }
    }
    m_nType = WORD(m_nChosenType);
    m_nRecordLength = WORD(std::clamp(m_nLength, 0, 0xFFFF));
    const char separator = GetSeparator();
    if (separator == 0) return;
    m_strSeparator = CString(separator, 1);
    for (int i = 0; m_pGrid != nullptr && i < count; ++i) {
        CFormatField* f = field(i);
        const UINT row = UINT(i + 1);
        f->m_nPosition = cellNumber(*m_pGrid, row, colLocation);
        f->m_nFileLength = cellNumber(*m_pGrid, row, colLength);
        f->m_nSubFormat = 0;
        if (moneyOrTime(f)) f->m_nSubFormat = WORD(indexInList(int(row)));
        if (f->m_nConversion == xtra::convertFilter) m_pGrid->GetCellText(row, colType, f->m_strFilter);
    }
    EndDialog(IDOK);
}
