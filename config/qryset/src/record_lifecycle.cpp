// Creating, resetting, copying, comparing and freeing request records.
#include <cstring>

#include "record_lists.h"

using namespace qryset;

namespace {

// Frees every list the record owns (the eight of the catalogue-access structure included).
void freeLists(Requete& r)
{
    freeStructCATXLists(r.structCATX);
    FREE_LIST(r.regles.regles);
    FREE_LIST(r.choix.choix);
    FREE_LIST(r.choixAcc.choix);
    FREE_LIST(r.steps1);
    FREE_LIST(r.steps2);
    FREE_LIST(r.properties);
    FREE_LIST(r.solutions);
    FREE_LIST(r.stdAttr);
}

void copyChoixGroup(ChoixGroup& to, const ChoixGroup& from)
{
    REPLACE_LIST(to.choix, to.nbChoix, from.choix, from.nbChoix);
    copyField(to.combi, from.combi);
}

// Copies the catalogue-access structure: counts, model block and each list whose count is
// not 0 (a count without its list becomes 0).
void copyStructCATX(StructCATX& to, const StructCATX& from)
{
    to.block = from.block;
    REPLACE_LIST(to.hier, to.counts[CATX_HIER], from.hier, from.counts[CATX_HIER]);
    REPLACE_LIST(to.varCalc, to.counts[CATX_VARCALC], from.varCalc, from.counts[CATX_VARCALC]);
    REPLACE_LIST(to.models, to.counts[CATX_MODELS], from.models, from.counts[CATX_MODELS]);
    REPLACE_LIST(to.caracts, to.counts[CATX_CARACTS], from.caracts, from.counts[CATX_CARACTS]);
    REPLACE_LIST(to.accs, to.counts[CATX_ACCS], from.accs, from.counts[CATX_ACCS]);
    REPLACE_LIST(to.refs, to.counts[CATX_REFS], from.refs, from.counts[CATX_REFS]);
    REPLACE_LIST(to.seventh, to.counts[CATX_SEVENTH], from.seventh, from.counts[CATX_SEVENTH]);
    REPLACE_LIST(to.standards, to.counts[CATX_STD], from.standards, from.counts[CATX_STD]);
}

} // namespace

namespace qryset {

// Copies standard attribute entries field by field, texts as strings.
void copyStdAttr(StdAttrEntry& to, const StdAttrEntry& from)
{
    copyField(to.catStdCode, from.catStdCode);
    copyField(to.familyId, from.familyId);
    copyField(to.attributeId, from.attributeId);
    to.valAttrId = from.valAttrId;
    to.choice = from.choice;
    to.valMin = from.valMin;
    to.valMax = from.valMax;
    copyField(to.value, from.value);
}

void resetRecord(Requete& r)
{
    freeLists(r);
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.qte = 0;
    r.consultationMode = 0;
    r.modVis = 2;
}

} // namespace qryset

extern "C" {

void QREQ_InitRequete(Requete** handle)
{
    if (handle == nullptr) return;
    *handle = allocEntries<Requete>(1);
}

void QREQ_FreeRequete(Requete** handle)
{
    if (handle == nullptr || *handle == nullptr) return;
    resetRecord(**handle);
    FREE_LIST(*handle);
}

BOOL QREQ_RazRequete(Requete* record)
{
    if (record == nullptr) return 0;
    resetRecord(*record);
    return 1;
}

BOOL QREQ_CopyRequete(Requete* destination, const Requete* source)
{
    if (destination == nullptr || source == nullptr) return 0;
    if (destination == source) return 1;
    Requete& to = *destination;
    const Requete& from = *source;
    resetRecord(to);
    copyField(to.catCode, from.catCode);
    copyField(to.modelCode, from.modelCode);
    to.modelId = from.modelId;
    to.visQteNF = from.visQteNF;
    to.modeIhm = from.modeIhm;
    to.modelPos = from.modelPos;
    to.modelType = from.modelType;
    REPLACE_LIST(to.regles.regles, to.regles.nbRegles, from.regles.regles, from.regles.nbRegles);
    copyStructCATX(to.structCATX, from.structCATX);
    copyChoixGroup(to.choix, from.choix);
    copyChoixGroup(to.choixAcc, from.choixAcc);
    // Both step lists share one count: a count without both lists is no list at all.
    const WORD steps = WORD(from.nbSteps);
    if (steps != 0 && from.steps1 != nullptr && from.steps2 != nullptr) {
        to.steps1 = copyEntries(from.steps1, steps);
        to.steps2 = copyEntries(from.steps2, steps);
        to.nbSteps = from.nbSteps;
    }
    REPLACE_LIST(to.properties, to.nbProperties, from.properties, from.nbProperties);
    REPLACE_LIST(to.solutions, to.nbSolutions, from.solutions, from.nbSolutions);
    copyField(to.choixRef, from.choixRef);
    to.qte = from.qte;
    to.helpType = from.helpType;
    copyField(to.helpText, from.helpText);
    to.standard = from.standard;
    const WORD attributes = WORD(from.nbStdAttr);
    if (attributes != 0 && from.stdAttr != nullptr) {
        to.stdAttr = allocEntries<StdAttrEntry>(attributes);
        for (WORD i = 0; i < attributes; ++i) copyStdAttr(to.stdAttr[i], from.stdAttr[i]);
        to.nbStdAttr = from.nbStdAttr;
    }
    to.consultationMode = from.consultationMode;
    to.modVis = from.modVis;
    return 1;
}

BOOL QREQ_AreEqualRequetes(const Requete* first, const Requete* second)
{
    if (first == nullptr || second == nullptr) return 0;
    const Requete& a = *first;
    const Requete& b = *second;
    if (a.modelId != b.modelId) return 0;
    if (strncmp(a.catCode, b.catCode, sizeof a.catCode) != 0) return 0;
    if (strncmp(a.modelCode, b.modelCode, sizeof a.modelCode) != 0) return 0;
    const WORD count = a.structCATX.counts[CATX_CARACTS];
    if (count != b.structCATX.counts[CATX_CARACTS]) return 0;
    const CatxCaractEntry* left = a.structCATX.caracts;
    const CatxCaractEntry* right = b.structCATX.caracts;
    if (count != 0 && (left == nullptr) != (right == nullptr)) return 0;
    if (left != nullptr && right != nullptr)
        for (WORD i = 0; i < count; ++i)
            if (left[i].id != right[i].id) return 0;
    return a.qte == b.qte && a.consultationMode == b.consultationMode && a.modVis == b.modVis;
}

} // extern "C"
