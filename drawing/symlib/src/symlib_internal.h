// What every part of Symlib shares: the library's instance (for its own texts), the
// failure report convention, the schema's indexes and the byte layout of its records.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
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
// The records of a type in occurrence order; false when the walk fails.
bool recordsOf(WORD zone, WORD type, std::vector<DWORD>& ids);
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
constexpr BYTE kDisplayable = 0x04;

// Runs an export's body on the library and unlocks it on every path.
template <class Body> auto onLibrary(DWORD library, Body body) {
    auto result = body(WORD(library));
    DM_Unlock(WORD(library));
    return result;
}

// A record of `type` read whole into `bytes`; false when the id is of another type or
// the record cannot be read.
inline bool readRecord(WORD zone, DWORD id, WORD type, BYTE* bytes) {
    return typeOf(id) == type && DM_RECSwp(zone, id, 0, bytes) == 0;
}
inline bool writeRecord(WORD zone, DWORD id, BYTE* bytes) { return DM_RECSwp(zone, id, 1, bytes) == 0; }

inline POINT loadPoint(const BYTE* p) {
    return POINT{LONG(foundation::loadU32(p)), LONG(foundation::loadU32(p + 4))};
}
inline void storePoint(BYTE* p, POINT pt) {
    foundation::storeU32(p, uint32_t(pt.x));
    foundation::storeU32(p + 4, uint32_t(pt.y));
}

// The name kept in a symbol record (at most 7 characters).
inline std::string symbolName(const BYTE* r) {
    const char* name = reinterpret_cast<const char*>(r + sym::kName);
    return std::string(name, strnlen(name, kNameSize - 1));
}

// The atom of `text` added to the library's table (0 for an empty text); false when the
// table refuses it (full).
bool addText(WORD zone, const char* text, WORD& atom);
// Replaces an atom field by the atom of `text` (0 for an empty text), releasing the old
// one; false, with the field unchanged, when the table refuses the text.
bool replaceAtom(WORD zone, BYTE* field, const char* text);
// The text of an atom of the library's table into an 80-byte buffer; "" for atom 0.
void readAtom(WORD zone, WORD atom, char* buffer);
// A name of at most 7 characters copied into an 8-byte key field.
void storeName(BYTE* field, const char* name);

// The attribute type of that name: its id, 0 when none has it, -1 on error.
long iBG_TypAttLoc(WORD zone, const char* name);
// The records of a relation from `source`, in relation order; false when a walk fails.
bool relatedRecords(WORD zone, DWORD source, WORD relation, std::vector<DWORD>& ids);
// Deletes an attribute whose values are of `kind`: its string value released (STRING
// only), its placements and the record deleted. 0 or 1.
int deleteAttribute(WORD zone, DWORD attribute, BYTE kind);
// Deletes an attribute under the kind of its own type (title 1060). 0 or 1.
int removeAttribute(WORD zone, DWORD attribute);

// An attribute type read whole.
struct TypeRecord {
    DWORD id = 0;
    BYTE bytes[tat::kSize] = {};
    BYTE kind() const { return bytes[tat::kKind]; }
};
// The type of that name, read whole; reports 1211 under `title` when none has it.
bool findType(WORD zone, const char* name, UINT title, TypeRecord& type);
// The type of an attribute (inverse of BG_TAT_ATT); false when it has none.
bool typeOfAttribute(WORD zone, DWORD attribute, TypeRecord& type);
// Applies a label, characteristic bits, kind, order and parent code to a type, in the
// order the checks apply (flags 0x100 allows a kind change, 0x200 spreads new bits).
int modifyType(WORD zone, TypeRecord& type, const char* label, const BYTE* bits, BYTE kind, BYTE order,
               const BYTE* parent, DWORD flags, UINT title);
// Copies the type of that name from one library into another; `flags` non-zero keeps an
// existing namesake unchanged. The destination type's id, 0 on failure (title 1010).
DWORD iBG_TypAttCop(WORD source, const char* name, WORD target, DWORD flags);
} // namespace symlib

namespace symlib {
// ---- Symbols, connection points, attributes and placements ------------------------------
// Frees a symbol's graphic, releases its label and deletes its attributes and connection
// points; the record (read into `bytes`) stays, and is written back. 0 or 1.
int emptySymbol(WORD zone, DWORD symbol, BYTE* bytes);
// Deletes a connection point with its attributes. 0 or 1.
int deletePoint(WORD zone, DWORD point);
// The symbol of a parent: the symbol itself or the symbol of a connection point; 0 when
// the id is neither.
DWORD symbolOfParent(WORD zone, DWORD parent);
// The attributes of a symbol and of each of its connection points; false when a walk fails.
bool attributesUnder(WORD zone, DWORD symbol, std::vector<DWORD>& attributes);

// The placement of an attribute for one position: its id, 0 when none, -1 on error.
long findPlacement(WORD zone, DWORD attribute, int position);
// Creates the placement of one position (position 0 all zero; another one derived from
// the reference placement); its id, 0 on failure (title 1030).
DWORD iBG_AttPosCre(WORD zone, DWORD attribute, int position);
// Deletes the placement of one position; 1 when there is none (title 1040).
int iBG_AttPosDel(WORD zone, DWORD attribute, int position);
// Copies an attribute with its type and placements under a parent of another library;
// its id there, 0 on failure (title 1045).
DWORD iBG_AttCopy(WORD source, DWORD attribute, WORD target, DWORD parent, DWORD flags);
// Copies a symbol with its attributes and connection points (flags 1: a namesake in the
// target is kept; otherwise it is emptied and receives the copy); its id there, 0 on
// failure (title 910).
DWORD copySymbol(WORD source, DWORD symbol, WORD target, const char* name, DWORD flags);
} // namespace symlib

namespace symlib {
// The attribute an attribute or placement id stands for; 0 when it is neither (or a
// placement of no attribute).
DWORD attributeOf(WORD zone, DWORD id);
// The parent's attribute of the type of that name: its id, 0 when none, -1 on error.
long attributeByType(WORD zone, DWORD parent, const char* name);
// An attribute selector: the parent's attribute of the named type when a name is given,
// else the attribute the id stands for; 0 when there is none.
DWORD selectAttribute(WORD zone, DWORD parent, const char* name, DWORD id);
} // namespace symlib

namespace symlib {
// Turns the points of connection points and placements read from a 16-bit library
// (two 16-bit coordinates in the first 4 bytes) into 32-bit points. 0 or 1.
int BG_BibUpdate16to32(WORD zone);
} // namespace symlib
