// The script player: scripts are read whole or refused with the line at fault; played
// against small windows, each step reaches them through the input driver (a list line, a
// field, a button, a double click, a drag, keys with modifiers, a command, a message box's
// answer, a file dialog's name, a capture, a told point); waits outlast late windows and
// fail at their limit with what was on the screen; the setting BUSPLAN_SCRIPT starts it.
#include "window_fixture.h"
#include "template_writer.h"

#include "script_player.h"
#include "script_steps.h"

#include "win32/user_display.h"

#include <poll.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using namespace testwin;
using user32::readScript;
using user32::ScriptAction;

struct BadScript {
    const char* text;
    const char* error;
};

TEST(ScriptReaderTest, RefusesAScriptWithABadLineNamingTheLine) {
    const BadScript cases[] = {
        {"wait caption A\njump 3", "line 2: unknown step \"jump\""},
        {"click id x", "line 1: bad control id \"x\""},
        {"click id 1 line 2 point 3", "line 1: missing y"},
        {"key ctrl+hyper+a", "line 1: unknown modifier \"hyper\""},
        {"key ctrl+banana", "line 1: unknown key \"banana\""},
        {"text \"open", "line 1: unclosed quote"},
        {"wait window Main", "line 1: expected class or caption, not \"window\""},
        {"answer MAYBE", "line 1: unknown button \"MAYBE\""},
        {"drag id 1 id 2", "line 1: drag needs \"to\""},
        {"menu 0", "line 1: bad command \"0\""},
        {"limit -5", "line 1: bad time limit \"-5\""},
        {"click id 1 twice", "line 1: unexpected \"twice\""},
        {"file", "line 1: missing text"},
        {"input hand", "line 1: expected x or driver, not \"hand\""},
        {"click caption", "line 1: missing control text"},
        {"rclick id 4 item", "line 1: missing item text"},
        {"click bar File point 1 2", "line 1: unexpected \"point\""},
    };
    for (const BadScript& c : cases) {
        user32::ScriptReading r = readScript(c.text);
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_TRUE(r.steps.empty()) << c.text;
    }
    EXPECT_EQ(readScript(std::string(user32::kScriptMaxBytes + 1, '#')).error, "line 0: script larger than 1 MB");
}

TEST(ScriptReaderTest, ReadsTargetsKeysQuotesAndComments) {
    user32::ScriptReading r = readScript("# a comment line\r\n"
                                         "drag id 7 line 2 to point 30 -4   # trailing comment\r\n"
                                         "key ctrl+shift+F5\n"
                                         "text \"say \"\"hi\"\"\"\n"
                                         "wait line id 3 \"Z2 cable\"\n"
                                         "wait file \"/tmp/a b\"\n\n"
                                         "input x\n"
                                         "drag caption \"Go on\" item \"Esclave*\" point 3 4 to menu \"&Open\"\n"
                                         "click bar Fichier\n");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.steps.size(), 8u);
    const user32::ScriptStep& drag = r.steps[0];
    EXPECT_EQ(drag.lineNumber, 2);
    EXPECT_EQ(drag.source, "drag id 7 line 2 to point 30 -4   # trailing comment");
    EXPECT_EQ(drag.target.controlId, 7);
    EXPECT_EQ(drag.target.line, 2);
    EXPECT_EQ(drag.to.controlId, -1);
    EXPECT_TRUE(drag.to.hasPoint);
    EXPECT_EQ(drag.to.point.y, -4);
    EXPECT_EQ(r.steps[1].key, UINT(VK_F5));
    EXPECT_EQ(r.steps[1].modifiers, user32::kScriptControl | user32::kScriptShift);
    EXPECT_EQ(r.steps[2].text, "say \"hi\"");
    EXPECT_EQ(r.steps[3].action, ScriptAction::WaitLine);
    EXPECT_EQ(r.steps[3].target.controlId, 3);
    EXPECT_EQ(r.steps[4].action, ScriptAction::WaitFile);
    EXPECT_EQ(r.steps[4].text, "/tmp/a b");
    EXPECT_TRUE(r.steps[5].throughServer);
    const user32::ScriptTarget& from = r.steps[6].target;
    EXPECT_EQ(from.caption, "Go on");
    EXPECT_EQ(from.item, "Esclave*");
    EXPECT_EQ(from.point.x, 3);
    EXPECT_EQ(r.steps[6].to.menuItem, "&Open");
    EXPECT_EQ(r.steps[7].target.barItem, "Fichier");
}

