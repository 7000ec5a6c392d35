// Module results of the maker catalogues: a configured product as the model logic leaves
// it (the model block and seven lists in the caller's arrays, the request library's
// records), obtained interactively through the "Get model" dialog, silently from a model
// number, a hierarchy path or a part number, again from a previous result (update), or
// copied once more from the task's model session (repeat); the part-number dialog's
// reference result; the default-value administration; the symbol-mode update; and the
// standard module results, which add the model's standard attributes as an eighth list.
//
// Count arrays hold one signed 16-bit count per list: seven for the maker exports (14
// bytes), eight for the standard ones (16 bytes). A client calls an export with zeroed
// capacities and no lists to learn the out-counts (300), then repeats with capacities
// equal to them. Exported by name; the standard family and the symbol update also by
// ordinal.
#pragma once

#include "catx/catx_exports.h"
#include "catx/catx_standard_model.h"

#include <qryset/requete.h>

// Results of this family beyond 0 and the negative statuses.
#define CATX_RESULT_CANCELLED 1
#define CATX_RESULT_NOT_COPIED 300
#define CATX_RESULT_UNKNOWN_REF 303
#define CATX_RESULT_NOTHING_DONE 304
#define CATX_RESULT_NO_PART_MODEL 305

// The number of lists of a maker module result and of a standard one.
#define CATX_MAKER_LISTS 7
#define CATX_STD_LISTS 8

// The caller's arrays of a module result as one block of pointers: capacities, in-counts
// (null when nothing is handed in), out-counts, model block and the lists in list order
// (hierarchy, calculated variables, models, characteristics, accessories, part models,
// seventh, standard attributes).
struct CatxResultArrays {
    const short* capacities = nullptr;
    const short* inCounts = nullptr;
    short* outCounts = nullptr;
    CatxModelBlock* block = nullptr;
    void* lists[CATX_STD_LISTS] = {};
};

