// The DXP_ exports: reading, saving, backing up and editing the parameter sets of a
// document, and the check of DXF layer names.
#include <cstdio>
#include <cstring>

#include "parameters.h"
#include "settingsdb/settingsdb.h"
#include "toolbelt/toolbelt.h"

namespace cadxchg {

WORD parameterStore(const Document& d, WORD set, const char** fileName) {
    if (set > 1) {
        report(4000, 4001);
        return 0;
    }
    if (fileName) *fileName = set == DXP_SET_EXPORT ? "DXFEXP.PAR" : "DXFIMP.PAR";
    return d.word(set == DXP_SET_EXPORT ? hdr::kExportStore : hdr::kImportStore);
}

bool storeValue(WORD store, const char* type, const char* name, void* value) {
    DWORD reference = SDB_ValueFind(store, type, name);
    return reference && SDB_ValueGet(store, reference, nullptr, value) == 0;
}

namespace {

// Room of a parameter file's path, NUL included.
constexpr size_t kParamPathRoom = 200;

// The path of a set's file in `directory` (null: the document's parameter directory);
// false when it would not fit its room.
bool parameterPath(const Document& d, const char* directory, const char* fileName, char (&path)[kParamPathRoom]) {
    std::string folder = directory ? directory : d.text(hdr::kParamDir, hdr::kParamDirRoom);
    if (folder.size() + 1 + std::strlen(fileName) >= kParamPathRoom) return false;
    std::strcpy(path, folder.c_str());
    QO_catdir(path, fileName);
    return true;
}

// The store of a set and the path of its file; 0, or the error to report.
int parameterFile(const Document& d, WORD set, const char* directory, WORD& store, char (&path)[kParamPathRoom]) {
    const char* fileName = nullptr;
    store = d.valid() ? parameterStore(d, set, &fileName) : 0;
    if (!store) return 1;
    return parameterPath(d, directory, fileName, path) ? 0 : 4002;
}

// The store of a set and its document, for the editing exports.
struct SetAccess {
    Document document;
    WORD store;
    SetAccess(WORD zone, WORD set) : document(zone), store(document.valid() ? parameterStore(document, set) : 0) {}
};

// Checks that an index of the set's store names an association; its origin and destination.
bool associationTypes(WORD store, WORD index, WORD& origin, WORD& destination) {
    int kind = -1;
    if (SDB_TypeInfo(store, index, &kind, &origin, &destination, nullptr) != 0) return false;
    if (kind != SDB_KIND_ASSOC) {
        MSG_Debug("Type d'index %d : n'est pas une association\n", index);
        return false;
    }
    return true;
}

// Writes the store beside the file, then puts it in place: a failed save leaves the old file.
bool saveStore(WORD store, const char* path) {
    std::string aside = std::string(path) + ".new";
    HFILE file = _lcreat(aside.c_str(), 0);
    if (file == HFILE_ERROR) return false;
    bool written = SDB_Write(store, file, 1) == 0;
    _lclose(file);
    if (written && std::rename(win32HostPath(aside.c_str()).c_str(), win32HostPath(path).c_str()) == 0) return true;
    DeleteFile(aside.c_str());
    return false;
}

} // namespace
} // namespace cadxchg

using namespace cadxchg;

