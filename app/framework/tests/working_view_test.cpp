// The working view: its tab titles, the pages the application allows, the tab history, the
// events of tab changes, printing the current page and what it hands to its references page.
#include "split_frame_fixture.h"

namespace frameworktest {

// A references page that notes what it is asked.
class CPageTemoin : public CView, public CPageReferencesOps {
    DECLARE_DYNCREATE(CPageTemoin)
public:
    void OnDraw(CDC*) override {}
    void SetMode(int mode) override { log.push_back("mode " + std::to_string(mode)); }
    BOOL HasReferences() override { return references; }
    void ExportRefs(LPCTSTR path) override { log.push_back(std::string("export ") + path); }

    static inline std::vector<std::string> log;
    static inline BOOL references = FALSE;
    static inline LONG orientation = 0;

protected:
    LRESULT OnImpression(WPARAM w, LPARAM l) {
        if (w == 1) *reinterpret_cast<LONG*>(l) = orientation;
        log.push_back("print " + std::to_string(w) + " " +
                      std::to_string(w == 8 ? *reinterpret_cast<LONG*>(l) : w == 2 ? LONG(l) : 0));
        return w == 8 ? 77 : 0;
    }
    LRESULT OnDataMiseAJour(WPARAM w, LPARAM) {
        log.push_back("data " + std::to_string(w));
        return kMessageTraite;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CPageTemoin, CView)
BEGIN_MESSAGE_MAP(CPageTemoin, CView)
    ON_REGISTERED_MESSAGE(framework::msgSelectionImpression, OnImpression)
    ON_REGISTERED_MESSAGE(framework::msgDataMiseAJour, OnDataMiseAJour)
END_MESSAGE_MAP()

class CSplitFrameTemoin : public CSplitFrame {
    DECLARE_DYNCREATE(CSplitFrameTemoin)
public:
    CRuntimeClass* GetReferencesPageClass() override { return RUNTIME_CLASS(CPageTemoin); }
};
IMPLEMENT_DYNCREATE(CSplitFrameTemoin, CSplitFrame)

} // namespace frameworktest

namespace {

using frameworktest::CPageTemoin;
using frameworktest::CSplitFrameTemoin;

class WorkingViewTest : public frameworktest::SplitFrameTest {
protected:
    void SetUp() override {
        SplitFrameTest::SetUp();
        CPageTemoin::log.clear();
        CPageTemoin::references = FALSE;
        CPageTemoin::orientation = 0;
    }
    CRuntimeClass* frameClass() override { return RUNTIME_CLASS(CSplitFrameTemoin); }
    // The events posted, without the activation the drawing view announces (0xFF00).
    std::vector<LONG> events() {
        std::vector<LONG> codes;
        for (LONG code : app.evenements())
            if (code != 0xFF00) codes.push_back(code);
        return codes;
    }
    CWorkingView* openWorking() {
        CSplitFrame* split = openFrame();
        return split ? split->GetWorkingView() : nullptr;
    }
};

TEST_F(WorkingViewTest, TitlesAndPagesOfTheAllowedTabs) {
    fakes->application.missingTabs = {3};
    CWorkingView* working = openWorking();
    ASSERT_NE(working, nullptr);
    CString title;
    working->GetTabTitle(1, title);
    EXPECT_STREQ(title, "R\xE9" "f\xE9rences");
    working->GetTabTitle(3, title);
    EXPECT_STREQ(title, "Sch\xE9ma \xE9lectrique");
    // Past the titles of string 5010 (six: the AS-i pages 4 and 5 have theirs) none.
    working->GetTabTitle(6, title);
    EXPECT_STREQ(title, "");
    EXPECT_NE(dynamic_cast<CDezorodoView*>(working->GetView(0)), nullptr);
    EXPECT_NE(dynamic_cast<CPageTemoin*>(working->GetView(1)), nullptr);
    // No assembly class is registered: the stand-in.
    EXPECT_NE(dynamic_cast<CVueMontageSimple*>(working->GetView(2)), nullptr);
    EXPECT_EQ(working->GetView(3), nullptr);
    EXPECT_EQ(working->GetView(-1), nullptr);
    EXPECT_EQ(working->m_nPages, 3);
    EXPECT_TRUE(working->m_bInitialise);
    EXPECT_EQ(working->GetPageCourante(), working->GetView(0));
}

TEST_F(WorkingViewTest, TabHistoryAndItsEvents) {
    CWorkingView* working = openWorking();
    ASSERT_NE(working, nullptr);
    // Created in the order 0, 3, 1, 2.
    EXPECT_EQ(working->IdentifiantDe(3), 1);
    EXPECT_EQ(working->IdentifiantDe(1), 2);
    events();
    EXPECT_EQ(working->SelectTab(1, TRUE, TRUE), 0);
    EXPECT_EQ(working->GetPageCourante(), working->GetView(1));
    EXPECT_EQ(events(), (std::vector<LONG>{65286, 5115}));
    working->RestoreTab();
    EXPECT_EQ(working->GetPageCourante(), working->GetView(0));
    EXPECT_EQ(events(), (std::vector<LONG>{65286, 5114}));
    // Without remembering, nothing is restored; the quiet view posts only the tab's event.
    working->m_bSilencieux = TRUE;
    working->SelectTab(3, FALSE, TRUE);
    working->RestoreTab();
    EXPECT_EQ(working->GetPageCourante(), working->GetView(3));
    EXPECT_EQ(events(), std::vector<LONG>{5117});
    // The remember flag off: activations are not announced.
    working->SelectTab(2, TRUE, FALSE);
    EXPECT_TRUE(events().empty());
    // A page the user picks on the strip is announced all the same, and the quiet state
    // stays for the program's own switches.
    working->SelectPage(working->IdentifiantDe(1));
    EXPECT_EQ(events(), std::vector<LONG>{5115});
    working->SelectTab(2, FALSE, FALSE);
    EXPECT_TRUE(events().empty());
    working->SelectTab(3, FALSE, TRUE);
    events();
    // Hiding the current tab goes to the previous one when none is remembered...
    working->ShowTab(3, FALSE);
    EXPECT_EQ(working->GetPageCourante(), working->GetView(2));
    EXPECT_EQ(events(), std::vector<LONG>{5116});
    // ...and to the remembered one when there is one.
    working->SelectTab(1, TRUE, TRUE);
    working->SelectTab(0, FALSE, TRUE);
    working->SelectTab(3, TRUE, TRUE);
    working->ShowTab(3, FALSE);
    EXPECT_EQ(working->GetPageCourante(), working->GetView(0));
    // An unknown tab changes nothing.
    EXPECT_EQ(working->SelectTab(7, FALSE, TRUE), working->IdentifiantDe(0));
    EXPECT_EQ(working->GetPageCourante(), working->GetView(0));
}

TEST_F(WorkingViewTest, PrintingTheCurrentPageBothWays) {
    CWorkingView* working = openWorking();
    ASSERT_NE(working, nullptr);
    working->SelectTab(1, FALSE, TRUE);
    CPageTemoin::orientation = 2;
    EXPECT_EQ(working->Imprimer(TRUE, 5), 77);
    EXPECT_EQ(working->Imprimer(FALSE, 0), 0);
    ASSERT_EQ(CPageTemoin::log.size(), 3u);
    EXPECT_EQ(CPageTemoin::log[0], "print 1 0");
    EXPECT_EQ(CPageTemoin::log[1], "print 8 5");
    EXPECT_EQ(CPageTemoin::log[2].rfind("print 2 ", 0), 0u);
}

TEST_F(WorkingViewTest, ReferencesPageAndLayers) {
    CWorkingView* working = openWorking();
    ASSERT_NE(working, nullptr);
    EXPECT_FALSE(working->HasReferences());
    CPageTemoin::references = TRUE;
    EXPECT_TRUE(working->HasReferences());
    CSplitFrame* split = dynamic_cast<CSplitFrame*>(working->GetParentFrame());
    ASSERT_NE(split, nullptr);
    EXPECT_TRUE(split->TestCommand(0, 2));
    working->ExportRefs("refs.txt");
    split->SetMode(4);
    working->SendMessage(framework::msgDataMiseAJour, 7, 0);
    EXPECT_EQ(CPageTemoin::log, (std::vector<std::string>{"export refs.txt", "mode 4", "data 7"}));
    EXPECT_EQ(split->m_nMode, 4);
    // The visible layers go to the document property.
    EXPECT_EQ(working->GetCalquesVis(), -1);
    events();
    working->SetCalquesVis(12);
    EXPECT_EQ(events(), std::vector<LONG>{5090});
    EXPECT_EQ(working->GetCalquesVis(), 12);
    CString value;
    ASSERT_TRUE(split->GetFrameDocument()->GetPropriete("CalquesVis", value));
    EXPECT_STREQ(value, "12");
}

} // namespace
