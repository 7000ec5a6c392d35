// The AS-i project frame and its working view: the layout from the frame and the settings,
// the pages in their order, the events of a page change, the relay of data updates, the
// selection claims, the product additions and the integrated mode's closing rule.
#include "project_fixture.h"

#include "framework/pane_classes.h"
#include "framework/main_frame.h"
#include "network/consumption_view.h"
#include "network/asi_data.h"
#include "network/network_host.h"

#include "bpres_network_ids.h"

namespace viewstest {
IMPLEMENT_DYNCREATE(CPageTemoin, CView)
IMPLEMENT_DYNCREATE(CCadreAsiTemoin, CAsiSplit)
}  // namespace viewstest

namespace {

using viewstest::CCadreAsiTemoin;
using viewstest::CPageTemoin;
using viewstest::ClasseNommee;
using viewstest::RelaisTemoin;

// Settings of [Settings] the layout reads.
enum : UINT { kMagasinADroite = 4096, kDeuxNiveaux = 4097, kHauteurMagasin = 4112, kLargeurMagasin = 4113 };

// The splitter's ideal sizes, which the frame sets from its layout. Read through pointers to
// the protected members, so that no splitter is taken for an object of this class.
struct SplitterIdeal : CSplitterWnd {
    static int column(CSplitterWnd& s, int c) { return (s.*&SplitterIdeal::m_pColInfo)[c].nIdealSize; }
    static int row(CSplitterWnd& s, int r) { return (s.*&SplitterIdeal::m_pRowInfo)[r].nIdealSize; }
};

class ProjectFrame : public viewstest::ProjectTest {
protected:
    CAsiWorkingView* openWorkingView() {
        CAsiSplit* split = openFrame();
        return split ? split->GetAsiWorkingView() : nullptr;
    }
};

// The frame lays its panes out from its own client area, whatever the screen's size: a
// store in per cent of the width (a negative setting), in pixels (a positive one, cut to
// the width), and the two levels' upper row likewise from the height.
TEST_F(ProjectFrame, PanesFollowTheFrameAndTheSettings) {
    struct Case {
        const char* name;
        int screenWidth, screenHeight;
        LONG right, twoLevels, width, height;
        int storeColumn;
        double storeShare;  // of the client's width; 0 for a width in pixels
        int storePixels;
        double upperShare;  // of the client's height
    };
    const Case cases[] = {
        {"30 per cent", 1024, 768, 0, 0, -30, -60, 0, 0.30, 0, 0},
        {"wider than the frame", 1024, 768, 0, 0, 20000, -60, 0, 1.0, 0, 0},
        {"-150 is 50 per cent", 1024, 768, 0, 1, -25, -150, 0, 0.25, 0, 0.5},
        {"right, two levels", 1920, 1440, 1, 1, -25, -60, 1, 0.25, 0, 0.6},
        {"pixels", 1920, 1440, 1, 0, 300, 500, 1, 0, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win32SetScreenSize(c.screenWidth, c.screenHeight);
        configuration.settings = {{kMagasinADroite, c.right}, {kDeuxNiveaux, c.twoLevels},
                                  {kLargeurMagasin, c.width}, {kHauteurMagasin, c.height}};
        CAsiSplit* split = openFrame();
        ASSERT_NE(split, nullptr);
        CRect client;
        split->GetClientRect(&client);
        ASSERT_GT(client.Width(), 0);
        const int working = 1 - c.storeColumn;
        const int store = SplitterIdeal::column(split->m_splitter1, c.storeColumn);
        const int expected = c.storeShare > 0 ? int(client.Width() * c.storeShare) : c.storePixels;
        EXPECT_NEAR(store, expected, 1);
        EXPECT_LE(store + SplitterIdeal::column(split->m_splitter1, working), client.Width())
            << "both columns lie inside the frame";
        EXPECT_EQ(split->GetWorkingView(), split->m_splitter1.GetPane(0, working));
        EXPECT_NE(split->GetAsiWorkingView(), nullptr);
        if (c.twoLevels) {
            const int upper = SplitterIdeal::row(split->m_splitter2, 0);
            EXPECT_NEAR(upper, int(client.Height() * c.upperShare), 1);
            EXPECT_LE(upper + SplitterIdeal::row(split->m_splitter2, 1), client.Height());
            EXPECT_NE(split->GetPaneView(0), nullptr);
        } else {
            EXPECT_EQ(split->m_splitter2.GetSafeHwnd(), nullptr);
            EXPECT_EQ(split->GetPaneView(0), nullptr);
        }
        EXPECT_NE(split->GetPaneView(1), nullptr);
        split->DestroyWindow();
    }
}

TEST_F(ProjectFrame, PagesComeInTheirOrderAndPageThreeNeverExists) {
    // A recording page stands for the system view until the grids bring it.
    ClasseNommee classeSysteme("CAsiSystView", RUNTIME_CLASS(CPageTemoin));
    CAsiWorkingView* travail = openWorkingView();
    ASSERT_NE(travail, nullptr);
    EXPECT_TRUE(travail->m_bInitialise);
    // Tab identifiers are handed out in the order the pages are made: 2, 5, 4, 1, 0.
    const int order[] = {2, 5, 4, 1, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(travail->IdentifiantDe(order[i]), i) << "page " << order[i];
    EXPECT_EQ(travail->GetView(3), nullptr);
    EXPECT_NE(dynamic_cast<CAsiTopoView*>(travail->GetView(0)), nullptr);
    EXPECT_NE(dynamic_cast<CPageTemoin*>(travail->GetView(1)), nullptr);
    EXPECT_NE(dynamic_cast<CAsiConsoView*>(travail->GetView(4)), nullptr);
    EXPECT_EQ(travail->m_nPages, 5);
}

TEST_F(ProjectFrame, PagesOfAbsentClassesAreLeftOut) {
    if (CRuntimeClass::FromName("CAsiSystView")) GTEST_SKIP() << "the system view is there";
    CAsiSplit* split = openFrame();
    ASSERT_NE(split, nullptr);
    CAsiWorkingView* travail = split->GetAsiWorkingView();
    ASSERT_NE(travail, nullptr);
    EXPECT_EQ(travail->GetView(5), nullptr);
    EXPECT_NE(travail->GetView(4), nullptr);
    EXPECT_NE(travail->GetView(0), nullptr);
}

TEST_F(ProjectFrame, APageChangePostsTheTabEventThenThePagesCommand) {
    // A recording page stands for the system view until the grids bring it.
    ClasseNommee classeSysteme("CAsiSystView", RUNTIME_CLASS(CPageTemoin));
    CAsiWorkingView* travail = openWorkingView();
    ASSERT_NE(travail, nullptr);
    struct Case {
        int page;
        LONG command;
    };
    const Case cases[] = {{0, 5114}, {1, 5115}, {2, 5116}, {4, 5130}, {5, 5130}, {0, 5114}};
    // The events of the working view (the drawing view posts its own on activation).
    auto pageEvents = [&] {
        std::vector<LONG> events;
        for (LONG e : app.evenements())
            if (e == 65286 || e == 5114 || e == 5115 || e == 5116 || e == 5130) events.push_back(e);
        return events;
    };
    pageEvents();
    for (const Case& c : cases) {
        travail->SelectTab(c.page, FALSE, TRUE);
        EXPECT_EQ(pageEvents(), (std::vector<LONG>{65286, c.command})) << "page " << c.page;
    }
    // The same page again posts nothing.
    travail->SelectTab(0, FALSE, TRUE);
    EXPECT_TRUE(pageEvents().empty());
    // The status bar's page indicator: the drawing's page on the topology page only.
    auto* topologie = dynamic_cast<CAsiTopoView*>(travail->GetView(0));
    ASSERT_NE(topologie, nullptr);
    EXPECT_EQ(topologie->GetPage(), 1);
}

TEST_F(ProjectFrame, DataUpdatesReachThePagesInTheirOrder) {
    // A recording page stands for the system view until the grids bring it.
    ClasseNommee classeSysteme("CAsiSystView", RUNTIME_CLASS(CPageTemoin));
    CAsiWorkingView* travail = openWorkingView();
    ASSERT_NE(travail, nullptr);
    RelaisTemoin relais;
    for (int page : {0, 1, 2, 4, 5}) relais.ecouter(travail->GetView(page), page);
    // Code 8 with an empty array: every page takes it, none acts.
    CObArray vide;
    EXPECT_EQ(travail->GetParentFrame()->SendMessage(framework::msgDataMiseAJour, 8, reinterpret_cast<LPARAM>(&vide)),
              kMessageTraite);
    EXPECT_EQ(RelaisTemoin::heard(), (std::vector<std::pair<int, WPARAM>>{{2, 8}, {0, 8}, {1, 8}, {4, 8}, {5, 8}}));
}

TEST_F(ProjectFrame, CodeThirtyOneNumbersTheObjectBeforeThePanesHearOfIt) {
    CCadreAsiTemoin* split = openFrame();
    ASSERT_NE(split, nullptr);
    auto* page = dynamic_cast<CPageTemoin*>(split->GetAsiWorkingView()->GetView(1));
    ASSERT_NE(page, nullptr);
    CAsiData element(kTypeEsclave);
    element.SetChoix(new CChoixCatalogue, TRUE);
    ASSERT_NE(element.GetChoix(FALSE), nullptr);
    ASSERT_EQ(element.GetChoix(FALSE)->m_dwNumero, 0u);
    EXPECT_EQ(split->SendMessage(framework::msgDataMiseAJour, 31, reinterpret_cast<LPARAM>(&element)), kMessageTraite);
    EXPECT_NE(element.GetChoix(FALSE)->m_dwNumero, 0u);
    ASSERT_EQ(page->notices.size(), 1u);
    EXPECT_EQ(page->notices[0].first, 31u);
}

TEST_F(ProjectFrame, TheTopologyViewClaimsTheSelection) {
    CAsiSplit* split = openFrame();
    ASSERT_NE(split, nullptr);
    auto* topologie = dynamic_cast<CAsiTopoView*>(split->GetAsiWorkingView()->GetView(0));
    ASSERT_NE(topologie, nullptr);
    topologie->DevenirProprietaireSelection();
    EXPECT_EQ(split->m_selection.GetOwner(), topologie);
    // Another code than 1 changes nothing.
    EXPECT_EQ(split->SendMessage(views::msgAsiSelectChange, 2, reinterpret_cast<LPARAM>(split)), kMessageTraite);
    EXPECT_EQ(split->m_selection.GetOwner(), topologie);
}

TEST_F(ProjectFrame, CommandsAlwaysOnOrOff) {
    CAsiSplit* split = openFrame();
    ASSERT_NE(split, nullptr);
    struct Case {
        UINT id;
        BOOL enabled;
    };
    for (const Case& c : {Case{5118, TRUE}, Case{5149, TRUE}, Case{5175, FALSE}, Case{5148, FALSE}}) {
        struct Note : CCmdUI {
            BOOL seen = FALSE, on = FALSE;
            void Enable(BOOL b) override { seen = TRUE, on = b; }
        } note;
        note.m_nID = c.id;
        ASSERT_TRUE(split->OnCmdMsg(c.id, CN_UPDATE_COMMAND_UI, &note, nullptr)) << c.id;
        EXPECT_TRUE(note.seen) << c.id;
        EXPECT_EQ(note.on, c.enabled) << c.id;
    }
}

TEST_F(ProjectFrame, TheProductMapOwnsWhatItHolds) {
    CAsiSplit* split = openFrame();
    ASSERT_NE(split, nullptr);
    ASSERT_EQ(CAsiSplit::GetCadreActif(), split);
    auto* premier = new CAsiData(kTypeConnecteur);
    auto* second = new CAsiData(kTypeConnecteur);
    network::Host().DeposerProduit("3RK1901", premier);
    EXPECT_EQ(network::Host().ChercherProduit("3RK1901"), premier);
    // A second object under the key replaces (and deletes) the first; the frame deletes the
    // rest when it goes (the address sanitizer finds any leak).
    network::Host().DeposerProduit("3RK1901", second);
    EXPECT_EQ(network::Host().ChercherProduit("3RK1901"), second);
    EXPECT_EQ(network::Host().ChercherProduit("absent"), nullptr);
    split->DestroyWindow();
    EXPECT_EQ(network::Host().ChercherProduit("3RK1901"), nullptr);
}

}  // namespace
