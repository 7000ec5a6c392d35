// Guide scripts the catalogue names: read from the settings' script folder, never from a
// name that leaves it (the catalogue's names are data).
#include "pane_fixture.h"

#include "cnavi/output_services.h"
#include "dialog_driver.h"

namespace {

// Under FUNCTION, group "Guides": one node per kind of guide link, each naming its script.
std::string guideLines(const std::string& rangeScript, const std::string& otherScript)
{
    return "document|L_RANGE|10|1|60|LUMORA GUIDE|" + rangeScript + "|\n"
           "document|L_PROD|10|1|61|DPM_PRODUIT GUIDE|" + otherScript + "|\n"
           "document|L_ASSIST|10|1|62|DPM_ASSISTANT GUIDE|" + otherScript + "|\n"
           "document|L_XREF|10|1|63|CROSSREF = DRV|" + otherScript + "|\n"
           "group|G9|101|0|Guides|1|\n"
           "model|AB-S1|5|G9|Range|RG*1|31|1||L_RANGE\n"
           "model|AB-S2|5|G9|Product|PG*2|32|1||L_PROD\n"
           "model|AB-S3|5|G9|Assistant|AG*3|33|1||L_ASSIST\n"
           "model|AB-S4|5|G9|CrossRef|XG*4|34|1||L_XREF\n";
}

class GuideScripts : public PaneTest {
protected:
    void SetUp() override
    {
        PaneTest::SetUp();
        scripts().clear();
        previousRange_ = cnavi::RegisteredOutputServices().runRangeAssistant;
        cnavi::RegisteredOutputServices().runRangeAssistant = [](CWnd*, LPCSTR, LPCSTR script, CListResult*,
                                                                 CConfigur&) {
            scripts().emplace_back(script);
            return 0;
        };
    }
    void TearDown() override
    {
        cnavi::RegisteredOutputServices().runRangeAssistant = previousRange_;
        PaneTest::TearDown();
    }
    static std::vector<std::string>& scripts()
    {
        static std::vector<std::string> paths;
        return paths;
    }
    // Opens the group "Guides" and activates its nodes in turn; answers how many dialogs
    // opened (each is cancelled; a dialog or message past the third counts too).
    int activateGuides(const std::string& rangeScript, const std::string& otherScript)
    {
        createPanes("", guideLines(rangeScript, otherScript));
        setting("PATH", "GDC_SCRIPT", "C:\\SCRIPTS\\");
        hierView().SetMode(1);
        activate(cnavi::CMainView::kListGridId, 2, 1);  // Guides
        EXPECT_EQ(shownLabels(), (std::vector<std::string>{"Range", "Product", "Assistant", "CrossRef"}));
        const DialogDriver::Step cancel = DialogDriver::press(IDCANCEL);
        DialogDriver driver({cancel, cancel, cancel});
        for (int node = 0; node < 4; ++node)
            mainView().ActivateNode(static_cast<CMMNode*>(mainView().GetNodeList()->GetAt(node)), node, -1);
        return int(3 - driver.remaining()) + driver.overrun();
    }

private:
    decltype(cnavi::OutputServices::runRangeAssistant) previousRange_ = nullptr;
};

TEST_F(GuideScripts, AScriptInItsFolderRuns)
{
    // The motor-starter assistants end at once on a script that is not there; the
    // cross-reference search opens.
    EXPECT_EQ(activateGuides("RANGE.SCX", "OTHER.SCX"), 1);
    EXPECT_EQ(scripts(), (std::vector<std::string>{"C:\\SCRIPTS\\RANGE.SCX"}));
}

TEST_F(GuideScripts, AScriptNameThatLeavesItsFolderRunsNothing)
{
    EXPECT_EQ(activateGuides("..\\EVIL.SCX", "/tmp/EVIL.SCX"), 0) << "no dialog, no message";
    EXPECT_TRUE(scripts().empty());
}

} // namespace
