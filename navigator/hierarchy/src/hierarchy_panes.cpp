#include "cnavi/hierarchy_panes.h"

namespace cnavi {

IHierarchyPanes::~IHierarchyPanes() = default;

IHierarchyPanes* PanesOf(const CWnd* window)
{
    if (window == nullptr || window->GetSafeHwnd() == nullptr) return nullptr;
    return dynamic_cast<IHierarchyPanes*>(window->GetParent());
}

} // namespace cnavi
