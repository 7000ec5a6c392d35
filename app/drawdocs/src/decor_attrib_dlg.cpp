// The drawing-attribute dialog: line styles and fill patterns as radio buttons with their
// pictures, line and fill colours as two rows of colour cells.
#include "drawdocs/decor_dialogs.h"

#include "decor_dialog_support.h"

#include <bpres_drawdocs_decor_ids.h>

#include <iterator>

namespace {

struct Choice {
    int value;
    UINT picture;
    const char* bitmap;
};

// Line styles (the engine's line types) and fill patterns, in radio order.
constexpr Choice kLines[] = {
    {6, 1006, "BMPTRAITFIN"},    {7, 1008, "BMPTRAITMOYEN"}, {8, 1010, "BMPTRAITEPAIS"},
    {2, 1009, "BMPTRAITPOINTILLES"}, {1, 1013, "BMPTRAITTIRETS"}, {3, 1016, "BMPTRAITAXES"},
    {4, 1018, "BMPTRAITDBLAXES"},
};
constexpr Choice kFills[] = {
    {2, 1021, "BMPMOTIFVIDE"},      {1, 1024, "BMPMOTIFPLEIN"},      {6, 1026, "BMPMOTIFDIAG45"},
    {5, 1025, "BMPMOTIFDIAG135"},   {8, 1029, "BMPMOTIFCROISES"},    {3, 1032, "BMPMOTIFHORIZONTAL"},
    {4, 1034, "BMPMOTIFVERTICAL"},  {7, 1033, "BMPMOTIFCARREAUX"},
};
constexpr int kLineCount = int(std::size(kLines));
constexpr int kFillCount = int(std::size(kFills));

struct Cell {
    UINT control;
    int code;
};

// 8 line colours, then 9 fill colours.
constexpr Cell kCells[] = {
    {113, 10}, {112, 14}, {127, 30}, {128, 34}, {129, 110}, {130, 114}, {131, 130}, {132, 134},
    {115, 10}, {114, 14}, {133, 30}, {134, 34}, {135, 110}, {136, 114}, {137, 130}, {138, 134}, {139, 103},
};
constexpr int kLineCells = 8;
constexpr int kCellCount = int(std::size(kCells));

// The radio index of a value: -1 stays -1, a value the table lacks gives the first.
template <size_t N> int RadioOf(const Choice (&table)[N], int value) {
    if (value == -1)
        return -1;
    for (size_t i = 0; i < N; ++i)
        if (table[i].value == value)
            return int(i);
    return 0;
}

// The value of a radio index: -1 stays -1, an index outside the table gives the first.
template <size_t N> int ValueOf(const Choice (&table)[N], int radio) {
    if (radio == -1)
        return -1;
    return radio >= 0 && radio < int(N) ? table[radio].value : table[0].value;
}

} // namespace

void LayCellsOut(CWnd& dialog, CDecorColorCell* cells, int count) {
    if (count <= 0 || cells[0].GetSafeHwnd() == nullptr)
        return;
    CRect previous;
    cells[0].GetWindowRect(&previous);
    dialog.ScreenToClient(&previous);
    for (int i = 1; i < count; ++i) {
        if (cells[i].GetSafeHwnd() == nullptr)
            continue;
        cells[i].SetWindowPos(nullptr, previous.right, previous.top, 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        cells[i].GetWindowRect(&previous);
        dialog.ScreenToClient(&previous);
    }
}

CDecorAttribDlg::CDecorAttribDlg(CWnd* parent)
    : CDialog("DECOR_DLGATTRIBUTS", parent), m_nLineRadio(-1), m_nFillRadio(-1), m_bGlobal(TRUE), m_nLineColour(10),
      m_nFillColour(134) {}

void CDecorAttribDlg::SetValues(int lineType, int lineColour, int fillPattern, int fillColour) {
    m_bGlobal = TRUE;
    m_nLineRadio = RadioOf(kLines, lineType);
    m_nFillRadio = RadioOf(kFills, fillPattern);
    m_nLineColour = lineColour;
    m_nFillColour = fillColour;
}

void CDecorAttribDlg::SetSelectionValues(int lineType, int lineColour, int fillPattern, int fillColour) {
    SetValues(lineType, lineColour, fillPattern, fillColour);
    m_bGlobal = FALSE;
}

void CDecorAttribDlg::GetValues(int* lineType, int* lineColour, int* fillPattern, int* fillColour) const {
    if (lineType != nullptr)
        *lineType = ValueOf(kLines, m_nLineRadio);
    if (lineColour != nullptr)
        *lineColour = m_nLineColour;
    if (fillPattern != nullptr)
        *fillPattern = ValueOf(kFills, m_nFillRadio);
    if (fillColour != nullptr)
        *fillColour = m_nFillColour;
}

void CDecorAttribDlg::SelectCells(int firstCell, int count, int colour) {
    for (int i = firstCell; i < firstCell + count; ++i) {
        const BOOL selected = kCells[i].code == colour;
        if (m_cells[i].m_bSelected != selected) {
            m_cells[i].m_bSelected = selected;
            if (m_cells[i].GetSafeHwnd() != nullptr)
                m_cells[i].Invalidate(TRUE);
        }
    }
}

BOOL CDecorAttribDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int i = 0; i < kCellCount; ++i)
        m_cells[i].SubclassDlgItem(kCells[i].control, this);
    CenterWindow();
    LayCellsOut(*this, m_cells, kLineCells);
    LayCellsOut(*this, m_cells + kLineCells, kCellCount - kLineCells);
    for (int i = 0; i < kCellCount; ++i)
        m_cells[i].SetColour(DecorColour(kCells[i].code), TRUE);
    SelectCells(0, kLineCells, m_nLineColour);
    SelectCells(kLineCells, kCellCount - kLineCells, m_nFillColour);
    for (int i = 0; i < kLineCount + kFillCount; ++i) {
        const Choice& choice = i < kLineCount ? kLines[i] : kFills[i - kLineCount];
        m_pictures[i].LoadBitmaps(choice.bitmap);
        m_pictures[i].SubclassDlgItem(choice.picture, this);
        m_pictures[i].SizeToContent();
    }
    CString title;
    title.LoadString(m_bGlobal ? IDS_DECOR_ATTR_GLOBAL : IDS_DECOR_ATTR_SELECTION);
    SetWindowText(title);
    UpdateData(FALSE);
    return TRUE;
}

void CDecorAttribDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_DECOR_LINE_RADIO, m_nLineRadio);
    DDX_Radio(pDX, IDC_DECOR_FILL_RADIO, m_nFillRadio);
}

BOOL CDecorAttribDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        for (int i = 0; i < kCellCount; ++i) {
            if (kCells[i].control != id)
                continue;
            if (i < kLineCells) {
                m_nLineColour = kCells[i].code;
                SelectCells(0, kLineCells, m_nLineColour);
            } else {
                m_nFillColour = kCells[i].code;
                SelectCells(kLineCells, kCellCount - kLineCells, m_nFillColour);
            }
            return TRUE;
        }
        for (int i = 0; i < kLineCount + kFillCount; ++i) {
            const bool line = i < kLineCount;
            if ((line ? kLines[i].picture : kFills[i - kLineCount].picture) != id)
                continue;
            UpdateData(TRUE);
            (line ? m_nLineRadio : m_nFillRadio) = line ? i : i - kLineCount;
            UpdateData(FALSE);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}
