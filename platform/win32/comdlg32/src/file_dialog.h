// The open and save dialogs: what one shown dialog keeps, and its parts (folder and
// filters, the OK button, the explorer hook's child dialog).
#pragma once

#include "common_dialog.h"

#include <string>
#include <vector>

namespace comdlg {

// The command of the toolbar's up-folder button: the toolbar's own id (ctl1).
constexpr int kUpFolderId = ctl1;

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns; // "*.abc", split at ';'
};

struct FolderEntry {
    std::string name;
    bool folder;
};

struct FileDialog {
    OPENFILENAME* ofn = nullptr;
    bool save = false;
    HWND dialog = nullptr;
    HWND hookChild = nullptr; // the explorer hook's dialog (template or empty)
    std::string folder;       // shown folder, as the kernel layer writes paths
    std::vector<std::string> chain; // the look-in list: the root down to the folder
    std::vector<FileFilter> filters;
    int filter = 0;           // index into filters
    std::string typedPatterns;    // patterns the user typed in place of the filter's
    std::string defaultExt;   // without its dot
    std::vector<FolderEntry> entries; // as the list shows them
};

// Filters and folders (file_dialog_folder.cpp).
// Pairs of NUL-ended description and patterns, ended by an empty description.
std::vector<FileFilter> parseFilters(const char* filter);
// The absolute path of `name` typed in `folder` ('\' or '/', a drive letter dropped).
std::string resolvePath(const std::string& folder, const std::string& name);
bool isFolder(const std::string& path);
bool fileExists(const std::string& path);
// Splits a path at its last separator: the folder ("/" for the root) and the name.
std::pair<std::string, std::string> splitPath(const std::string& path);
// Shows `path` (a folder): the look-in chain, the list; tells the hook.
void showFolder(FileDialog& d, const std::string& path);
// Refills the list of the shown folder with the current patterns.
void fillList(FileDialog& d);
void selectFilter(FileDialog& d, int index);
// The names selected in the list, or the typed ones.
void listSelectionChanged(FileDialog& d);
// The list's item at index `i` was opened (double click, Enter).
void openEntry(FileDialog& d, int i);
int selectedFolderEntry(const FileDialog& d);

// The OK button (file_dialog_ok.cpp): TRUE when the dialog ended.
bool acceptName(FileDialog& d);

// The explorer hook (file_dialog_hook.cpp).
bool createHookChild(FileDialog& d);
// Sends CDN_ `code` to the hook's child; answers its DWL_MSGRESULT.
LRESULT notifyHook(FileDialog& d, UINT code, const char* file = nullptr);
// CDM_ messages sent to the dialog; FALSE for other messages.
bool answerHookMessage(FileDialog& d, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// The image list of the list view (file_icons.cpp): 0 folder, 1 file.
HIMAGELIST fileIcons();

// The owner-drawn look-in list (look_in_list.cpp); item data is each folder's depth.
// False for any other control.
bool measureLookIn(MEASUREITEMSTRUCT* m);
bool drawLookIn(const DRAWITEMSTRUCT* d);

} // namespace comdlg
