// Texts: the stroke font's table, text geometry, transformation, the text object's life in
// a drawing, and texts painted with the stroke font and with TrueType faces.
#include <set>

#include "attributes.h"
#include "sketch_fixture.h"
#include "stroke_font.h"
#include "strtab/strtab.h"
#include "texts.h"

using namespace sketch;

namespace {

TextPlacement placement(POINT at, DWORD style, LONG height = 40, short angle = 0, float expansion = 0.75f) {
    TextPlacement t;
    t.at = at, t.style = style, t.height = height, t.angle = angle, t.expansion = expansion;
    return t;
}

} // namespace

TEST(StrokeFont, EveryPrintableCodeHasAGlyphOfMovesWithinTheGrid) {
    std::set<std::string> distinct;
    for (int code = 0x20; code <= 0xFF; ++code) {
        const char* glyph = strokeGlyph(static_cast<unsigned char>(code));
        ASSERT_NE(glyph, nullptr) << code;
        distinct.insert(glyph);
        std::string moves(glyph + 1);
        ASSERT_EQ(moves.size() % 2, 0u) << code;
        for (size_t i = 0; i < moves.size(); i += 2) {
            int dx = moves[i] - '0', dy = moves[i + 1] - '0';
            EXPECT_TRUE(dx >= -5 && dx <= 6 && dy >= -8 && dy <= 8) << std::hex << code;
        }
        if (code > 0x20 && code != 0xA0 && code != 0xAD) {
            EXPECT_FALSE(glyphStrokes(glyph).empty()) << std::hex << code << " draws something";
        }
    }
    EXPECT_EQ(distinct.size(), 195u);
    EXPECT_STREQ(strokeGlyph(0x7F), strokeGlyph(0xAC)) << "the fallback glyph";
    EXPECT_STREQ(strokeGlyph(0xA0), strokeGlyph(' '));
    EXPECT_STREQ(strokeGlyph(0xAD), strokeGlyph(0x96));
    EXPECT_EQ(strokeGlyph('A')[0], 'A');
    EXPECT_EQ(strokeGlyph(0xE9)[0], ' ');
    EXPECT_EQ(strokeGlyph(0x1F), nullptr) << "control characters have no glyph";
}

TEST(StrokeFont, AccentedLettersAreTheirBaseLetterWithTheAccentAbove) {
    auto top = [](unsigned char code) {
        LONG y = -100;
        for (auto& stroke : glyphStrokes(strokeGlyph(code)))
            for (POINT p : stroke) y = std::max(y, p.y);
        return y;
    };
    EXPECT_EQ(top('e'), 4);
    EXPECT_EQ(top(0xE9), 6);
    EXPECT_EQ(top('E'), 6);
    EXPECT_EQ(top(0xC9), 8);
    std::string plain = strokeGlyph('e'), accented = strokeGlyph(0xE9);
    EXPECT_EQ(accented.substr(1, plain.size() - 1), plain.substr(1)) << "é starts with the strokes of e";
}

