// The other process of the two-process tests (see remote_task.h).
#include "remote_task.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "rdm/rdm.h"
#include "test_support.h"

extern char** environ;

namespace rdmtest {
namespace {

constexpr const char* serverVariable = "RDM_REMOTE_TASK";

std::string answer(RdmTask& task, const std::string& line) {
    std::istringstream in(line);
    std::string verb, a, b;
    in >> verb >> a >> b;
    std::ostringstream out;
    if (verb == "open") out << dt_open(a.c_str(), b.c_str(), &task);
    else if (verb == "closeall") out << dt_closeall(&task);
    else if (verb == "lock") out << dt_locktype(std::atoi(a.c_str()), b.c_str(), &task, -1);
    else if (verb == "free") out << dt_freetype(std::atoi(a.c_str()), &task, -1);
    else if (verb == "begin") out << dt_transbegin("CIRQAL", &task);
    else if (verb == "end") out << dt_transend(&task);
    else if (verb == "abort") out << dt_transabort(&task);
    else if (verb == "create") {
        const Bytes image = makerRecord(a, uint16_t(std::atoi(b.c_str())));
        RdmAddr addr = 0;
        const int s = dt_createrec(MAKER, image.data(), &task, -1);
        if (s == RDM_OKAY) dt_getaddr(&addr, &task, -1);
        out << s << " " << addr;
    } else if (verb == "find") {
        const Bytes key = makerRecord(a, 0);
        Bytes image(MAKER_SIZE, 0);
        const int s = dt_keyfind(MAKER_CODE, key.data(), &task, -1);
        if (s == RDM_OKAY) dt_readrec(image.data(), &task, -1);
        out << s << " " << u16At(image, 4);
    } else if (verb == "read") {
        const RdmAddr addr = RdmAddr(std::strtoul(a.c_str(), nullptr, 10));
        Bytes image(MAKER_SIZE, 0);
        int s = dt_setaddr(&addr, &task, -1);
        if (s == RDM_OKAY) s = dt_readrec(image.data(), &task, -1);
        out << s << " " << textAt(image, 0, 4);
    } else {
        out << "unknown";
    }
    return out.str();
}

// Runs before the tests when the binary was started as the other process.
[[maybe_unused]] const bool serving = [] {
    if (!std::getenv(serverVariable)) return false;
    RdmTask task;
    dt_opentask(&task);
    char line[1024];
    while (std::fgets(line, sizeof line, stdin)) {
        std::string command(line);
        while (!command.empty() && (command.back() == '\n' || command.back() == '\r')) command.pop_back();
        if (command == "die") ::_exit(0);  // no close: the kernel must free what it held
        std::printf("%s\n", answer(task, command).c_str());
        std::fflush(stdout);
    }
    dt_closetask(&task);
    ::_exit(0);
}();

} // namespace

RemoteTask::RemoteTask() {
    int down[2], up[2];
    if (::pipe(down) != 0 || ::pipe(up) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, down[0], 0);
    posix_spawn_file_actions_adddup2(&actions, up[1], 1);
    posix_spawn_file_actions_addclose(&actions, down[1]);
    posix_spawn_file_actions_addclose(&actions, up[0]);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    std::string marker = std::string(serverVariable) + "=1";
    env.push_back(marker.data());
    env.push_back(nullptr);
    char self[] = "/proc/self/exe";
    char* argv[] = {self, nullptr};
    if (posix_spawn(&pid_, "/proc/self/exe", &actions, nullptr, argv, env.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(down[0]);
    ::close(up[1]);
    toChild_ = ::fdopen(down[1], "w");
    fromChild_ = ::fdopen(up[0], "r");
}

RemoteTask::~RemoteTask() {
    if (toChild_) std::fclose(toChild_);
    if (fromChild_) std::fclose(fromChild_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
}

std::string RemoteTask::ask(const std::string& command) {
    if (!toChild_ || !fromChild_) return "no process";
    std::fprintf(toChild_, "%s\n", command.c_str());
    std::fflush(toChild_);
    char line[1024];
    if (!std::fgets(line, sizeof line, fromChild_)) return "no answer";
    std::string reply(line);
    if (!reply.empty() && reply.back() == '\n') reply.pop_back();
    return reply;
}

bool RemoteTask::waitForExit() {
    if (pid_ <= 0) return false;
    int status = 0;
    const bool ended = ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status);
    pid_ = -1;
    return ended;
}

} // namespace rdmtest
