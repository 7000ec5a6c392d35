// Drawing streams written by the 16-bit generations: a compact zone of the 16-bit schema
// built by hand byte by byte (no device signature, 2-byte INT values, 16-bit tables and
// record layouts), read through the memory reader and checked object by object.
#include <cstdio>
#include <cstring>

#include "lifecycle.h"
#include "old_format.h"
#include "sketch_fixture.h"
#include "stream16.h"
#include "strtab/strtab.h"

using namespace sketch;

namespace {

using namespace stream16;

struct Sixteen {
    Bytes stream;
    int atom = 0;
};

// "Sketch2", the string table block, then the 16-bit compact zone: layer 1 holds two
// segments, a polyline of three vertices and a text, in that display order.
// `segmentSize` below 20 leaves no room for the 16-bit segment fields; `loop` makes the
// second segment lead back to the first in the layer's chain (a damaged stream).
Sixteen sixteenBitCompact(const BYTE* defaults, int segmentSize = 20, bool loop = false) {
    Sixteen out;
    std::vector<int> atoms;
    Stream16 s = streamStart({"Hello 16"}, atoms);
    out.atom = atoms[0];
    Bytes h = header16(defaults);

    Bytes seg1 = head16(-300, 40, 32767, -32768, 20), seg2 = head16(0, 0, 10, 10, 20);
    seg1[10] = 110, seg1[11] = 6;
    put16(seg1, 12, -300), put16(seg1, 14, 40), put16(seg1, 16, 32767), put16(seg1, 18, -32768);
    seg2[10] = 30, seg2[11] = 9;
    put16(seg2, 12, 0), put16(seg2, 14, 10), put16(seg2, 16, 10), put16(seg2, 18, 0);
    Bytes pll = head16(-5, 60, 50, -6, 13);
    pll[10] = 70, pll[11] = 7, pll[12] = 1; // closed
    Bytes txt = head16(100, 150, 180, 100, 35);
    put16(txt, 10, out.atom), put16(txt, 12, -1234), put16(txt, 14, 567);
    put32(txt, 16, 3);
    const float expansion = 0.75f;
    std::memcpy(txt.data() + 20, &expansion, 4);
    put32(txt, 24, 32), put16(txt, 28, 900);
    txt[30] = 40;
    put32(txt, 31, 0xCAFEF00D);
    Bytes vertex[3] = {Bytes(4), Bytes(4), Bytes(4)};
    put16(vertex[0], 0, -5), put16(vertex[0], 2, -6), put16(vertex[1], 0, 50), put16(vertex[1], 2, 60);
    put16(vertex[2], 0, -32768), put16(vertex[2], 2, 32767);
    Bytes layer(44);
    std::strcpy(reinterpret_cast<char*>(layer.data()), "CALQUE1");
    put32(layer, 40, 1);

    s.record(kHdr, DM_KIND_RECORD, "EGHDR", 141, {h});
    s.record(kSeg, DM_KIND_RECORD, "EGSEG", segmentSize, {seg1, seg2});
    s.record(kPll, DM_KIND_RECORD, "EGPLL", 13, {pll});
    s.record(kPgn, DM_KIND_RECORD, "EGPGN", 15, {});
    s.record(kArc, DM_KIND_RECORD, "EGARC", 28, {});
    s.record(kEll, DM_KIND_RECORD, "EGELL", 14, {});
    s.record(kTxt, DM_KIND_RECORD, "EGTXT", 35, {txt});
    s.record(kSym, DM_KIND_RECORD, "EGSYM", 44, {});
    s.record(kBmp, DM_KIND_RECORD, "EGBMP", 14, {});
    s.record(kSyg, DM_KIND_RECORD, "EGSYG", 44, {});
    s.record(kAtg, DM_KIND_RECORD, "EGATG", 42, {});
    s.record(kVtx, DM_KIND_RECORD, "EGVTX", 4, {vertex[0], vertex[1], vertex[2]});
    s.record(kCal, DM_KIND_RECORD | 0x100, "EGCAL", 44, {layer});
    s.field(31, DM_KIND_TEXT | DM_PRT_CHAR, " sSgNom", kSyg, 2, 40);
    s.field(32, DM_KIND_TEXT | DM_PRT_CHAR, " sAgNom", kAtg, 0, 40);
    s.field(33, DM_KIND_BYTES, "dwCaRow", kCal, 40, 4);
    // Polyline 1 -> vertices 1, 2, 3 (arrival: source type, next, source occurrence).
    s.typeHead(kRelPllVtx, DM_KIND_RELATION, "EG_PLL_VTX").u16(kPll).u16(kVtx).words(1, 4, {1, 3});
    s.u16(0xFFF).words(3, 6, {kPll, 2, 1, kPll, 3, 1, kPll, 0, 1});
    // Layer 1: segment 1, segment 2, polyline 1, text 1 (arrival: next type, next, source).
    s.typeHead(kChainLayer, DM_KIND_CHAIN, "EG_CAL_XXX").u16(kCal).u16(0).words(1, 8, {kSeg, 1, kTxt, 1});
    s.u16(0xFFF).words(kTxt, 2, {0, 0, 0, 1, 1, 0, 0, 0, 1});
    s.words(2, 6, {kSeg, 2, 1, loop ? kSeg : kPll, 1, 1}).words(1, 6, {kTxt, 1, 1}).words(1, 6, {0, 0, 1});
    s.u16(0);
    out.stream = s.b;
    return out;
}

class SixteenBitStream : public DrawingTest {
protected:
    // The drawing read from `stream`, 0 when refused; the traces go to `traces`.
    WORD read(const Bytes& stream, std::string& traces) {
        HGLOBAL block = blockOf(stream);
        WORD read = 0;
        traces = tracesOf([&] { read = EG_ReadMemSketch(block); });
        GlobalFree(block);
        return read;
    }
};

} // namespace

