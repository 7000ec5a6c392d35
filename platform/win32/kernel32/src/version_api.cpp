// GetFileVersionInfoSize, GetFileVersionInfo and VerQueryValue over the VERSIONINFO
// resource of a loaded module.
//
// The copy a caller receives is the resource (UTF-16, as Windows stores it), a tag, and a
// room where VerQueryValue puts the Windows-1252 form of the strings it is asked for: the
// text of the value at offset o goes to o / 2 into the room, so two values never share
// bytes and each text is converted where a later query finds it again.
#include "host_files.h"
#include "locale_table.h"
#include "module_names.h"
#include "module_registry.h"
#include "version_block.h"

#include "codepage/windows1252.h"

#include <win32/byte_io.h>

#include <cstring>

using namespace kernel32;

namespace {

constexpr uint32_t roomTag = 0x49565042;  // "BPVI"
constexpr size_t tagSize = 8;              // the tag and the room's size

size_t roomFor(size_t resourceSize) { return resourceSize / 2 + 2; }
size_t copySize(size_t resourceSize) { return alignedUp(resourceSize) + tagSize + roomFor(resourceSize); }

// The version resource of the module that `fileName` names, or null (last error set).
const Win32Resource* versionResource(LPCSTR fileName) {
    if (!fileName || !*fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::string host = hostSpelling(fileName);
    HMODULE module = nullptr;
    {
        std::lock_guard lock(moduleLock());
        std::string path = canonicalPath(host.c_str());
        ModuleRecord* record = recordHolding([&](const ModuleRecord& r) { return r.path == path; });
        if (!record && host.find('/') == std::string::npos) record = recordForName(host);
        if (record) module = handleOf(*record);
    }
    if (!module) module = GetModuleHandle(fileName);
    if (!module) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    auto* resource = reinterpret_cast<const Win32Resource*>(FindResource(module, MAKEINTRESOURCE(1), RT_VERSION));
    if (!resource || resource->size < 6) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    return resource;
}

// The length of the block at `block` by its root node, and where its room starts; false
// when the block carries no room (it was not made by GetFileVersionInfo).
bool roomOf(const uint8_t* block, size_t& resourceSize, uint8_t*& room) {
    uint16_t length = 0;
    std::memcpy(&length, block, 2);  // little-endian host
    resourceSize = length;
    win32::ByteReader tag(block + alignedUp(resourceSize), tagSize);
    uint32_t marker = 0, capacity = 0;
    tag.u32(marker);
    tag.u32(capacity);
    if (marker != roomTag || capacity != roomFor(resourceSize)) return false;
    room = const_cast<uint8_t*>(block) + alignedUp(resourceSize) + tagSize;
    return true;
}

} // namespace

DWORD WINAPI GetFileVersionInfoSize(LPCSTR fileName, LPDWORD handle) {
    if (handle) *handle = 0;
    const Win32Resource* resource = versionResource(fileName);
    return resource ? DWORD(copySize(resource->size)) : 0;
}

BOOL WINAPI GetFileVersionInfo(LPCSTR fileName, DWORD, DWORD size, LPVOID data) {
    const Win32Resource* resource = versionResource(fileName);
    if (!resource) return FALSE;
    if (!data || size < copySize(resource->size)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    auto* out = static_cast<uint8_t*>(data);
    std::memset(out, 0, copySize(resource->size));
    std::memcpy(out, resource->data, resource->size);
    // The root's length is what the queries trust: hold it to the resource's own size.
    uint16_t rootLength = uint16_t(std::min<size_t>(resource->size, out[0] | out[1] << 8));
    out[0] = uint8_t(rootLength);
    out[1] = uint8_t(rootLength >> 8);
    win32::ByteWriter tag;
    tag.u32(roomTag);
    tag.u32(uint32_t(roomFor(rootLength)));
    std::memcpy(out + alignedUp(rootLength), tag.data().data(), tagSize);
    return TRUE;
}

BOOL WINAPI VerQueryValue(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, PUINT length) {
    if (!block || !subBlock || !buffer || !length) return FALSE;
    const auto* bytes = static_cast<const uint8_t*>(block);
    size_t resourceSize = 0;
    uint8_t* room = nullptr;
    bool hasRoom = roomOf(bytes, resourceSize, room);
    VersionValue value;
    if (!findVersionValue(bytes, resourceSize, subBlock, value)) return FALSE;
    if (!value.isText) {
        *buffer = const_cast<uint8_t*>(bytes) + value.offset;
        *length = UINT(value.bytes);
        return TRUE;
    }
    if (!hasRoom) return FALSE;  // no place to put the converted text
    char* text = reinterpret_cast<char*>(room) + value.offset / 2;
    size_t count = 0;
    for (; count < value.bytes / 2; ++count) {
        char16_t c = char16_t(bytes[value.offset + 2 * count] | bytes[value.offset + 2 * count + 1] << 8);
        if (c == 0) break;
        int ansi = codepage::windows1252RoundTripOf(c);
        text[count] = ansi < 0 ? '?' : char(ansi);
    }
    text[count] = '\0';
    *buffer = text;
    *length = UINT(count ? count + 1 : 0);  // characters with the NUL; 0 for an empty text
    return TRUE;
}

DWORD WINAPI VerLanguageName(DWORD language, LPSTR name, DWORD size) {
    if (!name || size == 0) return 0;
    const char* text = "Language Neutral";
    const LANGID id = LANGID(language);
    if (language <= 0xFFFF) {
        if (const LocaleEntry* entry = findLocale(id)) {
            text = entry->name;
        } else if (SUBLANGID(id) == SUBLANG_NEUTRAL && PRIMARYLANGID(id) != LANG_NEUTRAL) {
            if (const LocaleEntry* entry = findLocale(MAKELANGID(PRIMARYLANGID(id), SUBLANG_DEFAULT)))
                text = entry->englishName;
        }
    }
    const size_t length = std::min<size_t>(std::strlen(text), size - 1);
    std::memcpy(name, text, length);
    name[length] = '\0';
    return DWORD(length);
}
