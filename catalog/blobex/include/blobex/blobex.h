// Blobex: the catalogue database layer. A client opens a session on the folder that holds
// the catalogue registry BLBX.INI and asks the session for what is installed, connects and
// disconnects catalogues, and queries them; answers come back as tagged result blocks.
//
// Every export has C linkage and a 16-bit status (0 success, negative failures, a few
// positive warnings and answers); every export that takes a session gives -1 for a handle
// that names no live session. A session handle is a 32-bit value that names a session in
// the library's table, never an address.
#pragma once

#include <windows.h>

#ifndef BLBX_EXPORT
#define BLBX_EXPORT __attribute__((visibility("default")))
#endif

class CStringArray;

typedef DWORD BLBXSESSION;

// Size argument of the block exports that asks the library to allocate the block; the
// caller gives it back with BLBX_MemDelResPtr.
#define BLBX_ALLOCATE 0xFFFFFFFFu

// Result blocks and request blocks.
#define BLBX_TAG_CATALOGUE_LIST 2000
#define BLBX_TAG_CONNECT 2100
#define BLBX_TAG_DECONNECT 2200
#define BLBX_BLOCK_VERSION 100

extern "C" {

// Session and frame.
BLBX_EXPORT void BLBX_InitVars(void);
BLBX_EXPORT void BLBX_UpdateVars(void);
BLBX_EXPORT short BLBX_Begin(LPCSTR directory, LPCSTR applicationName, BLBXSESSION* session);
BLBX_EXPORT short BLBX_End(BLBXSESSION* session);
BLBX_EXPORT short BLBX_SetVis(BLBXSESSION session, LPCSTR visibilityFileName);
BLBX_EXPORT short BLBX_SetAccessMode(BLBXSESSION session, WORD mode);
BLBX_EXPORT short BLBX_SetModeInterface(BLBXSESSION session, short mode);
BLBX_EXPORT short BLBX_GetTypeLang(BLBXSESSION session, WORD* type, LPSTR language);
BLBX_EXPORT void BLBX_MemDelResPtr(void* block);
BLBX_EXPORT short BLBX_RdmGetInfo(BLBXSESSION session, LPSTR name, LPSTR taskFile, LPSTR logFile);
BLBX_EXPORT short BLBX_RdmCloseDb(BLBXSESSION session);
BLBX_EXPORT short BLBX_GetDbList(BLBXSESSION session, CStringArray* list, WORD* count);
BLBX_EXPORT short BLBX_IsOpenDb(BLBXSESSION session, LPCSTR name, DWORD* open);
BLBX_EXPORT short BLBX_Init(BLBXSESSION session);
BLBX_EXPORT short BLBX_Uninit(BLBXSESSION session);
BLBX_EXPORT short BLBX_ExistFile(BLBXSESSION session);
BLBX_EXPORT short BLBX_CopyFile(BLBXSESSION session);

// Resource table: the section "BLBX" of a resource file, as string blocks (tag 9000).
// BLBX_GetString delivers like BLBX_GetCat; the designation block stays the session's.
BLBX_EXPORT short BLBX_SetResource(BLBXSESSION session, LPCSTR path);
BLBX_EXPORT short BLBX_GetDesignation(BLBXSESSION session, void** block);
BLBX_EXPORT short BLBX_GetString(BLBXSESSION session, DWORD limit, DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_SetString(BLBXSESSION session, const void* block);

// Catalogue list and directory control. `target` is the caller's buffer of `size` bytes,
// or with size BLBX_ALLOCATE the address of a pointer that holds null.
BLBX_EXPORT short BLBX_GetCat(BLBXSESSION session, DWORD size, DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_ControlDbDir(BLBXSESSION session, WORD kind, LPCSTR folder, LPSTR code, LPSTR name,
                                    WORD* version3, WORD* version2, WORD* version1, LPSTR ownerCode,
                                    DWORD* ownerKnown, WORD* ownerKind);
BLBX_EXPORT short BLBX_CatNameVersion(BLBXSESSION session, WORD kind, LPCSTR folder, LPSTR label);
BLBX_EXPORT short BLBX_Control(BLBXSESSION session, WORD refresh);

// Connection: request blocks of tags 2100 and 2200, each the locked data of a global
// memory block (its size is the block's size; anything else is refused with -19).
BLBX_EXPORT short BLBX_Connect(BLBXSESSION session, const void* block);
BLBX_EXPORT short BLBX_Deconnect(BLBXSESSION session, const void* block);

// Model descriptions, reference information and maker catalogue writes.
//
// Description blocks have tags 300 (a model in its own right), 301 (an accessory inside a
// parent model) and 302 (an accessory on its own); `sections` selects what they hold
// (0 and 0xFFFFFFFF: everything). Blocks are delivered like BLBX_GetCat; the out size
// always receives the block's size (also with -9, a buffer too small).
BLBX_EXPORT short BLBX_CstrGetEpm(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD model,
                                  WORD visibility, DWORD size, DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_CstrGetEpmbyBloc(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD model,
                                        WORD visibility, DWORD sections, DWORD size, DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_CstrGetAcm(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD parent,
                                  LPCSTR parentText, WORD model, WORD visibility, WORD secondMode, DWORD size,
                                  DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_CstrGetAcmbyBloc(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD parent,
                                        LPCSTR parentText, WORD model, WORD visibility, WORD secondMode,
                                        DWORD sections, DWORD size, DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_CstrGetModRef(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR reference, DWORD size,
                                     DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_CstrGetModAcmNb(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD model,
                                       WORD* count);
// Reference information (tag 700) of `count` part numbers of 18 bytes each.
BLBX_EXPORT short BLBX_CstrGetRefInfo(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD language,
                                      WORD count, const void* references, DWORD size, DWORD* outSize, void* target);

// Reference search around a text (tag 710; `after` 0xFFFF: every following reference that
// begins with it) and by a pattern with up to two wildcards, 800 a page after `first`
// (tag 720). Languages 0 to 9 (0xFFFF: 0).
BLBX_EXPORT short BLBX_CstrSearchRef(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, LPCSTR reference,
                                     WORD language, WORD before, WORD after, DWORD modelRequest, DWORD size,
                                     DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_CstrSearchRefPart(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode,
                                         LPCSTR wildcard, LPCSTR pattern, LPCSTR first, WORD language,
                                         DWORD modelRequest, DWORD size, DWORD* outSize, void* target);
// A characteristic with its values (tag 800; `count` 0: every value; pictures with
// picture mode 1), and the models tied to a standard family (tag 900).
BLBX_EXPORT short BLBX_CstrGetCarInfo(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD number,
                                      WORD count, const WORD* values, WORD pictureMode, DWORD size, DWORD* outSize,
                                      void* target);
BLBX_EXPORT short BLBX_CstrGetFamEpm(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode,
                                     LPCSTR standardCode, LPCSTR familyCode, DWORD size, DWORD* outSize, void* target);

// Step-by-step choices of a model: entries (a name, the model, a code of at most 3
// characters, a value), and the item and characteristic choices of the entries whose
// name they carry. Addresses are pointer-sized; the lists are packed.
#pragma pack(push, 1)
typedef struct {
    LPCSTR name;
    WORD model;
    LPCSTR code;
    DWORD value;
} BLBX_VPD_ENTRY;
typedef struct {
    LPCSTR name;
    WORD model;
    BYTE spare;
    BYTE mark;
    BYTE unused[10];
} BLBX_VPD_ITEM;
typedef struct {
    LPCSTR name;
    WORD number;
    BYTE mark;
    BYTE spare;
    LONG value;
} BLBX_VPD_CHARACTERISTIC;
typedef struct {
    WORD entryCount;
    WORD characteristicCount;
    WORD itemCount;
    const BLBX_VPD_ENTRY* entries;
    const BLBX_VPD_ITEM* items;
    const BLBX_VPD_CHARACTERISTIC* characteristics;
} BLBX_VPD_LIST;
#pragma pack(pop)

// Element of a reference write list: part number (18), designation (60), count, kind.
#define BLBX_REFERENCE_WRITE_SIZE 82

// Writes need write mode (BLBX_SetAccessMode 2): -26 otherwise; -32 when the database
// refused the write (nothing of it is kept).
BLBX_EXPORT short BLBX_CstrSetVpd(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD model,
                                  const BLBX_VPD_LIST* choices);
BLBX_EXPORT short BLBX_CstrSetVpdAcc(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD model,
                                     WORD accessory, const BLBX_VPD_LIST* choices);
BLBX_EXPORT short BLBX_CstrSetRef(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD language,
                                  WORD count, const void* references);

// The queries below take `size` (the capacity of the caller's buffer `target`, or
// BLBX_ALLOCATE: `target` is then the address of a pointer that holds null and receives
// a block of the library's heap) and store the block's size in `*outSize`, also when the
// buffer is too small (-9).

// Hierarchies: a maker catalogue's or chapter's (tag 200) and the general hierarchy's
// subtree (400), product links (402) and documents of a node (401).
BLBX_EXPORT short BLBX_CstrGetHier(BLBXSESSION session, LPCSTR catalogue, LPCSTR chapter, DWORD size, DWORD* outSize,
                                   void* target);
BLBX_EXPORT short BLBX_CstrGetGenhHier(BLBXSESSION session, LPCSTR catalogue, WORD startNode, WORD kindCount,
                                       const WORD* kinds, DWORD size, DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_CstrGetGenhEpm(BLBXSESSION session, LPCSTR catalogue, DWORD size, DWORD* outSize,
                                      void* target);
BLBX_EXPORT short BLBX_CstrGetGenhInfo(BLBXSESSION session, LPCSTR catalogue, DWORD node, WORD kindCount,
                                       const WORD* kinds, DWORD size, DWORD* outSize, void* target);

// Article bases, named by kind (1 of a maker catalogue, 2 of a chapter, 3 of an
// additional catalogue), owner code, chapter code (kind 2) and base code: the types (tag
// 1000), values of chosen articles (1102), writes of values (requests 1200 to 1202,
// updated in place) and searches by criteria (request 1300, answer 1310). A size of 0
// asks AdsGetType and AdsGetRef for the size alone (status 1). AdsModifyRef needs write
// mode (-26 otherwise) and answers -32 when the database refused to begin the write.
BLBX_EXPORT short BLBX_AdsGetType(BLBXSESSION session, WORD kind, LPCSTR owner, LPCSTR chapter, LPCSTR base,
                                  DWORD size, DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_AdsGetRef(BLBXSESSION session, WORD kind, LPCSTR owner, LPCSTR chapter, LPCSTR base,
                                 WORD referenceCount, LPCSTR partNumbers, WORD typeCount, const WORD* types,
                                 DWORD size, DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_AdsModifyRef(BLBXSESSION session, WORD kind, LPCSTR owner, LPCSTR chapter, LPCSTR base,
                                    void* request);
BLBX_EXPORT short BLBX_AdsFindRef(BLBXSESSION session, WORD kind, LPCSTR owner, LPCSTR chapter, LPCSTR base,
                                  const void* request, DWORD size, DWORD* outSize, void* target);

// Standard catalogues: families (tag 2000), one family (2001), attributes (2100), one
// attribute (2101), and the value texts an add-on gives for an attribute (2101).
BLBX_EXPORT short BLBX_StdGetFam(BLBXSESSION session, LPCSTR code, DWORD size, DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_StdGetFamInfo(BLBXSESSION session, LPCSTR code, LPCSTR family, DWORD size, DWORD* outSize,
                                     void* target);
BLBX_EXPORT short BLBX_StdGetFamTbl(BLBXSESSION session);
BLBX_EXPORT short BLBX_StdGetAttr(BLBXSESSION session, LPCSTR code, DWORD size, DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_StdGetAttrInfo(BLBXSESSION session, LPCSTR code, LPCSTR attribute, DWORD size,
                                      DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_StdGetAttrTxtVal(BLBXSESSION session, LPCSTR catalogue, LPCSTR chapter, LPCSTR code,
                                        LPCSTR attribute, DWORD size, DWORD* outSize, void* target);

// Symbol bases: a symbol reference with `before` references before it and `after` after it
// (0xFFFF: none) in the index (tag 3060), and one characteristic with its values (3080).
// A base the catalogue or chapter does not have answers 6.
BLBX_EXPORT short BLBX_SymbSearchRef(BLBXSESSION session, LPCSTR catalogue, LPCSTR chapter, LPCSTR base,
                                     LPCSTR reference, WORD before, WORD after, DWORD size, DWORD* outSize,
                                     void* target);
BLBX_EXPORT short BLBX_SymbGetCarInfo(BLBXSESSION session, LPCSTR catalogue, LPCSTR chapter, LPCSTR base, WORD number,
                                      DWORD size, DWORD* outSize, void* target);

// Symbol models: a symbol with its symbol model (tag 3000), or a symbol model seen from
// another model (3010, its own number `second`; `model` equal to `second` gives 3000). The
// block holds characteristics with their values, rules, items, label texts, symbol
// entries, combinations with their rows and texts. `sections` only tells the session's
// cached blocks apart (0: every section); every block is built in full. Answers 6 for a
// base the catalogue or chapter does not have, 3 for a symbol or symbol model it does not
// hold, -2 in network mode.
BLBX_EXPORT short BLBX_SymbGetEpm(BLBXSESSION session, LPCSTR catalogue, LPCSTR chapter, LPCSTR base, WORD model,
                                  WORD visibility, DWORD size, DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_SymbGetEpmbyBloc(BLBXSESSION session, LPCSTR catalogue, LPCSTR chapter, LPCSTR base,
                                        WORD model, WORD visibility, DWORD sections, DWORD size, DWORD* outSize,
                                        void* target);
BLBX_EXPORT short BLBX_SymbGetAcm(BLBXSESSION session, LPCSTR catalogue, LPCSTR chapter, LPCSTR base, WORD model,
                                  LPCSTR parentText, WORD second, WORD visibility, WORD display, DWORD size,
                                  DWORD* outSize, void* target);
BLBX_EXPORT short BLBX_SymbGetAcmbyBloc(BLBXSESSION session, LPCSTR catalogue, LPCSTR chapter, LPCSTR base,
                                        WORD model, LPCSTR parentText, WORD second, WORD visibility, WORD display,
                                        DWORD sections, DWORD size, DWORD* outSize, void* target);

} // extern "C"
