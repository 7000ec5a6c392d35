// File names and the current directory: joining, extensions, the file part, and
// changing drive and directory.
#include <cctype>
#include <cstring>

#include "toolbelt/toolbelt.h"
#include "toolbelt_internal.h"

using toolbelt::isSeparator;

namespace {

bool hasDrive(const char* path) {
    return std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

} // namespace

extern "C" {

char* QO_catdir(char* directory, const char* relative) {
    if (!directory || !relative) return directory;
    const char* whole = relative;
    while (isSeparator(*relative)) ++relative;
    size_t length = std::strlen(directory);
    if (length == 0) {
        std::memmove(directory, relative, std::strlen(relative) + 1);
        return directory;
    }
    // A drive after the separators makes the relative path a whole path of its own,
    // which replaces the directory, separators included.
    if (relative[0] && relative[1] == ':') {
        std::memmove(directory, whole, std::strlen(whole) + 1);
        return directory;
    }
    if (!isSeparator(directory[length - 1])) std::strcat(directory, "\\");
    std::strcat(directory, relative);
    return directory;
}

int QO_getext(const char* name) {
    if (!name) return 0;
    const char* dot = std::strrchr(name, '.');
    int length = int(std::strlen(name));
    if (!dot) return length;
    if (dot == name || std::strlen(dot + 1) > 3) return 0;
    return int(dot - name);
}

int QO_setext(const char* extension, char* name) {
    if (!name || !extension) return 1;
    int position = QO_getext(name);
    if (position == 0) return 1;
    std::strcpy(name + position, extension);
    return 0;
}

int QO_getfile(const char* path) {
    if (!path) return 0;
    int position = 0;
    for (int i = 0; path[i]; ++i)
        if (isSeparator(path[i]) || path[i] == ':') position = i + 1;
    return position;
}

int QO_chndir(const char* path) {
    if (!path) return -1;
    if (std::strlen(path) > 99) return 2;
    // Folder names keep their case: the layer finds them whatever the case, while an
    // upper-cased POSIX path would name a folder that does not exist.
    const char* p = path;
    while (*p == ' ') ++p;
    // The layer accepts and ignores drives; the folder part is what moves.
    if (hasDrive(p)) p += 2;
    const char* folder = *p ? p : "\\";
    return SetCurrentDirectory(folder) ? 0 : -1;
}

} // extern "C"
