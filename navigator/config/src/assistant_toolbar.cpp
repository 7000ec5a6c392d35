// The assistant toolbar (see assistant_toolbar.h).
#include "assistant_toolbar.h"

namespace cnavi {

namespace {

constexpr DWORD kToolbarStyle = WS_CHILD | WS_VISIBLE | 0x2840; // top, bottom border, 0x40
constexpr int kToolbarSeparatorWidth = 6;

} // namespace

bool CreateAssistantToolbar(CToolBar& bar, CWnd* parent)
{
    if (!bar.Create(parent, kToolbarStyle, AFX_IDW_TOOLBAR) || !bar.LoadToolBar("IDR_MODEXP")) return false;
    bar.SetSizes(CSize(25, 25), CSize(18, 18));
    return true;
}

bool CreateToolbarWithoutHelp(CToolBar& bar, CWnd* parent)
{
    if (!CreateAssistantToolbar(bar, parent)) return false;
    RemoveHelpButton(bar);
    return true;
}

void RemoveHelpButton(CToolBar& bar)
{
    bar.SetButtonInfo(kAssistantHelpPosition, ID_SEPARATOR, TBBS_SEPARATOR, kToolbarSeparatorWidth);
}

CSize ToolbarButtonsSize(CToolBar& bar)
{
    const int count = bar.GetSafeHwnd() != nullptr ? int(bar.SendMessage(TB_BUTTONCOUNT)) : 0;
    if (count <= 0) return CSize(0, 0);
    CRect all;
    for (int i = 0; i < count; ++i) {
        CRect r;
        if (!bar.SendMessage(TB_GETITEMRECT, WPARAM(i), LPARAM(&r))) continue;
        all.UnionRect(&all, &r);
    }
    if (all.IsRectEmpty()) return CSize(0, 0);
    return CSize(all.right + all.left, all.bottom + all.top);
}

void PlaceToolbarInCorner(CToolBar& bar, CWnd& dialog, int place)
{
    CWnd* marker = dialog.GetDlgItem(place);
    if (bar.GetSafeHwnd() == nullptr || marker == nullptr) return;
    CRect size, client;
    marker->GetWindowRect(&size);
    dialog.GetClientRect(&client);
    bar.MoveWindow(client.right - size.Width(), client.bottom - size.Height(), size.Width(), size.Height());
}

} // namespace cnavi
