// The monitor view's input under the real engine: presses, drags, keys, automatic scrolling
// and activations driven through the input driver reach the engine's current tool and the
// grammar as the view's events, in order.
#include "view_fixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

namespace {

struct Entry {
    std::string what;  // an event code in hexadecimal, or the tool's "down", "move", "up"
    LONG a, b, c, d;   // the event's working rectangle, or the tool's point and key flags
    bool operator==(const Entry& o) const { return what == o.what && a == o.a && b == o.b && c == o.c && d == o.d; }
};

std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << "{" << e.what << " " << e.a << " " << e.b << " " << e.c << " " << e.d << "}";
}

struct Script {
    std::function<void()> start;  // Demarrer's work once the document is open
    std::vector<Entry> log;
    // What the test does when an event is noted, once each, in order.
    std::vector<std::pair<LONG, std::function<void()>>> steps;
    size_t next = 0;
};

Script* run = nullptr;
constexpr UINT kCommandeDepart = 5000;

std::string hex(LONG code) {
    std::ostringstream out;
    out << std::hex << std::uppercase << code;
    return out.str();
}

ActionStatus* demarrer() {
    run->start();
    AfxGetMainWnd()->PostMessage(WM_COMMAND, kCommandeDepart, 0);
    return ActionReussie();
}

ActionStatus* noter() {
    CBaoWinAppMoniteur* app = GetMonitorApp();
    LONG rect[4];
    app->GetRectEvenement(rect);
    LONG code = app->GetCodeEvenement();
    run->log.push_back({hex(code), rect[0], rect[1], rect[2], rect[3]});
    if (run->next < run->steps.size() && run->steps[run->next].first == code) run->steps[run->next++].second();
    return ActionReussie();
}

void outil(const char* what) {
    POINT p = MO_GetPointCourant();
    run->log.push_back({what, p.x, p.y, MO_EtatControle(), 0});
}
void outilBas(HDC) { outil("down"); }
void outilMouvement(HDC) { outil("move"); }
void outilHaut(HDC) { outil("up"); }

// A run whose next input never comes is ended, so that a failing test cannot hang.
void finirSiBloque(void*) {
    if (CWnd* main = AfxGetMainWnd()) {
        run->log.push_back({"idle", 0, 0, 0, 0});
        main->PostMessage(WM_CLOSE, 0, 0);
    }
}

FARPROC testNames(LPCSTR name) {
    static const std::map<std::string, FARPROC> names = {
        {"Demarrer", AsNamedFunction<0>(demarrer)},
        {"Noter", AsNamedFunction<0>(noter)},
        {"OutilBas", reinterpret_cast<FARPROC>(outilBas)},
        {"OutilMouvement", reinterpret_cast<FARPROC>(outilMouvement)},
        {"OutilHaut", reinterpret_cast<FARPROC>(outilHaut)},
    };
    auto found = names.find(name);
    return found != names.end() ? found->second : nullptr;
}

class MonitorViewInputTest : public frameworktest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        run = &state;
        framework::SetDrawingDocumentResolver(testNames);
        OublierDernierDocumentAnnonce();
        win32SetIdleHook(finirSiBloque, nullptr);
        // A zoomed view of 5 units per pixel: logical (5 px, 2310 - 5 py).
        state.start = [this] {
            view = openView();
            setClientSize(view, 400, 300);
            view->ShowScrollBar(SB_BOTH, TRUE);
            view->Zoom(100, 2000, 1000, -800);
            view->SetFocus();
        };
    }
    void TearDown() override {
        framework::SetDrawingDocumentResolver(nullptr);
        win32SetIdleHook(nullptr, nullptr);
        run = nullptr;
        ViewTest::TearDown();
    }
    void execute() { app.ExecuterMoniteur(VIEW_GRAMMAR, 0, 0, nullptr); }
    // Client pixels of the view in screen coordinates.
    CPoint screen(int x, int y) {
        CPoint p(x, y);
        view->ClientToScreen(&p);
        return p;
    }
    // Presses far enough apart in time not to make double clicks.
    void press(int x, int y) {
        win32AdvanceClock(1000);
        CPoint p = screen(x, y);
        win32MouseDown(Win32MouseButton::Left, p.x, p.y);
    }
    void move(int x, int y) {
        CPoint p = screen(x, y);
        win32MouseMove(p.x, p.y);
    }
    void release(int x, int y) {
        CPoint p = screen(x, y);
        win32MouseUp(Win32MouseButton::Left, p.x, p.y);
    }
    void quit() { AfxGetMainWnd()->PostMessage(WM_CLOSE, 0, 0); }
    // Notes the view's window origin in the log.
    void noteWindow() {
        POINT origin;
        view->GetFenetre(&origin, nullptr);
        state.log.push_back({"window", origin.x, origin.y, 0, 0});
    }
    // The log from the first entry noted after the start command.
    std::vector<Entry> afterStart() const {
        std::vector<Entry> after;
        bool started = false;
        for (const Entry& e : state.log) {
            if (started) after.push_back(e);
            if (e.what == hex(kCommandeDepart)) started = true;
        }
        return after;
    }

    Script state;
    CBaoViewMoniteur* view = nullptr;
};

