// The standard model results that stand without the model logic: the maker module of a
// standard equipment name, found through STANDARD.INI in the task's catalogue root, and
// the characteristic values of a maker module that standard attribute values stand for.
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

// A standard attribute value of a standard module result: its catalogue, family and
// attribute codes, the value's id (0 when not known), how it is imposed, the bounds of a
// numeric value and the value text.
struct CatxStdAttrEntry {
    char catStdCode[4];
    char familyId[10];
    char attributeId[10];
    WORD valAttrId;
    WORD choice;
    LONG valMin;
    LONG valMax;
    char value[32];
};

// A characteristic value of a maker module that stands for a standard attribute value:
// the characteristic, its link (2 by value id, 3 by value range), the value, whether any
// value the module allows is among the corresponding ones, and the choice class (1 for a
// choice of 1, 2 for 2 or 3).
struct CatxCaractValueRecord {
    WORD caract;
    WORD link;
    WORD value;
    WORD allowed;
    WORD choice;
};

#pragma pack(pop)

static_assert(sizeof(CatxEquipmentRecord) == 10);
static_assert(sizeof(CatxStdAttrEntry) == 68);
static_assert(sizeof(CatxCaractValueRecord) == 10);

extern "C" {

// 0; 300 without a record; -201 without a catalogue list; -317 when STANDARD.INI gives no
// module for the name (a module number outside 1 to 65,535 included) or its model
// cannot be loaded.
CATX_EXPORT short CATX_StdGetModFromEpm(LPCSTR equipment, CatxEquipmentRecord* record);

// The characteristic values of the module `module` of catalogue or chapter `code` that
// the `n` standard attribute entries stand for (a value id of 0 is first looked up by the
// entry's value text and written into the entry): the records up to the capacity and
// their number in `count`. 0; -201 without a catalogue list; -304 when more records than
// the capacity; -317 when the module's model cannot be loaded.
CATX_EXPORT short CATX_StdInqCstrMod(LPCSTR code, WORD module, WORD n, CatxStdAttrEntry* entries, short capacity,
                                     short* count, CatxCaractValueRecord* records);

} // extern "C"
