// File access through the layer's file functions, so that Windows paths are mapped.
#include "file_io.h"

#include <windows.h>

namespace langset {
namespace {

// Reads `size` bytes at the file's position; false when fewer came.
bool readExactly(HFILE file, uint8_t* into, size_t size) {
    while (size) {
        const UINT chunk = UINT(std::min<size_t>(size, 1u << 30));
        const UINT got = _lread(file, into, chunk);
        if (got == UINT(HFILE_ERROR) || got == 0) return false;
        into += got;
        size -= got;
    }
    return true;
}

} // namespace

std::optional<std::vector<uint8_t>> readFileRange(const std::string& path, uint32_t offset, size_t size) {
    HFILE file = _lopen(path.c_str(), OF_READ);
    if (file == HFILE_ERROR) return std::nullopt;
    const LONG end = _llseek(file, 0, 2);
    std::optional<std::vector<uint8_t>> result;
    if (end >= 0 && uint32_t(end) >= offset && _llseek(file, LONG(offset), 0) == LONG(offset)) {
        std::vector<uint8_t> bytes(std::min<size_t>(size, size_t(uint32_t(end) - offset)));
        if (readExactly(file, bytes.data(), bytes.size())) result = std::move(bytes);
    }
    _lclose(file);
    return result;
}

std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path) {
    return readFileRange(path, 0, size_t(0x7FFFFFFF));
}

bool replaceFile(const std::string& path, const std::string& aside, const std::vector<uint8_t>& bytes) {
    HFILE file = _lcreat(aside.c_str(), 0);
    if (file == HFILE_ERROR) return false;
    bool written = true;
    for (size_t at = 0; written && at < bytes.size();) {
        const UINT chunk = UINT(std::min<size_t>(bytes.size() - at, 1u << 30));
        written = _lwrite(file, reinterpret_cast<LPCSTR>(bytes.data() + at), chunk) == chunk;
        at += chunk;
    }
    written = _lclose(file) != HFILE_ERROR && written;
    if (written && MoveFileEx(aside.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    DeleteFile(aside.c_str());
    return false;
}

} // namespace langset
