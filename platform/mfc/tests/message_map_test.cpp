// Command targets: commands, ranges, extended handlers and update handlers found through
// a map chained to its base class's, handler probes, and CCmdUI's default enabling.
#include <afxwin.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> calls;

class BaseTarget : public CCmdTarget {
public:
    void OnBaseOnly() { calls.push_back(1); }
    virtual void OnShared() { calls.push_back(2); }
    void OnUpdateShared(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseTarget, CCmdTarget)
    ON_COMMAND(10, OnBaseOnly)
    ON_COMMAND(11, OnShared)
    ON_UPDATE_COMMAND_UI(11, OnUpdateShared)
END_MESSAGE_MAP()

class DerivedTarget : public BaseTarget {
public:
    void OnShared() override { calls.push_back(3); }
    void OnOwnShared() { calls.push_back(4); }
    void OnRange(UINT nID) { calls.push_back(int(nID)); }
    BOOL OnExtended(UINT nID) { calls.push_back(int(nID)); return nID == 30; }
    void OnUpdateRange(CCmdUI* pCmdUI) { pCmdUI->SetCheck(int(pCmdUI->m_nID - 19)); }
    void OnUpdatePassOn(CCmdUI* pCmdUI) { pCmdUI->ContinueRouting(); }
    void OnNotifyCode(NMHDR* pNMHDR, LRESULT* pResult) { *pResult = LRESULT(pNMHDR->code) + 1000; }
    void OnControl() { calls.push_back(5); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedTarget, BaseTarget)
    ON_COMMAND(12, OnOwnShared)
    ON_COMMAND_RANGE(20, 22, OnRange)
    ON_COMMAND_EX(30, OnExtended)
    ON_COMMAND_EX(31, OnExtended)
    ON_UPDATE_COMMAND_UI_RANGE(20, 22, OnUpdateRange)
    ON_UPDATE_COMMAND_UI(12, OnUpdatePassOn)
    ON_NOTIFY(NM_CLICK, 40, OnNotifyCode)
    ON_BN_DOUBLECLICKED(41, OnControl)
    ON_LBN_ERRSPACE(42, OnControl)
END_MESSAGE_MAP()

// Records what an update handler asks for.
class RecordingCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { check = nCheck; }
    int enabled = -1;
    int check = -1;
};

} // namespace

TEST(MessageMap, CommandsFindTheirHandlerThroughTheBaseChain)
{
    DerivedTarget target;
    struct Case { UINT id; BOOL handled; std::vector<int> calls; };
    const Case cases[] = {
        {10, TRUE, {1}},         // only in the base map
        {11, TRUE, {3}},         // base entry, derived virtual override
        {12, TRUE, {4}},         // only in the derived map
        {20, TRUE, {20}},        // range: first id
        {22, TRUE, {22}},        // range: last id
        {23, FALSE, {}},         // past the range
        {30, TRUE, {30}},        // extended handler that takes it
        {31, FALSE, {31}},       // extended handler that passes it on
        {99, FALSE, {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        EXPECT_EQ(target.OnCmdMsg(c.id, CN_COMMAND, NULL, NULL), c.handled) << "id " << c.id;
        EXPECT_EQ(calls, c.calls) << "id " << c.id;
    }
}

TEST(MessageMap, ControlAndNotifyCodesMatchAsSixteenBitWords)
{
    DerivedTarget target;
    calls.clear();
    EXPECT_TRUE(target.OnCmdMsg(41, BN_DOUBLECLICKED, NULL, NULL));
    EXPECT_FALSE(target.OnCmdMsg(41, BN_CLICKED, NULL, NULL));
    // A negative code travels in WM_COMMAND's high word as 0xFFFE.
    EXPECT_TRUE(target.OnCmdMsg(42, 0xFFFE, NULL, NULL));
    EXPECT_EQ(calls, (std::vector<int>{5, 5}));

    NMHDR header = {NULL, 40, UINT(NM_CLICK)};
    LRESULT result = 0;
    AFX_NOTIFY notify = {&result, &header};
    EXPECT_TRUE(target.OnCmdMsg(40, MAKELONG(NM_CLICK, WM_NOTIFY), &notify, NULL));
    EXPECT_EQ(result, LRESULT(UINT(NM_CLICK)) + 1000);
    EXPECT_FALSE(target.OnCmdMsg(40, MAKELONG(NM_DBLCLK, WM_NOTIFY), &notify, NULL));
}

TEST(MessageMap, AProbeReportsTheHandlerWithoutCallingIt)
{
    DerivedTarget target;
    calls.clear();
    AFX_CMDHANDLERINFO info = {NULL, NULL};
    EXPECT_TRUE(target.OnCmdMsg(10, CN_COMMAND, NULL, &info));
    EXPECT_EQ(info.pTarget, &target);
    EXPECT_NE(info.pmf, nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST(CommandUI, UpdateHandlersAndDefaultEnabling)
{
    DerivedTarget target;
    struct Case { UINT id; BOOL disableIfNoHandler; BOOL routed; int enabled; int check; };
    const Case cases[] = {
        {11, TRUE, TRUE, FALSE, -1},  // base update handler disables
        {21, TRUE, TRUE, TRUE, 2},    // range handler checks; the range command enables
        {12, TRUE, FALSE, TRUE, -1},  // handler passed it on: a command handler exists
        {10, TRUE, FALSE, TRUE, -1},  // no update handler, command handler: enabled
        {99, TRUE, FALSE, FALSE, -1}, // no handler at all: disabled
        {99, FALSE, FALSE, -1, -1},   // ...unless asked not to
    };
    for (const Case& c : cases) {
        RecordingCmdUI ui;
        ui.m_nID = c.id;
        EXPECT_EQ(ui.DoUpdate(&target, c.disableIfNoHandler), c.routed) << "id " << c.id;
        EXPECT_EQ(ui.enabled, c.enabled) << "id " << c.id;
        // The range handler checked id 21 with 21 - 19.
        EXPECT_EQ(ui.check, c.check) << "id " << c.id;
    }
}
