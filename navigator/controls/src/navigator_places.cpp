// The navigator window's offers and the way to the window of a session.
#include "cnavi/navigator_places.h"

#include "cnavi/cnavi_app.h"
#include "cnavi/configur.h"
#include "cnavi/navigator_parts.h"

namespace cnavi {

INavigatorPlaces::~INavigatorPlaces() = default;

BOOL INavigatorPlaces::AddReference(LPCSTR, LPCSTR, int, BOOL, int) { return FALSE; }

int INavigatorPlaces::GetNavigationModes(CStringArray& texts, CDWordArray& modes)
{
    texts.RemoveAll();
    modes.RemoveAll();
    return 0;
}

INavigatorPlaces* SessionNavigatorPlaces(const CConfigur& settings)
{
    CCnaviApp* app = cnaviApp();
    NavigatorWindow* window = app != nullptr ? app->GetSessionWindow(settings.GetSessionNumber()) : nullptr;
    CWnd* wnd = window != nullptr ? window->GetWnd() : nullptr;
    return dynamic_cast<INavigatorPlaces*>(wnd);
}

} // namespace cnavi
