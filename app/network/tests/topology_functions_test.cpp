// The topology sheet's names, called through the table the way the grammars call them, with
// and without a current topology sheet; the topology view's focus question; the metafile
// export read back from its file.
#include "topology_fixture.h"
#include "topology_view.h"

#include "network/topology_functions.h"

#include "drawdocs/doc_names.h"
#include "drawdocs/folio_names.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

using namespace topologytest;

// A view made by a split frame goes with its window.
CObject* PASCAL CAsiTopoView::CreateObject() {
    auto* view = new CAsiTopoView;
    view->m_bAvecSaFenetre = TRUE;
    return view;
}
IMPLEMENT_RUNTIMECLASS(CAsiTopoView, CView, 0xFFFF, CAsiTopoView::CreateObject)

CObject* PASCAL CVueTopoDerivee::CreateObject() {
    auto* view = new CVueTopoDerivee;
    view->m_bAvecSaFenetre = TRUE;
    return view;
}
IMPLEMENT_RUNTIMECLASS(CVueTopoDerivee, CAsiTopoView, 0xFFFF, CVueTopoDerivee::CreateObject)

namespace {

// Record types of enhanced metafiles.
constexpr DWORD kPolyline = 4, kPolyPolyline = 7, kWindowExt = 9, kWindowOrg = 10, kViewportExt = 11,
                kMapMode = 17, kLineTo = 54, kPolyline16 = 87, kPolyPolyline16 = 90;

const char* const kNames[] = {"AsiFolCreate",
                              "AsiDocInitData",
                              "AsiDocDelTopoSymbole",
                              "AsiDocDelTopoSymArray",
                              "AsiDocExportWmf",
                              "SetAsiFolRectWork",
                              "AsiDocUpdateRef",
                              "AsiDocMajMagasin",
                              "AsiEmptySelection",
                              "AsiDocEnableRotation",
                              "AsiDocIsTextSelected",
                              "AsiDocSymGetNextTextInSelection",
                              "AsiDocSymModifyTextInSelection",
                              "AsiGrfClaimsSelection",
                              "AsiIsTopoActive",
                              "AsiSetFocusTopo",
                              "AsiTest"};

class TopologyNames : public TopologyTest {
protected:
    void TearDown() override {
        Activate(nullptr);
        TopologyTest::TearDown();
    }
};

TEST_F(TopologyNames, TheTableHoldsItsNamesInOrderAndFallsBackToTheSheetNames) {
    const NameTable& table = AsiFolioNames();
    ASSERT_EQ(table.count, std::size(kNames));
    for (size_t i = 0; i < table.count; ++i)
        EXPECT_STREQ(table.entries[i].name, kNames[i]);
    EXPECT_EQ(GetAsiFolioFunctionByName("FolCreate"), GetFolioFunctionByName("FolCreate"));
    EXPECT_NE(GetAsiFolioFunctionByName("FolCreate"), nullptr);
    EXPECT_EQ(GetAsiFolioFunctionByName("asifolcreate"), GetFolioFunctionByName("asifolcreate"))
        << "names are compared with their case";
    EXPECT_NE(GetAsiFolioFunctionByName("asifolcreate"), GetAsiFolioFunctionByName("AsiFolCreate"));
}

// Without a current topology sheet the names that need one answer 0 and touch nothing.
TEST_F(TopologyNames, WithoutACurrentSheetTheNamesAnswerAsTold) {
    Activate(nullptr);
    DWORD cursor = 5, object = 0;
    char text[256] = "inchange";
    RECT rect{-1, 1, 1, -1};
    const struct {
        const char* name;
        LONG answer;
        std::function<LONG()> call;
    } cases[] = {
        {"AsiDocInitData", 0, [] { return Call("AsiDocInitData"); }},
        {"AsiDocDelTopoSymbole", 0, [] { return Call("AsiDocDelTopoSymbole"); }},
        {"AsiDocDelTopoSymArray", 0, [] { return Call("AsiDocDelTopoSymArray"); }},
        {"AsiDocExportWmf", 0, [&] { return Call("AsiDocExportWmf", Path("x.emf").c_str()); }},
        {"SetAsiFolRectWork", 0, [&] { return Call("SetAsiFolRectWork", &rect); }},
        {"AsiDocUpdateRef", 0, [] { return Call("AsiDocUpdateRef"); }},
        {"AsiDocMajMagasin", 0, [] { return Call("AsiDocMajMagasin"); }},
        {"AsiEmptySelection", 1, [] { return Call("AsiEmptySelection"); }},
        {"AsiDocEnableRotation", 0, [] { return Call("AsiDocEnableRotation"); }},
        {"AsiDocIsTextSelected", 0, [] { return Call("AsiDocIsTextSelected"); }},
        {"AsiDocSymGetNextTextInSelection", 0, [&] { return Call("AsiDocSymGetNextTextInSelection", &cursor, text); }},
        {"AsiDocSymModifyTextInSelection", 0,
         [&] { return Call("AsiDocSymModifyTextInSelection", &object, "ZS-1", static_cast<void*>(nullptr)); }},
        {"AsiGrfClaimsSelection", 1, [] { return Call("AsiGrfClaimsSelection"); }},
        {"AsiSetFocusTopo", 0, [] { return Call("AsiSetFocusTopo"); }},
        {"AsiTest", 1, [] { return Call("AsiTest"); }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.call(), c.answer) << c.name;
    EXPECT_EQ(cursor, 5u);
    EXPECT_STREQ(text, "inchange");
    EXPECT_FALSE(std::filesystem::exists(Path("x.emf")));

    // A sheet made is a success also after an action that failed.
    ActionEchouee();
    FARPROC create = GetAsiFolioFunctionByName("AsiFolCreate");
    ActionStatus* made = reinterpret_cast<MonitorActionFn<1>>(create)(0);
    EXPECT_EQ(made->result, 1);
    ASSERT_EQ(made->hasValue, 1);
    auto* sheetDocument = reinterpret_cast<CDocBas*>(made->value);
    EXPECT_NE(dynamic_cast<CAsiDocFolio*>(sheetDocument), nullptr);
    delete sheetDocument;
}

TEST_F(TopologyNames, TheNamesActOnTheCurrentSheet) {
    Activate(document.get());
    const RECT original = *document->GetRectWork();
    const RECT inverted{15000, -11000, -15000, 11000};
    EXPECT_EQ(Call("SetAsiFolRectWork", &inverted), 1);
    EXPECT_TRUE(EqualRect(document->GetRectWork(), &original));
    const RECT smaller{-10000, 8000, 10000, -8000};
    EXPECT_EQ(Call("SetAsiFolRectWork", &smaller), 1);
    EXPECT_TRUE(EqualRect(document->GetRectWork(), &smaller));

    CAsiData* slave = Element();
    const LONG uid = Place(slave, "TESCL", POINT{0, 0});
    CAsiDocFolio::SetDataAPlacer(slave);
    EXPECT_EQ(Call("AsiDocDelTopoSymbole"), 1);
    EXPECT_EQ(SymbolOf(uid), 0u);
    EXPECT_EQ(slave->m_nPositionTopo, -1);
    EXPECT_EQ(Call("AsiDocEnableRotation"), 0) << "nothing selected";
    EXPECT_EQ(Call("AsiTest"), 1);
}

// Frame, mapping and playback of the export of a sheet whose work rectangle is the new
// sheet's: read back from the file.
TEST_F(TopologyNames, TheMetafileFramesAndMapsTheWorkRectangle) {
    Activate(document.get());
    Cable(0xE003, POINT{-10000, 0}, POINT{10000, 0});
    ENHMETAHEADER header{};
    HENHMETAFILE metafile = ExportMetafile(Path("topologie.emf"), header);
    ASSERT_NE(metafile, nullptr);
    EXPECT_EQ(header.rclFrame.left, -75000);
    EXPECT_EQ(header.rclFrame.top, -55000);
    EXPECT_EQ(header.rclFrame.right, 75000);
    EXPECT_EQ(header.rclFrame.bottom, 55000);
    std::vector<BYTE> bytes(GetEnhMetaFileBits(metafile, 0, nullptr));
    GetEnhMetaFileBits(metafile, UINT(bytes.size()), bytes.data());
    DeleteEnhMetaFile(metafile);
    // The records: map mode, window extent and origin as (type, values).
    auto u32 = [&](size_t at) {
        DWORD v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    LONG mapMode = 0, extent[2] = {}, origin[2] = {}, viewport[2] = {};
    bool lines = false;
    for (size_t at = 0; at + 8 <= bytes.size();) {
        const DWORD type = u32(at), size = u32(at + 4);
        if (size < 8 || at + size > bytes.size())
            break;
        if (type == kMapMode && size >= 12)
            mapMode = LONG(u32(at + 8));
        if ((type == kWindowExt || type == kWindowOrg || type == kViewportExt) && size >= 16) {
            LONG* into = type == kWindowExt ? extent : type == kWindowOrg ? origin : viewport;
            into[0] = LONG(u32(at + 8));
            into[1] = LONG(u32(at + 12));
        }
        lines |= type == kPolyline || type == kPolyPolyline || type == kLineTo || type == kPolyline16 ||
                 type == kPolyPolyline16;
        at += size;
    }
    EXPECT_EQ(mapMode, MM_ISOTROPIC);
    EXPECT_EQ(extent[0], 666);
    EXPECT_EQ(extent[1], -488);
    EXPECT_EQ(origin[0], 750);
    EXPECT_EQ(origin[1], 550);
    EXPECT_EQ(viewport[0], 10);
    EXPECT_EQ(viewport[1], 10);
    EXPECT_TRUE(lines) << "the cable is drawn";

    EXPECT_EQ(Call("AsiDocExportWmf", Path("absent/folder/x.emf").c_str()), 0)
        << "a file that cannot be made is told";
    EXPECT_FALSE(std::filesystem::exists(Path("absent")));
}

// Played back, the metafile shows each cable in the colour it has on screen.
TEST_F(TopologyNames, TheMetafilePlaysTheCablesBackInTheirColours) {
    Activate(document.get());
    SheetCanvas screen;
    Cable(0xE003, POINT{-1000, 500}, POINT{1000, 500});
    screen.Paint(*document);
    Cable(0xE004, POINT{-1000, -500}, POINT{1000, -500});
    screen.Paint(*document);
    const COLORREF yellow = EG_ColorToRGB(125), pen = EG_ColorToRGB(10);
    ENHMETAHEADER header{};
    HENHMETAFILE metafile = ExportMetafile(Path("cables.emf"), header);
    ASSERT_NE(metafile, nullptr);
    SheetCanvas played;
    SetMapMode(played.dc(), MM_TEXT);
    SetViewportOrgEx(played.dc(), 0, 0, nullptr);
    const RECT all{0, 0, SheetCanvas::kSize, SheetCanvas::kSize};
    EXPECT_TRUE(PlayEnhMetaFile(played.dc(), metafile, &all));
    DeleteEnhMetaFile(metafile);
    const int playedYellow = played.CountInRows(-1200, 1200, yellow);
    const int playedPen = played.CountInRows(-1200, 1200, pen);
    EXPECT_GT(playedYellow, 0);
    EXPECT_GT(playedPen, 0);
    EXPECT_GT(screen.CountInRows(-1200, 1200, yellow), 0);
}

TEST_F(TopologyNames, OnlyATopologyViewWithTheFocusIsTheActiveTopology) {
    CMDIFrameWnd& frame = MainFrame();
    struct Case {
        const char* name;
        CWnd* window;
        LONG answer;
    };
    CAsiTopoView view;
    CVueTopoDerivee derived;
    CWnd other;
    Case cases[] = {{"topology view", &view, 1}, {"derived view", &derived, 1}, {"other window", &other, 0}};
    for (Case& c : cases) {
        ASSERT_TRUE(c.window->Create(nullptr, "vue", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &frame, 1));
        c.window->SetFocus();
        EXPECT_EQ(Call("AsiIsTopoActive"), c.answer) << c.name;
        c.window->DestroyWindow();
    }
    EXPECT_TRUE(EstVueTopo(&derived));
    EXPECT_FALSE(EstVueTopo(nullptr));
}

} // namespace
