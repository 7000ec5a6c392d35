// The maker-catalogue inquiries: visibility of catalogues and hierarchy nodes, the
// hierarchy walked by a path of node names, the models under a node, and the description
// of a model (characteristics, values, combinations, accessories, name) and of a
// catalogue (date, name and version). A code names a maker catalogue or a chapter of one
// (then used inside its first owning catalogue). Exported by name.
#pragma once

#include "catx/catx_exports.h"
#include "catx/catx_maker_records.h"

extern "C" {

// Visibility of a catalogue or chapter.
CATX_EXPORT short CATX_CstrInqCatVis(LPCSTR code, WORD* visibility);
CATX_EXPORT short CATX_CstrSetCatVis(LPCSTR code, WORD visibility);

// A path names a node by the names of its levels from the top, separated by `separator`;
// the empty path is the top. Mode: CATX_HIER_MODE. The exports ending in 2 take the
// separator's address.
CATX_EXPORT short CATX_CstrInqHierVis(LPCSTR code, LPCSTR path, WORD mode, char separator, WORD* visibility);
CATX_EXPORT short CATX_CstrInqHierVis2(LPCSTR code, LPCSTR path, WORD mode, const char* separator,
                                       WORD* visibility);
CATX_EXPORT short CATX_CstrInqHierCat(LPCSTR code, WORD mode, LPCSTR path, char separator, WORD capacity,
                                      WORD* kind, WORD* count, CatxLevelRecord* records);
CATX_EXPORT short CATX_CstrInqHierCat2(LPCSTR code, WORD mode, LPCSTR path, const char* separator, WORD capacity,
                                       WORD* kind, WORD* count, CatxLevelRecord* records);
CATX_EXPORT short CATX_CstrInqNbHierCat(LPCSTR code, WORD mode, LPCSTR path, char separator, WORD* count);
CATX_EXPORT short CATX_CstrInqNbHierCat2(LPCSTR code, WORD mode, LPCSTR path, const char* separator, WORD* count);
CATX_EXPORT short CATX_CstrInqHierCatMod(LPCSTR code, WORD mode, LPCSTR path, const char* separator, WORD capacity,
                                         WORD* kind, WORD* count, CatxLevelModelRecord* records);
CATX_EXPORT short CATX_CstrInqHierMod(LPCSTR code, WORD mode, LPCSTR path, char separator, WORD capacity,
                                      WORD* count, CatxModelSummaryRecord* records);
CATX_EXPORT short CATX_CstrInqHierMod2(LPCSTR code, WORD mode, LPCSTR path, const char* separator, WORD capacity,
                                       WORD* count, CatxModelSummaryRecord* records);
CATX_EXPORT short CATX_CstrInqNbHierMod(LPCSTR code, WORD mode, LPCSTR path, char separator, WORD* count);
CATX_EXPORT short CATX_CstrInqNbHierMod2(LPCSTR code, WORD mode, LPCSTR path, const char* separator, WORD* count);
// Not available (-999).
CATX_EXPORT short CATX_CstrInqTreeVis(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD);
CATX_EXPORT short CATX_CstrSetTreeVis(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD);
CATX_EXPORT short CATX_CstrSetHierVis(DWORD, DWORD, DWORD, DWORD, DWORD);
CATX_EXPORT short CATX_CstrSetHierVis2(DWORD, DWORD, DWORD, DWORD, DWORD);
CATX_EXPORT short CATX_CstrInqFrstHier(DWORD, DWORD, DWORD);
CATX_EXPORT short CATX_CstrInqNbFrstHier(DWORD);

} // extern "C"
