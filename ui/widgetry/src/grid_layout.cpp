// The grid engine's layout: which rows and columns are on screen, the scroll bars' needs,
// ranges and positions, default sizes from the font, the GDI objects, and proportional
// column widths.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "widgetry/grid_view.h"

namespace {
// One axis of the layout: rows or columns.
struct Axis {
    int titleSize;
    UINT count, fixed, firstScroll;
    WORD* first;      // top row / left column
    WORD* lastVisible;
    BOOL* lastCut;
    WORD* onLastPage;
    WORD* lastFirst;  // last top row / last left column
    WORD* position;
    BOOL* need;
};

template <typename SizeOf>
void layoutAxis(Axis a, int available, bool updateBars, SizeOf size)
{
    *a.lastCut = FALSE;
    if (a.count == 0) {
        *a.need = FALSE;
        return;
    }
    UINT last = a.count - 1;
    bool allFit = true;
    if (updateBars) {
        int sum = a.titleSize;
        WORD onLast = 0;
        UINT lastFirst = a.firstScroll;
        for (UINT i = last + 1; i-- > a.fixed;) {
            int s = size(i);
            sum += s;
            if (sum > available) {
                allFit = false;
                if (onLast == 0 && s > 0) lastFirst = i;
                break;
            }
            if (s > 0) {
                ++onLast;
                lastFirst = i;
            }
        }
        *a.onLastPage = onLast;
        *a.lastFirst = WORD(lastFirst);
        *a.need = allFit ? FALSE : TRUE;
    } else {
        allFit = !*a.need;
    }
    UINT first = allFit ? a.firstScroll : std::max<UINT>(*a.first, a.firstScroll);
    while (first < last && size(first) == 0) ++first;
    if (allFit) {
        *a.first = WORD(first);
        *a.position = WORD(a.firstScroll);
        *a.lastVisible = WORD(last);
        return;
    }
    first = std::min<UINT>(first, *a.lastFirst);
    *a.first = WORD(first);
    int sum = a.titleSize;
    *a.lastVisible = WORD(first);
    for (UINT i = first; i <= last && sum < available; ++i) {
        int s = size(i);
        if (s > 0) *a.lastVisible = WORD(i);
        sum += s;
    }
    *a.lastCut = sum > available;
}

// The hidden rows or columns in [from, to). The layout runs at every row appended, so the
// count walks the smaller of the map and the range: a grid with few hidden rows costs no
// walk over all its rows.
int hiddenBetween(const CMapWordToPtr& hidden, UINT from, UINT to)
{
    if (hidden.IsEmpty() || from >= to) return 0;
    int found = 0;
    if (UINT(hidden.GetCount()) < to - from) {
        WORD key;
        void* value;
        for (POSITION pos = hidden.GetStartPosition(); pos != NULL;) {
            hidden.GetNextAssoc(pos, key, value);
            if (key >= from && key < to) ++found;
        }
        return found;
    }
    void* value;
    for (UINT i = from; i < to; ++i)
        if (hidden.Lookup(WORD(i), value)) ++found;
    return found;
}
} // namespace

void CGridView::RecalcAreas()
{
    int titleW = 0, titleH = 0;
    for (UINT c = 0; c < m_nFixedCols && c < m_nColCount; ++c) titleW += GetColumnWidth(c);
    for (UINT r = 0; r < m_nFixedRows && r < m_nRowCount; ++r) titleH += std::abs(GetRowHeight(r));
    m_rcRightOfTitles = m_rcGrid;
    m_rcRightOfTitles.left += titleW;
    m_rcBelowTitles = m_rcGrid;
    m_rcBelowTitles.top += titleH;
    m_rcBody.IntersectRect(&m_rcRightOfTitles, &m_rcBelowTitles);
}

