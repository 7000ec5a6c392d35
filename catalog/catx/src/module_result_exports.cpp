// The maker module result exports: the "Get model" dialog and the model session, the
// silent forms (last module, model number, hierarchy path, part number), the update of a
// previous result, the repeat, the part-number dialog, the default-value administration
// and the update in symbol mode.
#include "catx/catx_results.h"

#include "catalogue_entry.h"
#include "catx/catx_maker.h"
#include "catx/consult_dialogs.h"
#include "model_consultation.h"
#include "record_fields.h"
#include "task_prologue.h"

#include <blobex/blobex.h>

#include <algorithm>
#include <cstring>

using namespace catx;

namespace {

constexpr WORD moduleVisibilityAll = 1275, moduleVisibilityRefs = 1273, defaultQtyVisibility = 1370;

CatxResultArrays arraysOf(const short* capacities, const short* inCounts, short* outCounts, CatxModelBlock* block,
                          std::initializer_list<void*> lists)
{
    CatxResultArrays a;
    a.capacities = capacities, a.inCounts = inCounts, a.outCounts = outCounts, a.block = block;
    std::copy(lists.begin(), lists.end(), a.lists);
    return a;
}

// The export prologue after the caller's window became the owner of the library's dialogs.
short windowPrologue(HWND parent, CAdminTask*& task)
{
    if (CCatxApp* app = catxApp()) app->SetMainWnd(parent);
    return activeTask(task);
}

CCatxConsultDialogs* dialogs()
{
    CCatxApp* app = catxApp();
    return app != nullptr ? app->GetConsultDialogs() : nullptr;
}

// 1 on OK of the part-number dialog.
int choosePartNumber(CAdminTask& task, LPCSTR reference, CatxRefEntry* refs, CatxModelBlock* block, WORD qtyVis,
                     LPCSTR presetCatalogue, LPCSTR presetGroup)
{
    CCatxConsultDialogs* d = dialogs();
    if (d == nullptr) return 0;
    CatxPartNumberRequest request{&task,   task.GetTreeDir(), task.GetWindowTitle(1), reference != nullptr ? reference : "",
                                  refs,    block,             qtyVis,                 presetCatalogue,
                                  presetGroup};
    return d->GetPartNumber(request);
}

// The first level of a hierarchy path whose children are models: the model of the node
// named there (names compared byte for byte) becomes the task's last module.
short findModelByPath(CAdminTask& task, LPCSTR code, WORD mode, LPCSTR path, char separator)
{
    if (mode != CATX_HIER_MODE) return -802;
    CResBlocCat* list = task.GetCatList();
    if (list == nullptr) return -201;
    CatalogueEntry entry;
    if (!findCatalogueEntry(*list, code, entry)) return -302;
    CString catalogue, chapter;
    task.ResolveCode(code, catalogue, chapter);
    if (task.LoadHier(catalogue, chapter) != 0) return -201;
    const CResBlocHier& hier = *task.GetHierBloc();
    WORD node = 0;
    const char* rest = path != nullptr ? path : "";
    // Every step takes one name of the path, so the walk ends with it.
    for (;;) {
        WORD kind = 0;
        CWordArray numbers, flags;
        CStringArray names, designations, codes;
        hier.GetChildren(kind, numbers, flags, names, designations, codes, node);
        if (*rest == '\0') return -314;
        const char* end = separator != '\0' ? strchr(rest, separator) : nullptr;
        if (end == nullptr) end = rest + strlen(rest);
        const CString name(rest, int(end - rest));
        rest = *end != '\0' ? end + 1 : end;
        INT_PTR found = 0;
        while (found < names.GetSize() && names[found] != name) ++found;
        if (found == names.GetSize()) return -314;
        if (kind != 1) {
            node = numbers[found];
            continue;
        }
        WORD model = 0;
        if (!hier.GetNodeModel(numbers[found], model) || model == 0) return -301;
        task.SetModelNumber(model);
        task.SetModelCode(code);
        task.FreeHierBloc();
        return 0;
    }
}

// Whether the hierarchy in the task's reader holds a node of the model, searched depth
// first from the top through nodes shown (each node is visited once).
bool hierarchyHoldsModel(const CResBlocHier& hier, WORD model)
{
    std::vector<WORD> pending{0};
    std::vector<bool> seen(size_t(hier.GetCount()) + 1, false);
    while (!pending.empty()) {
        const WORD node = pending.back();
        pending.pop_back();
        WORD kind = 0;
        CWordArray numbers, flags;
        CStringArray names, designations, codes;
        hier.GetChildren(kind, numbers, flags, names, designations, codes, node);
        for (INT_PTR i = numbers.GetSize() - 1; i >= 0; --i) {
            if (flags[i] != 1 || numbers[i] >= seen.size() || seen[numbers[i]]) continue;
            seen[numbers[i]] = true;
            WORD found = 0;
            if (kind == 1) {
                if (hier.GetNodeModel(numbers[i], found) && found == model) return true;
            } else {
                pending.push_back(numbers[i]);
            }
        }
    }
    return false;
}

// The first maker catalogue that gives the reference a model, then the chapter of it whose
// hierarchy holds that model (the catalogue itself when it has no chapters): 0 or 303.
short findReferenceCatalogue(CAdminTask& task, CResBlocCat& list, LPCSTR reference, CString& code, WORD& model)
{
    CStringArray catalogues, names;
    list.GetCatList(catalogues, names);
    CString owner;
    for (INT_PTR i = 0; i < catalogues.GetSize() && owner.IsEmpty(); ++i) {
        char field[18] = {};
        putField(field, reference);
        if (task.InqRefInfo(catalogues[i], "", reference, task.GetRefLang()) < 0) continue;
        if (task.GetRefInfoBloc()->GetRefWord(field, model) && model != 0) owner = catalogues[i];
    }
    task.FreeRefInfoBloc();
    if (owner.IsEmpty()) return 303;
    CStringArray chapters, chapterNames;
    list.GetChapList(owner, chapters, chapterNames);
    if (chapters.GetSize() == 0) {
        code = owner;
        return 0;
    }
    for (INT_PTR i = 0; i < chapters.GetSize(); ++i) {
        BLBX_Init(task.GetDbaSession());
        if (task.LoadHierBloc(owner, chapters[i]) == 0 && hierarchyHoldsModel(*task.GetHierBloc(), model)) {
            task.FreeHierBloc();
            code = chapters[i];
            return 0;
        }
        BLBX_Uninit(task.GetDbaSession());
    }
    task.FreeHierBloc();
    return 303;
}

} // namespace

