// The catalogue access library's table in force.
#include "views/catalogue_calls.h"

namespace {
const CatalogueCalls* remplacant = nullptr;
}

const CatalogueCalls& views::Catalogue() {
    static const CatalogueCalls library;
    return remplacant ? *remplacant : library;
}

void views::SetCatalogue(const CatalogueCalls* calls) { remplacant = calls; }