void CGridView::RecalcLayout(BOOL bUpdateBars)
{
    if (m_bInLayout || !m_hWnd) return;
    m_bInLayout = TRUE;
    CRect area = m_rcGrid;
    int cxBar = ::GetSystemMetrics(SM_CXVSCROLL) - 1, cyBar = ::GetSystemMetrics(SM_CYHSCROLL) - 1;
    if (bUpdateBars) {
        GetClientRect(&area);
        // Measure as if no bar were shown.
        if ((GetStyle() & WS_VSCROLL) && !GetScrollBarCtrl(SB_VERT)) area.right += cxBar;
        if ((GetStyle() & WS_HSCROLL) && !GetScrollBarCtrl(SB_HORZ)) area.bottom += cyBar;
        m_bVertBar = m_bHorzBar = FALSE;
    }
    int titleW = 0, titleH = 0;
    for (UINT c = 0; c < m_nFixedCols && c < m_nColCount; ++c) titleW += GetColumnWidth(c);
    for (UINT r = 0; r < m_nFixedRows && r < m_nRowCount; ++r) titleH += std::abs(GetRowHeight(r));
    Axis rows{titleH, m_nRowCount, m_nFixedRows, m_nFirstScrollRow, &m_nTopRow, &m_nLastVisibleRow, &m_bLastRowCut,
              &m_nRowsOnLastPage, &m_nLastTopRow, &m_nVertPos, &m_bVertBar};
    Axis cols{titleW, m_nColCount, m_nFixedCols, m_nFirstScrollCol, &m_nLeftCol, &m_nLastVisibleCol, &m_bLastColCut,
              &m_nColsOnLastPage, &m_nLastLeftCol, &m_nHorzPos, &m_bHorzBar};
    auto height = [this](UINT r) { return std::abs(GetRowHeight(r)); };
    auto width = [this](UINT c) { return GetColumnWidth(c); };
    // A bar on one axis narrows the other: settle both needs together.
    // The stored grid area already leaves the bars out; a new one is measured without them.
    int barH = bUpdateBars ? cyBar : 0, barW = bUpdateBars ? cxBar : 0;
    for (int pass = 0; pass < 3; ++pass) {
        BOOL horzBefore = m_bHorzBar;
        layoutAxis(rows, area.Height() - (m_bHorzBar ? barH : 0), bUpdateBars, height);
        layoutAxis(cols, area.Width() - (m_bVertBar ? barW : 0), bUpdateBars, width);
        if (!bUpdateBars || m_bHorzBar == horzBefore) break;
    }
    if (m_bVertBar) area.right -= barW;
    if (m_bHorzBar) area.bottom -= barH;
    m_rcGrid = area;
    RecalcAreas();
    if (bUpdateBars) {
        if (m_bVertBar) UpdateScrollRange(SB_VERT, GetScrollBarCtrl(SB_VERT), TRUE);
        if (m_bHorzBar) UpdateScrollRange(SB_HORZ, GetScrollBarCtrl(SB_HORZ), TRUE);
        ShowBar(SB_VERT, m_bVertBar);
        ShowBar(SB_HORZ, m_bHorzBar);
    }
    m_bInLayout = FALSE;
}

int CGridView::UpdateScrollRange(int nBar, CScrollBar* pScrollBar, BOOL bRedraw)
{
    bool vertical = nBar == SB_VERT;
    BOOL need = vertical ? m_bVertBar : m_bHorzBar;
    UINT firstScroll = vertical ? m_nFirstScrollRow : m_nFirstScrollCol;
    if (!need) return int(firstScroll);
    UINT count = vertical ? m_nRowCount : m_nColCount, fixed = vertical ? m_nFixedRows : m_nFixedCols;
    UINT first = vertical ? m_nTopRow : m_nLeftCol;
    const CMapWordToPtr& hiddenMap = vertical ? m_hiddenRows : m_hiddenCols;
    const int hidden = hiddenBetween(hiddenMap, fixed, count);
    int onLast = std::max<int>(vertical ? m_nRowsOnLastPage : m_nColsOnLastPage, 1);
    int end = int(firstScroll) + int(count) - int(fixed) - onLast - hidden;
    auto size = [&](UINT i) { return vertical ? std::abs(GetRowHeight(i)) : GetColumnWidth(i); };
    UINT i = firstScroll;
    while (i < count && size(i) == 0) ++i;
    int pos = int(firstScroll);
    for (; i < first && i < count; ++i)
        if (size(i) > 0) ++pos;
    pos = std::min(pos, end);
    (vertical ? m_nVertPos : m_nHorzPos) = WORD(pos);
    if (pScrollBar) {
        pScrollBar->SetScrollRange(int(firstScroll), end, FALSE);
        pScrollBar->SetScrollPos(pos, bRedraw);
    } else {
        SetScrollRange(nBar, int(firstScroll), end, FALSE);
        SetScrollPos(nBar, pos, bRedraw);
    }
    return end;
}

