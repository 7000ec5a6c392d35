// Checks of a model description (see descr_check.h).
#include "descr_check.h"

#include <cstring>

namespace modcor {

size_t combiCaractCount(const ModelDescr& descr)
{
    size_t n = 0;
    if (descr.caracts != nullptr)
        for (WORD i = 0; i < descr.nbCaracts; ++i)
            if (descr.caracts[i].outOfTable == 0) ++n;
    return n;
}

namespace {

// A text that starts inside the pool and ends with its NUL inside it.
bool poolTextFits(const ModelDescr& descr, DWORD offset)
{
    if (descr.textPool == nullptr || offset >= descr.textPoolSize) return false;
    return std::memchr(descr.textPool + offset, '\0', descr.textPoolSize - offset) != nullptr;
}

template <class T> bool listPresent(const T* list, size_t count) { return count == 0 || list != nullptr; }

bool caractsUsable(const ModelDescr& d)
{
    if (!listPresent(d.caracts, d.nbCaracts)) return false;
    for (WORD i = 0; i < d.nbCaracts; ++i)
        if (!listPresent(d.caracts[i].values, d.caracts[i].nbValues)) return false;
    return combiCaractCount(d) <= MODCOR_MAX_COMBI_CARACTS;
}

bool accGroupsUsable(const ModelDescr& d)
{
    if (!listPresent(d.accGroups, d.nbAccGroups)) return false;
    for (WORD i = 0; i < d.nbAccGroups; ++i)
        if (!listPresent(d.accGroups[i].accs, d.accGroups[i].nbAccs)) return false;
    return true;
}

bool combisUsable(const ModelDescr& d)
{
    if (!listPresent(d.combis, d.nbCombis)) return false;
    const bool hasColumns = combiCaractCount(d) != 0;
    for (WORD i = 0; i < d.nbCombis; ++i) {
        const ModelDescrCombi& line = d.combis[i];
        if (hasColumns && (d.codeMatrix == nullptr || line.row >= d.nbCodeRows)) return false;
        if (d.refTable == nullptr || line.refIndex >= d.nbRefs) return false;
        const ModelDescrRef& ref = d.refTable[line.refIndex];
        if (!poolTextFits(d, ref.textOffset) || !poolTextFits(d, ref.designationOffset)) return false;
    }
    return true;
}

} // namespace

const char* poolText(const ModelDescr& descr, DWORD offset) { return descr.textPool + offset; }

bool descriptionUsable(const ModelDescr& d)
{
    return d.logicKind >= 1 && d.logicKind <= 5 && caractsUsable(d) && accGroupsUsable(d) && combisUsable(d) &&
           listPresent(d.tabs, d.nbTabs) && listPresent(d.rules, d.nbRules) &&
           listPresent(d.conditions, d.nbConditions);
}

} // namespace modcor
