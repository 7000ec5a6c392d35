// A request's catalogue-access structure as the request record hands it out: its counts,
// its model block and the start of each list (the request's own memory).
#pragma once

#include "qryset/qryset.h"

namespace cnavi {

struct CatalogueStructure {
    WORD counts[CATX_LIST_COUNT] = {};
    CatxModelBlock block{};
    CatxHierEntry* hier = nullptr;
    CatxVarCalcEntry* varCalc = nullptr;
    CatxModelEntry* models = nullptr;
    CatxCaractEntry* caracts = nullptr;
    CatxAccEntry* accs = nullptr;
    CatxRefEntry* refs = nullptr;
    CatxSeventhEntry* seventh = nullptr;

    bool Read(Requete* request)
    {
        return QREQ_GetStructCATX(request, counts, &block, &hier, &varCalc, &models, &caracts, &accs, &refs, &seventh);
    }
    // The characteristic entry at `position`, or null when the model has no such position.
    const CatxCaractEntry* Caract(long position) const
    {
        return caracts != nullptr && position >= 0 && position < counts[CATX_CARACTS] ? &caracts[position] : nullptr;
    }
};

} // namespace cnavi
