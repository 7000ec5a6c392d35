// Drag verification, the ghost drawn in XOR mode, and the drop of data objects.
#include "drawing_fixture.h"
#include "mini_fixture.h"

#include <algorithm>

namespace {

using minitest::CCadreNotant;
using minitest::CDonneeTest;
using minitest::MiniTest;
using minitest::RectangleCompact;

// A document whose ghost adjustment moves the point 7 units right, counting its calls.
class CDocAjuste : public CDocMini {
public:
    BOOL AjusterGhost(int, int, POINT* point, CDWordArray&) override {
        ++adjustments;
        point->x += 7;
        return TRUE;
    }
    int adjustments = 0;
};

TEST_F(MiniTest, AGhostAsWideOrAsHighAsTheUsefulAreaIsRefused) {
    document.SetZoneUtile(RECT{0, 500, 300, 0});
    struct Case {
        LONG w, h;
        BOOL fits;
    };
    const Case cases[] = {{300, 100, FALSE}, {299, 100, TRUE}, {100, 500, FALSE}, {100, 499, TRUE}};
    for (const Case& c : cases) {
        document.SetDraggedData(RectangleCompact(c.w, c.h), nullptr, TRUE);
        POINT at{0, 0};
        EXPECT_EQ(document.VerifierGhost(&at, FALSE), c.fits) << c.w << " x " << c.h;
    }
    // Without a background plan the whole format stands for the useful area.
    document.SetZoneUtile(RECT{0, 0, 0, 0});
    document.SetDraggedData(RectangleCompact(3000, 100), nullptr, TRUE);
    POINT at{0, 0};
    EXPECT_TRUE(document.VerifierGhost(&at, FALSE));
    document.SetDraggedData(RectangleCompact(5940, 100), nullptr, TRUE);
    EXPECT_FALSE(document.VerifierGhost(&at, FALSE));
}

TEST_F(MiniTest, APointTestedTwiceGivesTheFirstAnswerAndAdjustedPoint) {
    CDocAjuste adjusting;
    adjusting.SetDocData(&data);
    char title[64];
    RECT work;
    adjusting.New(&work, title);
    WORD compact = RectangleCompact(100, 50);
    const DWORD s = adjusting.AddCompactAsOneSymbol(compact, 0, 0, 1, FALSE);
    EG_FreeSketch(compact);
    EG_SelectObject(adjusting.GetSketch(0xFFFF), nullptr, s);
    adjusting.OnDebutDrag(5, 0, POINT{50, 25});
    POINT first{400, 300};
    const BOOL answer = adjusting.VerifierGhost(&first, TRUE);
    EXPECT_EQ(first.x, 407);
    POINT again{400, 300};
    EXPECT_EQ(adjusting.VerifierGhost(&again, TRUE), answer);
    EXPECT_EQ(again.x, 407) << "the adjusted point of the first call";
    EXPECT_EQ(adjusting.adjustments, 1) << "the second answer comes from the state";
    POINT other{410, 300};
    adjusting.VerifierGhost(&other, TRUE);
    EXPECT_EQ(adjusting.adjustments, 2);
}

// With Control pressed halfway through a drag, the ghost erased is the one shown, and the
// next one shown is the copy ghost.
TEST_F(MiniTest, ControlHalfwaySwitchesFromTheMoveGhostToTheCopyGhost) {
    const DWORD s1 = AddSymbol(0, 0), extra = AddSymbol(150, 0, 40, 40);
    CDonneeTest* object = AddData("a", {s1});
    object->related[5] = {s1};
    object->related[6] = {s1, extra};   // the copy ghost is wider
    Select({s1});
    document.SetPage(4);
    document.OnDebutDrag(5, 0, POINT{50, 25});
    ASSERT_NE(document.GetGhostDeplace(), 0);
    ASSERT_NE(document.GetGhostCopie(), 0);
    Canvas canvas;
    const std::vector<BYTE> blank = canvas.Pixels();
    POINT at{300, 300};
    document.DrawGhostAt(canvas.dc(), &at);   // shows the move ghost
    const std::vector<BYTE> moving = canvas.Pixels();
    EXPECT_NE(moving, blank);
    HoldKey(VK_CONTROL, true);
    document.DrawGhostAt(canvas.dc(), &at);   // erases the ghost shown
    EXPECT_EQ(canvas.Pixels(), blank) << "the ghost erased is the one that was shown";
    document.DrawGhostAt(canvas.dc(), &at);   // shows the copy ghost
    const std::vector<BYTE> copying = canvas.Pixels();
    EXPECT_NE(copying, blank);
    EXPECT_NE(copying, moving) << "the copy ghost is the wider one";
    document.DrawGhostAt(canvas.dc(), &at);
    EXPECT_EQ(canvas.Pixels(), blank);
    HoldKey(VK_CONTROL, false);
}

TEST_F(MiniTest, AddGhostKindTwoOutsideTheLevelsGoesOnLayer31) {
    document.SetDraggedData(RectangleCompact(100, 100), nullptr, TRUE);
    CPointArray area;
    const DWORD symbol = document.AddGhost(100, 100, 2, &area, 40);
    ASSERT_NE(symbol, 0u);
    EXPECT_EQ(EG_GetCalcObj(Sketch(), symbol), 0x80000000u);
    EXPECT_EQ(EG_GetObjectType(symbol), 10);
    EXPECT_EQ(document.GetGhost(), 0) << "the ghost is freed";
    EXPECT_EQ(document.AddGhost(0, 0, 2, &area, 3), 0u) << "no ghost: nothing";
}

TEST_F(MiniTest, ADroppedDataObjectIsTiedAndJoinsTheDocument) {
    CCadreNotant* child = OpenChildFrame();
    document.SetPage(4);
    CDonneeTest store("stock");
    auto* object = new CDonneeTest("esclave");
    store.AjouterEnfant(object, FALSE);
    document.SetDraggedData(RectangleCompact(100, 100), object, TRUE);
    EXPECT_EQ(document.GetModeGhost(), 256);
    CPointArray area;
    ASSERT_TRUE(document.DeposerGhost(500, 500, &area));
    EXPECT_EQ(object->m_pParent, data.m_pRacine);
    ASSERT_NE(object->m_dwCle, 0u);
    EXPECT_EQ(document.GetDonnee(object->m_dwCle), object);
    ASSERT_GE(child->notices.size(), 2u);
    EXPECT_EQ(child->notices[0].code, 6u);
    EXPECT_EQ(child->notices[0].objects[1], &store) << "with its previous parent";
    EXPECT_EQ(child->notices[1].code, 8u);
    EXPECT_EQ(document.GetModeGhost(), 0);
    EXPECT_EQ(document.GetGhost(), 0);
}

TEST_F(MiniTest, ADataObjectAlreadyInTheDocumentIsRefusedAndLeavesNoSymbol) {
    const DWORD s1 = AddSymbol(0, 0);
    CDonneeTest* object = AddData("a", {s1});
    const int before = document.GetMapElements()->GetCount();
    document.SetPage(4);
    document.SetDraggedData(RectangleCompact(100, 100), object, TRUE);
    ASSERT_TRUE(document.DeposerGhost(800, 800, nullptr));
    EXPECT_NE(std::find(traces.begin(), traces.end(), "!!!\tCDocMini::OnPostAdd - donn\xE9" "e d\xE9j\xE0 implant\xE9" "e\n"),
              traces.end());
    EXPECT_EQ(document.GetMapElements()->GetCount(), before) << "no tie";
    int objects = 0;
    for (DWORD id = 0; (id = EG_GetNextObject(Sketch(), 0xFFFFFFFF, id)) != 0;)
        ++objects;
    EXPECT_EQ(objects, 1) << "the dropped symbols went again";
}

} // namespace
