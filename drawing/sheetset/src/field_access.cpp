// Fields of any folio record by field type, the folio-wide handles and modified flag, and
// the library definitions behind symbols, connection points and the page frame.
#include <algorithm>

#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "symlib/symlib.h"
#include "sheetset_internal.h"


using namespace sheetset;

namespace {

constexpr int kFieldLimit = 256;

// The bytes of a field of a record (at most 256); false after a trace.
bool readField(WORD folio, DWORD id, WORD field, std::vector<BYTE>& out) {
    int owner = 0, length = 0;
    if (DM_TypFld(folio, field, &owner, &length) != 0 || length < 0) return false;
    if (length > kFieldLimit) return false;
    out.assign(size_t(length), 0);
    return DM_FLDGet(folio, id, field, out.data()) == 0;
}

// A numeric field (1, 2 or 4 bytes) zero-extended; the status of the read.
int readNumber(WORD folio, DWORD id, WORD field, DWORD* value, UINT title) {
    int owner = 0, length = 0;
    if (DM_TypFld(folio, field, &owner, &length) != 0) return fail(title, 1);
    if (length != 1 && length != 2 && length != 4) return fail(title, 1106);
    std::vector<BYTE> bytes;
    if (!readField(folio, id, field, bytes)) return fail(title, 1);
    *value = length == 1 ? bytes[0] : length == 2 ? u16(bytes.data()) : u32(bytes.data());
    DM_Unlock(folio);
    return 0;
}

bool settableByte(WORD field) { return (field >= 35 && field <= 49) || field == 70 || field == 77; }

DWORD headerWord(DWORD handle, int offset, UINT title) {
    const WORD folio = WORD(handle);
    const BYTE* h = header(folio);
    if (!h) return report(title, 1), 0;
    const DWORD value = u16(h + offset);
    DM_Unlock(folio);
    return value;
}

// Name (8 bytes) and graphic of a library symbol, each when asked.
int readDefinition(WORD folio, DWORD libSymbol, char* name, WORD* graphic) {
    const BYTE* h = header(folio);
    char text[8] = "";
    WORD g = 0;
    if (!h || librarySymbolDefinition(u16(h + fol::kSymlib), libSymbol, text, &g) != 0) return 1;
    if (name) std::memcpy(name, text, sizeof text);
    if (graphic) *graphic = g;
    return 0;
}

} // namespace