constexpr int kQuitCommand = 900, kAskYesNo = 901, kAskFile = 902, kLater = 903, kDropLater = 904;

std::string* fileNameTyped = nullptr; // where the dialog below puts the name it got

INT_PTR CALLBACK fileDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        char name[256] = {};
        GetDlgItemText(dialog, 0x480, name, sizeof name);
        *fileNameTyped = LOWORD(wParam) == IDOK ? name : "cancelled";
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

class ScriptPlayerTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        main = top("Player window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {50, 60, 650, 460});
        fileNameTyped = &fileName;
        list = CreateWindow("ListBox", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY, 10, 10, 150, 100, main,
                            reinterpret_cast<HMENU>(10), nullptr, nullptr);
        for (const char* line : {"alpha", "beta", "gamma"})
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        edit = CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 200, 10, 150, 24, main,
                            reinterpret_cast<HMENU>(11), nullptr, nullptr);
        button = CreateWindow("Button", "Go", WS_CHILD | WS_VISIBLE, 200, 50, 80, 24, main,
                              reinterpret_cast<HMENU>(12), nullptr, nullptr);
        pad = child(main, 13, {10, 150, 310, 350});
        Recorder::get().handlers[main] = [this](HWND w, UINT m, WPARAM wp, LPARAM, LRESULT&) {
            if (m != WM_COMMAND) return false;
            if (HIWORD(wp) == 0) commands.push_back(LOWORD(wp)); // not the controls' other notes
            if (LOWORD(wp) == kQuitCommand) PostQuitMessage(0);
            if (LOWORD(wp) == kAskYesNo) boxAnswer = MessageBox(w, "Remove the master?", "Busplan", MB_YESNO);
            if (LOWORD(wp) == kAskFile) askFile(w);
            if (LOWORD(wp) == kLater) SetTimer(w, 1, 500, nullptr);
            if (LOWORD(wp) == kDropLater && IsWindow(late)) DestroyWindow(late);
            return false;
        };
        Recorder::get().any = [this](HWND w, UINT m, WPARAM wp, LPARAM, LRESULT&) {
            if (m == WM_TIMER && w == main) {
                KillTimer(w, wp);
                late = top("Late window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {700, 60, 900, 200});
            }
            return false;
        };
    }
    void askFile(HWND owner) {
        TemplateWriter t;
        t.dialog(WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME, 2, 10, 10, 200, 80, "Save as");
        t.item(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10, 10, 120, 14, 0x480, "Edit", "old name.asi");
        t.item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 40, 50, 14, IDOK, "Button", "OK");
        DialogBoxIndirect(nullptr, t.dialogTemplate(), owner, fileDialogProc);
    }
    // Plays the script until the window's quit command or the failure; answers the failure.
    std::string play(const std::string& text) {
        user32::ScriptReading r = readScript(text);
        EXPECT_EQ(r.error, "");
        std::string failure;
        user32::ScriptPlayer player(
            std::move(r.steps), [this](const std::string& line) { log.push_back(line); },
            [&](const std::string& why) {
                failure = why;
                PostQuitMessage(1);
            });
        player.start();
        MSG m;
        while (GetMessage(&m, nullptr, 0, 0) > 0) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
        return failure;
    }
    std::string path(const char* name) const { return ::testing::TempDir() + name; }
    std::string editText() const {
        char text[64] = {};
        GetWindowText(edit, text, sizeof text);
        return text;
    }

    HWND main = nullptr, list = nullptr, edit = nullptr, button = nullptr, pad = nullptr, late = nullptr;
    std::vector<int> commands;
    std::vector<std::string> log;
    std::string fileName;
    int boxAnswer = 0;
};

