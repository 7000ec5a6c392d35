// The search text and the grouping of the hits by node type.
#include "cnavi/search_scope.h"

#include "cnavi/nav_utils.h"

#include <cstring>

namespace cnavi {

CString NormaliseSearchText(LPCSTR text)
{
    CString normal;
    for (const char* at = text != nullptr ? text : ""; *at != '\0'; ++at) {
        if (std::strchr("*-.", *at) != nullptr) continue;
        normal += std::strchr(" ,&'", *at) != nullptr ? '\\' : *at;
    }
    return normal;
}

SearchScope SearchScope::Read(LPCSTR settingsFile)
{
    SearchScope scope;
    scope.products = IniGetInt(settingsFile, "SEARCH", "PRODUIT", 1);
    scope.accessories = IniGetInt(settingsFile, "SEARCH", "ACCESSOIRE", 1);
    scope.pages = IniGetInt(settingsFile, "SEARCH", "PAGE", 1);
    scope.guides = IniGetInt(settingsFile, "SEARCH", "GUIDE", 1);
    scope.folders = IniGetInt(settingsFile, "SEARCH", "DOSSIER", 1);
    return scope;
}

// PAGE gates the pages as the other switches gate their groups.
SearchGroup SearchGroupOf(WORD nodeType, const SearchScope& scope)
{
    switch (nodeType) {
    case 5: return scope.pages ? SearchGroup::Pages : SearchGroup::None;
    case 1:
    case 3:
    case 8: return scope.products ? SearchGroup::Products : SearchGroup::None;
    case 2: return scope.accessories ? SearchGroup::Accessories : SearchGroup::None;
    case 4: return scope.guides ? SearchGroup::Guides : SearchGroup::None;
    case 101:
    case 102:
    case 103:
    case 104: return scope.folders ? SearchGroup::Folders : SearchGroup::None;
    default: return SearchGroup::None;
    }
}

} // namespace cnavi
