// The header elements of the grid printing: their fonts, band heights and drawing.
#include "cnavi/grid_print.h"
#include "cnavi/nav_utils.h"

#include <algorithm>
#include <cstring>

namespace cnavi {
namespace {

const char sampleText[] = "XM!fjp187";

// The height of `points` (or tenths of a millimetre) on the device.
int pointsToDevice(CDC* pDC, int points) { return ::MulDiv(pDC->GetDeviceCaps(LOGPIXELSY), points, 72); }
int tenthsOfMillimetreToDevice(CDC* pDC, int tenths) { return ::MulDiv(pDC->GetDeviceCaps(LOGPIXELSY), tenths, 254); }

void makeFont(CFont& font, CDC* pDC, const LOGFONT* face, int size, int weight, BOOL italic, BOOL underline)
{
    LOGFONT f = {};
    f.lfHeight = -pointsToDevice(pDC, size);
    f.lfWeight = weight;
    f.lfItalic = BYTE(italic != 0);
    f.lfUnderline = BYTE(underline != 0);
    f.lfCharSet = face != nullptr ? face->lfCharSet : 0;
    f.lfOutPrecision = 4;
    const char* name = face != nullptr ? face->lfFaceName : "Arial";
    const size_t length = strnlen(name, LF_FACESIZE - 1);
    std::memcpy(f.lfFaceName, name, length);
    f.lfFaceName[length] = '\0';
    font.CreateFontIndirect(&f);
}

} // namespace

CString ReplacePlaceholders(const CString& text, const char* letters, const CString* values)
{
    CString result;
    const char* p = text;
    for (; *p != '\0'; ++p) {
        const char* letter = p[0] == '%' && p[1] != '\0' ? std::strchr(letters, p[1]) : nullptr;
        if (letter != nullptr) {
            result += values[letter - letters];
            ++p;
        } else {
            result += *p;
        }
    }
    return result;
}

CElementImpression::CElementImpression(int kind) : m_nKind(kind) {}

CElementImpression::~CElementImpression() { FreeFonts(); }

void CElementImpression::CreateFonts(CDC* pDC, const LOGFONT* bodyFont)
{
    FreeFonts();
    const LOGFONT* face = m_pLogFont != nullptr ? m_pLogFont : bodyFont;
    makeFont(m_font, pDC, face, m_nSize, m_nWeight, m_nItalic, m_bUnderline);
    makeFont(m_secondFont, pDC, face, m_nSize, m_nWeight, m_nItalic, !m_bUnderline);
    m_brush.CreateSolidBrush(m_crFill);
    m_pen.CreatePen(PS_SOLID, 1, m_crLine);
    m_bFontsMade = TRUE;
}

void CElementImpression::FreeFonts()
{
    m_font.DeleteObject();
    m_secondFont.DeleteObject();
    m_brush.DeleteObject();
    m_pen.DeleteObject();
    m_bFontsMade = FALSE;
}

int CElementImpression::TextHeight(CDC* pDC)
{
    CFont* old = pDC->SelectObject(&m_font);
    const int height = pDC->GetTextExtent(sampleText, int(sizeof sampleText - 1)).cy;
    pDC->SelectObject(old);
    return height;
}

int CElementImpression::BandHeight(CDC* pDC)
{
    switch (m_nKind) {
    case kBlank: return tenthsOfMillimetreToDevice(pDC, m_nSize);
    case kRule: return tenthsOfMillimetreToDevice(pDC, 1);
    default: return TextHeight(pDC) * 12 / 10;
    }
}

CString CElementImpression::textFor(const PageInfo& page) const
{
    CString number, count;
    number.Format("%d", page.page);
    count.Format("%d", page.pageCount);
    switch (m_nKind) {
    case kPageCount: {
        const CString values[] = {number, count};
        return ReplacePlaceholders(m_strText, "PT", values);
    }
    case kDateTime: {
        const CString values[] = {page.date, page.time};
        return ReplacePlaceholders(m_strText, "DH", values);
    }
    case kTitle: return FormatResourceText(m_strText, page.title);
    case kPage: return ReplacePlaceholders(m_strText, "P", &number);
    default: return m_strText;
    }
}

void CElementImpression::Draw(CDC* pDC, const RECT& rect, const PageInfo& page)
{
    if (m_nKind == kBlank) return;
    if (m_nKind == kRule) return drawRule(pDC, rect);
    if (m_nKind == kTitleRow) return drawTitleRow(pDC, rect, page);
    CFont* old = pDC->SelectObject(&m_font);
    pDC->SetBkMode(m_bTransparent ? TRANSPARENT : OPAQUE);
    CRect area(rect);
    pDC->DrawText(textFor(page), &area, UINT(m_nAlignment & 0xF) | DT_SINGLELINE);
    pDC->SelectObject(old);
}

void CElementImpression::drawRule(CDC* pDC, const RECT& rect)
{
    const int width = rect.right - rect.left;
    const int length = ::MulDiv(width, std::clamp(m_nValue, 0, 100), 100);
    const int left = rect.left + (width - length) / 2;
    int y = rect.top;
    if (m_nAlignment & 1) y = (rect.top + rect.bottom) / 2;
    else if (m_nAlignment & 2) y = rect.bottom - 1;
    CPen* old = pDC->SelectObject(&m_pen);
    pDC->MoveTo(left, y);
    pDC->LineTo(left + length, y);
    pDC->SelectObject(old);
}

void CElementImpression::drawTitleRow(CDC* pDC, const RECT& rect, const PageInfo& page)
{
    CPen* oldPen = pDC->SelectObject(&m_pen);
    CBrush* oldBrush = pDC->SelectObject(&m_brush);
    pDC->SetBkMode(m_bTransparent ? TRANSPARENT : OPAQUE);
    for (size_t column = 0; column + 1 < page.columnLefts.size(); ++column) {
        CRect box(page.columnLefts[column], rect.top, page.columnLefts[column + 1], rect.bottom);
        if (box.Width() <= 0) continue;
        pDC->Rectangle(&box);
        CFont* oldFont = pDC->SelectObject(int(column) == m_nValue ? &m_secondFont : &m_font);
        box.DeflateRect(2, 0);
        const CString title = INT_PTR(column) < page.columnTitles.GetSize() ? page.columnTitles[INT_PTR(column)] : CString();
        pDC->DrawText(title, &box, UINT(m_nAlignment & 0xF) | DT_SINGLELINE);
        pDC->SelectObject(oldFont);
    }
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
}

} // namespace cnavi
