// Broadcasts of registered messages between processes. The other process is this test
// program started again with BUSPLAN_BROADCAST_PEER set: before the tests' main it
// registers the names it is given, makes a top-level window and writes a line on its
// standard output for each registered message that window receives, until it receives
// "BroadcastPeerQuit".
#include <windows.h>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "broadcast_datagram.h"
#include "peer_process.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kQuit = "BroadcastPeerQuit";

// ---- the peer ----

LRESULT CALLBACK peerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= 0xC000 && message <= 0xFFFF) {
        char name[256] = {};
        GlobalGetAtomName(ATOM(message), name, sizeof name);
        std::ostringstream line;
        line << name << ' ' << (InSendMessage() ? "sent" : "posted") << ' ' << wParam << ' ' << lParam << '\n';
        const std::string text = line.str();
        if (write(STDOUT_FILENO, text.data(), text.size()) != ssize_t(text.size())) std::_Exit(20);
        if (!std::strcmp(name, kQuit)) PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// Registers the comma-separated names of $BUSPLAN_BROADCAST_NAMES in order, then listens.
int listen() {
    std::stringstream names(std::getenv("BUSPLAN_BROADCAST_NAMES") ? std::getenv("BUSPLAN_BROADCAST_NAMES") : "");
    for (std::string name; std::getline(names, name, ',');)
        if (!RegisterWindowMessage(name.c_str())) return 10;
    if (!RegisterWindowMessage(kQuit)) return 11;
    WNDCLASS c{};
    c.lpfnWndProc = peerProcedure;
    c.lpszClassName = "BroadcastPeer";
    if (!RegisterClass(&c)) return 12;
    if (!CreateWindow("BroadcastPeer", "peer", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr)) return 13;
    if (write(STDOUT_FILENO, "ready\n", 6) != 6) return 14;
    MSG m;
    while (GetMessage(&m, nullptr, 0, 0) > 0) DispatchMessage(&m);
    return 0;
}

// Says whether a listening peer's window is found from here: "found" or "none".
int find() {
    const char* answer = FindWindow("BroadcastPeer", "peer") ? "found\n" : "none\n";
    return write(STDOUT_FILENO, answer, std::strlen(answer)) == ssize_t(std::strlen(answer)) ? 0 : 15;
}

struct PeerDispatch {
    PeerDispatch() {
        const char* role = std::getenv(kPeerRoleVariable);
        if (role && !std::strcmp(role, "listen")) std::_Exit(listen());
        if (role && !std::strcmp(role, "find")) std::_Exit(find());
    }
} peerDispatch;

// ---- the test's side ----

fs::path rendezvousFolder() {
    char windows[MAX_PATH];
    GetWindowsDirectory(windows, sizeof windows);
    const char* session = std::getenv("BUSPLAN_SESSION");
    return fs::path(win32HostPath(windows)) / "Broadcast" / (session && *session ? std::string("s-") + session : "default");
}

// The address of an entry of the rendezvous folder, through a descriptor of the folder
// (the folder's own path may be longer than a socket address holds).
struct FolderAddress {
    FolderAddress() : folder(open(rendezvousFolder().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderAddress() {
        if (folder >= 0) close(folder);
    }
    sockaddr_un of(const std::string& name) const {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "/proc/self/fd/%d/%s", folder, name.c_str());
        return address;
    }
    int folder;
};

std::vector<std::string> endpoints() {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(rendezvousFolder(), error))
        if (user32::isEndpointName(e.path().filename().string())) names.push_back(e.path().filename().string());
    return names;
}

class BroadcastPeerTest : public testing::Test {
protected:
    void SetUp() override {
        // Names registered here in another order than the peer's, so that the numbers of
        // the two processes differ.
        for (const char* name : {"BroadcastFiller", "BroadcastOnlyHere", "BroadcastB", "BroadcastA", kQuit})
            numbers.push_back(RegisterWindowMessage(name));
    }
    void quit(Peer& peer) {
        PostMessage(HWND_BROADCAST, RegisterWindowMessage(kQuit), 0, 0);
        EXPECT_EQ(peer.line(), std::string(kQuit) + " posted 0 0");
        EXPECT_EQ(peer.exitCode(), 0);
    }
    std::vector<UINT> numbers;
};

TEST_F(BroadcastPeerTest, RegisteredMessagesReachTheOtherProcessByName) {
    // The peer spells one name otherwise: names are compared without regard to case.
    Peer peer("listen", "BroadcastA,broadcastb");
    ASSERT_TRUE(peer.started());
    ASSERT_EQ(peer.line(), "ready");
    const UINT a = RegisterWindowMessage("BroadcastA"), b = RegisterWindowMessage("broadcastb");
    EXPECT_NE(a, b);

    // Parameters are numbers, the whole 64 bits of them, negative ones included.
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* line;
    } const cases[] = {
        {a, 77, 1, "BroadcastA posted 77 1"},
        {b, 0, -5, "broadcastb posted 0 -5"},
        {a, ~WPARAM(0), LPARAM(INT64_MIN), "BroadcastA posted 18446744073709551615 -9223372036854775808"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(PostMessage(HWND_BROADCAST, c.message, c.wParam, c.lParam));
        EXPECT_EQ(peer.line(), c.line);
    }
    // A burst longer than a receiver's datagram queue: every message arrives, in order.
    for (int i = 0; i < 64; ++i) PostMessage(HWND_BROADCAST, a, WPARAM(i), 0);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(peer.line(), "BroadcastA posted " + std::to_string(i) + " 0");
    // A name the peer never registered, and a message that is not registered at all, stay
    // here; the peer's next line is the message after them.
    PostMessage(HWND_BROADCAST, RegisterWindowMessage("BroadcastOnlyHere"), 1, 1);
    PostMessage(HWND_BROADCAST, WM_USER + 5, 2, 2);
    SendNotifyMessage(HWND_BROADCAST, b, 3, 4);
    EXPECT_EQ(peer.line(), "broadcastb sent 3 4");

    // SendMessage returns once the peer has handled the message: its line is written then.
    SendMessage(HWND_BROADCAST, a, 5, 6);
    EXPECT_EQ(peer.line(0), "BroadcastA sent 5 6");
    DWORD_PTR result = 0;
    EXPECT_TRUE(SendMessageTimeout(HWND_BROADCAST, b, 7, 8, SMTO_NORMAL, 10000, &result));
    EXPECT_EQ(peer.line(0), "broadcastb sent 7 8");
    quit(peer);
}

// Programs reach the windows of their own session only: one shown on another X display is
// not found (so a start there is not taken for a second start of it); another screen of the
// same display is the same session.
TEST_F(BroadcastPeerTest, AProgramOnAnotherDisplayIsNotFound) {
    Peer shown("listen", "BroadcastA", ":7");
    ASSERT_EQ(shown.line(), "ready");
    const std::pair<const char*, const char*> cases[] = {{":7", "found"}, {":7.1", "found"}, {":8", "none"}};
    for (const auto& [display, answer] : cases) {
        Peer finder("find", "", display);
        EXPECT_EQ(finder.line(), answer) << "from display " << display;
        EXPECT_EQ(finder.exitCode(), 0);
    }
}

int heardHere = 0;
LRESULT CALLBACK hearingProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == RegisterWindowMessage("BroadcastA")) ++heardHere;
    return DefWindowProc(w, m, wp, lp);
}

