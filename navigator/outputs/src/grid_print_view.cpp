// The grid print view: preparation of the text lines, column widths and header bands, and
// the drawing of a page. The print itself is the class library's (print dialog, printing
// status dialog, abort procedure, document and page calls), driven through the view.
#include "cnavi/grid_print.h"
#include "cnavi/nav_utils.h"

#include <widgetry/data_grid_wnd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace cnavi {
namespace {

const char viewName[] = "CImpressionGrille";
const char gridSampleText[] = "XM!fjp187";

// A cell's lines, split at line feeds (a carriage return before one is dropped).
std::vector<CString> cellLines(const CString& text)
{
    std::vector<CString> lines;
    CStringArray parts;
    SplitFieldsKeepLast(text, parts, '\n');
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
        CString line = parts[i];
        if (!line.IsEmpty() && line[line.GetLength() - 1] == '\r') line = line.Left(line.GetLength() - 1);
        lines.push_back(line);
    }
    return lines;
}

} // namespace

CImpressionGrille::CImpressionGrille()
{
    std::memset(&m_bodyLogFont, 0, sizeof m_bodyLogFont);
    std::strncpy(m_bodyLogFont.lfFaceName, "Arial", LF_FACESIZE - 1);
    m_bodyLogFont.lfWeight = 400;
    const CRect area(0, 0, 320, 240);
    const LPCSTR windowClass = AfxRegisterWndClass(0);
    CWnd* mainWindow = AfxGetMainWnd();
    if (mainWindow != nullptr && mainWindow->GetSafeHwnd() != nullptr)
        Create(windowClass, viewName, WS_CHILD, area, mainWindow, 0);
    else
        CreateEx(0, windowClass, viewName, WS_POPUP, area, nullptr, 0);
}

CImpressionGrille::~CImpressionGrille()
{
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i) delete m_elements[i];
    if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void CImpressionGrille::SetElements(const CObArray& elements)
{
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i) delete m_elements[i];
    m_elements.RemoveAll();
    m_elements.Append(elements);
}

int CImpressionGrille::SetFormatsColonnes(const CWordArray& formats)
{
    m_formats.RemoveAll();
    for (INT_PTR i = 0; i < formats.GetSize(); ++i) m_formats.Add(WORD(formats[i] & 3));
    return int(m_formats.GetSize());
}

int CImpressionGrille::Imprimer(int, int callerValue, BOOL rowSeparators)
{
    m_nCallerValue = callerValue;
    m_bRowSeparators = rowSeparators;
    m_nPrinted = 0;
    OnFilePrint();
    return m_nPrinted > 0 ? m_nPageCount : 0;
}

BOOL CImpressionGrille::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CImpressionGrille::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    Prepare(pDC, CRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES)));
    pInfo->SetMaxPage(UINT(m_nPageCount));
}

void CImpressionGrille::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    ++m_nPrinted;
    PrintPage(pDC, int(pInfo->m_nCurPage), CRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES)));
}

void CImpressionGrille::OnEndPrinting(CDC*, CPrintInfo*) { EndPrint(); }

void CImpressionGrille::EndPrint()
{
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i) static_cast<CElementImpression*>(m_elements[i])->FreeFonts();
    m_bodyFont.DeleteObject();
}

void CImpressionGrille::Prepare(CDC* pDC, const CRect& page)
{
    EndPrint();
    LOGFONT body = m_bodyLogFont;
    body.lfHeight = -::MulDiv(pDC->GetDeviceCaps(LOGPIXELSY), 10, 72);
    body.lfWeight = 400;
    body.lfItalic = 0;
    m_bodyFont.CreateFontIndirect(&body);
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
        static_cast<CElementImpression*>(m_elements[i])->CreateFonts(pDC, &m_bodyLogFont);

    readLines();
    fitColumns(page.Width() - 2 * m_nPageMargin);
    layoutHeader(pDC);

    CFont* old = pDC->SelectObject(&m_bodyFont);
    const int textHeight = pDC->GetTextExtent(gridSampleText, int(sizeof gridSampleText - 1)).cy;
    pDC->SelectObject(old);
    m_nRowHeight = textHeight * 12 / 10 + 5;
    // At least one row a page: a tall header or a small page would otherwise divide by zero.
    m_nRowsPerPage = std::max(1, (page.Height() - 2 * m_nPageMargin - m_nHeaderHeight) / m_nRowHeight - 1);
    // Lines past the title, a page at least: a grid of empty cells has no lines at all.
    m_nPageCount = std::max(0, int(m_lines.GetSize()) - 2) / m_nRowsPerPage + 1;

    m_page.pageCount = m_nPageCount;
    m_page.title = m_strTitle;
    const CTime now = CTime::GetCurrentTime();
    FormatLongDate(now, m_page.date, FALSE);
    FormatTimeText(now, m_page.time, FALSE);
    m_page.columnTitles.RemoveAll();
    if (m_lines.GetSize() > 0) SplitFieldsKeepLast(m_lines[0], m_page.columnTitles, '\t');
    m_page.columnLefts.clear();
    for (int columnLeft : m_columnLefts) m_page.columnLefts.push_back(columnLeft + m_nPageMargin);
}

