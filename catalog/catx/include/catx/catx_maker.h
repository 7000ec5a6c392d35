// The maker-catalogue inquiries: visibility of catalogues and hierarchy nodes, the
// hierarchy walked by a path of node names, the models under a node, and the description
// of a model (characteristics, values, combinations, accessories, name) and of a
// catalogue (date, name and version). A code names a maker catalogue or a chapter of one
// (then used inside its first owning catalogue). Exported by name.
#pragma once

#include "catx/catx_exports.h"
#include "catx/catx_maker_records.h"

#include <qryset/requete.h>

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

// Content selectors of the model queries: what each inquiry asks the database layer for.
#define CATX_SELECT_HEADER 16
#define CATX_SELECT_ACCESSORIES 64
#define CATX_SELECT_CARACTS 128
#define CATX_SELECT_VALUES 1408
#define CATX_SELECT_COMBIS 1409

// Output sizes of the texts below.
#define CATX_MODEL_NAME_SIZE 32
#define CATX_DATE_TEXT_SIZE 18
#define CATX_NAME_VERSION_SIZE 80

extern "C" {

// One characteristic of a catalogue and its values.
CATX_EXPORT short CATX_CstrInqCaractType(LPCSTR code, WORD number, CatxCaractTypeRecord* record);
CATX_EXPORT short CATX_CstrInqCaractVal(LPCSTR code, WORD number, WORD capacity, WORD* count,
                                        CatxValueRecord* records);
CATX_EXPORT short CATX_CstrInqNbCaractVal(LPCSTR code, WORD number, WORD* count);
CATX_EXPORT short CATX_CstrInqCaractGraVal(LPCSTR code, WORD number, WORD capacity, WORD* count,
                                           CatxGraphicValueRecord* records);

// A model's characteristics (at most 16), the allowed values of one of them, its
// accessories and its name (CATX_MODEL_NAME_SIZE bytes).
CATX_EXPORT short CATX_CstrInqModCaract(LPCSTR code, WORD model, WORD capacity, WORD* count,
                                        CatxModCaractRecord* records);
CATX_EXPORT short CATX_CstrInqModCaractVis(LPCSTR code, WORD model, WORD capacity, WORD* count,
                                           CatxModCaractVisRecord* records);
CATX_EXPORT short CATX_CstrInqModCaractVal(LPCSTR code, WORD model, WORD caract, WORD capacity, WORD* count,
                                           CatxValueRecord* records);
CATX_EXPORT short CATX_CstrInqModAcc(LPCSTR code, WORD model, WORD capacity, WORD* count,
                                     CatxAccessoryRecord* records);
CATX_EXPORT short CATX_CstrInqModAccVis(LPCSTR code, WORD model, WORD capacity, DWORD unused, WORD* count,
                                        CatxAccessoryVisRecord* records);
CATX_EXPORT short CATX_CstrInqModName(LPCSTR code, WORD model, LPSTR name);

// The combinations of a model that remain when the first `fixedCount` selection records
// fix a value each, or the value lists fix a set of values each.
CATX_EXPORT short CATX_CstrInqModCombi(LPCSTR code, WORD model, WORD fixedCount, WORD selectionCapacity,
                                       WORD* caractCount, CatxSelectionRecord* selections, WORD combiCapacity,
                                       WORD* combiCount, CatxCombiRecord* combis);
CATX_EXPORT short CATX_CstrInqModCombi2(LPCSTR code, WORD model, WORD fixedCount, WORD selectionCapacity,
                                        WORD* caractCount, CatxSelectionRecord* selections, WORD first,
                                        WORD combiCapacity, WORD* combiCount, WORD* total,
                                        CatxLongCombiRecord* combis);
CATX_EXPORT short CATX_CstrInqModCombiWithFixCar(LPCSTR code, WORD model, WORD listCount,
                                                 const CatxValueListRecord* lists, WORD selectionCapacity,
                                                 WORD* caractCount, CatxSelectionRecord* selections,
                                                 WORD combiCapacity, WORD* combiCount, CatxCombiRecord* combis);
// The values each characteristic can still take (one list record per characteristic).
CATX_EXPORT short CATX_CstrInqModValCarWithFixCar(LPCSTR code, WORD model, WORD listCount,
                                                  const CatxValueListRecord* lists, WORD* caractCount,
                                                  CatxValueListRecord* values);

// The date (CATX_DATE_TEXT_SIZE bytes, "d.m.y" as stored) and the name and version
// (CATX_NAME_VERSION_SIZE bytes) of a catalogue or chapter.
CATX_EXPORT short CATX_CstrInqCatDateVersion(LPCSTR code, LPSTR text);
CATX_EXPORT short CATX_CstrInqCatNameVersion(LPCSTR code, LPSTR text);

} // extern "C"

// References: partial search (mode: the first character of `mode`, "*" when empty;
// language: the number of `language`, the task's when null, and 99 for the task's with
// only the last reference found), check, text, written data; the quantity divisor of a
// model entry in a module result.
// The text of CATX_CstrGetRefStr holds CATX_REF_TEXT_SIZE bytes.
#define CATX_REF_TEXT_SIZE 60

extern "C" {

CATX_EXPORT short CATX_CstrFindRefRes(LPCSTR code, LPCSTR text, LPCSTR mode, LPCSTR language, WORD capacity,
                                      WORD* count, CatxRefSearchRecord* records);
CATX_EXPORT short CATX_CstrFindRefResWithFirstRef(LPCSTR code, LPCSTR text, LPCSTR first, LPCSTR mode,
                                                  LPCSTR language, WORD capacity, WORD* count,
                                                  CatxRefSearchRecord* records);
CATX_EXPORT short CATX_CstrModRefRes(LPCSTR code, LPCSTR language, WORD count, CatxRefCheckRecord* records);
CATX_EXPORT short CATX_CstrGetRefStr(LPCSTR code, LPCSTR reference, WORD language, WORD* value, LPSTR text);
CATX_EXPORT short CATX_CstrGetDivQty(WORD count, const CatxModelEntry* models, LPCSTR position, LONG* divisor);
CATX_EXPORT short CATX_CstrUpdateRef(LPCSTR code, LPCSTR reference, WORD value, WORD language, LPCSTR text);
CATX_EXPORT short CATX_CstrUpdateBlocRef(LPCSTR code, WORD language, WORD count, const CatxRefDataRecord* records);

} // extern "C"
