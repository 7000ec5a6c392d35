// Very-compact blocks: their bytes, growth, versions, flattening, and the round trip of
// a drawing's objects through a block and back, and blocks drawn on pixels.
#include "bitmaps.h"
#include "dib.h"
#include "memguard/memguard.h"
#include "sketch_fixture.h"
#include "texts.h"
#include "vcompact.h"

using namespace sketch;

namespace {

std::vector<BYTE> blockBytes(DWORD block) {
    const BYTE* p = static_cast<const BYTE*>(SG_GetBlkAdr(WORD(block), 1));
    std::vector<BYTE> bytes(p, p + getU32(p + 4));
    SG_UnlockSeg(WORD(block));
    return bytes;
}

std::vector<BYTE> flatten(DWORD block) {
    HGLOBAL memory = EG_WriteMemVCompact(block);
    EXPECT_NE(memory, nullptr);
    const BYTE* p = static_cast<const BYTE*>(GlobalLock(memory));
    std::vector<BYTE> bytes(p, p + GlobalSize(memory));
    GlobalUnlock(memory);
    GlobalFree(memory);
    return bytes;
}

DWORD unflatten(const std::vector<BYTE>& bytes) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
    GlobalUnlock(memory);
    DWORD block = EG_ReadMemVCompact(memory);
    GlobalFree(memory);
    return block;
}

// Where the block's bytes start in a flattened stream.
size_t blockStart(const std::vector<BYTE>& flat) {
    std::string s(flat.begin(), flat.end());
    size_t at = s.find("H_VCOMPACT");
    EXPECT_NE(at, std::string::npos);
    return at + 10;
}

std::vector<BYTE> picture(int w, int h) {
    DWORD stride = DWORD((24 * w + 31) / 32 * 4);
    std::vector<BYTE> bytes(40 + stride * h, 0x80);
    putU32(bytes.data(), 40), putU32(bytes.data() + 4, w), putU32(bytes.data() + 8, h);
    putU16(bytes.data() + 12, 1), putU16(bytes.data() + 14, 24), putU32(bytes.data() + 32, 0);
    std::memset(bytes.data() + 16, 0, 16);
    return bytes;
}

} // namespace

class VcompactTest : public DrawingTest {
protected:
    void TearDown() override {
        for (DWORD& b : blocks) {
            if (b) {
                EXPECT_EQ(EG_VCompactFree(&b), 0);
            }
        }
        DrawingTest::TearDown();
    }
    DWORD keep(DWORD block) {
        blocks.push_back(block);
        return block;
    }
    DWORD segmentBlock(POINT a, POINT b) {
        POINT ends[2] = {a, b};
        EXPECT_NE(IG_SegCreate(drawing, header(), ends), 0u);
        return keep(EG_VCompactCreate(drawing, nullptr, 0));
    }
    std::vector<DWORD> blocks;
};

TEST_F(VcompactTest, ANewBlockIsItsHeaderAndFlattensWhole) {
    DWORD block = keep(EG_VCompactInit());
    ASSERT_NE(block, 0u);
    auto bytes = blockBytes(block);
    ASSERT_EQ(bytes.size(), 62u);
    EXPECT_EQ(getU32(bytes.data()), 1024u);
    EXPECT_EQ(getU32(bytes.data() + 8), 62u);
    EXPECT_EQ(getU16(bytes.data() + 28), 2);
    EXPECT_TRUE(rectIsEmpty(getRect(bytes.data() + 30)));
    auto flat = flatten(block);
    size_t at = blockStart(flat);
    ASSERT_GE(flat.size(), at + 62);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), flat.begin() + long(at)));
}

TEST_F(VcompactTest, ObjectsFollowTheirLayerMarkers) {
    DWORD block = segmentBlock({0, 0}, {100, 50});
    auto bytes = blockBytes(block);
    std::vector<BYTE> expected = {0xFF, 1, 0, 0, 0, 4, 6, 10, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 50, 0, 0, 0};
    ASSERT_EQ(bytes.size(), 62 + expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin() + 62));
    RECT r{};
    ASSERT_EQ(EG_VCompactGetRect(block, FALSE, &r), 1);
    EXPECT_EQ(r.right, 100);
    EXPECT_EQ(r.top, 50);
    // A second segment of layer 1 shares the marker; one of layer 2 brings its own.
    POINT more[2] = {{-5, -5}, {5, 5}};
    IG_SegCreate(drawing, header(), more);
    DWORD layer2 = 0;
    ASSERT_EQ(IG_CalcLocate(drawing, 2, TRUE, &layer2), 0);
    putU32(header() + hdr::kCurrentLayer, layer2);
    IG_SegCreate(drawing, header(), more);
    DWORD three = keep(EG_VCompactCreate(drawing, nullptr, 0));
    EXPECT_EQ(blockBytes(three).size(), 62u + 24 + 19 + 24);
    RECT none{};
    EXPECT_EQ(EG_VCompactGetRectCalcs(three, TRUE, 0x100, 10, &none), 0);
    EXPECT_TRUE(rectIsEmpty(none));
    EXPECT_EQ(EG_VCompactGetRectCalcs(three, FALSE, 2, 10, &none), 1);
    EXPECT_EQ(none.left, -5);
}

