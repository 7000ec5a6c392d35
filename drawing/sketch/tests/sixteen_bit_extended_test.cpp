// A drawing stream of the 16-bit extended form built by hand byte by byte: every object
// type with its 16-bit layout and field descriptors, the relations of vertices, symbols and
// attributes, the selection chain, a generic symbol's very-compact graphics of version 1
// and a bitmap after the zone. Read, widened, checked object by object, written again;
// then damaged copies that must be refused or whose loops must end.
#include <cstdio>
#include <cstring>

#include "bitmaps.h"
#include "dib.h"
#include "lifecycle.h"
#include "memguard/memguard.h"
#include "selection.h"
#include "sketch_fixture.h"
#include "stream16.h"
#include "symbols.h"
#include "texts.h"
#include "vcompact.h"

using namespace sketch;
using namespace stream16;

namespace {

// Where the 16-bit extended form keeps each field: the object head is a rectangle of four
// 16-bit values and the flags word, a point is two 16-bit values.
struct Place16 {
    const char* name;
    int offset, length;
};
constexpr Place16 kPlaces16[] = {
    {"sEgNom", 0, 10},   {"etSeTet", 0, 10},  {"bySeCTr", 10, 1},  {"bySeTTr", 11, 1},  {"hpSePt1", 12, 4},
    {"hpSePt2", 16, 4},  {"etPlTet", 0, 10},  {"byPlCTr", 10, 1},  {"byPlTTr", 11, 1},  {"byPlTyp", 12, 1},
    {"etPgTet", 0, 10},  {"byPgCTr", 10, 1},  {"byPgTTr", 11, 1},  {"byPgCBr", 12, 1},  {"byPgTBr", 13, 1},
    {"byPgTyp", 14, 1},  {"etArTet", 0, 10},  {"byArCTr", 10, 1},  {"byArTTr", 11, 1},  {"hpArDeb", 12, 4},
    {"hpArFin", 16, 4},  {"doArTg4", 20, 8},  {"etElTet", 0, 10},  {"byElCTr", 10, 1},  {"byElTTr", 11, 1},
    {"byElCBr", 12, 1},  {"byElTBr", 13, 1},  {"etTxTet", 0, 10},  {" wTxTxt", 10, 2},  {"hpTxPnt", 12, 4},
    {"dwTxSty", 16, 4},  {"flTxExp", 20, 4},  {" lTxHgt", 24, 4},  {"shTxAng", 28, 2},  {"byTxCol", 30, 1},
    {"dwTxCar", 31, 4},  {"etSyTet", 0, 10},  {"doSyAlx", 10, 8},  {"doSyAly", 18, 8},  {"shSyRot", 26, 2},
    {"hpSyPnt", 28, 4},  {"dwSyCar", 32, 4},  {"hrSyGra", 36, 8},  {"hlSgGra", 0, 2},   {" wSgLib", 42, 2},
    {" wAgLib", 40, 2},  {"hpVxPnt", 0, 4},   {" sCaNom", 0, 40},  {"hgBmMem", 10, 4},
};

void putDouble16(Bytes& b, size_t at, double v) { std::memcpy(b.data() + at, &v, 8); }
void putFloat16(Bytes& b, size_t at, float v) { std::memcpy(b.data() + at, &v, 4); }

std::vector<BYTE> picture() {
    std::vector<BYTE> dib(40 + 12 * 2);
    putU32(dib.data(), 40), putU32(dib.data() + 4, 3), putU32(dib.data() + 8, 2);
    putU16(dib.data() + 12, 1), putU16(dib.data() + 14, 24);
    for (size_t i = 40; i < dib.size(); ++i) dib[i] = BYTE(0xF0 ^ i);
    return dib;
}

enum class Damage { none, shortSegment, noGraphics, notAPicture, vertexLoop, selectionLoop };

// Layer 1 holds, in display order: a segment, a polyline (2 vertices), a polygon (3
// vertices), an arc, an ellipse, a text, a symbol, the symbol's attribute text and a
// bitmap; the segment, the ellipse and the bitmap are selected, in that order.
Bytes sixteenBitExtended(const BYTE* defaults, Damage damage = Damage::none) {
    std::vector<int> atoms;
    Stream16 s = streamStart({"Hello 16", "K7"}, atoms);
    Bytes h = header16(defaults);

    constexpr int kSelected = 0x8000;
    Bytes seg = head16(-32768, 32767, 32767, -32768, 20);
    put16(seg, 8, kSelected);
    seg[10] = 110, seg[11] = 6;
    put16(seg, 12, -32768), put16(seg, 14, 32767), put16(seg, 16, 32767), put16(seg, 18, -32768);
    Bytes pll = head16(-5, 60, 50, -6, 13);
    pll[10] = 70, pll[11] = 7;
    Bytes pgn = head16(-32768, 32767, 100, 0, 15);
    pgn[10] = 20, pgn[11] = 8, pgn[12] = 30, pgn[13] = 2, pgn[14] = kPgnGeneral;
    Bytes arc = head16(-100, 100, 100, 0, 28);
    arc[10] = 50, arc[11] = 9;
    put16(arc, 12, -100), put16(arc, 14, 0), put16(arc, 16, 100), put16(arc, 18, 0);
    putDouble16(arc, 20, 1.0);
    Bytes ell = head16(-20000, 20000, 20000, -20000, 14);
    put16(ell, 8, kSelected);
    ell[10] = 60, ell[11] = 10, ell[12] = 70, ell[13] = 3;
    Bytes txt = head16(100, 150, 180, 100, 35);
    put16(txt, 10, atoms[0]), put16(txt, 12, -1234), put16(txt, 14, 567);
    put32(txt, 16, 3);
    putFloat16(txt, 20, 0.75f);
    put32(txt, 24, 32), put16(txt, 28, 900);
    txt[30] = 40;
    put32(txt, 31, 0xCAFEF00D);
    Bytes sym = head16(-32768, 32767, -32000, 32000, 44);
    putDouble16(sym, 10, 1.5), putDouble16(sym, 18, -2.0);
    put16(sym, 26, 900), put16(sym, 28, -32768), put16(sym, 30, 32767);
    put32(sym, 32, 0xDEADBEEF);
    put16(sym, 36, -32768), put16(sym, 38, 32767), put16(sym, 40, -32700), put16(sym, 42, 32700);
    Bytes attr = head16(-32768, -32700, -32760, -32768, 35);
    put16(attr, 10, atoms[1]), put16(attr, 12, -32768), put16(attr, 14, -32768);
    put32(attr, 16, 3);
    putFloat16(attr, 20, 0.75f);
    put32(attr, 24, 20);
    attr[30] = 10;
    put32(attr, 31, 7);
    Bytes bmp = head16(200, 300, 260, 260, 14);
    put16(bmp, 8, kSelected);
    put32(bmp, 10, 0x00ABCDEF); // the writer's handle: only its being set counts
    Bytes syg(44), atg(42);
    put16(syg, 0, 0x1234);
    std::strcpy(reinterpret_cast<char*>(syg.data() + 2), "PUMP");
    std::strcpy(reinterpret_cast<char*>(atg.data()), "REF");
    const int points[5][2] = {{-5, -6}, {50, 60}, {0, 0}, {100, 0}, {-32768, 32767}};
    std::vector<Bytes> vertices;
    for (const auto& p : points) {
        vertices.emplace_back(4);
        put16(vertices.back(), 0, p[0]), put16(vertices.back(), 2, p[1]);
    }
    Bytes layer(44);
    std::strcpy(reinterpret_cast<char*>(layer.data()), "CALQUE1");
    put32(layer, 40, 1);

    s.record(kHdr, DM_KIND_RECORD, "EGHDR", 141, {h});
    s.record(kSeg, DM_KIND_RECORD, "EGSEG", damage == Damage::shortSegment ? 18 : 20, {seg});
    s.record(kPll, DM_KIND_RECORD, "EGPLL", 13, {pll});
    s.record(kPgn, DM_KIND_RECORD, "EGPGN", 15, {pgn});
    s.record(kArc, DM_KIND_RECORD, "EGARC", 28, {arc});
    s.record(kEll, DM_KIND_RECORD, "EGELL", 14, {ell});
    s.record(kTxt, DM_KIND_RECORD, "EGTXT", 35, {txt, attr});
    s.record(kSym, DM_KIND_RECORD, "EGSYM", 44, {sym});
    s.record(kBmp, DM_KIND_RECORD, "EGBMP", 14, {bmp});
    s.record(kSyg, DM_KIND_RECORD, "EGSYG", 44, {syg});
    s.record(kAtg, DM_KIND_RECORD, "EGATG", 42, {atg});
    s.record(kVtx, DM_KIND_RECORD, "EGVTX", 4, vertices);
    s.record(kCal, DM_KIND_RECORD | 0x100, "EGCAL", 44, {layer});
    s.field(31, DM_KIND_TEXT | DM_PRT_CHAR, " sSgNom", kSyg, 2, 40);
    s.field(32, DM_KIND_TEXT | DM_PRT_CHAR, " sAgNom", kAtg, 0, 40);
    s.field(33, DM_KIND_BYTES, "dwCaRow", kCal, 40, 4);
    // The extended form's own descriptors, at their 16-bit places.
    for (const FieldDecl& f : kExtendedFields)
        for (const Place16& p : kPlaces16)
            if (std::strcmp(p.name, f.name) == 0) s.field(f.index, f.kind | f.printMode, f.name, f.record, p.offset, p.length);
    // Relations: departures (first, last), arrivals (source type, next, source occurrence).
    const int vertexBack = damage == Damage::vertexLoop ? 1 : 0;
    s.typeHead(kRelPllVtx, DM_KIND_RELATION, "EG_PLL_VTX").u16(kPll).u16(kVtx).words(1, 4, {1, 2});
    s.u16(0xFFF).words(5, 6, {kPll, 2, 1, kPll, vertexBack, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    s.typeHead(kRelPgnVtx, DM_KIND_RELATION, "EG_PGN_VTX").u16(kPgn).u16(kVtx).words(1, 4, {3, 5});
    s.u16(0xFFF).words(5, 6, {0, 0, 0, 0, 0, 0, kPgn, 4, 1, kPgn, 5, 1, kPgn, 0, 1});
    s.typeHead(kRelSygSym, DM_KIND_RELATION, "EG_SYG_SYM").u16(kSyg).u16(kSym).words(1, 4, {1, 1});
    s.u16(0xFFF).words(1, 6, {kSyg, 0, 1});
    s.typeHead(kRelAtgTxt, DM_KIND_RELATION, "EG_ATG_TXT").u16(kAtg).u16(kTxt).words(1, 4, {2, 2});
    s.u16(0xFFF).words(2, 6, {0, 0, 0, kAtg, 0, 1});
    s.typeHead(kRelSymTxt, DM_KIND_RELATION, "EG_SYM_TXT").u16(kSym).u16(kTxt).words(1, 4, {2, 2});
    s.u16(0xFFF).words(2, 6, {0, 0, 0, kSym, 0, 1});
    // Chains: departures (first type, first, last type, last), a table of the types that
    // have arrivals, then per such type its arrivals (next type, next, source occurrence).
    s.typeHead(kChainLayer, DM_KIND_CHAIN, "EG_CAL_XXX").u16(kCal).u16(0).words(1, 8, {kSeg, 1, kBmp, 1});
    s.u16(0xFFF).words(kBmp, 2, {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1});
    s.words(1, 6, {kPll, 1, 1}).words(1, 6, {kPgn, 1, 1}).words(1, 6, {kArc, 1, 1}).words(1, 6, {kEll, 1, 1});
    s.words(1, 6, {kTxt, 1, 1}).words(2, 6, {kSym, 1, 1, kBmp, 1, 1}).words(1, 6, {kTxt, 2, 1});
    s.words(1, 6, {0, 0, 1});
    s.typeHead(kChainSelection, DM_KIND_CHAIN, "EG_HDR_XXX").u16(kHdr).u16(0).words(1, 8, {kSeg, 1, kBmp, 1});
    s.u16(0xFFF).words(kBmp, 2, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1});
    const bool selectionBack = damage == Damage::selectionLoop;
    s.words(1, 6, {kEll, 1, 1}).words(1, 6, {kBmp, 1, 1}).words(1, 6, {selectionBack ? kSeg : 0, selectionBack, 1});
    s.u16(0);
    if (damage == Damage::noGraphics) return s.b;

    // The generic symbol's graphics: a version-1 very-compact block (30-byte header,
    // 16-bit points) holding one segment of layer 1 across the whole 16-bit range.
    Bytes vcpt(30);
    put32(vcpt, 0, 64), put32(vcpt, 8, 30), put16(vcpt, 28, 1);
    put16(vcpt, 12, -32768), put16(vcpt, 14, 32767), put16(vcpt, 16, 32767), put16(vcpt, 18, -32768);
    vcpt.insert(vcpt.end(), {0xFF, 1, 0, 0, 0, BYTE(kSeg), 6, 10, 0x00, 0x80, 0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x80});
    put32(vcpt, 4, DWORD(vcpt.size()));
    s.raw(Bytes{'H', '_', 'V', 'C', 'O', 'M', 'P', 'A', 'C', 'T'}).raw(vcpt);
    Bytes dib = picture();
    if (damage == Damage::notAPicture) dib.resize(12);
    s.u32(0xF0F0F0F0).u32(DWORD(dib.size())).raw(dib);
    return s.b;
}

// What a drawing holds, object by object in display order, without the handles that
// differ from one reading to the next.
std::string describe(WORD zone) {
    std::string out;
    BYTE* h = headerOf(zone);
    forEachObject(zone, 0xFFFFFFFF, [&](DWORD, DWORD id) {
        BYTE r[kObjectBufferSize] = {};
        readRecord(zone, id, r);
        int type = idType(id);
        char line[64];
        std::snprintf(line, sizeof line, "%d:%u", type, unsigned(idOccurrence(id)));
        out += line;
        if (type == kBmp) {
            HGLOBAL dib = dibHandle(getU32(r + kBmpMemory));
            putU32(r + kBmpMemory, 0);
            const BYTE* p = static_cast<const BYTE*>(_MEM_Lock(dib, MEM_HERE));
            out += " picture " + std::string(p, p + _MEM_Size(dib, MEM_HERE));
            _MEM_Unlock(dib, MEM_HERE);
        }
        if (type == kTxt) out += " '" + textString(h, getU16(r + kTxtAtom)) + "' of " + std::to_string(IG_TxtIsAnAttr(zone, id));
        if (type == kSym) {
            DWORD generic = 0;
            WORD graphics = 0;
            DM_RELInv(zone, id, kRelSygSym, &generic);
            BYTE g[44] = {};
            DM_RECSwp(zone, generic, 0, g);
            out += " of '" + std::string(reinterpret_cast<char*>(g + kSygName)) + "'";
            graphics = getU16(g + kSygGraphics);
            forEachVcptObject(graphics, nullptr, [&](VcptObject& o) {
                std::snprintf(line, sizeof line, " (%d %ld,%ld %ld,%ld)", o.type, long(o.p1.x), long(o.p1.y),
                              long(o.p2.x), long(o.p2.y));
                return out += line, true;
            });
            SG_UnlockSeg(graphics);
        }
        std::vector<POINT> points;
        if (type == kPll || type == kPgn) readVertices(zone, id, points);
        for (const POINT& p : points) out += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        out += " ";
        for (BYTE b : r) std::snprintf(line, sizeof line, "%02x", b), out += line;
        out += "\n";
        return true;
    });
    std::vector<DWORD> selected;
    selectedObjects(zone, selected);
    for (DWORD id : selected) out += "selected " + std::to_string(id) + "\n";
    DM_Unlock(zone);
    return out;
}

class SixteenBitExtended : public DrawingTest {
protected:
    WORD read(const Bytes& stream, std::string* traces = nullptr) {
        HGLOBAL block = blockOf(stream);
        WORD drawing = 0;
        std::string lines = tracesOf([&] { drawing = EG_ReadMemSketch(block); });
        GlobalFree(block);
        if (traces) *traces = lines;
        return drawing;
    }
    // Read from a file, so that the selection rectangles and extents are rebuilt from
    // every object of every layer.
    WORD readFile(const Bytes& stream, const char* name) {
        std::string path = std::string(::testing::TempDir()) + name;
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(stream.data(), 1, stream.size(), f);
        std::fclose(f);
        OFSTRUCT info{};
        HFILE in = OpenFile(path.c_str(), &info, OF_READ);
        WORD drawing = 0;
        tracesOf([&] { drawing = EG_ReadFileSketch(in); });
        _lclose(in);
        std::remove(path.c_str());
        return drawing;
    }
};

} // namespace

TEST_F(SixteenBitExtended, EveryObjectTypeIsWidenedAndWrittenAgain) {
    std::string traces;
    WORD up = read(sixteenBitExtended(header()), &traces);
    ASSERT_NE(up, 0) << traces;
    EXPECT_NE(traces.find("jour Sketch...\n"), std::string::npos);
    EXPECT_NE(traces.find("Sketch32 : Upgrading data to 32 bits...\n"), std::string::npos);
    EXPECT_EQ(IG_DataIsCompact(up), 0);

    std::vector<DWORD> order;
    ASSERT_TRUE(objectsOfLayer(up, layerId(1), order));
    const DWORD seg = idsOf(up, kSeg)[0], pll = idsOf(up, kPll)[0], pgn = idsOf(up, kPgn)[0],
                arc = idsOf(up, kArc)[0], ell = idsOf(up, kEll)[0], txt = idsOf(up, kTxt)[0],
                attr = idsOf(up, kTxt)[1], sym = idsOf(up, kSym)[0], bmp = idsOf(up, kBmp)[0];
    EXPECT_EQ(order, (std::vector<DWORD>{seg, pll, pgn, arc, ell, txt, sym, attr, bmp}));
    std::vector<DWORD> selected;
    ASSERT_TRUE(selectedObjects(up, selected));
    EXPECT_EQ(selected, (std::vector<DWORD>{seg, ell, bmp})) << "the selection chain came over";

    BYTE r[kObjectBufferSize];
    ASSERT_TRUE(readRecord(up, seg, r));
    EXPECT_TRUE(isSelected(r)) << "the flags word moved out of the wider rectangle";
    EXPECT_EQ(getRect(r).left, -32768);
    EXPECT_EQ(getRect(r).top, 32767);
    EXPECT_EQ(getPoint(r + kSegPoint1).x, -32768);
    EXPECT_EQ(getPoint(r + kSegPoint2).y, -32768);
    EXPECT_EQ(r[kLineColourAt], 110);
    EXPECT_EQ(r[kLineTypeAt], 6);

    std::vector<POINT> points;
    ASSERT_TRUE(readRecord(up, pll, r));
    EXPECT_FALSE(isSelected(r));
    EXPECT_EQ(r[kLineColourAt], 70);
    ASSERT_TRUE(readVertices(up, pll, points));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].x, 50);
    ASSERT_TRUE(readRecord(up, pgn, r));
    EXPECT_EQ(r[kFillColourAt], 30);
    EXPECT_EQ(r[kFillTypeAt], 2);
    EXPECT_EQ(r[kPgnKind], kPgnGeneral);
    ASSERT_TRUE(readVertices(up, pgn, points));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[2].x, -32768);
    EXPECT_EQ(points[2].y, 32767);

    ASSERT_TRUE(readRecord(up, arc, r));
    EXPECT_EQ(getPoint(r + kArcStart).x, -100);
    EXPECT_EQ(getPoint(r + kArcEnd).x, 100);
    EXPECT_EQ(getDouble(r + kArcTangent), 1.0);
    EXPECT_EQ(r[kLineTypeAt], 9);
    ASSERT_TRUE(readRecord(up, ell, r));
    EXPECT_TRUE(isSelected(r));
    EXPECT_EQ(getRect(r).right, 20000);
    EXPECT_EQ(getRect(r).bottom, -20000);
    EXPECT_EQ(r[kFillColourAt], 70);
    EXPECT_EQ(r[kFillTypeAt], 3);

    ASSERT_TRUE(readRecord(up, txt, r));
    EXPECT_EQ(getPoint(r + kTxtPoint).x, -1234);
    EXPECT_EQ(getFloat(r + kTxtExpansion), 0.75f);
    EXPECT_EQ(getI16(r + kTxtAngle), 900);
    EXPECT_EQ(getU32(r + kTxtCharacteristic), 0xCAFEF00Du);
    EXPECT_EQ(IG_TxtIsAnAttr(up, txt), 0u);

    ASSERT_TRUE(readRecord(up, sym, r));
    EXPECT_EQ(getRect(r).left, -32768);
    EXPECT_EQ(getDouble(r + kSymPlacement), 1.5);
    EXPECT_EQ(getDouble(r + kSymPlacement + 8), -2.0);
    EXPECT_EQ(getI16(r + kSymPlacement + 16), 900);
    EXPECT_EQ(getPoint(r + 36).x, -32768);
    EXPECT_EQ(getPoint(r + 36).y, 32767);
    EXPECT_EQ(getU32(r + kSymCharacteristic), 0xDEADBEEFu);
    EXPECT_EQ(getRect(r + kSymGraphRect).left, -32768);
    EXPECT_EQ(getRect(r + kSymGraphRect).bottom, 32700);
    DWORD generic = 0;
    ASSERT_EQ(DM_RELInv(up, sym, kRelSygSym, &generic), 0);
    WORD graphics = 0;
    ASSERT_TRUE(privateGraphicsOf(up, sym, &generic, &graphics));
    EXPECT_EQ(graphics, 0) << "a named generic symbol";
    EXPECT_EQ(IG_TxtIsAnAttr(up, attr), sym);
    DWORD attribute = 0;
    ASSERT_EQ(DM_RELInv(up, attr, kRelAtgTxt, &attribute), 0);
    BYTE atg[42] = {};
    ASSERT_EQ(DM_RECSwp(up, attribute, 0, atg), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(atg), "REF");
    ASSERT_TRUE(readRecord(up, attr, r));
    EXPECT_EQ(getPoint(r + kTxtPoint).y, -32768);

    ASSERT_TRUE(readRecord(up, bmp, r));
    EXPECT_TRUE(isSelected(r));
    EXPECT_EQ(getRect(r).top, 300);

    std::string read = describe(up);
    EXPECT_NE(read.find("of 'PUMP' (4 -32768,32767 32767,-32768)"), std::string::npos)
        << "version-1 graphics widened:\n" << read;
    const std::vector<BYTE> dib = picture();
    EXPECT_NE(read.find("picture " + std::string(dib.begin(), dib.end())), std::string::npos);
    EXPECT_NE(read.find("'Hello 16' of 0"), std::string::npos);
    EXPECT_NE(read.find("'K7' of " + std::to_string(sym)), std::string::npos);

    BYTE* h = headerOf(up);
    ASSERT_NE(h, nullptr);
    expectWidenedHeader(h);
    DM_Unlock(up);

    // Written again, it reads back the same.
    HGLOBAL again = EG_WriteMemSketch(up);
    ASSERT_NE(again, nullptr);
    WORD back = EG_ReadMemSketch(again);
    GlobalFree(again);
    ASSERT_NE(back, 0);
    EXPECT_EQ(describe(back), read);
    EXPECT_EQ(IG_DataFree(&back), 0);
    EXPECT_EQ(IG_DataFree(&up), 0);
}