TEST_F(ScriptPlayerTest, StepsReachTheWindowsThroughTheInputDriver) {
    std::string shot = path("script_capture.png"), told = path("script_point.txt");
    std::remove(shot.c_str());
    std::remove(told.c_str());
    size_t from = mark();
    EXPECT_EQ(play("wait caption \"Player*\"\n"
                   "click id 10 line 2\n"
                   "click id 11\n"
                   "text \"typed\"\n"
                   "key home\n"
                   "key shift+right\n"
                   "text T\n"
                   "click id 12\n"
                   "dblclick id 13 point 5 6\n"
                   "drag id 13 point 20 20 to id 13 point 120 90\n"
                   "wait line id 10 \"gam\"\n"
                   "wait text id 11 Typed\n"
                   "capture \"" + shot + "\"\n"
                   "tell \"" + told + "\" id 12\n"
                   "menu 900\n"),
              "");
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(editText(), "Typed");
    EXPECT_EQ(commands, (std::vector<int>{12, 900}));

    std::vector<std::string> padMessages;
    for (size_t i = from; i < Recorder::get().log.size(); ++i) {
        const Logged& l = Recorder::get().log[i];
        if (l.window != pad) continue;
        POINT p{short(LOWORD(l.lParam)), short(HIWORD(l.lParam))};
        if (l.message == WM_LBUTTONDBLCLK || l.message == WM_LBUTTONDOWN || l.message == WM_LBUTTONUP)
            padMessages.push_back(std::string(messageName(l.message)) + " " + std::to_string(p.x) + "," +
                                  std::to_string(p.y));
    }
    EXPECT_EQ(padMessages, (std::vector<std::string>{"WM_LBUTTONDOWN 5,6", "WM_LBUTTONUP 5,6", "WM_LBUTTONDBLCLK 5,6",
                                                     "WM_LBUTTONUP 5,6", "WM_LBUTTONDOWN 20,20",
                                                     "WM_LBUTTONUP 120,90"}));

    std::ifstream png(shot, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    RECT r{};
    GetWindowRect(button, &r);
    std::ifstream point(told);
    long x = 0, y = 0;
    point >> x >> y;
    EXPECT_EQ(x, (r.left + r.right) / 2);
    EXPECT_EQ(y, (r.top + r.bottom) / 2);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "line 1: wait caption \"Player*\"");
    EXPECT_EQ(log.back(), "done");
}

// A list that starts a drag when the mouse moves with the button down takes the capture
// then; the moves after and the release reach it, though they happen over other windows.
TEST_F(ScriptPlayerTest, ADragReachesTheWindowThatTakesTheCaptureWhileTheMouseMoves) {
    std::vector<std::string> seen;
    Recorder::get().handlers[pad] = [&](HWND w, UINT m, WPARAM wp, LPARAM lp, LRESULT&) {
        if (m == WM_MOUSEMOVE && (wp & MK_LBUTTON) && GetCapture() != w) SetCapture(w);
        POINT p{short(LOWORD(lp)), short(HIWORD(lp))};
        if (m == WM_LBUTTONUP) {
            seen.push_back("up " + std::to_string(p.x) + "," + std::to_string(p.y));
            ReleaseCapture();
        }
        if (m == WM_MOUSEMOVE && GetCapture() == w) seen.push_back("move " + std::to_string(p.x) + "," + std::to_string(p.y));
        return false;
    };
    // From the pad (10, 150) to the edit (200, 10, bordered) of the main window's client area:
    // the first move is still over the pad, the others and the release over the others.
    EXPECT_EQ(play("wait caption \"Player*\"\n"
                   "drag id 13 point 10 100 to id 11 point 5 5\n"
                   "menu 900\n"),
              "");
    EXPECT_EQ(seen, (std::vector<std::string>{"move 56,42", "move 103,-17", "move 149,-75", "move 196,-134",
                                              "up 196,-134"}));
    EXPECT_EQ(GetCapture(), nullptr);
    Recorder::get().handlers.erase(pad);
}

TEST_F(ScriptPlayerTest, AnswersMessageBoxesAndFileDialogsAndOutwaitsLateWindows) {
    EXPECT_EQ(play("wait class RecordingWindow\n"
                   "menu 901\n"
                   "answer no\n"
                   "menu 902\n"
                   "file \"plan 2.asi\"\n"
                   "menu 903\n"
                   "wait caption \"Late window\"\n"
                   "wait caption \"Player window\"\n"
                   "menu 904\n"
                   "gone caption \"Late*\"\n"
                   "menu 900\n"),
              "");
    EXPECT_EQ(boxAnswer, IDNO);
    EXPECT_EQ(fileName, "plan 2.asi");
    EXPECT_FALSE(IsWindow(late));
    bool boxLogged = false;
    for (const std::string& l : log) boxLogged |= l.find("Remove the master?") != std::string::npos;
    EXPECT_TRUE(boxLogged);
}

