// XTRA's exported functions: the only door to the additional catalogue for its callers
// (the catalogue access library forwards to them one to one). Every function takes the
// caller's 32-bit owner key first (0 stands for the calling process) and answers a signed
// 16-bit status: 0 success, a negative XTRA_ERR_ code, or 1 when a dialog of the library
// was left without OK.
//
// The records are the callers' byte layouts: packed, little-endian, texts NUL-terminated
// inside their fields.
#pragma once

#include "win32/types.h"

#pragma pack(push, 1)

// Opening a catalogue (524 bytes).
typedef struct XtraOpenRecord {
    char code[4];            // 1 to 3 characters
    char taskName[8];        // the owner's task name
    char databaseFolder[128];
    char taskFile[128];      // the engine's task activation file
    char logFile[128];
    char treeFolder[128];    // default folder of the tree state files
} XtraOpenRecord;

// The article base holding the part numbers' characteristics (420 bytes).
typedef struct XtraArticleBaseRecord {
    char code[4];
    char name[32];
    char folder[128];
    char taskFile[128];
    char logFile[128];
} XtraArticleBaseRecord;

// The catalogue's identification (50 bytes): code, name, text 2 and the numbers of the
// version text "first.second.third", third first.
typedef struct XtraIdentRecord {
    char code[4];
    char name[32];
    char text2[8];
    WORD third;
    WORD second;
    WORD first;
} XtraIdentRecord;

// One level of a path (52 bytes).
typedef struct XtraPathEntry {
    WORD kind;               // XTRA_LEVEL_DIRECTORY, _FABR or _GROUP
    char name[32];           // 1 to 31 characters
    char prefix[4];          // product-group prefix, 1 to 3 characters
    char fabr[4];            // manufacturer code (manufacturer entries only)
    BYTE unused[10];
} XtraPathEntry;

// The name of one level of a path given by names (32 bytes).
typedef struct XtraLevelName {
    char name[32];
} XtraLevelName;

// A part number (84 bytes).
typedef struct XtraPartRecord {
    WORD batch;
    char fabr[4];
    char reference[18];
    char description[60];
} XtraPartRecord;

// The quantity rules of a part number (22 bytes).
typedef struct XtraQuantityRules {
    int32_t minimum;
    int32_t maximum;
    int32_t step;
    char unit[6];
    char prefix[4];          // the product-group prefix of the item holding the part
} XtraQuantityRules;

// A chosen quantity (24 bytes).
typedef struct XtraQuantityRecord {
    int32_t quantity;
    WORD mode;               // XTRA_QTY_ modes
    char unit[6];
    char groupText[8];
    char groupPrefix[4];
} XtraQuantityRecord;

// A part chosen or located (116 bytes).
typedef struct XtraPartReference {
    WORD batch;
    char fabr[4];
    char fabrName[32];
    char reference[18];
    char description[60];
} XtraPartReference;

// One manufacturer or product group of a listing (36 bytes).
typedef struct XtraFabrEntry {
    char code[4];
    char name[32];
} XtraFabrEntry;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(XtraOpenRecord) == 524, "open record");
static_assert(sizeof(XtraArticleBaseRecord) == 420, "article base record");
static_assert(sizeof(XtraIdentRecord) == 50, "identification record");
static_assert(sizeof(XtraPathEntry) == 52, "path entry");
static_assert(sizeof(XtraLevelName) == 32, "level name");
static_assert(sizeof(XtraPartRecord) == 84, "part record");
static_assert(sizeof(XtraQuantityRules) == 22, "quantity rules");
static_assert(sizeof(XtraQuantityRecord) == 24, "quantity record");
static_assert(sizeof(XtraPartReference) == 116, "part reference");
static_assert(sizeof(XtraFabrEntry) == 36, "manufacturer entry");
#endif

// Open modes.
#define XTRA_MODE_READ 1560
#define XTRA_MODE_WRITE 1561
#define XTRA_MODE_CLOSED 1562
#define XTRA_MODE_READ_NO_BASE 1563
#define XTRA_MODE_WRITE_NO_BASE 1564
// Kinds of levels and of what lies below an item.
#define XTRA_LEVEL_DIRECTORY 1520
#define XTRA_LEVEL_FABR 1521
#define XTRA_LEVEL_GROUP 1522
#define XTRA_LEVEL_PARTS 1523
// Tree formats.
#define XTRA_TREE_HIER 1500
#define XTRA_TREE_SECOND 1501
// Deletion and move kinds.
#define XTRA_REMOVE_EMPTIED 1530
#define XTRA_KEEP_EMPTIED 1531
// Result modes of the part selection.
#define XTRA_RESULT_PART 1540
#define XTRA_RESULT_HIER 1541
#define XTRA_RESULT_BOTH 1543
// Quantity modes.
#define XTRA_QTY_FIRST 1370
#define XTRA_QTY_LAST 1375
// Column views and ids.
#define XTRA_VIEW_SHOWN 420
#define XTRA_VIEW_HIDDEN 421

