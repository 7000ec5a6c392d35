// Other processes' windows: a second process of the layer shows its top-level windows in
// EnumWindows and FindWindow with their class, title and process, and raises them when
// this process asks. The peer is this test program started again in the role "windows"
// (peer_process.h): it makes three top-level windows, writes "ready <pid>", and then a line
// "active <title>" whenever one of them is activated, until it receives "PeerWindowsQuit".
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "broadcast_datagram.h"
#include "peer_process.h"

namespace {

constexpr const char* kQuit = "PeerWindowsQuit";
constexpr const char* kMainTitle = "Peer main window";
constexpr const char* kToolTitle = "caf\xE9 tools";

// ---- the peer ----

bool reporting = false;

void say(const std::string& line) {
    const std::string text = line + "\n";
    if (write(STDOUT_FILENO, text.data(), text.size()) != ssize_t(text.size())) std::_Exit(20);
}

LRESULT CALLBACK peerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && reporting) {
        char title[64] = {};
        GetWindowText(window, title, sizeof title);
        say(std::string("active ") + title);
    }
    if (message == RegisterWindowMessage(kQuit)) PostQuitMessage(0);
    return DefWindowProc(window, message, wParam, lParam);
}

int showWindows() {
    if (!RegisterWindowMessage(kQuit)) return 10;
    for (const char* name : {"PeerMain", "PeerTool", "PeerHidden"}) {
        WNDCLASS c{};
        c.lpfnWndProc = peerWindowProcedure;
        c.lpszClassName = name;
        if (!RegisterClass(&c)) return 11;
    }
    if (!CreateWindow("PeerMain", kMainTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                      nullptr, nullptr) ||
        !CreateWindow("PeerTool", kToolTitle, WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, nullptr, nullptr, nullptr, nullptr) ||
        !CreateWindow("PeerHidden", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr))
        return 12;
    reporting = true;
    say("ready " + std::to_string(GetCurrentProcessId()));
    MSG m;
    while (GetMessage(&m, nullptr, 0, 0) > 0) DispatchMessage(&m);
    return 0;
}

struct WindowsRole {
    WindowsRole() {
        const char* role = std::getenv(kPeerRoleVariable);
        if (role && !std::strcmp(role, "windows")) std::_Exit(showWindows());
    }
} windowsRole;

// ---- the test's side ----

struct Seen {
    HWND handle;
    std::string className, title;
    DWORD process;
    bool visible;
};

BOOL CALLBACK collect(HWND window, LPARAM param) {
    char className[64] = {}, title[64] = {};
    GetClassName(window, className, sizeof className);
    GetWindowText(window, title, sizeof title);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    reinterpret_cast<std::vector<Seen>*>(param)->push_back(
        Seen{window, className, title, process, IsWindowVisible(window) != FALSE});
    return TRUE;
}

std::vector<Seen> enumerated() {
    std::vector<Seen> seen;
    EXPECT_TRUE(EnumWindows(collect, reinterpret_cast<LPARAM>(&seen)));
    return seen;
}

const Seen* byClass(const std::vector<Seen>& seen, const std::string& name) {
    for (const Seen& s : seen)
        if (s.className == name) return &s;
    return nullptr;
}

LRESULT CALLBACK plainProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProc(w, m, wp, lp); }

class PeerWindows : public testing::Test {
protected:
    void SetUp() override {
        WNDCLASS c{};
        c.lpfnWndProc = plainProcedure;
        c.lpszClassName = "HereClass";
        RegisterClass(&c);
        own = CreateWindow("HereClass", "here", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(own, nullptr);
        RegisterWindowMessage(kQuit);
    }
    void TearDown() override { DestroyWindow(own); }
    // The peer's process id from its "ready" line.
    DWORD startPeer(Peer& peer) {
        const std::string ready = peer.line();
        EXPECT_EQ(ready.rfind("ready ", 0), 0u) << ready;
        return ready.size() > 6 ? DWORD(std::strtoul(ready.c_str() + 6, nullptr, 10)) : 0;
    }
    void quit(Peer& peer) {
        PostMessage(HWND_BROADCAST, RegisterWindowMessage(kQuit), 0, 0);
        EXPECT_EQ(peer.exitCode(), 0);
    }
    HWND own = nullptr;
};

TEST_F(PeerWindows, EnumWindowsShowsTheOtherProcesssWindowsWithTheirClassTitleAndProcess) {
    Peer peer("windows", "");
    ASSERT_TRUE(peer.started());
    const DWORD peerProcess = startPeer(peer);
    ASSERT_NE(peerProcess, 0u);

    const std::vector<Seen> seen = enumerated();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().handle, own) << "this process's windows come first";
    EXPECT_EQ(seen.front().process, GetCurrentProcessId());
    struct Expected {
        const char* className;
        const char* title;
        bool visible;
    } const expected[] = {
        {"PeerMain", kMainTitle, true},
        {"PeerTool", kToolTitle, true},
        {"PeerHidden", "", false},
    };
    for (const Expected& e : expected) {
        const Seen* s = byClass(seen, e.className);
        ASSERT_NE(s, nullptr) << e.className;
        EXPECT_EQ(s->title, e.title) << e.className;
        EXPECT_EQ(s->process, peerProcess) << e.className << ": the owning process, not this one";
        EXPECT_EQ(s->visible, e.visible) << e.className;
        EXPECT_TRUE(IsWindow(s->handle)) << e.className;
        EXPECT_NE(GetWindowThreadProcessId(s->handle, nullptr), 0u) << e.className;
        EXPECT_EQ(GetWindowTextLength(s->handle), int(std::strlen(e.title))) << e.className;
    }
    // A window keeps its handle from one enumeration to the next.
    const HWND main = byClass(seen, "PeerMain")->handle;
    EXPECT_EQ(byClass(enumerated(), "PeerMain")->handle, main);

