// The candidate catalogues: the section names of "Catx.ini", read as a text file.
#include "jobroster_internal.h"

#include <windows.h>

namespace jobroster {

std::vector<std::string> sectionNames(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string_view line(text.data() + start, end - start);
        size_t open = line.find('[');
        size_t close = line.find(']');
        if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
            names.emplace_back(line.substr(open + 1, close - open - 1));
        }
        start = end + 1;
    }
    return names;
}

std::string readWholeFile(const std::string& path) {
    HFILE file = _lopen(path.c_str(), OF_READ);
    if (file == HFILE_ERROR) {
        return {};
    }
    std::string text;
    char chunk[4096];
    UINT got;
    while ((got = _lread(file, chunk, sizeof chunk)) != 0 && got != static_cast<UINT>(HFILE_ERROR)) {
        if (text.size() + got > maxListFileSize) {
            text.clear();
            break;
        }
        text.append(chunk, got);
    }
    _lclose(file);
    return text;
}

std::string windowsFile(const char* name) {
    char folder[MAX_PATH] = "";
    UINT length = GetWindowsDirectory(folder, sizeof folder);
    if (length == 0 || length >= sizeof folder) {
        return {};
    }
    std::string path(folder);
    if (path.back() != '/' && path.back() != '\\') {
        path += '/';
    }
    return path + name;
}

} // namespace jobroster
