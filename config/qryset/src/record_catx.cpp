// The catalogue-access structure (the module result of the catalogue access library) and
// the standard attributes of a request record.
#include "record_lists.h"

using namespace qryset;

namespace {

struct CatxListsOut {
    CatxHierEntry** hier;
    CatxVarCalcEntry** varCalc;
    CatxModelEntry** models;
    CatxCaractEntry** caracts;
    CatxAccEntry** accs;
    CatxRefEntry** refs;
    CatxSeventhEntry** seventh;
    bool complete() const { return hier && varCalc && models && caracts && accs && refs && seventh; }
};

struct CatxListsIn {
    CatxHierEntry* const* hier;
    CatxVarCalcEntry* const* varCalc;
    CatxModelEntry* const* models;
    CatxCaractEntry* const* caracts;
    CatxAccEntry* const* accs;
    CatxRefEntry* const* refs;
    CatxSeventhEntry* const* seventh;
    bool complete() const { return hier && varCalc && models && caracts && accs && refs && seventh; }
};

BOOL getStructCATX(Requete* record, WORD* counts, CatxModelBlock* block, const CatxListsOut& out)
{
    if (record == nullptr || !out.complete()) return 0;
    const StructCATX& catx = record->structCATX;
    if (counts != nullptr) std::memcpy(counts, catx.counts, sizeof catx.counts);
    if (block != nullptr) *block = catx.block;
    *out.hier = catx.hier;
    *out.varCalc = catx.varCalc;
    *out.models = catx.models;
    *out.caracts = catx.caracts;
    *out.accs = catx.accs;
    *out.refs = catx.refs;
    *out.seventh = catx.seventh;
    return 1;
}

// Replaces the first seven lists with copies of the caller's; the counts come from the
// caller's header, except that a list given as null is empty.
BOOL setStructCATX(Requete* record, const WORD* counts, const CatxModelBlock* block, const CatxListsIn& in)
{
    if (record == nullptr || !in.complete()) return 0;
    StructCATX& catx = record->structCATX;
    WORD given[CATX_LIST_COUNT] = {};
    if (counts != nullptr) std::memcpy(given, counts, sizeof given);
    if (block != nullptr) catx.block = *block;
    REPLACE_LIST(catx.hier, catx.counts[CATX_HIER], *in.hier, given[CATX_HIER]);
    REPLACE_LIST(catx.varCalc, catx.counts[CATX_VARCALC], *in.varCalc, given[CATX_VARCALC]);
    REPLACE_LIST(catx.models, catx.counts[CATX_MODELS], *in.models, given[CATX_MODELS]);
    REPLACE_LIST(catx.caracts, catx.counts[CATX_CARACTS], *in.caracts, given[CATX_CARACTS]);
    REPLACE_LIST(catx.accs, catx.counts[CATX_ACCS], *in.accs, given[CATX_ACCS]);
    REPLACE_LIST(catx.refs, catx.counts[CATX_REFS], *in.refs, given[CATX_REFS]);
    REPLACE_LIST(catx.seventh, catx.counts[CATX_SEVENTH], *in.seventh, given[CATX_SEVENTH]);
    return 1;
}

} // namespace

extern "C" {

BOOL QREQ_GetStructCATX(Requete* record, WORD* counts, CatxModelBlock* block, CatxHierEntry** hier,
                        CatxVarCalcEntry** varCalc, CatxModelEntry** models, CatxCaractEntry** caracts,
                        CatxAccEntry** accs, CatxRefEntry** refs, CatxSeventhEntry** seventh)
{
    return getStructCATX(record, counts, block, {hier, varCalc, models, caracts, accs, refs, seventh});
}

BOOL QREQ_GetStructCATXStd(Requete* record, WORD* counts, CatxModelBlock* block, CatxHierEntry** hier,
                           CatxVarCalcEntry** varCalc, CatxModelEntry** models, CatxCaractEntry** caracts,
                           CatxAccEntry** accs, CatxRefEntry** refs, CatxSeventhEntry** seventh,
                           StdAttrEntry** standards)
{
    if (standards == nullptr) return 0;
    if (!getStructCATX(record, counts, block, {hier, varCalc, models, caracts, accs, refs, seventh})) return 0;
    *standards = record->structCATX.standards;
    return 1;
}

// Non-standard data: the standard list the record holds stays, and so does its count,
// whatever the caller's header says for it.
BOOL QREQ_SetStructCATX(Requete* record, const WORD* counts, const CatxModelBlock* block, CatxHierEntry* const* hier,
                        CatxVarCalcEntry* const* varCalc, CatxModelEntry* const* models,
                        CatxCaractEntry* const* caracts, CatxAccEntry* const* accs, CatxRefEntry* const* refs,
                        CatxSeventhEntry* const* seventh)
{
    if (!setStructCATX(record, counts, block, {hier, varCalc, models, caracts, accs, refs, seventh})) return 0;
    record->standard = 0;
    return 1;
}

BOOL QREQ_SetStructCATXStd(Requete* record, const WORD* counts, const CatxModelBlock* block,
                           CatxHierEntry* const* hier, CatxVarCalcEntry* const* varCalc,
                           CatxModelEntry* const* models, CatxCaractEntry* const* caracts,
                           CatxAccEntry* const* accs, CatxRefEntry* const* refs, CatxSeventhEntry* const* seventh,
                           StdAttrEntry* const* standards)
{
    if (standards == nullptr) return 0;
    if (!setStructCATX(record, counts, block, {hier, varCalc, models, caracts, accs, refs, seventh})) return 0;
    StructCATX& catx = record->structCATX;
    REPLACE_LIST(catx.standards, catx.counts[CATX_STD], *standards, counts != nullptr ? counts[CATX_STD] : 0);
    record->standard = 1;
    return 1;
}

// A count of 0 or below is refused.
BOOL QREQ_SetAttributsStandards(Requete* record, SHORT count, const StdAttrEntry* entries)
{
    if (record == nullptr || count <= 0 || entries == nullptr) return 0;
    record->standard = 1;
    FREE_LIST(record->stdAttr);
    record->stdAttr = allocEntries<StdAttrEntry>(WORD(count));
    for (SHORT i = 0; i < count; ++i) copyStdAttr(record->stdAttr[i], entries[i]);
    record->nbStdAttr = count;
    return 1;
}

BOOL QREQ_GetAttributsStandards(Requete* record, SHORT* count, StdAttrEntry** entries)
{
    if (record == nullptr || count == nullptr || entries == nullptr) return 0;
    *count = record->nbStdAttr;
    *entries = record->stdAttr;
    return 1;
}

} // extern "C"
