// Exports that open the library's dialogs: the part list management.
#include "export_checks.h"
#include "xtra/admin_dialogs.h"
#include "xtra/xtra_app.h"

using namespace xtra;

namespace {
constexpr WORD threeLevels = 3;
} // namespace

extern "C" {

short XTRA_RefSetAdmin(LONG key, HWND window)
{
    if (const short status = takeWindow(window)) return status;
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if (const short refused = checkWritable(*catalogue)) return refused;
    CWnd* parent = CWnd::FromHandle(window);
    if (catalogue->GetNbLevels() == threeLevels && catalogue->GetMinLevel() == threeLevels) {
        CRefAdminDlg dialog(catalogue->GetCaptionMap(), parent);
        return dialog.DoModal() == IDOK ? 0 : 1;
    }
    CRefAdminHierDlg dialog(catalogue->GetCaptionMap(), parent);
    return dialog.DoModal() == IDOK ? 0 : 1;
}

} // extern "C"
