// The folder a file dialog shows: filters and their patterns, paths typed by the user,
// the look-in chain, and the list of sub-folders and matching files.
#include "file_dialog.h"

#include "wildcard_match.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace comdlg {
namespace {

constexpr size_t kMaxFilters = 256;

std::vector<std::string> splitPatterns(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        std::string p = text.substr(start, end - start);
        p.erase(0, p.find_first_not_of(' '));
        p.erase(p.find_last_not_of(' ') + 1);
        if (!p.empty()) out.push_back(p);
        start = end + 1;
    }
    return out;
}

std::vector<std::string> currentPatterns(const FileDialog& d) {
    std::vector<std::string> patterns = splitPatterns(d.typedPatterns);
    if (patterns.empty() && size_t(d.filter) < d.filters.size()) patterns = d.filters[size_t(d.filter)].patterns;
    if (patterns.empty()) patterns.push_back("*.*");
    return patterns;
}

bool lessByName(const FolderEntry& a, const FolderEntry& b) {
    if (a.folder != b.folder) return a.folder;
    return lstrcmpi(a.name.c_str(), b.name.c_str()) < 0;
}

void fillLookIn(FileDialog& d) {
    d.chain.clear();
    d.chain.push_back("/");
    for (size_t slash = d.folder.find('/', 1); ; slash = d.folder.find('/', slash + 1)) {
        std::string part = d.folder.substr(0, slash);
        if (part.size() > 1) d.chain.push_back(part);
        if (slash == std::string::npos) break;
    }
    HWND combo = GetDlgItem(d.dialog, cmb2);
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    for (size_t i = 0; i < d.chain.size(); ++i) {
        // Each folder by its name; its depth goes with it, for the drawing to indent.
        std::string shown = i == 0 ? "/" : splitPath(d.chain[i]).second;
        LRESULT index = SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
        if (index >= 0) SendMessage(combo, CB_SETITEMDATA, WPARAM(index), LPARAM(i));
    }
    SendMessage(combo, CB_SETCURSEL, d.chain.size() - 1, 0);
}

} // namespace

std::vector<FileFilter> parseFilters(const char* filter) {
    std::vector<FileFilter> out;
    while (filter && *filter && out.size() < kMaxFilters) {
        FileFilter f;
        f.description = filter;
        filter += f.description.size() + 1;
        f.patterns = splitPatterns(filter);
        filter += std::strlen(filter) + 1;
        out.push_back(std::move(f));
    }
    return out;
}

std::string resolvePath(const std::string& folder, const std::string& name) {
    std::string text = name;
    std::replace(text.begin(), text.end(), '\\', '/');
    if (text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]))) text.erase(0, 2);
    if (text.empty() || text[0] != '/') text = (folder == "/" ? "" : folder) + "/" + text;
    DWORD size = GetFullPathName(text.c_str(), 0, nullptr, nullptr);
    if (size == 0) return text;
    std::string full(size, '\0');
    DWORD n = GetFullPathName(text.c_str(), size, full.data(), nullptr);
    full.resize(n < size ? n : 0);
    if (full.size() > 1 && full.back() == '/') full.pop_back();
    return full.empty() ? text : full;
}

bool isFolder(const std::string& path) {
    DWORD a = GetFileAttributes(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool fileExists(const std::string& path) {
    DWORD a = GetFileAttributes(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

std::pair<std::string, std::string> splitPath(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {"", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

void showFolder(FileDialog& d, const std::string& path) {
    if (!isFolder(path)) return;
    d.folder = path;
    // The folder shown is the process's current one as the user moves, as on Windows (also
    // with OFN_NOCHANGEDIR, which restores the caller's at the end): a dialog whose OK is
    // taken over answers the folder it shows by asking for it.
    SetCurrentDirectory(path.c_str());
    fillLookIn(d);
    fillList(d);
    notifyHook(d, CDN_FOLDERCHANGE);
}

void fillList(FileDialog& d) {
    std::vector<std::string> patterns = currentPatterns(d);
    d.entries.clear();
    WIN32_FIND_DATA found;
    std::string search = (d.folder == "/" ? "" : d.folder) + "/*";
    HANDLE find = FindFirstFile(search.c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            // Hidden entries (a leading dot) are not listed, as Windows hides its hidden files.
            if (name.empty() || name[0] == '.' || (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN)) continue;
            bool folder = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
            if (!folder && std::none_of(patterns.begin(), patterns.end(), [&](const std::string& p) {
                    return kernel32::matchesWildcard(p, name);
                }))
                continue;
            d.entries.push_back({name, folder});
        } while (FindNextFile(find, &found));
        FindClose(find);
    }
    std::sort(d.entries.begin(), d.entries.end(), lessByName);

    HWND list = GetDlgItem(d.dialog, lst1);
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    SendMessage(list, LVM_DELETEALLITEMS, 0, 0);
    for (size_t i = 0; i < d.entries.size(); ++i) {
        LVITEM item{};
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
        item.iItem = int(i);
        item.pszText = const_cast<char*>(d.entries[i].name.c_str());
        item.iImage = d.entries[i].folder ? 0 : 1;
        item.lParam = LPARAM(i);
        SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    }
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void selectFilter(FileDialog& d, int index) {
    if (index < 0 || size_t(index) >= d.filters.size()) return;
    d.filter = index;
    d.typedPatterns.clear();
    fillList(d);
    notifyHook(d, CDN_TYPECHANGE);
}

void listSelectionChanged(FileDialog& d) {
    HWND list = GetDlgItem(d.dialog, lst1);
    std::vector<std::string> names;
    for (int i = int(SendMessage(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED)); i >= 0;
         i = int(SendMessage(list, LVM_GETNEXTITEM, WPARAM(i), LVNI_SELECTED)))
        if (size_t(i) < d.entries.size() && !d.entries[size_t(i)].folder) names.push_back(d.entries[size_t(i)].name);
    if (names.size() == 1) {
        SetDlgItemText(d.dialog, edt1, names[0].c_str());
    } else if (names.size() > 1) {
        std::string text;
        for (const std::string& n : names) text += (text.empty() ? "\"" : " \"") + n + "\"";
        SetDlgItemText(d.dialog, edt1, text.c_str());
    }
    notifyHook(d, CDN_SELCHANGE);
}

void openEntry(FileDialog& d, int i) {
    if (i < 0 || size_t(i) >= d.entries.size()) return;
    const FolderEntry entry = d.entries[size_t(i)];
    if (entry.folder) {
        showFolder(d, resolvePath(d.folder, entry.name));
        return;
    }
    SetDlgItemText(d.dialog, edt1, entry.name.c_str());
    acceptName(d);
}

int selectedFolderEntry(const FileDialog& d) {
    int i = int(SendDlgItemMessage(d.dialog, lst1, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
    return i >= 0 && size_t(i) < d.entries.size() && d.entries[size_t(i)].folder ? i : -1;
}

} // namespace comdlg
