// Layout and painting. Words are measured one by one with the DC's text extent and wrapped
// where the next one would pass the right edge; a word wider than the whole width stands
// on a line of its own and is cut by the edge. Pages break before a paragraph that asks
// for it and before any line or row that would pass the page's bottom.
#include "layout.h"

#include <algorithm>

namespace noteedit {

namespace {

constexpr int pointSize = 10;
constexpr int pictureDpi = 96;
constexpr int twipsPerInch = 1440;
constexpr int cellPadding = 2; // pixels at 96 dpi, each side

int scaled(HDC dc, int value, int from) { return MulDiv(value, GetDeviceCaps(dc, LOGPIXELSX), from); }

// One line of text under construction.
class LineBuilder {
public:
    LineBuilder(HDC dc, const EditorFonts& fonts, std::vector<Piece>& out) : dc_(dc), fonts_(fonts), out_(out) {}

    // Lays out runs from `column` of `line` into [left, left + width) starting at `y`;
    // returns the y below the last line. Pieces carry page 0 and are moved onto pages by
    // the caller.
    int lay(const std::vector<Run>& runs, int line, int column, int left, int width, int y, int lineHeight)
    {
        int x = left;
        bool any = false;
        for (const Run& run : runs) {
            SelectObject(dc_, fonts_.get(run.bold));
            size_t at = 0;
            while (at < run.text.size()) {
                // A word and the blanks after it.
                size_t end = run.text.find(' ', at);
                end = end == std::string::npos ? run.text.size() : run.text.find_first_not_of(' ', end);
                if (end == std::string::npos) end = run.text.size();
                const std::string word = run.text.substr(at, end - at);
                SIZE size{};
                GetTextExtentPoint32(dc_, word.c_str(), int(word.size()), &size);
                // Trailing blanks may hang past the edge.
                const size_t visible = word.find_last_not_of(' ');
                SIZE inked = size;
                if (visible != std::string::npos && visible + 1 < word.size())
                    GetTextExtentPoint32(dc_, word.c_str(), int(visible + 1), &inked);
                if (x > left && x + inked.cx > left + width) {
                    y += lineHeight;
                    x = left;
                }
                // Pieces of one style on one line stay one piece.
                Piece* last = out_.empty() ? nullptr : &out_.back();
                if (any && last && last->y == y && last->bold == run.bold && last->line == line && !last->picture &&
                    last->column + last->length() == column && last->x + last->width == x) {
                    last->text += word;
                    last->width += size.cx;
                } else {
                    Piece p;
                    p.line = line;
                    p.column = column;
                    p.text = word;
                    p.bold = run.bold;
                    p.x = x;
                    p.y = y;
                    p.width = size.cx;
                    p.height = lineHeight;
                    out_.push_back(std::move(p));
                }
                any = true;
                x += size.cx;
                column += int(word.size());
                at = end;
            }
        }
        if (!any) {
            // An empty line still has a place for the caret.
            Piece p;
            p.line = line;
            p.column = column;
            p.x = left;
            p.y = y;
            p.height = lineHeight;
            out_.push_back(std::move(p));
        }
        return y + lineHeight;
    }

private:
    HDC dc_;
    const EditorFonts& fonts_;
    std::vector<Piece>& out_;
};

} // namespace

EditorFonts::EditorFonts(HDC dc)
{
    const int height = -MulDiv(pointSize, GetDeviceCaps(dc, LOGPIXELSY), 72);
    regular_ = CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, DEFAULT_QUALITY, 0, "Arial");
    bold_ = CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, DEFAULT_QUALITY, 0, "Arial");
}

EditorFonts::~EditorFonts()
{
    DeleteObject(regular_);
    DeleteObject(bold_);
}

