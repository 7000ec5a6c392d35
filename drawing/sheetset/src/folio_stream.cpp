// The flattened folio and its carriers: files (written aside, then renamed), the open
// files of the client's own documents, and the clipboard. The stream is the zone, the
// library, one segment per group graphic and the drawing's memory block; the file and
// clipboard forms put a 12-byte prefix before it (the 32-bit mark and the client's origin).
#include <cstdio>
#include <string>

#include "foundation/file_aside.h"
#include "memguard/memguard.h"
#include "sketch/sketch.h"
#include "symlib/symlib.h"
#include "toolbelt/geometry.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

struct Version {
    int major = 0, minor = 0;
};

Version versionOf(WORD zone) {
    BYTE info[DM_INFO_SIZE] = {};
    DM_DatInf(zone, 0, DM_INFO_SIZE, info);
    Version v{u16(info), u16(info + 2)};
    for (int steps = 0; v.minor && v.minor < 100 && steps < 3; ++steps) v.minor *= 10;
    return v;
}

int writePrefix(WORD device, const POINT* origin) {
    BYTE prefix[12] = {0xFF, 0xFF, 0xFF, 0xFF};
    if (origin) storePoint(prefix + 4, *origin);
    return DM_DevValue(device, sizeof prefix, prefix);
}

int readPrefix(WORD device, POINT* origin) {
    BYTE mark[4] = {};
    if (DM_DevValue(device, 4, mark) != 0) return 1;
    POINT p{};
    if (u16(mark) == 0xFFFF && u16(mark + 2) == 0xFFFF) {
        BYTE point[8] = {};
        if (DM_DevValue(device, 8, point) != 0) return 1;
        p = loadPoint(point);
    } else {
        const short old[2] = {short(u16(mark)), short(u16(mark + 2))};
        QO_Pt16to32(old, &p);
    }
    if (origin) *origin = p;
    return 0;
}

// The groups whose graphic handle is set, in record order.
bool groupsWithGraphics(WORD folio, std::vector<DWORD>& out) {
    std::vector<DWORD> groups;
    if (!recordsOf(folio, kGrp, groups)) return false;
    out.clear();
    for (DWORD g : groups)
        if (const BYTE* r = record(folio, g); r && u16(r + grp::kCompact)) out.push_back(g);
    return true;
}

bool fixedRecordsExist(WORD folio) {
    for (DWORD id : {kHeaderId, kFrameId, kSelectionId, kStandardId})
        if (!DM_RECExi(folio, id)) return false;
    return true;
}

// Gives the library, the group graphics and the drawing of the stream to a zone whose
// handles are those of the writing process. `owned` turns true once none is left.
bool readHandles(WORD folio, WORD device, WORD library, bool& owned) {
    std::vector<DWORD> groups;
    BYTE* h = header(folio);
    if (!h || !groupsWithGraphics(folio, groups)) return false;
    const bool withDrawing = u16(h + fol::kSketch) != 0;
    for (int field : {fol::kSketch, fol::kSymlib, fol::kStrTab, fol::kStCompact}) put16(h + field, 0);
    put32(h + fol::kStSilh, 0);
    clearCallbacks(h);
    for (DWORD g : groups) put16(record(folio, g) + grp::kCompact, 0);
    owned = true;
    put16(h + fol::kSymlib, library);
    for (DWORD g : groups) {
        WORD graphic = 0;
        if (DM_DevSegmnt(device, &graphic) != 0 || !graphic) return false;
        RECT r{};
        if (!EG_VCompactGetRect(graphic, FALSE, &r) && iFL_FolGrpEgToEg2(&graphic) != 0) return false;
        put16(record(folio, g) + grp::kCompact, graphic);
    }
    put16(header(folio) + fol::kStrTab, BG_BibStrTab(library));
    HGLOBAL block = nullptr;
    if (DM_DevMemory(device, &block) != 0) return false;
    WORD drawing = 0;
    if (withDrawing && block) drawing = EG_ReadMemSketch(block);
    else if (withDrawing) {
        drawing = EG_InitSketch();
        MSG_Debug("Sheetset32 : Pas de lecture de segment Sketch\n");
    }
    if (block) _MEM_Free(block, MEM_HERE);
    if (withDrawing && !drawing) return false;
    put16(header(folio) + fol::kSketch, drawing);
    return true;
}

} // namespace