TEST(TextGeometry, StrokeFontBaselineFollowsAlignment) {
    struct Case {
        DWORD style;
        POINT start, end;
    } cases[] = {
        {0, {100, 200}, {250, 200}},
        {kTxtCentre, {25, 200}, {175, 200}},
        {kTxtRight, {-50, 200}, {100, 200}},
        {kTxtBottom, {100, 208}, {250, 208}},
        {kTxtMiddle, {100, 180}, {250, 180}},
        {kTxtTop, {100, 160}, {250, 160}},
    };
    for (const Case& c : cases) {
        POINT base[2];
        ASSERT_EQ(IG_TxtGetPoints("ABCDE", placement({100, 200}, c.style), base, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(base[0].x, c.start.x) << std::hex << c.style;
        EXPECT_EQ(base[0].y, c.start.y) << std::hex << c.style;
        EXPECT_EQ(base[1].x, c.end.x) << std::hex << c.style;
        EXPECT_EQ(base[1].y, c.end.y) << std::hex << c.style;
    }
}

TEST(TextGeometry, LinesAndBoxOfTurnedAndEmptyTexts) {
    POINT base[2], strike[2], under[2];
    RECT box{};
    ASSERT_EQ(IG_TxtGetPoints("", placement({-1000, -1000}, 0), base, strike, under, &box), 0);
    EXPECT_EQ(box.left, -1000);
    EXPECT_EQ(box.right, -1000);
    EXPECT_EQ(box.bottom, -1010) << "a quarter of the height below the baseline";
    EXPECT_EQ(box.top, -960) << "the whole height above it";
    // A quarter turn: the text runs upwards and its up vector points to -x.
    ASSERT_EQ(IG_TxtGetPoints("AB", placement({0, 0}, 0, 40, 900), base, strike, under, &box), 0);
    EXPECT_EQ(base[1].x, 0);
    EXPECT_EQ(base[1].y, 60);
    EXPECT_EQ(strike[0].x, -20);
    EXPECT_EQ(under[0].x, 10);
    EXPECT_EQ(box.left, -40);
    EXPECT_EQ(box.right, 10);
    // TrueType styles have no stroke geometry.
    std::string traces = tracesOf([&] { EXPECT_EQ(IG_TxtGetPoints("A", placement({0, 0}, 0x200000), base, nullptr, nullptr, nullptr), 1); });
    EXPECT_NE(traces.find("Sketch non disponibles"), std::string::npos) << traces;
}

TEST(TextGeometry, TransformationScalesTextsOnlyWithTheFlag) {
    BYTE record[kObjectBufferSize] = {};
    auto fresh = [&] {
        std::memset(record, 0, sizeof record);
        putPoint(record + kTxtPoint, {100, 50});
        putU32(record + kTxtHeight, 40);
        putFloat(record + kTxtExpansion, 0.75f);
        putU16(record + kTxtAngle, 300);
    };
    EgTransform twice{2, 2, 0, 0, 0};
    fresh();
    ASSERT_EQ(IG_TxtTransfo2(&twice, TRUE, "AB", record), 0);
    EXPECT_EQ(getI32(record + kTxtHeight), 80);
    EXPECT_FLOAT_EQ(getFloat(record + kTxtExpansion), 0.75f);
    EXPECT_TRUE(getU32(record + kTxtStyle) & kTxtExplicitSize);
    EXPECT_EQ(getPoint(record + kTxtPoint).x, 200);
    fresh();
    ASSERT_EQ(IG_TxtTransfo2(&twice, FALSE, "AB", record), 0);
    EXPECT_EQ(getI32(record + kTxtHeight), 40);
    EXPECT_EQ(getU32(record + kTxtStyle), 0u);
    EXPECT_EQ(getPoint(record + kTxtPoint).y, 100);
    EgTransform turn{1, 1, 900, 0, 0};
    fresh();
    ASSERT_EQ(IG_TxtTransfo2(&turn, FALSE, "AB", record), 0);
    EXPECT_EQ(getI16(record + kTxtAngle), 1200);
    EXPECT_EQ(getPoint(record + kTxtPoint).x, -50);
    fresh();
    putU16(record + kTxtAngle, 3000);
    ASSERT_EQ(IG_TxtTransfo2(&turn, FALSE, "AB", record), 0);
    EXPECT_NEAR(getI16(record + kTxtAngle), 300, 1) << "brought back into 0..3599";
    EgTransform oblique{1, 1, 450, 10, 0};
    fresh();
    putU16(record + kTxtAngle, 0);
    ASSERT_EQ(IG_TxtTransfo2(&oblique, FALSE, "AB", record), 0);
    EXPECT_EQ(getI16(record + kTxtAngle), 450);
    EXPECT_EQ(getPoint(record + kTxtPoint).x, 10 + 35) << "the point turned directly";
}

class TextObjectTest : public DrawingTest {};

TEST_F(TextObjectTest, CreationTakesTheCurrentStyleOrTheGivenOne) {
    POINT at{1000, 2000};
    DWORD id = IG_TxtCreate(drawing, header(), "Hello", &at, nullptr, 0, 0, 0, 0);
    ASSERT_NE(id, 0u);
    auto r = record(id);
    EXPECT_EQ(getU32(r.data() + kTxtStyle), 3u);
    EXPECT_EQ(getI32(r.data() + kTxtHeight), header()[hdr::kSizeTable + 3] * 8);
    EXPECT_EQ(textString(header(), getU16(r.data() + kTxtAtom)), "Hello");
    RECT box = rectOf(id);
    EXPECT_EQ(box.left, 1000);
    EXPECT_EQ(box.right, 1000 + LONG(5 * 32 * 0.75));
    DWORD style = kTxtExplicitSize | kTxtCentre;
    id = IG_TxtCreate(drawing, header(), "X", &at, &style, 900, 110, 1.0f, 500);
    r = record(id);
    EXPECT_EQ(getI32(r.data() + kTxtHeight), 500);
    EXPECT_EQ(r[kTxtColour], 110);
    EXPECT_EQ(getI16(r.data() + kTxtAngle), 900);
}

TEST_F(TextObjectTest, LongTextsAreKeptWholeOrRefusedOnEveryPath) {
    std::string longest(kTextMaxLength, 'x');
    POINT at{0, 0};
    DWORD style = kTxtExplicitSize;
    DWORD id = IG_TxtCreate(drawing, header(), longest.c_str(), &at, &style, 0, 10, 0.75f, 8);
    ASSERT_NE(id, 0u);
    WORD other = newDrawing(FALSE);
    DWORD copy = 0;
    ASSERT_EQ(IG_DataObjDuplic(drawing, header(), id, nullptr, other, headerOf(other), FALSE, FALSE, &copy), 0);
    BYTE image[kObjectBufferSize];
    ASSERT_TRUE(readRecord(other, copy, image));
    EXPECT_EQ(textString(headerOf(other), getU16(image + kTxtAtom)), longest) << "a copy keeps the whole text";
    EXPECT_EQ(freeDrawing(other), 0);
    std::string tooLong(kTextMaxLength + 1, 'x');
    std::string traces = tracesOf([&] { EXPECT_EQ(IG_TxtCreate(drawing, header(), tooLong.c_str(), &at, &style, 0, 10, 0.75f, 8), 0u); });
    EXPECT_NE(traces.find("Texte trop long"), std::string::npos) << traces;
}

TEST_F(TextObjectTest, DeletionReleasesTheString) {
    POINT at{0, 0};
    DWORD id = IG_TxtCreate(drawing, header(), "unique", &at, nullptr, 0, 0, 0, 0);
    WORD table = getU16(header() + hdr::kStringTable);
    ASSERT_NE(ST_FindStrTab(table, "unique"), 0);
    RECT repaint{};
    ASSERT_EQ(IG_TxtDelete(drawing, header(), id, &repaint), 0);
    EXPECT_EQ(ST_FindStrTab(table, "unique"), 0);
    EXPECT_FALSE(rectIsEmpty(repaint));
}

class TextPaintTest : public DrawingTest {
protected:
    void paint(MemoryCanvas& canvas) {
        ASSERT_EQ(EG_GetMetricDC(drawing, canvas.dc()), 1);
        ASSERT_EQ(EG_RestoreScreen(drawing, canvas.dc(), nullptr), 1);
    }
    int inkIn(MemoryCanvas& canvas, RECT r) {
        POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        LPtoDP(canvas.dc(), corners, 2);
        return canvas.inkInDeviceRect(std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                                      std::max(corners[0].x, corners[1].x) + 1,
                                      std::max(corners[0].y, corners[1].y) + 1);
    }
};

TEST_F(TextPaintTest, StrokeTextsDrawInTheirBoxInTheirColour) {
    POINT at{2000, 16000};
    DWORD style = kTxtExplicitSize;
    DWORD id = IG_TxtCreate(drawing, header(), "HELLO", &at, &style, 0, 110, 0.75f, 4000);
    MemoryCanvas canvas(500, 500);
    paint(canvas);
    RECT box = rectOf(id);
    EXPECT_GT(inkIn(canvas, box), 50);
    // H's left stem is at the insertion point, from the baseline up to 6/8 of the height.
    EXPECT_EQ(canvas.at(2000, 17000), RGB(255, 0, 0));
    RECT around{box.left - 100, box.top + 100, box.right + 100, box.bottom - 100};
    EXPECT_EQ(inkIn(canvas, around), canvas.inkInDeviceRect(0, 0, 500, 500)) << "nothing outside the box";
}

TEST_F(TextPaintTest, ControlCharactersDrawNothing) {
    POINT at{2000, 16000};
    DWORD style = kTxtExplicitSize;
    IG_TxtCreate(drawing, header(), "\x01\x02\x1f", &at, &style, 0, 10, 0.75f, 4000);
    MemoryCanvas canvas(500, 500);
    paint(canvas);
    EXPECT_EQ(canvas.inkInDeviceRect(0, 0, 500, 500), 0);
}

TEST_F(TextPaintTest, AnEmptySelectedTextIsFramedInTheSelectionRed) {
    POINT at{8000, 16000};
    DWORD style = kTxtExplicitSize;
    DWORD id = IG_TxtCreate(drawing, header(), "", &at, &style, 0, 10, 0.75f, 4000);
    BYTE image[kObjectBufferSize];
    ASSERT_TRUE(readRecord(drawing, id, image));
    putU16(image + kHeadFlags, kSelectedFlag);
    ASSERT_TRUE(writeRecord(drawing, id, image));
    MemoryCanvas canvas(500, 500);
    paint(canvas);
    EXPECT_EQ(canvas.at(8000, 16000 + 2000), RGB(255, 0, 0)) << "the frame's vertical side";
}

TEST_F(TextPaintTest, TrueTypeTextsAreMeasuredAndDrawn) {
    POINT at{2000, 16000};
    DWORD style = kTxtExplicitSize | (2u << 20);
    DWORD id = IG_TxtCreate(drawing, header(), "Arial", &at, &style, 0, 14, 0.75f, 3000);
    ASSERT_NE(id, 0u);
    RECT box = rectOf(id);
    EXPECT_GT(box.right - box.left, 3000);
    EXPECT_GT(box.top - box.bottom, 1000);
    MemoryCanvas canvas(500, 500);
    paint(canvas);
    EXPECT_GT(inkIn(canvas, box), 50);
    std::string text(256, 'x');
    std::string traces = tracesOf([&] {
        EXPECT_EQ(IG_TxtDimTTtext(text.c_str(), placement({0, 0}, style), nullptr, nullptr, nullptr, nullptr), 1);
        EXPECT_EQ(IG_TxtCreTTfont(0, 0, 40, 0.75f), nullptr);
        EXPECT_EQ(IG_TxtCreTTfont(0, 6u << 20, 40, 0.75f), nullptr);
    });
    EXPECT_NE(traces.find("Buffer local satur"), std::string::npos);
    EXPECT_NE(traces.find("avec police Sketch impossible"), std::string::npos);
    EXPECT_NE(traces.find("TRUE TYPE inconnu"), std::string::npos);
}

// A TrueType text is drawn with a font of minus its height over the face's divisor (0.6 at
// the smallest): heights beyond what that can hold come only from outside data (a pasted or
// read drawing) and are refused, where negating them used to overflow.
TEST_F(DrawingTest, PastedTextHeightMustFitAFont) {
    const DWORD arial = (2u << 20) | kTxtExplicitSize;
    struct Case { LONG height; bool pasted; };
    const Case cases[] = {{40, true},          {-40, true},          {1288490188, true}, {-1288490188, true},
                          {1288490189, false}, {-1288490189, false}, {LONG(0x7FFFFFFF), false},
                          {LONG(-2147483647 - 1), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(textHeightInRange(c.height), c.pasted);
        WORD source = newDrawing(FALSE);
        POINT at{100, 100};
        DWORD text = IG_TxtCreate(source, headerOf(source), "Hello", &at, &arial, 0, 0, 0.75f, 40);
        ASSERT_NE(text, 0u);
        BYTE image[kObjectBufferSize];
        ASSERT_TRUE(readRecord(source, text, image));
        putU32(image + kTxtHeight, uint32_t(c.height));
        ASSERT_TRUE(writeRecord(source, text, image));

        WORD target = newDrawing(FALSE);
        int appended = IG_DataAppend(source, headerOf(source), 0xFFFFFFFF, FALSE, FALSE, nullptr, target,
                                     headerOf(target), FALSE, FALSE);
        EXPECT_EQ(appended == 0, c.pasted);
        DWORD copy = 0;
        DM_RECNxt(target, kTxt, 0, &copy);
        EXPECT_EQ(copy != 0, c.pasted) << "a refused paste leaves no text in the target";
        HFONT font = IG_TxtCreTTfont(0, arial, c.height, 0.75f);
        EXPECT_EQ(font != nullptr, c.pasted);
        if (font) DeleteObject(font);
        EXPECT_EQ(freeDrawing(target), 0);
        EXPECT_EQ(freeDrawing(source), 0);
    }
}
