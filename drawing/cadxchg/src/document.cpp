// The DXF document: a Recsto data zone whose header record holds the parameter stores,
// the parameter directory and the settings of the export under way.
#include <cstring>

#include "cadxchg_internal.h"
#include "parameters.h"
#include "recsto/recsto.h"
#include "settingsdb/settingsdb.h"
#include "sketch/sketch.h"
#include "strtab/strtab.h"


namespace cadxchg {

Document::Document(WORD zone)
    : zone_(zone), header_(zone ? static_cast<BYTE*>(DM_RECAdr(zone, kHeaderId)) : nullptr) {}

Document::~Document() {
    if (zone_) DM_Unlock(zone_);
}

std::string Document::text(int offset, int room) const {
    const char* p = reinterpret_cast<const char*>(header_ + offset);
    return std::string(p, strnlen(p, room - 1));
}

bool Document::setText(int offset, int room, const char* text) {
    size_t n = text ? std::strlen(text) : 0;
    if (n >= size_t(room)) return false;
    std::memset(header_ + offset, 0, room);
    if (n) std::memcpy(header_ + offset, text, n);
    return true;
}

namespace {

struct SchemaType {
    WORD index, kind;
    const char* name;
    int a, b, x;
    bool keyed;
};

const SchemaType kSchema[] = {
    {2, DM_KIND_RECORD, "HEADER", hdr::kSize, 0, 0, false},
    {3, DM_KIND_RECORD, "BLOCK", 104, 0, 0, true},
    {5, DM_KIND_RECORD, "INSERT", 71, 0, 0, false},
    {6, DM_KIND_RECORD, "STYLE", 69, 0, 0, true},
    {8, DM_KIND_RECORD, "LTYPE", 126, 0, 0, true},
    {10, DM_KIND_RECORD, "LAYER", 95, 0, 0, true},
    {12, DM_KIND_RECORD, "ATTDEF", 21, 0, 0, false},
    {13, DM_KIND_BYTES, "wNomAtt", 12, 0, 2, false},
    {14, DM_KIND_RECORD, "MLSTYLE", 206, 0, 0, true},
    {15, DM_KIND_RECORD, "MLINE", 85, 0, 0, false},
    {20, DM_KIND_RELATION, "BLK_INS", 3, 5, 0, false},
    {21, DM_KIND_RELATION, "BLK_ATT", 3, 12, 0, false},
    {22, DM_KIND_RELATION, "MLS_MLI", 14, 15, 0, false},
};

const WORD kEmptiedRecords[] = {3, 5, 6, 8, 10, 12, 14, 15};

// Drops the owned drawing, the export under way and the records, and renews the string table.
int resetDocument(Document& d) {
    if (WORD owned = d.word(hdr::kOwnedDrawing)) EG_FreeSketch(owned);
    d.setWord(hdr::kOwnedDrawing, 0);
    d.setWord(hdr::kDrawing, 0);
    if (WORD context = d.word(hdr::kContext)) dropContext(context);
    d.setWord(hdr::kContext, 0);
    int failed = 0;
    for (WORD record : kEmptiedRecords) failed |= DM_RECZer(d.zone(), record);
    if (WORD table = d.word(hdr::kStringTable)) ST_FreeStrTab(table);
    WORD table = WORD(ST_CreStrTab());
    d.setWord(hdr::kStringTable, table);
    if (!table) failed = 1;
    return failed ? report(3510, 1) : 0;
}

int freeDocument(WORD* zone) {
    int failed = 0;
    {
        Document d(*zone);
        if (!d.valid()) return report(3530, 1);
        failed |= resetDocument(d);
        for (int field : {hdr::kExportStore, hdr::kImportStore}) {
            WORD store = d.word(field);
            if (store) SDB_Free(&store);
            d.setWord(field, 0);
        }
        if (WORD table = d.word(hdr::kStringTable)) ST_FreeStrTab(table);
        d.setWord(hdr::kStringTable, 0);
    }
    failed |= DM_DatDst(1, zone);
    *zone = 0;
    return failed ? report(3530, 1) : 0;
}

// Reads the export set, then the import set: from the current folder first, and from the
// parameter directory when the current folder has no file.
int readParameterSets(WORD zone) {
    for (WORD set : {WORD(DXP_SET_EXPORT), WORD(DXP_SET_IMPORT)}) {
        int result = DXP_LirFicPar(zone, set, "");
        if (result == -1) result = DXP_LirFicPar(zone, set, nullptr);
        if (result > 0) return 1;
    }
    return 0;
}

WORD openDocument(const char* iniFile, const char* section) {
    WORD zone = DM_DatCre();
    if (!zone) return 0;
    int failed = 0;
    for (const SchemaType& t : kSchema) {
        failed |= DM_TypCre(zone, t.index, t.kind, t.name, t.a, t.b, t.x);
        if (t.keyed) failed |= DM_TypKyC(zone, t.index);
    }
    DWORD id = 0;
    int created = 0;
    if (failed || DM_RECCrf(zone, 2, 1, &id, &created) != 0 || id != kHeaderId) {
        DM_DatDst(1, &zone);
        return 0;
    }
    {
        Document d(zone);
        if (!d.valid()) failed = 1;
        if (!failed) {
            std::memset(d.header(), 0, hdr::kSize);
            failed = resetDocument(d);
        }
        if (!failed && iniFile) {
            char directory[hdr::kParamDirRoom] = "";
            GetPrivateProfileString(section ? section : "", "DXFPAR", "", directory, kMaxParamDir + 1, iniFile);
            d.setText(hdr::kParamDir, hdr::kParamDirRoom, directory);
            if (!directory[0]) report(3520, 3521, iniFile, section ? section : "");
        }
        if (!failed) {
            d.setWord(hdr::kExportStore, SDB_Create());
            d.setWord(hdr::kImportStore, SDB_Create());
            failed = !d.word(hdr::kExportStore) || !d.word(hdr::kImportStore);
        }
    }
    if (failed || readParameterSets(zone) != 0) {
        freeDocument(&zone);
        return 0;
    }
    DM_Unlock(zone);
    return zone;
}

} // namespace
} // namespace cadxchg

using namespace cadxchg;

extern "C" {

WORD DXM_IniDxfMem(const char* iniFile, const char* section) {
    WORD zone = openDocument(iniFile, section);
    if (!zone) report(3520, 1);
    return zone;
}

int DXM_EndDxfMem(WORD* document) {
    if (!document || !*document) return report(3530, 1);
    return freeDocument(document);
}

int DXM_ResetData(WORD document) {
    Document d(document);
    if (!d.valid() || resetDocument(d) != 0) return report(3540, 1);
    return 0;
}

int DXWM_IniSketchDxf(WORD document, WORD drawing, const char* dxfPath, DWORD mode) {
    Document d(document);
    if (!d.valid() || resetDocument(d) != 0) return report(2500, 1);
    d.setWord(hdr::kDrawing, drawing);
    // The path must fit the room of a work-file path; a longer one is refused, never cut.
    if (!dxfPath || !*dxfPath || std::strlen(dxfPath) > kMaxPath || !d.setText(hdr::kDxfPath, hdr::kDxfPathRoom, dxfPath)) {
        d.setWord(hdr::kDrawing, 0);
        return report(2500, 2502);
    }
    DWORD low = mode & 3, attdef = mode & 0xC;
    if (low >= 2 && attdef >= 8) {
        d.setWord(hdr::kDrawing, 0);
        return report(2500, 2501, mode);
    }
    foundation::storeU32(d.header() + hdr::kMode, mode);
    return 0;
}

} // extern "C"
