// The additional catalogue through the catalogue access library: each export finds the
// calling process's task (-1 none, -2 inactive), closes the databases its database-layer
// session holds open, and calls the additional catalogue's export of the same name with
// the task's process key as owner key and the caller's arguments as given. Records and
// codes are the additional catalogue's (xtra/xtra.h).
#pragma once

#include "catx/catx_exports.h"

#include <xtra/xtra.h>

// The quantity mode that stands for the task's own quantity visibility.
#define CATX_QTY_TASK 1376

extern "C" {

// Opens the additional catalogue `code` of the task's catalogue list with its article
// bases (mode 1560 to 1564); on success the catalogue takes its captions from the task's
// resource file. -501 for a code the list does not hold as an additional catalogue, -320
// without its database file, -900 without a catalogue list, -901 when a folder of task
// and log files cannot be made.
CATX_EXPORT short CATXADD_OpenActivCat(LPCSTR code, WORD mode);
CATX_EXPORT short CATXADD_CloseActivCat(void);

CATX_EXPORT short CATXADD_LoadTree(WORD format, const char* fileName);
CATX_EXPORT short CATXADD_SaveTree(WORD format, const char* fileName);
CATX_EXPORT short CATXADD_ExportRef(HWND window, const char* file, const char* formatFile);
CATX_EXPORT short CATXADD_ImportRef(HWND window, const char* file, const char* formatFile);

CATX_EXPORT short CATXADD_InqActivCat(WORD* mode, char* code);
CATX_EXPORT short CATXADD_InqNextHier(WORD format, WORD level, const XtraLevelName* names, WORD capacity,
                                      WORD* count, WORD* kind, XtraLevelName* children);
CATX_EXPORT short CATXADD_InqNextHierNb(WORD format, WORD level, const XtraLevelName* names, WORD* count,
                                        WORD* kind);

CATX_EXPORT short CATXADD_RefSetAdmin(HWND window);
CATX_EXPORT short CATXADD_RefCreate(WORD level, const XtraPathEntry* path, const XtraQuantityRules* quantity,
                                    const XtraPartRecord* part);
CATX_EXPORT short CATXADD_RefModify(const XtraQuantityRules* quantity, const XtraPartRecord* part);
CATX_EXPORT short CATXADD_RefMove(const char* fabr, const char* reference, WORD level, const XtraPathEntry* path,
                                  WORD kind);
CATX_EXPORT short CATXADD_RefDelete(const char* fabr, const char* reference, WORD kind);

// Part selections with the additional catalogue's dialogs.
CATX_EXPORT short CATXADD_RefGetRes(HWND window, WORD quantityMode, LONG quantity, const char* groupText,
                                    short pathCapacity, WORD* levelCount, XtraLevelName* levelNames,
                                    XtraIdentRecord* ident, XtraQuantityRecord* quantityRecord,
                                    XtraPartReference* part);
CATX_EXPORT short CATXADD_RefGetHierRes(HWND window, WORD resultMode, WORD presetCount,
                                        const XtraLevelName* presetNames, WORD quantityMode, LONG quantity,
                                        const char* groupText, short pathCapacity, WORD* levelCount,
                                        XtraLevelName* levelNames, XtraIdentRecord* ident,
                                        XtraQuantityRecord* quantityRecord, XtraPartReference* part);
CATX_EXPORT short CATXADD_RefSearchRes(HWND window, WORD quantityMode, LONG quantity, const char* groupText,
                                       short pathCapacity, WORD* levelCount, XtraLevelName* levelNames,
                                       XtraIdentRecord* ident, XtraQuantityRecord* quantityRecord,
                                       XtraPartReference* part);
// Updates a stored selection in the additional catalogue whose code starts `ident`, opened
// for reading for the call; `ident` then receives that catalogue's identification.
CATX_EXPORT short CATXADD_RefUpdateRes(HWND window, WORD resultMode, short pathCapacity, XtraIdentRecord* ident,
                                       XtraQuantityRecord* quantityRecord, XtraPartReference* part,
                                       WORD* levelCount, XtraLevelName* levelNames);

// Locates a part without dialog in the additional catalogue `code` of the task's list,
// opened for reading for the call.
CATX_EXPORT short CATXADD_RefGetInvisRes(LPCSTR code, short pathCapacity, XtraQuantityRecord* quantity,
                                         XtraPartReference* part, WORD* levelCount, XtraLevelName* levelNames,
                                         XtraIdentRecord* ident);

CATX_EXPORT short CATXADD_InqRefInfo(WORD* minLevel, WORD* levels, WORD* fabrLevel, WORD* groupLevel);
CATX_EXPORT short CATXADD_InqRefFabr(WORD capacity, WORD* fabrLevel, WORD* count, XtraFabrEntry* entries);
CATX_EXPORT short CATXADD_InqRefFabrNb(WORD* count);
CATX_EXPORT short CATXADD_InqRefFam(const char* fabr, WORD capacity, WORD* groupLevel, WORD* count,
                                    XtraFabrEntry* entries);
CATX_EXPORT short CATXADD_InqRefFamNb(const char* fabr, WORD* count);
CATX_EXPORT short CATXADD_InqRefHier(WORD level, const XtraLevelName* names, WORD capacity, WORD* count,
                                     XtraQuantityRules* quantities, XtraPartRecord* parts);
CATX_EXPORT short CATXADD_InqRefHierNb(WORD level, const XtraLevelName* names, WORD* count);
CATX_EXPORT short CATXADD_InqRefExist(const char* fabr, const char* reference, WORD capacity, WORD* count,
                                      XtraQuantityRules* quantities, XtraPartRecord* parts);
CATX_EXPORT short CATXADD_InqRefExistNb(const char* fabr, const char* reference, WORD* count);

CATX_EXPORT short CATXADD_SetResource(const char* fileName);
CATX_EXPORT short CATXADD_SetVisData(WORD view, WORD column);
CATX_EXPORT short CATXADD_GetVisData(WORD column, WORD* view);
CATX_EXPORT short CATXADD_SetFileDataArticle(const char* fileName);

} // extern "C"
