// The drawing as a data zone: its schema in both forms, the header and its defaults, and
// the layer records.
#include <set>

#include "selection.h"
#include "sketch_fixture.h"

using namespace sketch;

namespace {

std::set<int> typesOf(WORD zone) {
    std::set<int> types;
    int next = 0;
    for (int index = 0; DM_TypGnr(zone, WORD(index), nullptr, nullptr, &next) == 0 && next; index = next)
        types.insert(next);
    return types;
}

std::set<int> expectedCompactTypes() {
    return {2, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 31, 32, 33};
}

} // namespace

TEST_F(DrawingTest, NewDrawingHasTheExtendedSchemaOneHeaderAndEightLayers) {
    std::set<int> types = typesOf(drawing);
    std::set<int> expected = expectedCompactTypes();
    expected.insert(26);
    for (int field : {35, 40, 41, 42, 43, 44, 50, 51, 52, 53, 55, 56, 57, 58, 59, 60, 65, 66, 67, 68, 69, 70, 75, 76,
                      77, 78, 79, 85, 86, 87, 88, 89, 90, 91, 92, 93, 95, 96, 97, 98, 99, 100, 101, 105, 106, 110,
                      115, 120, 126})
        expected.insert(field);
    EXPECT_EQ(types, expected);
    EXPECT_EQ(IG_DataIsCompact(drawing), 0);
    EXPECT_EQ(DM_RECNbr(drawing, kHdr), 1);
    EXPECT_TRUE(DM_RECExi(drawing, 0x00010002));
    EXPECT_EQ(EG_GetHDRdwid(), 0x00010002u);
    for (int n = 1; n <= 8; ++n) {
        const BYTE* layer = static_cast<const BYTE*>(DM_RECAdr(drawing, DWORD(n) * 0x10000 + 17));
        ASSERT_NE(layer, nullptr) << "layer " << n;
        EXPECT_STREQ(reinterpret_cast<const char*>(layer), ("CALQUE" + std::to_string(n)).c_str());
        EXPECT_EQ(getU32(layer + 40), 1u << (n - 1));
    }
    EXPECT_EQ(DM_RECNbr(drawing, kCal), 8);
    for (int type = kSeg; type <= kBmp; ++type) EXPECT_EQ(DM_RECNbr(drawing, WORD(type)), 0);
    char info[DM_INFO_SIZE];
    ASSERT_EQ(DM_DatInf(drawing, 0, DM_INFO_SIZE, info), 0);
    EXPECT_EQ(getU16(reinterpret_cast<BYTE*>(info)), 32);
    EXPECT_EQ(getU16(reinterpret_cast<BYTE*>(info) + 2), 2);
    EXPECT_STREQ(info + 4, "Sketch32");
    EXPECT_STREQ(info + 104, "R.TALVEN");
}

TEST_F(DrawingTest, HeaderCarriesItsDefaults) {
    const BYTE* h = header();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(h), 8), "Sketch32");
    const BYTE sizes[8] = {2, 2, 3, 4, 5, 6, 9, 11}, widths[10] = {0, 6, 10, 10, 10, 10, 10, 10, 10, 10};
    EXPECT_EQ(std::memcmp(h + 14, sizes, 8), 0);
    EXPECT_EQ(std::memcmp(h + 30, widths, 10), 0);
    EXPECT_EQ(getU32(h + 22), 0x00010011u);
    EXPECT_EQ(getU32(h + 26), 0xFFFFFFFFu);
    const std::pair<int, int> bytes[] = {{41, 1}, {42, 3}, {43, 110}, {44, 2}, {45, 10}, {46, 10}, {47, 6},
                                         {48, 10}, {49, 2}, {56, 10}, {57, 0}, {210, 0}, {211, 0}, {212, 0}};
    for (auto [offset, value] : bytes) EXPECT_EQ(h[offset], value) << "offset " << offset;
    EXPECT_EQ(getU32(h + 50), 3u);
    EXPECT_EQ(getI16(h + 78), 10);
    RECT work = getRect(h + 194);
    EXPECT_EQ(work.left, 0);
    EXPECT_EQ(work.top, 32767);
    EXPECT_EQ(work.right, 32767);
    EXPECT_EQ(work.bottom, 0);
    EXPECT_NE(getU16(h + 160), 0) << "the header owns a string table";
}

TEST(DrawingForms, CompactDrawingLacksTheSelectionAndTheFieldNames) {
    WORD compact = newDrawing(TRUE);
    ASSERT_NE(compact, 0);
    EXPECT_EQ(IG_DataIsCompact(compact), 1);
    EXPECT_EQ(typesOf(compact), expectedCompactTypes());
    EXPECT_EQ(freeDrawing(compact), 0);
}

