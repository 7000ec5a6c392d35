// The framework drawing document's names, called through their table with the grammar's
// calling form, with and without an active framework drawing document.
#include "mini_fixture.h"

#include "drawdocs/apmin_doc_names.h"
#include "drawdocs/decor_names.h"
#include "drawdocs/doc_names.h"

#include "framework/main_frame.h"
#include "framework/selection.h"

#include <memory>
#include <string>

namespace {

using minitest::CDonneeTest;
using minitest::MiniTest;

template <size_t N> MonitorActionFn<N> Named(const char* name) {
    return reinterpret_cast<MonitorActionFn<N>>(GetApminDocFunctionByName(name));
}

MonitorCell Cell(const void* p) { return reinterpret_cast<MonitorCell>(p); }

const char* const kNames[] = {
    "ApminCreate_Doc", "ApminSetSegment_Doc", "ApminSetType_Doc", "ApminGetType_Doc", "ApminSetInfoGen_Doc",
    "ApminSetInfoFondPlan_Doc", "ApminEstDessinVide_Doc", "ApminSetFormat_Doc", "ApminSetFondPlan_Doc",
    "ApminGetZoneUtile_Doc", "ApminApresChangementZoneUtile_Doc", "ApminSetDocData_Doc", "ApminSetDraggedData_Doc",
    "ApminSetGhostData_Doc", "ApminAddGhostData_Doc", "ApminSetPage_Doc", "ApminSetCalques_Doc",
    "ApminEmptySelection_Doc", "ApminDeleteSelection_Doc", "ApminRenvoiSelection_Doc",
    "ApminSuppressionGrafSelection_Doc", "ApminSuppressionGrafEntites", "ApminEclaterSelection_Doc",
    "ApminRecollerSelection_Doc", "ApminOrienterSelection_Doc", "ApminSelectionOrientable_Doc",
    "ApminGetSelection_Doc", "ApminGetGrafData_Doc", "ApminSelectionPoint_Doc", "ApminAfficherSketchMnuCtx_Doc",
    "ApminDropDraggedData_Doc", "ApminDrawGhost_Doc", "ApminStartDrag_Doc", "ApminSetNomFonc_Doc",
    "ApminMAJIntegreNomFonc_Doc", "ApminGetNombrePagesNonVide_Doc", "ApminSetNbPagesMax_Doc"};

// A child frame that keeps a selection holder, for "ApminSuppressionGrafSelection_Doc".
class CCadreSelection : public minitest::CCadreNotant, public CCadreAvecSelection {
public:
    CSelection* GetSelection() override { return &selection; }
    LONG GetActionsSelection(const CObArray&, WORD) override { return 0; }
    CSelection selection;
};

class ApminNames : public MiniTest {
protected:
    void SetUp() override {
        MiniTest::SetUp();
        ASSERT_EQ(GetActiveDocument(), nullptr);
    }
    void TearDown() override {
        Activate(nullptr);
        MiniTest::TearDown();
    }
    static void Activate(CDocBas* document) {
        reinterpret_cast<MonitorActionFn<1>>(GetDocBaseFunctionByName("DocActivate"))(Cell(document));
    }
};

TEST_F(ApminNames, TheTableHoldsItsNamesInOrderAndFallsBackToTheDecor) {
    ASSERT_EQ(ApminDocNames().count, std::size(kNames));
    for (size_t i = 0; i < std::size(kNames); ++i) {
        EXPECT_STREQ(ApminDocNames().entries[i].name, kNames[i]);
        EXPECT_EQ(GetApminDocFunctionByName(kNames[i]), ApminDocNames().entries[i].function);
    }
    EXPECT_EQ(GetApminDocFunctionByName("DocCreateSketch"), GetDecorFunctionByName("DocCreateSketch"));
    EXPECT_EQ(GetApminDocFunctionByName("DocActivate"), GetDocBaseFunctionByName("DocActivate"));
    EXPECT_EQ(GetApminDocFunctionByName("apminsettype_doc"), nullptr) << "case counts";
    EXPECT_EQ(GetApminDocFunctionByName("ApminSuppressionGrafEntites_Doc"), nullptr);
    CMainFrame frame;
    EXPECT_EQ(frame.GetAction("ApminSetType_Doc"), GetApminDocFunctionByName("ApminSetType_Doc"));
}

TEST_F(ApminNames, WithoutADocumentTheyFailOrDoNothing) {
    LONG value = 4;
    RECT rect{};
    EXPECT_EQ(Named<1>("ApminSetSegment_Doc")(Cell(&value))->result, 0);
    EXPECT_EQ(Named<1>("ApminGetType_Doc")(Cell(&value))->result, 0);
    EXPECT_EQ(Named<1>("ApminGetZoneUtile_Doc")(Cell(&rect))->result, 0);
    EXPECT_EQ(Named<1>("ApminEmptySelection_Doc")(0)->result, 1);
    EXPECT_EQ(Named<0>("ApminStartDrag_Doc")()->result, 1);
    MonitorCell data = 5;
    EXPECT_EQ(Named<1>("ApminGetGrafData_Doc")(Cell(&data))->result, 1);
    EXPECT_EQ(data, 0);
    // A decor document is not a framework drawing document.
    CDocSketch decor;
    Activate(&decor);
    EXPECT_EQ(Named<1>("ApminGetType_Doc")(Cell(&value))->result, 0);
    Activate(nullptr);

    ActionStatus* created = Named<0>("ApminCreate_Doc")();
    ASSERT_EQ(created->hasValue, 1);
    std::unique_ptr<CDocBas> made(reinterpret_cast<CDocBas*>(created->value));
    EXPECT_NE(dynamic_cast<CDocApminDessinCree*>(made.get()), nullptr);
}

TEST_F(ApminNames, WithADocumentTheyActOnIt) {
    Activate(&document);
    LONG segment = 4, bad = 2, type = 12, out = 0;
    EXPECT_EQ(Named<1>("ApminSetSegment_Doc")(Cell(&segment))->result, 1);
    EXPECT_EQ(document.GetSegment(), 4);
    EXPECT_EQ(Named<1>("ApminSetSegment_Doc")(Cell(&bad))->result, 0);
    EXPECT_EQ(Named<1>("ApminSetSegment_Doc")(0)->result, 0) << "a null argument";
    segment = 0;
    Named<1>("ApminSetSegment_Doc")(Cell(&segment));
    EXPECT_EQ(Named<1>("ApminSetType_Doc")(Cell(&type))->result, 1);
    EXPECT_EQ(Named<1>("ApminGetType_Doc")(Cell(&out))->result, 1);
    EXPECT_EQ(out, 12);

    LONG format = 3, landscape = 0;
    RECT work{-2970, 4200, 2970, -4200};
    EXPECT_EQ(Named<3>("ApminSetFormat_Doc")(Cell(&format), Cell(&landscape), Cell(&work))->result, 1);
    RECT useful{};
    EXPECT_EQ(Named<1>("ApminGetZoneUtile_Doc")(Cell(&useful))->result, 1);
    EXPECT_EQ(useful.top, 4200);
    EXPECT_EQ(document.GetRectWork()->top, 4200);

    // Pages in use: objects in pages 1 and 3 give 3; objects that straddle give 1.
    AddSymbol(-1000, -1000);
    AddSymbol(-1000, 1000);
    EXPECT_EQ(Named<1>("ApminGetNombrePagesNonVide_Doc")(Cell(&out))->result, 1);
    EXPECT_EQ(out, 3);
    EXPECT_EQ(Named<1>("ApminEstDessinVide_Doc")(Cell(&out))->result, 1);
    EXPECT_EQ(out, 0);

    MonitorCell root = 0;
    Named<1>("ApminGetGrafData_Doc")(Cell(&root));
    EXPECT_EQ(root, Cell(data.m_pRacine));
}

TEST_F(ApminNames, StraddlingObjectsLeaveOnePageInUse) {
    Activate(&document);
    AddSymbol(-50, -500);
    AddSymbol(-50, -25);
    LONG out = 0;
    Named<1>("ApminGetNombrePagesNonVide_Doc")(Cell(&out));
    EXPECT_EQ(out, 1);
}

TEST_F(ApminNames, SuppressionOfTheFramesSelectionDestroysAndStillAnswersFailure) {
    auto* child = OpenChild(new CCadreSelection);
    Activate(&document);
    const DWORD s1 = AddSymbol(0, 0), s2 = AddSymbol(300, 0);
    AddData("a", {s1, s2});
    child->selection.AddId(s1, FALSE);
    CPointArray area;
    EXPECT_EQ(Named<1>("ApminSuppressionGrafSelection_Doc")(Cell(&area))->result, 0);
    EXPECT_FALSE(Exists(s1));
    EXPECT_TRUE(Exists(s2));
    EXPECT_EQ(child->selection.m_adwIds.GetSize(), 0) << "the list is emptied";

    CDWordArray ids;
    ids.Add(s2);
    EXPECT_EQ(Named<2>("ApminSuppressionGrafEntites")(Cell(&ids), Cell(&area))->result, 1);
    EXPECT_FALSE(Exists(s2));
    EXPECT_EQ(document.GetMapElements()->GetCount(), 0);
}

} // namespace
