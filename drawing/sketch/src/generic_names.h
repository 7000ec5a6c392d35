// Lookups and labels that generic symbols and generic attributes share: a record found by
// its name field, a name and label checked against their limits, a label kept as an atom.
#pragma once

#include "sketch_internal.h"

namespace sketch {

constexpr WORD kFieldSygName = 31, kFieldAtgName = 32;

// The first record whose name field equals `name`, 0 when none; false after Recsto traced.
bool findByName(WORD zone, WORD field, LPCSTR name, DWORD* id);
// The label atom for a new generic definition ("ANONYM" when none is given).
WORD addLabel(const BYTE* header, LPCSTR label);
// Checks a name and a label against their limits under `title`; 0 when they fit.
int checkNameAndLabel(UINT title, LPCSTR name, LPCSTR label);

} // namespace sketch
