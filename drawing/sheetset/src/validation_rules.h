// What the validation of the STANDARD shares between its rules: the flags a rule sets, the
// entities of the cutting-object table that meet a rectangle, and the rules themselves.
#pragma once

#include "sheetset_internal.h"

namespace sheetset::validation {

constexpr int kMoveBit = 1;

inline bool isBusBar(const BYTE* segment) { return (segment[seg::kR90] & seg::kBusBar) != 0; }
inline void setFlag(WORD folio, DWORD entity, BYTE bit) { record(folio, entity)[ent::kFlags] |= bit; }
inline void clearFlag(WORD folio, DWORD entity, BYTE bit) { record(folio, entity)[ent::kFlags] &= BYTE(~bit); }
// Marks an entity invalid with the trace that says why; the rule then ends with 0.
inline int invalid(WORD folio, DWORD entity, const char* why) {
    MSG_Debug("%s", why);
    setFlag(folio, entity, ent::kInvalid);
    return 0;
}

// The grid over the cutting-object table (cutting_index.cpp), valid during one validation:
// the indexes of the entries that may meet `area`, in table order (every index without it).
void indexTable(WORD folio);
void forgetTableIndex();
std::vector<size_t> tableCandidates(const RECT& area);
// The live entities of a type (0: any) in the cutting-object table whose rectangle meets
// `area`, in table order.
std::vector<DWORD> tableMeeting(WORD folio, WORD type, const RECT& area);

// The rules of every member, symbols last; 0, or 1 on failure.
int validateMembers(WORD folio, int code, bool autoRotate, bool deleteInvalidAttributes, bool* valid);
int attributeRule(WORD folio, DWORD attribute, int code);
int pointRule(WORD folio, DWORD point, int code);
int segmentRule(WORD folio, DWORD segment, int code);
int junctionRule(WORD folio, DWORD junction, int code);
int symbolRule(WORD folio, DWORD symbol, int code, bool autoRotate);

} // namespace sheetset::validation
