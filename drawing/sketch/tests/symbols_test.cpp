// Symbols: generic symbols shared by name or private, their placement, attribute texts,
// characteristic words, and symbols painted and copied.
#include "sketch_fixture.h"
#include "symbols.h"
#include "texts.h"
#include "vcompact.h"

using namespace sketch;

class SymbolTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The graphics: one segment from (0, 0) to (100, 0), made in a scratch drawing.
        WORD scratch = newDrawing(FALSE);
        POINT ends[2] = {{0, 0}, {100, 0}};
        headerOf(scratch)[hdr::kLineColour] = 110;
        IG_SegCreate(scratch, headerOf(scratch), ends);
        block = WORD(EG_VCompactCreate(scratch, nullptr, 0));
        POINT other[2] = {{0, 0}, {0, 100}};
        IG_SegCreate(scratch, headerOf(scratch), other);
        otherBlock = WORD(EG_VCompactCreate(scratch, nullptr, 0));
        freeDrawing(scratch);
    }
    void TearDown() override {
        DWORD b = block, o = otherBlock;
        EG_VCompactFree(&b), EG_VCompactFree(&o);
        DrawingTest::TearDown();
    }
    DWORD place(LPCSTR name, POINT at, double scale = 1, short degrees = 0, WORD from = 0) {
        return EG_CreateSymbol(drawing, nullptr, from ? from : block, name, &at, scale, degrees, FALSE, 0, "label");
    }
    WORD block = 0, otherBlock = 0;
};

TEST_F(SymbolTest, NamedGenericSymbolsAreSharedWhenTheirGraphicsMatch) {
    DWORD first = place("RELAY", {0, 0}), second = place("RELAY", {500, 500});
    ASSERT_NE(first, 0u);
    EXPECT_EQ(EG_SymbolGetGeneric(drawing, first), EG_SymbolGetGeneric(drawing, second));
    DWORD third = place("RELAY", {0, 0}, 1, 0, otherBlock);
    DWORD generic = EG_SymbolGetGeneric(drawing, third);
    EXPECT_NE(generic, EG_SymbolGetGeneric(drawing, first));
    char name[40] = {}, label[80] = {};
    WORD graphics = 0;
    ASSERT_EQ(EG_GetGenericSymDef(drawing, generic, &graphics, name, label), 1);
    EXPECT_EQ(std::string(name).rfind("__Sketch2__", 0), 0u) << name;
    EXPECT_STREQ(label, "label");
    EXPECT_NE(graphics, otherBlock) << "the drawing keeps its own copy";
    DWORD found = 0;
    ASSERT_EQ(EG_LocateGenericSym(drawing, "RELAY", &found), 1);
    EXPECT_EQ(found, EG_SymbolGetGeneric(drawing, first));
    EXPECT_EQ(EG_GenericGetNxtOcc(drawing, found, 0), first);
    EXPECT_EQ(EG_GenericGetNxtOcc(drawing, found, first), second);
    EXPECT_EQ(EG_GenericGetNxtOcc(drawing, found, second), 0u);
    // Placing by name alone finds the generic symbol.
    POINT at{10, 10};
    EXPECT_NE(EG_CreateSymbol(drawing, nullptr, 0, "RELAY", &at, 1.0, 0, FALSE, 0, nullptr), 0u);
}

TEST_F(SymbolTest, PlacementTurnsAndScalesTheGraphics) {
    DWORD id = place("LAMP", {1000, 2000}, 2.0, 90);
    ASSERT_NE(id, 0u);
    RECT r = rectOf(id);
    EXPECT_EQ(r.left, 1000);
    EXPECT_EQ(r.right, 1000);
    EXPECT_EQ(r.bottom, 2000);
    EXPECT_EQ(r.top, 2200);
    std::string traces = tracesOf([&] { EXPECT_EQ(place("LAMP", {0, 0}, 1.0, 45), 0u); });
    EXPECT_NE(traces.find("Angle de rotation 45.0 degr"), std::string::npos) << traces;
}

TEST_F(SymbolTest, APrivateGenericSymbolCarriesItsPlacementInItsBlock) {
    DWORD id = place("", {300, 400});
    ASSERT_NE(id, 0u);
    DWORD generic = EG_SymbolGetGeneric(drawing, id);
    WORD graphics = 0;
    EG_GetGenericSymDef(drawing, generic, &graphics, nullptr, nullptr);
    RECT r{};
    EG_VCompactGetRect(graphics, FALSE, &r);
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.right, 400);
    EgTransform move{1, 1, 0, 50, 0};
    ASSERT_EQ(IG_DataObjTransf(drawing, header(), id, &move, TRUE, nullptr), 0);
    EG_VCompactGetRect(graphics, FALSE, &r);
    EXPECT_EQ(r.left, 350) << "moving the symbol moves its block";
    EXPECT_EQ(rectOf(id).left, 350);
}