struct StuckStep {
    const char* step;
    const char* why;
};

TEST_F(ScriptPlayerTest, AWaitBeyondItsLimitFailsWithWhatIsOnTheScreen) {
    // A list that draws its lines and keeps the owner's data for them, no text.
    HWND drawn = CreateWindow("ListBox", "", WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED, 400, 100, 150, 40, main,
                              reinterpret_cast<HMENU>(14), nullptr, nullptr);
    for (LPARAM data : {LPARAM(0x41424344), LPARAM(-1)}) SendMessage(drawn, LB_ADDSTRING, 0, data);
    const StuckStep cases[] = {
        {"wait caption Nowhere", "no such window"},
        {"click id 77", "no visible, enabled control 77"},
        {"click id 10 line 9", "no line 9 in the list"},
        {"answer yes", "no dialog with that button is up"},
        {"file x.asi", "no file dialog is up"},
        {"wait file \"/nonexistent/busplan\"", "no such file"},
        {"wait line id 10 delta", "the text is not there | alpha | beta | gamma"},
        {"wait line id 14 DCBA", "the text is not there: the list draws its lines and keeps no texts |  | "},
    };
    for (const StuckStep& c : cases) {
        std::string failure = play(std::string("wait caption \"Player window\"\nlimit 20\n") + c.step + "\n");
        EXPECT_EQ(failure.rfind(std::string("line 3: ") + c.step + ": not done within 20 ms: " + c.why, 0), 0u)
            << failure;
        EXPECT_NE(failure.find("active window RecordingWindow \"Player window\""), std::string::npos) << failure;
    }
}

TEST_F(ScriptPlayerTest, TheSettingStartsTheScriptOnTheFirstThreadThatWaits) {
    std::string script = path("script_setting.txt");
    std::ofstream(script) << "wait caption \"Player*\"\nmenu 900\n";
    setenv("BUSPLAN_SCRIPT", script.c_str(), 1);
    MSG m;
    while (GetMessage(&m, nullptr, 0, 0) > 0) DispatchMessage(&m);
    unsetenv("BUSPLAN_SCRIPT");
    EXPECT_EQ(commands, std::vector<int>{900});
}

// A display's server as the player's hand meets it: what the input sender is given waits
// there until the presenter's wait hands it to the input driver, as X events come back.
struct StandInServer {
    struct Given {
        enum Kind { Pointer, Button, Key } kind;
        int a = 0, b = 0;
    };
    std::vector<Given> pending;
    std::vector<std::string> sent; // what the sender was asked, in order
    POINT pointer{};

    static StandInServer& of(void* context) { return *static_cast<StandInServer*>(context); }
    static bool movePointer(void* c, int x, int y) {
        of(c).pending.push_back({Given::Pointer, x, y});
        of(c).sent.push_back("pointer");
        return true;
    }
    static bool button(void* c, int which, bool down) {
        of(c).pending.push_back({Given::Button, which, down});
        of(c).sent.push_back(down ? "press" : "release");
        return true;
    }
    static bool key(void* c, UINT vk, bool down) {
        of(c).pending.push_back({Given::Key, int(vk), down});
        of(c).sent.push_back("key");
        return true;
    }
    static bool character(void* c, char ch) {
        const SHORT scan = VkKeyScan(ch);
        if (scan == -1) return false;
        if (scan & 0x100) key(c, VK_SHIFT, true);
        key(c, UINT(scan & 0xFF), true);
        key(c, UINT(scan & 0xFF), false);
        if (scan & 0x100) key(c, VK_SHIFT, false);
        return true;
    }
    static bool wait(void* c, DWORD milliseconds) {
        StandInServer& s = of(c);
        const bool fed = !s.pending.empty();
        for (const Given& g : std::exchange(s.pending, {})) {
            if (g.kind == Given::Pointer) {
                s.pointer = POINT{g.a, g.b};
                win32MouseMove(g.a, g.b);
            } else if (g.kind == Given::Button) {
                g.b ? win32MouseDown(Win32MouseButton(g.a), s.pointer.x, s.pointer.y)
                    : win32MouseUp(Win32MouseButton(g.a), s.pointer.x, s.pointer.y);
            } else {
                g.b ? win32KeyDown(UINT(g.a)) : win32KeyUp(UINT(g.a));
            }
        }
        if (!fed && milliseconds) {
            pollfd p{win32DisplayWakeDescriptor(), POLLIN, 0};
            poll(&p, 1, milliseconds == INFINITE ? -1 : int(milliseconds));
        }
        return fed;
    }
};

