// The "Traduction" dialog: a language from the list view, a menu, dialog or string set of
// a registered module, its texts edited in a one-column TBX grid against a reference
// language, stored, previewed and exchanged with ".tlt" files.
#include "langset_internal.h"

#include <commctrl.h>
#include <commdlg.h>
#include <tbx/tbx.h>

#include <cstdio>
#include <cstring>
#include <map>

namespace langset {
namespace {

enum : int {
    idClose = 2, idLanguages = 484, idNew = 462, idRename = 468, idDelete = 454, idExport = 458, idImport = 460,
    idMenus = 476, idDialogs = 474, idStrings = 478, idResources = 472, idGrid = 480, idSave = 464, idCancel = 456,
    idPreview = 466,
};
constexpr COLORREF red = 255;

struct Dialog {
    NlsTranslateParams params{};
    HWND window = nullptr;
    HTBF grid = nullptr;
    WORD selected = 0;
    int type = 0;  // idMenus, idDialogs or idStrings
    bool hasResource = false;
    WORD tag = 0;
    HINSTANCE module = nullptr;
    WORD resourceId = 0;
    Block working, reference;
    bool modified = false;
    int sortColumn = 0, direction = 1;
    bool editingLabel = false;
    std::map<LPARAM, std::pair<std::string, std::string>> itemTexts;  // id: name, code
};

Dialog& dialog() {
    static Dialog* d = new Dialog;
    return *d;
}

WORD reference() { return dialog().params.language; }

std::string ownString(UINT id) {
    char text[NLS_TEXT_CHARS] = "";
    NlsLoadTranslatedStringInst(reference(), ownInstance(), id, text, sizeof text);
    return text;
}

int ask(UINT textId, UINT style, const void* parameters = nullptr) {
    return NlsMessageBoxParamInst(reference(), dialog().window, ownInstance(), textId, 100, style, parameters);
}

std::string escapedText(const NlsEntry& entry) {
    const std::string plain = ansiOf(entry);
    std::string out(2 * plain.size() + 1, '\0');
    strAsciiToEscape(out.data(), plain.c_str());
    return out.c_str();
}

std::string cellText(int row) {
    char text[2 * NLS_TEXT_CHARS] = "";
    TBFGetCellValue(dialog().grid, row, 0, text, NLS_TEXT_CHARS);
    char plain[2 * NLS_TEXT_CHARS];
    strEscapeToAscii(plain, text);
    return plain;
}

void setStatus(const char* text) { TBFSetStatusValue(dialog().grid, TBFT_TEXT, text, TRUE); }

void showReferenceOf(int row) {
    const Dialog& d = dialog();
    setStatus(row >= 0 && size_t(row) < d.reference.entries.size() ? ansiOf(d.reference.entries[row]).c_str() : "");
}

HWND item(int id) { return GetDlgItem(dialog().window, id); }

// A user's edits in the grid: every accepted text is kept as text, so "2" stays "2".
LONG CALLBACK keepTexts(HTBF, HWND, UINT code, LPARAM, LPARAM, LPARAM) {
    return code == TBFU_EDITOK ? MAKELONG(TBF_OK, TBFT_TEXT) : 51;
}

void emptyGrid() {
    Dialog& d = dialog();
    TBFRemoveAllRows(d.grid);
    TBFSetColHeaderValue(d.grid, 0, TBFT_TEXT, "", TRUE);
    setStatus("");
}

void updateButtons() {
    Dialog& d = dialog();
    EnableWindow(item(idRename), (d.selected & 0x8000) != 0);
    EnableWindow(item(idNew), TRUE);
    for (int id : {idDelete, idExport, idImport}) EnableWindow(item(id), d.selected != 0);
    if (!d.selected) {
        SendMessage(item(idResources), LB_RESETCONTENT, 0, 0);
        d.hasResource = false;
    }
    if (d.hasResource) {
        EnableWindow(item(idSave), d.modified);
        EnableWindow(item(idCancel), d.modified);
        EnableWindow(item(idPreview), d.tag == NLS_TAG_DIALOG);
    } else {
        emptyGrid();
        for (int id : {idSave, idCancel, idPreview}) EnableWindow(item(id), FALSE);
    }
}

int CALLBACK compareItems(LPARAM a, LPARAM b, LPARAM) {
    const Dialog& d = dialog();
    const auto& x = d.itemTexts.at(a);
    const auto& y = d.itemTexts.at(b);
    const std::string& left = d.sortColumn == 0 ? x.first : x.second;
    const std::string& right = d.sortColumn == 0 ? y.first : y.second;
    return std::strcmp(left.c_str(), right.c_str()) * d.direction;
}

void fillLanguageList() {
    Dialog& d = dialog();
    HWND list = item(idLanguages);
    ListView_DeleteAllItems(list);
    d.itemTexts.clear();
    DWORD language = NLS_GENERIC_LANGUAGE;
    char fileName[NLS_TEXT_CHARS];
    for (int step = 0; step < NLS_MAX_LANGUAGES * 2 && NlsGetLanguage(language, &language, fileName, sizeof fileName); ++step) {
        char name[NLS_TEXT_CHARS] = "";
        if (!IsValidLocale(language, LCID_SUPPORTED) ||
            GetLocaleInfo(MAKELCID(WORD(language), SORT_DEFAULT), LOCALE_SLANGUAGE, name, sizeof name) <= 0)
            std::snprintf(name, sizeof name, "%s", fileName);
        char code[8];
        std::snprintf(code, sizeof code, "%04X", unsigned(language));
        d.itemTexts[LPARAM(language)] = {name, code};
        LVITEM entry{};
        entry.mask = LVIF_TEXT | LVIF_PARAM;
        entry.iItem = ListView_GetItemCount(list);
        entry.pszText = name;
        entry.lParam = LPARAM(language);
        const int at = ListView_InsertItem(list, &entry);
        ListView_SetItemText(list, at, 1, code);
    }
    ListView_SortItems(list, compareItems, 0);
}

void selectItem(int index) {
    HWND list = item(idLanguages);
    ListView_SetItemState(list, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

const std::vector<ResourceRef>* refsOfType(int type) {
    return type == idMenus ? &state().menus : type == idDialogs ? &state().dialogs : nullptr;
}

void chooseType(int type) {
    Dialog& d = dialog();
    HWND list = item(idResources);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    if (reference()) {
        auto add = [&](HINSTANCE module, WORD id, size_t index) {
            char name[NLS_TEXT_CHARS] = "";
            NlsLoadTranslatedStringInst(reference(), module, id, name, sizeof name);
            const LRESULT at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
            SendMessage(list, LB_SETITEMDATA, WPARAM(at), LPARAM(index));
        };
        if (const auto* refs = refsOfType(type)) {
            for (size_t i = 0; i < refs->size(); ++i) add((*refs)[i].module, (*refs)[i].id, i);
        } else {
            for (size_t i = 0; i < state().stringSets.size(); ++i) add(state().stringSets[i].module, state().stringSets[i].id, i);
        }
    }
    d.type = type;
    d.hasResource = false;
}

HGLOBAL build(WORD tag, WORD language, WORD fallback, HINSTANCE module, WORD id) {
    return tag == NLS_TAG_MENU     ? BuildMenuBlock(language, fallback, module, id)
           : tag == NLS_TAG_DIALOG ? BuildDialogBlock(language, fallback, module, id)
                                   : BuildStringSetBlock(language, fallback, module, id);
}

Block taken(HGLOBAL handle) {
    Block block;
    fromHandle(handle, block);
    if (handle) GlobalFree(handle);
    return block;
}

void chooseResource() {
    Dialog& d = dialog();
    HWND list = item(idResources);
    const LRESULT at = SendMessage(list, LB_GETCURSEL, 0, 0);
    d.hasResource = false;
    if (at == LB_ERR || !d.type) return;
    const size_t index = size_t(SendMessage(list, LB_GETITEMDATA, WPARAM(at), 0));
    if (const auto* refs = refsOfType(d.type)) {
        if (index >= refs->size()) return;
        d.tag = d.type == idMenus ? NLS_TAG_MENU : NLS_TAG_DIALOG;
        d.module = (*refs)[index].module;
        d.resourceId = (*refs)[index].id;
    } else {
        if (index >= state().stringSets.size()) return;
        d.tag = NLS_TAG_STRINGS;
        d.module = state().stringSets[index].module;
        d.resourceId = state().stringSets[index].id;
    }
    d.hasResource = true;
    char line[NLS_TEXT_CHARS] = "";
    if (SendMessage(list, LB_GETTEXTLEN, WPARAM(at), 0) < LRESULT(sizeof line))
        SendMessage(list, LB_GETTEXT, WPARAM(at), reinterpret_cast<LPARAM>(line));
    for (char* p = line; *p; ++p)
        if (static_cast<unsigned char>(*p) < ' ') *p = ' ';
    TBFSetColHeaderValue(d.grid, 0, TBFT_TEXT, line, TRUE);
    setStatus("");
    d.working = taken(build(d.tag, d.selected, reference(), d.module, d.resourceId));
    d.reference = taken(build(d.tag, reference(), NLS_GENERIC_LANGUAGE, d.module, d.resourceId));
    TBFRemoveAllRows(d.grid);
    const int rows = int(d.working.entries.size());
    if (rows) TBFAppendRows(d.grid, rows, 14);
    for (int r = 0; r < rows; ++r) TBFSetCellValue(d.grid, r, 0, TBFT_TEXT, escapedText(d.working.entries[r]).c_str(), TRUE);
    showReferenceOf(0);
}

void resetColours() {
    const int rows = int(TBFGetRowCount(dialog().grid));
    for (int r = 0; r < rows; ++r) TBFResetDefTextColor(dialog().grid, TBFS_CELL, r, 0, TRUE);
}

void save() {
    Dialog& d = dialog();
    if (!d.hasResource) return;
    const int rows = std::min<int>(int(TBFGetRowCount(d.grid)), int(d.working.entries.size()));
    Block edited = d.working;
    for (int r = 0; r < rows; ++r) setEntryTextAnsi(edited.entries[r], cellText(r).c_str());
    HGLOBAL handle = toHandle(edited);
    const bool stored = handle && StoreBlock(handle);
    if (handle) GlobalFree(handle);
    if (!stored) {
        // The edits stay in the grid, red and pending, and the user is told.
        ask(122, MB_OK | MB_ICONERROR);
        return;
    }
    d.working = edited;
    resetColours();
    d.modified = false;
}

void cancel() {
    Dialog& d = dialog();
    d.modified = false;
    resetColours();
    SendMessage(d.window, WM_COMMAND, MAKEWPARAM(idResources, LBN_SELCHANGE), reinterpret_cast<LPARAM>(item(idResources)));
}

// A pending change is saved or dropped, as the user answers, before another command.
void confirmPending() {
    if (!dialog().modified) return;
    if (ask(110, MB_YESNO | MB_ICONQUESTION) == IDYES) save();
    else cancel();
}

int checkedType() {
    for (int id : {idMenus, idDialogs, idStrings})
        if (IsDlgButtonChecked(dialog().window, id) == BST_CHECKED) return id;
    return 0;
}

void languageSelected(WORD language) {
    Dialog& d = dialog();
    if (TBFIsEditing(d.grid)) TBFStopEditCell(d.grid, TBFU_EDITOK);
    confirmPending();
    d.selected = language;
    int type = checkedType();
    if (!type) {
        CheckRadioButton(d.window, idMenus, idStrings, idMenus);
        type = idMenus;
    }
    PostMessage(d.window, WM_COMMAND, MAKEWPARAM(type, BN_CLICKED), reinterpret_cast<LPARAM>(item(type)));
    PostMessage(d.window, WM_COMMAND, MAKEWPARAM(idResources, LBN_SELCHANGE), reinterpret_cast<LPARAM>(item(idResources)));
    updateButtons();
}

int selectedIndex() { return ListView_GetNextItem(item(idLanguages), -1, LVNI_SELECTED); }

void exchange(bool exporting) {
    Dialog& d = dialog();
    if (!d.selected) return;
    bool all = d.params.options & NLS_OPTION_EXCHANGE_ALL;
    if (!all) {
        char text[NLS_TEXT_CHARS] = "", caption[NLS_TEXT_CHARS] = "";
        LoadString(ownInstance(), exporting ? 120 : 118, text, sizeof text);
        LoadString(ownInstance(), exporting ? 119 : 117, caption, sizeof caption);
        all = MessageBox(d.window, text, caption, MB_YESNO | MB_ICONQUESTION) != IDYES;
    }
    const std::string typeName = ownString(108);
    std::string filter = typeName + '\0' + "*.tlt" + '\0' + '\0';
    char path[MAX_PATH] = "";
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = d.window;
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = path;
    ofn.nMaxFile = sizeof path;
    ofn.lpstrDefExt = "tlt";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_SHOWHELP | OFN_PATHMUSTEXIST | OFN_SHAREAWARE | OFN_NOREADONLYRETURN;
    if (!(exporting ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn))) return;
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    if (all) ExportImportAll(exporting, reference(), d.selected, path);
    else ExportImportUntranslated(exporting, reference(), d.selected, path);
    SetCursor(previous);
}

void newLanguage() {
    Dialog& d = dialog();
    NlsTranslateParams params = d.params;
    params.override = 0;
    const INT_PTR created = DialogBoxParam(ownInstance(), MAKEINTRESOURCE(402), d.window, NlsTranslateLanguageDlgProcEx,
                                           reinterpret_cast<LPARAM>(&params));
    if (created <= 0) return;
    fillLanguageList();
    HWND list = item(idLanguages);
    for (int i = 0; i < ListView_GetItemCount(list); ++i) {
        char code[8] = "";
        ListView_GetItemText(list, i, 1, code, sizeof code);
        if (std::strtoul(code, nullptr, 16) == DWORD(created)) {
            selectItem(i);
            d.selected = WORD(created);
            PostMessage(d.window, WM_COMMAND, MAKEWPARAM(idMenus, BN_CLICKED), reinterpret_cast<LPARAM>(item(idMenus)));
            break;
        }
    }
}

void deleteLanguage() {
    Dialog& d = dialog();
    const int index = selectedIndex();
    if (index < 0) return;
    char name[NLS_TEXT_CHARS] = "";
    ListView_GetItemText(item(idLanguages), index, 0, name, sizeof name);
    const char* texts[] = {name};
    std::vector<uint8_t> params(2 + sizeof(const char*));
    const WORD count = 1;
    std::memcpy(params.data(), &count, 2);
    std::memcpy(params.data() + 2, &texts[0], sizeof(const char*));
    if (ask(102, MB_YESNO | MB_ICONEXCLAMATION, params.data()) != IDYES) return;
    if (!NlsRemoveLanguage(nullptr, d.selected)) return;
    ListView_DeleteItem(item(idLanguages), index);
    d.selected = 0;
}

void preview() {
    Dialog& d = dialog();
    if (!d.hasResource || d.tag != NLS_TAG_DIALOG) return;
    Block shown = d.working;
    const int rows = std::min<int>(int(TBFGetRowCount(d.grid)), int(shown.entries.size()));
    for (int r = 0; r < rows; ++r) setEntryTextAnsi(shown.entries[r], cellText(r).c_str());
    HRSRC found = FindResource(d.module, MAKEINTRESOURCE(d.resourceId), RT_DIALOG);
    const DWORD size = found ? SizeofResource(d.module, found) : 0;
    const void* bytes = found ? LockResource(LoadResource(d.module, found)) : nullptr;
    if (!bytes || size < 4) return;
    HGLOBAL block = toHandle(shown);
    std::vector<uint8_t> copy(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size);
    DWORD style = 0;
    std::memcpy(&style, copy.data(), 4);
    if (style & WS_CHILD) {
        style = (style & ~DWORD(WS_CHILD)) | WS_POPUP | WS_BORDER;
        std::memcpy(copy.data(), &style, 4);
    }
    DialogBoxIndirectParam(d.module, reinterpret_cast<LPCDLGTEMPLATE>(copy.data()), d.window, NlsTranslateTestDlgProc,
                           reinterpret_cast<LPARAM>(block));
    GlobalFree(block);
}

void close() {
    Dialog& d = dialog();
    if (d.editingLabel) return;
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    d.working = Block{};
    d.reference = Block{};
    TBFDelete(d.grid);
    d.grid = nullptr;
    SetCursor(previous);
    EndDialog(d.window, 1);
}

void initialiseTranslation(HWND window, const NlsTranslateParams* params) {
    Dialog& d = dialog();
    d = Dialog{};
    d.window = window;
    if (params) d.params = *params;
    NlsTranslateDialogInst(reference(), ownInstance(), 400, window);
    const int tabStop = 64;
    SendMessage(item(idResources), LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
    d.grid = TBFGetHandle(item(idGrid));
    TBFSetStyle(d.grid, 0x10075, FALSE);
    TBFSetStatusHeight(d.grid, 35);
    TBFAppendCols(d.grid, 1, 460);
    TBFAdjustColsWidth(d.grid, 0xFFFF);
    TBFSetCellEdit(d.grid, TBFS_COL, 0, 0, TBFE_EDIT, 128);
    TBFSetUserProc(d.grid, keepTexts);

    HWND list = item(idLanguages);
    SetWindowLong(list, GWL_STYLE, GetWindowLong(list, GWL_STYLE) | LVS_SHOWSELALWAYS);
    RECT area{};
    GetClientRect(list, &area);
    const int width = area.right - area.left;
    std::string label = ownString(115), code = ownString(116);
    LVCOLUMN column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = width * 70 / 100;
    column.pszText = label.data();
    ListView_InsertColumn(list, 0, &column);
    column.cx = width - width * 70 / 100 - 20;
    column.pszText = code.data();
    ListView_InsertColumn(list, 1, &column);
    fillLanguageList();
    if (ListView_GetItemCount(list)) selectItem(0);
    SetFocus(list);
    if (d.params.options & NLS_OPTION_MODULE) {
        for (int id : {idNew, idRename, idDelete}) ShowWindow(item(id), SW_HIDE);
        RECT button{};
        GetWindowRect(item(idNew), &button);
        RECT own{};
        GetWindowRect(list, &own);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&button), 2);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&own), 2);
        MoveWindow(list, own.left, own.top, button.right - own.left, own.bottom - own.top, TRUE);
        GetClientRect(list, &area);
        const int wide = area.right - area.left;
        ListView_SetColumnWidth(list, 0, wide * 70 / 100);
        ListView_SetColumnWidth(list, 1, wide - wide * 70 / 100);
    }
    updateButtons();
}

