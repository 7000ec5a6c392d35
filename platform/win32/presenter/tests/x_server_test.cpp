// The presenter tests' X server belongs to the test that started it: no other server can
// remove or take over its socket, a signal to the test's process group does not reach it,
// and it does not outlive the test process.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/syscall.h>

#include <filesystem>

// After GoogleTest: Xlib's macros (None, Bool) would break its headers.
#include <X11/Xlib.h>

#include "x_server.h"

namespace {

TEST(XServerTest, TheServersSocketAndProcessGroupAreItsOwn) {
    XServer server(64, 64);
    if (server.name().empty()) GTEST_SKIP() << "Xvfb cannot start here (is the xvfb package installed?)";
    EXPECT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X" + server.name().substr(1)))
        << "a socket file, which the next server trying that number would unlink";
    EXPECT_EQ(getpgid(server.pid()), server.pid()) << "a process group of its own";
    EXPECT_EQ(server.state(), "running");
    Display* display = XOpenDisplay(server.name().c_str());
    ASSERT_NE(display, nullptr) << server.log();
    XCloseDisplay(display);
}

TEST(XServerTest, TheServerEndsWithTheProcessThatStartedIt) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t starter = fork();
    ASSERT_GE(starter, 0);
    if (starter == 0) {
        // Starts a server and dies without ending it.
        close(report[0]);
        XServer* server = new XServer(64, 64);
        const pid_t pid = server->name().empty() ? 0 : server->pid();
        if (write(report[1], &pid, sizeof pid) != sizeof pid) _exit(1);
        _exit(0);
    }
    close(report[1]);
    pid_t server = 0;
    ASSERT_EQ(read(report[0], &server, sizeof server), ssize_t(sizeof server));
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(starter, &status, 0), starter);
    if (server == 0) GTEST_SKIP() << "Xvfb cannot start here (is the xvfb package installed?)";
    const int handle = int(syscall(SYS_pidfd_open, server, 0));
    if (handle < 0) {
        EXPECT_EQ(errno, ESRCH) << "the server is already gone, or cannot be watched";
        return;
    }
    pollfd ended{handle, POLLIN, 0};
    EXPECT_EQ(poll(&ended, 1, 30000), 1) << "the server outlived the process that started it";
    close(handle);
}

} // namespace
