// GetOpenFileName and GetSaveFileName: the structure checked, the dialog built in memory
// in the Windows 95 layout (look-in folder, the picture buttons up, new folder, list and
// details, the file list, name, type, read-only box), and its procedure.
#include "file_dialog.h"

#include "dialog_texts.h"

#include <cstring>

namespace comdlg {
namespace {

constexpr short kWidth = 280;

DialogTemplate fileTemplate(const OPENFILENAME& ofn) {
    bool readOnlyBox = !(ofn.Flags & OFN_HIDEREADONLY), help = ofn.Flags & OFN_SHOWHELP;
    short height = readOnlyBox || help ? 166 : 152;
    DialogTemplate t(kDialogStyle, kWidth, height);
    DWORD list = LVS_LIST | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | LVS_ALIGNLEFT | WS_TABSTOP | WS_GROUP |
                 (ofn.Flags & OFN_ALLOWMULTISELECT ? 0 : LVS_SINGLESEL);
    t.add(ItemClass::Static, text(Text::LookIn), SS_LEFT, 7, 8, 60, 8, stc4);
    t.add(ItemClass::ComboBox, "",
          CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 70, 6, 124, 120,
          cmb2);
    t.add(TOOLBARCLASSNAME, "", TBSTYLE_FLAT | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, 198, 4, 75, 15, ctl1);
    t.add(WC_LISTVIEW, "", list, 7, 24, 266, 84, lst1);
    t.setExStyle(WS_EX_CLIENTEDGE); // sunken, as the list of a Windows 95 file dialog
    t.add(ItemClass::Static, text(Text::FileName), SS_LEFT, 7, 117, 53, 8, stc3);
    t.add(ItemClass::Edit, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, 62, 115, 148, 12, edt1);
    t.add(ItemClass::Static, text(Text::FilesOfType), SS_LEFT, 7, 135, 53, 8, stc2);
    t.add(ItemClass::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 62, 133, 148, 80, cmb1);
    if (readOnlyBox)
        t.add(ItemClass::Button, text(Text::OpenReadOnly), BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 62, 150, 120, 10, chx1);
    t.add(ItemClass::Button, text(Text::OpenButton), BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 218, 114, 55, 14, IDOK);
    t.add(ItemClass::Button, text(Text::Cancel), BS_PUSHBUTTON | WS_TABSTOP, 218, 132, 55, 14, IDCANCEL);
    if (help) t.add(ItemClass::Button, text(Text::Help), BS_PUSHBUTTON | WS_TABSTOP, 218, 149, 55, 14, pshHelp);
    return t;
}

// The toolbar beside the look-in list, picture buttons as Windows 95 has them: the parent
// folder, a new folder, then the list and details views (one of the two pressed).
void fillToolbar(HWND toolbar) {
    SendMessage(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessage(toolbar, TB_SETBITMAPSIZE, 0, MAKELONG(16, 15));
    TBADDBITMAP strip{nullptr, reinterpret_cast<UINT_PTR>(toolbarPictures())};
    SendMessage(toolbar, TB_ADDBITMAP, kToolbarPictures, reinterpret_cast<LPARAM>(&strip));
    const struct {
        int picture, command;
        BYTE style, state;
    } buttons[] = {
        {0, kUpFolderId, TBSTYLE_BUTTON, TBSTATE_ENABLED},
        {1, kNewFolderId, TBSTYLE_BUTTON, TBSTATE_ENABLED},
        {0, 0, TBSTYLE_SEP, 0},
        {2, kListViewId, TBSTYLE_CHECKGROUP, TBSTATE_ENABLED | TBSTATE_CHECKED},
        {3, kDetailsViewId, TBSTYLE_CHECKGROUP, TBSTATE_ENABLED},
    };
    for (const auto& b : buttons) {
        TBBUTTON button{};
        button.iBitmap = b.picture;
        button.idCommand = b.command;
        button.fsState = b.state;
        button.fsStyle = b.style;
        SendMessage(toolbar, TB_ADDBUTTONS, 1, reinterpret_cast<LPARAM>(&button));
    }
}

// Sets the dialog's own texts and controls and answers the folder to show first. It runs
// before the hook child is made, so that the texts a hook sets at its WM_INITDIALOG stay.
std::string initialise(FileDialog& d) {
    OPENFILENAME& ofn = *d.ofn;
    fillToolbar(GetDlgItem(d.dialog, ctl1));
    SetWindowText(d.dialog, ofn.lpstrTitle ? ofn.lpstrTitle : d.save ? text(Text::SaveTitle) : text(Text::OpenTitle));
    SetDlgItemText(d.dialog, IDOK, d.save ? text(Text::SaveButton) : text(Text::OpenButton));
    if (d.save) {
        SetDlgItemText(d.dialog, stc4, text(Text::SaveIn));
        SetDlgItemText(d.dialog, stc2, text(Text::SaveAsType));
    }
    SendDlgItemMessage(d.dialog, chx1, BM_SETCHECK, ofn.Flags & OFN_READONLY ? BST_CHECKED : BST_UNCHECKED, 0);
    SendDlgItemMessage(d.dialog, lst1, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(fileIcons()));
    for (const FileFilter& f : d.filters)
        SendDlgItemMessage(d.dialog, cmb1, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.description.c_str()));
    SendDlgItemMessage(d.dialog, cmb1, CB_SETCURSEL, WPARAM(d.filter), 0);

    // The proposed name: its folder (when it names one) is the first shown, else the
    // initial folder, else the current one; patterns in it replace the filter's.
    char current[MAX_PATH] = {};
    GetCurrentDirectory(sizeof current, current);
    std::string proposed = ofn.lpstrFile ? std::string(ofn.lpstrFile, strnlen(ofn.lpstrFile, ofn.nMaxFile)) : "";
    std::string start = ofn.lpstrInitialDir && *ofn.lpstrInitialDir ? resolvePath(current, ofn.lpstrInitialDir)
                                                                    : std::string(current);
    if (!isFolder(start)) start = current;
    std::string name = proposed;
    if (proposed.find_first_of("/\\") != std::string::npos) {
        auto [folder, file] = splitPath(resolvePath(start, proposed));
        if (isFolder(folder)) {
            start = folder;
            name = file;
        }
    }
    if (name.find_first_of("*?") != std::string::npos) {
        d.typedPatterns = name;
        name.clear();
    }
    SetDlgItemText(d.dialog, edt1, name.c_str());
    SendDlgItemMessage(d.dialog, edt1, EM_SETSEL, 0, -1);
    return start;
}

INT_PTR CALLBACK fileDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* d = reinterpret_cast<FileDialog*>(lParam);
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        d->dialog = dialog;
        const std::string start = initialise(*d);
        if (!createHookChild(*d)) {
            EndDialog(dialog, -1);
            return FALSE;
        }
        showFolder(*d, start);
        SetFocus(GetDlgItem(dialog, edt1));
        notifyHook(*d, CDN_INITDONE);
        return FALSE;
    }
    // The look-in list is measured while the dialog is made, before WM_INITDIALOG.
    if (message == WM_MEASUREITEM && measureLookIn(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) return TRUE;
    if (message == WM_DRAWITEM && drawLookIn(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
    auto* d = reinterpret_cast<FileDialog*>(GetWindowLongPtr(dialog, DWLP_USER));
    if (!d) return FALSE;
    LRESULT answer = 0;
    if (answerHookMessage(*d, message, wParam, lParam, answer)) {
        SetWindowLongPtr(dialog, DWLP_MSGRESULT, answer);
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const auto* note = reinterpret_cast<const NMHDR*>(lParam);
        if (note->idFrom != lst1) return FALSE;
        if (note->code == LVN_ITEMCHANGED) {
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            if ((change->uChanged & LVIF_STATE) && ((change->uNewState ^ change->uOldState) & LVIS_SELECTED))
                listSelectionChanged(*d);
        } else if (note->code == NM_DBLCLK) {
            int item = int(SendDlgItemMessage(dialog, lst1, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED));
            if (item >= 0) openEntry(*d, item);
        } else if (note->code == LVN_KEYDOWN && reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey == VK_BACK) {
            SendMessage(dialog, WM_COMMAND, kUpFolderId, 0);
        }
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        // Enter on a folder in the list opens it; otherwise the name field decides.
        if (GetFocus() == GetDlgItem(dialog, lst1) && selectedFolderEntry(*d) >= 0)
            openEntry(*d, selectedFolderEntry(*d));
        else
            acceptName(*d);
        return TRUE;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    case kUpFolderId: showFolder(*d, splitPath(d->folder).first); return TRUE;
    case kNewFolderId: makeNewFolder(*d); return TRUE;
    case kListViewId:
    case kDetailsViewId: showDetails(*d, LOWORD(wParam) == kDetailsViewId); return TRUE;
    case pshHelp: return TRUE;
    case cmb1:
        if (HIWORD(wParam) == CBN_SELCHANGE)
            selectFilter(*d, int(SendDlgItemMessage(dialog, cmb1, CB_GETCURSEL, 0, 0)));
        return TRUE;
    case cmb2:
        if (HIWORD(wParam) == CBN_SELENDOK || HIWORD(wParam) == CBN_SELCHANGE) {
            int index = int(SendDlgItemMessage(dialog, cmb2, CB_GETCURSEL, 0, 0));
            if (index >= 0 && size_t(index) < d->chain.size() && d->chain[size_t(index)] != d->folder)
                showFolder(*d, std::string(d->chain[size_t(index)]));
        }
        return TRUE;
    }
    return FALSE;
}

// Checks what the dialog needs before it shows; sets the extended error otherwise.
bool validateFileRequest(const OPENFILENAME* ofn) {
    if (!ofn || ofn->lStructSize != sizeof(OPENFILENAME)) {
        setExtendedError(CDERR_STRUCTSIZE);
        return false;
    }
    if (!ofn->lpstrFile || ofn->nMaxFile == 0) {
        setExtendedError(CDERR_INITIALIZATION);
        return false;
    }
    if ((ofn->Flags & OFN_ENABLEHOOK) && !ofn->lpfnHook) {
        setExtendedError(CDERR_NOHOOK);
        return false;
    }
    if (ofn->Flags & OFN_ENABLETEMPLATE) {
        if (!ofn->hInstance) {
            setExtendedError(CDERR_NOHINSTANCE);
            return false;
        }
        if (!ofn->lpTemplateName) {
            setExtendedError(CDERR_NOTEMPLATE);
            return false;
        }
    }
    return true;
}

BOOL runFileDialog(OPENFILENAME* ofn, bool save) {
    setExtendedError(0);
    if (!validateFileRequest(ofn)) return FALSE;
    FileDialog d;
    d.ofn = ofn;
    d.save = save;
    d.filters = parseFilters(ofn->lpstrFilter);
    DWORD index = ofn->nFilterIndex;
    d.filter = index >= 1 && index <= d.filters.size() ? int(index - 1) : 0;
    // Index 0 takes the pattern of the custom filter (its description is not listed).
    if (index == 0 && ofn->lpstrCustomFilter && ofn->nMaxCustFilter > 0) {
        const char* description = ofn->lpstrCustomFilter;
        size_t skip = strnlen(description, ofn->nMaxCustFilter) + 1;
        if (skip < ofn->nMaxCustFilter)
            d.typedPatterns.assign(description + skip, strnlen(description + skip, ofn->nMaxCustFilter - skip));
    }
    d.defaultExt = ofn->lpstrDefExt ? ofn->lpstrDefExt : "";
    // The shown folder is the current one while the dialog runs; OFN_NOCHANGEDIR puts the
    // caller's back at the end.
    char before[MAX_PATH] = {};
    const DWORD beforeLength = GetCurrentDirectory(sizeof before, before);
    DialogTemplate t = fileTemplate(*ofn);
    INT_PTR result = runCommonDialog(t, ofn->hwndOwner, fileDialogProc, reinterpret_cast<LPARAM>(&d),
                                     save ? WIN32_CD_SAVE : WIN32_CD_OPEN, ofn);
    if ((ofn->Flags & OFN_NOCHANGEDIR) && beforeLength > 0 && beforeLength < sizeof before)
        SetCurrentDirectory(before);
    if (result == -1 && CommDlgExtendedError() == 0) setExtendedError(CDERR_DIALOGFAILURE);
    return result == IDOK;
}

} // namespace
} // namespace comdlg

BOOL WINAPI GetOpenFileName(LPOPENFILENAME ofn) { return comdlg::runFileDialog(ofn, false); }

BOOL WINAPI GetSaveFileName(LPOPENFILENAME ofn) { return comdlg::runFileDialog(ofn, true); }