// Statuses.
#define XTRA_OK 0
#define XTRA_CANCELLED 1
#define XTRA_ERR_TASK (-1)
#define XTRA_ERR_NOT_OPEN (-500)
#define XTRA_ERR_DATABASE (-501)
#define XTRA_ERR_READ_ONLY (-502)
#define XTRA_ERR_FILES_WRITE (-503)
#define XTRA_ERR_FILES_READ (-504)
#define XTRA_ERR_ALREADY_OPEN (-505)
#define XTRA_ERR_TREE_FILE (-510)
#define XTRA_ERR_WINDOW (-512)
#define XTRA_ERR_CAPACITY (-513)
#define XTRA_ERR_LEVEL_ENTRY (-514)
#define XTRA_ERR_FABR_CODE (-515)
#define XTRA_ERR_REFERENCE (-516)
#define XTRA_ERR_GROUP_TEXT (-517)
#define XTRA_ERR_LEVEL (-518)
#define XTRA_ERR_MINIMUM (-540)
#define XTRA_ERR_MAXIMUM (-541)
#define XTRA_ERR_STEP (-542)
#define XTRA_ERR_UNIT (-543)
#define XTRA_ERR_PREFIX (-544)
#define XTRA_ERR_QTY_TEXT (-545)
#define XTRA_ERR_QTY_MODE (-546)
#define XTRA_ERR_PART_FABR (-551)
#define XTRA_ERR_PART_NUMBER (-552)
#define XTRA_ERR_DESCRIPTION (-553)
#define XTRA_ERR_FORMAT (-801)
#define XTRA_ERR_MODE (-802)
#define XTRA_ERR_KIND (-803)
#define XTRA_ERR_MOVE_KIND (-805)
#define XTRA_ERR_DB (-999)

