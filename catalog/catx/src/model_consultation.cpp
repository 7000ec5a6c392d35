// The task's model consultation: the model work and its session's end, the maker model
// consultation (new or an update of a previous result), the standard engine on top of it,
// and the task queries the consultation dialogs call.
#include "model_consultation.h"

#include "catx/catx_app.h"
#include "catx/catx_model_logic.h"
#include "record_fields.h"
#include "standard_attributes.h"

#include <moddsp/result_records.h>

#include <cstring>

catx::ModelWork& CAdminTask::RenewModelWork()
{
    FreeModelWork();
    m_pModelWork = std::make_unique<catx::ModelWork>();
    return *m_pModelWork;
}

void CAdminTask::FreeModelWork()
{
    if (m_pModelWork && m_pModelWork->sessionOpen)
        if (CCatxApp* app = catxApp()) app->GetModelLogic().endMod(m_dwSession);
    m_pModelWork.reset();
    m_pModelSession = nullptr;
}

short CAdminTask::InqRefInfo(LPCSTR catalogue, LPCSTR chapter, LPCSTR reference, WORD mode)
{
    char field[18] = {};
    catx::putField(field, reference);
    return LoadRefInfo(catalogue, chapter, mode, 1, field);
}

short CAdminTask::RunModelConsultation(HWND parent, LPCSTR code, WORD model, LPCSTR heritKey,
                                       const short* capacities, short* outCounts, CatxModelBlock* block,
                                       CatxHierEntry* hier, CatxVarCalcEntry* varCalc, CatxModelEntry* models,
                                       CatxCaractEntry* caracts, CatxAccEntry* accs, CatxRefEntry* refs,
                                       CatxSeventhEntry* seventh)
{
    catx::BeginConsultation(*this, code, model);
    catx::PrepareModelData(*this, false, "");
    catx::AddRemembered(*this, heritKey);
    const short status = catx::StartModelSession(*this, parent);
    if (status != 0) return status;
    CatxResultArrays arrays;
    arrays.capacities = capacities, arrays.outCounts = outCounts, arrays.block = block;
    void* lists[] = {hier, varCalc, models, caracts, accs, refs, seventh};
    std::copy(std::begin(lists), std::end(lists), arrays.lists);
    return catx::BuildModuleResult(*this, heritKey, arrays);
}

short CAdminTask::ComputeStdModRes(HWND parent, LPCSTR code, WORD model, LPCSTR heritKey,
                                   const CatxResultArrays& arrays)
{
    const WORD quantityVisibility = m_wQtyVis;
    catx::ModelWork& work = catx::BeginConsultation(*this, code, model);
    catx::PrepareModelData(*this, true,
                           arrays.block != nullptr ? LPCSTR(catx::fieldText(arrays.block->functionalName)) : "");
    catx::AddPreviousResult(*this, arrays);
    auto* standards = static_cast<CatxStdAttrEntry*>(arrays.lists[catx::listStandards]);
    const WORD imposed = catx::inCount(arrays, catx::listStandards);
    // A value id that cannot be looked up leaves the entry as it is.
    for (WORD i = 0; i < imposed; ++i) catx::ResolveStdValueId(*this, standards[i]);
    catx::AddStandardAttributes(work, standards, imposed);
    catx::AddRemembered(*this, heritKey);
    const short status = catx::StartModelSession(*this, parent);
    if (status != 0) return status;
    const short repeated = catx::RepeatStdResult(*this, heritKey, arrays);
    m_wQtyVis = quantityVisibility;
    return repeated;
}

namespace catx {

ModelWork& BeginConsultation(CAdminTask& task, LPCSTR code, WORD model)
{
    ModelWork& work = task.RenewModelWork();
    task.SetConsultFlag(1);
    work.code = code != nullptr ? code : "";
    work.model = model;
    return work;
}

short UpdateModel(CAdminTask& task, HWND parent, LPCSTR heritKey, const CatxResultArrays& arrays)
{
    const CatxModelEntry& first = static_cast<const CatxModelEntry*>(arrays.lists[listModels])[0];
    const CString code = fieldText(arrays.block->catCode);
    ModelWork& work = BeginConsultation(task, code, first.internalId);
    if (task.IsSymbolMode()) KeepComplement(work, arrays);
    PrepareModelData(task, true, fieldText(arrays.block->functionalName));
    AddPreviousResult(task, arrays);
    AddRemembered(task, heritKey);
    const short status = StartModelSession(task, parent);
    if (status != 0) return status;
    return BuildModuleResult(task, heritKey, arrays);
}

void PutStdEntry(CatxStdAttrEntry& to, const ExtResStdAttr& from)
{
    memset(&to, 0, 16);
    putField(to.catStdCode, from.catStdCode);
    putField(to.familyId, from.familyId);
    putField(to.attributeId, from.attributeId);
    to.valAttrId = from.valAttrId;
    to.choice = 1;
    to.valMin = from.valMin;
    to.valMax = from.valMax;
    putField(to.value, from.value);
}

short RepeatStdResult(CAdminTask& task, LPCSTR heritKey, const CatxResultArrays& arrays)
{
    const short kept = BuildModuleResult(task, heritKey, arrays);
    if (arrays.outCounts == nullptr) return kept;
    const ExtModelResult* res = task.GetModelSession();
    if (res == nullptr || task.GetConsultFlag() == 0) {
        arrays.outCounts[listStandards] = 0;
        return kept;
    }
    const WORD count = res->stdAttrs != nullptr ? res->nbStdAttrs : 0;
    arrays.outCounts[listStandards] = short(std::min<int>(count, 0x7FFF));
    auto* standards = static_cast<CatxStdAttrEntry*>(arrays.lists[listStandards]);
    if (arrays.capacities == nullptr || arrays.capacities[listStandards] < count || (count > 0 && standards == nullptr))
        return 300;
    for (WORD i = 0; i < count; ++i) PutStdEntry(standards[i], res->stdAttrs[i]);
    return kept;
}

} // namespace catx
