// Named semaphores and mappings between two processes. The second process is this test
// program itself, started again with BUSPLAN_SYNC_PEER naming the part it plays; it runs
// that part before the tests' main and exits with 0 when all went as expected.
#include <windows.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "unique_object_name.h"

extern char** environ;

namespace {

constexpr DWORD kExchangeSize = 4096;
const char* const kTraceLines[] = {"Tracer32 : Loaded\n", "libsketch.so : 100% \xE9t\xE9\n", "", "last line"};

std::string peerName(const char* suffix) {
    const char* base = std::getenv("BUSPLAN_PEER_NAME");
    return std::string(base ? base : "") + suffix;
}

// The writing end of the trace channel, as a traced library uses it: open the three
// objects, and for each line take the empty token, copy the line into the exchange
// block, and give the full token.
int traceWriter() {
    HANDLE empty = OpenSemaphore(SEMAPHORE_ALL_ACCESS, FALSE, peerName("_Empty").c_str());
    HANDLE full = OpenSemaphore(SEMAPHORE_ALL_ACCESS, FALSE, peerName("_Full").c_str());
    HANDLE exchange = OpenFileMapping(FILE_MAP_WRITE, FALSE, peerName("_Exchange").c_str());
    if (!empty || !full || !exchange) return 10;
    for (const char* line : kTraceLines) {
        if (WaitForSingleObject(empty, 3000) != WAIT_OBJECT_0) return 11;
        void* block = MapViewOfFile(exchange, FILE_MAP_WRITE, 0, 0, 0);
        if (!block) return 12;
        std::memcpy(block, line, std::strlen(line) + 1);
        if (!ReleaseSemaphore(full, 1, nullptr)) return 13;
        UnmapViewOfFile(block);
    }
    for (HANDLE h : {empty, full, exchange}) CloseHandle(h);
    return 0;
}

// Releases a semaphore of maximum 2 (created empty by the other process) twice, then
// checks that a third release is refused.
int releaseToMaximum() {
    HANDLE s = OpenSemaphore(SEMAPHORE_MODIFY_STATE, FALSE, peerName("").c_str());
    if (!s) return 10;
    LONG previous = -1;
    if (!ReleaseSemaphore(s, 1, &previous) || previous != 0) return 11;
    if (!ReleaseSemaphore(s, 1, &previous) || previous != 1) return 12;
    if (ReleaseSemaphore(s, 1, nullptr) || GetLastError() != ERROR_TOO_MANY_POSTS) return 13;
    CloseHandle(s);
    return 0;
}

// Creates the single-instance marker, tells the other process, and waits to be killed:
// the marker is never closed.
int holdMarker() {
    HANDLE marker = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 32, peerName("").c_str());
    if (!marker || GetLastError() == ERROR_ALREADY_EXISTS) return 10;
    HANDLE ready = OpenSemaphore(SEMAPHORE_ALL_ACCESS, FALSE, peerName("_Ready").c_str());
    if (!ready || !ReleaseSemaphore(ready, 1, nullptr)) return 11;
    pause();
    return 12;
}

// Runs the part this process was started to play, before the test runner starts.
struct PeerDispatch {
    PeerDispatch() {
        const char* role = std::getenv("BUSPLAN_SYNC_PEER");
        if (!role) return;
        int result = 99;
        if (!std::strcmp(role, "trace-writer")) result = traceWriter();
        else if (!std::strcmp(role, "release-to-maximum")) result = releaseToMaximum();
        else if (!std::strcmp(role, "hold-marker")) result = holdMarker();
        std::_Exit(result);
    }
} peerDispatch;