extern "C" {

short CATX_CstrGetModRes(HWND parent, CATX_RESULT_GROUP)
{
    CAdminTask* task = nullptr;
    const short status = windowPrologue(parent, task);
    if (status != 0) return status;
    // A model session that ends without a result lets the user choose again.
    for (;;) {
        CCatxConsultDialogs* d = dialogs();
        if (d == nullptr || d->GetModel({task, task->GetTreeDir(), task->GetModelTitle()}) != 1) return 1;
        const short result =
            task->RunModelConsultation(parent, task->GetModelCode(), task->GetModelNumber(), heritKey, capacities,
                                       outCounts, block, hier, varCalc, models, caracts, accs, refs, seventh);
        if (result != CATX_RESULT_NOTHING_DONE) return result;
    }
}

short CATX_CstrSearchModRes(HWND parent, CATX_RESULT_GROUP)
{
    CAdminTask* task = nullptr;
    const short status = windowPrologue(parent, task);
    if (status != 0) return status;
    return task->RunModelConsultation(parent, task->GetModelCode(), task->GetModelNumber(), heritKey, capacities,
                                      outCounts, block, hier, varCalc, models, caracts, accs, refs, seventh);
}

short CATX_CstrGetModResFromModId(HWND parent, LPCSTR code, WORD model, CATX_RESULT_GROUP)
{
    CAdminTask* task = nullptr;
    const short status = windowPrologue(parent, task);
    if (status != 0) return status;
    return task->RunModelConsultation(parent, code, model, heritKey, capacities, outCounts, block, hier, varCalc,
                                      models, caracts, accs, refs, seventh);
}

short CATX_CstrFindModRes2(HWND parent, LPCSTR code, WORD mode, LPCSTR path, const char* separator,
                           CATX_RESULT_GROUP)
{
    CAdminTask* task = nullptr;
    short status = windowPrologue(parent, task);
    if (status != 0) return status;
    if ((status = findModelByPath(*task, code, mode, path, separator != nullptr ? *separator : '\0')) != 0)
        return status;
    return CATX_CstrSearchModRes(parent, heritKey, capacities, outCounts, block, hier, varCalc, models, caracts, accs,
                                 refs, seventh);
}

short CATX_CstrFindModRes(HWND parent, LPCSTR code, WORD mode, LPCSTR path, char separator, CATX_RESULT_GROUP)
{
    return CATX_CstrFindModRes2(parent, code, mode, path, &separator, heritKey, capacities, outCounts, block, hier,
                                varCalc, models, caracts, accs, refs, seventh);
}

short CATX_CstrRepeatModRes(CATX_RESULT_GROUP)
{
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    return BuildModuleResult(*task, heritKey,
                             arraysOf(capacities, nullptr, outCounts, block,
                                      {hier, varCalc, models, caracts, accs, refs, seventh}));
}

short CATX_CstrUpdateModRes(HWND parent, LPCSTR heritKey, WORD, const short* capacities, const short* inCounts,
                            short* outCounts, CatxModelBlock* block, CatxHierEntry* hier, CatxVarCalcEntry* varCalc,
                            CatxModelEntry* models, CatxCaractEntry* caracts, CatxAccEntry* accs, CatxRefEntry* refs,
                            CatxSeventhEntry* seventh)
{
    CAdminTask* task = nullptr;
    const short status = windowPrologue(parent, task);
    if (status != 0) return status;
    const CatxResultArrays arrays =
        arraysOf(capacities, inCounts, outCounts, block, {hier, varCalc, models, caracts, accs, refs, seventh});
    const bool noModel = inCounts == nullptr || inCounts[listModels] <= 0;
    if (noModel && refs != nullptr && block != nullptr) {
        // A result of references only: chosen again in the part-number dialog.
        CString group;
        if (task->GetModVis() == moduleVisibilityRefs || task->FindChapCat(fieldText(block->catCode), group) != 1)
            return 0;
        task->SetConsultFlag(0);
        return choosePartNumber(*task, fieldText(refs[0].code), refs, block, defaultQtyVisibility,
                                fieldText(block->catCode), fieldText(block->groupCode)) == 1
                   ? 0
                   : 1;
    }
    // The model to update is the first model entry handed in.
    if (models == nullptr || block == nullptr || noModel) return -317;
    return UpdateModel(*task, parent, heritKey, arrays);
}

short CATX_CstrGetRefRes(HWND parent, DWORD, LPCSTR reference, const short*, short* outCounts, CatxModelBlock* block,
                         CatxHierEntry*, CatxVarCalcEntry*, CatxModelEntry*, CatxCaractEntry*, CatxAccEntry*,
                         CatxRefEntry* refs, CatxSeventhEntry*)
{
    CAdminTask* task = nullptr;
    const short status = windowPrologue(parent, task);
    if (status != 0) return status;
    if (outCounts == nullptr) return 300;
    memset(outCounts, 0, CATX_MAKER_LISTS * sizeof(short));
    outCounts[listRefs] = 1;
    task->SetConsultFlag(0);
    if (choosePartNumber(*task, reference, refs, block, task->GetQtyVis(), "", "") != 1) return 1;
    return refs == nullptr || block == nullptr ? 300 : 0;
}

short CATX_CstrSearchRefRes(HWND parent, LPSTR code, LPCSTR reference, CATX_RESULT_GROUP)
{
    CAdminTask* task = nullptr;
    short status = windowPrologue(parent, task);
    if (status != 0) return status;
    CResBlocCat* list = task->GetCatList();
    if (list == nullptr) return -201;
    WORD model = 0;
    CString found = code != nullptr ? CString(code, int(strnlen(code, 4))) : CString();
    if (found.IsEmpty()) {
        if ((status = findReferenceCatalogue(*task, *list, reference, found, model)) != 0) return status;
        putField(code, 4, found);
    } else {
        CatalogueEntry entry;
        if (!findCatalogueEntry(*list, found, entry)) return -201;
        CString catalogue, chapter;
        task->ResolveCode(found, catalogue, chapter);
        const short loaded = task->InqRefInfo(catalogue, chapter, reference, task->GetRefLang());
        task->FreeRefInfoBloc();
        if (loaded < 0) return -313;
        CatxRefCheckRecord check{};
        putField(check.reference, reference);
        char language[8];
        snprintf(language, sizeof language, "%u", unsigned(task->GetRefLang()));
        CATX_CstrModRefRes(found, language, 1, &check);
        if ((model = check.model) == 0) return 303;
    }

    // The combination of the reference fixes the value of every matrix characteristic.
    CString catalogue, chapter, combiChapter;
    task->ResolveCode(found, catalogue, chapter);
    if (task->LoadModAcm(catalogue, chapter, model, CATX_SELECT_COMBIS) != 0) {
        task->FreeModBloc();
        return -317;
    }
    WORD word18 = 0;
    CWordArray ids;
    CByteArray values;
    const BOOL known = task->GetModBloc()->FindRefValues(reference, TRUE, combiChapter, word18, ids, values);
    task->FreeModBloc();
    if (!known) {
        BLBX_Uninit(task->GetDbaSession());
        return 305;
    }
    std::vector<CatxCaractEntry> choices(size_t(ids.GetSize()));
    for (size_t i = 0; i < choices.size(); ++i) {
        choices[i].id = ids[INT_PTR(i)];
        choices[i].choice = QREQ_CHOICE_PROPOSED;
        choices[i].valType = QREQ_VAL_LIST;
        choices[i].valIndex = values[INT_PTR(i)];
    }
    CatxModelEntry first{};
    first.internalId = model;
    CatxModelBlock previous{};
    putField(previous.catCode, found);
    const short inCounts[CATX_MAKER_LISTS] = {0, 0, 0, short(choices.size()), 0, 0, 0};
    const short none[CATX_MAKER_LISTS] = {};
    short counts[CATX_MAKER_LISTS] = {};
    CatxResultArrays in = arraysOf(none, inCounts, counts, &previous, {});
    in.lists[listCaracts] = choices.empty() ? nullptr : choices.data();
    in.lists[listModels] = &first;
    status = UpdateModel(*task, parent, heritKey, in);
    if (status < 0 || status == CATX_RESULT_NOTHING_DONE) return status;
    return BuildModuleResult(*task, heritKey,
                             arraysOf(capacities, nullptr, outCounts, block,
                                      {hier, varCalc, models, caracts, accs, refs, seventh}));
}

short CATX_CstrPdvSetMod(HWND parent)
{
    CAdminTask* task = callerTask();
    if (task == nullptr) return -1;
    if (task->GetDbmsState() != CATX_DBMS_WRITE) return -3;
    const WORD saved = task->GetModVis();
    task->SetModVis(moduleVisibilityAll);
    const short none[CATX_MAKER_LISTS] = {};
    short counts[CATX_MAKER_LISTS] = {};
    const short result = CATX_CstrGetModRes(parent, "", none, counts, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr);
    task->SetModVis(saved);
    return result;
}

short CATX_CstrPdvSetModFromModId(HWND parent, LPCSTR code, WORD model, DWORD flag)
{
    CAdminTask* task = callerTask();
    if (task == nullptr) return -1;
    if (task->GetDbmsState() != CATX_DBMS_WRITE) return -3;
    if (flag == 0) return 0;
    const WORD saved = task->GetModVis();
    task->SetModVis(moduleVisibilityAll);
    const short none[CATX_MAKER_LISTS] = {};
    short counts[CATX_MAKER_LISTS] = {};
    const short result = CATX_CstrGetModResFromModId(parent, code, model, "", none, counts, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr);
    task->SetModVis(saved);
    return result;
}

short CATXSYMB_UpdateModRes(HWND parent, WORD mode, const short* capacities, const short* inCounts,
                            short* outCounts, CatxModelBlock* block, CatxHierEntry* hier, CatxVarCalcEntry* varCalc,
                            CatxModelEntry* models, CatxCaractEntry* caracts, CatxAccEntry* accs, CatxRefEntry* refs,
                            CatxSeventhEntry* seventh)
{
    if (CCatxApp* app = catxApp()) app->SetMainWnd(parent);
    CAdminTask* task = callerTask();
    if (task == nullptr) return -1;
    task->SetSymbolMode(TRUE);
    const short result = CATX_CstrUpdateModRes(parent, "", mode, capacities, inCounts, outCounts, block, hier,
                                               varCalc, models, caracts, accs, refs, seventh);
    task->SetSymbolMode(FALSE);
    return result;
}

} // extern "C"
