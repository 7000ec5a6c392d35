// The topology sheet and its names in a real document frame (the framework's split frame,
// whose first working page is the topology view): the focus and the selection claim, the
// selected elements handed to the frame's selection and information list, and the notices
// that reach the frame's panes.
#include "topology_fixture.h"
#include "topology_view.h"

#include "framework/drag_list.h"
#include "framework/network_objects.h"
#include "framework/pane_classes.h"
#include "framework/split_frame.h"
#include "framework/working_view.h"

#include <functional>

using namespace topologytest;

// A store pane that notes the "#DataMiseAJour" notices it is handed.
class CVueMagasinNotant : public CVueMagasinSimple {
    DECLARE_DYNCREATE(CVueMagasinNotant)
public:
    std::vector<std::pair<WPARAM, LPARAM>> notices;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == framework::msgDataMiseAJour)
            notices.emplace_back(wParam, lParam);
        return CVueMagasinSimple::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(CVueMagasinNotant, CVueMagasinSimple)

namespace {

UINT MessageSelectionAsi() { return ::RegisterWindowMessage("#AsiSelectChange"); }

// A split frame whose first working page is of the given class, noting the selection claims
// ("#AsiSelectChange") its windows send it.
class CCadreTopo : public CSplitFrame {
public:
    explicit CCadreTopo(CRuntimeClass* page) : page_(page) {}
    std::vector<std::pair<WPARAM, LPARAM>> claims;

    CRuntimeClass* GetMainPageClass() override { return page_; }
    CRuntimeClass* GetStoreViewClass() override { return RUNTIME_CLASS(CVueMagasinNotant); }
    CVueMagasinNotant* Pane(int n) { return dynamic_cast<CVueMagasinNotant*>(GetPaneView(n)); }
    CListeInfo* InfoList() {
        auto* pane = Pane(m_bDeuxNiveaux ? 0 : 1);
        return pane != nullptr ? pane->GetListeInfo() : nullptr;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == MessageSelectionAsi()) {
            claims.emplace_back(wParam, lParam);
            return 1;
        }
        return CSplitFrame::WindowProc(message, wParam, lParam);
    }

private:
    CRuntimeClass* page_;
};

class TopologyFrame : public TopologyTest {
protected:
    void TearDown() override {
        Activate(nullptr);
        TopologyTest::TearDown();
    }
    // A split frame made the active document frame of the main window, its pages made.
    CCadreTopo* OpenSplitFrame(CRuntimeClass* page = RUNTIME_CLASS(CAsiTopoView)) {
        auto* made = new CCadreTopo(page);
        EXPECT_TRUE(made->Create(nullptr, "Topologie", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                 CFrameWnd::rectDefault, &MainFrame()));
        made->InitialUpdateFrame(nullptr, TRUE);
        MainFrame().MDIActivate(made);
        child = made;
        return made;
    }
    void CloseFrame() {
        if (child != nullptr)
            child->DestroyWindow();
        child = nullptr;
    }
};

