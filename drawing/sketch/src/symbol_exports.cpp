// The exports of symbols: placing a symbol, reaching its generic symbol and the symbols
// of a generic symbol, renaming and relabelling, and the characteristic words that callers
// tag texts and symbols with.
#include <cstring>

#include "export_support.h"
#include "generic_names.h"
#include "objects.h"
#include "paint.h"
#include "selection.h"
#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "symbols.h"
#include "texts.h"
#include "vcompact.h"

using namespace sketch;

namespace {

// The offset of the characteristic word of a text or symbol, 0 for other types.
int characteristicAt(DWORD id) {
    return idType(id) == kTxt ? kTxtCharacteristic : idType(id) == kSym ? kSymCharacteristic : 0;
}

} // namespace

extern "C" {

DWORD EG_CreateSymbol(WORD drawing, HWND window, WORD block, LPCSTR name, POINT* at, double scale, short angle,
                      BOOL select, DWORD characteristic, LPCSTR label) {
    auto fail = [&] {
        if (block) SG_UnlockSeg(block);
        return DWORD(exportFailed("EG_CreateSymbol"));
    };
    if (block && !IG_VCptIsVCpt(block)) return fail();
    DrawingAccess d(drawing);
    if (!d) return fail();
    DWORD id = IG_SymbCreate(drawing, d.header(), name, label, at, scale, scale, short(angle * 10), block);
    if (!id) return fail();
    BYTE image[kObjectBufferSize];
    if (!readRecord(drawing, id, image)) return fail();
    putU32(image + kSymCharacteristic, characteristic);
    if (!writeRecord(drawing, id, image)) return fail();
    if (select && IG_ListSelPutObj(drawing, d.header(), id, nullptr) != 0) return fail();
    setModified(d.header());
    if (window) {
        RECT graphic = getRect(image + kSymGraphRect);
        IG_PaintInvalRect(drawing, d.header(), window, &graphic);
    }
    if (block) SG_UnlockSeg(block);
    return id;
}

DWORD EG_SymbolGetGeneric(WORD drawing, DWORD symbol) {
    DrawingAccess d(drawing);
    DWORD generic = 0;
    if (!d || idType(symbol) != kSym || DM_RELInv(drawing, symbol, kRelSygSym, &generic) != 0 || !generic)
        return exportFailed("EG_SymbolGetGeneric");
    return generic;
}

int EG_GetGenericSymDef(WORD drawing, DWORD generic, WORD* block, char* name, char* label) {
    DrawingAccess d(drawing);
    BYTE record[kSygRecordSize];
    if (!d || idType(generic) != kSyg || DM_RECSwp(drawing, generic, 0, record) != 0)
        return exportFailed("EG_GetGenericSymDef");
    if (block) *block = getU16(record + kSygGraphics);
    if (name) {
        std::memcpy(name, record + kSygName, kNameLimit - 1);
        name[kNameLimit - 1] = 0;
    }
    if (label) {
        label[0] = 0;
        ST_GetStrTab(getU16(d.header() + hdr::kStringTable), getU16(record + kSygLabel), kLabelLimit, label);
    }
    return 1;
}

DWORD EG_GenericGetNxtOcc(WORD drawing, DWORD generic, DWORD previous) {
    DrawingAccess d(drawing);
    DWORD next = 0;
    if (!d || idType(generic) != kSyg) return exportFailed("EG_GenericGetNxtOcc");
    int failed = previous ? DM_RELNxt(drawing, kRelSygSym, previous, &next) : DM_RELDir(drawing, generic, kRelSygSym, &next);
    if (failed) return exportFailed("EG_GenericGetNxtOcc");
    return next;
}

int EG_SetGenericSymDef(WORD drawing, DWORD generic, WORD code, LPCSTR value) {
    auto refuse = [](const char* why) {
        MSG_Debug("%s", why);
        return exportFailed("EG_SetGenericSymDef");
    };
    DrawingAccess d(drawing);
    BYTE record[kSygRecordSize];
    if (!d || !value) return exportFailed("EG_SetGenericSymDef");
    if (idType(generic) != kSyg || DM_RECSwp(drawing, generic, 0, record) != 0)
        return refuse("dwidSyg n'est pas un symb. gen.\n");
    if (code == 1) {
        if (std::strlen(value) >= size_t(kNameLimit)) return refuse("Nom trop long\n");
        DWORD found = 0;
        if (!findByName(drawing, kFieldSygName, value, &found)) return exportFailed("EG_SetGenericSymDef");
        if (found) {
            MSG_Debug("Nom '%s' d\xe9j\xe0 utilis\xe9\n", value);
            return exportFailed("EG_SetGenericSymDef");
        }
        std::memset(record + kSygName, 0, kNameLimit);
        std::strcpy(reinterpret_cast<char*>(record + kSygName), value);
    } else if (code == 2) {
        if (std::strlen(value) >= size_t(kLabelLimit)) return refuse("Libell\xe9 trop long\n");
        WORD table = getU16(d.header() + hdr::kStringTable);
        if (WORD old = getU16(record + kSygLabel); old && !ST_ModStrTab(table, old, -1))
            return exportFailed("EG_SetGenericSymDef");
        putU16(record + kSygLabel, uint32_t(ST_AddStrTab(table, value)));
    } else {
        return refuse("Code info inconnu\n");
    }
    if (DM_RECSwp(drawing, generic, 1, record) != 0) return exportFailed("EG_SetGenericSymDef");
    return 1;
}

int EG_LocateGenericSym(WORD drawing, LPCSTR name, DWORD* generic) {
    if (generic) *generic = 0;
    DrawingAccess d(drawing);
    DWORD found = 0;
    if (!d || !name || !generic || !findByName(drawing, kFieldSygName, name, &found))
        return exportFailed("EG_LocateGenericSym");
    *generic = found;
    return 1;
}

DWORD EG_RetrieveCarac(WORD drawing, DWORD id) {
    DrawingAccess d(drawing);
    BYTE image[kObjectBufferSize];
    if (!d || !isObjectType(idType(id)) || !readRecord(drawing, id, image)) {
        MSG_Debug("Err. EG_RetrieveCarac\n");
        return DWORD(-1);
    }
    int at = characteristicAt(id);
    return at ? getU32(image + at) : 0;
}

int EG_ModifyCarac(WORD drawing, DWORD id, DWORD value) {
    DrawingAccess d(drawing);
    int at = characteristicAt(id);
    if (!at) {
        MSG_Debug("Mauvais type d'entit\xe9\n");
        return exportFailed("EG_ModifyCarac");
    }
    BYTE image[kObjectBufferSize];
    if (!d || !isLiveObject(drawing, id) || !readRecord(drawing, id, image)) return exportFailed("EG_ModifyCarac");
    putU32(image + at, value);
    if (!writeRecord(drawing, id, image)) return exportFailed("EG_ModifyCarac");
    return 1;
}

DWORD EG_GetObjectByCarac(WORD drawing, WORD type, DWORD value) {
    if (type == 0) type = kTxt;
    if (type != kTxt && type != kSym) return 0;
    DrawingAccess d(drawing);
    if (!d) return exportFailed("EG_GetObjectByCarac");
    const int at = type == kTxt ? kTxtCharacteristic : kSymCharacteristic;
    DWORD id = 0;
    BYTE image[kObjectBufferSize];
    for (int left = DM_RECNbr(drawing, type); left >= 0; --left) {
        if (DM_RECNxt(drawing, type, id, &id) != 0) return exportFailed("EG_GetObjectByCarac");
        if (!id) return 0;
        if (!readRecord(drawing, id, image)) return exportFailed("EG_GetObjectByCarac");
        if (getU32(image + at) == value) return id;
    }
    return 0;
}

} // extern "C"