int FL_FolToFlat(WORD folio, WORD device) {
    if (deleteCursor(folio) != 0 || compactFolio(folio) != 0) return report(1290, 1);
    const BYTE* h = header(folio);
    std::vector<DWORD> groups;
    if (!h || !groupsWithGraphics(folio, groups)) return report(1290, 1);
    const WORD library = u16(h + fol::kSymlib), drawing = u16(h + fol::kSketch);
    {
        // The library, the group graphics and the drawing follow the zone in the stream; the
        // zone's handles of them are this process's and travel as the stored handle value.
        foundation::StoredHandleFields handles;
        for (int field : {fol::kSketch, fol::kStrTab, fol::kSymlib, fol::kStCompact}) handles.add(header(folio) + field);
        for (DWORD g : groups) handles.add(record(folio, g) + grp::kCompact);
        if (DM_Flat(folio, device) != 0) return report(1290, 1);
    }
    if (BG_BibToFlat(library, device) != 0) return report(1290, 1);
    for (DWORD g : groups) {
        WORD graphic = u16(record(folio, g) + grp::kCompact);
        if (DM_DevSegmnt(device, &graphic) != 0) return report(1290, 1);
    }
    HGLOBAL block = nullptr;
    if (drawing && EG_IsObjectNull(drawing) == 0 && !(block = EG_WriteMemSketch(drawing))) return report(1290, 1);
    const int failed = DM_DevMemory(device, &block);
    if (block) _MEM_Free(block, MEM_HERE);
    return failed ? report(1290, 1) : 0;
}

