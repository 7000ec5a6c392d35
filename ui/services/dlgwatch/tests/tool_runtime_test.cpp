// The tool protocol through the MO_ functions: which callbacks each event calls with which
// values, the exclusive-or feedback on a memory device context, cursors, messages.
#include "monitor.h"
#include "monitor_fixture.h"

using namespace grammar_bytes;
using namespace dlgwatch_testhost;
using Names = std::vector<std::string>;

namespace {

// Actions: 0 Start, 1 End (one argument: global 0), 2 Cursor, 3 Feedback, 4 Move, 5 Up.
Grammar toolGrammar(Tool t)
{
    Grammar g;
    g.rules = {{"start", {tool(0), kw(kRetour), p(';')}}};
    g.actions = {{"Start", 0}, {"End", 1}, {"Cursor", 0}, {"Feedback", 0}, {"Move", 0}, {"Up", 0}};
    g.globals = 1;
    t.args[1] = {{1, 0}};
    g.tools = {t};
    return g;
}

Tool rubberBand(bool tracking, bool ownCursor)
{
    Tool t;
    t.kind = 2;
    t.feedback = tracking ? 0 : 1;
    t.slots = {0, 1, uint16_t(ownCursor ? 2 : 0xFFFF), 3, 0xFFFF};
    t.cursorId = 32515; // the system's cross
    return t;
}

Tool eventTool()
{
    Tool t;
    t.kind = 1;
    t.slots = {0, 1, 0xFFFF, 3, 4, 5};
    t.cursorId = 32512;
    return t;
}

class ToolRuntimeTest : public dlgwatch_tests::MonitorTest {
protected:
    void SetUp() override
    {
        MonitorTest::SetUp();
        for (const char* name : {"Start", "Cursor", "Feedback", "Move", "Up"})
            host.addNames({{name, 0, Role::ToolCallback}});
        host.addNames({{"End", 1, Role::EndCallback}});
        // Each callback notes the mix mode it draws with and the points it sees; the end
        // callback its end flag; the feedback callback draws a rectangle.
        for (const char* name : {"Start", "Cursor", "Feedback", "Move", "Up", "End"})
            host.onCall(name, [this, name](const HostCall& call) {
                const POINT pressed = MO_GetPointEnfonce(), current = MO_GetPointCourant();
                std::string line = std::string(name) + (GetROP2(call.dc) == R2_NOTXORPEN ? " xor" : "") + " (" +
                                   std::to_string(pressed.x) + "," + std::to_string(current.x) + ")";
                if (std::string(name) == "End") line += " end=" + std::to_string(*reinterpret_cast<LONG*>(call.args[0]));
                seen.push_back(line);
                if (std::string(name) == "Feedback") Rectangle(call.dc, pressed.x, pressed.y, current.x, current.y);
            });
    }
    // Selects the grammar's tool: the run selects it and ends.
    void select(Tool t)
    {
        monitor = load(toolGrammar(t));
        ASSERT_TRUE(monitor->m_valid);
        MO_LancerMoniteur(monitor);
        monitor->m_currentTool = monitor->m_tools[0].get();
        seen.clear();
    }
    CMoniteur* monitor = nullptr;
    std::vector<std::string> seen;
};

} // namespace

