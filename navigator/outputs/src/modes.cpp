// The navigation modes: the keywords of the settings files and the navigation views.
#include "cnavi/nav_utils.h"

#include <cstring>

namespace cnavi {
namespace {

struct ModeKeyword {
    const char* keyword;
    int mode;
};

// In the order the keywords are compared; "SEPARATOR" is read but never written back.
const ModeKeyword modeKeywords[] = {
    {"FUNCTION", kModeFunction}, {"PRODUCT", kModeProduct}, {"RANGE", kModeRange},
    {"GUIDE", kModeGuide},       {"PARTNB", kModePartNumber}, {"RESULT", kModeResult},
    {"FAVORITE", kModeFavorite}, {"SEPARATOR", kModeSeparator}, {"SEARCH", kModeSearch},
};

const int firstViewId = 101;
const int viewModes[] = {kModeFunction, kModeProduct, kModeRange, kModeGuide};

} // namespace

int GetModeFromKeyword(LPCSTR keyword)
{
    CString upper = keyword != nullptr ? keyword : "";
    upper.MakeUpper();
    for (const ModeKeyword& k : modeKeywords)
        if (std::strcmp(upper, k.keyword) == 0) return k.mode;
    return kModeUnknown;
}

CString GetKeywordFromMode(int mode)
{
    if (mode == kModeSeparator) return CString();
    for (const ModeKeyword& k : modeKeywords)
        if (k.mode == mode) return k.keyword;
    return CString();
}

int ViewIdFromMode(int mode)
{
    for (int i = 0; i < 4; ++i)
        if (viewModes[i] == mode) return firstViewId + i;
    return mode;
}

int ModeFromViewId(int id)
{
    return id >= firstViewId && id < firstViewId + 4 ? viewModes[id - firstViewId] : id;
}

} // namespace cnavi
