// Answers the file dialogs of a test: each one is noted (kind, title, proposed name,
// starting folder, filter list, default extension, the folder shown; texts in UTF-8) and
// answered with the name the test set, or cancelled when it set none.
#pragma once

#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <cstring>
#include <string>
#include <vector>

namespace frameworktest {

struct SeenDialog {
    UINT kind;
    std::string title, proposed, folder, filter, defaultExtension;
    std::string shownFolder;  // the folder the dialog shows first
};

inline std::vector<SeenDialog>& seen() {
    static std::vector<SeenDialog> dialogs;
    return dialogs;
}
inline std::string& answer() {
    static std::string name;
    return name;
}

inline void answerDialog(HWND dialog, UINT kind, void* request) {
    auto* ofn = static_cast<OPENFILENAME*>(request);
    char proposed[MAX_PATH] = "";
    ::GetDlgItemText(dialog, edt1, proposed, sizeof proposed);
    std::string filter;
    for (const char* f = ofn->lpstrFilter; f && *f; f += std::strlen(f) + 1) filter += std::string(f) + "|";
    char shown[MAX_PATH] = "";
    ::SendMessage(dialog, CDM_GETFOLDERPATH, sizeof shown, reinterpret_cast<LPARAM>(shown));
    seen().push_back({kind, win32AnsiToUtf8(ofn->lpstrTitle ? ofn->lpstrTitle : ""), proposed,
                      ofn->lpstrInitialDir ? ofn->lpstrInitialDir : "", win32AnsiToUtf8(filter),
                      ofn->lpstrDefExt ? ofn->lpstrDefExt : "", shown});
    win32AnswerCommonDialog(dialog, answer().empty() ? NULL : answer().c_str(), !answer().empty());
}

}  // namespace frameworktest
