// The place of a navigator window, read and written in the settings file.
#include "cnavi/window_place.h"

#include "cnavi/nav_utils.h"

namespace cnavi {

WindowPlace ReadWindowPlace(LPCSTR settingsFile, LPCSTR section, bool withSize)
{
    WindowPlace place;
    place.x = IniGetInt(settingsFile, section, "X", -1);
    place.y = IniGetInt(settingsFile, section, "Y", -1);
    if (withSize) {
        place.cx = IniGetInt(settingsFile, section, "CX", -1);
        place.cy = IniGetInt(settingsFile, section, "CY", -1);
    }
    if (place.x >= ::GetSystemMetrics(SM_CXFULLSCREEN)) place.x = 0;
    if (place.y >= ::GetSystemMetrics(SM_CYFULLSCREEN)) place.y = 0;
    return place;
}

void WriteWindowPlace(LPCSTR settingsFile, LPCSTR section, CWnd& window, bool withSize)
{
    CRect rect;
    window.GetWindowRect(&rect);
    IniWriteInt(settingsFile, rect.left, section, "X");
    IniWriteInt(settingsFile, rect.top, section, "Y");
    if (!withSize) return;
    IniWriteInt(settingsFile, rect.Width(), section, "CX");
    IniWriteInt(settingsFile, rect.Height(), section, "CY");
}

void PlaceWindow(CWnd& window, const WindowPlace& place, bool withSize)
{
    if (place.Centred()) {
        window.CenterWindow(window.GetParent());
        return;
    }
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (!withSize) flags |= SWP_NOSIZE;
    window.SetWindowPos(nullptr, place.x, place.y, place.cx, place.cy, flags);
}

} // namespace cnavi
