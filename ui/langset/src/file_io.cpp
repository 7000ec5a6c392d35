// File access through the layer's file functions, so that Windows paths are mapped; the
// language file is replaced through the class library's file, which writes aside and renames.
#include "file_io.h"

#include <afx.h>
#include <windows.h>

#include <algorithm>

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

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite)) return false;
    try {
        for (size_t at = 0; at < bytes.size();) {
            const UINT chunk = UINT(std::min<size_t>(bytes.size() - at, 1u << 30));
            file.Write(bytes.data() + at, chunk);
            at += chunk;
        }
        file.Close();  // renames the new file over the old one
        return true;
    } catch (CException* e) {
        e->Delete();
        file.Abort();  // removes what was written aside
        return false;
    }
}

} // namespace langset