// One text line per line of the tallest cell of each grid row; lines whose fields are all
// empty are dropped; a result row's first line starts with its running number, every other
// line (and the title row's) with an empty field.
void CImpressionGrille::readLines()
{
    m_lines.RemoveAll();
    m_rowFirstLine.clear();
    if (m_pSource == nullptr) return;
    const int rows = m_pSource->GetRowCount(), columns = m_pSource->GetColCount();
    std::vector<CString> texts(size_t(std::max(columns - 1, 0)));
    for (int row = 0; row < rows; ++row) {
        m_rowFirstLine.push_back(int(m_lines.GetSize()));
        bool multiLine = false, empty = true;
        for (int column = 1; column < columns; ++column) {
            CString& text = texts[size_t(column - 1)];
            m_pSource->GetCellText(UINT(row), UINT(column), text);
            multiLine = multiLine || text.FindOneOf("\r\n") >= 0;
            empty = empty && text.IsEmpty();
        }
        CString number;
        if (row > 0) number.Format("%d", row);
        if (!multiLine) {
            // Most rows: one line of the cells as they are.
            if (empty) continue;
            CString line = number;
            for (const CString& text : texts) {
                line += '\t';
                line += text;
            }
            m_lines.Add(line);
            continue;
        }
        std::vector<std::vector<CString>> cells;
        size_t tallest = 0;
        for (const CString& text : texts) {
            cells.push_back(cellLines(text));
            tallest = std::max(tallest, cells.back().size());
        }
        for (size_t k = 0; k < tallest; ++k) {
            CString fields;
            bool emptyLine = true;
            for (const std::vector<CString>& lines : cells) {
                const CString field = k < lines.size() ? lines[k] : CString();
                emptyLine = emptyLine && field.IsEmpty();
                fields += '\t';
                fields += field;
            }
            if (emptyLine) continue;
            // The row's number stands on its first printed line only.
            const bool firstLine = int(m_lines.GetSize()) == m_rowFirstLine.back();
            m_lines.Add(firstLine ? number + fields : fields);
        }
    }
}

// The grid's column widths scaled to the page; a total of 0 prints no columns.
void CImpressionGrille::fitColumns(int width)
{
    m_columnLefts.clear();
    if (m_pSource == nullptr) return;
    const int columns = m_pSource->GetColCount();
    long total = 0;
    std::vector<long> widths;
    for (int column = 0; column < columns; ++column) {
        widths.push_back(std::max(0, m_pSource->GetColumnWidth(UINT(column))));
        total += widths.back();
    }
    if (total == 0) return;
    long left = 0;
    m_columnLefts.push_back(0);
    for (long w : widths) {
        left += w;
        m_columnLefts.push_back(int(double(left) * std::max(width, 0) / double(total)));
    }
}

// Bands stacked in number order; a band is as high as its tallest element; numbers no
// element uses take no room.
void CImpressionGrille::layoutHeader(CDC* pDC)
{
    std::map<int, int> heights;
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i) {
        CElementImpression* e = static_cast<CElementImpression*>(m_elements[i]);
        if (e->m_nBand <= 0) continue;
        heights[e->m_nBand] = std::max(heights[e->m_nBand], e->BandHeight(pDC));
    }
    const int lastBand = heights.empty() ? 0 : heights.rbegin()->first;
    m_bandTops.assign(size_t(lastBand) + 1, 0);
    m_bandHeights.assign(size_t(lastBand) + 1, 0);
    int top = 0;
    for (const auto& [band, height] : heights) {
        m_bandTops[size_t(band)] = top;
        m_bandHeights[size_t(band)] = height;
        top += height;
    }
    m_nHeaderHeight = top;
}