// After `input x` the steps' clicks, keys and typing go to the display's server and reach
// the windows only through the display; targets found by text: a control by its caption, a
// list line by its text, menu bar and popup menu items by their labels (mnemonic and
// accelerator left out) through a submenu, a greyed item waited for. Without a display, `input x` fails at once.
TEST_F(ScriptPlayerTest, InputThroughTheDisplaysServerFindsControlsListLinesAndMenuItemsByText) {
    EXPECT_EQ(play("wait caption \"Player*\"\ninput x\n").rfind("line 2: input x: no display takes input here", 0), 0u);

    HMENU bar = CreateMenu(), file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 905, "&Open...\tCtrl+O");
    AppendMenu(file, MF_STRING | MF_GRAYED, 906, "&Greyed");
    HMENU exports = CreatePopupMenu();
    AppendMenu(exports, MF_STRING, 907, "&Text...");
    AppendMenu(file, MF_POPUP, reinterpret_cast<UINT_PTR>(exports), "E&xport");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    SetMenu(main, bar);
    StandInServer server;
    const Win32InputSender sender{StandInServer::movePointer, StandInServer::button, StandInServer::key,
                                  StandInServer::character};
    const Win32DisplayHooks hooks{StandInServer::wait, nullptr, nullptr, nullptr};
    win32AttachDisplay(&hooks, &server);
    win32SetInputSender(&sender, &server);
    EXPECT_EQ(play("wait caption \"Player*\"\n"
                   "input x\n"
                   "click id 10 item \"g*m*a\"\n"
                   "click id 11\n"
                   "text \"Typed/1\"\n"
                   "key home\n"
                   "key shift+right\n"
                   "text t\n"
                   "click caption Go\n"
                   "click bar File\n"
                   "click menu \"Open...\"\n"
                   // A click on a submenu's item opens it, and its release there keeps it.
                   "click bar File\n"
                   "click menu Export\n"
                   "click menu Text...\n"
                   "menu 900\n"),
              "");
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(editText(), "typed/1");
    EXPECT_EQ(commands, (std::vector<int>{12, 905, 907, 900}));
    EXPECT_GT(server.sent.size(), 20u);
    EXPECT_EQ(server.sent.front(), "pointer") << "a press comes where the pointer was moved";

    const StuckStep cases[] = {
        {"click menu Greyed", "the menu item is greyed"},
        {"click id 10 item delta", "\"delta\": no line with that text"},
        {"click caption Stop", "no visible, enabled control \"Stop\""},
    };
    for (const StuckStep& c : cases) {
        const std::string opening = c.step == std::string("click menu Greyed") ? "click bar File\n" : "";
        std::string failure =
            play(std::string("wait caption \"Player window\"\ninput x\nlimit 20\n") + opening + c.step + "\n");
        EXPECT_NE(failure.find(std::string(c.step) + ": not done within 20 ms: " + c.why), std::string::npos) << failure;
        if (!opening.empty()) SendMessage(main, WM_CANCELMODE, 0, 0);
    }
    win32SetInputSender(nullptr, nullptr);
    win32AttachDisplay(nullptr, nullptr);
    SetMenu(main, nullptr);
    DestroyMenu(bar);
}

TEST(ScriptPlayerDeathTest, ABadScriptEndsTheProgramWithItsLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string script = ::testing::TempDir() + "script_bad.txt";
    std::ofstream(script) << "wait caption A\nclick id\n";
    EXPECT_EXIT(
        {
            registerRecordingClass();
            setenv("BUSPLAN_SCRIPT", script.c_str(), 1);
            HWND w = CreateWindow(kClass, "A", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                                  nullptr, nullptr);
            SetTimer(w, 1, 10, nullptr); // bounds the loop below should the script not end it
            MSG m;
            for (int i = 0; i < 100 && GetMessage(&m, nullptr, 0, 0) > 0; ++i) DispatchMessage(&m);
        },
        ::testing::ExitedWithCode(3), "script: FAILED .*script_bad.txt: line 2: missing control id");
}

} // namespace
