// The navigator's read-only picture grid: texts from its owner's lists, pictures by key in
// column 1, bold and normal parts of a text, no selection unless asked for.
#include "cnavi/grille_image.h"

#include "cnavi/dib.h"
#include "cnavi/nav_utils.h"

namespace cnavi {

namespace {

const LONG kNormalWeight = 400;
const LONG kBoldWeight = 700;
const int kSplitOverlap = 3;  // the normal part starts this far inside the bold one's width

// A font made for one drawing, selected for its life.
class DrawingFont {
public:
    DrawingFont(CDC* dc, LONG weight) : dc_(dc)
    {
        const LOGFONT description = CGrilleImage::GridFont(weight);
        font_.CreateFontIndirect(&description);
        previous_ = dc_->SelectObject(&font_);
    }
    ~DrawingFont() { dc_->SelectObject(previous_); }
    DrawingFont(const DrawingFont&) = delete;
    DrawingFont& operator=(const DrawingFont&) = delete;

private:
    CDC* dc_;
    CFont font_;
    CFont* previous_ = nullptr;
};

} // namespace

BEGIN_MESSAGE_MAP(CGrilleImage, CDataGridWnd)
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CGrilleImage::CGrilleImage() = default;
CGrilleImage::~CGrilleImage() = default;

LOGFONT CGrilleImage::GridFont(LONG weight)
{
    LOGFONT font = {};
    font.lfHeight = 12;
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_PRECIS;
    lstrcpy(font.lfFaceName, "MS Sans Serif");
    return font;
}

BOOL CGrilleImage::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CDataGridWnd::Create(style, rect, parent, id, FALSE, TRUE, FALSE)) return FALSE;
    LOGFONT font = GridFont(kNormalWeight);
    SetFont(&font, TRUE);
    SetRowNumbers(FALSE);
    ShowColumn(0, FALSE);
    ShowGridLines(FALSE);
    EnableRowResize(FALSE);
    EnableColumnResize(TRUE);
    return TRUE;
}

void CGrilleImage::SetSelectable(BOOL selectable)
{
    m_bSelectable = selectable;
    SetGridStyle(1, TRUE);
}

void CGrilleImage::SetColumnTexts(UINT column, CStringArray* texts)
{
    if (column == 0) return;
    if (m_arrColumns.GetSize() < INT_PTR(column)) m_arrColumns.SetSize(column);
    m_arrColumns[column - 1] = texts;
}

void CGrilleImage::OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex)
{
    CDataGridWnd::OnSelChange(row, col, pFlags, pCount, pIndex);
}

void CGrilleImage::GetCellText(UINT row, UINT col, CString& rText)
{
    CStringArray* texts = col >= 1 && INT_PTR(col) <= m_arrColumns.GetSize()
        ? static_cast<CStringArray*>(m_arrColumns[col - 1]) : nullptr;
    if (row != 0 && texts) {
        rText = INT_PTR(row) <= texts->GetSize() ? texts->GetAt(row - 1) : CString();
        return;
    }
    if (col != 0 && m_pTitles && INT_PTR(col) <= m_pTitles->GetSize()) {
        rText = m_pTitles->GetAt(col - 1);
        return;
    }
    CDataGridWnd::GetCellText(row, col, rText);
}

void CGrilleImage::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText)
{
    CString text = lpszText ? lpszText : "";
    if (col == 1 && row >= 1 && m_pPictures) {
        CString key = text;
        TrimBlanks(key);
        if (key.GetLength() > 1) key = key.Right(1);
        void* picture = nullptr;
        if (m_pPictures->Lookup(key, picture) && picture) {
            static_cast<CDib*>(picture)->Paint(pDC, TRUE, pRect->left, pRect->top, 0, 0);
            return;
        }
    }
    if (m_bLastColumnPlain && col + 1 == GetColCount()) {
        CDataGridWnd::DrawCellText(pDC, row, col, pRect, lpszText);
        return;
    }
    const int separator = text.Find(kBoldSeparator);
    if (separator < 0) {
        CDataGridWnd::DrawCellText(pDC, row, col, pRect, lpszText);
        return;
    }
    DrawSplitText(pDC, *pRect, text, separator);
}

void CGrilleImage::DrawSplitText(CDC* dc, const RECT& rect, const CString& text, int separator)
{
    const CString after = text.Mid(separator + 1);
    CRect area(rect);
    if (separator == 0) {
        DrawingFont bold(dc, kBoldWeight);
        dc->DrawText(after, &area, DT_SINGLELINE);
        return;
    }
    const CString before = text.Left(separator);
    int width = 0;
    {
        DrawingFont bold(dc, kBoldWeight);
        dc->DrawText(before, &area, DT_SINGLELINE);
        for (int i = 0; i < before.GetLength(); ++i) {
            const UINT c = BYTE(before[i]);
            int charWidth = 0;
            if (dc->GetCharWidth(c, c, &charWidth)) width += charWidth;
        }
    }
    DrawingFont normal(dc, kNormalWeight);
    area.OffsetRect(width - kSplitOverlap, 0);
    dc->DrawText(after, &area, DT_SINGLELINE);
}

BOOL CGrilleImage::OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index)
{
    if (!m_bSelectable) return TRUE;
    return CDataGridWnd::OnCellChange(row, col, lpszText, index);
}

void CGrilleImage::DrawCurrentCellFrame(CDC* pDC, UINT row, UINT col, RECT* pCell, DWORD pos)
{
    if (m_bSelectable) CDataGridWnd::DrawCurrentCellFrame(pDC, row, col, pCell, pos);
}

void CGrilleImage::DrawSelectedRow(CDC* pDC, UINT row, UINT col, RECT* pRow)
{
    if (m_bSelectable) CDataGridWnd::DrawSelectedRow(pDC, row, col, pRow);
}

void CGrilleImage::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CDataGridWnd::OnLButtonDblClk(nFlags, point);
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, kDoubleClickCommand, 0);
}

} // namespace cnavi
