// Text: metrics of the Liberation faces, extents against drawn pixels, alignment.
#include "canvas.h"

#include <cstring>

namespace {

HFONT arial(int height, int escapement = 0, const char* face = "Arial", int weight = FW_NORMAL) {
    return CreateFont(height, 0, escapement, escapement, weight, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                      CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, face);
}

} // namespace

TEST(Text, MetricsOfTheStandardFaces) {
    // A negative height is the em height (cell less internal leading), a positive one the cell.
    // The average width is the lowercase-weighted one Windows gives these faces (Arial's
    // 904, Times New Roman's 821 and Courier New's 1229 of 2048 units to the em).
    struct Case { const char* face; int height; int aveCharWidth; };
    const Case cases[] = {{"Arial", -20, 9}, {"Times New Roman", -20, 8}, {"Courier New", -20, 12}, {"Arial", 30, 12},
                          {"Arial", -16, 7}, {"Arial", -11, 5}, {"Times New Roman", -16, 6}, {"Courier New", -16, 10}};
    Canvas c(8, 8);
    for (const Case& k : cases) {
        HGDIOBJ old = SelectObject(c.dc(), arial(k.height, 0, k.face));
        TEXTMETRIC tm;
        ASSERT_TRUE(GetTextMetrics(c.dc(), &tm));
        if (k.height > 0) {
            EXPECT_NEAR(tm.tmHeight, k.height, 1) << k.face;
        } else {
            EXPECT_NEAR(tm.tmHeight, -k.height * 1.15, 1.5) << k.face << ": leading of about 15%";
        }
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
        EXPECT_EQ(tm.tmAveCharWidth, k.aveCharWidth) << k.face << " " << k.height;
        if (k.height < 0) {
            EXPECT_NEAR(tm.tmHeight - tm.tmInternalLeading, -k.height, 1) << k.face;
        }
        EXPECT_EQ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, strcmp(k.face, "Courier New") == 0)
            << "only Courier New is fixed-pitch";
        char face[LF_FACESIZE];
        GetTextFace(c.dc(), sizeof face, face);
        EXPECT_STREQ(face, k.face);
        DeleteObject(SelectObject(c.dc(), old));
    }
}

// The system's dialog font, a raster face the host lacks, is drawn with Arial's stand-in at
// the raster font's sizes and with their cell metrics: a request takes the largest size not
// above it (an em height when negative, a cell height when positive), the smallest when it is
// below them all; past the largest size the stand-in scales as Arial does.
TEST(Text, TheDialogFontTakesTheRasterSizesAndMetrics) {
    struct Case { int height; int cell, ascent, internalLeading; };
    const Case cases[] = {
        {-11, 13, 11, 2}, // 8 points at 96 dpi
        {-8, 13, 11, 2},  // below the smallest size
        {8, 13, 11, 2},
        {0, 13, 11, 2},
        {-12, 13, 11, 2}, // between two sizes: the one below
        {-13, 16, 13, 3}, // 10 points
        {19, 16, 13, 3},
        {-32, 37, 29, 5}, // 24 points, the largest
    };
    Canvas c(8, 8);
    for (const Case& k : cases) {
        HGDIOBJ old = SelectObject(c.dc(), arial(k.height, 0, "MS Sans Serif"));
        TEXTMETRIC tm;
        ASSERT_TRUE(GetTextMetrics(c.dc(), &tm));
        EXPECT_EQ(tm.tmHeight, k.cell) << k.height;
        EXPECT_EQ(tm.tmAscent, k.ascent) << k.height;
        EXPECT_EQ(tm.tmDescent, k.cell - k.ascent) << k.height;
        EXPECT_EQ(tm.tmInternalLeading, k.internalLeading) << k.height;
        DeleteObject(SelectObject(c.dc(), old));
    }
    // One face with the captions and controls: the letters are Arial's at the size's em.
    HGDIOBJ old = SelectObject(c.dc(), arial(-11, 0, "ms sans serif"));
    INT dialogWidths[26], arialWidths[26];
    GetCharWidth32(c.dc(), 'a', 'z', dialogWidths);
    DeleteObject(SelectObject(c.dc(), arial(-11)));
    GetCharWidth32(c.dc(), 'a', 'z', arialWidths);
    EXPECT_TRUE(std::equal(dialogWidths, dialogWidths + 26, arialWidths));
    DeleteObject(SelectObject(c.dc(), arial(-60, 0, "MS Sans Serif")));
    TEXTMETRIC large;
    GetTextMetrics(c.dc(), &large);
    EXPECT_NEAR(large.tmHeight - large.tmInternalLeading, 60, 1) << "past the largest size it scales";
    DeleteObject(SelectObject(c.dc(), old));
}

