// The OK button of a file dialog: the typed name(s) resolved in the shown folder, patterns
// and folders taken as navigation, the default extension, the checks the OFN_ flags ask
// for (with their prompts), and the answer written into the caller's structure.
#include "file_dialog.h"

#include "dialog_texts.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace comdlg {
namespace {

std::string trimmed(std::string s) {
    s.erase(0, s.find_first_not_of(" \t"));
    s.erase(s.find_last_not_of(" \t") + 1);
    return s;
}

// The names of the field: several in double quotes (multiple selection), else one.
std::vector<std::string> typedNames(const std::string& text, bool several) {
    std::vector<std::string> names;
    if (several && text.find('"') != std::string::npos) {
        for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open)) {
            size_t close = text.find('"', open + 1);
            if (close == std::string::npos) close = text.size();
            std::string name = trimmed(text.substr(open + 1, close - open - 1));
            if (!name.empty()) names.push_back(name);
            open = close + 1;
            if (open >= text.size()) break;
        }
        return names;
    }
    std::string name = text;
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    names.push_back(name);
    return names;
}

bool validName(const std::string& name) {
    for (unsigned char c : name)
        if (c < 32 || std::strchr("<>|\"*?", c)) return false;
    return true;
}

bool hasExtension(const std::string& path) {
    const std::string name = splitPath(path).second;
    return std::find(name.begin(), name.end(), '.') != name.end();
}

