// Texts and pictures of the navigator's satellite resource library.
#include "cnavi/navigator_resources.h"

#include "cnavi/program_start.h"

#include <widgetry/img_list.h>

namespace cnavi {

int AddNavigatorBitmap(CImgList& images, UINT id, COLORREF mask)
{
    HINSTANCE resources = NavigatorResources();
    HBITMAP handle = resources ? ::LoadBitmap(resources, MAKEINTRESOURCE(id)) : nullptr;
    if (!handle) return -1;
    CBitmap bitmap;
    bitmap.Attach(handle);
    return images.Add(int(id), &bitmap, mask);
}

} // namespace cnavi

namespace cnavi {

LPCDLGTEMPLATE NavigatorDialogTemplate(UINT id)
{
    HINSTANCE resources = NavigatorResources();
    HRSRC found = resources ? ::FindResource(resources, MAKEINTRESOURCE(id), RT_DIALOG) : nullptr;
    HGLOBAL loaded = found ? ::LoadResource(resources, found) : nullptr;
    return loaded ? static_cast<LPCDLGTEMPLATE>(::LockResource(loaded)) : nullptr;
}

} // namespace cnavi
