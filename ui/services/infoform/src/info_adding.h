// Adding a group or an item to a title-block list once the caller knows what the list
// holds: the list's own operations look it up by walking it, a reader of thousands of
// entries through an index of its own.
#pragma once

#include "infoform/info_gen.h"

namespace infoform {
// A copy of the group added, or null with the refusal's message when a group of its code
// is `present` already.
CInfoGroupe* AddGroup(CInfoGenListe& liste, const CInfoGroupe& groupe, bool present);
// A copy of the item added, or null: silently when its group is not `groupKnown`, with the
// refusal's message when an item of its label and group is `present` already.
CInfoGenElem* AddItem(CInfoGenListe& liste, const CInfoGenElem& elem, bool groupKnown, bool present);
} // namespace infoform