BOOL onNotify(const NMHDR* header) {
    Dialog& d = dialog();
    if (header->idFrom != UINT_PTR(idLanguages)) return FALSE;
    switch (header->code) {
    case LVN_COLUMNCLICK: {
        const auto* info = reinterpret_cast<const NMLISTVIEW*>(header);
        if (info->iSubItem == d.sortColumn) d.direction = -d.direction;
        else d.sortColumn = info->iSubItem, d.direction = 1;
        ListView_SortItems(item(idLanguages), compareItems, 0);
        return TRUE;
    }
    case LVN_BEGINLABELEDIT: {
        const auto* info = reinterpret_cast<const NMLVDISPINFO*>(header);
        const bool userLanguage = (WORD(info->item.lParam) & 0x8000) != 0;
        if (userLanguage) {
            SendMessage(ListView_GetEditControl(item(idLanguages)), EM_LIMITTEXT, 127, 0);
            d.editingLabel = true;
        }
        SetWindowLongPtr(d.window, DWLP_MSGRESULT, userLanguage ? FALSE : TRUE);
        return TRUE;
    }
    case LVN_ENDLABELEDIT: {
        d.editingLabel = false;
        const auto* info = reinterpret_cast<const NMLVDISPINFO*>(header);
        if (!info->item.pszText) return TRUE;
        const WORD language = WORD(info->item.lParam);
        HGLOBAL handle = ReadLanguageList();
        Block list;
        if (fromHandle(handle, list)) {
            for (NlsEntry& e : list.entries)
                if (e.id == language) setEntryTextAnsi(e, info->item.pszText);
            HGLOBAL changed = toHandle(list);
            if (changed) StoreBlock(changed), GlobalFree(changed);
        }
        GlobalFree(handle);
        d.itemTexts[LPARAM(language)].first = info->item.pszText;
        SetWindowLongPtr(d.window, DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    case LVN_ITEMCHANGED: {
        const auto* info = reinterpret_cast<const NMLISTVIEW*>(header);
        if ((info->uChanged & LVIF_STATE) && (info->uNewState & LVIS_SELECTED) && !(info->uOldState & LVIS_SELECTED))
            languageSelected(WORD(info->lParam));
        return TRUE;
    }
    }
    return FALSE;
}

void onCommand(int id, int code) {
    Dialog& d = dialog();
    const bool confirming = id == idClose || id == idNew || id == idDelete || id == idRename || id == idExport ||
                            id == idImport || id == idMenus || id == idDialogs || id == idStrings ||
                            (id == idResources && code == LBN_SELCHANGE);
    if (confirming && !(id == idClose && d.editingLabel)) confirmPending();
    switch (id) {
    case idClose: close(); return;
    case idDelete: deleteLanguage(); break;
    case idCancel: cancel(); break;
    case idExport: exchange(true); break;
    case idImport: exchange(false); break;
    case idNew: newLanguage(); break;
    case idSave: save(); break;
    case idPreview: preview(); break;
    case idRename:
        if (selectedIndex() >= 0) ListView_EditLabel(item(idLanguages), selectedIndex());
        break;
    case idMenus:
    case idDialogs:
    case idStrings: chooseType(id); break;
    case idResources:
        if (code == LBN_SELCHANGE) chooseResource();
        break;
    case idGrid:
        if (code == TBFN_CURCELL) {
            int row = -1, col = -1;
            TBFGetCurrentCell(d.grid, &row, &col);
            showReferenceOf(row);
        } else if (code == TBFN_EDITOK) {
            int row = -1, col = -1;
            TBFGetCurrentCell(d.grid, &row, &col);
            d.modified = true;
            EnableWindow(item(idSave), TRUE);
            EnableWindow(item(idCancel), TRUE);
            TBFSetDefTextColor(d.grid, TBFS_CELL, row, 0, red, TRUE);
            showReferenceOf(row);
        }
        return;
    default: return;
    }
    if (!d.hasResource) {
        d.working = Block{};
        d.reference = Block{};
    }
    updateButtons();
}

} // namespace

INT_PTR CALLBACK TranslationDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        initialiseTranslation(window, reinterpret_cast<const NlsTranslateParams*>(lParam));
        return FALSE;
    case WM_NOTIFY: return onNotify(reinterpret_cast<const NMHDR*>(lParam));
    case WM_COMMAND: onCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    }
    return FALSE;
}

} // namespace langset

