// Model identity, help, quantity and the mode words of a request record.
#include "record_lists.h"

using namespace qryset;

namespace {

// A change made on a record that exists. The change names its field, so nothing binds a
// reference or a member pointer to a field of the packed record.
template <class Change> BOOL changed(Requete* record, Change change)
{
    if (record == nullptr) return 0;
    change(*record);
    return 1;
}

// A field of a record that exists, read into a place that exists.
template <class T, class Read> BOOL answered(Requete* record, T* out, Read read)
{
    if (record == nullptr || out == nullptr) return 0;
    *out = read(*record);
    return 1;
}

} // namespace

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
    return changed(record, [&](Requete& r) { r.modelType = modelType; });
}

BOOL QREQ_GetModelType(Requete* record, WORD* modelType)
{
    return answered(record, modelType, [](const Requete& r) { return r.modelType; });
}

BOOL QREQ_SetModelPos(Requete* record, WORD modelPos)
{
    return changed(record, [&](Requete& r) { r.modelPos = modelPos; });
}

BOOL QREQ_GetModelPos(Requete* record, WORD* modelPos)
{
    return answered(record, modelPos, [](const Requete& r) { return r.modelPos; });
}

BOOL QREQ_SetModVis(Requete* record, WORD modVis)
{
    return changed(record, [&](Requete& r) { r.modVis = modVis; });
}

BOOL QREQ_GetModVis(Requete* record, WORD* modVis)
{
    return answered(record, modVis, [](const Requete& r) { return r.modVis; });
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
    return changed(record, [&](Requete& r) { r.qte = quantity; });
}

BOOL QREQ_GetQte(Requete* record, LONG* quantity)
{
    return answered(record, quantity, [](const Requete& r) { return r.qte; });
}

BOOL QREQ_SetConsultationMode(Requete* record, LONG mode)
{
    return changed(record, [&](Requete& r) { r.consultationMode = mode; });
}

BOOL QREQ_GetConsultationMode(Requete* record, LONG* mode)
{
    return answered(record, mode, [](const Requete& r) { return r.consultationMode; });
}

BOOL QREQ_AddChoixRef(Requete* record, const char* reference)
{
    if (record == nullptr) return 0;
    putText(record->choixRef, reference);
    return 1;
}

BOOL QREQ_GetChoixRef(Requete* record, char** reference)
{
    return answered(record, reference, [](Requete& r) { return r.choixRef; });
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
