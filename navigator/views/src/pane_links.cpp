#include "cnavi/pane_links.h"

namespace cnavi {

INavigatorFrame::~INavigatorFrame() = default;
INavigatorWindowLink::~INavigatorWindowLink() = default;

namespace {

template <class Interface>
Interface* nearestAbove(const CWnd* pane)
{
    if (pane == nullptr || pane->GetSafeHwnd() == nullptr) return nullptr;
    for (CWnd* window = pane->GetParent(); window != nullptr; window = window->GetParent())
        if (auto* found = dynamic_cast<Interface*>(window)) return found;
    return nullptr;
}

} // namespace

INavigatorFrame* FrameOf(const CWnd* pane)
{
    return nearestAbove<INavigatorFrame>(pane);
}

INavigatorWindowLink* WindowLinkOf(const CWnd* pane)
{
    return nearestAbove<INavigatorWindowLink>(pane);
}

} // namespace cnavi