TEST_F(SixteenBitExtended, DamagedStreamsAreRefusedWithoutLeftovers) {
    const std::pair<Damage, const char*> cases[] = {
        {Damage::shortSegment, "a segment record too short for its 16-bit points"},
        {Damage::noGraphics, "the generic symbol's graphics missing"},
        {Damage::notAPicture, "a bitmap that is no picture"},
        {Damage::vertexLoop, "a vertex list that leads back to its first vertex"},
    };
    for (const auto& [damage, what] : cases) {
        std::string traces;
        EXPECT_EQ(read(sixteenBitExtended(header(), damage), &traces), 0) << what;
        // The stream's graphics handle (0x1234) belongs to the writing process: a failed
        // read must not try to free it, here it could name a live drawing's graphics.
        EXPECT_EQ(traces.find("IG_VCptFree"), std::string::npos) << what << ":\n" << traces;
    }
}

TEST_F(SixteenBitExtended, ASelectionChainThatLoopsEndsItsWalks) {
    // The last selected object leads back to the first.
    WORD looped = readFile(sixteenBitExtended(header(), Damage::selectionLoop), "sixteen_extended_loop.skt");
    ASSERT_NE(looped, 0);
    std::vector<DWORD> selected;
    selectedObjects(looped, selected);
    EXPECT_LE(selected.size(), 0x10000u);
    HGLOBAL again = EG_WriteMemSketch(looped);
    if (again) GlobalFree(again);
    EXPECT_EQ(IG_DataFree(&looped), 0);
}
