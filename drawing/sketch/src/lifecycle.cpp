// Drawings created, freed, duplicated with their own string table, graphics and bitmaps,
// their settings copied, their form changed, and the lifecycle exports.
#include <cstring>

#include "bitmaps.h"
#include "data_model.h"
#include "dib.h"
#include "export_support.h"
#include "lifecycle.h"
#include "memguard/memguard.h"
#include "object_types.h"
#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "vcompact.h"

namespace sketch {
namespace {

// Calls visit(id, record) for every record of a type in occurrence order; false when the
// walk failed.
template <class Visit> bool forEachRecord(WORD zone, WORD type, Visit visit) {
    DWORD id = 0;
    for (int left = DM_RECNbr(zone, type); left >= 0; --left) {
        if (DM_RECNxt(zone, type, id, &id) != 0) return false;
        if (!id) return true;
        BYTE* record = static_cast<BYTE*>(DM_RECAdr(zone, id));
        if (!record || !visit(id, record)) return false;
    }
    return true;
}

} // namespace

BYTE trueTypeCharset = 1;

WORD IG_DataNew(WORD templateDrawing, BOOL compact) {
    WORD zone = DM_DatCre();
    if (!zone) return report(1760, 1), 0;
    bool ok;
    if (!templateDrawing) {
        ok = IG_DataStructure(zone, compact) == 0 && IG_DataOperation(zone, nullptr, 1) == 0;
    } else {
        ok = DM_CopGen(zone, templateDrawing, 2) == 0 && IG_DataOperation(zone, nullptr, 1) == 0;
        if (ok) compact ? IG_DataEtdMakCpt(zone) : IG_DataCptMakEtd(zone);
    }
    if (!ok) {
        if (DM_RECExi(zone, kHeaderId)) IG_DataFree(&zone);
        else DM_DatDst(1, &zone);
        return report(1760, 1), 0;
    }
    SG_SetType(zone, IG_DataIsCompact(zone) ? kCompactLabel : kExtendedLabel);
    DM_Unlock(zone);
    return zone;
}

int IG_DataFree(WORD* drawing) {
    if (!drawing || !*drawing || !headerOf(*drawing)) {
        MSG_Debug("Cannot find dwidSktC here!\n");
        return report(1765, 1);
    }
    WORD zone = *drawing;
    DM_Unlock(zone);
    int failed = freeDrawing(zone);
    *drawing = 0;
    return failed ? report(1765, 1) : 0;
}

WORD IG_DataDuplicate(WORD drawing, const BYTE* header) {
    WORD copy = DM_DatCre();
    if (!copy) return report(1755, 1), 0;
    if (DM_Copy(copy, drawing) != 0) {
        DM_DatDst(1, &copy);
        return report(1755, 1), 0;
    }
    BYTE* h = headerOf(copy);
    if (!h) {
        DM_DatDst(1, &copy);
        return report(1755, 1), 0;
    }
    // Until each is replaced, the copy holds the source's handles: they are cleared first,
    // so that freeing a half-made copy frees only what is its own.
    putU16(h + hdr::kStringTable, 0);
    forEachRecord(copy, kSyg, [](DWORD, BYTE* r) { return putU16(r + kSygGraphics, 0), true; });
    forEachRecord(copy, kBmp, [](DWORD, BYTE* r) { return putU32(r + kBmpMemory, 0), true; });
    auto fail = [&] {
        DM_Unlock(copy);
        IG_DataFree(&copy);
        return report(1755, 1), WORD(0);
    };
    int table = ST_DuplicateStrTab(getU16(header + hdr::kStringTable));
    if (!table) return fail();
    putU16(headerOf(copy) + hdr::kStringTable, uint32_t(table));
    MSG_Debug("IG_DataDuplicate : Cre Stab=%x\n", table);
    bool ok = forEachRecord(drawing, kSyg, [&](DWORD id, BYTE* r) {
        WORD graphics = getU16(r + kSygGraphics);
        if (!graphics) return true;
        WORD duplicate = IG_VCptCopy(graphics);
        SG_UnlockSeg(graphics);
        BYTE* target = static_cast<BYTE*>(DM_RECAdr(copy, id));
        if (!duplicate || !target) return duplicate && IG_VCptFree(&duplicate), false;
        SG_UnlockSeg(duplicate);
        putU16(target + kSygGraphics, duplicate);
        return true;
    });
    ok = ok && forEachRecord(drawing, kBmp, [&](DWORD id, BYTE* r) {
        DWORD bitmap = getU32(r + kBmpMemory);
        if (!bitmap) return true;
        HGLOBAL duplicate = DIB_Duplicate(dibHandle(bitmap), FALSE);
        BYTE* target = static_cast<BYTE*>(DM_RECAdr(copy, id));
        if (!duplicate || !target) return duplicate && _MEM_Free(duplicate, MEM_HERE), false;
        putU32(target + kBmpMemory, dibValue(duplicate));
        return true;
    });
    if (!ok) return fail();
    DM_Unlock(copy);
    return copy;
}

int IG_DataCopHeader(const BYTE* source, BYTE* target) {
    struct Range {
        int first, last;
    };
    static constexpr Range kSettings[] = {{14, 21}, {30, 39}, {42, 56}, {112, 159}, {194, 209}, {211, 212}};
    for (const Range& r : kSettings) std::memcpy(target + r.first, source + r.first, size_t(r.last - r.first + 1));
    return 0;
}

} // namespace sketch

