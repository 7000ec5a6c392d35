// The catalogue access library's own exports as the catalogue access objects' table,
// registered when the program's binding loads.
#include "views/catalogue_calls.h"

namespace {

__attribute__((constructor)) void enregistrerCatalogue() {
    static const CatalogueCalls bibliotheque = [] {
        CatalogueCalls table;
#define CATALOGUE_EXPORT(champ, fonction) table.champ = fonction;
        CATALOGUE_CALLS(CATALOGUE_EXPORT)
#undef CATALOGUE_EXPORT
        return table;
    }();
    views::SetCatalogueBibliotheque(&bibliotheque);
}

}  // namespace
