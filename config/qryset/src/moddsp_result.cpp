// Writing the model result of the external model logic into the catalogue-access
// structure of a request, and the dialogs' choice list into its choices. Every text is
// copied, cut to its field; the result may go away afterwards.
#include "record_lists.h"

using namespace qryset;

namespace {

// A count of the result, 0 for a list that is absent.
template <class T> WORD resultCount(const T* list, WORD count) { return list != nullptr ? count : 0; }

bool sameText(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") == 0; }

void emptyStructCATX(StructCATX& catx)
{
    freeStructCATXLists(catx);
    std::memset(catx.counts, 0, sizeof catx.counts);
    std::memset(static_cast<void*>(&catx.block), 0, sizeof catx.block);
}

void fillBlock(CatxModelBlock& block, const ExtResultHeader* header)
{
    if (header == nullptr) return;
    block.versionYear = header->year;
    block.versionMonth = header->month;
    block.versionDay = header->day;
    putText(block.groupCode, header->catCode);
    putText(block.catCode, header->modelCode);
    putText(block.functionalName, header->functionalName);
    putText(block.functionalPrefix, header->functionalPrefix);
}

WORD modelType(WORD type)
{
    static const WORD codes[] = {QREQ_MODEL_COMMERCIAL, QREQ_MODEL_COHERENCE, QREQ_MODEL_TDC, QREQ_MODEL_GENERAL,
                                 QREQ_MODEL_SYMBOL};
    return type < 5 ? codes[type] : 0;
}

void fillModel(CatxModelEntry& to, const ExtResModel& from)
{
    putText(to.internalHierarchy, from.hierarchy);
    to.internalId = from.internalId;
    putText(to.name, from.name);
    to.quantity = from.quantity;
    to.quantityInherit = from.quantityInherit;
    to.type = modelType(from.modelType);
    to.viewLevel = from.viewLevel == 1 ? QREQ_VIEW_DETAIL : from.viewLevel == 3 ? QREQ_VIEW_ESTIMATE : QREQ_VIEW_STANDARD;
    to.dboxVis = from.dialogVisible != 0 ? QREQ_DBOX_VISIBLE : QREQ_DBOX_HIDDEN;
    to.quantityType = from.quantityType == 0 ? QREQ_QTY_INTEGER : QREQ_QTY_REAL;
    to.quantityDependency = from.dependency == 0   ? QREQ_DEP_INHERITED
                            : from.dependency == 1 ? QREQ_DEP_DEPENDENT
                            : from.dependency == 2 ? QREQ_DEP_INDEPENDENT
                                                   : 0;
}

WORD accessoryChoice(WORD state)
{
    if (state == 2) return QREQ_CHOICE_NOT_PROPOSED;
    if (state == 3) return QREQ_CHOICE_OBLIGED;
    if (state >= 4 && state <= 6) return QREQ_CHOICE_BANNED;
    return QREQ_CHOICE_PROPOSED;
}

// The accessories of one product model: the items that name its hierarchy text, at most 20.
void fillAccessories(CatxAccEntry& to, const ExtResModel& model, const ExtResAcc* accs, WORD count)
{
    putText(to.internalHierarchy, model.hierarchy);
    size_t next = 0;
    for (WORD i = 0; i < count && next < CATX_ACC_LETTERS; ++i) {
        if (!sameText(accs[i].hierarchy, model.hierarchy)) continue;
        to.accCode[next] = accs[i].letter;
        to.states[next] = accessoryChoice(accs[i].state);
        ++next;
    }
}

void fillCaract(CatxCaractEntry& to, const ExtResCaract& from)
{
    putText(to.internalHierarchy, from.hierarchy);
    to.id = from.id;
    putText(to.name, from.name);
    putText(to.value, from.value);
    to.valIndex = BYTE(from.valIndex);
    to.choice = QREQ_CHOICE_PROPOSED;
    to.valType = from.valueKind >= 3 && from.valueKind <= 10 ? QREQ_VAL_FREE : QREQ_VAL_LIST;
}

void fillRef(CatxRefEntry& to, const ExtResRef& from)
{
    putText(to.internalHierarchy, from.hierarchy);
    putText(to.code, from.code);
    putText(to.designation, from.designation);
    to.multQuantity = from.multiple;
    to.batchQuantity = from.batch;
    to.globalQuantity = from.globalQuantity;
    to.letter[0] = char(from.letter & 0xFF);
    to.letter[1] = '\0';
    to.type = from.kind == 2 ? QREQ_REF_MODEL : from.kind == 4 ? QREQ_REF_SYMBOL : QREQ_REF_COMMERCIAL;
}

void fillVarCalc(CatxVarCalcEntry& to, const ExtResVarCalc& from)
{
    putText(to.name, from.name);
    to.id = from.id;
    to.valBefore = from.valBefore;
    to.valAfter = from.valAfter;
    to.valMin = from.minimum;
    to.valMax = from.maximum;
    to.varCalcType = QREQ_VARCALC_LOCAL;
}

void fillStandard(StdAttrEntry& to, const ExtResStdAttr& from)
{
    putText(to.catStdCode, from.catStdCode);
    putText(to.familyId, from.familyId);
    putText(to.attributeId, from.attributeId);
    to.valAttrId = from.valAttrId;
    to.choice = 1;
    to.valMin = from.valMin;
    to.valMax = from.valMax;
    putText(to.value, from.value);
}

} // namespace

extern "C" {

BOOL QREQ_InitRequeteFromModdsp(const ExtModelResult* result, Requete* record)
{
    if (result == nullptr || record == nullptr) return 0;
    const ExtModelResult& res = *result;
    StructCATX& catx = record->structCATX;
    emptyStructCATX(catx);

    const WORD models = resultCount(res.models, res.nbModels);
    const WORD caracts = resultCount(res.caracts, res.nbCaracts);
    const WORD accs = resultCount(res.accs, res.nbAccs);
    const WORD refs = resultCount(res.refs, res.nbRefs);
    const WORD varCalc = resultCount(res.varCalc, res.nbVarCalc);
    const WORD standards = resultCount(res.stdAttrs, res.nbStdAttrs);
    catx.counts[CATX_VARCALC] = varCalc;
    catx.counts[CATX_MODELS] = models;
    catx.counts[CATX_CARACTS] = caracts;
    catx.counts[CATX_ACCS] = models;
    catx.counts[CATX_REFS] = refs;
    catx.counts[CATX_STD] = standards;
    fillBlock(catx.block, res.header);

    catx.models = allocEntries<CatxModelEntry>(models);
    catx.accs = allocEntries<CatxAccEntry>(models);
    for (WORD i = 0; i < models; ++i) {
        fillModel(catx.models[i], res.models[i]);
        fillAccessories(catx.accs[i], res.models[i], res.accs, accs);
    }
    catx.caracts = allocEntries<CatxCaractEntry>(caracts);
    for (WORD i = 0; i < caracts; ++i) fillCaract(catx.caracts[i], res.caracts[i]);
    catx.refs = allocEntries<CatxRefEntry>(refs);
    for (WORD i = 0; i < refs; ++i) fillRef(catx.refs[i], res.refs[i]);
    catx.varCalc = allocEntries<CatxVarCalcEntry>(varCalc);
    for (WORD i = 0; i < varCalc; ++i) fillVarCalc(catx.varCalc[i], res.varCalc[i]);
    catx.standards = allocEntries<StdAttrEntry>(standards);
    for (WORD i = 0; i < standards; ++i) fillStandard(catx.standards[i], res.stdAttrs[i]);
    return 1;
}

BOOL QREQ_InitRequeteFromChoixIhm(const ChoixIhmList* choices, Requete* record)
{
    const WORD count = choices != nullptr ? resultCount(choices->entries, choices->count) : 0;
    if (count == 0) return 1;
    if (record == nullptr) return 0;
    REPLACE_LIST(record->choix.choix, record->choix.nbChoix, choices->entries, count);
    return 1;
}

} // extern "C"