// Who gets the focus and who claims the selection, by the active frame and its first page.
TEST_F(TopologyFrame, TheFocusAndTheClaimGoToTheFramesFirstPageWhenItIsATopologyView) {
    struct Case {
        const char* name;
        std::function<CWnd*()> open; // the active frame, null for none
        LONG focusAnswer;            // "AsiSetFocusTopo"
    };
    const Case cases[] = {
        {"topology page", [&] { return OpenSplitFrame(); }, 1},
        {"derived topology page", [&] { return OpenSplitFrame(RUNTIME_CLASS(CVueTopoDerivee)); }, 1},
        // The claim is the first page's whatever its class; only a topology view takes the focus.
        {"other page", [&] { return OpenSplitFrame(RUNTIME_CLASS(CVueMagasinSimple)); }, 0},
        {"frame without pages", [&] { return OpenChildFrame(); }, 0},
        {"no frame", [] { return nullptr; }, 0},
    };
    // A window of no frame, where the focus starts.
    CWnd elsewhere;
    ASSERT_TRUE(elsewhere.Create(nullptr, "ailleurs", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &MainFrame(), 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWnd* frame = c.open();
        auto* split = dynamic_cast<CCadreTopo*>(frame);
        CView* page = split != nullptr ? split->GetWorkingSubView(TRUE) : nullptr;
        if (split != nullptr) {
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(EstVueTopo(page), c.focusAnswer == 1);
        }
        elsewhere.SetFocus();
        ASSERT_EQ(::GetFocus(), elsewhere.GetSafeHwnd());
        EXPECT_EQ(Call("AsiIsTopoActive"), 0);
        EXPECT_EQ(Call("AsiSetFocusTopo"), c.focusAnswer);
        if (c.focusAnswer == 1) {
            EXPECT_EQ(::GetFocus(), page->GetSafeHwnd());
        } else {
            EXPECT_EQ(::GetFocus(), elsewhere.GetSafeHwnd()) << "the focus stays where it was";
        }
        EXPECT_EQ(Call("AsiIsTopoActive"), c.focusAnswer);

        EXPECT_EQ(Call("AsiGrfClaimsSelection"), 1);
        if (split != nullptr) {
            const std::vector<std::pair<WPARAM, LPARAM>> claim{{1, reinterpret_cast<LPARAM>(page)}};
            EXPECT_EQ(split->claims, claim) << "the first page claims the selection from its frame";
        }
        // Left to the application: it answers 1 and leaves the frame's selection alone.
        CObArray kept; // any object
        if (split != nullptr)
            split->GetSelection()->SetObjet(&kept);
        EXPECT_EQ(Call("AsiEmptySelection"), 1);
        if (split != nullptr) {
            EXPECT_EQ(split->GetSelection()->GetObjet(0), &kept);
            split->GetSelection()->SetObjet(nullptr);
        }
        CloseFrame();
    }
    elsewhere.DestroyWindow();
}

// The selected symbols' elements become the frame's one selected object (the array) and
// the lines of its information list; the frame's selection takes no owner.
TEST_F(TopologyFrame, TheSelectedElementsGoToTheFramesSelectionAndInformationList) {
    CCadreTopo* split = OpenSplitFrame();
    ASSERT_NE(split->InfoList(), nullptr);
    CAsiData* master = Element(kTypeMaitre);
    CAsiData* slave = Element();
    CAsiData* other = Element();
    master->SetLibelle("Maitre");
    slave->SetLibelle("Esclave");
    const LONG masterUid = Place(master, "TMAITRE", POINT{-4000, 0});
    const LONG slaveUid = Place(slave, "TESCL", POINT{0, 0});
    Place(other, "TESCL", POINT{4000, 0});
    Activate(document.get());

    // The owner the frame's selection had is let go.
    CView* page = split->GetWorkingSubView(TRUE);
    split->GetSelection()->SetOwner(page, 3);
    ASSERT_EQ(split->GetSelection()->GetOwner(), page);
    // Nothing of the sheet selected: the frame keeps what it had.
    EXPECT_EQ(Call("AsiDocUpdateRef"), 1);
    EXPECT_EQ(split->GetSelection()->GetOwner(), page);

    const DWORD cable = Cable(0xE003, POINT{-1000, 2000}, POINT{1000, 2000});
    FL_LstSelPutObj(sheet, SymbolOf(slaveUid), nullptr);
    FL_LstSelPutObj(sheet, SymbolOf(masterUid), nullptr);
    FL_LstSelPutObj(sheet, cable, nullptr);
    EXPECT_EQ(Call("AsiDocUpdateRef"), 1);

    CSelection& selection = *split->GetSelection();
    EXPECT_EQ(selection.GetOwner(), nullptr);
    ASSERT_EQ(selection.GetNombreObjets(), 1) << "the array is one object";
    auto* array = dynamic_cast<CObArray*>(selection.GetObjet(0));
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(array->GetSize(), 2) << "the cable and the unselected symbol are not in it";
    EXPECT_EQ(array->GetAt(0), slave) << "in the sheet's selection order";
    EXPECT_EQ(array->GetAt(1), master);
    EXPECT_TRUE(master->m_dwEtat & kPlace);
    EXPECT_TRUE(split->InfoList()->FindObject(master));
    EXPECT_TRUE(split->InfoList()->FindObject(slave));
    EXPECT_FALSE(split->InfoList()->FindObject(other));

    // A new selection replaces the array's elements in place.
    FL_LstSelRemove(sheet, nullptr);
    FL_LstSelPutObj(sheet, SymbolOf(masterUid), nullptr);
    EXPECT_EQ(Call("AsiDocUpdateRef"), 1);
    ASSERT_EQ(selection.GetNombreObjets(), 1);
    array = dynamic_cast<CObArray*>(selection.GetObjet(0));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->GetSize(), 1);
    EXPECT_FALSE(split->InfoList()->FindObject(slave));
}

