// Repainting a window together with the windows inside it.
#include "cnavi/nav_utils.h"

namespace cnavi {

// The navigator's windows do not clip their children, so a window's erase paints over them:
// they are invalidated and painted with it, or they stay blank until something else
// repaints them.
void RepaintWithChildren(CWnd* window)
{
    if (window == nullptr || window->GetSafeHwnd() == nullptr) return;
    window->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

} // namespace cnavi