TEST_F(ToolRuntimeTest, ARubberBandWithoutTrackingShowsFeedbackWhileTheButtonIsHeld)
{
    select(rubberBand(false, false));
    HDC d = CreateCompatibleDC(nullptr);
    MO_InitialiseOutil(nullptr, d, 5, 6);
    MO_MouseDown(d, 99, 99, MK_LBUTTON);
    MO_MouseMove(d, 20, 21, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(MO_EtatControle(), MK_LBUTTON | MK_SHIFT);
    MO_MouseUp(d, 0, 0, 0);
    MO_TermineOutil(d);
    EXPECT_EQ(seen, (Names{"Start (0,5)", "Feedback xor (5,5)", "Feedback xor (5,5)", "Feedback xor (5,20)",
                           "Feedback xor (5,20)", "End (5,20) end=1"}));
    EXPECT_EQ(MO_GetPointPrecedent().x, 5);
    EXPECT_EQ(MO_GetAjustementGrille(), 1) << "a rubber band snaps to the grid";
    DeleteDC(d);
}

TEST_F(ToolRuntimeTest, ATrackingRubberBandKeepsItsFeedbackAcrossTheButton)
{
    select(rubberBand(true, false));
    MO_InitialiseOutil(nullptr, nullptr, 1, 1);
    MO_MouseDown(nullptr, 0, 0, 0);
    MO_MouseUp(nullptr, 0, 0, 0);
    MO_Rafraichit(nullptr);
    EXPECT_EQ(seen, (Names{"Start (0,1)", "Feedback (0,1)", "Feedback (1,1)", "End (1,1) end=0"}))
        << "without a device context nothing is selected";
}

TEST_F(ToolRuntimeTest, AnEventToolGetsDownMoveAndUpWithoutExclusiveOr)
{
    select(eventTool());
    HDC d = CreateCompatibleDC(nullptr);
    MO_InitialiseOutil(nullptr, d, 3, 3);
    MO_MouseDown(d, 0, 0, 0);
    MO_MouseMove(d, 8, 8, 0);
    MO_MouseUp(d, 0, 0, 0);
    EXPECT_EQ(seen, (Names{"Start (0,3)", "Feedback (3,3)", "Move (3,8)", "Up (3,8)"}));
    EXPECT_EQ(MO_GetAjustementGrille(), 0);
    DeleteDC(d);
}

// The end slot's function takes the end flag's address, then its grammar values, each the
// current value of its cell: the host answers it with a function of exactly those cells.
TEST_F(ToolRuntimeTest, AnEndCallbackGetsTheEndFlagThenItsValues)
{
    struct Case { const char* what; void (*end)(HDC); LONG flag; };
    const Case cases[] = {
        {"the tool ended", [](HDC d) { MO_TermineOutil(d); }, 1},
        {"its feedback refreshed", [](HDC d) { MO_Rafraichit(d); }, 0},
    };
    std::vector<MonitorCell> args;
    LONG flag = -1;
    host.onCall("End", [&](const HostCall& call) {
        args = call.args;
        if (!args.empty()) flag = *reinterpret_cast<LONG*>(args[0]);
    });
    for (const Case& c : cases) {
        select(rubberBand(false, false));
        monitor->m_globals[0] = 0x1234;
        args.clear();
        flag = -1;
        MO_InitialiseOutil(nullptr, nullptr, 0, 0);
        c.end(nullptr);
        ASSERT_EQ(args.size(), 2u) << c.what;
        EXPECT_EQ(flag, c.flag) << c.what;
        EXPECT_EQ(args[1], 0x1234) << c.what << ": the global's value";
    }
}

TEST_F(ToolRuntimeTest, RefreshCallsTheSavedToolFirst)
{
    Grammar g = toolGrammar(eventTool());
    g.tools.push_back(rubberBand(true, false));
    g.tools.back().args[1] = {{1, 0}};
    monitor = load(g);
    monitor->m_currentTool = monitor->m_tools[1].get();
    monitor->m_savedTool = monitor->m_tools[0].get();
    monitor->m_tools[0]->userCursorShown = 0;
    MO_Rafraichit(nullptr);
    EXPECT_EQ(seen, (Names{"End (0,0) end=0", "Feedback (0,0)", "End (0,0) end=0"}));
}

TEST_F(ToolRuntimeTest, FeedbackIsDrawnInTheFeedbackColourAndErasedByASecondDrawing)
{
    select(rubberBand(false, false));
    HDC screen = GetDC(nullptr);
    HDC d = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 40, 40);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(d, bitmap);
    RECT all{0, 0, 40, 40};
    FillRect(d, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    MO_InitialiseOutil(nullptr, d, 2, 2);
    MO_MouseDown(d, 0, 0, 0);
    MO_MouseMove(d, 30, 30, 0);
    EXPECT_EQ(GetPixel(d, 2, 10), RGB(0x00, 0x80, 0x80)) << "drawn once: the pen's colour";
    EXPECT_EQ(GetPixel(d, 15, 15), RGB(0xFF, 0xFF, 0xFF)) << "the hollow brush leaves the inside";
    EXPECT_EQ(GetROP2(d), R2_COPYPEN) << "the mix mode is put back";
    MO_MouseUp(d, 0, 0, 0);
    for (int at : {2, 10, 29})
        EXPECT_EQ(GetPixel(d, 2, at), RGB(0xFF, 0xFF, 0xFF)) << "drawn twice: unchanged, at y " << at;
    SelectObject(d, old);
    DeleteObject(bitmap);
    DeleteDC(d);
}

TEST_F(ToolRuntimeTest, CursorsFromTheHostModuleOrTheSystem)
{
    host.resources = GetModuleHandle(nullptr);
    struct Case { const char* what; Tool tool; HCURSOR expected; };
    Tool named = eventTool();
    named.cursorSource = 1, named.cursorHasName = true, named.cursorName = "TOOLCURSOR";
    Tool numbered = eventTool();
    numbered.cursorSource = 1, numbered.cursorId = 300;
    const Case cases[] = {
        {"a named cursor of the host", named, LoadCursor(host.resources, "TOOLCURSOR")},
        {"a numbered cursor of the host", numbered, LoadCursor(host.resources, MAKEINTRESOURCE(300))},
        {"a system cursor", eventTool(), LoadCursor(nullptr, IDC_ARROW)},
        {"a tool drawing its own cursor", rubberBand(false, true), nullptr},
    };
    for (const Case& c : cases) {
        select(c.tool);
        MO_InitialiseOutil(nullptr, nullptr, 0, 0);
        MO_AfficheCurseur();
        EXPECT_EQ(GetCursor(), c.expected) << c.what;
        if (std::string(c.what) != "a tool drawing its own cursor") {
            EXPECT_NE(c.expected, nullptr) << c.what;
        }
    }
    HCURSOR mine = LoadCursor(nullptr, IDC_CROSS);
    EXPECT_EQ(MO_ChangeCurseur(mine), nullptr);
    EXPECT_EQ(MO_ChangeCurseur(nullptr), mine);
}

TEST_F(ToolRuntimeTest, MessagesAreFormattedAndCut)
{
    select(eventTool());
    MO_SetMessage("%s %d/%d", "pas", 3, -4);
    EXPECT_STREQ(MO_GetMessage(), "pas 3/-4");
    EXPECT_EQ(MO_GetMessagePresent(), 1);
    MO_SetMessage("%s", std::string(200, 'x').c_str());
    EXPECT_EQ(std::string(MO_GetMessage()), std::string(127, 'x'));
    EXPECT_EQ(MO_SetMessageID(GetModuleHandle(nullptr), 7, 12, 34), 1);
    EXPECT_STREQ(MO_GetMessage(), "Point 12, 34");
    MO_InitialiseOutil(nullptr, nullptr, 0, 0);
    EXPECT_EQ(MO_GetMessagePresent(), 0) << "a start clears the message";
}

TEST_F(ToolRuntimeTest, SettersAndGettersOfTheCurrentTool)
{
    select(eventTool());
    MO_SetPointCourant(-70000, 2147483647);
    MO_SetPointEnfonce(-1, -2);
    MO_SetClipRect(RECT{-5, -6, 70000, 8});
    MO_SetHwnd(reinterpret_cast<HWND>(0x10000));
    const POINT current = MO_GetPointCourant(), pressed = MO_GetPointEnfonce();
    const RECT clip = MO_GetClipRect();
    EXPECT_EQ(current.x, -70000);
    EXPECT_EQ(current.y, 2147483647);
    EXPECT_EQ(pressed.y, -2);
    EXPECT_EQ(clip.left, -5);
    EXPECT_EQ(clip.right, 70000);
    EXPECT_EQ(MO_GetClipRectModifie(), 1);
    EXPECT_EQ(MO_GetHwnd(), reinterpret_cast<HWND>(0x10000));
    MO_FenetreDetruite();
    EXPECT_EQ(MO_GetHwnd(), nullptr);
    MO_DetruireMoniteur(monitor);
    monitors_.clear();
    const POINT none = MO_GetPointCourant();
    const RECT noClip = MO_GetClipRect();
    EXPECT_EQ(none.x | none.y | noClip.left | noClip.bottom, 0) << "without an active monitor: zeros";
    EXPECT_EQ(MO_SetClipRect(RECT{1, 2, 3, 4}), 0);
    EXPECT_EQ(MO_GetMessage(), nullptr);
}
