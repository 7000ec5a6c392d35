// A file held by another process, as a writer at work holds its aside file (an exclusive
// `flock`): the tests of writers that remove what killed writers left check that a file
// some process still holds stays.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace busplan {

class FileHeldElsewhere {
public:
    // A child process opens `path` and locks it until this object goes. The child is a
    // copy of this process: make the object before the test opens files it means to close,
    // since the child keeps whatever this process had open.
    explicit FileHeldElsewhere(const std::string& path)
    {
        int ready[2], release[2];
        if (pipe(ready) != 0) return;
        if (pipe(release) != 0) {
            close(ready[0]);
            close(ready[1]);
            return;
        }
        const char* name = path.c_str();
        pid_ = fork();
        if (pid_ == 0) {
            // Only calls that are safe after a fork.
            close(ready[0]);
            close(release[1]);
            const int fd = open(name, O_RDONLY | O_CLOEXEC);
            const char answer = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? '1' : '0';
            if (write(ready[1], &answer, 1) != 1) _exit(1);
            char none;
            while (read(release[0], &none, 1) > 0) {}  // until the test's end is closed
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        char answer = '0';
        held_ = pid_ > 0 && read(ready[0], &answer, 1) == 1 && answer == '1';
        close(ready[0]);
        release_ = release[1];
    }
    ~FileHeldElsewhere()
    {
        if (release_ >= 0) close(release_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    FileHeldElsewhere(const FileHeldElsewhere&) = delete;
    FileHeldElsewhere& operator=(const FileHeldElsewhere&) = delete;

    // True once the other process holds the file.
    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool held_ = false;
};

} // namespace busplan