using namespace sketch;

extern "C" {

WORD EG_InitSketch(void) {
    WORD drawing = IG_DataNew(0, FALSE);
    if (!drawing) return WORD(exportFailed("EG_InitSketch"));
    return drawing;
}

WORD EG_CopySketch(WORD drawing) {
    DrawingAccess d(drawing);
    WORD copy = d ? IG_DataDuplicate(drawing, d.header()) : 0;
    if (!copy) return WORD(exportFailed("EG_CopySketch"));
    char type[41] = {};
    SG_GetType(drawing, sizeof type, type);
    SG_SetType(copy, type);
    return copy;
}

int EG_CopySketchData(WORD source, WORD target) {
    DrawingAccess s(source);
    if (!s) return exportFailed("EG_CopySketchData");
    DrawingAccess t(target);
    if (!t) return exportFailed("EG_CopySketchData");
    IG_DataCopHeader(s.header(), t.header());
    return 1;
}

int EG_FreeSketch(WORD drawing) { return IG_DataFree(&drawing) ? 1 : 0; }

int EG_VerifySketch(WORD drawing) {
    DrawingAccess d(drawing);
    if (!d) return MSG_Debug("Err. EG_VerifySketch\n"), 1;
    return 0;
}

int EG_ChangeEtdToCpt(WORD drawing) {
    DrawingAccess d(drawing);
    if (!d || IG_DataEtdMakCpt(drawing) != 0) return exportFailed("EG_ChangeEtdToCpt");
    SG_SetType(drawing, kCompactLabel);
    return 1;
}

int EG_ChangeCptToEtd(WORD drawing) {
    DrawingAccess d(drawing);
    if (!d || IG_DataCptMakEtd(drawing) != 0) return exportFailed("EG_ChangeCptToEtd");
    SG_SetType(drawing, kExtendedLabel);
    return 1;
}

int EG_GlobalSetBYTE(int code, const BYTE* newValue, BYTE* oldValue) {
    if (code != 1) {
        MSG_Debug("EG_GlobalSetBYTE : Code variable inconnu");
        return 0;
    }
    if (oldValue) *oldValue = trueTypeCharset;
    if (newValue) trueTypeCharset = *newValue;
    return 1;
}

int EG_WriteAsciiDebug(WORD drawing, const char* fileName, HFILE file) {
    DrawingAccess d(drawing);
    if (!d) return exportFailed("EG_WriteAsciiDebug");
    HFILE out = file;
    if (fileName) {
        OFSTRUCT info{};
        out = OpenFile(fileName, &info, OF_CREATE | OF_WRITE);
        if (out == HFILE_ERROR) return exportFailed("EG_WriteAsciiDebug");
    }
    DM_DatPrt(drawing, getU16(d.header() + hdr::kStringTable), out);
    if (fileName) _lclose(out);
    return 1;
}

} // extern "C"
