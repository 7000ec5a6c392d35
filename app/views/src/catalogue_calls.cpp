// The catalogue access library's table in force.
#include "views/catalogue_calls.h"

namespace {
const CatalogueCalls* remplacant = nullptr;
const CatalogueCalls* bibliotheque = nullptr;
}  // namespace

const CatalogueCalls& views::Catalogue() {
    static const CatalogueCalls absente;
    if (remplacant) return *remplacant;
    return bibliotheque ? *bibliotheque : absente;
}

void views::SetCatalogue(const CatalogueCalls* calls) { remplacant = calls; }
void views::SetCatalogueBibliotheque(const CatalogueCalls* calls) { bibliotheque = calls; }
