// The catalogue access library's functions the catalogue access objects call, as one
// table: the library's own exports, registered by the program's binding `views_catx` when
// it loads, unless a test puts a table of its own in place (to record the sequence of calls
// and script their answers). Without either, every call answers -1.
#pragma once

#include "catx/catx_additional.h"
#include "catx/catx_exports.h"
#include "catx/catx_maker.h"
#include "catx/catx_maker_records.h"
#include "catx/catx_records.h"
#include "catx/catx_results.h"
#include "catx/catx_settings_exports.h"
#include "catx/catx_symbol.h"

// A function of any of the library's signatures that answers -1.
template <typename Fonction>
struct Absente;
template <typename Resultat, typename... Arguments>
struct Absente<Resultat (*)(Arguments...)> {
    static Resultat appel(Arguments...) { return Resultat(-1); }
};

// The functions, each as the table's field and the library's export.
#define CATALOGUE_CALLS(X) \
    X(SymbSetCatState, CATXSYMB_SetCatState) \
    X(InqModVis, CATX_CstrInqModVis) \
    X(SetModVis, CATX_CstrSetModVis) \
    X(InqQtyVis, CATX_CstrInqQtyVis) \
    X(SetQtyVis, CATX_CstrSetQtyVis) \
    X(SetModeInterface, CATX_CstrSetModeInterface) \
    X(GetModResFromModId, CATX_CstrGetModResFromModId) \
    X(RepeatModRes, CATX_CstrRepeatModRes) \
    X(UpdateModRes, CATX_CstrUpdateModRes) \
    X(SymbUpdateModRes, CATXSYMB_UpdateModRes) \
    X(StdGetModResFromModId, CATX_StdGetModResFromModId) \
    X(StdRepeatModRes, CATX_StdRepeatModRes) \
    X(StdUpdateModRes, CATX_StdUpdateModRes) \
    X(DelHerit, CATX_CstrDelHerit) \
    X(SetHerit, CATX_CstrSetHerit) \
    X(ArtGetRefTwoData, CATX_ArtGetRefTwoData) \
    X(InqCaractType, CATX_CstrInqCaractType) \
    X(InqNbCaractVal, CATX_CstrInqNbCaractVal) \
    X(InqCaractVal, CATX_CstrInqCaractVal) \
    X(InqModValCarWithFixCar, CATX_CstrInqModValCarWithFixCar) \
    X(CatInqNbConnect, CATX_CatInqNbConnect) \
    X(CatInqCatalog, CATX_CatInqCatalog) \
    X(CtrlOpenTask, CATX_CtrlOpenTask) \
    X(CtrlActivDbms, CATX_CtrlActivDbms) \
    X(CtrlDesactivDbms, CATX_CtrlDesactivDbms) \
    X(CtrlCloseTask, CATX_CtrlCloseTask) \
    X(AddOpenActivCat, CATXADD_OpenActivCat) \
    X(AddCloseActivCat, CATXADD_CloseActivCat) \
    X(AddSetFileDataArticle, CATXADD_SetFileDataArticle) \
    X(AddLoadTree, CATXADD_LoadTree) \
    X(AddSaveTree, CATXADD_SaveTree) \
    X(AddRefGetRes, CATXADD_RefGetRes) \
    X(AddRefUpdateRes, CATXADD_RefUpdateRes) \
    X(AddRefSetAdmin, CATXADD_RefSetAdmin) \
    X(AddExportRef, CATXADD_ExportRef) \
    X(AddImportRef, CATXADD_ImportRef) \
    X(AddSetVisData, CATXADD_SetVisData) \
    X(ArtSetVisDataTyp, CATX_ArtSetVisDataTyp) \
    X(ArtGetRefOneData, CATX_ArtGetRefOneData) \
    X(ArtSetRefData, CATX_ArtSetRefData)

struct CatalogueCalls {
#define CATALOGUE_CALL(champ, fonction) decltype(&fonction) champ = Absente<decltype(&fonction)>::appel;
    CATALOGUE_CALLS(CATALOGUE_CALL)
#undef CATALOGUE_CALL
};

namespace views {
// The table in force.
const CatalogueCalls& Catalogue();
// A test's table (not owned); null: back to the library's.
void SetCatalogue(const CatalogueCalls* calls);
// The library's own table (not owned), registered by the binding.
void SetCatalogueBibliotheque(const CatalogueCalls* calls);
}  // namespace views
