// The consultation settings of the task: module and quantity visibility, interface mode,
// reference language, window titles, the hierarchy visibility file, the tree state of a
// catalogue exported to and imported from a tree exchange file, the default catalogue and
// group, and the ECAD characteristics file. Exported by name.
#pragma once

#include "catx/catx_exports.h"
#include "catx/ecad.h"

// Module visibility (1275 is the task's own, during a default-value export).
#define CATX_MODVIS_FIRST 1270
#define CATX_MODVIS_DEFAULT 1271
#define CATX_MODVIS_LAST 1274
#define CATX_MODVIS_DEFAULTS 1275
// Quantity visibility.
#define VIS_QTY_NAMEFONC 1370
#define VIS_QTY 1371
#define VIS_NAMEFONC_QTY 1372
#define VIS_NAMEFONC 1373
#define VIS_QTY_FIXED 1374
#define VIS_NAMEFONC_FIXED 1375
// Interface mode codes 1280 to 1284 stand for the modes 1 to 5; window title codes 1280
// (first title), 1281 (third) and 1282 (second).
#define CATX_MODE_INTERFACE_FIRST 1280
#define CATX_MODE_INTERFACE_LAST 1284
#define CATX_TITLE_FIRST 1280
#define CATX_TITLE_THIRD 1281
#define CATX_TITLE_SECOND 1282
// Version of the tree exchange file.
#define CATX_TREE_VERSION 100

extern "C" {

CATX_EXPORT short CATX_CstrSetModVis(WORD visibility);
CATX_EXPORT short CATX_CstrInqModVis(WORD* visibility);
CATX_EXPORT short CATX_CstrSetQtyVis(WORD visibility);
CATX_EXPORT short CATX_CstrInqQtyVis(WORD* visibility);
CATX_EXPORT short CATX_CstrSetModeInterface(WORD mode);
CATX_EXPORT short CATX_CstrInqModeInterface(WORD* mode);
CATX_EXPORT short CATX_CstrSetRefLang(DWORD, WORD language, DWORD);
CATX_EXPORT short CATX_CstrInqRefLang(DWORD, DWORD, WORD* count, DWORD, WORD* language, WORD* language2);
CATX_EXPORT short CATX_CstrSetWindowTtl(WORD code, LPCSTR title);
CATX_EXPORT short CATX_CstrSetFicHierVis(DWORD, LPCSTR fileName);

// The tree state of a catalogue ("<tree folder>\<code>.m03") to and from an exchange file.
// A code is 1 to 3 letters or digits.
CATX_EXPORT short CATX_CstrLoadTree(LPCSTR fileName);
CATX_EXPORT short CATX_CstrSaveTree(LPCSTR code, LPCSTR fileName);
CATX_EXPORT short CATX_CstrResetTree(DWORD);

CATX_EXPORT short CATX_CstrPdvSetDefaultGrp(LPCSTR code, DWORD);
CATX_EXPORT short CATX_CstrPdvSetDefaultCat(LPCSTR code);
CATX_EXPORT short CATX_CstrInqPdvDefaultCat(DWORD);

// The ECAD characteristics file of `count` parts; `iniFile` null or empty: "ecad.ini" in
// the task's catalogue root folder.
CATX_EXPORT short CATX_CreateECAD(LPCSTR outputFile, LPCSTR iniFile, WORD count, const EcadReference* parts,
                                  WORD append);

// Not available (-999).
CATX_EXPORT short CATX_CstrGetFirstUniteHal(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD);
CATX_EXPORT short CATX_CstrGetNextUniteHal(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD);
CATX_EXPORT short CATX_CstrPdvShowGrpAdmin(DWORD);
CATX_EXPORT short CATX_CstrInqPdvGrp(DWORD, DWORD, DWORD, DWORD);
CATX_EXPORT short CATX_CstrInqPdvNbGrp(DWORD, DWORD);
CATX_EXPORT short CATX_CstrInqPdvDefaultGrp(DWORD, DWORD);
CATX_EXPORT short CATX_CstrInqNbRefLang(DWORD, DWORD);

} // extern "C"
