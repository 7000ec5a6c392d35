// Names of a host folder looked up without regard to letter case.
//
// A name that is not found under its exact spelling used to cost a listing of its whole
// folder, and programs probe for optional files (pictures of values, settings files) many
// times a second. A folder's listing is therefore kept, indexed by the names' letter-case
// form, for as long as the folder's own times and identity say it is unchanged: creating,
// removing or renaming an entry changes the folder's modification time, so new files are
// seen and removed ones are not.
//
// The file system stamps those times from a clock that moves by ticks (or keeps whole
// seconds only), so a change made just after a listing could leave the folder's time as the
// listing saw it. A listing is kept only when it began after the tick of the folder's last
// change (`folder_settling.h`); a folder changed within that tick is read again on every
// lookup.
#include "host_folder_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "ansi_text.h"
#include "folder_settling.h"

namespace kernel32 {
namespace {

// Listings kept at most; past it the whole store starts afresh.
constexpr size_t maxFolders = 256;

int64_t nanoseconds(const timespec& t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

struct FolderStamp {
    dev_t device = 0;
    ino_t inode = 0;
    int64_t modified = 0;
    int64_t changed = 0;

    explicit FolderStamp(const struct stat& info)
        : device(info.st_dev), inode(info.st_ino), modified(nanoseconds(info.st_mtim)),
          changed(nanoseconds(info.st_ctim)) {}
    bool operator==(const FolderStamp&) const = default;
};

// Entry names by their upper-case Windows-1252 form; of names equal in that form, the
// first in byte order.
using NamesByCase = std::unordered_map<std::string, std::string>;

struct Listing {
    FolderStamp stamp;
    NamesByCase names;
};

struct ListingStore {
    std::mutex mutex;
    std::unordered_map<std::string, Listing> folders;
};

// Built on first use and never destroyed: lookups may run from other libraries' unload code.
ListingStore& store() {
    static ListingStore& s = *new ListingStore;
    return s;
}

std::string caseKey(const std::string& utf8Name) {
    std::string key = utf8ToAnsi(utf8Name);
    for (char& c : key) c = char(ansiUpper(static_cast<unsigned char>(c)));
    return key;
}

bool readFolder(const char* folder, NamesByCase& names) {
    DIR* dir = opendir(folder);
    if (!dir) return false;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const auto [slot, added] = names.try_emplace(caseKey(name), name);
        if (!added && name < slot->second) slot->second = name;
    }
    closedir(dir);
    return true;
}

std::string lookUp(const NamesByCase& names, const std::string& wanted) {
    const auto found = names.find(caseKey(wanted));
    return found == names.end() ? std::string() : found->second;
}

} // namespace

std::string findNameNoCase(const std::string& folder, const std::string& wanted, const struct stat* folderInfo) {
    const char* path = folder.empty() ? "." : folder.c_str();
    struct stat info;
    if (!folderInfo || !S_ISDIR(folderInfo->st_mode)) {
        if (stat(path, &info) != 0) return {};
        folderInfo = &info;
    }
    const FolderStamp stamp(*folderInfo);
    const timespec lookStart = fileSystemClock();

    ListingStore& s = store();
    {
        std::lock_guard lock(s.mutex);
        const auto kept = s.folders.find(folder);
        if (kept != s.folders.end() && kept->second.stamp == stamp) return lookUp(kept->second.names, wanted);
    }

    Listing listing{stamp, {}};
    if (!readFolder(path, listing.names)) return {};
    std::string found = lookUp(listing.names, wanted);
    if (folderSettled(folderInfo->st_mtim, lookStart)) {
        std::lock_guard lock(s.mutex);
        if (s.folders.size() >= maxFolders) s.folders.clear();
        s.folders.insert_or_assign(folder, std::move(listing));
    }
    return found;
}

} // namespace kernel32