TEST_F(VcompactTest, TheBlockGrowsByStepsAndStopsAtItsLimit) {
    WORD block = IG_VCptNew();
    std::vector<BYTE> filler(1500, 7);
    ASSERT_EQ(IG_VCptExchange(block, 0, 1, 1500, filler.data()), 0);
    EXPECT_EQ(getU32(IG_VCptGetPtr(block) - 1562), 1564u) << "one write larger than a step";
    WORD other = IG_VCptNew();
    ASSERT_EQ(IG_VCptExchange(other, 0, 1, 1024 - 62 + 10, filler.data()), 0);
    const BYTE* p = static_cast<const BYTE*>(SG_GetBlkAdr(other, 1));
    EXPECT_EQ(getU32(p), 2048u);
    std::vector<BYTE> huge(64512 - 62 + 1);
    std::string traces = tracesOf([&] { EXPECT_NE(IG_VCptExchange(other, 0, 1, DWORD(huge.size()), huge.data()), 0); });
    EXPECT_NE(traces.find("Agrandissement refus"), std::string::npos) << traces;
    IG_VCptFree(&block);
    IG_VCptFree(&other);
}

TEST_F(VcompactTest, FreeingSomethingThatIsNotABlockLeavesItsHandle) {
    DWORD notABlock = 0x0F0F;
    std::string traces = tracesOf([&] { EXPECT_EQ(EG_VCompactFree(&notABlock), 1); });
    EXPECT_EQ(notABlock, 0x0F0Fu);
    EXPECT_NE(traces.find("EG_VCompactFree : Refus"), std::string::npos) << traces;
}

TEST_F(VcompactTest, EveryObjectTypeMakesTheRoundTripThroughAFlattenedBlock) {
    POINT seg[2] = {{-30000, -100}, {30000, 100}};
    IG_SegCreate(drawing, header(), seg);
    POINT pll[3] = {{0, 0}, {100, 200}, {300, -400}};
    IG_PllCreate(drawing, header(), 3, pll, nullptr);
    POINT pgn[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 50}};
    header()[hdr::kFillColour] = 134;
    IG_PgnCreate(drawing, header(), 4, pgn, nullptr);
    POINT corners[2] = {{10, 20}, {30, 5}};
    IG_PgnCreate(drawing, header(), 2, corners, nullptr);
    POINT arc[3] = {{0, 0}, {50, 50}, {100, 0}};
    IG_ArcCreate(drawing, header(), arc);
    RECT ell{-500, 500, 500, -500};
    IG_EllCreate(drawing, header(), &ell);
    POINT at{1000, 1000};
    DWORD style = kTxtExplicitSize | kTxtCentre;
    IG_TxtCreate(drawing, header(), "\xc9t\xe9 pr\xe8s", &at, &style, 900, 110, 0.8f, 120);
    auto bytes = picture(4, 3);
    HGLOBAL dib = DIB_FromMemory(DWORD(bytes.size()), bytes.data(), FALSE);
    RECT where{2000, 2100, 2200, 2000};
    IG_BmpCreate(drawing, header(), &where, &dib);

    DWORD block = keep(EG_VCompactCreate(drawing, nullptr, 0));
    ASSERT_NE(block, 0u);
    DWORD back = keep(unflatten(flatten(block)));
    ASSERT_NE(back, 0u);
    EXPECT_EQ(IG_VCptIdentical(WORD(block), WORD(back)), 0) << "the bitmap handles differ";
    std::vector<VcptObject> before, after;
    forEachVcptObject(WORD(block), nullptr, [&](VcptObject& o) { return before.push_back(o), true; });
    forEachVcptObject(WORD(back), nullptr, [&](VcptObject& o) { return after.push_back(o), true; });
    SG_UnlockSeg(WORD(block)), SG_UnlockSeg(WORD(back));
    ASSERT_EQ(before.size(), 8u);
    ASSERT_EQ(after.size(), 8u);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].type, before[i].type);
        EXPECT_EQ(std::memcmp(&after[i].rect, &before[i].rect, sizeof(RECT)), 0) << i;
        EXPECT_EQ(after[i].points.size(), before[i].points.size());
        EXPECT_EQ(after[i].text, before[i].text);
    }
    EXPECT_NE(after[7].bitmap, before[7].bitmap) << "the read block owns its own bitmap";

    WORD other = newDrawing(FALSE);
    RECT added{};
    ASSERT_EQ(EG_VCompactAppendSketch(other, back, nullptr, 1.0, 1.0, 0, TRUE, &added), 1);
    for (int type = kSeg; type <= kBmp; ++type) {
        if (type != kSym) {
            EXPECT_EQ(DM_RECNbr(other, WORD(type)), type == kPgn ? 2 : 1) << type;
        }
    }
    DWORD text = 0;
    DM_RECNxt(other, kTxt, 0, &text);
    BYTE image[kObjectBufferSize];
    ASSERT_TRUE(readRecord(other, text, image));
    EXPECT_EQ(textString(headerOf(other), getU16(image + kTxtAtom)), "\xc9t\xe9 pr\xe8s");
    EXPECT_EQ(getI16(image + kTxtAngle), 900);
    EXPECT_EQ(freeDrawing(other), 0);
}