TEST_F(MonitorViewInputTest, AClickAndADragReachTheToolBetweenTheirEvents) {
    state.steps = {
        {kCommandeDepart, [&] {
             press(40, 60);
             release(40, 60);
         }},
        {0xFF02, [&] {
             press(40, 60);
             move(60, 80);
             release(80, 100);
         }},
        {0xFF03, [&] { quit(); }},
    };
    execute();
    EXPECT_EQ(afterStart(), (std::vector<Entry>{
                                {"FF04", 200, 2010, 0, 0},
                                {"move", 200, 2010, MK_LBUTTON, 0},
                                {"down", 200, 2010, MK_LBUTTON, 0},
                                {"up", 200, 2010, MK_LBUTTON, 0},
                                {"FF02", 200, 2010, 200, 2010},
                                {"FF04", 200, 2010, 200, 2010},
                                {"move", 200, 2010, MK_LBUTTON, 0},
                                {"down", 200, 2010, MK_LBUTTON, 0},
                                {"move", 300, 1910, MK_LBUTTON, 0},
                                {"move", 400, 1810, 0, 0},
                                {"up", 400, 1810, 0, 0},
                                {"FF03", 200, 2010, 400, 1810},
                            }));
}


TEST_F(MonitorViewInputTest, APressOutsideTheWorkAreaGivesNothingAndTheReleaseRestoresMoves) {
    state.start = [this] {
        view = openView();
        setClientSize(view, 400, 300);
        view->SetFocus();
    };
    state.steps = {
        {kCommandeDepart, [&] {
             // The margin around the whole document lies outside the work rectangle.
             press(1, 1);
             move(3, 3);
             release(3, 3);
             state.log.push_back({"following", view->m_bSuiviSouris, 0, 0, 0});
             press(100, 100);
             release(100, 100);
         }},
        {0xFF02, [&] { quit(); }},
    };
    execute();
    std::vector<Entry> log = afterStart();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].what, "following");
    EXPECT_EQ(log[0].a, 1);
    EXPECT_EQ(log[1].what, "FF04");
    EXPECT_EQ(log.back().what, "FF02");
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const Entry& e) { return e.what == "down"; }), 1);
}

TEST_F(MonitorViewInputTest, ControlDuringADragReachesTheToolBeforeAnyMove) {
    state.steps = {
        {kCommandeDepart, [&] { press(40, 60); }},
        {0xFF04, [&] {
             win32KeyDown(VK_CONTROL);
             move(60, 80);
             release(60, 80);
             win32KeyUp(VK_CONTROL);
         }},
        {0xFF03, [&] { quit(); }},
    };
    execute();
    EXPECT_EQ(afterStart(), (std::vector<Entry>{
                                {"FF04", 200, 2010, 0, 0},
                                {"move", 200, 2010, MK_LBUTTON, 0},
                                {"down", 200, 2010, MK_LBUTTON, 0},
                                {"move", 200, 2010, MK_LBUTTON | MK_CONTROL, 0},
                                {"move", 300, 1910, MK_LBUTTON | MK_CONTROL, 0},
                                {"up", 300, 1910, MK_LBUTTON | MK_CONTROL, 0},
                                {"FF03", 200, 2010, 300, 1910},
                            }));
}

