// The standard module result exports: repeat, update, a fresh configuration with imposed
// standard attributes, the session's attributes of a family, and the exchange of a
// standard module result as a product-structure XML file.
#include "catx/catx_results.h"

#include "catx/product_struct_xml.h"
#include "file_aside.h"
#include "model_consultation.h"
#include "record_fields.h"
#include "task_prologue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

using namespace catx;

namespace {

constexpr WORD resultVisibilityRefs = 1273;

CatxResultArrays stdArrays(const short* capacities, const short* inCounts, short* outCounts, CatxModelBlock* block,
                           std::initializer_list<void*> lists)
{
    CatxResultArrays a;
    a.capacities = capacities, a.inCounts = inCounts, a.outCounts = outCounts, a.block = block;
    std::copy(lists.begin(), lists.end(), a.lists);
    return a;
}

// The engine with the module visibility of references only for its run.
short runWithReferenceVisibility(CAdminTask& task, HWND parent, LPCSTR heritKey, const CatxResultArrays& arrays)
{
    const CatxModelEntry& first = static_cast<const CatxModelEntry*>(arrays.lists[listModels])[0];
    const WORD saved = task.GetModVis();
    task.SetModVis(resultVisibilityRefs);
    const short result =
        task.ComputeStdModRes(parent, fieldText(arrays.block->catCode), first.internalId, heritKey, arrays);
    task.SetModVis(saved);
    return result;
}

// The working lists of an exchange, at the capacities the XML export works with.
struct WorkingLists {
    short capacities[CATX_STD_LISTS] = {50, 50, 200, 400, 400, 400, 50, 50};
    std::vector<BYTE> bytes[CATX_STD_LISTS];
    CatxModelBlock block{};