using namespace langset;

extern "C" {

int NlsTranslateApplicationEx(DWORD language, HWND parent, DWORD options) {
    NlsTranslateParams params{WORD(language), options, 0};
    return int(DialogBoxParam(state().instances[0], MAKEINTRESOURCE(400), parent, TranslationDlgProc,
                              reinterpret_cast<LPARAM>(&params)));
}
int NlsTranslateApplication(DWORD language, HWND parent) { return NlsTranslateApplicationEx(language, parent, 0); }
int NlsDefTranslateApplicationEx(HWND parent, DWORD options) {
    return NlsTranslateApplicationEx(state().currentLanguage, parent, options);
}
int NlsDefTranslateApplication(HWND parent) { return NlsTranslateApplicationEx(state().currentLanguage, parent, 0); }

int NlsTranslateModule(LPCSTR path, HINSTANCE module) {
    State& s = state();
    const std::vector<HINSTANCE> setAside(s.instances.begin() + 1, s.instances.end());
    const std::string previousPath = s.path;
    s.instances.resize(1);
    s.index.clear();  // the catalogue is read afresh by the enabling
    clearCache();
    NlsSetAlsFileName(path);
    NlsAddResourceInstance(module);
    NlsSetDefaultResourceInstance(module);
    NlsEnableTranslation();
    const int result = NlsTranslateApplicationEx(s.currentLanguage, nullptr, NLS_OPTION_MODULE);
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    s.index.clear();  // the catalogue is read afresh by the enabling
    clearCache();
    s.instances.resize(1);
    s.instances.insert(s.instances.end(), setAside.begin(), setAside.end());
    s.path = previousPath;
    NlsEnableTranslation();
    SetCursor(previous);
    return result;
}

INT_PTR CALLBACK NlsTranslateTestDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        Block block;
        if (fromHandle(reinterpret_cast<HGLOBAL>(lParam), block)) {
            for (const NlsEntry& e : block.entries) {
                HWND target = e.id == 0 ? window : GetDlgItem(window, e.id);
                if (target) SetWindowText(target, ansiOf(e).c_str());
            }
        }
        RECT own{}, screen{};
        GetWindowRect(window, &own);
        GetWindowRect(GetDesktopWindow(), &screen);
        const int w = own.right - own.left, h = own.bottom - own.top;
        MoveWindow(window, (screen.right - w) / 2, (screen.bottom - h) / 2, w, h, FALSE);
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(window, LOWORD(wParam) == IDOK ? 1 : 0);
        return TRUE;
    }
    return FALSE;
}

} // extern "C"
