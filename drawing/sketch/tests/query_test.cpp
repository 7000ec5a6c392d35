// Creating objects through the exports and reading them back.
#include <cstring>

#include "sketch_fixture.h"
#include "symbols.h"
#include "texts.h"

using namespace sketch;

class QueryTest : public DrawingTest {};

TEST_F(QueryTest, CreatorsMakeTheirObjectsWithTheCurrentAttributes) {
    POINT one[1] = {{0, 0}};
    std::string traces = tracesOf([&] { EXPECT_EQ(EG_CreatePolyline(drawing, nullptr, one, 1, FALSE), 0u); });
    EXPECT_NE(traces.find("Refus cr\xc3\xa9" "ation PLL (1 points)"), std::string::npos) << traces;
    EXPECT_NE(traces.find("Err. EG_CreatePolyline"), std::string::npos);
    RECT r{0, 100, 200, 0};
    DWORD rect = EG_CreateRectangle(drawing, nullptr, &r, FALSE);
    RECT got{};
    ASSERT_EQ(EG_GetRectObject(drawing, rect, FALSE, &got), 1);
    EXPECT_EQ(got.top, 100);
    EXPECT_EQ(got.right, 200);
    BOOL closed = FALSE, isRectangle = FALSE;
    EXPECT_EQ(EG_GetNbrVertex(drawing, rect, &closed, &isRectangle), 0);
    EXPECT_TRUE(isRectangle);
    POINT centre{100, 100};
    DWORD circle = EG_CreateCircle(drawing, nullptr, &centre, 50, FALSE);
    EG_GetRectObject(drawing, circle, FALSE, &got);
    EXPECT_EQ(got.left, 50);
    EXPECT_EQ(got.top, 150);
    POINT aligned[3] = {{0, 0}, {5, 5}, {10, 10}};
    EXPECT_EQ(EG_GetObjectType(EG_CreateArc(drawing, nullptr, aligned, FALSE)), kSeg);
    EXPECT_EQ(EG_GetObjectType(0x00030009), 9);
    // Selection 1 replaces, 2 adds.
    POINT seg[2] = {{0, 0}, {10, 10}};
    for (int i = 0; i < 3; ++i) EG_CreateSegment(drawing, nullptr, seg, 2);
    EXPECT_EQ(EG_GetNbSelObj(drawing), 3);
    EG_CreateSegment(drawing, nullptr, seg, 2);
    EXPECT_EQ(EG_GetNbSelObj(drawing), 4);
    EG_CreateSegment(drawing, nullptr, seg, 1);
    EXPECT_EQ(EG_GetNbSelObj(drawing), 1);
}

TEST_F(QueryTest, TextsAndAttributesReadBack) {
    POINT at{0, 0};
    header()[hdr::kTextColour] = 110;
    DWORD text = EG_CreateText(drawing, nullptr, "ABCDEFG", &at, FALSE);
    char buffer[5];
    EXPECT_EQ(EG_GetTexteAttribut(drawing, text, nullptr, buffer, 5), 4);
    EXPECT_STREQ(buffer, "ABCD");
    BYTE lineType = 1, lineColour = 0, fillType = 1, fillColour = 1;
    ASSERT_EQ(EG_GetObjectAttributes(drawing, text, &lineType, &lineColour, &fillType, &fillColour), 1);
    EXPECT_EQ(lineColour, 110);
    EXPECT_EQ(lineType + fillType + fillColour, 0);
    char value[20];
    EXPECT_EQ(EG_GetTextValue(drawing, text, sizeof value, value), 7u);
    EXPECT_EQ(EG_IsObjectNull(drawing), 0);
    DWORD generic = 0, symbol = 0;
    EXPECT_EQ(EG_GetAttUsers(drawing, text, &generic, &symbol), 0);
    ASSERT_EQ(EG_DestroyObject(drawing, text), 1);
    EXPECT_EQ(EG_IsObjectNull(drawing), 1);
}

TEST_F(QueryTest, AdditionalDataIsKeptPerObject) {
    EXPECT_EQ(EG_DefineAdditionalData(drawing, kSeg, 8), 8);
    EXPECT_EQ(EG_DefineAdditionalData(drawing, kSeg, 0), 8);
    POINT seg[2] = {{0, 0}, {10, 10}};
    DWORD id = EG_CreateSegment(drawing, nullptr, seg, FALSE);
    DWORD value = 0xCAFEBABE, back = 0;
    ASSERT_EQ(EG_SetAdditionalData(drawing, id, 4, 4, &value), 1);
    ASSERT_EQ(EG_GetAdditionalData(drawing, id, 4, 4, &back), 1);
    EXPECT_EQ(back, value);
    EXPECT_EQ(EG_GetAdditionalData(drawing, id, 6, 4, &back), 0) << "beyond the block";
    EXPECT_EQ(EG_DefineAdditionalData(drawing, 20, 8), 0xFFFF);
    EXPECT_EQ(EG_DefineAdditionalData(drawing, kSeg, -1), 0);
}