    bool Allocate()
    {
        try {
            for (int i = 0; i < CATX_STD_LISTS; ++i) bytes[i].assign(size_t(capacities[i]) * resultEntrySize[i], 0);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    void* List(int i) { return bytes[i].data(); }
};

} // namespace

extern "C" {

short CATX_StdRepeatModRes(LPCSTR heritKey, CATX_STD_RESULT_GROUP)
{
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    return RepeatStdResult(*task, heritKey,
                           stdArrays(capacities, nullptr, outCounts, block,
                                     {hier, varCalc, models, caracts, accs, refs, seventh, standards}));
}

short CATX_StdUpdateModRes(HWND parent, LPCSTR heritKey, WORD value, const short* capacities, const short* inCounts,
                           short* outCounts, CatxModelBlock* block, CatxHierEntry* hier, CatxVarCalcEntry* varCalc,
                           CatxModelEntry* models, CatxCaractEntry* caracts, CatxAccEntry* accs, CatxRefEntry* refs,
                           CatxSeventhEntry* seventh, CatxStdAttrEntry* standards)
{
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    if (models == nullptr) return -317;
    const bool noModel = inCounts == nullptr || inCounts[listModels] <= 0;
    if (noModel && refs != nullptr && block != nullptr) {
        const short result = CATX_CstrUpdateModRes(parent, heritKey, value, capacities, inCounts, outCounts, block,
                                                   hier, varCalc, models, caracts, accs, refs, seventh);
        if (outCounts != nullptr) outCounts[listStandards] = 0;
        return result;
    }
    // The module to configure is the first model entry handed in.
    if (noModel || block == nullptr) return -317;
    if (CCatxApp* app = catxApp()) app->SetMainWnd(parent);
    return task->ComputeStdModRes(parent, fieldText(block->catCode), models[0].internalId, heritKey,
                                  stdArrays(capacities, inCounts, outCounts, block,
                                            {hier, varCalc, models, caracts, accs, refs, seventh, standards}));
}

short CATX_StdGetModResFromModId(HWND parent, LPCSTR code, WORD module, LPCSTR heritKey, const short* capacities,
                                 const short* inCounts, short* outCounts, CatxModelBlock* block, CatxHierEntry* hier,
                                 CatxVarCalcEntry* varCalc, CatxModelEntry* models, CatxCaractEntry* caracts,
                                 CatxAccEntry* accs, CatxRefEntry* refs, CatxSeventhEntry* seventh,
                                 CatxStdAttrEntry* standards)
{
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    if (CCatxApp* app = catxApp()) app->SetMainWnd(parent);
    // A fresh configuration: only the imposed standard attributes are handed in.
    short imposed[CATX_STD_LISTS] = {};
    imposed[listStandards] = inCounts != nullptr ? inCounts[listStandards] : 0;
    return task->ComputeStdModRes(parent, code, module, heritKey,
                                  stdArrays(capacities, imposed, outCounts, block,
                                            {hier, varCalc, models, caracts, accs, refs, seventh, standards}));
}

short CATX_StdRepeatModFamAttrRes(LPCSTR family, short capacity, short* count, CatxStdAttrEntry* entries)
{
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    const ExtModelResult* res = task->GetModelSession();
    if (res == nullptr || res->stdAttrs == nullptr) return 0;
    short local = 0;
    short& n = count != nullptr ? *count : local;
    const bool all = family == nullptr || *family == '\0';
    for (WORD i = 0; i < res->nbStdAttrs; ++i) {
        const ExtResStdAttr& attr = res->stdAttrs[i];
        if (!all && strcmp(attr.familyId != nullptr ? attr.familyId : "", family) != 0) continue;
        if (n < capacity && entries != nullptr) PutStdEntry(entries[n], attr);
        if (n < 0x7FFF) ++n;
    }
    return n > capacity ? 300 : 0;
}

short CATX_StdGetModResXML(HWND parent, LPCSTR heritKey, LPCSTR path)
{
    // The file is replaced only by a complete document of a chosen model.
    if (path == nullptr || !canCreateBeside(path)) return -803;
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    WorkingLists work;
    if (!work.Allocate()) return -900;
    short counts[CATX_STD_LISTS] = {};
    short result = CATX_CstrGetModRes(
        parent, heritKey, work.capacities, counts, &work.block, static_cast<CatxHierEntry*>(work.List(0)),
        static_cast<CatxVarCalcEntry*>(work.List(1)), static_cast<CatxModelEntry*>(work.List(2)),
        static_cast<CatxCaractEntry*>(work.List(3)), static_cast<CatxAccEntry*>(work.List(4)),
        static_cast<CatxRefEntry*>(work.List(5)), static_cast<CatxSeventhEntry*>(work.List(6)));
    if (result != 0) return result;
    if (counts[listModels] == 0) return 0;
    counts[listStandards] = 0;
    short outCounts[CATX_STD_LISTS] = {};
    CatxResultArrays arrays = stdArrays(work.capacities, counts, outCounts, &work.block, {});
    for (int i = 0; i < CATX_STD_LISTS; ++i) arrays.lists[i] = work.List(i);
    if ((result = runWithReferenceVisibility(*task, parent, heritKey, arrays)) != 0) return result;

    CProductStructXml document;
    WORD written[CATX_LIST_COUNT];
    for (int i = 0; i < CATX_LIST_COUNT; ++i) written[i] = WORD(std::max<short>(outCounts[i], 0));
    CatxHierEntry* hier = static_cast<CatxHierEntry*>(work.List(0));
    CatxVarCalcEntry* varCalc = static_cast<CatxVarCalcEntry*>(work.List(1));
    CatxModelEntry* models = static_cast<CatxModelEntry*>(work.List(2));
    CatxCaractEntry* caracts = static_cast<CatxCaractEntry*>(work.List(3));
    CatxAccEntry* accs = static_cast<CatxAccEntry*>(work.List(4));
    CatxRefEntry* refs = static_cast<CatxRefEntry*>(work.List(5));
    CatxSeventhEntry* seventh = static_cast<CatxSeventhEntry*>(work.List(6));
    StdAttrEntry* standards = static_cast<StdAttrEntry*>(work.List(7));
    document.SetModRes(written, &work.block, &hier, &varCalc, &models, &caracts, &accs, &refs, &seventh, &standards);
    return document.WriteFile(path) ? 0 : -804;
}

short CATX_StdXMLUpdateModRes(HWND parent, LPCSTR heritKey, WORD, LPCSTR path, const short* capacities,
                              short* outCounts, CatxModelBlock* block, CatxHierEntry* hier, CatxVarCalcEntry* varCalc,
                              CatxModelEntry* models, CatxCaractEntry* caracts, CatxAccEntry* accs, CatxRefEntry* refs,
                              CatxSeventhEntry* seventh, CatxStdAttrEntry* standards)
{
    void* lists[CATX_STD_LISTS] = {hier, varCalc, models, caracts, accs, refs, seventh, standards};
    if (path == nullptr || capacities == nullptr || outCounts == nullptr || block == nullptr ||
        std::find(std::begin(lists), std::end(lists), nullptr) != std::end(lists))
        return -317;
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    CProductStructXml document;
    const int read = document.ReadFile(path);
    if (read < 0) return -804;
    if (read == 0) return -902;
    WORD counts[CATX_LIST_COUNT] = {};
    BYTE* held[CATX_LIST_COUNT] = {};
    document.GetModRes(counts, block, reinterpret_cast<CatxHierEntry**>(&held[0]),
                       reinterpret_cast<CatxVarCalcEntry**>(&held[1]), reinterpret_cast<CatxModelEntry**>(&held[2]),
                       reinterpret_cast<CatxCaractEntry**>(&held[3]), reinterpret_cast<CatxAccEntry**>(&held[4]),
                       reinterpret_cast<CatxRefEntry**>(&held[5]), reinterpret_cast<CatxSeventhEntry**>(&held[6]),
                       reinterpret_cast<StdAttrEntry**>(&held[7]));
    short inCounts[CATX_STD_LISTS] = {};
    for (int i = 0; i < CATX_STD_LISTS; ++i) {
        inCounts[i] = short(std::min<int>(counts[i], std::max<short>(capacities[i], 0)));
        if (inCounts[i] > 0 && held[i] != nullptr) memcpy(lists[i], held[i], size_t(inCounts[i]) * resultEntrySize[i]);
        outCounts[i] = inCounts[i];
    }
    if (inCounts[listModels] == 0) return 0;
    memset(outCounts, 0, CATX_STD_LISTS * sizeof(short));
    CatxResultArrays arrays = stdArrays(capacities, inCounts, outCounts, block, {});
    std::copy(std::begin(lists), std::end(lists), arrays.lists);
    if (CCatxApp* app = catxApp()) app->SetMainWnd(parent);
    return runWithReferenceVisibility(*task, parent, heritKey, arrays);
}

} // extern "C"