// Starts this program again to play `role` on objects named after `name`.
pid_t startPeer(const char* role, const std::string& name) {
    std::vector<std::string> settings = {std::string("BUSPLAN_SYNC_PEER=") + role, "BUSPLAN_PEER_NAME=" + name};
    std::vector<char*> env;
    for (std::string& s : settings) env.push_back(s.data());
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "BUSPLAN_SYNC_PEER=", 18) && std::strncmp(*e, "BUSPLAN_PEER_NAME=", 18))
            env.push_back(*e);
    env.push_back(nullptr);
    char self[] = "/proc/self/exe";
    char* argv[] = {self, nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, self, nullptr, nullptr, argv, env.data()) != 0) return -1;
    return pid;
}

// The peer's exit code, or -1 when it did not exit normally.
int exitCodeOf(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(CrossProcess, TraceLinesReachTheViewerThroughTheChannel) {
    // This process plays the viewer: it owns the channel and hands the empty token back
    // after reading each line.
    std::string name = uniqueObjectName("TRC32");
    HANDLE empty = CreateSemaphore(nullptr, 1, 1, (name + "_Empty").c_str());
    HANDLE full = CreateSemaphore(nullptr, 0, 1, (name + "_Full").c_str());
    HANDLE exchange = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kExchangeSize,
                                        (name + "_Exchange").c_str());
    ASSERT_TRUE(empty && full && exchange);
    auto* block = static_cast<const char*>(MapViewOfFile(exchange, FILE_MAP_READ, 0, 0, 0));
    ASSERT_NE(block, nullptr);

    pid_t writer = startPeer("trace-writer", name);
    ASSERT_GT(writer, 0);
    std::vector<std::string> received;
    for (size_t i = 0; i < std::size(kTraceLines); ++i) {
        if (WaitForSingleObject(full, 5000) != WAIT_OBJECT_0) break;
        received.emplace_back(block, strnlen(block, kExchangeSize));
        ReleaseSemaphore(empty, 1, nullptr);
    }
    EXPECT_EQ(exitCodeOf(writer), 0);
    EXPECT_EQ(received, std::vector<std::string>(std::begin(kTraceLines), std::end(kTraceLines)));

    UnmapViewOfFile(block);
    for (HANDLE h : {empty, full, exchange}) CloseHandle(h);
}

TEST(CrossProcess, TheMaximumCountHoldsForEveryProcess) {
    std::string name = uniqueObjectName("Bounded");
    HANDLE s = CreateSemaphore(nullptr, 0, 2, name.c_str());
    ASSERT_NE(s, nullptr);
    pid_t peer = startPeer("release-to-maximum", name);
    ASSERT_GT(peer, 0);
    EXPECT_EQ(exitCodeOf(peer), 0);
    EXPECT_EQ(WaitForSingleObject(s, 0), DWORD(WAIT_OBJECT_0));
    EXPECT_EQ(WaitForSingleObject(s, 0), DWORD(WAIT_OBJECT_0));
    EXPECT_EQ(WaitForSingleObject(s, 0), DWORD(WAIT_TIMEOUT)) << "the peer's two releases, no more";
    CloseHandle(s);
}

TEST(CrossProcess, AMarkerLivesWithItsProcessAndNotAfterItsCrash) {
    std::string name = uniqueObjectName("Instance");
    HANDLE ready = CreateSemaphore(nullptr, 0, 1, (name + "_Ready").c_str());
    ASSERT_NE(ready, nullptr);
    pid_t holder = startPeer("hold-marker", name);
    ASSERT_GT(holder, 0);
    ASSERT_EQ(WaitForSingleObject(ready, 5000), DWORD(WAIT_OBJECT_0));

    HANDLE marker = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 32, name.c_str());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS)) << "the other instance runs";
    CloseHandle(marker);

    // The holder dies without closing anything; its marker must not outlive it.
    kill(holder, SIGKILL);
    EXPECT_EQ(exitCodeOf(holder), -1);
    marker = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 32, name.c_str());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS)) << "no instance runs any more";
    CloseHandle(marker);
    EXPECT_EQ(OpenFileMapping(FILE_MAP_READ, FALSE, name.c_str()), nullptr);
    CloseHandle(ready);
}

} // namespace
