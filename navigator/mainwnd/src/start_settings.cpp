// The navigator window's start settings.
#include "cnavi/start_settings.h"

#include "cnavi/navigation_modes.h"
#include "cnavi/nav_utils.h"

#include <climits>

namespace cnavi {
namespace {

constexpr DWORD kNavigationModes[] = {kModeFunction, kModeProduct, kModeRange,    kModeGuide,
                                      kModeSearch,   kModePartNumber, kModeFavorite, kModeResult};

} // namespace

DWORD RestrictModes(DWORD interfaceMode, LPCSTR settingsFile)
{
    if (IniGetInt(settingsFile, "ACCESS", "NBITEM", 0) <= 0) return interfaceMode;
    const int count = IniDeclaredCount(settingsFile, "ACCESS", "NBITEM", {"ITEM"});
    DWORD named = 0;
    for (int i = 1; i <= count; ++i) {
        CString key, keyword;
        key.Format("ITEM%d", i);
        IniGetString(settingsFile, keyword, "ACCESS", key, "");
        if (keyword.IsEmpty()) continue;
        // Only a navigation mode's keyword names something ("SEPARATOR" is no mode).
        const DWORD mode = DWORD(GetModeFromKeyword(keyword));
        for (DWORD navigation : kNavigationModes)
            if (mode == navigation) named |= mode;
    }
    DWORD restricted = interfaceMode;
    for (DWORD mode : kNavigationModes)
        if ((named & mode) == 0) restricted &= ~mode;
    return restricted;
}

int StartMode(LPCSTR settingsFile, BOOL listReloaded)
{
    if (listReloaded) return kModeResult;
    CString keyword;
    IniGetString(settingsFile, keyword, "PARAM", "START", "");
    keyword.MakeUpper();
    if (keyword == "LAST") IniGetString(settingsFile, keyword, "PARAM", "LAST", "");
    return NavigationModeOf(keyword);
}

WindowPlace ReadWindowPlace(LPCSTR settingsFile, CSize screen)
{
    int x = IniGetInt(settingsFile, "POSCST", "X", -1);
    int y = IniGetInt(settingsFile, "POSCST", "Y", -1);
    const int cx = IniGetInt(settingsFile, "POSCST", "CX", -1);
    const int cy = IniGetInt(settingsFile, "POSCST", "CY", -1);
    if (x >= screen.cx) x = 0;
    if (y >= screen.cy) y = 0;
    WindowPlace place;
    place.centred = x == -1;
    // Sizes are added in 64 bits: stored values near the ends of the range cannot wrap.
    auto end = [](int from, int size) {
        const long long value = (long long)from + size;
        return int(value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : value);
    };
    place.rect = CRect(x, y, end(x, cx), end(y, cy));
    return place;
}

} // namespace cnavi
