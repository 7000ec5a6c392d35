// The assistant toolbar (see assistant_toolbar.h).
#include "assistant_toolbar.h"

namespace cnavi {

namespace {

constexpr DWORD kToolbarStyle = WS_CHILD | WS_VISIBLE | 0x2840; // top, bottom border, 0x40

} // namespace

bool CreateAssistantToolbar(CToolBar& bar, CWnd* parent)
{
    if (!bar.Create(parent, kToolbarStyle, AFX_IDW_TOOLBAR) || !bar.LoadToolBar("IDR_MODEXP")) return false;
    bar.SetSizes(CSize(25, 25), CSize(18, 18));
    return true;
}

} // namespace cnavi