TEST_F(SixteenBitStream, ACompactZoneIsUpgradedToAnExtendedDrawing) {
    Sixteen old = sixteenBitCompact(header());
    std::string traces;
    WORD up = read(old.stream, traces);
    ASSERT_NE(up, 0) << traces;
    EXPECT_NE(traces.find("jour Sketch...\n"), std::string::npos) << "the update by names";
    EXPECT_NE(traces.find("Sketch32 : Upgrading data to 32 bits...\n"), std::string::npos);
    EXPECT_EQ(IG_DataIsCompact(up), 0) << "a 16-bit compact comes back extended";

    std::vector<DWORD> segs = idsOf(up, kSeg), plls = idsOf(up, kPll), txts = idsOf(up, kTxt);
    ASSERT_EQ(segs.size(), 2u);
    ASSERT_EQ(plls.size(), 1u);
    ASSERT_EQ(txts.size(), 1u);
    std::vector<DWORD> inLayer;
    ASSERT_TRUE(objectsOfLayer(up, layerId(1), inLayer));
    EXPECT_EQ(inLayer, (std::vector<DWORD>{segs[0], segs[1], plls[0], txts[0]})) << "display order kept";

    BYTE r[kObjectBufferSize];
    ASSERT_TRUE(readRecord(up, segs[0], r));
    EXPECT_EQ(getPoint(r + kSegPoint1).x, -300);
    EXPECT_EQ(getPoint(r + kSegPoint1).y, 40);
    EXPECT_EQ(getPoint(r + kSegPoint2).x, 32767);
    EXPECT_EQ(getPoint(r + kSegPoint2).y, -32768) << "16-bit coordinates are signed";
    EXPECT_EQ(r[kLineColourAt], 110);
    EXPECT_EQ(r[kLineTypeAt], 6);
    ASSERT_TRUE(readRecord(up, segs[1], r));
    EXPECT_EQ(getPoint(r + kSegPoint2).x, 10);
    EXPECT_EQ(r[kLineColourAt], 30);

    ASSERT_TRUE(readRecord(up, plls[0], r));
    EXPECT_EQ(r[kLineColourAt], 70);
    EXPECT_EQ(r[kPllKind], kPllClosed);
    std::vector<POINT> points;
    ASSERT_TRUE(readVertices(up, plls[0], points));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].x, -5);
    EXPECT_EQ(points[1].y, 60);
    EXPECT_EQ(points[2].x, -32768);
    EXPECT_EQ(points[2].y, 32767);

    ASSERT_TRUE(readRecord(up, txts[0], r));
    EXPECT_EQ(getPoint(r + kTxtPoint).x, -1234);
    EXPECT_EQ(getPoint(r + kTxtPoint).y, 567);
    EXPECT_EQ(getU32(r + kTxtStyle), 3u);
    EXPECT_EQ(getFloat(r + kTxtExpansion), 0.75f);
    EXPECT_EQ(getI32(r + kTxtHeight), 32);
    EXPECT_EQ(getI16(r + kTxtAngle), 900);
    EXPECT_EQ(r[kTxtColour], 40);
    EXPECT_EQ(getU32(r + kTxtColour + 1), 0xCAFEF00Du);
    BYTE* h = headerOf(up);
    ASSERT_NE(h, nullptr);
    char text[32] = {};
    ST_GetStrTab(getU16(h + hdr::kStringTable), getU16(r + kTxtAtom), sizeof text, text);
    EXPECT_STREQ(text, "Hello 16");

    expectWidenedHeader(h);
    DM_Unlock(up);

    // The upgraded drawing is an ordinary one: written and read back the same.
    HGLOBAL again = EG_WriteMemSketch(up);
    ASSERT_NE(again, nullptr);
    WORD back = EG_ReadMemSketch(again);
    GlobalFree(again);
    ASSERT_NE(back, 0);
    ASSERT_TRUE(readRecord(back, idsOf(back, kSeg)[0], r));
    EXPECT_EQ(getPoint(r + kSegPoint2).y, -32768);
    EXPECT_EQ(IG_DataFree(&back), 0);
    EXPECT_EQ(IG_DataFree(&up), 0);
}

TEST_F(SixteenBitStream, FieldsThatDoNotFitTheirRecordsAreRefused) {
    // A segment record of 12 bytes has no room for its 16-bit points.
    Sixteen old = sixteenBitCompact(header(), 12);
    std::string traces;
    EXPECT_EQ(read(old.stream, traces), 0);
    EXPECT_NE(traces.find("IG_ConvCpt16toEtd32 : Conversion d'un compact 16 bit"), std::string::npos) << traces;
}

TEST_F(SixteenBitStream, ALayerChainThatLoopsEndsItsWalks) {
    // Read from a file, so that the extents are rebuilt from every object of every layer.
    Sixteen old = sixteenBitCompact(header(), 20, true);
    std::string path = std::string(::testing::TempDir()) + "sixteen_loop.skt";
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(old.stream.data(), 1, old.stream.size(), f);
    std::fclose(f);
    OFSTRUCT info{};
    HFILE in = OpenFile(path.c_str(), &info, OF_READ);
    WORD looped = EG_ReadFileSketch(in);
    _lclose(in);
    std::remove(path.c_str());
    ASSERT_NE(looped, 0) << "the walks end at the record store's bound";
    std::vector<DWORD> inLayer;
    ASSERT_TRUE(objectsOfLayer(looped, layerId(1), inLayer));
    EXPECT_GT(inLayer.size(), 2u);
    EXPECT_LE(inLayer.size(), 0x10000u);
    EXPECT_EQ(IG_DataFree(&looped), 0);
}