TEST_F(VcompactTest, OlderVersionsAreWidenedAndNewerOnesRefused) {
    // A version-1 block: a 30-byte header, then one segment with 16-bit points.
    std::vector<BYTE> old(30);
    putU32(old.data(), 64), putU32(old.data() + 8, 30), putU16(old.data() + 28, 1);
    std::vector<BYTE> objects = {0xFF, 1, 0, 0, 0, 4, 6, 10, 0xF6, 0xFF, 20, 0, 30, 0, 0xD8, 0xFF};
    old.insert(old.end(), objects.begin(), objects.end());
    putU32(old.data() + 4, uint32_t(old.size()));
    std::vector<BYTE> flat(10);
    std::memcpy(flat.data(), "H_VCOMPACT", 10);
    flat.insert(flat.end(), old.begin(), old.end());
    // A device stream: its signature comes from writing an empty block.
    auto empty = flatten(keep(EG_VCompactInit()));
    std::vector<BYTE> stream(empty.begin(), empty.begin() + long(blockStart(empty)) - 10);
    stream.insert(stream.end(), flat.begin(), flat.end());
    DWORD block = keep(unflatten(stream));
    ASSERT_NE(block, 0u);
    auto bytes = blockBytes(block);
    EXPECT_EQ(getU16(bytes.data() + 28), 2);
    std::vector<VcptObject> read;
    forEachVcptObject(WORD(block), nullptr, [&](VcptObject& o) { return read.push_back(o), true; });
    SG_UnlockSeg(WORD(block));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].p1.x, -10);
    EXPECT_EQ(read[0].p2.y, -40);

    auto newer = stream;
    putU16(newer.data() + blockStart(newer) + 28, 3);
    std::string traces = tracesOf([&] { EXPECT_EQ(unflatten(newer), 0u); });
    EXPECT_NE(traces.find("Trying to use NEWER VCPT release"), std::string::npos) << traces;
    EXPECT_NE(traces.find("Unknown VCPT version : 3"), std::string::npos) << traces;
}

TEST_F(VcompactTest, StoredSizesAndLengthsAreCheckedOnReading) {
    POINT at{0, 0};
    DWORD style = kTxtExplicitSize;
    IG_TxtCreate(drawing, header(), "abc", &at, &style, 0, 10, 0.75f, 40);
    auto flat = flatten(keep(EG_VCompactCreate(drawing, nullptr, 0)));
    size_t start = blockStart(flat);
    struct Case {
        const char* what;
        int offset;
        uint32_t value;
    } bad[] = {{"negative allocation", 0, 0xFFFFFF00}, {"allocation beyond the limit", 0, 70000},
               {"used below the header", 4, 40}, {"used beyond the allocation", 4, 2000},
               {"position beyond used", 8, 1000}};
    for (const Case& c : bad) {
        auto broken = flat;
        putU32(broken.data() + start + c.offset, c.value);
        EXPECT_EQ(unflatten(broken), 0u) << c.what;
    }
    // A stored text length beyond the text area: the first 299 characters, then the end.
    auto longText = flat;
    size_t lengthAt = start + getU32(flat.data() + start + 4) - 3 - 2;
    putU16(longText.data() + lengthAt, 400);
    EXPECT_EQ(unflatten(longText), 0u) << "the characters it announces are not there";
}

TEST_F(VcompactTest, ABlockIsDrawnWhereItsTransformationPutsIt) {
    header()[hdr::kLineColour] = 110;
    DWORD block = segmentBlock({0, 0}, {1000, 0});
    MemoryCanvas canvas(500, 500);
    ASSERT_EQ(EG_GetMetricDC(drawing, canvas.dc()), 1);
    POINT where{8000, 16000};
    ASSERT_EQ(EG_VCompactDraw(canvas.dc(), block, drawing, 0xFFFFFFFF, FALSE, FALSE, nullptr, &where, 8.0, 8.0, 0), 1);
    EXPECT_EQ(canvas.at(12000, 16000), RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(4000, 16000), RGB(255, 255, 255));
    ASSERT_EQ(EG_VCompactDraw(canvas.dc(), block, drawing, 0xFFFFFFFF, FALSE, FALSE, nullptr, &where, 8.0, 8.0, 90), 1);
    EXPECT_EQ(canvas.at(8000, 20000), RGB(255, 0, 0)) << "turned a quarter";
}
