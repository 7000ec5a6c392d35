// Handle maps: permanent and temporary wrappers of window-system handles, per thread.
#include "handle_map.h"

namespace mfc {

CObject* HandleMap::fromHandle(HANDLE handle)
{
    if (handle == nullptr) return nullptr;
    if (CObject* object = find(permanent_, handle)) return object;
    if (CObject* object = find(temporary_, handle)) return object;
    CObject* object = make_(handle);
    temporary_[handle] = object;
    return object;
}

void HandleMap::setPermanent(HANDLE handle, CObject* object) { permanent_[handle] = object; }

void HandleMap::removePermanent(HANDLE handle) { permanent_.erase(handle); }

void HandleMap::replaceTemporary(HANDLE handle, CObject* object)
{
    auto it = temporary_.find(handle);
    if (it != temporary_.end()) retired_.push_back(it->second);
    temporary_[handle] = object;
}

void HandleMap::retireTemporary(HANDLE handle, CObject* object)
{
    auto it = temporary_.find(handle);
    if (it == temporary_.end() || it->second != object) return;
    temporary_.erase(it);
    retired_.push_back(object);
}

// A temporary's destructor may itself reach the maps (a CWnd asks whether it is still
// attached), so each one is taken out of the map before it is deleted.
void HandleMap::deleteTemporaries()
{
    while (!temporary_.empty()) {
        auto it = temporary_.begin();
        CObject* object = it->second;
        temporary_.erase(it);
        clear_(object);
        delete object;
    }
    std::vector<CObject*> retired;
    retired.swap(retired_);
    for (CObject* object : retired) {
        clear_(object);
        delete object;
    }
}

} // namespace mfc
