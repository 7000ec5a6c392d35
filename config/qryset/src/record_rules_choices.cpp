// Characteristic-value rules and choices of a request record.
#include <cstdio>
#include <cstdlib>

#include "record_lists.h"

using namespace qryset;

namespace {

const RegleEntry* findRule(const Requete& record, WORD caractId)
{
    if (record.regles.regles == nullptr) return nullptr;
    for (WORD i = 0; i < record.regles.nbRegles; ++i)
        if (record.regles.regles[i].caractId == caractId) return &record.regles.regles[i];
    return nullptr;
}

BOOL addChoice(ChoixGroup& group, WORD ident, WORD value)
{
    if (group.nbChoix >= kMaxEntries) return 0;
    group.choix = grown(group.choix, group.nbChoix);
    ChoixEntry* entry = &group.choix[group.nbChoix++];
    entry->ident = ident;
    entry->value = value;
    return 1;
}

void clearChoixGroup(ChoixGroup& group)
{
    FREE_LIST(group.choix);
    group.nbChoix = 0;
    putText(group.combi, "");
}

} // namespace

extern "C" {

// Kind 1 keeps a small signed number as its decimal text; other kinds keep a text.
BOOL QREQ_SetValCaract(Requete* record, WORD caractId, const void* value, WORD kind, WORD flag)
{
    if (record == nullptr) return 0;
    if (kind == 1 && value == nullptr) return 0;
    char number[8] = "";
    if (kind == 1) std::snprintf(number, sizeof number, "%d", int(*static_cast<const signed char*>(value)));
    ReglesGroup& rules = record->regles;
    if (rules.nbRegles >= kMaxEntries) return 0;
    rules.regles = grown(rules.regles, rules.nbRegles);
    RegleEntry* rule = &rules.regles[rules.nbRegles++];
    rule->caractId = caractId;
    rule->kind = kind;
    rule->flag = flag;
    putText(rule->value, kind == 1 ? number : static_cast<const char*>(value));
    return 1;
}

BOOL QREQ_GetRegleValCaract(Requete* record, WORD caractId, signed char* value, WORD* flag)
{
    if (record == nullptr || value == nullptr || flag == nullptr) return 0;
    const RegleEntry* rule = findRule(*record, caractId);
    if (rule == nullptr) return 0;
    char text[sizeof rule->value];
    copyField(text, rule->value);
    *value = rule->kind == 1 ? static_cast<signed char>(std::atoi(text) & 0xFF) : 0;
    *flag = rule->flag;
    return 1;
}

BOOL QREQ_RemoveReglesValCaract(Requete* record)
{
    if (record == nullptr) return 0;
    FREE_LIST(record->regles.regles);
    record->regles.nbRegles = 0;
    return 1;
}

BOOL QREQ_GetAllRules(Requete* record, ReglesGroup** rules)
{
    if (record == nullptr || rules == nullptr) return 0;
    *rules = &record->regles;
    return 1;
}

// The value of a characteristic of the catalogue-access structure: its value index (low
// byte) and its value text.
BOOL QREQ_GetValCaract(Requete* record, WORD caractId, BYTE* valIndex, char** value)
{
    if (record == nullptr) return 0;
    CatxCaractEntry* caracts = record->structCATX.caracts;
    if (caracts == nullptr) return 0;
    for (WORD i = 0; i < record->structCATX.counts[CATX_CARACTS]; ++i) {
        if (caracts[i].id != caractId) continue;
        if (valIndex == nullptr || value == nullptr) return 0;
        *valIndex = BYTE(caracts[i].valIndex);
        *value = caracts[i].value;
        return 1;
    }
    return 0;
}

BOOL QREQ_AddChoice(Requete* record, WORD ident, WORD value)
{
    return record != nullptr ? addChoice(record->choix, ident, value) : 0;
}

BOOL QREQ_AddChoiceAcc(Requete* record, WORD ident, WORD value)
{
    return record != nullptr ? addChoice(record->choixAcc, ident, value) : 0;
}

BOOL QREQ_AddCombi(Requete* record, const char* combi)
{
    if (record == nullptr) return 0;
    putText(record->choix.combi, combi);
    return 1;
}

BOOL QREQ_AddCombiAcc(Requete* record, const char* combi)
{
    if (record == nullptr) return 0;
    putText(record->choixAcc.combi, combi);
    return 1;
}

BOOL QREQ_GetAllChoix(Requete* record, ChoixGroup** choices)
{
    if (record == nullptr || choices == nullptr) return 0;
    *choices = &record->choix;
    return 1;
}

BOOL QREQ_GetAllChoixAcc(Requete* record, ChoixGroup** choices)
{
    if (record == nullptr || choices == nullptr) return 0;
    *choices = &record->choixAcc;
    return 1;
}

BOOL QREQ_RemoveChoixIhm(Requete* record)
{
    if (record == nullptr) return 0;
    clearChoixGroup(record->choix);
    clearChoixGroup(record->choixAcc);
    return 1;
}

} // extern "C"
