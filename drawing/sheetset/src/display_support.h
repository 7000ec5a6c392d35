// What the drawings of a folio's entities share: the drawing options, the call of a client
// callback or default drawing per entity, and the small looks (handle rectangle, grey
// frame) of the objects being placed.
#pragma once

#include "sheetset_internal.h"

namespace sheetset {

enum : DWORD {
    kIgnoreSelection = 0x001,
    kNoFrame = 0x002,
    kNoAttributes = 0x004,
    kNoPoints = 0x008,
    kBuild = 0x100,
    kSelectedOnly = 0x200,
};

// A square of 10 device units centred on `at`, joined with `rect` when given (normalised).
RECT handleRect(HDC dc, const POINT& at, const RECT* rect);
// A rectangle drawn with the stock light-grey brush and black pen.
void greyFrame(HDC dc, const RECT& r);
// The entity drawn through the client's callback of its type, or the default drawing; 0
// or 1.
int drawEntity(HDC dc, WORD folio, DWORD options, DWORD entity);
// The symbols of the folio in display order (by plane in graphic mode 0x20); false on
// failure.
bool symbolsInDisplayOrder(WORD folio, std::vector<DWORD>& out);
// Whether an entity's selection look applies.
inline bool showsSelected(const BYTE* r, DWORD options) {
    return (r[ent::kFlags] & ent::kSelected) && !(options & kIgnoreSelection);
}
inline BYTE pick(const BYTE* override, BYTE value) { return override ? *override : value; }

} // namespace sheetset
