// "Nouvelle traduction": a new language, either one the system knows (chosen in a tree of
// primary languages and their regions) or a user language with a free user sub-language
// and a name of its own.
#include "langset_internal.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>

namespace langset {
namespace {

enum : int { idCode = 200, idName = 202, idTree = 204, idSystem = 206, idUser = 208, idCodeLabel = 410,
             idNameLabel = 411, idTypeGroup = 412, idTreeLabel = 413 };

struct LanguageDialog {
    NlsTranslateParams params{};
    HWND window = nullptr;
};

LanguageDialog& current() {
    static LanguageDialog d;
    return d;
}

std::vector<NlsEntry> listEntries() {
    HGLOBAL handle = ReadLanguageList();
    Block list;
    const bool ok = fromHandle(handle, list);
    GlobalFree(handle);
    return ok ? list.entries : std::vector<NlsEntry>{};
}

bool listed(WORD language) {
    for (const NlsEntry& e : listEntries())
        if (e.id == language) return true;
    return false;
}

std::string systemName(WORD language) {
    char name[NLS_TEXT_CHARS] = "";
    if (GetLocaleInfo(MAKELCID(language, SORT_DEFAULT), LOCALE_SLANGUAGE, name, sizeof name) <= 0) return {};
    return name;
}

HTREEITEM findChild(HWND tree, HTREEITEM parent, WORD language) {
    for (HTREEITEM item = TreeView_GetChild(tree, parent); item; item = TreeView_GetNextSibling(tree, item)) {
        TVITEM data{};
        data.mask = TVIF_PARAM | TVIF_HANDLE;
        data.hItem = item;
        TreeView_GetItem(tree, &data);
        if (WORD(data.lParam) == language) return item;
    }
    return nullptr;
}

HTREEITEM addItem(HWND tree, HTREEITEM parent, const std::string& text, WORD language) {
    if (HTREEITEM found = findChild(tree, parent, language)) return found;
    TVINSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_SORT;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    std::string copy = text;
    insert.item.pszText = copy.data();
    insert.item.lParam = LPARAM(language);
    return TreeView_InsertItem(tree, &insert);
}

// A language under the root item of its primary language (sub-language 1).
void addLanguage(HWND tree, WORD language, const std::string& fileName, bool primaryOnly) {
    const WORD primary = MAKELANGID(PRIMARYLANGID(language), SUBLANG_DEFAULT);
    HTREEITEM root = addItem(tree, TVI_ROOT, systemName(primary).empty() ? fileName : systemName(primary), primary);
    if (primaryOnly || language == primary || !root) return;
    const std::string name = systemName(language);
    addItem(tree, root, name.empty() ? fileName : name, language);
}

BOOL CALLBACK addLocale(LPSTR text) {
    HWND tree = GetDlgItem(current().window, idTree);
    if (!IsWindow(tree)) return FALSE;  // the dialog is gone: the enumeration ends
    const WORD language = WORD(std::strtoul(text, nullptr, 16));
    const WORD primary = MAKELANGID(PRIMARYLANGID(language), SUBLANG_DEFAULT);
    if (state().genericLanguage && primary == state().genericLanguage) return TRUE;
    addLanguage(tree, language, systemName(language), current().params.options & NLS_OPTION_PRIMARY_ONLY);
    return TRUE;
}

void showCodeAndName(HWND window) {
    const bool system = IsDlgButtonChecked(window, idSystem) == BST_CHECKED;
    HWND tree = GetDlgItem(window, idTree);
    HTREEITEM item = TreeView_GetSelection(tree);
    char text[NLS_TEXT_CHARS] = "";
    TVITEM data{};
    data.mask = TVIF_PARAM | TVIF_TEXT | TVIF_HANDLE;
    data.hItem = item;
    data.pszText = text;
    data.cchTextMax = sizeof text;
    if (item) TreeView_GetItem(tree, &data);
    const WORD language = item ? WORD(data.lParam) : 0;
    char code[8];
    SendDlgItemMessage(window, idName, EM_SETREADONLY, system, 0);
    if (system) {
        SetDlgItemText(window, idName, text);
        std::snprintf(code, sizeof code, "%04X", unsigned(language));
    } else {
        SetDlgItemText(window, idName, "");
        std::snprintf(code, sizeof code, "%04X", unsigned(FindFreeUserLanguage(language)));
    }
    SetDlgItemText(window, idCode, code);
}

int ownMessage(HWND window, UINT textId, UINT style, const void* parameters = nullptr) {
    return NlsMessageBoxParamInst(current().params.language, window, ownInstance(), textId, 100, style, parameters);
}

void confirm(HWND window) {
    char code[16] = "", name[NLS_TEXT_CHARS] = "";
    GetDlgItemText(window, idCode, code, sizeof code);
    GetDlgItemText(window, idName, name, sizeof name);
    const WORD language = WORD(std::strtoul(code, nullptr, 16));
    if (!name[0]) {
        ownMessage(window, 106, MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(window, idName));
        return;
    }
    if (listed(language) || language <= NLS_GENERIC_LANGUAGE ||
        (state().genericLanguage && language == state().genericLanguage)) {
        const char* texts[] = {name};
        uint8_t params[2 + sizeof(const char*)];
        const WORD count = 1;
        std::memcpy(params, &count, 2);
        std::memcpy(params + 2, &texts[0], sizeof(const char*));
        ownMessage(window, 107, MB_OK | MB_ICONEXCLAMATION, params);
        SetFocus(GetDlgItem(window, idTree));
        return;
    }
    HGLOBAL handle = ReadLanguageList();
    Block list;
    bool stored = false;
    if (fromHandle(handle, list) && list.entries.size() < NLS_MAX_LANGUAGES) {
        NlsEntry entry{};
        setEntryTextAnsi(entry, name);
        entry.id = language;
        auto at = list.entries.begin();
        while (at != list.entries.end() && at->id < language) ++at;
        list.entries.insert(at, entry);
        list.header.count = WORD(list.entries.size());
        HGLOBAL changed = toHandle(list);
        stored = changed && StoreBlock(changed);
        if (changed) GlobalFree(changed);
    }
    GlobalFree(handle);
    EndDialog(window, stored ? language : 0);
}

void initialiseLanguages(HWND window, const NlsTranslateParams& params) {
    LanguageDialog& d = current();
    d.params = params;
    d.window = window;
    NlsTranslateDialogInst(params.language, ownInstance(), 402, window);
    RECT area{}, screen{};
    GetWindowRect(window, &area);
    GetWindowRect(GetDesktopWindow(), &screen);
    const int w = area.right - area.left, h = area.bottom - area.top;
    MoveWindow(window, (screen.right - w) / 2, (screen.bottom - h) / 2, w, h, FALSE);
    const std::vector<NlsEntry> entries = listEntries();
    if (entries.size() >= NLS_MAX_LANGUAGES && !params.override) {
        ownMessage(window, 111, MB_OK | MB_ICONERROR);
        EndDialog(window, 0);
        return;
    }
    SendDlgItemMessage(window, idName, EM_LIMITTEXT, 127, 0);
    HWND tree = GetDlgItem(window, idTree);
    const bool primaryOnly = params.options & NLS_OPTION_PRIMARY_ONLY;
    for (const NlsEntry& e : entries)
        if (e.id != NLS_GENERIC_LANGUAGE) addLanguage(tree, e.id, ansiOf(e), primaryOnly);
    EnumSystemLocales(addLocale, LCID_INSTALLED);
    CheckRadioButton(window, idSystem, idUser, idSystem);
    if (HTREEITEM first = TreeView_GetChild(tree, TVI_ROOT)) TreeView_SelectItem(tree, first);
    showCodeAndName(window);
    if (params.options & (NLS_OPTION_PRIMARY_ONLY | NLS_OPTION_SYSTEM_ONLY)) {
        for (int id : {idTypeGroup, idSystem, idUser, idCode, idName, idCodeLabel, idNameLabel})
            ShowWindow(GetDlgItem(window, id), SW_HIDE);
        RECT treeArea{};
        GetWindowRect(tree, &treeArea);
        MoveWindow(window, area.left, area.top, w, treeArea.bottom + 10 - area.top, FALSE);
    }
}

INT_PTR dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const NlsTranslateParams* params) {
    switch (message) {
    case WM_INITDIALOG:
        initialiseLanguages(window, params ? *params : NlsTranslateParams{});
        return TRUE;
    case WM_NOTIFY:
        if (reinterpret_cast<const NMHDR*>(lParam)->code == TVN_SELCHANGED) showCodeAndName(window);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case idSystem:
        case idUser: showCodeAndName(window); return TRUE;
        case IDOK: confirm(window); return TRUE;
        case IDCANCEL: EndDialog(window, 0); return TRUE;
        }
    }
    return FALSE;
}

} // namespace

WORD FindFreeUserLanguage(WORD language) {
    const std::vector<NlsEntry> entries = listEntries();
    for (WORD sub = 32; sub <= 62; ++sub) {
        const WORD candidate = MAKELANGID(PRIMARYLANGID(language), sub);
        bool taken = false;
        for (const NlsEntry& e : entries) taken = taken || e.id == candidate;
        if (!taken) return candidate;
    }
    return NLS_GENERIC_LANGUAGE;
}

} // namespace langset

using namespace langset;

extern "C" {

INT_PTR CALLBACK NlsTranslateLanguageDlgProcEx(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dialogProc(window, message, wParam, lParam,
                      message == WM_INITDIALOG ? reinterpret_cast<const NlsTranslateParams*>(lParam) : nullptr);
}

INT_PTR CALLBACK NlsTranslateLanguageDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The reference language in the high half, the override in the low half; no options.
    const NlsTranslateParams params{WORD(DWORD(lParam) >> 16), 0, WORD(lParam)};
    return dialogProc(window, message, wParam, lParam, message == WM_INITDIALOG ? &params : nullptr);
}

} // extern "C"
