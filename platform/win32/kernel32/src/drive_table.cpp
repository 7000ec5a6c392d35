// The drive table and GetLogicalDriveStrings. The variable is read on every call (tests and
// programs set it while running) and parsed again only when its text changes.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <windows.h>

#include "drive_table.h"
#include "host_files.h"

namespace kernel32 {
namespace {

std::vector<DriveEntry> parse(const char* text)
{
    std::vector<DriveEntry> table;
    if (text == nullptr || *text == '\0') {
        table.push_back({'C', "/"});
        return table;
    }
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (entry.size() < 3 || entry[1] != '=' || !std::isalpha(static_cast<unsigned char>(entry[0]))) continue;
        const char letter = char(std::toupper(static_cast<unsigned char>(entry[0])));
        std::string folder(entry.substr(2));
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        bool known = false;
        for (const DriveEntry& e : table) known = known || e.letter == letter;
        if (!known) table.push_back({letter, folder});
    }
    return table;
}

struct Cache {
    std::mutex lock;
    bool read = false;
    std::string text;
    std::vector<DriveEntry> table;
};

Cache& driveCache()
{
    static Cache* instance = new Cache;  // outlives every static destructor that resolves paths
    return *instance;
}

// The table for the variable's current text; the caller holds the lock.
const std::vector<DriveEntry>& currentTable(Cache& c)
{
    const char* text = std::getenv("BUSPLAN_DRIVES");
    const std::string now = text != nullptr ? text : "";
    if (!c.read || now != c.text) {
        c.table = parse(text);
        c.text = now;
        c.read = true;
    }
    return c.table;
}

} // namespace

std::vector<DriveEntry> driveTable()
{
    Cache& c = driveCache();
    std::lock_guard<std::mutex> hold(c.lock);
    return currentTable(c);
}

std::optional<std::string> driveFolder(char letter)
{
    const char upper = char(std::toupper(static_cast<unsigned char>(letter)));
    Cache& c = driveCache();
    std::lock_guard<std::mutex> hold(c.lock);
    for (const DriveEntry& e : currentTable(c))
        if (e.letter == upper) return e.folder;
    return std::nullopt;
}

} // namespace kernel32

DWORD WINAPI GetLogicalDriveStrings(DWORD size, LPSTR buffer)
{
    std::string list;
    for (const kernel32::DriveEntry& e : kernel32::driveTable()) {
        list += e.letter;
        list += ":\\";
        list += '\0';
    }
    const DWORD needed = DWORD(list.size());  // without the final NUL, as Windows counts
    if (buffer == nullptr || size < needed + 1) return needed + 1;
    std::memcpy(buffer, list.data(), list.size());
    buffer[list.size()] = '\0';
    return needed;
}
