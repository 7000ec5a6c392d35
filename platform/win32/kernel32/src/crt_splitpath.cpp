// _splitpath: a path cut into drive, folder, file name and extension, as the Windows C
// library does, with '/' and '\' both separating folders.
#include <cstring>
#include <string_view>

#include <windows.h>

namespace {
// Copies `part` into `buffer` (of `size` bytes, NUL included), cut to fit.
void copyPart(std::string_view part, char* buffer, size_t size)
{
    if (buffer == nullptr) return;
    const size_t length = part.size() < size ? part.size() : size - 1;
    if (length != 0) std::memcpy(buffer, part.data(), length);
    buffer[length] = '\0';
}
} // namespace

extern "C" void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext)
{
    std::string_view rest = path != nullptr ? path : "";
    std::string_view drivepart;
    if (rest.size() >= 2 && rest[1] == ':') {
        drivepart = rest.substr(0, 2);
        rest.remove_prefix(2);
    }
    const size_t lastSeparator = rest.find_last_of("\\/");
    std::string_view folder;
    if (lastSeparator != std::string_view::npos) {
        folder = rest.substr(0, lastSeparator + 1);
        rest.remove_prefix(lastSeparator + 1);
    }
    const size_t dot = rest.rfind('.');
    const std::string_view name = dot == std::string_view::npos ? rest : rest.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : rest.substr(dot);
    copyPart(drivepart, drive, _MAX_DRIVE);
    copyPart(folder, dir, _MAX_DIR);
    copyPart(name, fname, _MAX_FNAME);
    copyPart(extension, ext, _MAX_EXT);
}
