// The model state of the external model logic, built from a request. Every text and entry
// address of the state points into the request, which must stay unchanged until the state
// is freed.
#include "record_lists.h"

using namespace qryset;

namespace {

// Counts of the catalogue-access lists, 0 for a list that is absent.
template <class T> WORD listCount(const StructCATX& catx, const T* list, CatxList which)
{
    return list != nullptr ? catx.counts[which] : 0;
}

WORD choiceKind(WORD choice)
{
    return choice >= QREQ_CHOICE_PROPOSED && choice <= QREQ_CHOICE_LIMITS ? WORD(choice - QREQ_CHOICE_PROPOSED + 1)
                                                                           : 0;
}

WORD accessoryState(WORD state)
{
    switch (state) {
    case QREQ_CHOICE_PROPOSED: return 1;
    case QREQ_CHOICE_OBLIGED: return 3;
    case QREQ_CHOICE_BANNED: return 4;
    default: return 2;
    }
}

void fillModels(ExtModelState& state, const Requete& r)
{
    const StructCATX& catx = r.structCATX;
    const WORD count = listCount(catx, catx.models, CATX_MODELS);
    state.nbModeles = count != 0 ? count : 1;
    state.modeles = allocEntries<ExtModelEntry>(state.nbModeles);
    for (WORD i = 0; i < state.nbModeles; ++i) {
        ExtModelEntry& entry = state.modeles[i];
        entry.word6 = -1;
        entry.word10 = -1;
        entry.word18 = 1;
        if (count == 0) {
            entry.quantity = -1;  // the one entry that stands for a request without product models
            continue;
        }
        entry.internalId = catx.models[i].internalId;
        entry.hierarchy = catx.models[i].internalHierarchy;
        entry.quantity = catx.models[i].quantity;
    }
}

void fillCaracts(ExtModelState& state, const StructCATX& catx)
{
    state.nbCaracts = listCount(catx, catx.caracts, CATX_CARACTS);
    state.caracts = allocEntries<ExtCaractEntry>(state.nbCaracts);
    for (WORD i = 0; i < state.nbCaracts; ++i) {
        const CatxCaractEntry& from = catx.caracts[i];
        ExtCaractEntry& entry = state.caracts[i];
        entry.hierarchy = from.internalHierarchy;
        entry.id = from.id;
        entry.word6 = 3;
        entry.choiceKind = choiceKind(from.choice);
        // Limits carry two indexes, one in each byte.
        entry.valIndex1 = entry.choiceKind == 7 ? WORD(from.valIndex & 0xFF) : from.valIndex;
        entry.valIndex2 = entry.choiceKind == 7 ? WORD(from.valIndex >> 8) : from.valIndex;
        entry.value = from.value;
    }
}

// One state entry per accessory letter, up to the first NUL or the 20 letters of an entry.
void fillAccessoryStates(ExtModelState& state, const StructCATX& catx)
{
    const WORD groups = listCount(catx, catx.accs, CATX_ACCS);
    size_t letters = 0;
    for (WORD i = 0; i < groups; ++i) letters += strnlen(catx.accs[i].accCode, CATX_ACC_LETTERS);
    if (letters > 0xFFFF) letters = 0xFFFF;
    state.nbValeurs = WORD(letters);
    state.valeurs = allocEntries<ExtAccStateEntry>(letters);
    size_t next = 0;
    for (WORD i = 0; i < groups && next < letters; ++i) {
        const CatxAccEntry& group = catx.accs[i];
        for (size_t k = 0; k < CATX_ACC_LETTERS && group.accCode[k] != '\0' && next < letters; ++k) {
            ExtAccStateEntry& entry = state.valeurs[next++];
            entry.hierarchy = group.internalHierarchy;
            entry.letter = group.accCode[k];
            entry.word5 = 3;
            entry.state = accessoryState(group.states[k]);
        }
    }
}

void fillStateVarCalc(ExtModelState& state, const StructCATX& catx)
{
    state.nbVarCalc = listCount(catx, catx.varCalc, CATX_VARCALC);
    state.varCalc = allocEntries<ExtVarCalcEntry>(state.nbVarCalc);
    for (WORD i = 0; i < state.nbVarCalc; ++i) {
        const CatxVarCalcEntry& from = catx.varCalc[i];
        state.varCalc[i] = {from.id, from.valAfter, from.valMin, from.valMax, from.name};
    }
}

void fillAttributes(ExtModelState& state, const StdAttrEntry* list, WORD count)
{
    state.nbAttributs = list != nullptr ? count : 0;
    state.attributs = allocEntries<ExtAttributEntry>(state.nbAttributs);
    for (WORD i = 0; i < state.nbAttributs; ++i) {
        const StdAttrEntry& from = list[i];
        state.attributs[i] = {from.catStdCode, from.familyId,  from.attributeId, from.valAttrId,
                              from.choice,     from.valMin,    from.valMax,      from.value};
    }
}

} // namespace

extern "C" {

BOOL QREQ_InitModdspFromRequete(Requete* record, ExtModelState** out)
{
    if (record == nullptr || out == nullptr) return 0;
    const Requete& r = *record;
    if (strnlen(r.catCode, sizeof r.catCode) == 0 && strnlen(r.modelCode, sizeof r.modelCode) == 0) return 0;

    ExtModelState* state = allocEntries<ExtModelState>(1);
    ExtModelHeader* header = allocEntries<ExtModelHeader>(1);
    state->entete = header;
    header->catCode = r.catCode;
    header->modelCode = r.modelCode;
    header->modelId = r.modelId;
    header->modeIhm = r.modeIhm;
    header->visQteNF = r.visQteNF != 0 ? r.visQteNF : 2;
    header->helpType = r.helpType;
    header->word16 = 1;
    header->modVis = r.modVis >= 1 && r.modVis <= 6 ? r.modVis : 2;
    header->helpText = r.helpText;

    fillModels(*state, r);
    state->nomFonc = allocEntries<ExtNomFonc>(1);
    state->nomFonc->word2 = 9;

    const StructCATX& catx = r.structCATX;
    const bool hasModels = listCount(catx, catx.models, CATX_MODELS) != 0;
    if (hasModels) {
        fillCaracts(*state, catx);
        fillAccessoryStates(*state, catx);
        fillStateVarCalc(*state, catx);
        fillAttributes(*state, catx.standards, catx.counts[CATX_STD]);
    } else {
        fillAttributes(*state, r.stdAttr, WORD(r.nbStdAttr));
    }
    *out = state;
    return 1;
}

// The symbol and symbol-input lists are never set here, so they are not freed here.
BOOL QREQ_FreeModdspFromRequete(ExtModelState** handle)
{
    if (handle == nullptr) return 0;
    ExtModelState* state = *handle;
    if (state != nullptr) {
        FREE_LIST(state->entete);
        FREE_LIST(state->modeles);
        FREE_LIST(state->nomFonc);
        FREE_LIST(state->caracts);
        FREE_LIST(state->valeurs);
        FREE_LIST(state->attributs);
        FREE_LIST(state->varCalc);
        FREE_LIST(state->etats);
        FREE_LIST(state);
    }
    *handle = nullptr;
    return 1;
}

} // extern "C"
