// Connection (signal) types: the FLSIG record at occurrence = code, made on first use as
// a copy of type 1 (odd codes) or 2 (even codes), read and written by the client, and
// never changed while segments use it.
#include "strtab/strtab.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

int usageOf(WORD folio, int code) {
    std::vector<DWORD> segments;
    if (!recordsOf(folio, kSeg, segments)) return -1;
    int count = 0;
    for (DWORD s : segments)
        if (const BYTE* r = record(folio, s); r && r[seg::kType] == code) ++count;
    return count;
}

void traceRefusal(int count, int code) {
    MSG_Debug("FL_FolConnType : %d segments utilisent le type %d\n", count, code);
    MSG_Debug("...=>Modification type connexion refus\xe9" "e\n");
}

} // namespace

BYTE* iFL_FolSigDefine(WORD folio, int code, const BYTE* definition, DWORD* usage) {
    if (code < 1 || code > 255) return report(1600, 1601), nullptr;
    DWORD id = 0;
    int created = 0;
    if (DM_RECCrf(folio, kSig, code, &id, &created) != 0) return report(1600, 1), nullptr;
    BYTE source[sig::kSize];
    bool copy = false;
    if (definition) std::memcpy(source, definition, sig::kSize), copy = true;
    else if (created) copy = DM_RECSwp(folio, makeId(kSig, code % 2 ? 1 : 2), 0, source) == 0;
    BYTE* r = record(folio, id);
    if (!r) return report(1600, 1), nullptr;
    if (created) put16(r + sig::kName, 0);
    if (copy) {
        const WORD name = u16(r + sig::kName);
        std::memcpy(r, source, sig::kSize);
        put16(r + sig::kName, name);
    }
    for (int at : {sig::kLarGr, sig::kLarSe})
        if (r[at] == 0) r[at] = 8;
    if (usage) {
        const int count = usageOf(folio, code);
        if (count < 0) return report(1600, 1), nullptr;
        *usage = DWORD(count);
        r = record(folio, id);
    }
    return r;
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_FolConnType(DWORD handle, DWORD code, WORD operation, BYTE* colB, BYTE* rayB, BYTE* colS, BYTE* ttrS,
                   BYTE* colRe, BYTE* colRs, DWORD* user, char* name, DWORD* compatibility) {
    const WORD folio = WORD(handle);
    if (operation != 21 && operation != 22) return fail(1150, 1596);
    DWORD usage = 0;
    BYTE* r = iFL_FolSigDefine(folio, int(code), nullptr, operation == 22 ? &usage : nullptr);
    const BYTE* h = header(folio);
    if (!r || !h) return fail(1150, 1);
    const int table = u16(h + fol::kStrTab);
    BYTE* bytes[] = {colB, rayB, colS, ttrS, colRe, colRs};
    if (operation == 21) {
        for (int i = 0; i < 6; ++i)
            if (bytes[i]) *bytes[i] = r[i];
        if (user) *user = u32(r + sig::kUser);
        if (name) {
            name[0] = 0;
            if (WORD atom = u16(r + sig::kName)) ST_GetStrTab(table, atom, 8, name);
        }
        if (compatibility) *compatibility = u16(r + sig::kCompa);
    } else if (usage) {
        traceRefusal(int(usage), int(code));
    } else {
        for (int i = 0; i < 6; ++i)
            if (bytes[i]) r[i] = *bytes[i];
        if (user) put32(r + sig::kUser, *user);
        if (compatibility) put16(r + sig::kCompa, *compatibility);
        if (name) {
            releaseString(table, u16(r + sig::kName));
            put16(r + sig::kName, 0);
            char text[8] = "";
            std::strncat(text, name, 7);
            if (text[0]) {
                const int atom = addString(table, text);
                put16(record(folio, makeId(kSig, code)) + sig::kName, atom);
            }
        }
    }
    DM_Unlock(folio);
    return 0;
}

int FL_FolConnType2(DWORD handle, DWORD code, WORD operation, WORD field, BYTE* value) {
    const WORD folio = WORD(handle);
    DWORD usage = 0;
    BYTE* r = iFL_FolSigDefine(folio, int(code), nullptr, &usage);
    if (!r) return fail(1155, 1);
    if (field != 109 && field != 131) {
        MSG_Debug("Code information (%d) INCORRECT\n", int(field));
        return fail(1155, 1);
    }
    if (operation != 21 && operation != 22) return fail(1155, 1596);
    if (!value) return fail(1155, 1);
    const int at = field == 109 ? sig::kLarGr : sig::kLarSe;
    if (operation == 21) *value = r[at];
    else if (usage) traceRefusal(int(usage), int(code));
    else r[at] = *value;
    DM_Unlock(folio);
    return 0;
}

} // extern "C"
