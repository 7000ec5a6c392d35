// A task in another process: the test binary started again, which then runs a small
// command loop over its standard input instead of the tests, so that two processes can
// work on one database step by step without sleeping.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

namespace rdmtest {

class RemoteTask {
public:
    RemoteTask();
    ~RemoteTask();
    RemoteTask(const RemoteTask&) = delete;
    RemoteTask& operator=(const RemoteTask&) = delete;

    // Sends one command line and answers the reply line. Commands:
    //   open NAME MODE | closeall | lock TYPE MODE | free TYPE | begin | end | abort
    //   create CODE NUMBER (a maker; replies "status address") | find CODE ("status number")
    //   read ADDRESS ("status code") | die (ends the process without closing anything)
    std::string ask(const std::string& command);
    // Waits for the process to end and answers whether it ended normally.
    bool waitForExit();

private:
    pid_t pid_ = -1;
    FILE* toChild_ = nullptr;
    FILE* fromChild_ = nullptr;
};

} // namespace rdmtest