TEST_F(MonitorViewInputTest, AltStopsSnappingWhileTheCursorIsClipped) {
    state.steps = {
        {kCommandeDepart, [&] { press(40, 60); }},
        {0xFF04, [&] {
             documentOf(view)->SetPasGrille(100, 100);
             MO_SetAjustementGrille(1);
             // Alt takes the moves waiting behind it: the last one, not snapped (235).
             win32KeyDown(VK_MENU);
             move(43, 60);
             move(47, 60);
             win32KeyUp(VK_MENU);
             release(47, 60);  // snapped again: 200 from the pressed point
         }},
        {0xFF02, [&] { quit(); }},
    };
    execute();
    EXPECT_EQ(afterStart(), (std::vector<Entry>{
                                {"FF04", 200, 2010, 0, 0},
                                {"move", 200, 2010, MK_LBUTTON, 0},
                                {"down", 200, 2010, MK_LBUTTON, 0},
                                {"move", 235, 2010, MK_LBUTTON, 0},
                                {"move", 200, 2010, 0, 0},
                                {"up", 200, 2010, 0, 0},
                                {"FF02", 200, 2010, 200, 2010},
                            }));
}

TEST_F(MonitorViewInputTest, ArrowsScrollOnlyAZoomedViewWhoseCursorIsFree) {
    state.steps = {
        {kCommandeDepart, [&] {
             win32KeyPress(VK_RIGHT);
             press(40, 60);
         }},
        {0xFF04, [&] {
             noteWindow();  // one line of 20 pixels: 100 units
             release(40, 60);
         }},
        {0xFF02, [&] { press(40, 60); }},
        {0xFF04, [&] {
             win32KeyPress(VK_RIGHT);  // during the drag: clipped
             release(40, 60);
         }},
        {0xFF02, [&] {
             noteWindow();
             view->CentPourCent();
             win32KeyPress(VK_RIGHT);  // the whole document
             press(100, 100);
         }},
        {0xFF04, [&] {
             noteWindow();
             release(100, 100);
         }},
        {0xFF02, [&] { quit(); }},
    };
    execute();
    std::vector<Entry> windows;
    for (const Entry& e : afterStart())
        if (e.what == "window") windows.push_back(e);
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[0].a, 100);
    EXPECT_EQ(windows[1].a, 100);
    EXPECT_EQ(windows[2].a, -212);
}

TEST_F(MonitorViewInputTest, AZoomedDragScrollsOneLineWithinFourPixelsOfTheEdgeAndTwoWithinTwo) {
    state.steps = {
        {kCommandeDepart, [&] { press(40, 60); }},
        {0xFF04, [&] {
             move(380, 60);  // 4 pixels from the right edge of 384
             move(382, 60);  // 2 pixels
             release(300, 60);
         }},
        {0xFF03, [&] { quit(); }},
    };
    execute();
    std::vector<Entry> log = afterStart();
    std::vector<LONG> moves;
    for (const Entry& e : log)
        if (e.what == "move") moves.push_back(e.a);
    // Each point is 5 units a pixel from the scrolled origin: 0, then 100, then 300.
    EXPECT_EQ(moves, (std::vector<LONG>{200, 100 + 1900, 300 + 1910, 300 + 1500}));
}

TEST_F(MonitorViewInputTest, AViewActivatedByADoubleClickDeliversItInTheActivationAndReplaysItOnce) {
    CBaoViewMoniteur* first = nullptr;
    state.steps = {
        {kCommandeDepart, [&] {
             first = view;
             view = openView();  // another document becomes the active one
             // The double click arrives before the first view's frame is activated.
             first->m_bEngage = 1;
             first->PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(40, 60));
             first->GetParentFrame()->ActivateFrame();
             frame->MDIActivate(first->GetParentFrame());
         }},
        {0xFF02, [&] { quit(); }},
    };
    state.steps.insert(state.steps.begin() + 1, {0xFF00, [&] {}});
    execute();
    std::vector<Entry> log = afterStart();
    auto activation = std::find_if(log.begin(), log.end(), [](const Entry& e) { return e.what == "FF00" && e.a == 1; });
    ASSERT_NE(activation, log.end());
    EXPECT_EQ(*activation, (Entry{"FF00", 1, MK_LBUTTON, 40, 60}));
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const Entry& e) { return e.what == "down"; }), 1);
    auto down = std::find_if(log.begin(), log.end(), [](const Entry& e) { return e.what == "down"; });
    ASSERT_NE(down, log.end());
    EXPECT_EQ(down->a, 200);
    EXPECT_EQ(down->b, 2010);
    EXPECT_EQ(MO_GetHwnd(), nullptr);
}

} // namespace