// The frame's selection holds an array of the sheet's: when the sheet goes first, the
// frame's selection lets it go with it (the frame would otherwise keep a pointer into freed
// memory, which its commands read).
TEST_F(TopologyFrame, ASheetThatGoesTakesItsArrayBackFromTheFrames) {
    CCadreTopo* split = OpenSplitFrame();
    CAsiData* master = Element(kTypeMaitre);
    FL_LstSelPutObj(sheet, SymbolOf(Place(master, "TMAITRE", POINT{0, 0})), nullptr);
    EXPECT_TRUE(document->MajRefSelection());
    CSelection& selection = *split->GetSelection();
    ASSERT_EQ(selection.GetNombreObjets(), 1);
    // Something the frame holds beside it stays.
    CBasicData kept;
    selection.m_aObjets.Add(&kept);

    document.reset();
    // The frame's commands read every object of their selection.
    CObArray held;
    selection.GetObjets(held);
    EXPECT_EQ(split->GetActionsSelection(held, 0), 9);
    ASSERT_EQ(selection.GetNombreObjets(), 1);
    EXPECT_EQ(selection.GetObjet(0), &kept);
    selection.SetObjet(nullptr);
}

// "#DataMiseAJour" 40 (a symbol deleted: the store takes its element back) and 41 (the
// element being placed is placed: the store lets it go) reach the active frame's panes and
// its topology page.
TEST_F(TopologyFrame, StoreNoticesReachTheActiveFramesPanes) {
    CCadreTopo* split = OpenSplitFrame();
    CAsiData* slave = Element();
    const LONG uid = Place(slave, "TESCL", POINT{0, 0});
    Activate(document.get());
    for (auto* pane : {split->Pane(0), split->Pane(1)})
        if (pane != nullptr)
            pane->notices.clear();
    auto* page = dynamic_cast<CAsiTopoView*>(split->GetWorkingSubView(TRUE));
    ASSERT_NE(page, nullptr);
    page->notices.clear();

    CAsiDocFolio::SetDataAPlacer(slave);
    EXPECT_EQ(Call("AsiDocMajMagasin"), 1);
    FL_LstSelPutObj(sheet, SymbolOf(uid), nullptr);
    ASSERT_TRUE(document->DeleteSelection(nullptr));

    const std::vector<std::pair<WPARAM, LPARAM>> expected{{41, reinterpret_cast<LPARAM>(slave)},
                                                          {40, reinterpret_cast<LPARAM>(slave)}};
    int panes = 0;
    for (auto* pane : {split->Pane(0), split->Pane(1)})
        if (pane != nullptr) {
            ++panes;
            EXPECT_EQ(pane->notices, expected);
        }
    EXPECT_EQ(panes, split->m_bDeuxNiveaux ? 2 : 1);
    EXPECT_EQ(page->notices, expected) << "through the working view";
}

} // namespace
