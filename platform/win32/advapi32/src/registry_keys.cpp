// Opening and closing registry keys. Opened keys live in a table of 32-bit handles, so a
// closed handle is refused even after its slot is used again.
#include "registry_keys.h"
#include "registry_file.h"

#include "handle_table.h"

#include <mutex>

namespace advapi32 {
namespace {

struct PredefinedKey {
    HKEY handle;
    const char* name;
};

const PredefinedKey kPredefinedKeys[] = {
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},   {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"}, {HKEY_USERS, "HKEY_USERS"},
    {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"},
};

const char* predefinedName(HKEY key)
{
    for (const PredefinedKey& p : kPredefinedKeys)
        if (p.handle == key) return p.name;
    return nullptr;
}

struct KeyTable {
    std::mutex lock;
    kernel32::HandleTable<OpenKey> keys{kernel32::HandleKind::RegistryKey};
};

KeyTable& keyTable()
{
    static auto* table = new KeyTable; // never torn down: keys may be closed during exit
    return *table;
}

} // namespace

std::optional<OpenKey> lookupKey(HKEY key)
{
    if (const char* root = predefinedName(key)) return OpenKey{root, KEY_ALL_ACCESS};
    KeyTable& table = keyTable();
    std::lock_guard<std::mutex> guard(table.lock);
    if (const OpenKey* open = table.keys.find(kernel32::tableHandleOf(key))) return *open;
    return std::nullopt;
}

std::optional<std::string> subKeyPath(const std::string& parent, LPCSTR subKey)
{
    std::string path = parent;
    if (subKey == nullptr || *subKey == '\0') return path;
    const std::string_view name = subKey;
    // Windows takes one trailing backslash; any other empty part names no key.
    const std::string_view parts = name.back() == '\\' ? name.substr(0, name.size() - 1) : name;
    if (parts.empty() || parts.front() == '\\' || parts.find("\\\\") != std::string_view::npos) return std::nullopt;
    path += '\\';
    path += parts;
    return path;
}

} // namespace advapi32

using namespace advapi32;

LSTATUS WINAPI RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD, REGSAM access, PHKEY result)
{
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const std::optional<OpenKey> parent = lookupKey(key);
    if (!parent) return ERROR_INVALID_HANDLE;
    const std::optional<std::string> path = subKeyPath(parent->path, subKey);
    if (!path) return ERROR_BAD_PATHNAME;
    if (*path != parent->path && !keyExists(*path)) return ERROR_FILE_NOT_FOUND;
    KeyTable& table = keyTable();
    std::lock_guard<std::mutex> guard(table.lock);
    const uint32_t handle = table.keys.add(OpenKey{*path, access});
    if (handle == 0) return ERROR_NOT_ENOUGH_MEMORY;
    *result = static_cast<HKEY>(kernel32::pointerHandleOf(handle));
    return ERROR_SUCCESS;
}

LSTATUS WINAPI RegCloseKey(HKEY key)
{
    if (predefinedName(key)) return ERROR_SUCCESS;
    KeyTable& table = keyTable();
    std::lock_guard<std::mutex> guard(table.lock);
    return table.keys.remove(kernel32::tableHandleOf(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
