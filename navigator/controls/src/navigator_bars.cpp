// Toolbars and list images of the navigator's dialogs from the satellite library.
#include "cnavi/navigator_bars.h"

#include "cnavi/program_start.h"

#include <widgetry/list_hier.h>

namespace cnavi {

BOOL LoadNavigatorToolBar(CToolBar& bar, UINT id)
{
    HINSTANCE resources = NavigatorResources();
    if (resources == nullptr) return FALSE;
    // The bar finds its resource through the class library's resource handle: the
    // navigator's library for the time of the load.
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(resources);
    const BOOL loaded = bar.LoadToolBar(id);
    AfxSetResourceHandle(previous);
    return loaded;
}

int AddNavigatorListImage(CListHier& list, UINT id, COLORREF mask)
{
    HINSTANCE resources = NavigatorResources();
    HBITMAP image = resources != nullptr ? ::LoadBitmap(resources, MAKEINTRESOURCE(id)) : nullptr;
    if (image == nullptr) return -1;
    CBitmap bitmap;
    bitmap.Attach(image);
    return list.AddImage(int(id), &bitmap, mask);
}

} // namespace cnavi