TEST(Text, ExtentMatchesCharWidthsAndTheInkStaysInside) {
    Canvas c(200, 60);
    HGDIOBJ old = SelectObject(c.dc(), arial(-24));
    const char* text = "Hallo W\xe9lt";
    SIZE size;
    ASSERT_TRUE(GetTextExtentPoint32(c.dc(), text, int(strlen(text)), &size));
    int widths[256];
    GetCharWidth32(c.dc(), 0, 255, widths);
    int sum = 0;
    for (const char* p = text; *p; ++p) sum += widths[uint8_t(*p)];
    EXPECT_EQ(size.cx, sum);
    TEXTMETRIC tm;
    GetTextMetrics(c.dc(), &tm);
    EXPECT_EQ(size.cy, tm.tmHeight);
    EXPECT_GT(widths[0xE9], 0) << "e acute (Windows-1252) has a glyph";

    SetBkMode(c.dc(), TRANSPARENT);
    TextOut(c.dc(), 10, 10, text, int(strlen(text)));
    RECT ink = c.inkBox();
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 10 + size.cx + 1);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 10 + size.cy);
    EXPECT_GT(ink.right - ink.left, size.cx * 3 / 4) << "the text is drawn across its extent";
    // Character extra widens the extent by one step per character.
    SetTextCharacterExtra(c.dc(), 3);
    SIZE wider;
    GetTextExtentPoint32(c.dc(), text, int(strlen(text)), &wider);
    EXPECT_EQ(wider.cx, size.cx + 3 * int(strlen(text)));
    DeleteObject(SelectObject(c.dc(), old));
}

