// What a resource script defines, as the compiler's writer needs it: strings, kept one
// entry per string as the system reads them, and every other resource as the bytes of its
// Windows layout under its type and name.
#pragma once

#include "script_error.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

struct StringResource {
    unsigned id;
    std::string text;  // Windows-1252
    SourceLocation where;
};

// A resource type or name: a number, or a name in upper case (Windows-1252).
struct ResourceKey {
    uint16_t number = 0;
    std::string name;

    bool isName() const { return !name.empty(); }
    std::string describe() const { return isName() ? name : std::to_string(number); }
    bool operator==(const ResourceKey&) const = default;
};

// Types by number.
enum ResourceType : uint16_t {
    typeCursor = 1, typeBitmap = 2, typeIcon = 3, typeMenu = 4, typeDialog = 5, typeString = 6,
    typeAccelerator = 9, typeData = 10, typeGroupCursor = 12, typeGroupIcon = 14, typeVersion = 16,
};

struct BinaryResource {
    ResourceKey type;
    ResourceKey name;
    std::vector<uint8_t> bytes;
    SourceLocation where;
};

struct ResourceScript {
    std::vector<StringResource> strings;    // in script order
    std::vector<BinaryResource> resources;  // in script order
    std::vector<std::string> filesUsed;     // icons, cursors, bitmaps and data files read
};

} // namespace rc