TEST_F(BroadcastPeerTest, TheProcessesOwnWindowsHearABroadcastOnce) {
    WNDCLASS c{};
    c.lpfnWndProc = hearingProcedure;
    c.lpszClassName = "BroadcastHeard";
    ASSERT_TRUE(RegisterClass(&c));
    HWND own = CreateWindow("BroadcastHeard", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(own, nullptr);
    Peer peer("listen", "BroadcastA");
    ASSERT_EQ(peer.line(), "ready");
    PostMessage(HWND_BROADCAST, RegisterWindowMessage("BroadcastA"), 1, 2);
    EXPECT_EQ(peer.line(), "BroadcastA posted 1 2");
    SendMessage(HWND_BROADCAST, RegisterWindowMessage("BroadcastA"), 3, 4);
    EXPECT_EQ(peer.line(0), "BroadcastA sent 3 4");
    win32PumpMessages();
    EXPECT_EQ(heardHere, 2);
    quit(peer);
    DestroyWindow(own);
}

// Datagrams come from outside the process: anything malformed is dropped, and the peer
// goes on receiving.
TEST_F(BroadcastPeerTest, MalformedDatagramsAreDropped) {
    using user32::BroadcastDatagram;
    using user32::BroadcastKind;
    BroadcastDatagram good;
    good.kind = BroadcastKind::Post;
    good.wParam = 1;
    good.lParam = 2;
    good.sender = "12-0123456789abcdef";
    good.name = "BroadcastA";
    const std::vector<uint8_t> bytes = user32::encodeBroadcast(good);
    ASSERT_EQ(bytes.size(), user32::kBroadcastHeaderSize + 19 + 10);
    BroadcastDatagram back;
    ASSERT_TRUE(user32::decodeBroadcast(bytes.data(), bytes.size(), back));
    EXPECT_EQ(back.name, "BroadcastA");
    EXPECT_EQ(back.sender, good.sender);
    EXPECT_EQ(back.lParam, 2u);

    auto changed = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> b = bytes;
        b[at] = value;
        return b;
    };
    std::vector<uint8_t> withNul = bytes;
    withNul.back() = 0;
    BroadcastDatagram answerWithName = good;
    answerWithName.kind = BroadcastKind::Answer;
    std::vector<uint8_t> longest(user32::kLongestBroadcastDatagram + 1, 'x');
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        std::vector<uint8_t>(bytes.begin(), bytes.begin() + 31),
        std::vector<uint8_t>(bytes.begin(), bytes.end() - 1), // shorter than its lengths say
        [&] { auto b = bytes; b.push_back('x'); return b; }(), // longer
        changed(0, 'X'),                                       // magic
        changed(4, 2),                                         // version
        changed(5, 0), changed(5, 5),                          // kind
        changed(6, 0),                                         // empty name for a post
        changed(7, 18),                                        // sender length
        changed(user32::kBroadcastHeaderSize, 'Z'),            // sender name
        withNul,
        changed(5, uint8_t(BroadcastKind::Answer)),            // an answer carries no name
        longest,
    };
    for (size_t i = 0; i < bad.size(); ++i)
        EXPECT_FALSE(user32::decodeBroadcast(bad[i].data(), bad[i].size(), back)) << "case " << i;
    EXPECT_TRUE(user32::encodeBroadcast(answerWithName).empty());

    Peer peer("listen", "BroadcastA");
    ASSERT_EQ(peer.line(), "ready");
    std::vector<std::string> names = endpoints();
    ASSERT_GE(names.size(), 1u) << "the peer";
    const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    FolderAddress addresses;
    size_t delivered = 0;
    for (const std::string& name : names) {
        sockaddr_un address = addresses.of(name);
        for (const auto& b : bad)
            delivered += sendto(fd, b.data(), b.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof address) >= 0;
    }
    close(fd);
    EXPECT_GE(delivered, bad.size()) << "the peer was given every bad datagram";
    PostMessage(HWND_BROADCAST, RegisterWindowMessage("BroadcastA"), 9, 9);
    EXPECT_EQ(peer.line(), "BroadcastA posted 9 9");
    quit(peer);
}

// A process that died leaves its endpoint; the next broadcast removes it, and leaves what
// is not an endpoint alone.
TEST_F(BroadcastPeerTest, ADeadProcesssEndpointIsRemoved) {
    // The endpoint opens with the first broadcast of a process that has no window.
    PostMessage(HWND_BROADCAST, RegisterWindowMessage("BroadcastA"), 0, 0);
    const fs::path folder = rendezvousFolder();
    ASSERT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(fs::status(folder).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    const fs::path stale = folder / "999999-00000000000000aa";
    const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    FolderAddress addresses;
    sockaddr_un address = addresses.of(stale.filename().string());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);
    const fs::path other = folder / "notes.txt";
    { std::ofstream(other) << "x"; }
    ASSERT_TRUE(fs::exists(stale));
    PostMessage(HWND_BROADCAST, RegisterWindowMessage("BroadcastA"), 0, 0);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(other));
    // A broadcast SendMessage does not wait for the dead.
    SendMessage(HWND_BROADCAST, RegisterWindowMessage("BroadcastA"), 0, 0);
}

} // namespace
