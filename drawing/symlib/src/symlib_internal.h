// What every part of Symlib shares: the library's instance (for its own texts), the
// failure report convention, the schema's indexes and the byte layout of its records.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/byte_io.h"
#include "recsto/recsto.h"
#include "tracer/tracer.h"

namespace symlib {

// This library's instance handle, received at load: traces look its texts up with it.
extern HINSTANCE instance;
// The clipboard format "H_Symlib", registered at load.
extern UINT clipboardFormat;

// Traces a failure under `title` with message `message`; gives the failure status 1.
template <class... Args>
inline int report(UINT title, UINT message, Args... args) {
    return MSG_Err_FRS(instance, title, message, args...);
}

// ---- Schema of a library ---------------------------------------------------------------
enum : WORD {
    kBib = 2,
    kSym = 3,
    kPtc = 4,
    kAtt = 5,
    kPos = 6,
    kTat = 7,
    kRelSymPtc = 80,
    kRelSymAtt = 81,
    kRelPtcAtt = 82,
    kRelAttPos = 83,
    kRelTatAtt = 84,
};

constexpr int kCurrentMajor = 32, kCurrentMinor = 3;
// The header record is always occurrence 1 of its type.
constexpr DWORD kHeaderId = 0x00010000 | kBib;
constexpr int kNameSize = 8; // 7 characters and the terminator

inline WORD typeOf(DWORD id) { return WORD(id & 0xFFFF); }

// Stores a 16-bit word (handles and atoms are kept as 16 bits) little-endian.
inline void putWord(BYTE* p, uint32_t v) { foundation::storeU16(p, uint16_t(v)); }

// Byte offsets inside the records.
namespace bib {
constexpr int kStringTable = 0, kSize = 2;
}
namespace sym {
constexpr int kGraphic = 0, kName = 2, kLabel = 10, kActive = 12, kOrientation = 13, kClass = 14, kSize = 15;
}
namespace ptc {
constexpr int kPoint = 0, kNumber = 8, kCode = 9, kSize = 10;
}
namespace att {
constexpr int kBits = 0, kValue = 1, kStyle = 5, kStyle2 = 7, kSize = 9;
}
namespace pos {
constexpr int kPosition = 0, kRotation = 1, kAlignment = 2, kPoint = 3, kSize = 11;
}
namespace tat {
constexpr int kName = 0, kLabel = 8, kBits = 10, kKind = 11, kMin = 12, kMax = 16, kOrder = 20, kParent = 21,
              kSize = 22;
}

// Declares the library schema and its structure header in an empty zone; 0 or 1.
int BG_BibStruct(WORD zone);
// Operation 1 creates the header record and its string table, operation 2 frees the
// table and deletes the header; any other code is refused (1).
int BG_BibDataOp(WORD zone, int operation);

// The library's string table; 0 when the header cannot be read.
int stringTableOf(WORD zone);
// The symbols, in occurrence order, whose graphic handle is not 0; false when a walk
// fails.
bool symbolsWithGraphics(WORD zone, std::vector<DWORD>& ids);

} // namespace symlib

namespace symlib {
// Frees a library's graphics, header, string table and zone, and clears the handle.
int destroyLibrary(WORD& zone);
} // namespace symlib

namespace symlib {
// Attribute type kinds.
enum : BYTE { kString = 1, kLong = 2, kFloat = 3 };
constexpr int kTextSize = 80; // labels and string values keep at most 79 characters

// The attribute type of that name: its id, 0 when none has it, -1 on error.
long iBG_TypAttLoc(WORD zone, const char* name);
// The attributes of a record along a relation, in relation order; false when a walk fails.
bool relatedRecords(WORD zone, DWORD source, WORD relation, std::vector<DWORD>& ids);
// Deletes an attribute whose values are of `kind`: its string value released (STRING
// only), its placements and the record deleted. 0 or 1.
int deleteAttribute(WORD zone, DWORD attribute, BYTE kind);
} // namespace symlib