Layout layoutDocument(HDC dc, const Document& document, const LayoutOptions& options)
{
    Layout layout;
    EditorFonts fonts(dc);
    const HGDIOBJ oldFont = SelectObject(dc, fonts.get(false));
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    layout.lineHeight = std::max<int>(metrics.tmHeight + metrics.tmExternalLeading, 1);
    const int width = std::max(options.width, 1);
    LineBuilder builder(dc, fonts, layout.pieces);

    int page = 0, y = options.top;
    const int pageBottom = options.pageHeight > 0 ? options.pageHeight : 0;
    // Moves pieces [from, end) that were laid at `y0` onto the page, starting a new page
    // first when they pass its bottom; returns the new y.
    auto place = [&](size_t from, size_t bordersFrom, int y0, int y1, bool breakBefore) {
        const bool startsNewPage =
            pageBottom > 0 && y0 > options.top && (breakBefore || y1 > pageBottom);
        int shift = 0;
        if (startsNewPage) {
            ++page;
            shift = options.top - y0;
        }
        for (size_t i = from; i < layout.pieces.size(); ++i) {
            layout.pieces[i].page = page;
            layout.pieces[i].y += shift;
        }
        for (size_t i = bordersFrom; i < layout.borders.size(); ++i) {
            layout.borders[i].page = page;
            OffsetRect(&layout.borders[i].rect, 0, shift);
        }
        return y1 + shift;
    };

    for (int line = 0; line < document.lineCount(); ++line) {
        const Paragraph& p = document.paragraphs[size_t(line)];
        const bool breakBefore = p.pageBreakBefore;
        switch (p.kind) {
        case Paragraph::Kind::Text: {
            // Visual line by visual line, so that a page breaks between the lines of a
            // paragraph.
            const size_t from = layout.pieces.size();
            builder.lay(p.runs, line, 0, options.left, width, y, layout.lineHeight);
            int shift = 0, top = y;
            for (size_t i = from; i < layout.pieces.size();) {
                const int laidAt = layout.pieces[i].y;
                top = laidAt + shift;
                const bool breaks = pageBottom > 0 && top > options.top &&
                                    ((i == from && breakBefore) || top + layout.lineHeight > pageBottom);
                if (breaks) {
                    ++page;
                    shift += options.top - top;
                    top = options.top;
                }
                for (; i < layout.pieces.size() && layout.pieces[i].y == laidAt; ++i) {
                    layout.pieces[i].page = page;
                    layout.pieces[i].y = top;
                }
            }
            y = top + layout.lineHeight;
            break;
        }
        case Paragraph::Kind::Row: {
            const size_t from = layout.pieces.size(), bordersFrom = layout.borders.size();
            int x = options.left, rowBottom = y + layout.lineHeight, column = 0;
            const int pad = scaled(dc, cellPadding, pictureDpi);
            std::vector<std::pair<int, int>> spans; // x, width of each cell
            for (const Cell& c : p.cells) {
                const int cellWidth = std::max(scaled(dc, c.widthTwips, twipsPerInch), 2 * pad + 1);
                const int bottom = builder.lay(c.runs, line, column, x + pad, cellWidth - 2 * pad, y, layout.lineHeight);
                rowBottom = std::max(rowBottom, bottom);
                spans.emplace_back(x, cellWidth);
                column += runsLength(c.runs) + 1;
                x += cellWidth;
            }
            for (size_t i = 0; i < p.cells.size(); ++i)
                if (p.cells[i].bottomBorderTwips > 0) {
                    const int thickness = std::max(scaled(dc, p.cells[i].bottomBorderTwips, twipsPerInch), 1);
                    layout.borders.push_back(BorderLine{
                        0, RECT{spans[i].first, rowBottom, spans[i].first + spans[i].second, rowBottom + thickness}});
                }
            y = place(from, bordersFrom, y, rowBottom, breakBefore) + scaled(dc, 2, pictureDpi);
            break;
        }
        case Paragraph::Kind::Picture: {
            int w = scaled(dc, p.picture.width, pictureDpi), h = MulDiv(p.picture.height, GetDeviceCaps(dc, LOGPIXELSY), pictureDpi);
            if (w > width) {
                h = std::max(MulDiv(h, width, w), 1);
                w = width;
            }
            if (pageBottom > 0 && h > pageBottom - options.top) {
                w = std::max(MulDiv(w, pageBottom - options.top, h), 1);
                h = pageBottom - options.top;
            }
            Piece piece;
            piece.line = line;
            piece.picture = true;
            piece.x = options.left;
            piece.y = y;
            piece.width = std::max(w, 1);
            piece.height = std::max(h, 1);
            const size_t from = layout.pieces.size();
            layout.pieces.push_back(std::move(piece));
            y = place(from, layout.borders.size(), y, y + std::max(h, 1), breakBefore);
            break;
        }
        }
    }
    layout.pageCount = page + 1;
    layout.bottom = y;
    SelectObject(dc, oldFont);
    return layout;
}

