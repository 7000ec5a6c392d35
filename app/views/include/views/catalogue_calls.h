// The catalogue access library's functions the catalogue access objects call, as one
// table: the library's own exports unless a test puts a table of its own in place (to
// record the sequence of calls and script their answers).
#pragma once

#include "catx/catx_additional.h"
#include "catx/catx_exports.h"
#include "catx/catx_maker.h"
#include "catx/catx_maker_records.h"
#include "catx/catx_records.h"
#include "catx/catx_results.h"
#include "catx/catx_settings_exports.h"
#include "catx/catx_symbol.h"

struct CatalogueCalls {
    decltype(&CATXSYMB_SetCatState) SymbSetCatState = CATXSYMB_SetCatState;
    decltype(&CATX_CstrInqModVis) InqModVis = CATX_CstrInqModVis;
    decltype(&CATX_CstrSetModVis) SetModVis = CATX_CstrSetModVis;
    decltype(&CATX_CstrInqQtyVis) InqQtyVis = CATX_CstrInqQtyVis;
    decltype(&CATX_CstrSetQtyVis) SetQtyVis = CATX_CstrSetQtyVis;
    decltype(&CATX_CstrSetModeInterface) SetModeInterface = CATX_CstrSetModeInterface;
    decltype(&CATX_CstrGetModResFromModId) GetModResFromModId = CATX_CstrGetModResFromModId;
    decltype(&CATX_CstrRepeatModRes) RepeatModRes = CATX_CstrRepeatModRes;
    decltype(&CATX_CstrUpdateModRes) UpdateModRes = CATX_CstrUpdateModRes;
    decltype(&CATXSYMB_UpdateModRes) SymbUpdateModRes = CATXSYMB_UpdateModRes;
    decltype(&CATX_StdGetModResFromModId) StdGetModResFromModId = CATX_StdGetModResFromModId;
    decltype(&CATX_StdRepeatModRes) StdRepeatModRes = CATX_StdRepeatModRes;
    decltype(&CATX_StdUpdateModRes) StdUpdateModRes = CATX_StdUpdateModRes;
    decltype(&CATX_CstrDelHerit) DelHerit = CATX_CstrDelHerit;
    decltype(&CATX_CstrSetHerit) SetHerit = CATX_CstrSetHerit;
    decltype(&CATX_ArtGetRefTwoData) ArtGetRefTwoData = CATX_ArtGetRefTwoData;
    decltype(&CATX_CstrInqCaractType) InqCaractType = CATX_CstrInqCaractType;
    decltype(&CATX_CstrInqNbCaractVal) InqNbCaractVal = CATX_CstrInqNbCaractVal;
    decltype(&CATX_CstrInqCaractVal) InqCaractVal = CATX_CstrInqCaractVal;
    decltype(&CATX_CstrInqModValCarWithFixCar) InqModValCarWithFixCar = CATX_CstrInqModValCarWithFixCar;
    decltype(&CATX_CatInqNbConnect) CatInqNbConnect = CATX_CatInqNbConnect;
    decltype(&CATX_CatInqCatalog) CatInqCatalog = CATX_CatInqCatalog;
    // The task and the additional catalogue.
    decltype(&CATX_CtrlOpenTask) CtrlOpenTask = CATX_CtrlOpenTask;
    decltype(&CATX_CtrlActivDbms) CtrlActivDbms = CATX_CtrlActivDbms;
    decltype(&CATX_CtrlDesactivDbms) CtrlDesactivDbms = CATX_CtrlDesactivDbms;
    decltype(&CATX_CtrlCloseTask) CtrlCloseTask = CATX_CtrlCloseTask;
    decltype(&CATXADD_OpenActivCat) AddOpenActivCat = CATXADD_OpenActivCat;
    decltype(&CATXADD_CloseActivCat) AddCloseActivCat = CATXADD_CloseActivCat;
    decltype(&CATXADD_SetFileDataArticle) AddSetFileDataArticle = CATXADD_SetFileDataArticle;
    decltype(&CATXADD_LoadTree) AddLoadTree = CATXADD_LoadTree;
    decltype(&CATXADD_SaveTree) AddSaveTree = CATXADD_SaveTree;
    decltype(&CATXADD_RefGetRes) AddRefGetRes = CATXADD_RefGetRes;
    decltype(&CATXADD_RefUpdateRes) AddRefUpdateRes = CATXADD_RefUpdateRes;
    decltype(&CATXADD_RefSetAdmin) AddRefSetAdmin = CATXADD_RefSetAdmin;
    decltype(&CATXADD_ExportRef) AddExportRef = CATXADD_ExportRef;
    decltype(&CATXADD_ImportRef) AddImportRef = CATXADD_ImportRef;
    decltype(&CATXADD_SetVisData) AddSetVisData = CATXADD_SetVisData;
    decltype(&CATX_ArtSetVisDataTyp) ArtSetVisDataTyp = CATX_ArtSetVisDataTyp;
    decltype(&CATX_ArtGetRefOneData) ArtGetRefOneData = CATX_ArtGetRefOneData;
    decltype(&CATX_ArtSetRefData) ArtSetRefData = CATX_ArtSetRefData;
};

namespace views {
// The table in force.
const CatalogueCalls& Catalogue();
// A test's table (not owned); null: back to the library's.
void SetCatalogue(const CatalogueCalls* calls);
}  // namespace views