// A width far past the largest size the layer draws (as a stray metafile may ask) is drawn
// at that size: its letters are measured at it, not at whatever size was measured before.
TEST(Text, AWidthPastTheLargestSizeIsHeldToIt) {
    Canvas c(64, 64);
    for (int width : {400000, 2000000}) {
        HFONT font = CreateFont(-1000, width, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
        HGDIOBJ old = SelectObject(c.dc(), font);
        TEXTMETRIC tm;
        ASSERT_TRUE(GetTextMetrics(c.dc(), &tm));
        INT w = 0;
        ASSERT_TRUE(GetCharWidth32(c.dc(), 'W', 'W', &w));
        EXPECT_GT(w, tm.tmAveCharWidth) << width << ": a W is wider than the average letter";
        EXPECT_LE(w, tm.tmMaxCharWidth) << width;
        EXPECT_LE(tm.tmAveCharWidth, 2048) << width;
        EXPECT_TRUE(TextOut(c.dc(), 0, 0, "W", 1));
        DeleteObject(SelectObject(c.dc(), old));
    }
}

TEST(Text, AlignmentMovesTheReferencePoint) {
    struct Case { UINT align; bool inkLeftOfX; bool inkAboveY; };
    const Case cases[] = {
        {TA_LEFT | TA_TOP, false, false}, {TA_RIGHT | TA_TOP, true, false},
        {TA_LEFT | TA_BOTTOM, false, true}, {TA_RIGHT | TA_BASELINE, true, true}};
    for (const Case& k : cases) {
        Canvas c(200, 100);
        HGDIOBJ old = SelectObject(c.dc(), arial(-20));
        SetTextAlign(c.dc(), k.align);
        TextOut(c.dc(), 100, 50, "Text", 4);
        RECT ink = c.inkBox();
        EXPECT_EQ(ink.right <= 101, k.inkLeftOfX) << "align " << k.align;
        EXPECT_EQ(ink.bottom <= 51, k.inkAboveY) << "align " << k.align;
        DeleteObject(SelectObject(c.dc(), old));
    }
}

TEST(Text, UpdatingTheCurrentPositionFollowsTheAlignment) {
    // The text starts, ends or is centred at the current position, which then moves to
    // the text's other end (left alignment), to its left end (right), or stays (centre).
    struct Case { UINT align; int inkLeft; int moved; }; // in widths of the text, halved
    const Case cases[] = {{TA_LEFT, 0, 2}, {TA_RIGHT, -2, -2}, {TA_CENTER, -1, 0}};
    for (const Case& k : cases) {
        Canvas c(200, 40);
        HGDIOBJ old = SelectObject(c.dc(), arial(-16));
        SIZE size;
        GetTextExtentPoint32(c.dc(), "Wall", 4, &size);
        SetTextAlign(c.dc(), k.align | TA_UPDATECP | TA_TOP);
        MoveToEx(c.dc(), 100, 10, nullptr);
        SetBkColor(c.dc(), RGB(255, 255, 0));
        TextOut(c.dc(), 0, 0, "Wall", 4);
        POINT p;
        GetCurrentPositionEx(c.dc(), &p);
        EXPECT_EQ(p.x, 100 + k.moved * size.cx / 2) << "align " << k.align;
        EXPECT_EQ(p.y, 10) << "align " << k.align;
        RECT cell = c.inkBox();
        EXPECT_EQ(cell.left, 100 + (k.inkLeft == -1 ? -size.cx / 2 : k.inkLeft * size.cx / 2)) << "align " << k.align;
        EXPECT_EQ(cell.right - cell.left, size.cx) << "align " << k.align;
        DeleteObject(SelectObject(c.dc(), old));
    }
}

TEST(Text, EscapementTurnsTheBaseline) {
    Canvas c(100, 100);
    HGDIOBJ old = SelectObject(c.dc(), arial(-16, 900));
    SetTextAlign(c.dc(), TA_LEFT | TA_BASELINE);
    TextOut(c.dc(), 50, 90, "Vertical", 8);
    RECT ink = c.inkBox();
    EXPECT_GT(ink.bottom - ink.top, 3 * (ink.right - ink.left)) << "runs upwards";
    EXPECT_LE(ink.bottom, 91);
    DeleteObject(SelectObject(c.dc(), old));
}

TEST(Text, OpaqueBackgroundFillsTheCell) {
    Canvas c(100, 40);
    HGDIOBJ old = SelectObject(c.dc(), arial(-16));
    SetBkColor(c.dc(), RGB(255, 255, 0));
    TextOut(c.dc(), 5, 5, "ab", 2);
    SIZE s;
    GetTextExtentPoint32(c.dc(), "ab", 2, &s);
    EXPECT_EQ(c.at(5, 5), RGB(255, 255, 0));
    EXPECT_EQ(c.at(5 + s.cx - 1, 5 + s.cy - 1), RGB(255, 255, 0));
    EXPECT_EQ(c.at(5 + s.cx + 1, 5), white);
    DeleteObject(SelectObject(c.dc(), old));
}

TEST(Text, DrawTextBreaksWordsAndCentres) {
    Canvas c(120, 100);
    HGDIOBJ old = SelectObject(c.dc(), arial(-14));
    TEXTMETRIC tm;
    GetTextMetrics(c.dc(), &tm);
    RECT r{0, 0, 60, 0};
    int h = DrawText(c.dc(), "one two three four", -1, &r, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_GE(h, 2 * tm.tmHeight) << "wrapped onto several lines";
    EXPECT_EQ(r.bottom, h);
    EXPECT_LE(r.right, 60);
    EXPECT_EQ(c.count(white), 120 * 100) << "DT_CALCRECT draws nothing";

    RECT box{0, 0, 120, 100};
    DrawText(c.dc(), "&Mid", -1, &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    RECT ink = c.inkBox();
    EXPECT_NEAR((ink.left + ink.right) / 2, 60, 3);
    EXPECT_NEAR((ink.top + ink.bottom) / 2, 50, tm.tmHeight / 2);
    DeleteObject(SelectObject(c.dc(), old));
}

// A single '&' underlines the character after it, on whatever line that lands; "&&" shows
// one '&', a '&' at the end nothing, and DT_NOPREFIX the text as it is. Each case is drawn
// beside the text it shows drawn without prefixes: only the bar under the marked
// character may differ.
TEST(Text, DrawTextUnderlinesTheCharacterAfterAPrefix) {
    struct Case {
        const char* text;
        UINT format;
        const char* shown; // the same text, drawn with DT_NOPREFIX
        const char* before; // what precedes the underlined character on its line; null: none
        char under;
        int line;
    };
    const Case cases[] = {
        {"&File", DT_SINGLELINE, "File", "", 'F', 0},
        {"Save &As", DT_SINGLELINE | DT_VCENTER, "Save As", "Save ", 'A', 0},
        {"A&&B", DT_SINGLELINE, "A&B", nullptr, 0, 0},
        {"end&", DT_SINGLELINE, "end", nullptr, 0, 0},
        {"&File", DT_SINGLELINE | DT_NOPREFIX, "&File", nullptr, 0, 0},
        {"one &two", DT_WORDBREAK, "one two", "", 't', 1},
    };
    HFONT font = arial(-20);
    for (const Case& k : cases) {
        Canvas got(200, 60), want(200, 60);
        HGDIOBJ oldGot = SelectObject(got.dc(), font), oldWant = SelectObject(want.dc(), font);
        TEXTMETRIC tm;
        GetTextMetrics(got.dc(), &tm);
        SIZE one;
        GetTextExtentPoint32(got.dc(), "one", 3, &one);
        RECT r{0, 0, (k.format & DT_WORDBREAK) ? one.cx + 4 : 200, (k.format & DT_VCENTER) ? tm.tmHeight : 60};
        RECT r2 = r;
        DrawText(got.dc(), k.text, -1, &r, k.format);
        DrawText(want.dc(), k.shown, -1, &r2, k.format | DT_NOPREFIX);
        int left = 0, right = 0;
        if (k.before) {
            SIZE before{0, 0}, under;
            GetTextExtentPoint32(got.dc(), k.before, int(strlen(k.before)), &before);
            GetTextExtentPoint32(got.dc(), &k.under, 1, &under);
            left = before.cx;
            right = before.cx + under.cx;
        }
        const int top = k.line * tm.tmHeight + tm.tmAscent, bottom = (k.line + 1) * tm.tmHeight;
        std::vector<bool> columns(200, false);
        int stray = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x) {
                if (got.at(x, y) == want.at(x, y)) continue;
                if (k.before && x >= left && x < right && y >= top && y < bottom && got.at(x, y) == black)
                    columns[size_t(x)] = true;
                else
                    ++stray;
            }
        EXPECT_EQ(stray, 0) << k.text << ": pixels besides the underline";
        if (k.before) {
            EXPECT_GE(std::count(columns.begin(), columns.end(), true), right - left - 1)
                << k.text << ": the bar spans the character";
        }
        SelectObject(got.dc(), oldGot);
        SelectObject(want.dc(), oldWant);
    }
    DeleteObject(font);
}
