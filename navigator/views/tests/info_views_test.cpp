// The information and description views following the main view through 1036 and 1040.
#include "pane_fixture.h"

namespace {

class InfoViews : public PaneTest {};

std::string descriptionLabel(cnavi::CDescView& view)
{
    char text[256] = {};
    cnavi::CListBoxEdit& box = view.GetInfoControl().GetLabelBox();
    if (box.GetCount() > 0) box.GetText(0, text);
    return text;
}

TEST_F(InfoViews, BeforeAnyModeTheDocumentsWaitAndTheDescriptionFollows)
{
    createPanes();
    // The panes below the main view hear of no mode.
    host->relayModesToInfoPanes = false;
    hierView().SetMode(1);
    ASSERT_NE(mainView().GetCurrentNode(), nullptr);
    EXPECT_EQ(host->info->GetNode(), nullptr);
    EXPECT_EQ(descriptionLabel(*host->desc), "Move");
}

TEST_F(InfoViews, InPartNumberModeTheDescriptionKeepsWhatItShowed)
{
    createPanes();
    hierView().SetMode(1);
    EXPECT_EQ(descriptionLabel(*host->desc), "Move");
    EXPECT_EQ(host->info->GetNode(), mainView().GetCurrentNode());
    host->desc->SendMessage(cnavi::kMsgSetMode, 0, 32);
    host->info->SendMessage(cnavi::kMsgSetMode, 0, 32);
    activate(cnavi::CMainView::kListGridId, 1, 1);  // into Move: Rotate selected
    EXPECT_EQ(descriptionLabel(*host->desc), "Move");
    EXPECT_EQ(host->info->GetNode(), mainView().GetCurrentNode());
}

TEST_F(InfoViews, ResultModeWithoutAResultNodeLeavesTheResultCommands)
{
    createPanes();
    hierView().SetMode(1);
    host->calls.clear();
    host->info->SendMessage(cnavi::kMsgSetMode, 0, 1024);
    EXPECT_EQ(host->info->GetNode(), nullptr);
    EXPECT_FALSE(host->called("result commands 1"));
}

} // namespace
