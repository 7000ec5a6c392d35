// Drawings of the old native format: files and memory blocks built by hand byte by byte,
// read through the drawing and very-compact readers, and the faults of bad old data.
#include <cstdio>
#include <cstring>

#include "attributes.h"
#include "data_model.h"
#include "lifecycle.h"
#include "old_format.h"
#include "symbols.h"
#include "texts.h"
#include "sketch_fixture.h"

using namespace sketch;

namespace {

using Bytes = std::vector<BYTE>;

void put16(Bytes& b, size_t at, int v) {
    if (b.size() < at + 2) b.resize(at + 2);
    putU16(b.data() + at, uint32_t(uint16_t(v)));
}

// Compact entities (the image layout: layer mask at 9).
Bytes segment(int x1, int y1, int x2, int y2, BYTE lineType, BYTE colour, BYTE layers = 1) {
    Bytes e(22);
    e[0] = 1, e[9] = layers, e[10] = lineType, e[11] = colour;
    put16(e, 14, x1), put16(e, 16, y1), put16(e, 18, x2), put16(e, 20, y2);
    return e;
}

Bytes text(const char* s, int style, int angleWord, BYTE colour, int x, int y) {
    Bytes e(22 + std::strlen(s));
    e[0] = 4, e[9] = 1, e[14] = colour;
    put16(e, 10, style), put16(e, 12, angleWord), put16(e, 17, x), put16(e, 19, y);
    std::memcpy(e.data() + 21, s, std::strlen(s));
    return e;
}

Bytes polygon(std::initializer_list<POINT> points) {
    Bytes e(18);
    e[0] = 8, e[9] = 1, e[10] = 6, e[11] = 5, e[12] = 1, e[13] = 2;
    put16(e, 14, int(points.size()));
    for (POINT p : points) put16(e, e.size(), p.x), put16(e, e.size(), p.y);
    return e;
}

// Old symbol entities (types 16 to 19): identifiers of the old data tie them together.
Bytes genericSymbol(int id, const char* name, const char* label, const Bytes& graphics) {
    Bytes e(62);
    e[0] = 16, e[9] = 1;
    put16(e, 10, id), put16(e, 60, int(graphics.size()));
    std::memcpy(e.data() + 12, name, std::strlen(name));
    std::memcpy(e.data() + 19, label, std::strlen(label));
    e.insert(e.end(), graphics.begin(), graphics.end());
    return e;
}

Bytes genericAttribute(int id, const char* name, const char* label) {
    Bytes e(60);
    e[0] = 17, e[9] = 1;
    put16(e, 10, id);
    std::memcpy(e.data() + 12, name, std::strlen(name));
    std::memcpy(e.data() + 19, label, std::strlen(label));
    return e;
}

Bytes symbol(int generic, int angle, double scale, int x, int y, DWORD characteristic) {
    Bytes e(34);
    e[0] = 18, e[9] = 1;
    put16(e, 10, angle), put16(e, 20, x), put16(e, 22, y), put16(e, 24, generic);
    std::memcpy(e.data() + 12, &scale, sizeof scale);
    putU32(e.data() + 28, characteristic);
    return e;
}

Bytes attributeText(int generic, const char* s, int angleWord, int x, int y, DWORD characteristic) {
    Bytes e(32 + std::strlen(s));
    e[0] = 19, e[9] = 1, e[14] = 1;
    put16(e, 10, 2), put16(e, 12, angleWord), put16(e, 17, x), put16(e, 19, y), put16(e, 25, generic);
    putU32(e.data() + 21, characteristic);
    std::memcpy(e.data() + 31, s, std::strlen(s));
    return e;
}

// An old entity is the compact one without its layer byte.
Bytes oldOf(Bytes e) {
    e.erase(e.begin() + 9);
    return e;
}

// Old drawing data: size word, four words, first and last offsets, the entities.
Bytes oldDrawing(const std::vector<Bytes>& entities) {
    Bytes data(14);
    for (int i = 0; i < 4; ++i) put16(data, 2 + 2 * i, 0x1111 * (i + 1));
    size_t last = 14;
    for (const Bytes& e : entities) {
        last = data.size();
        Bytes old = oldOf(e);
        data.insert(data.end(), old.begin(), old.end());
    }
    put16(data, 0, int(data.size()));
    put16(data, 10, 14), put16(data, 12, int(last));
    return data;
}

// A 16-bit compact image (the 102/103 layout) of entities.
Bytes image(const std::vector<Bytes>& entities, int count = -1) {
    Bytes data(22);
    const BYTE sizes[8] = {2, 2, 3, 4, 5, 6, 9, 11};
    std::memcpy(data.data() + 10, sizes, 8);
    size_t last = 22;
    for (const Bytes& e : entities) last = data.size(), data.insert(data.end(), e.begin(), e.end());
    put16(data, 0, count < 0 ? int(entities.size()) : count);
    put16(data, 18, 22), put16(data, 20, int(last));
    return data;
}

Bytes tagged(const char* tag, const Bytes& data, int version = 0) {
    Bytes out(tag, tag + 7);
    put16(out, 7, int(data.size()));
    if (version) put16(out, 9, version);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::string writeFile(const char* name, const Bytes& bytes) {
    std::string path = std::string(::testing::TempDir()) + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

WORD readFile(const char* name, const Bytes& bytes) {
    std::string path = writeFile(name, bytes);
    OFSTRUCT info{};
    HFILE in = OpenFile(path.c_str(), &info, OF_READ);
    WORD drawing = EG_ReadFileSketch(in);
    _lclose(in);
    return drawing;
}

std::vector<BYTE> recordOf(WORD zone, WORD type, int n = 0) {
    std::vector<BYTE> r(kObjectBufferSize);
    DWORD id = 0;
    for (int i = 0; i <= n; ++i) EXPECT_EQ(DM_RECNxt(zone, type, id, &id), 0);
    EXPECT_TRUE(readRecord(zone, id, r.data()));
    return r;
}

} // namespace

TEST(OldFormat, AnOldDrawingFileBecomesACompactDrawingInLayerOne) {
    Bytes data = oldDrawing({segment(-100, 200, 32767, -32768, 6, 5), segment(0, 0, 10, 10, 17, 3),
                             text("Abc", 3, 450, 1, 50, 60)});
    std::string traces;
    WORD drawing = 0;
    traces = tracesOf([&] { drawing = readFile("old.skt", tagged("Sketch", data)); });
    ASSERT_NE(drawing, 0) << traces;
    EXPECT_NE(traces.find("Lecture ancien Sketch... ...OK\n"), std::string::npos) << traces;
    EXPECT_EQ(IG_DataIsCompact(drawing), 1);
    EXPECT_EQ(DM_RECNbr(drawing, kSeg), 2);
    EXPECT_EQ(DM_RECNbr(drawing, kTxt), 1);
    int inLayerOne = 0;
    forEachObject(drawing, 1, [&](DWORD, DWORD) { return ++inLayerOne, true; });
    EXPECT_EQ(inLayerOne, 3);

    auto seg = recordOf(drawing, kSeg);
    EXPECT_EQ(getPoint(seg.data() + kSegPoint1).x, -100);
    EXPECT_EQ(getPoint(seg.data() + kSegPoint1).y, 200);
    EXPECT_EQ(getPoint(seg.data() + kSegPoint2).x, 32767);
    EXPECT_EQ(getPoint(seg.data() + kSegPoint2).y, -32768) << "16-bit coordinates are signed";
    EXPECT_EQ(seg[kLineColourAt], 110) << "old colour 5 is red";
    auto second = recordOf(drawing, kSeg, 1);
    EXPECT_EQ(second[kLineColourAt], 30) << "old colour 3 is green";
    EXPECT_EQ(second[kLineTypeAt], 5) << "old line type 17 is the null pen";

    auto txt = recordOf(drawing, kTxt);
    EXPECT_EQ(LONG(getU32(txt.data() + kTxtHeight)), 4 * 8) << "size-table entry of style 3, times 8";
    EXPECT_EQ(short(getU16(txt.data() + kTxtAngle)), 900) << "450 degrees is 90";
    EXPECT_EQ(txt[kTxtColour], 10);
    EXPECT_EQ(IG_DataFree(&drawing), 0);
}

TEST(OldFormat, OldCompactsOfEachVersionAndTheirRefusals) {
    std::vector<Bytes> two = {segment(1, 2, 3, 4, 6, 5), polygon({{0, 0}, {100, 0}, {100, 100}})};
    Bytes packed = image(two);
    // Version 101 holds old entities behind a compact header; 102 and 103 are the image.
    Bytes v101 = image({});
    for (const Bytes& e : two) {
        Bytes old = oldOf(e);
        put16(v101, 20, int(v101.size()));
        v101.insert(v101.end(), old.begin(), old.end());
    }
    put16(v101, 0, 500); // a stored count far above what the data holds
    struct Case {
        const char* name;
        Bytes file;
        bool read;
    } cases[] = {
        {"102", tagged("SKTCPT", packed, 102), true},
        {"103", tagged("SKTCPT", packed, 103), true},
        {"101", tagged("SKTCPT", v101, 101), true},
        {"104", tagged("SKTCPT", packed, 104), false},
        {"short", Bytes(packed.begin(), packed.begin() + 20), false},
    };
    for (const Case& c : cases) {
        std::string traces;
        WORD drawing = 0;
        traces = tracesOf([&] { drawing = readFile("compact.skt", c.file); });
        EXPECT_EQ(drawing != 0, c.read) << c.name << traces;
        if (!drawing) {
            EXPECT_NE(traces.find("Err. EG_ReadFileSketch\n"), std::string::npos) << c.name;
            continue;
        }
        EXPECT_EQ(DM_RECNbr(drawing, kSeg), 1) << c.name;
        EXPECT_EQ(DM_RECNbr(drawing, kPgn), 1) << c.name;
        EXPECT_EQ(IG_DataFree(&drawing), 0);
    }
    std::string refusal = tracesOf([&] { EXPECT_EQ(readFile("v104.skt", cases[3].file), 0); });
    EXPECT_NE(refusal.find("IG_ReadOldSketch : Refus"), std::string::npos);
}

TEST(OldFormat, BadOldDataIsRefusedWithoutOverrunOrEndlessWalk) {
    Bytes good = oldDrawing({segment(1, 2, 3, 4, 6, 5), segment(5, 6, 7, 8, 6, 5)});
    Bytes unknownType = good;
    unknownType[14] = 12;
    Bytes firstInHeader = good;
    put16(firstInHeader, 10, 4);
    Bytes lastBeyond = good;
    put16(lastBeyond, 12, int(good.size()) + 10);
    Bytes lastBetween = good;
    put16(lastBetween, 12, 20);
    Bytes hugeCount = oldDrawing({polygon({{0, 0}, {1, 1}, {2, 0}})});
    put16(hugeCount, 14 + 13, 0xFFFF);
    Bytes unterminated = oldDrawing({text("x", 0, 0, 1, 0, 0)});
    unterminated.pop_back();
    for (const Bytes* data : {&unknownType, &firstInHeader, &lastBeyond, &lastBetween, &hugeCount, &unterminated})
        EXPECT_EQ(oldDataToImage(false, 0, data->data(), data->size()), nullptr);

    // Images: a size-0 entity ends the walk with a failure, so does an entity past the end
    // or a count above what the data holds; never a drawing with part of the entities.
    Bytes zeroSize = image({segment(1, 2, 3, 4, 6, 5), Bytes(22, 0)});
    Bytes countTooHigh = image({segment(1, 2, 3, 4, 6, 5)}, 3);
    Bytes firstTooLow = image({segment(1, 2, 3, 4, 6, 5)});
    put16(firstTooLow, 18, 10);
    Bytes cut = image({polygon({{0, 0}, {1, 1}, {2, 0}})});
    cut.resize(cut.size() - 3);
    Bytes badLayer = image({segment(1, 2, 3, 4, 6, 5, 0)});
    Bytes wildCodes = image({segment(1, 2, 3, 4, 200, 255)});
    for (const Bytes* data : {&zeroSize, &countTooHigh, &firstTooLow, &cut, &badLayer}) {
        std::string traces = tracesOf([&] { EXPECT_EQ(IG_CompactOldToNew(0, nullptr, data->data(), data->size()), 0); });
        EXPECT_NE(traces.find("IG_CompactOldToNew : Refus"), std::string::npos);
    }
    std::string traces = tracesOf([&] { EXPECT_EQ(IG_CompactOldToNew(0, nullptr, zeroSize.data(), zeroSize.size()), 0); });
    EXPECT_NE(traces.find("de taille NULLE (type 0) (wNumber=2)\n"), std::string::npos) << traces;
    WORD wild = IG_CompactOldToNew(0, nullptr, wildCodes.data(), wildCodes.size());
    ASSERT_NE(wild, 0) << "codes beyond the old tables are kept within the palette";
    EXPECT_EQ(recordOf(wild, kSeg)[kLineColourAt], kBlack);
    EXPECT_EQ(IG_DataFree(&wild), 0);
}

TEST(OldFormat, PolygonsOfTwoPointsBecomePolylinesAndAnglesWrap) {
    Bytes data = image({polygon({{0, 0}, {100, 100}}), polygon({{0, 0}, {100, 0}, {0, 100}}),
                        text("a", 0, 360, 1, 0, 0), text("b", 0, 0x8FA6, 1, 0, 0)});
    WORD drawing = IG_CompactOldToNew(0, nullptr, data.data(), data.size());
    ASSERT_NE(drawing, 0);
    EXPECT_EQ(DM_RECNbr(drawing, kPll), 1);
    EXPECT_EQ(DM_RECNbr(drawing, kPgn), 1);
    EXPECT_EQ(short(getU16(recordOf(drawing, kTxt, 0).data() + kTxtAngle)), 0);
    EXPECT_EQ(short(getU16(recordOf(drawing, kTxt, 1).data() + kTxtAngle)), 380)
        << "the font bits cleared, 0x8FA6 is -28762 degrees: 38 once brought into a turn";
    EXPECT_EQ(IG_DataFree(&drawing), 0);
}

TEST(OldFormat, OldMemoryBlocksReachTheConversionThroughTheReaders) {
    Bytes data = image({segment(1, 2, 3, 4, 6, 5)});
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, data.size());
    std::memcpy(GlobalLock(block), data.data(), data.size());
    GlobalUnlock(block);
    std::string traces;
    WORD drawing = 0;
    traces = tracesOf([&] { drawing = EG_ReadMemSketch(block); });
    ASSERT_NE(drawing, 0) << traces;
    EXPECT_NE(traces.find("CLIPBOARD ancien Sketch... ...OK\n"), std::string::npos) << traces;
    EXPECT_EQ(DM_RECNbr(drawing, kSeg), 1);
    EXPECT_EQ(IG_DataFree(&drawing), 0);

    DWORD vcompact = EG_ReadMemVCompact(block);
    ASSERT_NE(vcompact, 0u);
    RECT r{};
    EG_VCompactGetRect(WORD(vcompact), FALSE, &r);
    EXPECT_LE(r.left, 1);
    EXPECT_GE(r.right, 3);
    EG_VCompactFree(&vcompact);

    putU16(static_cast<BYTE*>(GlobalLock(block)) + 18, 4); // first entity inside the header
    GlobalUnlock(block);
    traces = tracesOf([&] { EXPECT_EQ(EG_ReadMemSketch(block), 0); });
    EXPECT_NE(traces.find(" ...ERR\n"), std::string::npos);
    GlobalFree(block);

    std::string path = writeFile("old_vcompact.skt", tagged("Sketch", oldDrawing({segment(1, 2, 3, 4, 6, 5)})));
    OFSTRUCT info{};
    HFILE in = OpenFile(path.c_str(), &info, OF_READ);
    DWORD fromFile = EG_ReadFileVCompact(in);
    _lclose(in);
    EXPECT_NE(fromFile, 0u);
    EG_VCompactFree(&fromFile);
}

TEST(OldFormat, OldSymbolsAndAttributesBecomeGenericRecordsSymbolsAndAttributeTexts) {
    Bytes graphics = image({segment(-10, -10, 10, 10, 6, 5)});
    Bytes data = image({genericSymbol(7, "VALVE", "Valve, two ways", graphics), genericAttribute(3, "REF", "Reference"),
                        symbol(7, 450, 2.0, -32768, 32767, 0xCAFEF00D), attributeText(3, "V-12", 90, 5, 6, 0x80000001)});
    std::string traces;
    WORD drawing = 0;
    traces = tracesOf([&] { drawing = readFile("symbols.skt", tagged("SKTCPT", data, 102)); });
    ASSERT_NE(drawing, 0) << traces;
    EXPECT_EQ(DM_RECNbr(drawing, kSeg), 0) << "the nested graphics live in the generic symbol's block";
    EXPECT_EQ(DM_RECNbr(drawing, kSyg), 1);
    EXPECT_EQ(DM_RECNbr(drawing, kAtg), 1);
    EXPECT_EQ(DM_RECNbr(drawing, kSym), 1);
    EXPECT_EQ(DM_RECNbr(drawing, kTxt), 1);

    auto generic = recordOf(drawing, kSyg);
    EXPECT_STREQ(reinterpret_cast<const char*>(generic.data() + kSygName), "VALVE");
    EXPECT_NE(getU16(generic.data() + kSygGraphics), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(recordOf(drawing, kAtg).data() + kAtgName), "REF");

    DWORD sym = 0, txt = 0, owner = 0;
    ASSERT_EQ(DM_RECNxt(drawing, kSym, 0, &sym), 0);
    ASSERT_EQ(DM_RECNxt(drawing, kTxt, 0, &txt), 0);
    auto s = recordOf(drawing, kSym);
    EXPECT_EQ(getU32(s.data() + kSymCharacteristic), 0xCAFEF00Du);
    auto t = recordOf(drawing, kTxt);
    EXPECT_EQ(getU32(t.data() + kTxtCharacteristic), 0x80000001u);
    EXPECT_EQ(short(getU16(t.data() + kTxtAngle)), 900);
    EXPECT_EQ(LONG(getU32(t.data() + kTxtHeight)), 3 * 8);
    EXPECT_EQ(DM_RELInv(drawing, txt, kRelSymTxt, &owner), 0);
    EXPECT_EQ(owner, sym) << "the attribute text belongs to the last symbol";
    EXPECT_EQ(IG_DataFree(&drawing), 0);
}

TEST(OldFormat, BadOldSymbolDataFailsTheConversion) {
    Bytes graphics = image({segment(0, 0, 1, 1, 6, 5)});
    Bytes nested = graphics;
    for (int level = 0; level < 10; ++level) nested = image({genericSymbol(level + 1, "N", "", nested)});
    Bytes noGraphics = genericSymbol(1, "G", "", graphics);
    put16(noGraphics, 60, 4000); // graphics beyond the entity
    struct Case {
        const char* name;
        Bytes data;
    } cases[] = {
        {"unknown generic symbol", image({genericSymbol(1, "G", "", graphics), symbol(2, 0, 1.0, 0, 0, 0)})},
        {"unknown generic attribute",
         image({genericSymbol(1, "G", "", graphics), symbol(1, 0, 1.0, 0, 0, 0), attributeText(9, "x", 0, 0, 0, 0)})},
        {"attribute without symbol", image({genericAttribute(1, "A", ""), attributeText(1, "x", 0, 0, 0, 0)})},
        {"graphics past the data", image({noGraphics})},
        {"bad nested image", image({genericSymbol(1, "G", "", Bytes(10, 0xFF))})},
        {"nesting too deep", nested},
        {"symbol angle not a quarter turn", image({genericSymbol(1, "G", "", graphics), symbol(1, 45, 1.0, 0, 0, 0)})},
    };
    for (const Case& c : cases) {
        std::string traces = tracesOf([&] { EXPECT_EQ(IG_CompactOldToNew(0, nullptr, c.data.data(), c.data.size()), 0) << c.name; });
        EXPECT_NE(traces.find("IG_CompactOldToNew : Refus"), std::string::npos) << c.name;
    }
}

class SixteenBitUpgrade : public DrawingTest {};

TEST_F(SixteenBitUpgrade, RectanglesPointsAndHeaderFieldsWidenInPlace) {
    POINT ends[2] = {{10, 20}, {30, 40}};
    DWORD seg = IG_SegCreate(drawing, header(), ends);
    ASSERT_NE(seg, 0u);
    // As a carry-over by names leaves them: 16-bit values in the first half of each field.
    std::vector<BYTE> r = recordOf(drawing, kSeg);
    std::vector<BYTE> old(r.size(), 0xAB);
    put16(old, 0, -5), put16(old, 2, 32767), put16(old, 4, -32768), put16(old, 6, 7);
    put16(old, 8, kSelectedFlag); // the 16-bit head's flags word
    put16(old, kSegPoint1, 10), put16(old, kSegPoint1 + 2, -20);
    put16(old, kSegPoint2, 30), put16(old, kSegPoint2 + 2, 40);
    std::memcpy(r.data(), old.data(), 16);
    std::memcpy(r.data() + kSegPoint1, old.data() + kSegPoint1, 16);
    ASSERT_TRUE(writeRecord(drawing, seg, r.data()));
    BYTE* h = header();
    h[138] = 1, h[139] = 2, h[140] = 3;
    putU16(h + 130, uint32_t(uint16_t(-1))), putU16(h + 132, 2), putU16(h + 134, 3), putU16(h + 136, 4);
    putU16(h + 112, 0x1234);
    putU16(h + 108, 500), putU16(h + 110, uint32_t(uint16_t(-600)));
    putU16(h + 88, 7), putU16(h + 90, 8);
    putU16(h + 72, 1), putU16(h + 74, 2), putU16(h + 76, 3), putU16(h + 78, uint32_t(uint16_t(-4)));
    putU16(h + 70, 0xBEEF);

    std::string traces = tracesOf([&] { EXPECT_EQ(IG_CommSkt16to32(drawing), 1); });
    EXPECT_NE(traces.find("Sketch32 : Upgrading data to 32 bits...\n"), std::string::npos);
    r = recordOf(drawing, kSeg);
    RECT box = getRect(r.data());
    EXPECT_EQ(box.left, -5);
    EXPECT_EQ(box.top, 32767);
    EXPECT_EQ(box.right, -32768);
    EXPECT_EQ(box.bottom, 7);
    EXPECT_EQ(getU16(r.data() + kHeadFlags), kSelectedFlag) << "the flags word moves past the wider rectangle";
    EXPECT_EQ(getPoint(r.data() + kSegPoint1).x, 10);
    EXPECT_EQ(getPoint(r.data() + kSegPoint1).y, -20);
    EXPECT_EQ(getPoint(r.data() + kSegPoint2).x, 30);
    EXPECT_EQ(getPoint(r.data() + kSegPoint2).y, 40);
    h = header();
    EXPECT_EQ(h[210], 1);
    EXPECT_EQ(h[211], 2);
    EXPECT_EQ(h[212], 3);
    EXPECT_EQ(getRect(h + 194).left, -1);
    EXPECT_EQ(getRect(h + 194).bottom, 4);
    EXPECT_EQ(getU16(h + 160), 0x1234u);
    EXPECT_EQ(getPoint(h + 152).x, 500);
    EXPECT_EQ(getPoint(h + 152).y, -600);
    EXPECT_EQ(getPoint(h + 112).x, 7);
    EXPECT_EQ(getPoint(h + 112).y, 8);
    EXPECT_EQ(getRect(h + 80).left, 1);
    EXPECT_EQ(getRect(h + 80).bottom, -4);
    EXPECT_EQ(getU16(h + 78), 0xBEEFu);
    EXPECT_STREQ(reinterpret_cast<const char*>(h), "SKTCH32");
}
