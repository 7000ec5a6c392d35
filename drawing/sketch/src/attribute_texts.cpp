// Generic attributes (type 15) and the attribute texts that carry them on symbols: a text
// linked to its symbol (in attribute order) and to the generic attribute of its name.
#include <cstring>

#include "generic_names.h"
#include "object_types.h"
#include "objects.h"
#include "strtab/strtab.h"
#include "symbols.h"
#include "texts.h"

namespace sketch {

bool findByName(WORD zone, WORD field, LPCSTR name, DWORD* id) {
    *id = 0;
    int count = 0;
    DWORD found = 0;
    if (DM_FLDLoc(zone, field, name, 1, &count, &found) != 0) return false;
    if (count > 0) *id = found;
    return true;
}

WORD addLabel(const BYTE* header, LPCSTR label) {
    return WORD(ST_AddStrTab(getU16(header + hdr::kStringTable), label ? label : "ANONYM"));
}

int checkNameAndLabel(UINT title, LPCSTR name, LPCSTR label) {
    if (name && std::strlen(name) >= size_t(kNameLimit)) return report(title, 1201);
    if (label && std::strlen(label) >= size_t(kLabelLimit)) return report(title, 1202);
    return 0;
}

int IG_AttgCreate(WORD zone, BYTE* header, LPCSTR name, LPCSTR label, DWORD* id) {
    *id = 0;
    if (!name || checkNameAndLabel(1200, name, label) != 0) return 1;
    if (!findByName(zone, kFieldAtgName, name, id)) return report(1200, 1);
    if (*id) return -1;
    DWORD created = 0;
    if (DM_RECCre(zone, kAtg, &created) != 0) return report(1200, 1);
    BYTE record[42] = {};
    std::strcpy(reinterpret_cast<char*>(record + kAtgName), name);
    putU16(record + kAtgLabel, addLabel(header, label));
    if (DM_RECSwp(zone, created, 1, record) != 0) {
        DM_RECDel(zone, created, TRUE);
        return report(1200, 1);
    }
    *id = created;
    return 0;
}

DWORD IG_AttgDupIfNeed(WORD sourceZone, BYTE* sourceHeader, DWORD generic, WORD targetZone, BYTE* targetHeader) {
    if (sourceZone == targetZone) return generic;
    BYTE record[42];
    if (idType(generic) != kAtg || DM_RECSwp(sourceZone, generic, 0, record) != 0) return report(1205, 1), 0;
    char name[kNameLimit] = {};
    std::memcpy(name, record + kAtgName, kNameLimit - 1);
    char label[kLabelLimit] = {};
    ST_GetStrTab(getU16(sourceHeader + hdr::kStringTable), getU16(record + kAtgLabel), kLabelLimit, label);
    DWORD id = 0;
    int result = IG_AttgCreate(targetZone, targetHeader, name, label, &id);
    if (result != 0 && result != -1) return report(1205, 1), 0;
    return id;
}

int IG_AttgDelete(WORD zone, BYTE* header, DWORD id, BOOL force, RECT* repaint) {
    if (idType(id) != kAtg) return report(1210, 1);
    DWORD text = 0;
    if (DM_RELDir(zone, id, kRelAtgTxt, &text) != 0) return report(1210, 1);
    if (text && !force) return -1;
    // Bounded by the texts there are: each turn deletes the first one.
    for (int left = DM_RECNbr(zone, kTxt); text && left >= 0; --left) {
        if (IG_DataObjDelete(zone, header, text, FALSE, repaint) != 0) return report(1210, 1);
        if (!DM_RECExi(zone, id)) return 0; // the last text took its generic attribute along
        if (DM_RELDir(zone, id, kRelAtgTxt, &text) != 0) return report(1210, 1);
    }
    BYTE record[42];
    if (DM_RECSwp(zone, id, 0, record) != 0) return report(1210, 1);
    if (WORD atom = getU16(record + kAtgLabel)) ST_ModStrTab(getU16(header + hdr::kStringTable), atom, -1);
    return DM_RECDel(zone, id, TRUE) ? report(1210, 1) : 0;
}

int IG_SymbAttLocate(WORD zone, BYTE*, DWORD symbol, LPCSTR name, DWORD* textId) {
    *textId = 0;
    if (idType(symbol) != kSym) return report(3230, 1);
    DWORD text = 0;
    if (DM_RELDir(zone, symbol, kRelSymTxt, &text) != 0) return report(3230, 1);
    for (int left = DM_RECNbr(zone, kTxt); text && left >= 0; --left) {
        DWORD generic = 0;
        if (DM_RELInv(zone, text, kRelAtgTxt, &generic) != 0) return report(3230, 1);
        if (generic) {
            const BYTE* record = static_cast<const BYTE*>(DM_RECAdr(zone, generic));
            if (!record) return report(3230, 1);
            if (std::strncmp(reinterpret_cast<const char*>(record + kAtgName), name, kNameLimit) == 0) {
                *textId = text;
                return 0;
            }
        }
        if (DM_RELNxt(zone, kRelSymTxt, text, &text) != 0) return report(3230, 1);
    }
    return 0;
}

DWORD IG_AttrCreate(WORD zone, BYTE* header, DWORD symbol, LPCSTR name, LPCSTR label, LPCSTR text, const POINT* at,
                    const DWORD* style, short angle, BYTE colour, float expansion, LONG height) {
    if (!name || !text) return report(1305, 1), 0;
    DWORD existing = 0;
    if (IG_SymbAttLocate(zone, header, symbol, name, &existing) != 0) return report(1305, 1), 0;
    if (existing) return report(1305, 1306, name), 0;
    if (checkNameAndLabel(1305, name, label) != 0) return 0;
    DWORD id = IG_TxtCreate(zone, header, text, at, style, angle, colour, expansion, height);
    if (!id) return report(1305, 1), 0;
    DWORD generic = 0;
    int made = IG_AttgCreate(zone, header, name, label, &generic);
    if ((made != 0 && made != -1) || DM_RELAdd(zone, kRelAtgTxt, generic, id) != 0 ||
        DM_RELAdd(zone, kRelSymTxt, symbol, id) != 0) {
        IG_DataObjDelete(zone, header, id, TRUE, nullptr);
        return report(1305, 1), 0;
    }
    return id;
}

int IG_AttrDelete(WORD zone, BYTE* header, DWORD textId, RECT* repaint) {
    if (idType(textId) != kTxt || IG_DataObjDelete(zone, header, textId, TRUE, repaint) != 0) return report(1310, 1);
    return 0;
}

} // namespace sketch
