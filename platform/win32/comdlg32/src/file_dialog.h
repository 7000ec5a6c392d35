// The open and save dialogs: what one shown dialog keeps, and its parts (folder and
// filters, the OK button, the explorer hook's child dialog).
#pragma once

#include "common_dialog.h"

#include <string>
#include <vector>

namespace comdlg {

// The command of the toolbar's up-folder button: the toolbar's own id (ctl1).
constexpr int kUpFolderId = ctl1;

// The commands of the toolbar's other picture buttons: a new folder, the list and the
// details views.
constexpr int kNewFolderId = 0xA002, kListViewId = 0xA003, kDetailsViewId = 0xA004;

// The item data of a drive's line of the look-in list; a folder's line holds its depth.
constexpr LPARAM kLookInDrive = 0x10000;

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns; // "*.abc", split at ';'
};

struct FolderEntry {
    std::string name;
    bool folder;
    unsigned long long size = 0; // of a file, in bytes
};

struct FileDialog {
    OPENFILENAME* ofn = nullptr;
    bool save = false;
    HWND dialog = nullptr;
    HWND hookChild = nullptr; // the explorer hook's dialog (template or empty)
    std::string folder;       // shown folder, as the kernel layer writes paths
    std::vector<std::string> chain; // the folder of each line of the look-in list
    std::vector<FileFilter> filters;
    int filter = 0;           // index into filters
    std::string typedPatterns;    // patterns the user typed in place of the filter's
    std::string defaultExt;   // without its dot
    std::vector<FolderEntry> entries; // as the list shows them
    bool details = false;     // the list shows its columns (name, size)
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

// The image list of the list view (file_icons.cpp): folder, file, drive.
enum : int { kFolderIcon = 0, kFileIcon = 1, kDriveIcon = 2 };
HIMAGELIST fileIcons();
// The toolbar's 16 x 15 pictures over the button face, in the order of kToolbarPictures.
constexpr int kToolbarPictures = 4; // up, new folder, list, details
HBITMAP toolbarPictures();
// Makes a new folder in the shown folder, under the first free "New Folder" name, and
// shows the list again (file_dialog_folder.cpp).
void makeNewFolder(FileDialog& d);
// Shows the list as a list of names or with its columns.
void showDetails(FileDialog& d, bool details);

// The owner-drawn look-in list (look_in_list.cpp); item data is each folder's depth.
// False for any other control.
bool measureLookIn(MEASUREITEMSTRUCT* m);
bool drawLookIn(const DRAWITEMSTRUCT* d);

} // namespace comdlg
