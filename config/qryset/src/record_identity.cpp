// Model identity, help, quantity and the mode words of a request record.
#include "record_lists.h"

using namespace qryset;

extern "C" {

BOOL QREQ_SetModelInfo(Requete* record, const char* catCode, const char* modelCode, WORD modelId, WORD modeIhm)
{
    if (record == nullptr) return 0;
    if (catCode != nullptr) putText(record->catCode, catCode);
    if (modelCode != nullptr) putText(record->modelCode, modelCode);
    record->modelId = modelId;
    record->modeIhm = modeIhm;
    record->helpType = 2;
    record->consultationMode = 0;
    record->modVis = 2;
    return 1;
}

BOOL QREQ_GetModelInfo(Requete* record, char** catCode, char** modelCode, WORD* modelId, WORD* modeIhm)
{
    if (record == nullptr) return 0;
    if (catCode != nullptr) *catCode = record->catCode;
    if (modelCode != nullptr) *modelCode = record->modelCode;
    if (modelId != nullptr) *modelId = record->modelId;
    if (modeIhm != nullptr) *modeIhm = record->modeIhm;
    return 1;
}

BOOL QREQ_SetHelp(Requete* record, WORD helpType, const char* helpText)
{
    if (record == nullptr) return 0;
    if (helpText == nullptr && helpType == 3) return 0;
    record->helpType = helpType;
    if (helpText != nullptr) putText(record->helpText, helpText);
    return 1;
}

BOOL QREQ_SetModelType(Requete* record, WORD modelType)
{
    if (record == nullptr) return 0;
    record->modelType = modelType;
    return 1;
}

BOOL QREQ_GetModelType(Requete* record, WORD* modelType)
{
    if (record == nullptr || modelType == nullptr) return 0;
    *modelType = record->modelType;
    return 1;
}

BOOL QREQ_SetModelPos(Requete* record, WORD modelPos)
{
    if (record == nullptr) return 0;
    record->modelPos = modelPos;
    return 1;
}

BOOL QREQ_GetModelPos(Requete* record, WORD* modelPos)
{
    if (record == nullptr || modelPos == nullptr) return 0;
    *modelPos = record->modelPos;
    return 1;
}

BOOL QREQ_SetModVis(Requete* record, WORD modVis)
{
    if (record == nullptr) return 0;
    record->modVis = modVis;
    return 1;
}

BOOL QREQ_GetModVis(Requete* record, WORD* modVis)
{
    if (record == nullptr || modVis == nullptr) return 0;
    *modVis = record->modVis;
    return 1;
}

// The codes 1370 to 1375 are kept as 1 to 6; any other value as given.
BOOL QREQ_SetVisQteNF(Requete* record, WORD code)
{
    if (record == nullptr) return 0;
    const bool known = code >= QREQ_VIS_QTE_NF_FIRST && code <= QREQ_VIS_QTE_NF_FIRST + 5;
    record->visQteNF = known ? WORD(code - QREQ_VIS_QTE_NF_FIRST + 1) : code;
    return 1;
}

BOOL QREQ_AddQte(Requete* record, LONG quantity)
{
    if (record == nullptr) return 0;
    record->qte = quantity;
    return 1;
}

BOOL QREQ_GetQte(Requete* record, LONG* quantity)
{
    if (record == nullptr || quantity == nullptr) return 0;
    *quantity = record->qte;
    return 1;
}

BOOL QREQ_SetConsultationMode(Requete* record, LONG mode)
{
    if (record == nullptr) return 0;
    record->consultationMode = mode;
    return 1;
}

BOOL QREQ_GetConsultationMode(Requete* record, LONG* mode)
{
    if (record == nullptr || mode == nullptr) return 0;
    *mode = record->consultationMode;
    return 1;
}

BOOL QREQ_AddChoixRef(Requete* record, const char* reference)
{
    if (record == nullptr) return 0;
    putText(record->choixRef, reference);
    return 1;
}

BOOL QREQ_GetChoixRef(Requete* record, char** reference)
{
    if (record == nullptr || reference == nullptr) return 0;
    *reference = record->choixRef;
    return 1;
}

// The "next" button is available when no step is marked not done (-1).
BOOL QREQ_GetButtonNextState(Requete* record, LONG* state)
{
    if (record == nullptr || state == nullptr) return 0;
    const WORD steps = WORD(record->nbSteps);
    *state = 1;
    if (record->steps2 != nullptr)
        for (WORD i = 0; i < steps; ++i)
            if (record->steps2[i] == -1) *state = 0;
    return 1;
}

BOOL QREQ_SetButtonNextState(Requete* record, LONG, LONG) { return record != nullptr ? 1 : 0; }

} // extern "C"