void paintPage(HDC dc, const Document& document, const Layout& layout, int page, POINT offset)
{
    EditorFonts fonts(dc);
    const HGDIOBJ oldFont = SelectObject(dc, fonts.get(false));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, RGB(0, 0, 0));
    RECT clip{};
    GetClipBox(dc, &clip);
    // Pieces and borders stand in page order: only the page's own are looked at.
    auto byPage = [](const auto& item, int wanted) { return item.page < wanted; };
    const auto first = std::lower_bound(layout.pieces.begin(), layout.pieces.end(), page, byPage);
    for (auto it = first; it != layout.pieces.end() && it->page == page; ++it) {
        const Piece& p = *it;
        const int x = p.x + offset.x, y = p.y + offset.y;
        if (y >= clip.bottom || y + p.height <= clip.top) continue;
        if (p.picture) {
            const Picture& picture = document.paragraphs[size_t(p.line)].picture;
            const auto* info = reinterpret_cast<const BITMAPINFO*>(picture.packedDib.data());
            const size_t head = picture.packedDib.size() - size_t(((picture.width * info->bmiHeader.biBitCount + 31) / 32) * 4) * size_t(picture.height);
            StretchDIBits(dc, x, y, p.width, p.height, 0, 0, picture.width, picture.height,
                          picture.packedDib.data() + head, info, DIB_RGB_COLORS, SRCCOPY);
            continue;
        }
        if (p.text.empty()) continue;
        SelectObject(dc, fonts.get(p.bold));
        TextOut(dc, x, y, p.text.c_str(), int(p.text.size()));
    }
    const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    const auto firstBorder = std::lower_bound(layout.borders.begin(), layout.borders.end(), page, byPage);
    for (auto it = firstBorder; it != layout.borders.end() && it->page == page; ++it) {
        const BorderLine& b = *it;
        RECT r = b.rect;
        OffsetRect(&r, offset.x, offset.y);
        FillRect(dc, &r, black);
    }
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

namespace {

// The piece a position stands in: the first piece of its line whose columns hold it.
const Piece* pieceOf(const Layout& layout, Position at)
{
    const Piece* found = nullptr;
    for (const Piece& p : layout.pieces) {
        if (p.line != at.line) {
            if (found && p.line > at.line) break;
            continue;
        }
        if (p.column <= at.column) found = &p;
        if (at.column <= p.column + p.length()) break;
    }
    return found;
}

int textWidth(HDC dc, const EditorFonts& fonts, const Piece& p, int characters)
{
    if (characters <= 0) return 0;
    if (p.picture) return p.width;
    SelectObject(dc, fonts.get(p.bold));
    SIZE size{};
    GetTextExtentPoint32(dc, p.text.c_str(), std::min(characters, int(p.text.size())), &size);
    return size.cx;
}

} // namespace

RECT caretRect(HDC dc, const Layout& layout, Position at)
{
    const Piece* p = pieceOf(layout, at);
    if (!p) return RECT{0, 0, 1, std::max(layout.lineHeight, 1)};
    EditorFonts fonts(dc);
    const HGDIOBJ oldFont = SelectObject(dc, fonts.get(false));
    const int x = p->x + textWidth(dc, fonts, *p, at.column - p->column);
    SelectObject(dc, oldFont);
    return RECT{x, p->y, x + 1, p->y + (p->picture ? p->height : layout.lineHeight)};
}

Position positionAt(HDC dc, const Layout& layout, POINT point)
{
    // The nearest piece by distance to its box; then the nearest character boundary.
    const Piece* best = nullptr;
    long bestDistance = 0;
    for (const Piece& p : layout.pieces) {
        if (p.page != 0) continue;
        const long dx = point.x < p.x ? p.x - point.x : point.x > p.x + p.width ? point.x - p.x - p.width : 0;
        const long dy = point.y < p.y ? p.y - point.y : point.y >= p.y + p.height ? point.y - p.y - p.height + 1 : 0;
        const long distance = dy * 4096 + dx;
        if (!best || distance < bestDistance) {
            best = &p;
            bestDistance = distance;
        }
    }
    if (!best) return Position{};
    if (best->picture) return Position{best->line, point.x > best->x + best->width / 2 ? 1 : 0};
    EditorFonts fonts(dc);
    const HGDIOBJ oldFont = SelectObject(dc, fonts.get(false));
    int column = 0, previous = 0;
    for (; column < best->length(); ++column) {
        const int next = textWidth(dc, fonts, *best, column + 1);
        if (best->x + (previous + next) / 2 > point.x) break;
        previous = next;
    }
    SelectObject(dc, oldFont);
    return Position{best->line, best->column + column};
}

} // namespace noteedit
