// Names that the process and module lists hand out into the caller's fixed buffers.
#pragma once

#include "win32/types.h"

#include <cstring>
#include <string>
#include <string_view>

namespace kernel32 {

// Copies `name` into `buffer` of `size` characters, cut to fit and always ending with a
// NUL; the characters written without it (0 for a buffer of no size).
inline DWORD copyNameCut(std::string_view name, LPSTR buffer, size_t size) {
    if (!buffer || size == 0) return 0;
    const size_t length = name.size() < size ? name.size() : size - 1;
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return DWORD(length);
}

// The file name of a path: what follows its last separator.
inline std::string_view fileNameOf(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace kernel32
