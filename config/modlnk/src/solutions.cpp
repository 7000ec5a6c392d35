// The solutions a script leaves in the request's properties: "SOLUTION" ("Caract" or
// "Refer"), "Car_Sol_Id" (the characteristic ids, ";"-separated) and "POSITION".
// AddSolutionsToRequest and QGDC_GetSolution number the same fields: the non-empty ones.
#include <cstring>

#include "modlnk/gdc_app.h"
#include "modlnk/gdc_operations.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

namespace {

const char kSolution[] = "SOLUTION";
const char kSolutionIds[] = "Car_Sol_Id";
const char kPosition[] = "POSITION";
const char kByCharacteristic[] = "Caract";
const char kByReference[] = "Refer";
const char kLastChoice[] = "LastChoix";

// Model positions of a request whose Previous button applies, and whose does not.
bool previousApplies(WORD position) { return position == 0 || position == 2; }
bool previousRefused(WORD position) { return position == 1 || position == 3; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

namespace modlnk {

bool SolutionIds(const char* text, std::vector<WORD>& ids)
{
    ids.clear();
    const char* p = text ? text : "";
    while (*p) {
        const char* end = strchr(p, ';');
        if (!end) end = p + strlen(p);
        const char* first = p;
        const char* last = end;
        while (first < last && isBlank(*first)) ++first;
        while (last > first && isBlank(last[-1])) --last;
        if (first < last) {
            unsigned long value = 0;
            for (const char* q = first; q < last; ++q) {
                if (*q < '0' || *q > '9') return false;
                value = value * 10 + unsigned(*q - '0');
                if (value > 0xFFFF) return false;
            }
            ids.push_back(WORD(value));
        }
        p = *end ? end + 1 : end;
    }
    return true;
}

std::string SolutionName(size_t n) { return kSolutionIds + std::to_string(n); }

bool AddSolutionsToRequest(Requete* request)
{
    char* kind = NULL;
    if (!QREQ_GetProperty(request, kSolution, &kind)) return true;
    if (strcmp(kind, kByReference) == 0) return true;
    if (strcmp(kind, kByCharacteristic) != 0) return false;
    char* list = NULL;
    if (!QREQ_GetProperty(request, kSolutionIds, &list)) return false;
    std::vector<WORD> ids;
    if (!SolutionIds(list, ids)) return false;
    for (size_t n = 0; n < ids.size(); ++n) {
        BYTE index = 0;
        char* text = NULL;
        if (!QREQ_GetValCaract(request, ids[n], &index, &text)) return false;
        if (!QREQ_AddSolution(request, SolutionName(n).c_str(), text ? text : "", 1)) return false;
    }
    return true;
}

} // namespace modlnk

extern "C" {

LONG QGDC_GetSolution(Requete* request, CStringList** list)
{
    CStringList& solutions = modlnk::application()->m_solutions;
    solutions.RemoveAll();
    if (list) *list = &solutions;
    char* kind = NULL;
    if (!QREQ_GetProperty(request, kSolution, &kind)) return 0;
    if (strcmp(kind, kByCharacteristic) != 0) return 1;
    char* text = NULL;
    if (!QREQ_GetProperty(request, kSolutionIds, &text)) return 0;
    std::vector<WORD> ids;
    if (!modlnk::SolutionIds(text, ids)) return 0;
    for (size_t n = 0; n < ids.size(); ++n) {
        char* solution = NULL;
        WORD value = 0;
        if (!QREQ_GetSolution(request, modlnk::SolutionName(n).c_str(), &solution, &value)) return 0;
        solutions.AddTail(solution ? solution : "");
    }
    return 1;
}

LONG QGDC_IsLastModel(Requete* request, DWORD* last)
{
    if (!last) return 0;
    char* position = NULL;
    if (!QREQ_GetProperty(request, kPosition, &position))
        *last = 0;
    else if (strcmp(position, kLastChoice) == 0)
        *last = 1;
    return 1;
}

LONG QGDC_GetBtPrevState(IhmValue, Requete* request, DWORD* state)
{
    WORD position = 0;
    if (!state || !QREQ_GetModelPos(request, &position)) return 0;
    if (previousApplies(position))
        *state = 1;
    else if (previousRefused(position))
        *state = 0;
    return 1;
}

} // extern "C"
