// Window objects of the class a handler's signature names.
#include "window_objects.h"

#include "handle_map.h"

namespace mfc {
namespace {
template <class T>
T* typedFromHandle(HWND hWnd, const CRuntimeClass* cls)
{
    if (hWnd == NULL) return NULL;
    HandleMap& map = windowMap();
    CObject* object = map.lookupPermanent(hWnd);
    if (object == NULL || !object->IsKindOf(cls)) {
        object = map.lookupTemporary(hWnd);
        if (object == NULL || !object->IsKindOf(cls)) {
            T* wrapper = new T;
            wrapper->m_hWnd = hWnd;
            map.replaceTemporary(hWnd, wrapper);
            return wrapper;
        }
    }
    return static_cast<T*>(object);
}
} // namespace

CScrollBar* scrollBarFromHandle(HWND hWnd) { return typedFromHandle<CScrollBar>(hWnd, RUNTIME_CLASS(CScrollBar)); }
CListBox* listBoxFromHandle(HWND hWnd) { return typedFromHandle<CListBox>(hWnd, RUNTIME_CLASS(CListBox)); }

} // namespace mfc
