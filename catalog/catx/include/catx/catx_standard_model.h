// The standard model results that stand without the model logic: the maker module of a
// standard equipment name, found through STANDARD.INI in the task's catalogue root.
#pragma once

#include "catx/catx_exports.h"

#pragma pack(push, 1)

// The maker module of a standard equipment: catalogue, chapter (empty for a catalogue)
// and module number.
struct CatxEquipmentRecord {
    char catalogue[4];
    char chapter[4];
    WORD module;
};

#pragma pack(pop)

static_assert(sizeof(CatxEquipmentRecord) == 10);

extern "C" {

// 0; 300 without a record; -201 without a catalogue list; -317 when STANDARD.INI gives no
// module for the name (a module number outside 1 to 65,535 included) or its model
// cannot be loaded.
CATX_EXPORT short CATX_StdGetModFromEpm(LPCSTR equipment, CatxEquipmentRecord* record);

} // extern "C"
