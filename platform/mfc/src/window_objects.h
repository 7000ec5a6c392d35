// Window objects of the class a handler's signature names, for handles that may have no
// permanent object of that class (a scroll bar or list box that was never subclassed).
#pragma once

#include "afxwin.h"
#include "handle_map.h"

namespace mfc {

// NULL for NULL; the permanent object when it is of class T (run-time class cls); else a
// temporary of T.
template <class T>
T* typedWindowFromHandle(HWND hWnd, const CRuntimeClass* cls)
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

// NULL for NULL; the permanent object when it is of the class; else a temporary of it.
CScrollBar* scrollBarFromHandle(HWND hWnd);
CListBox* listBoxFromHandle(HWND hWnd);

} // namespace mfc
