// The hierarchy view: its mode combo, the list rectangle with the context panel, the frame
// around the lists, searches and their fallbacks, access keys.
#include "pane_fixture.h"

#include "cnavi/list_mm_hier.h"


using cnavi::CHierView;

namespace {

class HierView : public PaneTest {};

std::vector<DWORD> comboKeys(cnavi::CComboHier& combo)
{
    std::vector<DWORD> keys;
    for (int i = 0; i < combo.GetCount(); ++i) keys.push_back(DWORD(combo.GetItemData(i)));
    return keys;
}

TEST_F(HierView, TheComboTakesAccessItemsOrTheFixedOrderOfAllowedModes)
{
    struct Case {
        std::string settings;
        DWORD allowed;
        std::vector<DWORD> keys;
    };
    const Case cases[] = {
        {"", 0xFFFF, {1, 2, 4, 8, 10, 128, 32, 10, 256, 10, 1024}},
        {"[ACCESS]\nNBITEM=3\nITEM1=RANGE\nITEM2=SEPARATOR\nITEM3=FAVORITE\n", 0xFFFF, {4, 10, 256}},
        {"[ACCESS]\nNBITEM=3\nITEM1=range\nITEM2=SEPARATOR\nITEM3=FAVORITE\n", 4, {4, 10}},
        {"", 1 | 1024, {1, 10, 10, 10, 1024}},
        // A count far past the items the file holds: only those are read.
        {"[ACCESS]\nNBITEM=2147483647\n", 0xFFFF, {}},
        {"[ACCESS]\nNBITEM=2147483647\nITEM2=RANGE\n", 0xFFFF, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        createPanes(c.settings);
        settings.SetModeInterface(c.allowed);
        hierView().InitModes();
        EXPECT_EQ(comboKeys(hierView().GetModeCombo()), c.keys);
        host->DestroyWindow();
        host = nullptr;
        settings.CloseBases();
    }
}

TEST_F(HierView, TheListRectangleLeavesRoomForTheContextPanel)
{
    createPanes();
    CRect client;
    hierView().GetClientRect(&client);
    EXPECT_EQ(hierView().GetListRect().bottom, client.bottom - 4);
    hierView().SendMessage(cnavi::kMsgShowContext, 1, 0);
    EXPECT_EQ(hierView().GetListRect().bottom, client.bottom - 4 - 150);
    hierView().SendMessage(cnavi::kMsgContextCollapse, 0, 0);
    EXPECT_EQ(client.bottom - hierView().GetListRect().bottom, 26);
    hierView().SendMessage(cnavi::kMsgContextExpand, 0, 0);
    EXPECT_EQ(client.bottom - hierView().GetListRect().bottom, 154);
    hierView().SendMessage(cnavi::kMsgShowContext, 0, 0);
    EXPECT_FALSE(hierView().IsContextShown());
    EXPECT_EQ(hierView().GetListRect().bottom, client.bottom - 4);
    EXPECT_EQ(hierView().GetListRect().left, 5);
    EXPECT_EQ(hierView().GetListRect().right, client.right - 5);
}

TEST_F(HierView, ModesMapToEntryTypesAndBack)
{
    EXPECT_EQ(CHierView::ModeOfEntryType(101), 1u);
    EXPECT_EQ(CHierView::ModeOfEntryType(104), 8u);
    EXPECT_EQ(CHierView::ModeOfEntryType(105), 105u);
    EXPECT_EQ(CHierView::EntryTypeOfMode(4), 103u);
    EXPECT_EQ(CHierView::EntryTypeOfMode(32), 32u);
}

TEST_F(HierView, EmptyListsFallBackToFunctionWhenSetByProgram)
{
    createPanes();
    hierView().SetMode(128);
    EXPECT_EQ(hierView().GetMode(), 1u);
    hierView().SetMode(256);
    EXPECT_EQ(hierView().GetMode(), 1u);
    hierView().SetMode(2);
    EXPECT_EQ(hierView().GetMode(), 2u);
    EXPECT_EQ(mainView().GetMode(), 2u);
    EXPECT_EQ(hierView().GetShownList(), hierView().GetTree(2));
}

TEST_F(HierView, AccessKeysOpenTheirModeAndNodeAndBadKeysNothing)
{
    createPanes();
    hierView().SetMode(2);
    // An access key of "Rotate" in FUNCTION: root 1, base AB.
    CMMBase* ab = base(0);
    ab->ShowChildren(LBDMM_GetEntryNode(ab->GetHandle(), 101), 0);
    ASSERT_EQ(ab->GetNodes().GetSize(), 1);
    const int32_t move = static_cast<CMMNode*>(ab->GetNodes()[0])->GetNodeNumber();
    ab->ShowChildren(move, 0);
    ASSERT_EQ(ab->GetNodes().GetSize(), 2);
    const int32_t push = static_cast<CMMNode*>(ab->GetNodes()[1])->GetNodeNumber();
    const CString key = ab->GetAccessKey(push, FALSE);
    for (const char* bad : {"", "no bar", "7|1|0", "x|1|0", "|1"}) {
        hierView().OpenAccessPath(bad, FALSE);
        EXPECT_EQ(hierView().GetMode(), 2u) << bad;
    }
    hierView().OpenAccessPath(key, FALSE);
    EXPECT_EQ(hierView().GetMode(), 1u);
    ASSERT_NE(mainView().GetCurrentNode(), nullptr);
    EXPECT_EQ(mainView().GetCurrentNode()->GetNodeNumber(), push);
}

TEST_F(HierView, AFailedSearchPutsTheTextBackWhereItWasTyped)
{
    createPanes();
    hierView().SetMode(1);
    EXPECT_EQ(hierView().Search("nothing like it"), 0);
    EXPECT_TRUE(host->called("search text nothing like it"));
    EXPECT_FALSE(hierView().GetModeCombo().IsItemEnabled(128));
    hierView().SetMode(32);
    host->calls.clear();
    EXPECT_EQ(hierView().Search("XYZ-123"), 0);
    EXPECT_TRUE(host->called("part number text XYZ-123"));
    EXPECT_FALSE(host->called("search text XYZ-123"));
    // Texts over 30 characters are not searched.
    host->calls.clear();
    hierView().Search("0123456789012345678901234567890");
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(HierView, ASearchWithHitsSwitchesToSearch)
{
    createPanes();
    hierView().SetMode(1);
    hierView().Search("Slave");
    EXPECT_EQ(hierView().GetMode(), 128u);
    EXPECT_TRUE(host->called("search history Slave"));
    EXPECT_TRUE(hierView().GetModeCombo().IsItemEnabled(128));
}

TEST_F(HierView, GoingUpSelectsTheNodeOneCameFrom)
{
    createPanes();
    hierView().SetMode(1);
    activate(cnavi::CMainView::kListGridId, 1, 1);  // into "Move"
    ASSERT_EQ(shownLabels(), (std::vector<std::string>{"Rotate", "Push"}));
    activate(cnavi::CMainView::kListGridId, 2, 1);  // into "Push"
    hierView().OnGoUp();
    ASSERT_EQ(shownLabels(), (std::vector<std::string>{"Rotate", "Push"}));
    CString label;
    ASSERT_NE(mainView().GetCurrentNode(), nullptr);
    mainView().GetCurrentNode()->GetLabel(label);
    EXPECT_EQ(std::string(label), "Push");
}

TEST_F(HierView, TheFrameAroundTheListsIsSunken)
{
    createPanes();
    hierView().SetMode(1);
    hierView().UpdateWindow();
    const CRect r = hierView().GetListRect();
    CClientDC dc(&hierView());
    hierView().OnDraw(&dc);
    EXPECT_EQ(dc.GetPixel(r.left - 2, r.top + 10), RGB(127, 127, 127));
    EXPECT_EQ(dc.GetPixel(r.left - 1, r.top + 10), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(r.right, r.top + 10), RGB(231, 231, 231));
    EXPECT_EQ(dc.GetPixel(r.right - 1, r.top + 10), RGB(192, 192, 192));
}

} // namespace