#ifdef __cplusplus
extern "C" {
#endif

// Opening and closing (ordinals 1000, 1001). The article base records may be null.
BUSPLAN_EXPORT short XTRA_OpenActivCat(LONG key, const XtraOpenRecord* open, WORD baseCount,
                                       const XtraArticleBaseRecord* bases, WORD mode, const char* taskName);
BUSPLAN_EXPORT short XTRA_CloseActivCat(LONG key);

// Tree state files (1100, 1101; null name: the default name) and exchange files (1102,
// 1103; both names given: no dialog).
BUSPLAN_EXPORT short XTRA_LoadTree(LONG key, WORD format, const char* fileName);
BUSPLAN_EXPORT short XTRA_SaveTree(LONG key, WORD format, const char* fileName);
BUSPLAN_EXPORT short XTRA_ExportRef(LONG key, HWND window, const char* file, const char* formatFile);
BUSPLAN_EXPORT short XTRA_ImportRef(LONG key, HWND window, const char* file, const char* formatFile);

// The open catalogue and its tree (1200 to 1202).
BUSPLAN_EXPORT short XTRA_InqActivCat(LONG key, WORD* mode, char* code);
BUSPLAN_EXPORT short XTRA_InqNextHier(LONG key, WORD format, WORD level, const XtraLevelName* names,
                                      WORD capacity, WORD* count, WORD* kind, XtraLevelName* children);
BUSPLAN_EXPORT short XTRA_InqNextHierNb(LONG key, WORD format, WORD level, const XtraLevelName* names,
                                        WORD* count, WORD* kind);

// The part list management dialog (2000): 0 after Quit, 1 otherwise.
BUSPLAN_EXPORT short XTRA_RefSetAdmin(LONG key, HWND window);

// Part selections with the dialogs (2200, 2201, 2203): 0 after OK, 1 otherwise. Level
// names are written as far as the path capacity allows (-1: none).
BUSPLAN_EXPORT short XTRA_RefGetRes(LONG key, HWND window, WORD quantityMode, LONG quantity, const char* groupText,
                                    short pathCapacity, WORD* levelCount, XtraLevelName* levelNames,
                                    XtraIdentRecord* ident, XtraQuantityRecord* quantityRecord,
                                    XtraPartReference* partRecord);
BUSPLAN_EXPORT short XTRA_RefGetHierRes(LONG key, HWND window, WORD resultMode, WORD presetCount,
                                        const XtraLevelName* presetNames, WORD quantityMode, LONG quantity,
                                        const char* groupText, short pathCapacity, WORD* levelCount,
                                        XtraLevelName* levelNames, XtraIdentRecord* ident,
                                        XtraQuantityRecord* quantityRecord, XtraPartReference* partRecord);
BUSPLAN_EXPORT short XTRA_RefUpdateRes(LONG key, XtraOpenRecord* open, WORD baseCount,
                                       const XtraArticleBaseRecord* bases, HWND window, WORD resultMode,
                                       short pathCapacity, XtraIdentRecord* ident, XtraQuantityRecord* quantityRecord,
                                       XtraPartReference* partRecord, WORD* levelCount, XtraLevelName* levelNames);

// The part-number search (2204), then the part located as XTRA_RefGetInvisRes does.
BUSPLAN_EXPORT short XTRA_RefSearchRes(LONG key, HWND window, WORD quantityMode, LONG quantity,
                                       const char* groupText, short pathCapacity, WORD* levelCount,
                                       XtraLevelName* levelNames, XtraIdentRecord* ident,
                                       XtraQuantityRecord* quantityRecord, XtraPartReference* partRecord);

// Part numbers (2001 to 2004).
BUSPLAN_EXPORT short XTRA_RefCreate(LONG key, WORD level, const XtraPathEntry* path,
                                    const XtraQuantityRules* quantity, const XtraPartRecord* part);
BUSPLAN_EXPORT short XTRA_RefModify(LONG key, const XtraQuantityRules* quantity, const XtraPartRecord* part);
BUSPLAN_EXPORT short XTRA_RefMove(LONG key, const char* fabr, const char* reference, WORD level,
                                  const XtraPathEntry* path, WORD kind);
BUSPLAN_EXPORT short XTRA_RefDelete(LONG key, const char* fabr, const char* reference, WORD kind);

// A part located without dialog, in the catalogue of `open` when given (2202).
BUSPLAN_EXPORT short XTRA_RefGetInvisRes(LONG key, XtraOpenRecord* open, WORD baseCount,
                                         const XtraArticleBaseRecord* bases, short pathCapacity,
                                         XtraQuantityRecord* quantity, XtraPartReference* part, WORD* levelCount,
                                         XtraLevelName* levelNames, XtraIdentRecord* ident);

// Inquiries (2500 to 2508).
BUSPLAN_EXPORT short XTRA_InqRefInfo(LONG key, WORD* minLevel, WORD* levels, WORD* fabrLevel, WORD* groupLevel);
BUSPLAN_EXPORT short XTRA_InqRefFabr(LONG key, WORD capacity, WORD* fabrLevel, WORD* count, XtraFabrEntry* entries);
BUSPLAN_EXPORT short XTRA_InqRefFabrNb(LONG key, WORD* count);
BUSPLAN_EXPORT short XTRA_InqRefFam(LONG key, const char* fabr, WORD capacity, WORD* groupLevel, WORD* count,
                                    XtraFabrEntry* entries);
BUSPLAN_EXPORT short XTRA_InqRefFamNb(LONG key, const char* fabr, WORD* count);
BUSPLAN_EXPORT short XTRA_InqRefHier(LONG key, WORD level, const XtraLevelName* names, WORD capacity, WORD* count,
                                     XtraQuantityRules* quantities, XtraPartRecord* parts);
BUSPLAN_EXPORT short XTRA_InqRefHierNb(LONG key, WORD level, const XtraLevelName* names, WORD* count);
BUSPLAN_EXPORT short XTRA_InqRefExist(LONG key, const char* fabr, const char* reference, WORD capacity,
                                      WORD* count, XtraQuantityRules* quantities, XtraPartRecord* parts);
BUSPLAN_EXPORT short XTRA_InqRefExistNb(LONG key, const char* fabr, const char* reference, WORD* count);

// Settings (2509 to 2512).
BUSPLAN_EXPORT short XTRA_SetResource(LONG key, const char* fileName);
BUSPLAN_EXPORT short XTRA_SetVisData(LONG key, WORD view, WORD column);
BUSPLAN_EXPORT short XTRA_GetVisData(LONG key, WORD column, WORD* view);
BUSPLAN_EXPORT short XTRA_SetFileDataArticle(LONG key, const char* fileName);

#ifdef __cplusplus
}
#endif