extern "C" {

// The trailing group of every maker result export: heritage key (null or the position
// under which characteristics are remembered), capacities, out-counts, model block and
// the seven lists.
#define CATX_RESULT_GROUP                                                                                       \
    LPCSTR heritKey, const short *capacities, short *outCounts, CatxModelBlock *block, CatxHierEntry *hier,    \
        CatxVarCalcEntry *varCalc, CatxModelEntry *models, CatxCaractEntry *caracts, CatxAccEntry *accs,       \
        CatxRefEntry *refs, CatxSeventhEntry *seventh

// The "Get model" dialog, then the model session of the chosen model: 0; 1 cancelled; 300;
// 305; negative statuses. A model session that ends without result shows the dialog again.
CATX_EXPORT short CATX_CstrGetModRes(HWND parent, CATX_RESULT_GROUP);
// The task's last module (text and number) without the dialog; a given model.
CATX_EXPORT short CATX_CstrSearchModRes(HWND parent, CATX_RESULT_GROUP);
CATX_EXPORT short CATX_CstrGetModResFromModId(HWND parent, LPCSTR code, WORD model, CATX_RESULT_GROUP);
// The model at the end of a hierarchy path (mode CATX_HIER_MODE), names compared byte for
// byte: also -301 (no model number), -302 (unknown code), -314 (path used up), -802.
CATX_EXPORT short CATX_CstrFindModRes(HWND parent, LPCSTR code, WORD mode, LPCSTR path, char separator,
                                      CATX_RESULT_GROUP);
CATX_EXPORT short CATX_CstrFindModRes2(HWND parent, LPCSTR code, WORD mode, LPCSTR path, const char* separator,
                                       CATX_RESULT_GROUP);
// The task's model session (or reference result) into the caller's arrays again.
CATX_EXPORT short CATX_CstrRepeatModRes(CATX_RESULT_GROUP);
// A previous result (counted by `inCounts`) updated by the model logic into the same
// arrays; a result of references only goes through the part-number dialog. 0; 1; 300; 304;
// 305; -317 without a model list or block; negative statuses.
CATX_EXPORT short CATX_CstrUpdateModRes(HWND parent, LPCSTR heritKey, WORD unused, const short* capacities,
                                        const short* inCounts, short* outCounts, CatxModelBlock* block,
                                        CatxHierEntry* hier, CatxVarCalcEntry* varCalc, CatxModelEntry* models,
                                        CatxCaractEntry* caracts, CatxAccEntry* accs, CatxRefEntry* refs,
                                        CatxSeventhEntry* seventh);
// The part-number dialog: one part model entry and its model block. 0; 1; 300.
CATX_EXPORT short CATX_CstrGetRefRes(HWND parent, DWORD unused, LPCSTR reference, const short* capacities,
                                     short* outCounts, CatxModelBlock* block, CatxHierEntry* hier,
                                     CatxVarCalcEntry* varCalc, CatxModelEntry* models, CatxCaractEntry* caracts,
                                     CatxAccEntry* accs, CatxRefEntry* refs, CatxSeventhEntry* seventh);
// The model that yields a reference, configured with that reference's combination. The
// code (4 bytes, in and out) may be empty: the first catalogue that knows the reference
// is written back. 0; 300; 303; 305; -201; -313; -317.
CATX_EXPORT short CATX_CstrSearchRefRes(HWND parent, LPSTR code, LPCSTR reference, CATX_RESULT_GROUP);

// Default values: the model dialog with module visibility 1275, the result not kept.
CATX_EXPORT short CATX_CstrPdvSetMod(HWND parent);
CATX_EXPORT short CATX_CstrPdvSetModFromModId(HWND parent, LPCSTR code, WORD model, DWORD flag);

// The update in symbol mode: what the previous result holds beyond the catalogue (variables
// above 500, entries whose position does not begin with a digit, the model block) is kept
// before the new entries.
CATX_EXPORT short CATXSYMB_UpdateModRes(HWND parent, WORD unused, const short* capacities, const short* inCounts,
                                        short* outCounts, CatxModelBlock* block, CatxHierEntry* hier,
                                        CatxVarCalcEntry* varCalc, CatxModelEntry* models, CatxCaractEntry* caracts,
                                        CatxAccEntry* accs, CatxRefEntry* refs, CatxSeventhEntry* seventh);

// Standard module results: the maker result and the model's standard attributes.
#define CATX_STD_RESULT_GROUP                                                                                   \
    const short *capacities, short *outCounts, CatxModelBlock *block, CatxHierEntry *hier,                     \
        CatxVarCalcEntry *varCalc, CatxModelEntry *models, CatxCaractEntry *caracts, CatxAccEntry *accs,       \
        CatxRefEntry *refs, CatxSeventhEntry *seventh, CatxStdAttrEntry *standards

CATX_EXPORT short CATX_StdRepeatModRes(LPCSTR heritKey, CATX_STD_RESULT_GROUP);
CATX_EXPORT short CATX_StdUpdateModRes(HWND parent, LPCSTR heritKey, WORD unused, const short* capacities,
                                       const short* inCounts, short* outCounts, CatxModelBlock* block,
                                       CatxHierEntry* hier, CatxVarCalcEntry* varCalc, CatxModelEntry* models,
                                       CatxCaractEntry* caracts, CatxAccEntry* accs, CatxRefEntry* refs,
                                       CatxSeventhEntry* seventh, CatxStdAttrEntry* standards);
CATX_EXPORT short CATX_StdGetModResFromModId(HWND parent, LPCSTR code, WORD module, LPCSTR heritKey,
                                             const short* capacities, const short* inCounts, short* outCounts,
                                             CatxModelBlock* block, CatxHierEntry* hier, CatxVarCalcEntry* varCalc,
                                             CatxModelEntry* models, CatxCaractEntry* caracts, CatxAccEntry* accs,
                                             CatxRefEntry* refs, CatxSeventhEntry* seventh,
                                             CatxStdAttrEntry* standards);
// The session's standard attributes of a family (null or empty: all); `count` is not
// reset. 0; 300 when more than the capacity.
CATX_EXPORT short CATX_StdRepeatModFamAttrRes(LPCSTR family, short capacity, short* count,
                                              CatxStdAttrEntry* entries);
// A standard module result exchanged as a product-structure XML file.
CATX_EXPORT short CATX_StdXMLUpdateModRes(HWND parent, LPCSTR heritKey, WORD unused, LPCSTR path,
                                          const short* capacities, short* outCounts, CatxModelBlock* block,
                                          CatxHierEntry* hier, CatxVarCalcEntry* varCalc, CatxModelEntry* models,
                                          CatxCaractEntry* caracts, CatxAccEntry* accs, CatxRefEntry* refs,
                                          CatxSeventhEntry* seventh, CatxStdAttrEntry* standards);
CATX_EXPORT short CATX_StdGetModResXML(HWND parent, LPCSTR heritKey, LPCSTR path);

} // extern "C"
