// The flattened library: the data zone, one memory block per symbol graphic (symbols in
// occurrence order, those without a graphic skipped), then the string table. The zone
// read is always carried into a zone of this library's own schema, so that no record of
// the stream is trusted with a size this library did not declare.
#include <cstdio>
#include <string>

#include "foundation/file_aside.h"
#include "memguard/memguard.h"
#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "symbol_names.h"
#include "symlib/symlib.h"
#include "symlib_internal.h"

namespace symlib {
namespace {

struct Version {
    int major = 0, minor = 0;
};

Version versionOf(WORD zone) {
    BYTE info[DM_INFO_SIZE] = {};
    DM_DatInf(zone, 0, DM_INFO_SIZE, info);
    return Version{foundation::loadU16(info), foundation::loadU16(info + 2)};
}

// Writes a memory block of the guarded allocator on the device and frees it there.
bool writeBlock(WORD device, HGLOBAL block) {
    bool ok = block && DM_DevMemory(device, &block) == 0;
    if (block) _MEM_Free(block, "Bg_bib", __LINE__);
    return ok;
}

// Reads the next memory block of the device; the block is freed when `read` is done.
template <class Read> bool readBlock(WORD device, Read read) {
    HGLOBAL block = nullptr;
    if (DM_DevMemory(device, &block) != 0 || !block) return false;
    bool ok = read(block);
    _MEM_Free(block, "Bg_bib", __LINE__);
    return ok;
}

// Gives the symbol graphics and string table of the stream to a restored zone whose
// handles are those of the writing process.
// `owned` turns true once no handle of the writer is left in the zone.
bool readHandles(WORD zone, WORD device, bool& owned) {
    std::vector<DWORD> symbols;
    BYTE* header = static_cast<BYTE*>(DM_RECAdr(zone, kHeaderId));
    if (!header || !symbolsWithGraphics(zone, symbols)) return false;
    putWord(header + bib::kStringTable, 0);
    for (DWORD id : symbols) putWord(static_cast<BYTE*>(DM_RECAdr(zone, id)) + sym::kGraphic, 0);
    owned = true;
    for (DWORD id : symbols) {
        DWORD graphic = 0;
        if (!readBlock(device, [&](HGLOBAL b) { return (graphic = EG_ReadMemVCompact(b)) != 0; })) return false;
        putWord(static_cast<BYTE*>(DM_RECAdr(zone, id)) + sym::kGraphic, uint16_t(graphic));
    }
    int table = 0;
    if (!readBlock(device, [&](HGLOBAL b) { return (table = ST_ReadMemStrTab(b)) != 0; })) return false;
    putWord(static_cast<BYTE*>(DM_RECAdr(zone, kHeaderId)) + bib::kStringTable, uint16_t(table));
    return true;
}

} // namespace
} // namespace symlib

using namespace symlib;

extern "C" {

DWORD BG_BibToFlat(DWORD library, WORD device) {
    const WORD zone = WORD(library);
    std::vector<DWORD> symbols;
    const int table = stringTableOf(zone);
    bool ok = table && symbolsWithGraphics(zone, symbols);
    if (ok) {
        // The string table and the graphics follow the zone in the stream; the zone's
        // handles of them are this process's and travel as the stored handle value.
        foundation::StoredHandleFields handles;
        handles.add(static_cast<BYTE*>(DM_RECAdr(zone, kHeaderId)) + bib::kStringTable);
        for (DWORD id : symbols) handles.add(static_cast<BYTE*>(DM_RECAdr(zone, id)) + sym::kGraphic);
        ok = DM_Flat(zone, device) == 0;
    }
    for (DWORD id : symbols) {
        if (!ok) break;
        const BYTE* r = static_cast<const BYTE*>(DM_RECAdr(zone, id));
        ok = r && writeBlock(device, EG_WriteMemVCompact(foundation::loadU16(r + sym::kGraphic)));
    }
    ok = ok && writeBlock(device, ST_WriteMemStrTab(table));
    DM_Unlock(zone);
    return ok ? 0 : report(520, 1);
}

WORD BG_BibUnflat(WORD device, BYTE* updated) {
    if (updated) *updated = 0;
    WORD restored = DM_DatCre(), zone = 0;
    bool owned = false;
    auto fail = [&] {
        if (restored) DM_DatDst(1, &restored);
        // Until its handles are cleared, the zone names the writer's: dropped as it is.
        if (zone && owned) destroyLibrary(zone);
        else if (zone) DM_DatDst(1, &zone);
        return report(525, 1), WORD(0);
    };
    if (!restored || DM_Unflat(restored, device) != 0) return fail();
    const Version v = versionOf(restored);
    const bool current = v.major == kCurrentMajor && v.minor == kCurrentMinor;
    zone = DM_DatCre();
    if (!zone || BG_BibStruct(zone) != 0) return fail();
    if (!current) MSG_Debug("Mise \xe0 jour BIB...\n");
    if (DM_Update(restored, zone, TRUE) != 0) return fail();
    if (v.major < kCurrentMajor && BG_BibUpdate16to32(zone) != 0) return fail();
    if (!readHandles(zone, device, owned)) return fail();
    DM_DatDst(1, &restored);
    if (!current) {
        if (updated) *updated = 1;
        MSG_Debug("...FIN Mise \xe0 jour BIB\n");
    }
    forgetSymbolNames(zone);
    DM_Unlock(zone);
    return zone;
}

DWORD BG_BibFicSav(DWORD library, LPCSTR fileName, HFILE file) {
    if (!fileName) {
        WORD device = DM_DevCreFil(DM_DEV_WRITE, nullptr, file);
        if (!device) return report(540, 1);
        int failed = BG_BibToFlat(library, device) != 0;
        failed |= DM_DevRemove(TRUE, &device);
        return failed ? report(540, 1) : 0;
    }
    auto save = [library](HFILE out) { return BG_BibFicSav(library, nullptr, out) == 0; };
    return foundation::writeFileAside(fileName, save) ? 0 : report(540, 1);
}

WORD BG_BibFicRst(LPCSTR fileName, HFILE file, BYTE* updated) {
    if (updated) *updated = 0;
    WORD device = DM_DevCreFil(DM_DEV_READ, fileName, file);
    if (!device) return report(530, 1), 0;
    WORD library = BG_BibUnflat(device, updated);
    DM_DevRemove(TRUE, &device);
    return library ? library : (report(530, 1), 0);
}

} // extern "C"
