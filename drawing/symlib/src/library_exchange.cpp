// A library through the clipboard (format "H_Symlib", a flattened library), its general
// information, its debug dump and its packing.
#include "foundation/file_aside.h"
#include "symbol_names.h"
#include "symlib/symlib.h"
#include "symlib_internal.h"

namespace symlib {
namespace {

constexpr int kInfoArea = 2 * DM_INFO_SIZE; // the structure header, then the caller's block
constexpr int kDateOffset = 154, kDateSize = 12;

} // namespace
} // namespace symlib

using namespace symlib;

extern "C" {

DWORD BG_BibPack(DWORD library) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        forgetSymbolNames(zone); // occurrences are renumbered
        return DM_Pack(zone) != 0 ? report(560, 1) : 0;
    });
}

DWORD BG_BibToClip(DWORD library) {
    WORD device = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    if (!device) return report(585, 1);
    if (BG_BibToFlat(library, device) != 0) {
        DM_DevRemove(TRUE, &device);
        return report(585, 1);
    }
    // The device goes in every case; its block is the clipboard's once given.
    return DM_DevToClip(clipboardFormat, &device) != 0 ? report(585, 1) : 0;
}

WORD BG_ClipToBib(WORD mode) {
    if (mode != 10 && mode != 11) return report(590, 592), 0;
    const bool present = clipboardFormat && IsClipboardFormatAvailable(clipboardFormat);
    if (mode == 10) return present ? 1 : 0;
    if (!present) return report(590, 591), 0;
    WORD device = DM_ClipToDev(clipboardFormat);
    if (!device) return report(590, 1), 0;
    WORD library = BG_BibUnflat(device, nullptr);
    DM_DevRemove(FALSE, &device); // the block stays the clipboard's
    return library ? library : (report(590, 1), 0);
}

DWORD BG_Bib_Infos(DWORD library, WORD mode, char* date, BYTE* info) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        if (mode != 1 && mode != 2) return report(595, 491);
        if (!info) return report(595, 1);
        BYTE area[kInfoArea] = {};
        if (mode == 1) {
            if (DM_DatInf(zone, 0, kInfoArea, area) != 0) return report(595, 1);
            std::memcpy(info, area + DM_INFO_SIZE, DM_INFO_SIZE);
            if (date) {
                const size_t n = strnlen(reinterpret_cast<const char*>(area + kDateOffset), kDateSize - 1);
                std::memcpy(date, area + kDateOffset, n);
                date[n] = 0;
            }
            return 0;
        }
        if (DM_DatInf(zone, 0, DM_INFO_SIZE, area) != 0) return report(595, 1);
        std::memcpy(area + DM_INFO_SIZE, info, DM_INFO_SIZE);
        return DM_DatInf(zone, 1, kInfoArea, area) != 0 ? report(595, 1) : 0;
    });
}

DWORD BG_BibFicInf(LPCSTR fileName, BYTE* info) {
    if (!fileName || !info) return report(600, 1);
    OFSTRUCT of{};
    HFILE file = OpenFile(fileName, &of, OF_READ);
    if (file == HFILE_ERROR) return report(600, 1);
    BYTE area[kInfoArea] = {};
    const int failed = DM_RstInf(file, 0, kInfoArea, area);
    _lclose(file);
    if (failed) return report(600, 1);
    std::memcpy(info, area + DM_INFO_SIZE, DM_INFO_SIZE);
    return 0;
}

DWORD BG_BibToAsci(DWORD library, LPCSTR fileName, HFILE file) {
    if (fileName) {
        auto print = [library](HFILE out) { return BG_BibToAsci(library, nullptr, out) == 0; };
        return foundation::writeFileAside(fileName, print) ? 0 : report(550, 1);
    }
    return onLibrary(library, [&](WORD zone) -> DWORD {
        const int table = stringTableOf(zone);
        return table && DM_DatPrt(zone, WORD(table), file) == 0 ? 0 : report(550, 1);
    });
}

} // extern "C"
