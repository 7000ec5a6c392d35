// A folio's life: creation, deletion (refused for a modified folio unless forced),
// compaction, duplication and its general information.
#include <array>
#include <map>

#include "sketch/sketch.h"
#include "symlib/symlib.h"
#include "sheetset_internal.h"

namespace sheetset {

// Connection types are known by their occurrence number, which packing would renumber:
// they are set aside and put back at their codes around the zone's packing.
int packFolioZone(WORD folio) {
    forgetFolioIndex(folio); // packing renumbers the entities
    std::vector<DWORD> types;
    if (!recordsOf(folio, kSig, types)) return 1;
    std::vector<std::pair<WORD, std::array<BYTE, sig::kSize>>> kept;
    for (DWORD t : types) {
        std::array<BYTE, sig::kSize> image{};
        if (DM_RECSwp(folio, t, 0, image.data()) != 0) return 1;
        kept.emplace_back(occurrenceOf(t), image);
    }
    if (DM_RECZer(folio, kSig) != 0 || DM_Pack(folio) != 0) return 1;
    for (auto& [code, image] : kept) {
        DWORD id = 0;
        int created = 0;
        if (DM_RECCrf(folio, kSig, code, &id, &created) != 0 || DM_RECSwp(folio, id, 1, image.data()) != 0) return 1;
    }
    return 0;
}

int compactFolio(WORD folio) {
    return compactLibrary(folio, [folio] { return packFolioZone(folio); }) ? report(1055, 1) : 0;
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

WORD FL_FolCreate(DWORD, BOOL withDrawing) {
    WORD folio = DM_DatCre();
    if (!folio) return report(1020, 1), 0;
    if (SG_SetType(folio, "Sheetset") != 0 || iFL_FolStructure(folio) != 0 ||
        iFL_FolDataManip(folio, 1, withDrawing) != 0) {
        DM_DatDst(1, &folio);
        return report(1020, 1), 0;
    }
    DM_Unlock(folio);
    return folio;
}

int FL_FolDelete(DWORD handle, BOOL force) {
    WORD folio = WORD(handle);
    DWORD mask = 0;
    if (DM_GetMsq(folio, 1, &mask) != 0) return fail(1050, 1);
    if ((mask & 1) && !force) {
        DM_Unlock(folio);
        return -1;
    }
    if (iFL_FolDataManip(folio, 2, FALSE) != 0 || DM_DatDst(1, &folio) != 0) return fail(1050, 1);
    return 0;
}

int FL_FolCompact(DWORD handle) {
    const WORD folio = WORD(handle);
    if (compactFolio(folio) != 0) return fail(1055, 1);
    DM_Unlock(folio);
    return 0;
}

int FL_FolInfos(DWORD handle, WORD operation, char* date, BYTE* client) {
    const WORD folio = WORD(handle);
    if (operation != 1 && operation != 2) return fail(1315, 1596);
    if (!client) return fail(1315, 1);
    BYTE info[kInfoBlockSize] = {};
    if (DM_DatInf(folio, 0, kInfoBlockSize, info) != 0) return fail(1315, 1);
    if (operation == 1) {
        std::memcpy(client, info + DM_INFO_SIZE, DM_INFO_SIZE);
        if (date) std::memcpy(date, info + 154, 12), date[11] = 0;
    } else {
        std::memcpy(info + DM_INFO_SIZE, client, DM_INFO_SIZE);
        if (DM_DatInf(folio, 1, kInfoBlockSize, info) != 0) return fail(1315, 1);
    }
    DM_Unlock(folio);
    return 0;
}

WORD FL_FolDuplicate(DWORD handle) {
    const WORD folio = WORD(handle);
    WORD copy = DM_DatCre();
    if (!copy) return report(1345, 1), 0;
    if (DM_Copy(copy, folio) != 0) {
        DM_DatDst(1, &copy);
        return report(1345, 1), 0;
    }
    // The copied records still name the original's drawing, library and group graphics:
    // they are cleared before anything can fail, so that a failed copy frees only its own.
    std::vector<DWORD> groups;
    BYTE* h = header(copy);
    if (!h || !recordsOf(copy, kGrp, groups)) {
        DM_DatDst(1, &copy);
        return report(1345, 1), 0;
    }
    const WORD drawing = u16(h + fol::kSketch), library = u16(h + fol::kSymlib);
    put16(h + fol::kSketch, 0), put16(h + fol::kSymlib, 0), put16(h + fol::kStrTab, 0);
    put16(h + fol::kStCompact, 0);
    // The silhouette's graphics are the original's too: the copy's cursor shows its members.
    if (dropSilhouette(copy, false) != 0) {
        DM_DatDst(1, &copy);
        return report(1345, 1), 0;
    }
    std::vector<DWORD> graphics;
    for (DWORD g : groups) {
        BYTE* r = record(copy, g);
        graphics.push_back(u16(r + grp::kCompact));
        put16(r + grp::kCompact, 0);
    }
    bool ok = true;
    if (drawing) {
        const WORD drawingCopy = EG_CopySketch(drawing);
        ok = drawingCopy != 0;
        put16(header(copy) + fol::kSketch, drawingCopy);
    }
    const WORD libraryCopy = ok ? BG_BibCopy(library) : 0;
    ok = ok && libraryCopy;
    if (ok) {
        put16(header(copy) + fol::kSymlib, libraryCopy);
        put16(header(copy) + fol::kStrTab, BG_BibStrTab(libraryCopy));
    }
    for (size_t i = 0; ok && i < groups.size(); ++i) {
        if (!graphics[i]) continue;
        const DWORD compact = EG_VCompactCopy(graphics[i]);
        ok = compact != 0;
        put16(record(copy, groups[i]) + grp::kCompact, compact);
    }
    DM_Unlock(folio);
    if (!ok) {
        iFL_FolDataManip(copy, 2, FALSE);
        DM_DatDst(1, &copy);
        return report(1345, 1), 0;
    }
    DM_Unlock(copy);
    return copy;
}

} // extern "C"