TEST_F(QueryTest, ASelectionThatCannotTurnIsLeftAsItWas) {
    POINT at{1000, 1000};
    DWORD text = EG_CreateText(drawing, nullptr, "turns", &at, TRUE);
    POINT seg[2] = {{0, 0}, {100, 0}};
    EG_CreateSegment(drawing, nullptr, seg, 2);
    EXPECT_EQ(EG_TransformSelectObject(drawing, nullptr, 1.0, 1.0, 450, 0, 0, 0), 0);
    short angle = -1;
    EG_GetTextAttributes(drawing, text, nullptr, nullptr, nullptr, nullptr, &angle);
    EXPECT_EQ(angle, 0) << "the text did not turn without the segment";
    EXPECT_EQ(EG_TransformSelectObject(drawing, nullptr, 1.0, 1.0, 900, 0, 0, 0), 1);
    EG_GetTextAttributes(drawing, text, nullptr, nullptr, nullptr, nullptr, &angle);
    EXPECT_EQ(angle, 900);
}

TEST_F(QueryTest, ObjectDataAnswersVerticesWithTheirPoint) {
    POINT points[3] = {{-2147483647 - 1, 2147483647}, {0, -1}, {70000, -70000}};
    DWORD line = EG_CreatePolyline(drawing, nullptr, points, 3, FALSE);
    ASSERT_NE(line, 0u);
    int n = 0;
    for (DWORD v = EG_GetNextVertex(drawing, line, 0); v; v = EG_GetNextVertex(drawing, line, v), ++n) {
        BYTE record[12];
        std::memset(record, 0xEE, sizeof record);
        ASSERT_EQ(EG_GetObjectData(drawing, v, sizeof record, record), 1);
        EXPECT_EQ(getPoint(record).x, points[n].x);
        EXPECT_EQ(getPoint(record).y, points[n].y);
        EXPECT_EQ(record[8], 0xEE) << "a vertex answers its 8 bytes only";
    }
    EXPECT_EQ(n, 3);
}

TEST_F(QueryTest, AttributeTextsTakeANewValueAndCharacteristic) {
    WORD scratch = newDrawing(FALSE);
    POINT ends[2] = {{0, 0}, {10, 10}};
    IG_SegCreate(scratch, headerOf(scratch), ends);
    DWORD block = EG_VCompactCreate(scratch, nullptr, 0);
    freeDrawing(scratch);
    POINT where{100, 100};
    DWORD symbol = EG_CreateSymbol(drawing, nullptr, WORD(block), "SYM", &where, 1.0, 0, FALSE, 42, "a symbol");
    EG_VCompactFree(&block);
    DWORD attribute = IG_AttrCreate(drawing, header(), symbol, "REF", "Reference", "K7", &where, nullptr, 0, 0, 0, 0);
    ASSERT_NE(attribute, 0u);
    RECT before = rectOf(attribute);

    DWORD characteristic = 0xFEDCBA98;
    EXPECT_EQ(EG_ChangeCaracAndAttTexte(drawing, nullptr, symbol, &characteristic, "K7-longer", "REF"), attribute);
    char value[32];
    EXPECT_EQ(EG_GetTexteAttribut(drawing, symbol, "REF", value, sizeof value), 9);
    EXPECT_STREQ(value, "K7-longer");
    EXPECT_EQ(getU32(record(attribute).data() + kTxtCharacteristic), 0xFEDCBA98u);
    EXPECT_GT(rectOf(attribute).right, before.right) << "the rectangle follows the longer string";
    // The text itself, the characteristic alone.
    characteristic = 0;
    EXPECT_EQ(EG_ChangeCaracAndAttTexte(drawing, nullptr, attribute, &characteristic, nullptr, nullptr), attribute);
    EXPECT_EQ(getU32(record(attribute).data() + kTxtCharacteristic), 0u);
    EXPECT_EQ(EG_GetTexteAttribut(drawing, attribute, nullptr, value, sizeof value), 9);

    // Not a text, no such attribute, a string too long: nothing changes.
    std::string tooLong(kTextMaxLength + 1, 'x');
    std::string traces = tracesOf([&] {
        EXPECT_EQ(EG_ChangeCaracAndAttTexte(drawing, nullptr, symbol, &characteristic, "x", nullptr), 0u);
        EXPECT_EQ(EG_ChangeCaracAndAttTexte(drawing, nullptr, symbol, &characteristic, "x", "NONE"), 0u);
        characteristic = 5;
        EXPECT_EQ(EG_ChangeCaracAndAttTexte(drawing, nullptr, symbol, &characteristic, tooLong.c_str(), "REF"), 0u);
    });
    EXPECT_NE(traces.find("Err. EG_ChangeCaracAndAttTexte"), std::string::npos) << traces;
    EXPECT_EQ(getU32(record(attribute).data() + kTxtCharacteristic), 0u);
    EXPECT_EQ(EG_GetTexteAttribut(drawing, attribute, nullptr, value, sizeof value), 9);
}
