// The folder a file dialog shows: filters and their patterns, paths typed by the user,
// the look-in chain, and the list of sub-folders and matching files.
#include "file_dialog.h"

#include "dialog_texts.h"
#include "drive_table.h"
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

// Whether `folder` is `root` or lies under it.
bool under(const std::string& folder, const std::string& root) {
    if (root == "/") return folder.compare(0, 1, "/") == 0;
    return folder.compare(0, root.size(), root) == 0 && (folder.size() == root.size() || folder[root.size()] == '/');
}

// The look-in list as Windows 95 shows it: the drives of the drive table, and under the
// drive that holds the shown folder the folders down to it, each indented by its depth.
// d.chain keeps the folder of each line, in the list's order.
void fillLookIn(FileDialog& d) {
    const std::vector<kernel32::DriveEntry> drives = kernel32::driveTable();
    // The drive of the shown folder: the one whose folder is the longest start of it.
    size_t current = drives.size();
    for (size_t i = 0; i < drives.size(); ++i)
        if (under(d.folder, drives[i].folder) &&
            (current == drives.size() || drives[i].folder.size() > drives[current].folder.size()))
            current = i;
    HWND combo = GetDlgItem(d.dialog, cmb2);
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    d.chain.clear();
    size_t shown = 0;
    auto addLine = [&](const std::string& text, const std::string& folder, LPARAM data) {
        LRESULT index = SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        if (index < 0) return;
        SendMessage(combo, CB_SETITEMDATA, WPARAM(index), data);
        d.chain.push_back(folder);
    };
    for (size_t i = 0; i < drives.size(); ++i) {
        const std::string root = drives[i].folder;
        if (i == current) shown = d.chain.size();
        addLine(std::string("(") + drives[i].letter + ":)", root, kLookInDrive);
        if (i != current) continue;
        // The folders between the drive's root and the shown folder.
        int depth = 1;
        for (size_t slash = root == "/" ? 0 : root.size(); slash < d.folder.size(); ++depth) {
            size_t next = d.folder.find('/', slash + 1);
            if (next == std::string::npos) next = d.folder.size();
            if (next > slash + 1) {
                shown = d.chain.size();
                addLine(d.folder.substr(slash + 1, next - slash - 1), d.folder.substr(0, next), depth);
            }
            slash = next;
        }
    }
    // A folder on no drive of the table (the table names none of its starts) still shows.
    if (current == drives.size()) {
        shown = d.chain.size();
        addLine(d.folder, d.folder, 0);
    }
    SendMessage(combo, CB_SETCURSEL, shown, 0);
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
            d.entries.push_back({name, folder, (ULONGLONG(found.nFileSizeHigh) << 32) | found.nFileSizeLow});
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
        item.iImage = d.entries[i].folder ? kFolderIcon : kFileIcon;
        item.lParam = LPARAM(i);
        const int at = int(SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
        if (d.details && at >= 0 && !d.entries[i].folder) {
            // A file's size in kilobytes, rounded up, as Windows 95 shows it.
            std::string size = std::to_string((d.entries[i].size + 1023) / 1024) + " Ko";
            if (GetUserDefaultLangID() != MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH)) size.replace(size.size() - 2, 2, "KB");
            LVITEM sub{};
            sub.iSubItem = 1;
            sub.pszText = size.data();
            SendMessage(list, LVM_SETITEMTEXT, WPARAM(at), reinterpret_cast<LPARAM>(&sub));
        }
    }
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void showDetails(FileDialog& d, bool details) {
    HWND list = GetDlgItem(d.dialog, lst1);
    if (details && SendMessage(list, LVM_GETCOLUMNWIDTH, 0, 0) == 0) {
        RECT client{};
        GetClientRect(list, &client);
        const int sizeWidth = 70;
        const struct {
            Text title;
            int width, format;
        } columns[] = {{Text::NameColumn, std::max(60, int(client.right) - sizeWidth), LVCFMT_LEFT},
                       {Text::SizeColumn, sizeWidth, LVCFMT_RIGHT}};
        for (int i = 0; i < 2; ++i) {
            LVCOLUMN column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
            column.fmt = columns[i].format;
            column.cx = columns[i].width;
            column.pszText = const_cast<char*>(text(columns[i].title));
            SendMessage(list, LVM_INSERTCOLUMN, WPARAM(i), reinterpret_cast<LPARAM>(&column));
        }
    }
    d.details = details;
    LONG style = GetWindowLong(list, GWL_STYLE);
    SetWindowLong(list, GWL_STYLE, (style & ~LVS_TYPEMASK) | (details ? LVS_REPORT : LVS_LIST));
    SendDlgItemMessage(d.dialog, ctl1, TB_CHECKBUTTON, details ? kDetailsViewId : kListViewId, TRUE);
    fillList(d);
}

void makeNewFolder(FileDialog& d) {
    const std::string base = text(Text::NewFolderName);
    const std::string parent = d.folder == "/" ? "" : d.folder;
    // The first free name: "New Folder", then "New Folder (2)" and on, a bounded search.
    for (int n = 1; n < 1000; ++n) {
        const std::string name = n == 1 ? base : base + " (" + std::to_string(n) + ")";
        if (CreateDirectory((parent + "/" + name).c_str(), nullptr)) {
            fillList(d);
            return;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    MessageBeep(MB_ICONEXCLAMATION);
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
