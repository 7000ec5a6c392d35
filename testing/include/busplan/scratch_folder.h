// The scratch folder of a test, benchmark or fuzz set-up: a new folder in the system's
// temporary folder named after the running process (no two runs ever meet, and nothing
// is left under a fixed name), removed with all it holds when the object goes. The name
// holds only lower-case letters, digits and underscores: the catalogue layer names its
// files in lower case, and under a folder whose name has capitals every file access would
// search the parent for the name.
#pragma once

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace busplan {

// The system's temporary folder: $TMPDIR when it names a folder by an absolute path, else /tmp.
inline std::filesystem::path temporaryFolder()
{
    const char* given = std::getenv("TMPDIR");
    return given && given[0] == '/' ? std::filesystem::path(given) : std::filesystem::path("/tmp");
}

// For tests of path length limits, which need a short parent: the machine's temporary
// folder itself, whatever $TMPDIR says.
inline std::filesystem::path shortTemporaryFolder() { return "/tmp"; }

class ScratchFolder {
public:
    // <parent>/<prefix><process id>_<n>, n the first number free. A program that cannot
    // make it stops: working in a folder shared with others is what this prevents.
    // Folders of this prefix that runs no longer running left (a fuzz target stopped at a
    // finding ends without its clean-up) are removed first.
    explicit ScratchFolder(const std::string& prefix, const std::filesystem::path& parent = temporaryFolder())
    {
        removeLeftovers(prefix, parent);
        const std::string base = (parent / (prefix + std::to_string(::getpid()) + "_")).string();
        for (unsigned n = 0; n < 10000; ++n) {
            const std::string candidate = base + std::to_string(n);
            if (::mkdir(candidate.c_str(), 0700) == 0) {
                path_ = candidate;
                return;
            }
            if (errno != EEXIST) break;
        }
        std::fprintf(stderr, "cannot make a scratch folder %s*: %s\n", base.c_str(), std::strerror(errno));
        std::abort();
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A name inside the folder.
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    // The process id in <prefix><process id>_<n>, or 0 for any other name.
    static pid_t ownerOf(const std::string& name, const std::string& prefix)
    {
        if (name.compare(0, prefix.size(), prefix) != 0) return 0;
        const size_t separator = name.find('_', prefix.size());
        auto digits = [&](size_t from, size_t to) {
            return to > from && to - from <= 9 && name.find_first_not_of("0123456789", from) >= to;
        };
        if (separator == std::string::npos || !digits(prefix.size(), separator) ||
            !digits(separator + 1, name.size()))
            return 0;
        return pid_t(std::stol(name.substr(prefix.size(), separator - prefix.size())));
    }
    static void removeLeftovers(const std::string& prefix, const std::filesystem::path& parent)
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(parent, error)) {
            const pid_t owner = ownerOf(entry.path().filename().string(), prefix);
            if (owner > 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(entry.path(), error);
        }
    }

    std::filesystem::path path_;
};

} // namespace busplan