TEST_F(SymbolTest, TheLastSymbolTakesItsGenericSymbolAlong) {
    DWORD id = place("GONE", {0, 0});
    ASSERT_EQ(DM_RECNbr(drawing, kSyg), 1);
    ASSERT_EQ(IG_SymbDelete(drawing, header(), id, nullptr), 0);
    EXPECT_EQ(DM_RECNbr(drawing, kSyg), 0);
}

TEST_F(SymbolTest, AttributesAreNamedOncePerSymbolAndFoundByName) {
    DWORD symbol = place("MOTOR", {0, 0});
    POINT at{0, -100};
    DWORD text = IG_AttrCreate(drawing, header(), symbol, "REF", "Reference", "M1", &at, nullptr, 0, 0, 0, 0);
    ASSERT_NE(text, 0u);
    std::string traces = tracesOf([&] {
        EXPECT_EQ(IG_AttrCreate(drawing, header(), symbol, "REF", nullptr, "M2", &at, nullptr, 0, 0, 0, 0), 0u);
    });
    EXPECT_NE(traces.find("L'attribut 'REF' existe d"), std::string::npos) << traces;
    DWORD found = 0;
    ASSERT_EQ(IG_SymbAttLocate(drawing, header(), symbol, "REF", &found), 0);
    EXPECT_EQ(found, text);
    EXPECT_EQ(IG_TxtIsAnAttr(drawing, text), symbol);
    ASSERT_EQ(EG_ModifyCarac(drawing, text, 77), 1);
    ASSERT_EQ(EG_ModifyCarac(drawing, symbol, 77), 1);
    EXPECT_EQ(EG_GetObjectByCarac(drawing, 0, 77), text) << "type 0 searches texts only";
    EXPECT_EQ(EG_GetObjectByCarac(drawing, 10, 77), symbol);
    EXPECT_EQ(EG_RetrieveCarac(drawing, text), 77u);
    traces = tracesOf([&] { EXPECT_EQ(EG_ModifyCarac(drawing, layerId(1), 1), 0); });
    EXPECT_NE(traces.find("Mauvais type d'entit"), std::string::npos) << traces;
    // Deleting the symbol leaves its text as a plain text.
    ASSERT_EQ(IG_SymbDelete(drawing, header(), symbol, nullptr), 0);
    EXPECT_EQ(IG_TxtIsAnAttr(drawing, text), 0u);
    EXPECT_EQ(DM_RECNbr(drawing, kAtg), 0);
    EXPECT_EQ(DM_RECNbr(drawing, kTxt), 1);
}

TEST_F(SymbolTest, GenericSymbolsAreRenamedOnlyToFreeNames) {
    DWORD generic = EG_SymbolGetGeneric(drawing, place("A", {0, 0}));
    std::string traces = tracesOf([&] { EXPECT_EQ(EG_SetGenericSymDef(drawing, generic, 1, "A"), 0); });
    EXPECT_NE(traces.find("Nom 'A' d"), std::string::npos) << traces;
    EXPECT_EQ(EG_SetGenericSymDef(drawing, generic, 1, "B"), 1);
    EXPECT_EQ(EG_SetGenericSymDef(drawing, generic, 2, "new label"), 1);
    char name[40], label[80];
    EG_GetGenericSymDef(drawing, generic, nullptr, name, label);
    EXPECT_STREQ(name, "B");
    EXPECT_STREQ(label, "new label");
    EXPECT_EQ(EG_SetGenericSymDef(drawing, generic, 3, "x"), 0);
}

TEST_F(SymbolTest, SymbolsArePaintedAndCopiedWithTheirAttributes) {
    DWORD symbol = place("PAINT", {8000, 16000}, 80.0);
    POINT at{8000, 15000};
    IG_AttrCreate(drawing, header(), symbol, "REF", nullptr, "K1", &at, nullptr, 0, 0, 0, 0);
    MemoryCanvas canvas(500, 500);
    ASSERT_EQ(EG_GetMetricDC(drawing, canvas.dc()), 1);
    ASSERT_EQ(EG_RestoreScreen(drawing, canvas.dc(), nullptr), 1);
    EXPECT_EQ(canvas.at(12000, 16000), RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(12000, 18000), RGB(255, 255, 255));

    WORD other = newDrawing(FALSE);
    ASSERT_EQ(IG_DataAppend(drawing, header(), 0xFFFFFFFF, FALSE, FALSE, nullptr, other, headerOf(other), FALSE, FALSE), 0);
    EXPECT_EQ(DM_RECNbr(other, kSym), 1);
    EXPECT_EQ(DM_RECNbr(other, kSyg), 1);
    DWORD copy = 0, text = 0;
    DM_RECNxt(other, kSym, 0, &copy);
    DWORD found = 0;
    ASSERT_EQ(IG_SymbAttLocate(other, headerOf(other), copy, "REF", &found), 0);
    EXPECT_NE(found, 0u) << "the copy carries its attribute";
    DM_RECNxt(other, kTxt, 0, &text);
    EXPECT_EQ(found, text);
    EXPECT_EQ(freeDrawing(other), 0);
}