TEST_F(DrawingTest, ConvertingToCompactAndBackKeepsTheSchemaAndEmptiesTheSelection) {
    POINT ends[2] = {{10, 10}, {100, 100}};
    DWORD id = IG_SegCreate(drawing, header(), ends);
    ASSERT_EQ(IG_ListSelPutObj(drawing, header(), id, nullptr), 0);
    std::set<int> before = typesOf(drawing);
    ASSERT_EQ(IG_DataEtdMakCpt(drawing), 0);
    EXPECT_EQ(IG_DataIsCompact(drawing), 1);
    EXPECT_FALSE(isSelected(record(id).data()));
    EXPECT_EQ(typesOf(drawing), expectedCompactTypes());
    ASSERT_EQ(IG_DataCptMakEtd(drawing), 0);
    EXPECT_EQ(typesOf(drawing), before);
    std::vector<DWORD> selected;
    ASSERT_TRUE(selectedObjects(drawing, selected));
    EXPECT_TRUE(selected.empty());
}

TEST_F(DrawingTest, UnknownHeaderOperationsFailAndChangeNothing) {
    for (int operation : {0, 5}) {
        std::string traces = tracesOf([&] { EXPECT_EQ(IG_DataOperation(drawing, header(), operation), 1); });
        EXPECT_NE(traces.find("Code opération INCORRECT"), std::string::npos) << traces;
    }
    EXPECT_EQ(DM_RECNbr(drawing, kHdr), 1);
    BYTE image[kHeaderSize];
    std::memset(image, 0xAA, sizeof image);
    ASSERT_EQ(IG_DataOperation(0, image, 4), 0);
    EXPECT_EQ(std::memcmp(image, header(), 58), 0) << "operation 4 writes the same defaults";
    EXPECT_EQ(image[60], 0xAA) << "bytes 58 to 77 are left as they were";
}

TEST_F(DrawingTest, LayersAreFoundCreatedAndCarriedOver) {
    DWORD layer = 0;
    EXPECT_EQ(IG_CalcCreateNew(drawing, 0x80, nullptr, &layer), -1);
    EXPECT_EQ(layer, 8u * 0x10000 + 17);
    EXPECT_EQ(IG_CalcCreateNew(drawing, 0x100, nullptr, &layer), 0);
    EXPECT_EQ(layer, 9u * 0x10000 + 17);
    EXPECT_STREQ(static_cast<const char*>(DM_RECAdr(drawing, layer)), "CALQUE9");

    // Masks that name no single layer create nothing.
    for (DWORD mask : {DWORD(0), DWORD(0x300)}) {
        EXPECT_GT(IG_CalcCreateNew(drawing, mask, nullptr, &layer), 0) << mask;
        EXPECT_NE(IG_CalcLocate(drawing, mask, TRUE, &layer), 0) << mask;
    }
    EXPECT_EQ(DM_RECNbr(drawing, kCal), 9);
    std::string longName(40, 'x');
    EXPECT_GT(IG_CalcCreateNew(drawing, 0x400, longName.c_str(), nullptr), 0);

    WORD other = newDrawing(FALSE);
    ASSERT_NE(other, 0);
    ASSERT_EQ(IG_CalcCreateNew(drawing, 0x1000, "Cotes", &layer), 0);
    DWORD carried = 0;
    ASSERT_EQ(IG_CalcCopIfNeed(drawing, layer, other, &carried), 0);
    EXPECT_EQ(carried, 13u * 0x10000 + 17);
    EXPECT_STREQ(static_cast<const char*>(DM_RECAdr(other, carried)), "Cotes");
    EXPECT_EQ(IG_CalcCopIfNeed(drawing, layer, drawing, &carried), 0);
    EXPECT_EQ(carried, layer);
    EXPECT_EQ(freeDrawing(other), 0);
}

TEST_F(DrawingTest, DeletingALayerRefusesObjectsUnlessAskedAndMovesTheCurrentLayer) {
    POINT ends[2] = {{10, 10}, {100, 100}};
    DWORD segment = IG_SegCreate(drawing, header(), ends);
    DWORD first = layerId(1);
    std::string traces = tracesOf([&] { EXPECT_NE(IG_CalcDelete(drawing, first, FALSE, nullptr), 0); });
    EXPECT_NE(traces.find("Suppression calque non vide refusée"), std::string::npos) << traces;
    EXPECT_TRUE(DM_RECExi(drawing, first));

    putU32(header() + hdr::kCurrentLayer, layerId(3));
    ASSERT_EQ(IG_CalcDelete(drawing, layerId(3), FALSE, nullptr), 0);
    EXPECT_EQ(getU32(header() + hdr::kCurrentLayer), first) << "layer 1 becomes current";

    RECT repaint{};
    ASSERT_EQ(IG_CalcDelete(drawing, first, TRUE, &repaint), 0);
    EXPECT_FALSE(DM_RECExi(drawing, segment));
    EXPECT_EQ(repaint.right, 100);
    EXPECT_EQ(getU32(header() + hdr::kCurrentLayer), layerId(2)) << "the first remaining layer";
    EXPECT_TRUE(rectIsEmpty(getRect(header() + hdr::kExtent)));
}
