// The flattened drawing: tag, string table, data zone, generic symbol graphics and bitmaps,
// written through a device and read back. The zone read is always carried over into a
// zone of this library's own schema, so that no record of the stream is trusted with a
// size this library did not declare.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bitmaps.h"
#include "data_model.h"
#include "dib.h"
#include "export_support.h"
#include "foundation/file_aside.h"
#include "lifecycle.h"
#include "memguard/memguard.h"
#include "object_types.h"
#include "objects.h"
#include "old_format.h"
#include "selection.h"
#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "vcompact.h"

namespace sketch {
namespace {

constexpr int kStreamTagSize = 7;
constexpr const char* kTag = "SKTCH32";
constexpr const char* kOldTag = "Sketch2";
constexpr int kCurrentMajor = 32, kCurrentMinor = 2;

// The records of a type whose handle field is not 0, in occurrence order.
bool recordsWithHandle(WORD zone, WORD type, int offset, int width, std::vector<DWORD>& ids) {
    ids.clear();
    DWORD id = 0;
    for (int left = DM_RECNbr(zone, type); left >= 0; --left) {
        if (DM_RECNxt(zone, type, id, &id) != 0) return false;
        if (!id) return true;
        const BYTE* r = static_cast<const BYTE*>(DM_RECAdr(zone, id));
        if (!r) return false;
        if (width == 2 ? getU16(r + offset) != 0 : getU32(r + offset) != 0) ids.push_back(id);
    }
    return true;
}

struct Version {
    int major = 0, minor = 0;
};

Version versionOf(WORD zone) {
    BYTE info[DM_INFO_SIZE] = {};
    DM_DatInf(zone, 0, DM_INFO_SIZE, info);
    return Version{getU16(info), getU16(info + 2)};
}

void destroy(WORD& zone) {
    if (zone) DM_DatDst(1, &zone);
}

} // namespace

int IG_CommSktToFlat(WORD drawing, WORD device, BOOL pack) {
    if (IG_DataIsCompact(drawing)) {
        MSG_Debug("Sketch32 : Writing COMPACTs is refused now\n");
        return report(4700, 1);
    }
    if (pack && DM_Pack(drawing) != 0) return report(4700, 1);
    BYTE* header = headerOf(drawing);
    if (!header) return report(4700, 1);
    char tag[kStreamTagSize];
    std::memcpy(tag, kTag, kStreamTagSize);
    HGLOBAL table = ST_WriteMemStrTab(getU16(header + hdr::kStringTable));
    bool ok = table && DM_DevValue(device, kStreamTagSize, tag) == 0 && DM_DevMemory(device, &table) == 0;
    if (table) _MEM_Free(table, MEM_HERE);
    std::vector<DWORD> generics, bitmaps;
    ok = ok && recordsWithHandle(drawing, kSyg, kSygGraphics, 2, generics) &&
         recordsWithHandle(drawing, kBmp, kBmpMemory, 4, bitmaps);
    ok = ok && DM_Flat2(drawing, device, FALSE) == 0;
    for (DWORD id : generics) {
        if (!ok) break;
        BYTE record[64];
        WORD graphics = readRecord(drawing, id, record) ? getU16(record + kSygGraphics) : 0;
        ok = graphics && IG_VCptToFlat(device, graphics) == 0;
        if (graphics) SG_UnlockSeg(graphics);
    }
    for (DWORD id : bitmaps) {
        if (!ok) break;
        BYTE record[kObjectBufferSize];
        HGLOBAL bitmap = readRecord(drawing, id, record) ? dibHandle(getU32(record + kBmpMemory)) : nullptr;
        ok = bitmap && DM_DevMemory(device, &bitmap) == 0;
    }
    DM_Unlock(drawing);
    return ok ? 0 : report(4700, 1);
}

WORD IG_CommSktUnflat(WORD device, BOOL rebuild, int* status) {
    *status = 0;
    char tag[kStreamTagSize] = {};
    if (DM_DevValue(device, kStreamTagSize, tag) != 0 ||
        (std::memcmp(tag, kTag, kStreamTagSize) != 0 && std::memcmp(tag, kOldTag, kStreamTagSize) != 0))
        return report(4705, 7406), 0;
    HGLOBAL tableBlock = nullptr;
    if (DM_DevMemory(device, &tableBlock) != 0 || !tableBlock) return report(4705, 1), 0;
    int table = ST_ReadMemStrTab(tableBlock);
    _MEM_Free(tableBlock, MEM_HERE);
    if (!table) return report(4705, 1), 0;
    WORD restored = DM_DatCre(), zone = 0;
    // Until the writer's handles are cleared from the carried-over records they may name
    // graphics, bitmaps or a string table of a live drawing of this process: such a zone is
    // destroyed as bare records, never freed as a drawing.
    bool handlesOwned = false;
    auto fail = [&] {
        destroy(restored);
        if (zone) {
            BYTE* h = handlesOwned ? headerOf(zone) : nullptr;
            if (h && getU16(h + hdr::kStringTable) == table) table = 0;
            if (h) IG_DataFree(&zone);
            else destroy(zone);
        }
        if (table) ST_FreeStrTab(table);
        return report(4705, 1), WORD(0);
    };
    if (!restored || DM_Unflat(restored, device) != 0) return fail();
    Version v = versionOf(restored);
    bool compact = IG_DataIsCompact(restored) != 0;
    if (compact && v.major >= kCurrentMajor && !(v.major == kCurrentMajor && v.minor == kCurrentMinor)) {
        MSG_Debug("Data struct update on COMPACT refused\n");
        *status = -1;
        return fail();
    }
    // A 16-bit compact zone gets the field descriptors of its own layout and is carried
    // over like an extended one.
    if (compact && v.major < kCurrentMajor) {
        if (!IG_ConvCpt16toEtd32(restored)) return fail();
        compact = false;
    }
    // Carried over into this library's schema by field names: the stream's type table
    // declares record sizes that no reader here could check.
    zone = DM_DatCre();
    if (!zone || IG_DataStructure(zone, compact) != 0) return fail();
    const bool current = v.major == kCurrentMajor && v.minor == kCurrentMinor;
    if (!current) MSG_Debug("Mise \xe0 jour Sketch...\n");
    if (DM_Update(restored, zone, TRUE) != 0) return fail();
    if (!current) {
        *status = 1;
        DM_Verify(zone, 1);
        MSG_Debug("...FIN Mise \xe0 jour Sketch\n");
    }
    destroy(restored);
    if (v.major < kCurrentMajor && !IG_CommSkt16to32(zone)) return fail();
    BYTE* header = headerOf(zone);
    if (!header) return fail();
    // The handles of the writing process mean nothing here: cleared before anything can
    // fail, then replaced one by one from the stream.
    std::vector<DWORD> generics, bitmaps;
    if (!recordsWithHandle(zone, kSyg, kSygGraphics, 2, generics) ||
        !recordsWithHandle(zone, kBmp, kBmpMemory, 4, bitmaps))
        return fail();
    for (DWORD id : generics) putU16(static_cast<BYTE*>(DM_RECAdr(zone, id)) + kSygGraphics, 0);
    for (DWORD id : bitmaps) putU32(static_cast<BYTE*>(DM_RECAdr(zone, id)) + kBmpMemory, 0);
    putU16(header + hdr::kStringTable, uint32_t(table));
    handlesOwned = true;
    for (DWORD id : generics) {
        WORD graphics = IG_VCptFromFlat(device);
        if (!graphics) return fail();
        SG_UnlockSeg(graphics);
        putU16(static_cast<BYTE*>(DM_RECAdr(zone, id)) + kSygGraphics, graphics);
    }
    for (DWORD id : bitmaps) {
        HGLOBAL bitmap = nullptr;
        if (DM_DevMemory(device, &bitmap) != 0 || !bitmap) return fail();
        // A look at the block just read, locked and unlocked in one breath: the guard's own
        // lock count has nothing to watch here, and its calls cost more than the check.
        const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(bitmap));
        bool picture = bytes && dibLayout(bytes, GlobalSize(bitmap), nullptr);
        if (bytes) GlobalUnlock(bitmap);
        if (!picture) {
            _MEM_Free(bitmap, MEM_HERE);
            return fail();
        }
        putU32(static_cast<BYTE*>(DM_RECAdr(zone, id)) + kBmpMemory, dibValue(bitmap));
    }
    header = headerOf(zone);
    if (rebuild && (IG_ListSelMakRct(zone, header, 0xFFFFFFFF, nullptr, nullptr) != 0 ||
                    IG_ListAffMakRct(zone, header, 0xFFFFFFFF, nullptr, nullptr) != 0))
        return fail();
    SG_SetType(zone, compact ? kCompactLabel : kExtendedLabel);
    DM_Unlock(zone);
    return zone;
}

