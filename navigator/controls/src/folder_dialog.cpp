// The folder chooser over the standard open-file dialog.
#include "cnavi/folder_dialog.h"

#include "cnavi/navigator_resources.h"

#include <navres_controls_ids.h>

namespace cnavi {

namespace {

// The standard dialog's controls the chooser changes.
const UINT kFileNameEdit = 1152;
const UINT kFileNameLabel = 1090;
const UINT kFileTypeCombo = 1136;
const UINT kFileTypeLabel = 1089;
const UINT kFileList = 1120;
const int kGap = 4;
// The chooser object is the standard dialog's child without an id.
const int kChooserId = 0;

// The window procedure the chooser replaced; only one chooser is open at a time.
WNDPROC replacedProc = nullptr;

CRect childRect(CWnd* dialog, UINT id)
{
    CRect rect;
    if (CWnd* child = dialog->GetDlgItem(id)) {
        child->GetWindowRect(&rect);
        dialog->ScreenToClient(&rect);
    }
    return rect;
}

} // namespace

IMPLEMENT_DYNAMIC(CFolderDialog, CFileDialog)

CFolderDialog::CFolderDialog(CString* folder)
    : CFileDialog(TRUE, nullptr, "*..*", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, nullptr), m_pFolder(folder)
{
    // The class library attaches the object to the dialog's hook child, where its
    // initialisation runs.
    m_ofn.Flags |= OFN_ENABLEHOOK;
}

BOOL CFolderDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    CWnd* dialog = GetParent();
    for (UINT id : {kFileNameEdit, kFileNameLabel, kFileTypeCombo, kFileTypeLabel})
        if (CWnd* control = dialog->GetDlgItem(id)) control->ShowWindow(SW_HIDE);

    const CRect cancel = childRect(dialog, IDCANCEL);
    const CRect ok = childRect(dialog, IDOK);
    if (CWnd* button = dialog->GetDlgItem(IDOK))
        button->SetWindowPos(nullptr, cancel.left - kGap - ok.Width(), cancel.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const CRect list = childRect(dialog, kFileList);
    if (CWnd* files = dialog->GetDlgItem(kFileList))
        files->SetWindowPos(nullptr, 0, 0, list.Width(), cancel.top - kGap - list.top, SWP_NOMOVE | SWP_NOZORDER);

    dialog->SetDlgItemText(IDOK, LoadNavigatorString(IDS_NAV_FOLDER_OK));
    dialog->SetWindowText(LoadNavigatorString(IDS_NAV_FOLDER_TITLE));
    replacedProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(dialog->GetSafeHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CFolderDialog::ChooserProc)));
    return TRUE;
}

LRESULT CALLBACK CFolderDialog::ChooserProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && wParam <= 0xFFFF && LOWORD(wParam) == IDOK) {
        char folder[MAX_PATH] = {};
        ::GetCurrentDirectory(sizeof folder, folder);
        CWnd* chooser = CWnd::FromHandlePermanent(::GetDlgItem(dialog, kChooserId));
        if (auto* self = dynamic_cast<CFolderDialog*>(chooser))
            if (self->m_pFolder) *self->m_pFolder = folder;
        ::EndDialog(dialog, IDOK);
        return 0;
    }
    return ::CallWindowProc(replacedProc, dialog, message, wParam, lParam);
}

} // namespace cnavi
