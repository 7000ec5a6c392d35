// The column choice dialog and its grid: the file's first lines split into fields, the
// chosen column marked.
#include "cnavi/column_choice_dialog.h"

#include "cnavi/grille_image.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/small_dialogs.h"

#include <navres_controls_ids.h>

namespace cnavi {

namespace {

const char* const kFieldSeparators = ";@\t\n";
const int kSideMargin = 5;
const int kGridTop = 25;
const int kBottomMargin = 40;
const int kWholeShare = 100;
const UINT kPercentShare = 2;

// The column's title: the first "%d" of the resource text takes the number; nothing else
// of a translation is read as a format.
CString columnTitle(const CString& format, int column)
{
    CString number;
    number.Format("%d", column);
    const int at = format.Find("%d");
    return at < 0 ? format : format.Left(at) + number + format.Mid(at + 2);
}

} // namespace

CColumnGrid::CColumnGrid() = default;
CColumnGrid::~CColumnGrid() = default;

BOOL CColumnGrid::Create(const RECT& rect, UINT id, CWnd* parent)
{
    if (!CDataGridWnd::Create(WS_CHILD | WS_VISIBLE, rect, parent, id, FALSE, FALSE, FALSE)) return FALSE;
    SetRowCount(1);
    LOGFONT font = CGrilleImage::GridFont(FW_NORMAL);
    SetFont(&font, TRUE);
    ShowGridLines(TRUE);
    SetRowNumbers(FALSE);
    ShowColumn(0, FALSE);
    ShowRow(0, TRUE);
    EnableColumnResize(FALSE);
    EnableRowResize(FALSE);
    return TRUE;
}

// The grid asks for a cell's information when the user makes it current: a click in a
// column chooses it.
void CColumnGrid::OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex)
{
    CDataGridWnd::OnSelChange(row, col, pFlags, pCount, pIndex);
    if (col > 0) {
        m_nChosen = WORD(col);
        Invalidate();
    }
}

void CColumnGrid::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText)
{
    if (row == 0 || col != m_nChosen) {
        CDataGridWnd::DrawCellText(pDC, row, col, pRect, lpszText);
        return;
    }
    const COLORREF previous = pDC->SetTextColor(m_crMark);
    CDataGridWnd::DrawCellText(pDC, row, col, pRect, lpszText);
    pDC->SetTextColor(previous);
}

void CColumnGrid::OnSelectionChanged(CWordArray&) {}

CColumnChoiceDialog::CColumnChoiceDialog(LPCSTR path, CWnd* parent)
    : CDialog(IDD_NAV_COLUMN_CHOICE, parent), m_strPath(path)
{
    InitModalIndirect(NavigatorDialogTemplate(IDD_NAV_COLUMN_CHOICE), parent);
}

CColumnChoiceDialog::~CColumnChoiceDialog() = default;

int CColumnChoiceDialog::ReadFile()
{
    const short fields = CountFileFields(m_strPath);
    CStdioFile file;
    if (!file.Open(m_strPath, CFile::modeRead | CFile::typeText)) return 0;
    const int n = fields > 0 ? fields : 0;
    m_grid.SetColCount(UINT(n + 1));
    m_grid.AddRows(1, -1);
    int row = 0;
    CString line;
    try {
        // Whole lines: a long line is one row, never two.
        while (row < kLinesShown && file.ReadString(line)) {
            TrimBlanks(line);
            if (line.IsEmpty()) continue;
            ++row;
            m_grid.AddRows(1, -1);
            int column = 0;
            CString field;
            while (ExtractTokenAny(line, field, kFieldSeparators)) {
                if (++column <= n) m_grid.SetCellText(UINT(row), UINT(column), field, FALSE);
            }
            // The text after the last separator; fields beyond the first line's count are dropped.
            if (!line.IsEmpty() && ++column <= n) m_grid.SetCellText(UINT(row), UINT(column), line, FALSE);
        }
    } catch (CException* e) {
        e->Delete();
    }
    file.Close();
    return n;
}

BOOL CColumnChoiceDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    const CRect area(client.left + kSideMargin, kGridTop, client.right - kSideMargin, client.bottom - kBottomMargin);
    m_grid.Create(area, kGridId, this);
    const int n = ReadFile();
    if (n == 0) return FALSE;
    const CString format = LoadNavigatorString(IDS_NAV_COLUMN_TITLE);
    for (int column = 1; column <= n; ++column) {
        m_grid.SetColumnWidth(UINT(column), kWholeShare / n, kPercentShare);
        m_grid.SetColumnTitle(UINT(column), columnTitle(format, column), FALSE);
    }
    m_grid.AdjustColumnWidths(0, 1);
    m_grid.MoveWindow(&area);
    Invalidate();
    CenterWindow();
    SetVariablePitchFont(this);
    return FALSE;
}

void CColumnChoiceDialog::OnOK()
{
    m_nColumn = m_grid.m_nChosen;
    EndDialog(IDOK);
}

} // namespace cnavi
