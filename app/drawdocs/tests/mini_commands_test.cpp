// The functional-name texts, the object commands the data objects carry out, the selection
// holder's answer, the layers and the shift after a change of the useful area.
#include "mini_fixture.h"

#include "framework/selection.h"

#include <algorithm>

namespace {

using minitest::CDonneeTest;
using minitest::MiniTest;

TEST_F(MiniTest, NameTextsAreDrawnOnTheirLayerTiedAndRemoved) {
    const DWORD s1 = AddSymbol(0, 0);
    CDonneeTest* object = AddData("a", {s1});
    object->m_strNomFonc = "K1";
    object->namePosition = POINT{0, 100};
    const DWORD activeBefore = EG_RetrieveLevelCalc(Sketch());
    CObArray objects;
    objects.Add(object);
    CPointArray area;
    ASSERT_TRUE(document.DessinerNomsFonctionnels(objects, &area));
    CDWordArray texts;
    object->GetTextes(texts);
    ASSERT_EQ(texts.GetSize(), 1);
    EXPECT_EQ(EG_GetCalcObj(Sketch(), texts[0]), 1u << 29) << "layer 30";
    EXPECT_EQ(document.GetDonnee(texts[0]), object);
    EXPECT_EQ(EG_RetrieveLevelCalc(Sketch()), activeBefore) << "the active layer is given back";
    LONG level = 0;
    DWORD style = 0;
    document.GetCalqueStyleNoms(&level, &style);
    EXPECT_EQ(level, 30);
    EXPECT_EQ(style, 0x201006u);

    object->events.clear();
    const DWORD text = texts[0];
    ASSERT_TRUE(document.RetirerNomsFonctionnels(objects, &area));
    RECT r;
    EXPECT_FALSE(EG_GetRectObject(Sketch(), text, FALSE, &r));
    EXPECT_NE(std::find(object->events.begin(), object->events.end(), std::make_pair(-4, LONG(text))),
              object->events.end()) << "told of the removal";
    EXPECT_EQ(area.GetSize(), 2);
}

TEST_F(MiniTest, SplitRejoinAndOrientGoToTheDataObjects) {
    const DWORD s1 = AddSymbol(0, 0), s2 = AddSymbol(300, 0), s3 = AddSymbol(600, 0);
    CDonneeTest* object = AddData("a", {s1, s2});
    CDonneeTest* separate = AddData("b", {s3});
    separate->m_dwEtat |= 0x4000;   // each of its objects turns separately
    Select({s1, s2, s3});
    ASSERT_TRUE(document.EclaterSelection(nullptr));
    EXPECT_EQ(object->events.back(), std::make_pair(-3, LONG(1)));

    ASSERT_TRUE(document.OrienterSelection(nullptr));
    EXPECT_EQ(object->oriented, std::vector<DWORD>{0}) << "once per data object";
    EXPECT_EQ(separate->oriented, std::vector<DWORD>{s3});
    EXPECT_TRUE(document.SelectionOrientable());
    separate->orientable = FALSE;
    EXPECT_FALSE(document.SelectionOrientable());

    Select({s1});
    object->related[1] = {s1};   // selecting s1 alone stays alone
    object->rejoint = 1;
    separate->rejoint = 0;
    ASSERT_TRUE(document.RecollerSelection(nullptr));
    std::vector<DWORD> selected = Selected();
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (std::vector<DWORD>{s1})) << "its related ids under code 1";
    object->related.erase(1);
    ASSERT_TRUE(document.RecollerSelection(nullptr));
    EXPECT_EQ(Selected().size(), 2u) << "a data object that rejoins selects all its ids";
}

TEST_F(MiniTest, TheSelectionHolderGetsTheDistinctDataObjects) {
    const DWORD s1 = AddSymbol(0, 0), s2 = AddSymbol(300, 0), loose = AddSymbol(600, 0);
    CDonneeTest* object = AddData("a", {s1, s2});
    CSelection holder;
    Select({s1, s2});
    ASSERT_TRUE(document.GetSelection(&holder));
    EXPECT_EQ(holder.GetNombreObjets(), 1);
    EXPECT_EQ(holder.GetObjet(0), object);
    EXPECT_EQ(holder.GetType(), 0);
    Select({s1, loose});
    document.GetSelection(&holder);
    EXPECT_EQ(holder.GetType(), 1) << "a selected object without data object";
}

TEST_F(MiniTest, LayersKeepThePlanAndTheActiveLayerVisible) {
    document.SetPage(2);
    const DWORD s1 = AddSymbol(0, 0);
    Select({s1});
    CPointArray area;
    ASSERT_TRUE(document.SetCalques(0x4, &area));
    EXPECT_EQ(EG_GetLevelView(Sketch()), 0x80000005u);
    EXPECT_EQ(EG_RetrieveLevelCalc(Sketch()), 0x80000000u);
    ASSERT_EQ(area.GetSize(), 2);
    EXPECT_EQ(area.ElementAt(0)->x, document.GetRectPage().left);
}

TEST_F(MiniTest, ObjectsFollowAChangeOfTheUsefulArea) {
    document.SetZoneUtile(RECT{100, 2000, 2800, 300});
    const DWORD right = AddSymbol(500, 500), left = AddSymbol(-900, -900);
    const DWORD plan = AddSymbol(1000, 1000, 100, 50, 0);
    ASSERT_TRUE(document.ApresChangementZoneUtile(RECT{0, 2100, 2970, 0}));
    RECT r;
    EG_GetRectObject(Sketch(), right, FALSE, &r);
    EXPECT_EQ(r.left, 600);
    EXPECT_EQ(r.bottom, 800);
    // Left of and below the origin, the far sides' changes count too.
    EG_GetRectObject(Sketch(), left, FALSE, &r);
    EXPECT_EQ(r.left, -900 + 100 - (2800 - 2970));
    EXPECT_EQ(r.bottom, -900 + 300 - (2000 - 2100));
    EG_GetRectObject(Sketch(), plan, FALSE, &r);
    EXPECT_EQ(r.left, 1000) << "the background plan stays";
}

TEST_F(MiniTest, TextsTakeTheDocumentsScale) {
    CPointArray area;
    POINT at{100, 100};
    ASSERT_TRUE(document.CreateText("Note", &at, &area));
    EXPECT_EQ(area.GetSize(), 2);
    EXPECT_FALSE(document.CreateText(nullptr, &at, &area));
    DWORD text = 0;
    for (DWORD id = 0; (id = EG_GetNextObject(Sketch(), 0xFFFFFFFF, id)) != 0;)
        text = id;
    DWORD style = 0;
    BYTE colour = 0;
    LONG height = 0;
    float expansion = 0;
    short angle = 0;
    ASSERT_TRUE(EG_GetTextAttributes(Sketch(), text, &style, &colour, &height, &expansion, &angle));
    EXPECT_EQ(height, 18) << "scale 10 x 1.8";
}

} // namespace