WORD FL_FolUnflat(WORD device, BYTE* updated) {
    if (updated) *updated = 0;
    WORD restored = DM_DatCre(), folio = 0, library = 0;
    bool owned = false;
    auto failure = [&] {
        if (restored) DM_DatDst(1, &restored);
        if (folio && owned) iFL_FolDataManip(folio, 2, FALSE);
        else if (library) BG_BibDelete(&library);
        if (folio) DM_DatDst(1, &folio);
        return report(1295, 1), WORD(0);
    };
    if (!restored || DM_Unflat(restored, device) != 0) return failure();
    library = BG_BibUnflat(device, updated);
    if (!library) return failure();
    // The zone read is always carried into a zone of this library's own schema, so that no
    // record of the stream is trusted with a size this library did not declare.
    const Version v = versionOf(restored);
    const bool current = v.major == kCurrentMajor && v.minor == kCurrentMinor;
    folio = DM_DatCre();
    if (!folio || SG_SetType(folio, "Sheetset") != 0 || iFL_FolStructure(folio) != 0) return failure();
    if (current ? DM_Update(restored, folio, TRUE) != 0 : iFL_FolUpdate(restored, v.major, v.minor, folio) != 0)
        return failure();
    DM_DatDst(1, &restored);
    if (!fixedRecordsExist(folio) || !readHandles(folio, device, library, owned)) return failure();
    if (!current) {
        if (updated) *updated = 1;
        MSG_Debug("...FIN Mise \xe0 jour FOLIO\n");
    }
    return folio;
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_FolFicSav(LPCSTR fileName, HFILE file, DWORD handle, BOOL emptySel, const POINT* origin, RECT* redraw) {
    const WORD folio = WORD(handle);
    if (fileName) {
        int failed = 0;
        auto save = [&](HFILE out) {
            failed = FL_FolFicSav(nullptr, out, handle, emptySel, origin, redraw);
            return failed == 0;
        };
        if (foundation::writeFileAside(fileName, save)) return 0;
        return failed ? failed : fail(1040, 1);
    }
    WORD device = DM_DevCreFil(DM_DEV_WRITE, nullptr, file);
    if (!device) return fail(1040, 1);
    int failed = deleteStandard(folio);
    if (!failed && emptySel) failed = emptySelection(folio, redraw);
    failed = failed || writePrefix(device, origin) != 0 || FL_FolToFlat(folio, device) != 0;
    DM_Unlock(folio);
    failed |= DM_DevRemove(TRUE, &device);
    return failed ? fail(1040, 1) : 0;
}

WORD FL_FolFicRst(LPCSTR fileName, HFILE file, BOOL emptySel, POINT* origin, BYTE* updated) {
    if (updated) *updated = 0;
    WORD device = DM_DevCreFil(DM_DEV_READ, fileName, file);
    if (!device) return report(1030, 1), 0;
    POINT read{};
    WORD folio = readPrefix(device, &read) == 0 ? FL_FolUnflat(device, updated) : 0;
    if (folio && emptySel && emptySelection(folio, nullptr) != 0) FL_FolDelete(folio, TRUE), folio = 0;
    DM_DevRemove(TRUE, &device);
    if (!folio) return report(1030, 1), 0;
    if (origin) *origin = read;
    DM_Unlock(folio);
    return folio;
}

int FL_FolToClip(DWORD handle, const POINT* origin, BOOL emptySel, RECT* redraw) {
    const WORD folio = WORD(handle);
    if (!origin) return fail(1300, 1);
    WORD device = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    if (!device) return fail(1300, 1);
    int failed = emptySel ? emptySelection(folio, redraw) : 0;
    failed = failed || writePrefix(device, origin) != 0 || FL_FolToFlat(folio, device) != 0 ||
             DM_DevToClip(clipboardFormat, &device) != 0;
    if (device) DM_DevRemove(TRUE, &device);
    if (failed) return fail(1300, 1);
    DM_Unlock(folio);
    return 0;
}

DWORD FL_ClipToFol(WORD mode, BOOL emptySel, POINT* origin) {
    if (mode == 1) return IsClipboardFormatAvailable(clipboardFormat) ? 1 : 0;
    if (mode != 2) return report(1305, 1307), 0;
    if (!origin) return report(1305, 1), 0;
    if (!IsClipboardFormatAvailable(clipboardFormat)) return report(1305, 1306), 0;
    WORD device = DM_ClipToDev(clipboardFormat);
    if (!device) return report(1305, 1), 0;
    WORD folio = readPrefix(device, origin) == 0 ? FL_FolUnflat(device, nullptr) : 0;
    if (folio && emptySel && emptySelection(folio, nullptr) != 0) FL_FolDelete(folio, TRUE), folio = 0;
    DM_DevRemove(FALSE, &device);
    if (!folio) return report(1305, 1), 0;
    DM_Unlock(folio);
    return folio;
}

int FL_FolFicGetInf(LPCSTR fileName, BYTE* client) {
    if (!fileName || !client) return fail(1320, 1);
    // The information block is read where the save writes it: after the prefix.
    WORD device = DM_DevCreFil(DM_DEV_READ, fileName, 0);
    if (!device) return fail(1320, 1);
    WORD zone = DM_DatCre();
    BYTE info[kInfoBlockSize] = {};
    const bool ok = zone && readPrefix(device, nullptr) == 0 && DM_Unflat(zone, device) == 0 &&
                    DM_DatInf(zone, 0, kInfoBlockSize, info) == 0;
    if (zone) DM_DatDst(1, &zone);
    DM_DevRemove(TRUE, &device);
    if (!ok) return fail(1320, 1);
    std::memcpy(client, info + DM_INFO_SIZE, DM_INFO_SIZE);
    return 0;
}

int FL_FolPrintAsci(DWORD handle, LPCSTR fileName, HFILE file) {
    const WORD folio = WORD(handle);
    HFILE out = fileName ? _lcreat(fileName, 0) : file;
    if (out == HFILE_ERROR) return fail(1310, 1);
    const BYTE* h = header(folio);
    int failed = !h || DM_DatPrt(folio, h ? u16(h + fol::kStrTab) : 0, out) != 0;
    failed = failed || BG_BibToAsci(u16(header(folio) + fol::kSymlib), nullptr, out) != 0;
    if (fileName) _lclose(out);
    if (failed) return fail(1310, 1);
    DM_Unlock(folio);
    return 0;
}

} // extern "C"
