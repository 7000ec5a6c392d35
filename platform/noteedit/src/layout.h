// Laying the document out on a device: text wrapped to a width in the DC's pixels, table
// rows as columns of wrapped cells, pictures at their size (96 dots per inch) within the
// width, and, for a printer, pages. Painting, the caret, clicks and printing all use the
// same layout, so what is shown is what is hit and what is printed.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "document.h"

namespace noteedit {

// A piece of one line placed on a page: text of one style, or a picture (one column).
struct Piece {
    int line = 0, column = 0; // where its first character is
    std::string text;
    bool bold = false;
    bool picture = false;
    int page = 0, x = 0, y = 0, width = 0, height = 0;
    int length() const { return picture ? 1 : int(text.size()); }
};

struct BorderLine {
    int page = 0;
    RECT rect{};
};

struct LayoutOptions {
    int left = 0, top = 0, width = 0; // the text area, device pixels
    int pageHeight = 0;               // 0: one endless page (the screen)
};

struct Layout {
    std::vector<Piece> pieces; // in document order
    std::vector<BorderLine> borders;
    int lineHeight = 0;
    int pageCount = 1;
    int bottom = 0; // below the last piece on the last page
};

// The editor's two faces on a DC, chosen by its resolution.
class EditorFonts {
public:
    explicit EditorFonts(HDC dc);
    ~EditorFonts();
    EditorFonts(const EditorFonts&) = delete;
    EditorFonts& operator=(const EditorFonts&) = delete;
    HFONT get(bool bold) const { return bold ? bold_ : regular_; }

private:
    HFONT regular_, bold_;
};

Layout layoutDocument(HDC dc, const Document& document, const LayoutOptions& options);
// Paints the pieces and borders of one page, moved by `offset` (scrolling).
void paintPage(HDC dc, const Document& document, const Layout& layout, int page, POINT offset);

// Where the caret of a position stands (top of its line) and how high it is.
RECT caretRect(HDC dc, const Layout& layout, Position at);
// The position nearest a point of the layout's page 0.
Position positionAt(HDC dc, const Layout& layout, POINT point);

} // namespace noteedit
