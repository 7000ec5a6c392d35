// The verification of one line of the file to import: its values in a grid, with the
// question whether the format is right or, for a faulty line, whether to go on.
#include <windows.h>

#include "grid_font.h"
#include "widgetry/data_grid_wnd.h"
#include "xtra/exchange_dialogs.h"
#include "xtra/format_field.h"

namespace {
constexpr int question = 1050, verifyGridPlace = 800;
constexpr int verifyRowHeight = 20;
} // namespace

CVerifImportDlg::CVerifImportDlg(const CMapStringToString* captions, CWnd* parent)
    : CDialog(141, parent), m_captions(captions)
{
}

CVerifImportDlg::~CVerifImportDlg() { delete m_pGrid; }

BOOL CVerifImportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const struct {
        const char* key;
        int id;
    } keys[] = {{"VIMPORT_TITLE", 0}, {"VIMPORT_FORMAT", question}, {"VIMPORT_YES", IDOK}, {"VIMPORT_NO", IDCANCEL}};
    for (const auto& k : keys) m_captions.SetCtrlText(m_hWnd, k.key, k.id);
    if (m_bError) {
        CString text;
        text.Format(xtra::captionText(m_captions, "IDS_STRING83", 2082), int(m_nLine));
        SetDlgItemText(question, text);
        MessageBeep(MB_ICONEXCLAMATION);
    }
    MessageBeep(MB_OK);

    // The fields in the file, after the filter field.
    std::vector<const CFormatField*> shown;
    for (int i = 1; m_pFields != nullptr && i < int(m_pFields->GetSize()); ++i) {
        const CFormatField* f = static_cast<const CFormatField*>(m_pFields->GetAt(i));
        if (f->m_nPosition != 0 && (m_nType == 0 || f->m_nFileLength != 0)) shown.push_back(f);
    }
    if (shown.empty()) {
        EndDialog(0);
        return TRUE;
    }

    CWnd* place = GetDlgItem(verifyGridPlace);
    CRect rect;
    place->GetWindowRect(&rect);
    ScreenToClient(&rect);
    place->ShowWindow(SW_HIDE);
    m_pGrid = new CDataGridWnd;
    if (!m_pGrid->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, this, verifyGridPlace + 1, FALSE, TRUE, FALSE)) {
        delete m_pGrid;
        m_pGrid = nullptr;
        MessageBox("Error !", NULL, MB_OK | MB_ICONSTOP);
        return TRUE;
    }
    LOGFONT font = xtra::exchangeGridFont(*this);
    m_pGrid->SetFont(&font, FALSE);
    m_pGrid->SetRowCount(UINT(shown.size() + 1));
    m_pGrid->SetColCount(3);
    m_pGrid->SetRowNumbers(FALSE);
    m_pGrid->SetColumnLetters(FALSE);
    m_pGrid->EnableColumnResize(FALSE);
    const int widths[3] = {100, 200, 200};
    for (UINT c = 0; c < 3; ++c) m_pGrid->SetColumnWidth(c, widths[c], 0);
    for (UINT r = 0; r <= UINT(shown.size()); ++r) m_pGrid->SetRowHeight(r, verifyRowHeight);
    m_pGrid->SetColumnTitle(0, xtra::captionText(m_captions, "IDS_STRING33", 2032), FALSE);
    m_pGrid->SetColumnTitle(1, xtra::captionText(m_captions, "IDS_STRING34", 2033), FALSE);
    m_pGrid->SetColumnTitle(2, xtra::captionText(m_captions, "IDS_STRING49", 2048), FALSE);
    int lastLevel = -1;
    for (size_t i = 0; i < shown.size(); ++i) {
        const UINT row = UINT(i + 1);
        if (shown[i]->m_nLevel != lastLevel)
            m_pGrid->SetRowTitle(row, xtra::levelTitle(m_captions, shown[i]->m_nKind, shown[i]->m_nLevel), FALSE);
        lastLevel = shown[i]->m_nLevel;
        m_pGrid->SetCellText(row, 1, shown[i]->m_strName, FALSE);
        m_pGrid->SetCellText(row, 2, shown[i]->m_strValue, FALSE);
    }
    return TRUE;
}
