// Named properties, solutions and references of a request record.
#include "record_lists.h"

using namespace qryset;

namespace {

// Names compare byte for byte as they are stored: cut to their field.
template <size_t N> bool sameName(const char (&stored)[N], const char* name)
{
    char cut[N];
    putText(cut, name);
    return std::strncmp(stored, cut, N) == 0;
}

PropertyEntry* findProperty(Requete& record, const char* name)
{
    if (record.properties == nullptr) return nullptr;
    for (WORD i = 0; i < record.nbProperties; ++i)
        if (sameName(record.properties[i].name, name)) return &record.properties[i];
    return nullptr;
}

} // namespace

extern "C" {

// Replaces the value of the property of that name, or appends a new property.
BOOL QREQ_AddProperty(Requete* record, const char* name, const char* value)
{
    if (record == nullptr || name == nullptr) return 0;
    PropertyEntry* property = findProperty(*record, name);
    if (property == nullptr) {
        if (record->nbProperties >= kMaxEntries) return 0;
        record->properties = grown(record->properties, record->nbProperties);
        property = &record->properties[record->nbProperties++];
        putText(property->name, name);
    }
    putText(property->value, value);
    return 1;
}

BOOL QREQ_GetProperty(Requete* record, const char* name, char** value)
{
    if (record == nullptr || name == nullptr || value == nullptr) return 0;
    PropertyEntry* property = findProperty(*record, name);
    if (property == nullptr) return 0;
    *value = property->value;
    return 1;
}

// Solutions may repeat a name: each is appended.
BOOL QREQ_AddSolution(Requete* record, const char* name, const char* text, WORD value)
{
    if (record == nullptr || name == nullptr) return 0;
    if (record->nbSolutions >= kMaxEntries) return 0;
    record->solutions = grown(record->solutions, record->nbSolutions);
    SolutionEntry* solution = &record->solutions[record->nbSolutions++];
    putText(solution->name, name);
    putText(solution->text, text);
    solution->value = value;
    return 1;
}

BOOL QREQ_GetSolution(Requete* record, const char* name, char** text, WORD* value)
{
    if (record == nullptr || name == nullptr || text == nullptr || value == nullptr) return 0;
    if (record->solutions == nullptr) return 0;
    for (WORD i = 0; i < record->nbSolutions; ++i) {
        SolutionEntry& solution = record->solutions[i];
        if (!sameName(solution.name, name)) continue;
        *text = solution.text;
        *value = solution.value;
        return 1;
    }
    return 0;
}

BOOL QREQ_GetNbReferences(Requete* record, WORD* count)
{
    if (record == nullptr || count == nullptr) return 0;
    *count = record->structCATX.refs != nullptr ? record->structCATX.counts[CATX_REFS] : 0;
    return 1;
}

BOOL QREQ_GetReference(Requete* record, SHORT index, char** code, char** designation, LONG* globalQuantity)
{
    if (record == nullptr || code == nullptr || designation == nullptr || globalQuantity == nullptr) return 0;
    CatxRefEntry* refs = record->structCATX.refs;
    if (refs == nullptr || index < 0 || WORD(index) >= record->structCATX.counts[CATX_REFS]) return 0;
    *code = refs[index].code;
    *designation = refs[index].designation;
    *globalQuantity = refs[index].globalQuantity;
    return 1;
}

} // extern "C"
