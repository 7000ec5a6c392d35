// What a search of the multi-brand bases looks for and how its hits are grouped: the typed
// text made into the bases' search text, the scope switches of section SEARCH of the
// settings file, and the group each node type falls into.
#pragma once

#include <afx.h>

namespace cnavi {

// The text the bases are searched with: each of " ,&'" becomes a backslash (the bases'
// word separator) and each of "*-." is removed, so "AB-12.3" finds "AB123". The texts are
// Windows-1252, one byte a character.
CString NormaliseSearchText(LPCSTR text);

// The kinds of hits, in the order their group nodes are added under a base's root.
enum class SearchGroup { Products, Guides, Accessories, Pages, Folders, None };
constexpr int kSearchGroupCount = 5;

// The scope switches of section SEARCH (each 1 unless the file says otherwise).
struct SearchScope {
    int products = 1;     // PRODUIT: types 1, 3 and 8
    int accessories = 1;  // ACCESSOIRE: type 2
    int pages = 1;        // PAGE: type 5
    int guides = 1;       // GUIDE: type 4
    int folders = 1;      // DOSSIER: types 101 to 104
    static SearchScope Read(LPCSTR settingsFile);
};

// The group of a hit of that node type; None for a type of no group or a group the scope
// switches off.
SearchGroup SearchGroupOf(WORD nodeType, const SearchScope& scope);

} // namespace cnavi
