// The process table and the mappings of a process, read from /proc. The files are the
// host's, but they are read as outside data all the same: every field is checked and a
// line that does not parse is passed over.
#include "host_processes.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <map>

namespace kernel32 {
namespace {

// A /proc/<id>/stat line is one short line; anything longer is not read.
constexpr size_t kStatLimit = 4096;
// A mappings file grows with the process; past this it is read no further.
constexpr size_t kMapsLimit = 64u << 20;

std::string procPath(DWORD id, const char* file) { return "/proc/" + std::to_string(id) + "/" + file; }

bool readFile(const std::string& path, size_t limit, std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    text.clear();
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && text.size() < limit)
        text.append(buffer, std::min(got, limit - text.size()));
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

template <class Number>
bool parseNumber(std::string_view text, Number& value, int base = 10) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The blank-separated fields of `text`, at most `count`; the rest of the line, blanks
// inside included, is the last.
std::vector<std::string_view> splitFields(std::string_view text, size_t count) {
    std::vector<std::string_view> fields;
    size_t at = 0;
    while (fields.size() + 1 < count) {
        at = text.find_first_not_of(' ', at);
        if (at == std::string_view::npos) return fields;
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        fields.push_back(text.substr(at, end - at));
        at = end;
    }
    at = text.find_first_not_of(' ', at);
    if (at != std::string_view::npos) fields.push_back(text.substr(at));
    return fields;
}

// Parent id and thread count from /proc/<id>/stat: the program name sits in parentheses
// and may hold blanks and parentheses itself, so the fields are counted from the last ')'.
bool readStat(DWORD id, HostProcess& process) {
    std::string text;
    if (!readFile(procPath(id, "stat"), kStatLimit, text)) return false;
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return false;
    // After the name: state (3), parent (4), ... thread count (20).
    std::vector<std::string_view> fields = splitFields(std::string_view(text).substr(close + 1), 19);
    if (fields.size() < 18) return false;
    return parseNumber(fields[1], process.parentId) && parseNumber(fields[17], process.threads);
}

std::string linkTarget(const std::string& path) {
    char buffer[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), buffer, sizeof buffer);
    if (length <= 0 || size_t(length) >= sizeof buffer) return {};
    return std::string(buffer, size_t(length));
}

// One line of /proc/<id>/maps: "start-end perms offset device inode path".
bool parseMapping(std::string_view line, uintptr_t& start, uintptr_t& end, std::string& path) {
    std::vector<std::string_view> fields = splitFields(line, 6);
    if (fields.size() < 6 || fields[5].front() != '/') return false;
    const size_t dash = fields[0].find('-');
    if (dash == std::string_view::npos) return false;
    if (!parseNumber(fields[0].substr(0, dash), start, 16) || !parseNumber(fields[0].substr(dash + 1), end, 16) ||
        end <= start)
        return false;
    // A file removed since it was mapped is no module any more.
    constexpr std::string_view deleted = " (deleted)";
    if (fields[5].size() >= deleted.size() && fields[5].substr(fields[5].size() - deleted.size()) == deleted)
        return false;
    path.assign(fields[5]);
    return true;
}

} // namespace

ProcessOwner processOwner(DWORD id) {
    struct stat info;
    if (id == 0 || stat(("/proc/" + std::to_string(id)).c_str(), &info) != 0) return ProcessOwner::None;
    return info.st_uid == geteuid() ? ProcessOwner::ThisUser : ProcessOwner::OtherUser;
}

std::string executableOf(DWORD id) { return linkTarget(procPath(id, "exe")); }

std::vector<HostProcess> processesOfThisUser() {
    std::vector<HostProcess> processes;
    DIR* folder = opendir("/proc");
    if (!folder) return processes;
    while (dirent* entry = readdir(folder)) {
        HostProcess process;
        if (!parseNumber(std::string_view(entry->d_name), process.id) || process.id == 0) continue;
        if (processOwner(process.id) != ProcessOwner::ThisUser) continue;
        process.executable = executableOf(process.id);
        // A process that ended meanwhile, or one without a program file, is not listed.
        if (process.executable.empty() || !readStat(process.id, process)) continue;
        processes.push_back(std::move(process));
    }
    closedir(folder);
    std::sort(processes.begin(), processes.end(),
              [](const HostProcess& a, const HostProcess& b) { return a.id < b.id; });
    return processes;
}

bool modulesOf(DWORD id, std::vector<HostModule>& modules) {
    modules.clear();
    std::string text;
    if (id == 0 || !readFile(procPath(id, "maps"), kMapsLimit, text)) return false;
    const std::string program = executableOf(id);
    std::map<std::string, size_t> indexOfPath;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        uintptr_t start, stop;
        std::string path;
        if (parseMapping(std::string_view(text).substr(at, end - at), start, stop, path)) {
            auto [place, added] = indexOfPath.emplace(path, modules.size());
            if (added) {
                modules.push_back(HostModule{start, size_t(stop - start), path});
            } else {
                HostModule& module = modules[place->second];
                const uintptr_t top = std::max(module.base + module.size, stop);
                module.base = std::min(module.base, start);
                module.size = size_t(top - module.base);
            }
        }
        at = end + 1;
    }
    std::sort(modules.begin(), modules.end(), [&](const HostModule& a, const HostModule& b) {
        const bool aProgram = a.path == program, bProgram = b.path == program;
        return aProgram != bProgram ? aProgram : a.base < b.base;
    });
    return true;
}

} // namespace kernel32