extern "C" {

int DXP_GetModify(WORD zone, WORD set) {
    SetAccess a(zone, set);
    if (!a.store) return report(4005, 1), 0;
    return SDB_GetModify(a.store);
}

int DXP_SetModify(WORD zone, WORD set, int flag) {
    SetAccess a(zone, set);
    if (!a.store) return report(4010, 1);
    if (int refused = SDB_SetModify(a.store, flag)) return report(4010, refused);
    return 0;
}

int DXP_LirFicPar(WORD zone, WORD set, const char* directory) {
    Document d(zone);
    WORD store = 0;
    char path[kParamPathRoom];
    if (int error = parameterFile(d, set, directory, store, path)) return report(4020, error);
    bool opened = true;
    HFILE file = _lopen(path, OF_READ);
    if (file == HFILE_ERROR) {
        MSG_Debug("Ouverture du fichier '%s' impossible\n", path);
        opened = false;
    } else {
        MSG_Debug("Lecture fichier param\xE8tre '%s'\n", path);
        int refused = SDB_Read(store, file);
        if (refused) {
            _lclose(file);
            return report(4020, refused);
        }
    }
    int failed = set == DXP_SET_EXPORT ? completeExportSet(store) : completeImportSet(store);
    if (opened) _lclose(file);
    if (failed) return report(4020, 1);
    return opened ? 0 : -1;
}

int DXP_SavFicPar(WORD zone, WORD set, const char* directory) {
    Document d(zone);
    WORD store = 0;
    char path[kParamPathRoom];
    if (int error = parameterFile(d, set, directory, store, path)) return report(4015, error);
    if (set == DXP_SET_IMPORT) {
        // DXF layer names belong to one import; they are never kept.
        WORD layers = 0;
        if (SDB_TypeFind(store, "DXF_LAYER", 0, 0, &layers) == 0)
            while (DWORD first = SDB_ValueNext(store, layers, 0, 0))
                if (SDB_ValueDelete(store, first) != 0) break;
    }
    if (!saveStore(store, path)) {
        MSG_Debug("Impossible de cr\xE9""er le fichier '%s'\n", path);
        return report(4015, 1);
    }
    return 0;
}

WORD DXP_Backup(WORD zone, WORD set) {
    SetAccess a(zone, set);
    if (!a.store) return report(4025, 1), 0;
    WORD backup = SDB_Create();
    if (!backup) return report(4025, 1), 0;
    if (int refused = SDB_Copy(backup, a.store)) {
        SDB_Free(&backup);
        return report(4025, refused), 0;
    }
    return backup;
}

int DXP_FreeBack(WORD* backup) {
    if (!backup) return SDB_ERR_ARGUMENT;
    int result = SDB_Free(backup);
    *backup = 0;
    return result;
}

int DXP_GetType(WORD zone, WORD code, WORD out[2]) {
    struct Code { WORD code; const char* name; };
    static const Code codes[] = {
        {0x10, "DXF_LAYER"}, {0x11, "H_CALQUEXP"}, {0x20, "H_CALQUE"}, {0x21, "H_EPTRAIT"},
        {0x30, "DXF_LTYPE"}, {0x40, "H_LTYPE"},   {0x50, "MODE"},     {0x60, "H_COUL"},
        {0x70, "DXF_COUL"},  {0x1010, "DXF_LAYER_H"}, {0x1020, "DXF_COUL_H"}, {0x1030, "DXF_LTYPE_H"},
    };
    const Code* found = nullptr;
    for (const Code& c : codes)
        if (c.code == code) found = &c;
    if (!found) {
        MSG_Debug("Param\xE8tre/Association de code %x inconnu\n", code);
        return report(4035, 1);
    }
    SetAccess a(zone, code & 1);
    if (!a.store) return report(4035, 1);
    WORD index = 0;
    int refused = code & 0x1000 ? SDB_AssocFind(a.store, found->name, 0, &index, nullptr, nullptr)
                                : SDB_TypeFind(a.store, found->name, 0, 0, &index);
    if (refused) return report(4035, refused);
    if (out) out[0] = code & 1, out[1] = index;
    return 0;
}

int DXP_GetTypAss(WORD zone, DWORD assocRef, WORD origin[2], WORD destination[2]) {
    SetAccess a(zone, LOWORD(assocRef));
    WORD o = 0, d = 0;
    if (!a.store || !associationTypes(a.store, HIWORD(assocRef), o, d)) return report(4040, 1);
    if (origin) origin[0] = LOWORD(assocRef), origin[1] = o;
    if (destination) destination[0] = LOWORD(assocRef), destination[1] = d;
    return 0;
}

int DXP_GetTypLib(WORD zone, DWORD typeRef, char* label) {
    SetAccess a(zone, LOWORD(typeRef));
    if (!a.store) return report(4065, 1);
    if (int refused = SDB_TypeInfo(a.store, HIWORD(typeRef), nullptr, nullptr, nullptr, label)) return report(4065, refused);
    return 0;
}

int DXP_GetNxtVal(WORD zone, DWORD typeRef, WORD current, char* name, char* label, void* value, WORD* next) {
    SetAccess a(zone, LOWORD(typeRef));
    if (!a.store) return report(4045, 1);
    WORD type = HIWORD(typeRef);
    if (current) {
        DWORD reference = DWORD(type) | DWORD(current) << 16;
        if (int refused = SDB_ValueGet(a.store, reference, name, value)) return report(4045, refused);
        if (label)
            if (int refused = SDB_ValueLabel(a.store, 1, nullptr, nullptr, reference, label)) return report(4045, refused);
    }
    if (next) *next = HIWORD(SDB_ValueNext(a.store, type, current, 0));
    return 0;
}

int DXP_GetAssoc(WORD zone, DWORD assocRef, WORD originValue, WORD* destinationValue) {
    SetAccess a(zone, LOWORD(assocRef));
    WORD o = 0, d = 0;
    if (!a.store || !associationTypes(a.store, HIWORD(assocRef), o, d)) return report(4050, 1);
    DWORD to = SDB_AssocGet(a.store, DWORD(o) | DWORD(originValue) << 16, HIWORD(assocRef), 0, 0);
    if (destinationValue) *destinationValue = HIWORD(to);
    return 0;
}

int DXP_SetValue(WORD zone, DWORD typeRef, WORD value, const void* newValue) {
    SetAccess a(zone, LOWORD(typeRef));
    if (!a.store) return report(4055, 1);
    int result = SDB_ValueSet(a.store, DWORD(HIWORD(typeRef)) | DWORD(value) << 16, 0, newValue);
    return result > 0 ? report(4055, result) : result;
}

int DXP_SetAssoc(WORD zone, DWORD assocRef, WORD originValue, WORD destinationValue) {
    SetAccess a(zone, LOWORD(assocRef));
    WORD o = 0, d = 0;
    if (!a.store || !associationTypes(a.store, HIWORD(assocRef), o, d)) return report(4060, 1);
    WORD assoc = HIWORD(assocRef);
    DWORD from = DWORD(o) | DWORD(originValue) << 16;
    if (int refused = SDB_AssocRemove(a.store, assoc, from)) return report(4060, refused);
    if (destinationValue)
        if (int refused = SDB_AssocSet(a.store, assoc, from, DWORD(d) | DWORD(destinationValue) << 16))
            return report(4060, refused);
    return 0;
}

int DXP_VerifCalc(const char* name) {
    static const char forbidden[] = "\x20\x2E\x3B\x2F\xA7\x21\x3A\x2C\x3F\x2A\xB5\xF9\x25\x5E\xA8\x24\xA3\xA4\x2A\x3D"
                                    "\x7D\x2B\x29\x5D\xB0\xE0\x40\x5E\xE7\x5C\xE8\x60\x7C\x5B\x28\x7B\x27\x23\x22\xE9"
                                    "\x7E\x26\xB2";
    if (!name || !*name) return 0;
    return std::strpbrk(name, forbidden) ? 0 : 1;
}

} // extern "C"