void CImpressionGrille::PrintPage(CDC* pDC, int page, const CRect& pageRect)
{
    CRect area(pageRect);
    area.DeflateRect(m_nPageMargin, m_nPageMargin);
    m_page.page = page;
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i) {
        CElementImpression* e = static_cast<CElementImpression*>(m_elements[i]);
        if (e->m_nBand <= 0 || size_t(e->m_nBand) >= m_bandTops.size()) continue;
        const int top = area.top + m_bandTops[size_t(e->m_nBand)];
        e->Draw(pDC, CRect(area.left, top, area.right, top + m_bandHeights[size_t(e->m_nBand)]), m_page);
    }
    // Line 0 is the title row, which only the title-row element prints; a page's lines stop
    // at the last one. A page number outside the printout (0 of an empty grid) prints none.
    const long long rows = m_nRowsPerPage;
    const long long first = std::max(1LL, (page - 1LL) * rows + 1);
    const long long lineCount = m_lines.GetSize();
    const long long last = std::min(page * rows, lineCount - 1);
    if (last < first) return;
    drawTable(pDC, int(first), int(last), CRect(area.left, area.top + m_nHeaderHeight, area.right, area.bottom));
}

void CImpressionGrille::drawTable(CDC* pDC, int first, int last, const CRect& area)
{
    if (m_columnLefts.size() < 2 || last < first) return;
    const int count = last - first + 1;
    const int left = area.left + m_columnLefts[0];
    const int right = area.left + m_columnLefts.back();
    const int bottom = area.top + (count * 10 + 1) * m_nRowHeight / 10;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = pDC->SelectObject(&pen);
    CBrush* oldBrush = static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
    pDC->Rectangle(left, area.top, right, bottom);
    for (size_t i = 1; i + 1 < m_columnLefts.size(); ++i) {
        pDC->MoveTo(area.left + m_columnLefts[i], area.top);
        pDC->LineTo(area.left + m_columnLefts[i], bottom);
    }
    const int numbersEdge = area.left + m_columnLefts[1] - 10;
    pDC->MoveTo(numbersEdge, area.top);
    pDC->LineTo(numbersEdge, bottom);

    CFont* oldFont = pDC->SelectObject(&m_bodyFont);
    pDC->SetBkMode(TRANSPARENT);
    static const UINT alignments[] = {DT_LEFT, DT_CENTER, DT_RIGHT, DT_LEFT};
    for (int line = first; line <= last; ++line) {
        const int top = area.top + (line - first) * m_nRowHeight;
        CStringArray fields;
        SplitFieldsKeepLast(m_lines[line], fields, '\t');
        for (size_t column = 0; INT_PTR(column) < fields.GetSize() && column + 1 < m_columnLefts.size(); ++column) {
            CRect cell(area.left + m_columnLefts[column], top + 15, area.left + m_columnLefts[column + 1],
                       top + m_nRowHeight);
            cell.DeflateRect(m_nCellMargin, 0);
            const UINT alignment = INT_PTR(column) < m_formats.GetSize() ? alignments[m_formats[INT_PTR(column)] & 3] : DT_LEFT;
            pDC->DrawText(fields[INT_PTR(column)], &cell, alignment | DT_SINGLELINE | DT_NOPREFIX);
        }
        // A separator under the last line of a grid row; a row whose lines were all dropped
        // has no last line and moves none.
        bool endsRow = line + 1 == int(m_lines.GetSize());
        for (size_t row = 1; !endsRow && row < m_rowFirstLine.size(); ++row)
            endsRow = m_rowFirstLine[row] == line + 1;
        if (m_bRowSeparators && endsRow) {
            pDC->MoveTo(left, top + m_nRowHeight);
            pDC->LineTo(right, top + m_nRowHeight);
        }
    }
    pDC->SelectObject(oldFont);
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
}

} // namespace cnavi
