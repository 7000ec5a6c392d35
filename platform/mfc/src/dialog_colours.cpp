// The dialog colours that CWinApp::SetDialogBkColor sets for the whole process. A dialog
// answers the colour requests of itself, its message boxes, static texts and buttons with
// them; edits and lists keep the system's colours, so typed text stays readable.
#include "afxwin.h"
#include "dialog_colours.h"

#include <mutex>

namespace mfc {
namespace {

struct DialogColours {
    std::mutex lock;
    HBRUSH brush = nullptr;
    COLORREF text = 0;
};

DialogColours& colours()
{
    static DialogColours* instance = new DialogColours;  // the brush lives as long as the process
    return *instance;
}

} // namespace

bool dialogColourRequest(CWnd* dialog, CDC* dc, UINT ctlType, HBRUSH& brush)
{
    if (ctlType != CTLCOLOR_DLG && ctlType != CTLCOLOR_MSGBOX && ctlType != CTLCOLOR_STATIC && ctlType != CTLCOLOR_BTN)
        return false;
    if (dialog == nullptr || !dialog->IsKindOf(RUNTIME_CLASS(CDialog))) return false;
    DialogColours& c = colours();
    std::lock_guard<std::mutex> hold(c.lock);
    if (c.brush == nullptr) return false;
    if (dc != nullptr) {
        dc->SetTextColor(c.text);
        dc->SetBkMode(TRANSPARENT);
    }
    brush = c.brush;
    return true;
}

} // namespace mfc

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText)
{
    mfc::DialogColours& c = mfc::colours();
    std::lock_guard<std::mutex> hold(c.lock);
    if (c.brush != nullptr) ::DeleteObject(c.brush);
    c.brush = ::CreateSolidBrush(clrCtlBk);
    c.text = clrCtlText;
}
