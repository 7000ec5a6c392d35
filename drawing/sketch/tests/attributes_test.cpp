// Graphic attributes: the codes a drawing keeps for new objects, their conversion from
// older codes, widths, colours and changes of one object.
#include "attributes.h"
#include "sketch_fixture.h"

using namespace sketch;

TEST_F(DrawingTest, CurrentAttributesAreNormalisedOnTheWayIn) {
    struct Case { int (*change)(WORD, BYTE); BYTE (*read)(WORD); BYTE given, stored; };
    const Case cases[] = {
        {EG_ChangeColorTrait, EG_RetrieveColorTrait, 5, 110},
        {EG_ChangeColorTrait, EG_RetrieveColorTrait, 200, 10},
        {EG_ChangeColorBrush, EG_RetrieveColorBrush, 200, 134},
        {EG_ChangeColorText, EG_RetrieveColorText, 3, 30},
        {EG_ChangeTypeTrait, EG_RetrieveTypeTrait, 16, 6},
        {EG_ChangeTypeTrait, EG_RetrieveTypeTrait, 20, 5},
        {EG_ChangeTypeTrait, EG_RetrieveTypeTrait, 60, 60},
        {EG_ChangeSelectTrait, EG_RetrieveSelectTrait, 48, 8},
        {EG_ChangeSelectColor, EG_RetrieveSelectColor, 8, 134},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.change(drawing, c.given), 1);
        EXPECT_EQ(c.read(drawing), c.stored) << "given " << int(c.given);
    }
}

TEST_F(DrawingTest, RangeChecksRefuseAndKeepTheValue) {
    EXPECT_EQ(EG_ChangeTypeSelect(drawing, 4), 0);
    EXPECT_EQ(EG_RetrieveTypeSelect(drawing), 3);
    EXPECT_EQ(EG_ChangeTypeSelect(drawing, 2), 1);
    EXPECT_EQ(EG_ChangeTypeBrush(drawing, 9), 0);
    EXPECT_EQ(EG_ChangeTypeBrush(drawing, 0), 0);
    EXPECT_EQ(EG_ChangeTypeBrush(drawing, 8), 1);
    EXPECT_EQ(EG_RetrieveTypeBrush(drawing), 8);
    EXPECT_EQ(EG_ChangeProximity(drawing, 4), 1);
    EXPECT_EQ(EG_RetrieveProximity(drawing), 4);
    EXPECT_EQ(getI16(header() + hdr::kPickLogical), 4);
}

TEST_F(DrawingTest, WidthsComeFromTheDrawingTable) {
    const std::pair<BYTE, int> cases[] = {{7, 6}, {8, 10}, {60, 12}, {30, 1}, {1, 0}};
    for (auto [type, width] : cases) EXPECT_EQ(EG_RetrieveWidthTrait(drawing, type), width) << int(type);
    EXPECT_EQ(IG_DrawWidthPen(nullptr, 7), 0);
    std::string traces = tracesOf([] { EXPECT_EQ(IG_DrawWidthPen(nullptr, 17), -1); });
    EXPECT_NE(traces.find("IG_DrawWidthPen : Erreur (byTTr=11)"), std::string::npos) << traces;
}

TEST_F(DrawingTest, TextRotationIsKeptInTenths) {
    const std::pair<short, short> cases[] = {{450, 90}, {-90, 270}, {0, 0}, {359, 359}};
    for (auto [given, read] : cases) {
        ASSERT_EQ(EG_ChangeRotationText(drawing, given), 1);
        EXPECT_EQ(EG_RetrieveRotationText(drawing), read) << given;
    }
    EXPECT_EQ(getI16(header() + hdr::kTextAngle), 3590);
    EXPECT_EQ(EG_ChangeStyleText(drawing, 0x800006), 1);
    EXPECT_EQ(EG_RetrieveStyleText(drawing), 0x800006u);
    EXPECT_EQ(EG_RetrieveSizeText(drawing), 9);
    const BYTE sizes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    BYTE read[8] = {};
    EXPECT_EQ(EG_ChangeSizeChar(drawing, sizes), 1);
    EXPECT_EQ(EG_RetrieveSizeChar(drawing, read), 1);
    EXPECT_EQ(std::memcmp(sizes, read, 8), 0);
}

TEST(Colours, PaletteAndNearestColour) {
    EXPECT_EQ(EG_ColorToRGB(10), RGB(0, 0, 0));
    EXPECT_EQ(EG_ColorToRGB(134), RGB(255, 255, 255));
    EXPECT_EQ(EG_ColorToRGB(110), RGB(255, 0, 0));
    EXPECT_EQ(EG_ColorToRGB(14), RGB(0, 0, 255));
    EXPECT_EQ(EG_ColorToRGB(3), RGB(0, 255, 0));
    EXPECT_EQ(EG_ColorFromRGB(RGB(128, 128, 128)), 72);
    EXPECT_EQ(EG_ColorFromRGB(RGB(0, 0, 0)), 10);
    EXPECT_EQ(EG_ColorFromRGB(RGB(255, 255, 0)), 130);
}

TEST(InvalidDrawing, ExportsFailWithTheirTrace) {
    std::string traces = tracesOf([] {
        EXPECT_EQ(EG_RetrieveColorTrait(0), 0);
        EXPECT_EQ(EG_RetrieveWidthTrait(0, 6), -1);
        EXPECT_EQ(EG_ChangeColorTrait(0, 10), 0);
        EXPECT_EQ(EG_IsModify(0), 0);
        EXPECT_EQ(EG_SetWindowOrg(0, 1, 1), 0);
        EXPECT_EQ(EG_SetRealWindowExt(0, 1, 1), 0);
    });
    for (const char* line : {"Err. EG_RetrieveColorTrait\n", "Err. EG_RetrieveWidthTrait\n", "Err. EG_ChangeColorTrait\n",
                             "Err. EG_IsModify\n", "Err. EG_SetWindowOrg\n", "Err. EG_SetRealWindowOrg\n"})
        EXPECT_NE(traces.find(line), std::string::npos) << line << " in " << traces;
}

TEST_F(DrawingTest, ObjectChangesReturnThePreviousValueAndMarkTheDrawing) {
    POINT ends[2] = {{0, 0}, {100, 100}};
    DWORD seg = IG_SegCreate(drawing, header(), ends);
    RECT box{0, 100, 100, 0};
    DWORD ell = IG_EllCreate(drawing, header(), &box);
    EXPECT_EQ(EG_ModifyColorTrait(drawing, nullptr, 110, seg), 10);
    EXPECT_EQ(record(seg)[kLineColourAt], 110);
    EXPECT_EQ(EG_ModifyTypeTrait(drawing, nullptr, 8, seg), 6);
    EXPECT_EQ(EG_ModifyColorBrush(drawing, nullptr, 30, ell), 10);
    EXPECT_EQ(EG_ModifyTypeBrush(drawing, nullptr, 1, ell), 2);
    EXPECT_EQ(record(ell)[kFillTypeAt], 1);
    EXPECT_EQ(EG_IsModify(drawing), 1);
    EXPECT_EQ(EG_ModifyTypeBrush(drawing, nullptr, 9, ell), 0) << "out of range";
    std::string traces = tracesOf([&] { EXPECT_EQ(EG_ModifyColorBrush(drawing, nullptr, 30, seg), 0); });
    EXPECT_NE(traces.find("Index (4) incorrect\nEG_ModifyColorBrush\n"), std::string::npos) << traces;
}