extern "C" {

int FL_FolGetBYTE(DWORD folio, DWORD id, WORD field, BYTE* out) {
    DWORD v = 0;
    const int status = readNumber(WORD(folio), id, field, &v, 1105);
    if (status == 0 && out) *out = BYTE(v);
    return status;
}

int FL_FolGetWORD(DWORD folio, DWORD id, WORD field, WORD* out) {
    DWORD v = 0;
    const int status = readNumber(WORD(folio), id, field, &v, 1110);
    if (status == 0 && out) *out = WORD(v);
    return status;
}

int FL_FolGetDWORD(DWORD folio, DWORD id, WORD field, DWORD* out) {
    DWORD v = 0;
    const int status = readNumber(WORD(folio), id, field, &v, 1115);
    if (status == 0 && out) *out = v;
    return status;
}

int FL_FolGetString(DWORD handle, DWORD id, WORD field, WORD size, char* out) {
    const WORD folio = WORD(handle);
    int owner = 0, length = 0, kind = 0, next = 0;
    char name[32];
    if (DM_TypFld(folio, field, &owner, &length) != 0 || DM_TypGnr(folio, field, &kind, name, &next) != 0)
        return fail(1120, 1);
    if (length > kFieldLimit) return fail(1120, 1121);
    char text[kFieldLimit + 1] = "";
    std::vector<BYTE> bytes;
    if ((kind & 0xFF) == DM_KIND_TEXT) {
        if (!readField(folio, id, field, bytes)) return fail(1120, 1);
        std::memcpy(text, bytes.data(), bytes.size());
    } else if (length == 2) {
        const BYTE* h = header(folio);
        if (!h || !readField(folio, id, field, bytes)) return fail(1120, 1);
        if (u16(bytes.data()) && !ST_GetStrTab(u16(h + fol::kStrTab), u16(bytes.data()), sizeof text, text))
            return fail(1120, 1);
    } else {
        return fail(1120, 1122);
    }
    const size_t full = strnlen(text, kFieldLimit);
    const size_t room = size ? std::min<size_t>(size - 1, 255) : 0;
    const size_t kept = std::min(full, room);
    if (out && size) std::memcpy(out, text, kept), out[kept] = 0;
    DM_Unlock(folio);
    return full >= size ? -1 : 0;
}

int FL_FolGetNbytes(DWORD handle, DWORD id, WORD field, WORD count, BYTE* out) {
    const WORD folio = WORD(handle);
    int owner = 0, length = 0;
    if (DM_TypFld(folio, field, &owner, &length) != 0) return fail(1125, 1);
    if (length > kFieldLimit) return fail(1125, 1121);
    std::vector<BYTE> bytes;
    if (!readField(folio, id, field, bytes)) return fail(1125, 1);
    if (out) std::memcpy(out, bytes.data(), std::min<size_t>(count, bytes.size()));
    DM_Unlock(folio);
    return count == bytes.size() ? 0 : -1;
}

int FL_FolSetBYTE(DWORD handle, DWORD id, WORD field, BYTE value) {
    const WORD folio = WORD(handle);
    int owner = 0, length = 0;
    if (DM_TypFld(folio, field, &owner, &length) != 0) return fail(1145, 1);
    if (length != 1 && length != 2 && length != 4) return fail(1145, 1106);
    if (!settableByte(field)) return fail(1145, 1146);
    BYTE bytes[4] = {value, 0, 0, 0};
    if (DM_FLDSet(folio, id, field, bytes) != 0) return fail(1145, 1);
    DM_Unlock(folio);
    return 0;
}

int FL_FolGetModify(DWORD handle, DWORD* flag) {
    const WORD folio = WORD(handle);
    DWORD mask = 0;
    if (!flag || DM_GetMsq(folio, 1, &mask) != 0) return fail(1165, 1);
    *flag = mask & 1;
    DM_Unlock(folio);
    return 0;
}

int FL_FolSetModify(DWORD handle, BOOL flag) {
    const WORD folio = WORD(handle);
    DWORD mask = 0;
    if (DM_GetMsq(folio, 1, &mask) != 0 || DM_SetMsq(folio, 1, flag ? (mask | 1) : (mask & ~1u)) != 0)
        return fail(1170, 1);
    DM_Unlock(folio);
    return 0;
}

DWORD FL_FolGetStrTab(DWORD folio) { return headerWord(folio, fol::kStrTab, 1175); }
DWORD FL_FolGetSketch(DWORD folio) { return headerWord(folio, fol::kSketch, 1180); }
DWORD FL_FolGetSymlib(DWORD folio) { return headerWord(folio, fol::kSymlib, 1190); }

int FL_FolSetSketch(DWORD handle, WORD drawing, BOOL freePrevious) {
    const WORD folio = WORD(handle);
    BYTE* h = header(folio);
    if (!h) return fail(1185, 1);
    if (const WORD previous = u16(h + fol::kSketch); previous && freePrevious && previous != drawing)
        EG_FreeSketch(previous);
    put16(header(folio) + fol::kSketch, drawing);
    DM_Unlock(folio);
    return 0;
}

int FL_FolGetFdp(DWORD handle, DWORD* frame, char* name, WORD* graphic, DWORD* librarySymbol) {
    const WORD folio = WORD(handle);
    if (frame) *frame = kFrameId;
    const DWORD libSymbol = librarySymbolOf(folio, kFrameId);
    if (libSymbol == DWORD(-1)) return fail(1200, 1);
    if (librarySymbol) *librarySymbol = libSymbol;
    if (!libSymbol) {
        if (name) name[0] = 0;
    } else if (readDefinition(folio, libSymbol, name, graphic) != 0) {
        return fail(1200, 1);
    }
    DM_Unlock(folio);
    return 0;
}

int FL_FolSymGetBib(DWORD handle, DWORD symbol, char* name, WORD* graphic, DWORD* librarySymbol) {
    const WORD folio = WORD(handle);
    const DWORD libSymbol = librarySymbolOf(folio, symbol);
    if (libSymbol == DWORD(-1)) return fail(1210, 1);
    if (!libSymbol) return fail(1210, 1211);
    if (librarySymbol) *librarySymbol = libSymbol;
    if (readDefinition(folio, libSymbol, name, graphic) != 0) return fail(1210, 1);
    DM_Unlock(folio);
    return 0;
}

int FL_FolPtcGetBib(DWORD handle, DWORD point, BYTE* number, DWORD* libraryPoint) {
    const WORD folio = WORD(handle);
    const BYTE* r = typeOf(point) == kPtc ? record(folio, point) : nullptr;
    if (!r) return fail(1220, 1);
    const BYTE n = r[ptc::kNumber];
    if (libraryPoint) {
        const DWORD symbol = inverse(folio, point, kRelSymPtc);
        const DWORD libSymbol = symbol ? librarySymbolOf(folio, symbol) : 0;
        if (libSymbol == DWORD(-1)) return fail(1220, 1);
        const BYTE* h = header(folio);
        const DWORD found = libSymbol ? BG_PtcLocate(u16(h + fol::kSymlib), libSymbol, n) : 0;
        if (found == DWORD(-1)) return fail(1220, 1);
        if (!found) return fail(1220, 1211);
        *libraryPoint = found;
    }
    if (number) *number = n;
    DM_Unlock(folio);
    return 0;
}

} // extern "C"