void CGridView::ShowBar(int nBar, BOOL bShow)
{
    if (CScrollBar* bar = GetScrollBarCtrl(nBar)) bar->ShowScrollBar(bShow);
    else ShowScrollBar(UINT(nBar), bShow);
}

void CGridView::RecalcDefaultSizes(CDC* pDC, BOOL bRecalcAreas)
{
    m_nDefRowHeight = m_nSetRowHeight;
    m_nDefColWidth = m_nSetColWidth;
    if ((m_nDefRowHeight == 0 || m_nDefColWidth == 0) && pDC) {
        CSize sample = pDC->GetTextExtent(m_strSample);
        if (m_nDefColWidth == 0) m_nDefColWidth = sample.cx + 6 * m_nMarginX;
        CFont* old = m_font.GetSafeHandle() ? pDC->SelectObject(&m_font) : nullptr;
        TEXTMETRIC tm{};
        pDC->GetTextMetrics(&tm);
        if (old) pDC->SelectObject(old);
        if (m_nDefRowHeight == 0) m_nDefRowHeight = tm.tmHeight + std::max<int>(tm.tmExternalLeading, 1) + 6;
    }
    if (bRecalcAreas && m_hWnd) {
        GetClientRect(&m_rcGrid);
        RecalcAreas();
    }
}

void CGridView::ApplyFont(CDC* pDC, LOGFONT* pFont, int nPoints)
{
    LOGFONT lf = *pFont;
    if (nPoints != 0) lf.lfHeight = -::MulDiv(nPoints, pDC->GetDeviceCaps(LOGPIXELSY), 72);
    m_lfWorking = lf;
    CSize margins(1, 1);
    pDC->DPtoLP(&margins);
    m_nMarginX = std::abs(margins.cx);
    m_nMarginY = std::abs(margins.cy);
    CSize size(m_lfWorking.lfWidth, std::abs(m_lfWorking.lfHeight));
    pDC->DPtoLP(&size);
    m_lfWorking.lfWidth = size.cx;
    m_lfWorking.lfHeight = std::abs(size.cy);
    pDC->SelectStockObject(SYSTEM_FONT);
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&m_lfWorking);
    pDC->SelectObject(&m_font);
    m_gridPen.DeleteObject();
    m_gridPen.CreatePen(PS_SOLID, 1, m_crGridLines);
    m_cellBrush.DeleteObject();
    m_cellBrush.CreateSolidBrush(m_crCell);
    m_cellBrush2.DeleteObject();
    m_cellBrush2.CreateSolidBrush(m_crCell2);
    m_titleBrush.DeleteObject();
    m_titleBrush.CreateSolidBrush(m_crTitle);
    m_brush4.DeleteObject();
    m_brush4.CreateSolidBrush(m_crColour4);
    if (m_pCellEditor && m_pCellEditor->GetEditorHwnd()) {
        CFont* font = new CFont;
        font->CreateFontIndirect(&m_lfWorking);
        m_pCellEditor->SetFont(font, TRUE);
        delete m_pEditorFont;
        m_pEditorFont = font;
        if (m_bInCellEditing) UpdateCellEditor(TRUE);
    }
    m_nSign = m_nMapMode == MM_TEXT ? 1 : -1;
    RecalcDefaultSizes(pDC, TRUE);
}

