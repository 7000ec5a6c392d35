// The way to the navigator window of a session.
#include "cnavi/navigator_places.h"

#include "cnavi/cnavi_app.h"
#include "cnavi/configur.h"
#include "cnavi/navigator_parts.h"

namespace cnavi {

INavigatorPlaces::~INavigatorPlaces() = default;

INavigatorPlaces* SessionNavigatorPlaces(const CConfigur& settings)
{
    CCnaviApp* app = cnaviApp();
    NavigatorWindow* window = app != nullptr ? app->GetSessionWindow(settings.GetSessionNumber()) : nullptr;
    CWnd* wnd = window != nullptr ? window->GetWnd() : nullptr;
    return dynamic_cast<INavigatorPlaces*>(wnd);
}

} // namespace cnavi
