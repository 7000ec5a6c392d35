// What the parts of the elastic resize share: the record types that live in the folio's
// zone while a resize is under way (its state, the saved entities and the connected
// components), their byte layouts, and the steps one part calls in another.
#pragma once

#include "sheetset_internal.h"

namespace sheetset::resize {

// Temporary types, created by the start of a resize and dropped at its end.
enum : WORD {
    kState = 150,     // "FLRSZ": the one record of the resize state
    kSaved = 151,     // "FLSAV": a saved entity, or a connected component (entity 0)
    kRelXMembers = 152, // "FL_CCX_OBJ": the objects that move together horizontally
    kRelYMembers = 153, // "FL_CCY_OBJ": the objects that move together vertically
};
constexpr DWORD kStateId = (1u << 16) | kState;

namespace state { // FLRSZ, 80 bytes
constexpr int kInitial = 0, kStepX = 16, kStepY = 20, kCurrent = 24, kScaleX = 40, kScaleY = 48, kLastValid = 56,
              kMinWidth = 72, kMinHeight = 76, kSize = 80;
}
namespace saved { // FLSAV, 32 bytes: the entity header as it was, the entity, a group's graphic
constexpr int kHeader = 0, kEntity = 26, kGraphic = 30, kSize = 32;
}

// The resize state read into memory.
struct State {
    RECT initial{}, current{}, lastValid{};
    LONG stepX = 1, stepY = 1;
    double kx = 1.0, ky = 1.0;
    LONG minWidth = 0, minHeight = 0;
};
// Reads the FLRSZ record; false when no resize is under way.
bool loadState(WORD folio, State& s);
// Writes it back; false on failure.
bool storeState(WORD folio, const State& s);
// kx and ky from the initial and current rectangles (1.0 along an axis of no extent).
void computeScales(State& s);
// A point of the initial rectangle carried into the current one and snapped to the grid;
// false when the result leaves the positions an edit may reach.
bool mapPoint(const State& s, const POINT& p, POINT* out);
// A coordinate snapped down to its grid step (toward zero).
inline LONG snap(LONG v, LONG step) { return (v / step) * step; }

// Creates the temporary types of a resize; 0 or 1.
int createResizeTypes(WORD folio);
// Drops every temporary type that exists, freeing the graphics the saved records hold.
void dropResizeTypes(WORD folio);

// The saved records (entity != 0) and the component records (entity 0), in record order.
bool savedRecords(WORD folio, std::vector<DWORD>& entities, std::vector<DWORD>& components);
inline DWORD savedEntity(const BYTE* r) { return u32(r + saved::kEntity); }

// Saves the members of the STANDARD and builds their components merged along the wiring
// (elastic_resize_components.cpp); 0 or 1.
int iFL_RszSaveStandard(WORD folio);
// The merge of two components of one axis: the first takes the second's members and
// rectangle, the second goes (its identifier cleared); 0 or 1.
int iFL_RszUniCmpCon(WORD folio, DWORD first, WORD relation, DWORD* second);

// The rectangle around what the selection holds that a resize moves; 0 or 1
// (elastic_resize_minimum.cpp).
int iFL_RszGetMinRct(WORD folio, RECT* out);
// The width and height under which the saved entities would overlap, at most the given
// ones; 0 or 1.
int iFL_RszMinReduct(WORD folio, int64_t width, int64_t height, LONG* minWidth, LONG* minHeight);

// One step of the resize to `wanted` (elastic_resize_mapping.cpp): `*applied` answers the
// rectangle applied when a segment would have reversed (else it is left alone); 0 or 1.
int iFL_RszStdResize(WORD folio, const RECT& wanted, RECT* applied, bool* reversedAxis);
// Moves the attributes of every saved entity by the distance its owner moved; 0 or 1.
int iFL_RszMapAttrib(WORD folio);

// The start of a resize (elastic_resize.cpp): the state made, the selection completed and
// copied into the STANDARD, saved and split into components; `soften` (softened segments)
// is not available. 0, or 1 with nothing left of the resize.
int iFL_RszIniResize(WORD folio, const RECT& initial, int stepX, int stepY, bool soften, bool cablesFollow,
                     RECT* redraw);
// The end of a resize: the last valid rectangle applied, validated and inserted in place of
// the selection (`valid`), or the copy discarded; the temporary types dropped; 0 or 1.
int iFL_RszStdInsert(WORD folio, RECT* redraw, bool* valid);

} // namespace sheetset::resize