    // Only reading and raising reach it: nothing else takes it for a window of this process.
    SetLastError(0);
    EXPECT_FALSE(DestroyWindow(main));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(GetWindowLongPtr(main, GWL_STYLE), 0);
    EXPECT_NE(byClass(enumerated(), "PeerMain"), nullptr);

    quit(peer);
    const std::vector<Seen> after = enumerated();
    EXPECT_EQ(byClass(after, "PeerMain"), nullptr) << "the windows go with their process";
    EXPECT_FALSE(IsWindow(main));
    DWORD process = 0;
    EXPECT_EQ(GetWindowThreadProcessId(main, &process), 0u);
}

TEST_F(PeerWindows, FindWindowReachesTheOtherProcessAfterThisOne) {
    Peer peer("windows", "");
    ASSERT_TRUE(peer.started());
    startPeer(peer);
    const std::vector<Seen> seen = enumerated();
    ASSERT_NE(byClass(seen, "PeerTool"), nullptr);
    const HWND main = byClass(seen, "PeerMain")->handle, tool = byClass(seen, "PeerTool")->handle;
    // The peer's windows come topmost first: the hidden one (made last), the tool, the main.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].className, "PeerHidden");
    EXPECT_EQ(seen[3].handle, main);
    struct Case {
        const char* className;
        const char* title;
        HWND after;
        HWND expected;
    } const cases[] = {
        {"PeerMain", nullptr, nullptr, main},
        {"peermain", nullptr, nullptr, main}, // class names ignore case
        {nullptr, kToolTitle, nullptr, tool},
        {"PeerMain", kMainTitle, nullptr, main},
        {"PeerMain", "peer main window", nullptr, nullptr}, // titles do not
        {"PeerMain", nullptr, main, nullptr},              // none after it
        {nullptr, nullptr, tool, main},
        {"PeerTool", nullptr, seen[1].handle, tool},
        {"HereClass", nullptr, nullptr, own},
        {"NoSuchClass", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindWindowEx(nullptr, c.after, c.className, c.title), c.expected)
            << (c.className ? c.className : "(any class)") << " / " << (c.title ? c.title : "(any title)");
    EXPECT_EQ(FindWindow("PeerMain", nullptr), main);
    quit(peer);
}

TEST_F(PeerWindows, RaisingAWindowAsksItsProcess) {
    Peer peer("windows", "");
    ASSERT_TRUE(peer.started());
    startPeer(peer);
    const HWND main = FindWindow("PeerMain", nullptr), tool = FindWindow("PeerTool", nullptr);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(tool, nullptr);
    // The tool window, made last, is the active one: bring the main window to the front.
    EXPECT_TRUE(SetForegroundWindow(main));
    EXPECT_EQ(peer.line(), std::string("active ") + kMainTitle);
    // To the top of the peer's windows (which come topmost first).
    EXPECT_TRUE(BringWindowToTop(tool));
    const std::vector<Seen> seen = enumerated();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[1].handle, tool);
    quit(peer);
    EXPECT_FALSE(SetForegroundWindow(main)) << "a window whose process ended";
    enumerated();
    EXPECT_FALSE(SetForegroundWindow(main));
    EXPECT_FALSE(BringWindowToTop(tool));
}

} // namespace

namespace {

// A window list comes from another process: anything malformed is refused whole.
TEST(PeerWindowList, MalformedListsAreRefused) {
    using user32::PeerWindowRecord;
    const std::string sender = "12-0123456789abcdef";
    const std::vector<PeerWindowRecord> windows = {
        {0x70000004, 3, WS_VISIBLE, "Main", "A title"},
        {0x70000008, 3, 0, "Tool", std::string(300, 't')}, // cut to 255
        {0x7000000c, 3, 0, "", "no class: left out"},
    };
    const std::vector<uint8_t> bytes = user32::encodeWindowList(sender, 42, windows);
    std::string from;
    uint64_t request = 0;
    std::vector<PeerWindowRecord> read;
    ASSERT_TRUE(user32::decodeWindowList(bytes.data(), bytes.size(), from, request, read));
    EXPECT_EQ(from, sender);
    EXPECT_EQ(request, 42u);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].handle, 0x70000004u);
    EXPECT_EQ(read[0].style, DWORD(WS_VISIBLE));
    EXPECT_EQ(read[0].title, "A title");
    EXPECT_EQ(read[1].title.size(), 255u);

    auto changed = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> b = bytes;
        b[at] = value;
        return b;
    };
    const size_t records = user32::kBroadcastHeaderSize + sender.size();
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        std::vector<uint8_t>(bytes.begin(), bytes.end() - 1),  // shorter than its records
        [&] { auto b = bytes; b.push_back(0); return b; }(),    // longer
        changed(5, uint8_t(user32::BroadcastKind::Answer)),     // another kind
        changed(16, 3),                                         // more records than it holds
        changed(16, 1),                                         // fewer
        changed(24, 0),                                         // a byte count that disagrees
        changed(7, 5),                                          // sender length
        changed(records + 12, 0),                               // a record without class
        changed(records + 12, 200),                             // a class past the end
        changed(records + 13, 255),                             // a title past the end
    };
    for (size_t i = 0; i < bad.size(); ++i)
        EXPECT_FALSE(user32::decodeWindowList(bad[i].data(), bad[i].size(), from, request, read)) << "case " << i;
    EXPECT_TRUE(user32::encodeWindowList("not an endpoint", 1, windows).empty());
    user32::BroadcastDatagram asBroadcast;
    EXPECT_FALSE(user32::decodeBroadcast(bytes.data(), bytes.size(), asBroadcast)) << "a list is no broadcast";
}

} // namespace
