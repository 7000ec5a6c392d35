// The item the context-attributes command writes into the settings' standard-attribute
// selection: one per (attribute, standard family that has it), 68 bytes, laid out as the
// catalogue access reads them.
#pragma once

#include <afxwin.h>

#include <cstddef>

namespace cnavi {

#pragma pack(push, 1)
struct ContextAttributeItem {
    char catalogue[4];   // "STD", the standard catalogue
    char family[10];     // a standard family that has the attribute
    char attribute[12];  // the attribute code
    WORD contextType;    // 1 or 3, from the context dialog
    BYTE reserved[8];    // zero
    char value[32];      // the value code chosen for the attribute
};
#pragma pack(pop)

static_assert(sizeof(ContextAttributeItem) == 68);
static_assert(offsetof(ContextAttributeItem, catalogue) == 0);
static_assert(offsetof(ContextAttributeItem, family) == 4);
static_assert(offsetof(ContextAttributeItem, attribute) == 14);
static_assert(offsetof(ContextAttributeItem, contextType) == 26);
static_assert(offsetof(ContextAttributeItem, reserved) == 28);
static_assert(offsetof(ContextAttributeItem, value) == 36);

// Zero-fills the item and writes its fields; a text longer than its field is cut so that
// the field keeps its terminating zero.
void FillContextAttributeItem(ContextAttributeItem& item, LPCSTR family, LPCSTR attribute, WORD contextType,
                              LPCSTR value);

} // namespace cnavi
