// The information and description views following the main view through 1036 and 1040.
#include "pane_fixture.h"

#include "cnavi/output_services.h"

#include <widgetry/list_hier.h>

#include <algorithm>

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

// The lines of the information view's document list.
std::vector<std::string> documentLines(cnavi::CInfoView& view)
{
    std::vector<std::string> lines;
    auto* list = dynamic_cast<CListHier*>(
        CWnd::FromHandlePermanent(::GetDlgItem(view.GetSafeHwnd(), cnavi::CInfoView::kDocumentListId)));
    for (int line = 0; list != nullptr && line < list->CListBox::GetCount(); ++line) {
        char text[256] = {};
        list->GetText(line, text, sizeof text);
        lines.emplace_back(text);
    }
    return lines;
}

TEST_F(InfoViews, ANodeGoneTakesItsDocumentsWithIt)
{
    createPanes();
    hierView().SetMode(1);
    activate(cnavi::CMainView::kListGridId, 1, 1);  // into Move
    activate(cnavi::CMainView::kListGridId, 1, 1);  // into Rotate: Master one, Slave two, Slave three
    select(cnavi::CMainView::kListGridId, 2, 1);    // Slave two and its data sheet
    ASSERT_GT(host->info->GetDocumentList()->GetDocumentCount(), 0);
    const std::vector<std::string> shown = documentLines(*host->info);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Open the product"), shown.end());
    // The result mode without a result has no node: no document of Slave two stays.
    host->info->SendMessage(cnavi::kMsgSetMode, 0, 1024);
    EXPECT_EQ(documentLines(*host->info), (std::vector<std::string>{"No product chosen"}));
    EXPECT_EQ(host->info->GetDocumentList()->GetDocumentCount(), 0);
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
