// Qryset: the request record and its operations. Every library that takes part in a
// product-model consultation reads and writes a request only through these functions.
//
// Results: 1 for success, 0 for a null record or a required null out pointer, and for a
// search that finds nothing. Out addresses point into the record, which keeps ownership
// of every list and text; callers never free them.
#pragma once

#include "qryset/ext_model.h"
#include "qryset/requete.h"

#ifdef __cplusplus
extern "C" {
#endif

// Life cycle.
BUSPLAN_EXPORT void QREQ_InitRequete(Requete** handle);
BUSPLAN_EXPORT void QREQ_FreeRequete(Requete** handle);
BUSPLAN_EXPORT BOOL QREQ_RazRequete(Requete* record);
BUSPLAN_EXPORT BOOL QREQ_CopyRequete(Requete* destination, const Requete* source);
BUSPLAN_EXPORT BOOL QREQ_AreEqualRequetes(const Requete* first, const Requete* second);

// Model identity, help and mode words.
BUSPLAN_EXPORT BOOL QREQ_SetModelInfo(Requete* record, const char* catCode, const char* modelCode, WORD modelId,
                                      WORD modeIhm);
BUSPLAN_EXPORT BOOL QREQ_GetModelInfo(Requete* record, char** catCode, char** modelCode, WORD* modelId,
                                      WORD* modeIhm);
BUSPLAN_EXPORT BOOL QREQ_SetHelp(Requete* record, WORD helpType, const char* helpText);
BUSPLAN_EXPORT BOOL QREQ_SetModelType(Requete* record, WORD modelType);
BUSPLAN_EXPORT BOOL QREQ_GetModelType(Requete* record, WORD* modelType);
BUSPLAN_EXPORT BOOL QREQ_SetModelPos(Requete* record, WORD modelPos);
BUSPLAN_EXPORT BOOL QREQ_GetModelPos(Requete* record, WORD* modelPos);
BUSPLAN_EXPORT BOOL QREQ_SetModVis(Requete* record, WORD modVis);
BUSPLAN_EXPORT BOOL QREQ_GetModVis(Requete* record, WORD* modVis);
BUSPLAN_EXPORT BOOL QREQ_SetVisQteNF(Requete* record, WORD code);
BUSPLAN_EXPORT BOOL QREQ_AddQte(Requete* record, LONG quantity);
BUSPLAN_EXPORT BOOL QREQ_GetQte(Requete* record, LONG* quantity);
BUSPLAN_EXPORT BOOL QREQ_SetConsultationMode(Requete* record, LONG mode);
BUSPLAN_EXPORT BOOL QREQ_GetConsultationMode(Requete* record, LONG* mode);

// Characteristic-value rules.
BUSPLAN_EXPORT BOOL QREQ_SetValCaract(Requete* record, WORD caractId, const void* value, WORD kind, WORD flag);
BUSPLAN_EXPORT BOOL QREQ_GetRegleValCaract(Requete* record, WORD caractId, signed char* value, WORD* flag);
BUSPLAN_EXPORT BOOL QREQ_RemoveReglesValCaract(Requete* record);
BUSPLAN_EXPORT BOOL QREQ_GetAllRules(Requete* record, ReglesGroup** rules);
BUSPLAN_EXPORT BOOL QREQ_GetValCaract(Requete* record, WORD caractId, BYTE* valIndex, char** value);

// Choices.
BUSPLAN_EXPORT BOOL QREQ_AddChoice(Requete* record, WORD ident, WORD value);
BUSPLAN_EXPORT BOOL QREQ_AddCombi(Requete* record, const char* combi);
BUSPLAN_EXPORT BOOL QREQ_GetAllChoix(Requete* record, ChoixGroup** choices);
BUSPLAN_EXPORT BOOL QREQ_AddChoiceAcc(Requete* record, WORD ident, WORD value);
BUSPLAN_EXPORT BOOL QREQ_AddCombiAcc(Requete* record, const char* combi);
BUSPLAN_EXPORT BOOL QREQ_GetAllChoixAcc(Requete* record, ChoixGroup** choices);
BUSPLAN_EXPORT BOOL QREQ_RemoveChoixIhm(Requete* record);

// Properties and solutions.
BUSPLAN_EXPORT BOOL QREQ_AddProperty(Requete* record, const char* name, const char* value);
BUSPLAN_EXPORT BOOL QREQ_GetProperty(Requete* record, const char* name, char** value);
BUSPLAN_EXPORT BOOL QREQ_AddSolution(Requete* record, const char* name, const char* text, WORD value);
BUSPLAN_EXPORT BOOL QREQ_GetSolution(Requete* record, const char* name, char** text, WORD* value);

// References.
BUSPLAN_EXPORT BOOL QREQ_GetNbReferences(Requete* record, WORD* count);
BUSPLAN_EXPORT BOOL QREQ_GetReference(Requete* record, SHORT index, char** code, char** designation,
                                      LONG* globalQuantity);
BUSPLAN_EXPORT BOOL QREQ_AddChoixRef(Requete* record, const char* reference);
BUSPLAN_EXPORT BOOL QREQ_GetChoixRef(Requete* record, char** reference);

// Steps.
BUSPLAN_EXPORT BOOL QREQ_GetButtonNextState(Requete* record, LONG* state);
BUSPLAN_EXPORT BOOL QREQ_SetButtonNextState(Requete* record, LONG unused1, LONG unused2);

// The catalogue-access structure: the 16-byte count header, the model block and the lists.
BUSPLAN_EXPORT BOOL QREQ_GetStructCATX(Requete* record, WORD* counts, CatxModelBlock* block, CatxHierEntry** hier,
                                       CatxVarCalcEntry** varCalc, CatxModelEntry** models,
                                       CatxCaractEntry** caracts, CatxAccEntry** accs, CatxRefEntry** refs,
                                       CatxSeventhEntry** seventh);
BUSPLAN_EXPORT BOOL QREQ_SetStructCATX(Requete* record, const WORD* counts, const CatxModelBlock* block,
                                       CatxHierEntry* const* hier, CatxVarCalcEntry* const* varCalc,
                                       CatxModelEntry* const* models, CatxCaractEntry* const* caracts,
                                       CatxAccEntry* const* accs, CatxRefEntry* const* refs,
                                       CatxSeventhEntry* const* seventh);
BUSPLAN_EXPORT BOOL QREQ_GetStructCATXStd(Requete* record, WORD* counts, CatxModelBlock* block,
                                          CatxHierEntry** hier, CatxVarCalcEntry** varCalc, CatxModelEntry** models,
                                          CatxCaractEntry** caracts, CatxAccEntry** accs, CatxRefEntry** refs,
                                          CatxSeventhEntry** seventh, StdAttrEntry** standards);
BUSPLAN_EXPORT BOOL QREQ_SetStructCATXStd(Requete* record, const WORD* counts, const CatxModelBlock* block,
                                          CatxHierEntry* const* hier, CatxVarCalcEntry* const* varCalc,
                                          CatxModelEntry* const* models, CatxCaractEntry* const* caracts,
                                          CatxAccEntry* const* accs, CatxRefEntry* const* refs,
                                          CatxSeventhEntry* const* seventh, StdAttrEntry* const* standards);

// Standard attributes.
BUSPLAN_EXPORT BOOL QREQ_SetAttributsStandards(Requete* record, SHORT count, const StdAttrEntry* entries);
BUSPLAN_EXPORT BOOL QREQ_GetAttributsStandards(Requete* record, SHORT* count, StdAttrEntry** entries);

// Conversions to and from the records of the external model logic.
BUSPLAN_EXPORT BOOL QREQ_InitModdspFromRequete(Requete* record, ExtModelState** state);
BUSPLAN_EXPORT BOOL QREQ_FreeModdspFromRequete(ExtModelState** state);
BUSPLAN_EXPORT BOOL QREQ_InitRequeteFromModdsp(const ExtModelResult* result, Requete* record);
BUSPLAN_EXPORT BOOL QREQ_InitRequeteFromChoixIhm(const ChoixIhmList* choices, Requete* record);

#ifdef __cplusplus
}
#endif