int IG_CommSktToFile(WORD drawing, LPCSTR fileName, HFILE file) {
    // Refused before the device exists: its stream header would already be in the file.
    if (IG_DataIsCompact(drawing)) {
        MSG_Debug("Sketch32 : Writing COMPACTs is refused now\n");
        return report(4710, 1);
    }
    if (!fileName) {
        WORD device = DM_DevCreFil(DM_DEV_WRITE, nullptr, file);
        if (!device) return report(4710, 1);
        int failed = IG_CommSktToFlat(drawing, device, FALSE);
        failed |= DM_DevRemove(TRUE, &device);
        return failed ? report(4710, 1) : 0;
    }
    auto save = [drawing](HFILE out) { return IG_CommSktToFile(drawing, nullptr, out) == 0; };
    return foundation::writeFileAside(fileName, save) ? 0 : report(4710, 1);
}

WORD IG_CommFileToSkt(LPCSTR fileName, HFILE file, int* status) {
    *status = 0;
    WORD device = DM_DevCreFil(DM_DEV_READ, fileName, file);
    if (!device) return report(4715, 1), 0;
    WORD drawing = IG_CommSktUnflat(device, TRUE, status);
    DM_DevRemove(TRUE, &device);
    if (!drawing) return report(4715, 1), 0;
    return drawing;
}

} // namespace sketch