void CGridView::SetFont(const LOGFONT* pFont, BOOL bRedraw, int nPoints)
{
    if (!pFont) return;
    m_lfRequested = *pFont;
    m_nPointSize = nPoints;
    if (!m_hWnd) return;
    {
        CGridDC dc(this);
        ApplyFont(&dc, &m_lfRequested, nPoints);
    }
    if (bRedraw) Invalidate(TRUE);
}

void CGridView::AdjustColumnWidths(int fromColumn)
{
    if (fromColumn >= int(m_nColCount)) return;
    if (m_bInLayout || (m_nStyle & 4)) {
        RecalcLayout(TRUE);
        return;
    }
    struct Prop {
        UINT col;
        int min;
        double share;
    };
    std::vector<Prop> props;
    int fixedTotal = 0, sumMin = 0;
    for (UINT c = 0; c < m_nColCount; ++c) {
        float share = GetColumnShare(c);
        int min = GetColumnMinWidth(c);
        if (min == 0 && share == 0.0f) {
            fixedTotal += GetColumnWidth(c);
            continue;
        }
        int m = std::max(min, 3);
        props.push_back(Prop{c, m, share});
        sumMin += m;
    }
    int space = m_rcGrid.Width() - 1 - fixedTotal;
    if (fromColumn >= 0 && space < sumMin) return;
    if (!props.empty() && space <= 3 * int(props.size())) return;

    if (!props.empty()) {
        double tolerance = 0.01 * double(props.size());
        double initial = 0;
        for (const Prop& p : props) initial += p.share;
        bool leaveBefore = std::fabs(100.0 - initial) <= tolerance;
        bool released = false;
        double factor = 1.0, previousSum = -1.0;
        bool settled = false;
        for (UINT pass = 0; pass <= 2u * m_nColCount; ++pass) {
            double sum = 0, kept = 0;
            bool allKept = true;
            for (Prop& p : props) {
                double s = p.share;
                bool keep = false;
                if (fromColumn >= 0 && int(p.col) == fromColumn && !released) {
                    s = GetColumnWidth(p.col) * 100.0 / space;
                    keep = true;
                } else if (fromColumn < 0 || int(p.col) >= fromColumn) {
                    s *= factor;
                } else {
                    keep = true;
                }
                double minShare = p.min * 100.0 / space;
                if (s < minShare) {
                    s = minShare;
                    keep = true;
                }
                p.share = s;
                sum += s;
                if (keep) kept += s;
                else allKept = false;
                if (!(leaveBefore && (fromColumn < 0 || int(p.col) < fromColumn))) SetColumnShare(p.col, float(s));
            }
            double diff = 100.0 - sum;
            if (allKept && std::fabs(diff) > tolerance && !released && fromColumn >= 0) {
                released = true;
                previousSum = sum;
                continue;
            }
            if (allKept || sum == previousSum || std::fabs(diff) <= tolerance || sum - kept == 0) {
                settled = true;
                break;
            }
            factor = (100.0 - kept) / (sum - kept);
            previousSum = sum;
        }
        if (!settled) return;
        UINT lastProp = props.back().col;
        int others = 0;
        for (const Prop& p : props) {
            if (p.col == lastProp) continue;
            if (int(p.col) >= std::max(fromColumn, 0)) {
                int w = std::max(int(space * 0.01 * p.share), p.min);
                SetColumnWidth(p.col, w, FALSE);
            }
            others += GetColumnWidth(p.col);
        }
        SetColumnWidth(lastProp, std::max(space - others, props.back().min), FALSE);
    }
    if (m_hWnd) {
        CGridDC dc(this);
        RecalcDefaultSizes(&dc, FALSE);
    }
    RecalcLayout(TRUE);
}

void CGridView::RecalcWidthsAndLayout()
{
    BOOL vertBefore = m_bVertBar;
    AdjustColumnWidths(-1);
    if (m_bHorzBar || (vertBefore && !m_bVertBar)) AdjustColumnWidths(-1);
}