// The path a name stands for, once every check passed; nothing after a refusal.
std::optional<std::string> checkedPath(FileDialog& d, const std::string& typed) {
    const DWORD flags = d.ofn->Flags;
    if (!(flags & OFN_NOVALIDATE) && !validName(typed)) {
        prompt(d.dialog, typed + text(Text::NameNotValid), MB_OK | MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    std::string path = resolvePath(d.folder, typed);
    if (splitPath(path).second.empty()) return std::nullopt;
    if (path.size() > 1 && path.back() == '.' && typed.back() == '.') {
        path.pop_back(); // a final dot: the name has no extension and gets none
    } else if (!d.defaultExt.empty() && !hasExtension(path) && (d.save || !fileExists(path))) {
        path += "." + d.defaultExt;
    }
    if ((flags & OFN_PATHMUSTEXIST) && !isFolder(splitPath(path).first)) {
        prompt(d.dialog, path + text(Text::FolderMissing), MB_OK | MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    bool exists = fileExists(path);
    if (!d.save && (flags & OFN_FILEMUSTEXIST) && !exists) {
        prompt(d.dialog, path + text(Text::FileNotFound), MB_OK | MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    if ((flags & OFN_CREATEPROMPT) && !exists &&
        prompt(d.dialog, path + text(Text::CreateFile), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return std::nullopt;
    if (d.save && (flags & OFN_OVERWRITEPROMPT) && exists &&
        prompt(d.dialog, path + text(Text::ReplaceFile), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return std::nullopt;
    if ((flags & OFN_NOREADONLYRETURN) && exists && (GetFileAttributes(path.c_str()) & FILE_ATTRIBUTE_READONLY)) {
        prompt(d.dialog, path + text(Text::ReadOnlyFile), MB_OK | MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    return path;
}

// Writes the answer; FALSE (with FNERR_BUFFERTOOSMALL and the size needed in the first
// two bytes) when the caller's buffer cannot hold it.
bool writeAnswer(FileDialog& d, const std::vector<std::string>& paths) {
    OPENFILENAME& ofn = *d.ofn;
    bool several = ofn.Flags & OFN_ALLOWMULTISELECT;
    std::string out;
    WORD nameOffset = 0, extensionOffset = 0;
    if (paths.size() == 1) {
        out = paths[0];
        auto [folder, name] = splitPath(out);
        nameOffset = WORD(out.size() - name.size());
        size_t dot = name.find_last_of('.');
        extensionOffset = WORD(dot == std::string::npos ? out.size() : nameOffset + dot + 1);
        out.push_back('\0');
        if (several) out.push_back('\0');
    } else {
        std::string folder = splitPath(paths[0]).first;
        out = folder;
        out.push_back('\0');
        nameOffset = WORD(out.size());
        for (const std::string& p : paths) {
            out += splitPath(p).second;
            out.push_back('\0');
        }
        out.push_back('\0');
    }
    if (out.size() > ofn.nMaxFile || out.size() > 0xFFFF) {
        if (ofn.nMaxFile >= 2) {
            WORD needed = WORD(out.size() > 0xFFFF ? 0xFFFF : out.size());
            std::memcpy(ofn.lpstrFile, &needed, sizeof needed);
        }
        setExtendedError(FNERR_BUFFERTOOSMALL);
        return false;
    }
    std::memcpy(ofn.lpstrFile, out.data(), out.size());
    ofn.nFileOffset = nameOffset;
    ofn.nFileExtension = extensionOffset;
    if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0) {
        std::string title = paths.size() == 1 ? splitPath(paths[0]).second : std::string();
        lstrcpyn(ofn.lpstrFileTitle, title.c_str(), int(ofn.nMaxFileTitle));
    }
    if (!d.filters.empty()) ofn.nFilterIndex = DWORD(d.filter + 1);
    if (GetDlgItem(d.dialog, chx1)) {
        bool readOnly = SendDlgItemMessage(d.dialog, chx1, BM_GETCHECK, 0, 0) == BST_CHECKED;
        ofn.Flags = readOnly ? ofn.Flags | OFN_READONLY : ofn.Flags & ~DWORD(OFN_READONLY);
    }
    std::string extension = paths.size() == 1 && extensionOffset < paths[0].size() ? paths[0].substr(extensionOffset) : "";
    bool different = !d.defaultExt.empty() && lstrcmpi(extension.c_str(), d.defaultExt.c_str()) != 0;
    ofn.Flags = different ? ofn.Flags | OFN_EXTENSIONDIFFERENT : ofn.Flags & ~DWORD(OFN_EXTENSIONDIFFERENT);
    return true;
}

} // namespace

bool acceptName(FileDialog& d) {
    std::string text = trimmed(itemText(d.dialog, edt1));
    if (text.empty()) return false;
    std::vector<std::string> names = typedNames(text, d.ofn->Flags & OFN_ALLOWMULTISELECT);
    if (names.empty()) return false;
    if (names.size() == 1) {
        // Patterns filter the list; a folder is opened.
        if (names[0].find_first_of("*?") != std::string::npos) {
            std::string path = resolvePath(d.folder, names[0]);
            auto [folder, patterns] = splitPath(path);
            if (!isFolder(folder)) return false;
            d.typedPatterns = patterns;
            if (folder != d.folder) showFolder(d, folder); else fillList(d);
            return false;
        }
        std::string path = resolvePath(d.folder, names[0]);
        if (isFolder(path)) {
            showFolder(d, path);
            SetDlgItemText(d.dialog, edt1, "");
            return false;
        }
    }
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        std::optional<std::string> path = checkedPath(d, name);
        if (!path) return false;
        if (!paths.empty() && splitPath(*path).first != splitPath(paths[0]).first) {
            prompt(d.dialog, name + comdlg::text(Text::OneFolder), MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        paths.push_back(*path);
    }
    if (!writeAnswer(d, paths)) {
        EndDialog(d.dialog, 0);
        return true;
    }
    if (notifyHook(d, CDN_FILEOK, d.ofn->lpstrFile)) return false; // the hook keeps the dialog open
    if (!(d.ofn->Flags & OFN_NOCHANGEDIR)) SetCurrentDirectory(splitPath(paths[0]).first.c_str());
    EndDialog(d.dialog, IDOK);
    return true;
}

} // namespace comdlg