using namespace sketch;

extern "C" {

WORD EG_ReadFileSketch(HFILE file) {
    int status = 0;
    LONG start = _llseek(file, 0, FILE_CURRENT);
    WORD drawing = IG_CommFileToSkt(nullptr, file, &status);
    if (drawing) return drawing;
    if (status == -1 || start < 0) return WORD(exportFailed("EG_ReadFileSketch"));
    // Not a drawing stream: perhaps a drawing of the old native format.
    MSG_Debug("Lecture ancien Sketch...");
    drawing = readOldFile(file, start);
    if (!drawing) return WORD(exportFailed("EG_ReadFileSketch"));
    MSG_Debug(" ...OK\n");
    return drawing;
}

int EG_WriteFileSketch(WORD drawing, HFILE file) {
    if (!headerOf(drawing)) return exportFailed("EG_WriteFileSketch");
    DM_Unlock(drawing);
    if (IG_CommSktToFile(drawing, nullptr, file) != 0) return exportFailed("EG_WriteFileSketch");
    return 1;
}

WORD EG_ReadMemSketch(HGLOBAL block) {
    WORD device = block ? DM_DevCreMem(DM_DEV_READ, block) : 0;
    if (!device) return WORD(exportFailed("EG_ReadMemSketch"));
    int status = 0;
    WORD drawing = IG_CommSktUnflat(device, FALSE, &status);
    DM_DevRemove(FALSE, &device);
    if (drawing) return drawing;
    if (status == -1) return WORD(exportFailed("EG_ReadMemSketch"));
    // Not a drawing stream (an old clipboard block, format 99): a 16-bit compact image,
    // converted through the image's own checks.
    MSG_Debug("CLIPBOARD ancien Sketch...");
    const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(block));
    drawing = bytes ? IG_CompactOldToNew(0, nullptr, bytes, GlobalSize(block)) : 0;
    if (bytes) GlobalUnlock(block);
    MSG_Debug(drawing ? " ...OK\n" : " ...ERR\n");
    return drawing;
}

HGLOBAL EG_WriteMemSketch(WORD drawing) {
    // A write device always starts a block of its own.
    WORD device = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    if (!device) return exportFailed("EG_WriteMemSketch"), nullptr;
    int failed = IG_CommSktToFlat(drawing, device, TRUE);
    HGLOBAL block = DM_DevHandle(device);
    DM_DevRemove(FALSE, &device);
    if (failed) {
        if (block) _MEM_Free(block, MEM_HERE);
        return exportFailed("EG_WriteMemSketch"), nullptr;
    }
    return block;
}

int EG_SetClipboardData(HGLOBAL* block) {
    if (!block) return exportFailed("EG_SetClipboardData");
    MSG_Debug("On donne h=%x au Clipboard...\n", unsigned(uintptr_t(*block)));
    if (!SetClipboardData(clipboardFormat, *block)) return exportFailed("EG_SetClipboardData");
    *block = nullptr;
    return 1;
}

HANDLE EG_GetClipboardData(void) {
    for (UINT format : {clipboardFormat, clipboardFormatOld, 99u})
        if (format && IsClipboardFormatAvailable(format))
            if (HANDLE data = GetClipboardData(format)) return data;
    return nullptr;
}

} // extern "C"
