// The catalogue-list entry that a maker-catalogue code names: the catalogue itself, or a
// chapter of that code under its first owning catalogue.
#pragma once

#include "catx/res_bloc_cat.h"

namespace catx {

struct CatalogueEntry {
    CString directory;
    WORD kind = 0;      // 1 a catalogue, 2 a chapter
    BOOL visible = FALSE;
    WORD date[3] = {};  // in stored order
};

// False when the code is neither a catalogue nor a chapter of the list.
inline bool findCatalogueEntry(const CResBlocCat& list, LPCSTR code, CatalogueEntry& entry)
{
    if (code == nullptr || *code == '\0') return false;
    CString name;
    BOOL hasAddOn = FALSE, flag = FALSE;
    if (list.GetCatInfo(code, name, entry.directory, entry.visible, entry.date[2], entry.date[1], entry.date[0],
                        hasAddOn, flag)) {
        entry.kind = 1;
        return true;
    }
    CStringArray owners;
    list.GetChapCodes(code, owners);
    if (owners.GetSize() == 0 || !list.GetChapInfo(owners[0], code, name, entry.directory, entry.visible,
                                                   entry.date[2], entry.date[1], entry.date[0], flag))
        return false;
    entry.kind = 2;
    return true;
}

} // namespace catx
