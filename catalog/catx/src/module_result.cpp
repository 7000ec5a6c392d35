// The model session of a consultation and the module result built from it: the model
// logic started on the task's model work, and its result converted list by list into the
// caller's arrays (count and fill: a list is written only when its capacity holds it).
#include "model_work.h"

#include "catx/catx_app.h"
#include "catx/catx_model_logic.h"
#include "record_fields.h"

#include <moddsp/result_records.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace catx {

namespace {

constexpr WORD kindGeneral = 3;

WORD modelType(WORD kind)
{
    static const WORD types[] = {QREQ_MODEL_COMMERCIAL, QREQ_MODEL_COHERENCE, QREQ_MODEL_TDC, QREQ_MODEL_GENERAL,
                                 QREQ_MODEL_SYMBOL};
    return kind < 5 ? types[kind] : 0;
}

WORD dependency(WORD word)
{
    return word == 0 ? QREQ_DEP_INHERITED : word == 1 ? QREQ_DEP_DEPENDENT : word == 2 ? QREQ_DEP_INDEPENDENT : 0;
}

void fillModel(CatxModelEntry& to, const ExtResModel& from)
{
    putField(to.internalHierarchy, from.hierarchy);
    to.internalId = from.internalId;
    to.quantity = from.quantity;
    to.quantityType = from.quantityType == 0 ? QREQ_QTY_INTEGER : QREQ_QTY_REAL;
    to.quantityInherit = from.quantityInherit;
    to.quantityDependency = dependency(from.dependency);
    putField(to.name, from.name);
    to.viewLevel = from.viewLevel == 1 ? QREQ_VIEW_DETAIL : from.viewLevel == 3 ? QREQ_VIEW_ESTIMATE : QREQ_VIEW_STANDARD;
    to.dboxVis = from.dialogVisible != 0 ? QREQ_DBOX_VISIBLE : QREQ_DBOX_HIDDEN;
    to.type = modelType(from.modelType);
}

bool freeDisplay(WORD display) { return (display >= 3 && display <= 10) || (display >= 20 && display <= 23); }

void fillCaract(CatxCaractEntry& to, const ExtResCaract& from)
{
    putField(to.internalHierarchy, from.hierarchy);
    to.id = from.id;
    to.choice = QREQ_CHOICE_PROPOSED;
    // The symbol-list word is the high word of a symbol model's own characteristic id.
    to.valType = from.valueWordLow == 1          ? QREQ_VAL_SYMBOL_LIST
                 : freeDisplay(from.valueKind) ? QREQ_VAL_FREE
                                               : QREQ_VAL_LIST;
    to.valIndex = BYTE(from.valIndex);
    putField(to.value, from.value);
    putField(to.name, from.name);
}

WORD accessoryChoice(WORD word)
{
    switch (word) {
    case 2: return QREQ_CHOICE_NOT_PROPOSED;
    case 3: return QREQ_CHOICE_OBLIGED;
    case 4:
    case 5:
    case 6: return QREQ_CHOICE_BANNED;
    default: return QREQ_CHOICE_PROPOSED;
    }
}

// The accessories of each model position, in session order.
using AccessoriesByPosition = std::unordered_map<std::string, std::vector<const ExtResAcc*>>;

AccessoriesByPosition accessoriesByPosition(const ExtModelResult& res)
{
    AccessoriesByPosition byPosition;
    for (WORD i = 0; res.accs != nullptr && i < res.nbAccs; ++i)
        byPosition[res.accs[i].hierarchy != nullptr ? res.accs[i].hierarchy : ""].push_back(&res.accs[i]);
    return byPosition;
}

// The accessories of one model, in session order, at most twenty.
void fillAccessories(CatxAccEntry& to, const ExtResModel& model, const AccessoriesByPosition& byPosition)
{
    putField(to.internalHierarchy, model.hierarchy);
    const auto found = byPosition.find(model.hierarchy != nullptr ? model.hierarchy : "");
    if (found == byPosition.end()) return;
    const size_t n = std::min<size_t>(found->second.size(), CATX_ACC_LETTERS);
    for (size_t k = 0; k < n; ++k) {
        to.accCode[k] = found->second[k]->letter;
        to.states[k] = accessoryChoice(found->second[k]->state);
    }
}

void fillRef(CatxRefEntry& to, const ExtResRef& from)
{
    putField(to.internalHierarchy, from.hierarchy);
    to.globalQuantity = from.globalQuantity;
    to.multQuantity = from.multiple;
    to.batchQuantity = from.batch;
    to.type = from.kind == 2 ? QREQ_REF_MODEL : from.kind == 4 ? QREQ_REF_SYMBOL : QREQ_REF_COMMERCIAL;
    putField(to.code, from.code);
    to.letter[0] = char(BYTE(from.letter));
    to.letter[1] = '\0';
    putField(to.designation, from.designation);
}

template <class Variable> void fillVariable(CatxVarCalcEntry& to, const Variable& from, WORD type)
{
    to.id = from.id;
    to.valBefore = from.valBefore;
    to.valAfter = from.valAfter;
    to.valMin = from.minimum;
    to.valMax = from.maximum;
    putField(to.name, from.name);
    to.varCalcType = type;
}

template <class T> WORD countOf(const T* list, WORD count) { return list != nullptr ? count : 0; }

// Counts of the session's lists.
struct SessionCounts {
    WORD lists[CATX_MAKER_LISTS] = {};
    WORD globals = 0, locals = 0;
    explicit SessionCounts(const ExtModelResult* res, WORD hierarchy)
    {
        lists[listHier] = std::min<WORD>(hierarchy, 10);
        if (res == nullptr) return;
        globals = countOf(res->varCalc, res->nbVarCalc);
        locals = countOf(static_cast<const ExtResSymbVarCalc*>(res->symbolVarCalc), res->nbSymbolVarCalc);
        lists[listVarCalc] = WORD(globals + locals);
        lists[listModels] = lists[listAccs] = countOf(res->models, res->nbModels);
        lists[listCaracts] = countOf(res->caracts, res->nbCaracts);
        lists[listRefs] = countOf(res->refs, res->nbRefs);
    }
};

// Fills `count` entries of a list, each cleared first.
template <class Record, class Fill> void fillList(void* list, size_t first, WORD count, Fill fill)
{
    Record* records = static_cast<Record*>(list) + first;
    for (WORD i = 0; i < count; ++i) {
        records[i] = Record{};
        fill(records[i], i);
    }
}

// The names of the model block from the task's catalogue list.
void putListNames(CAdminTask& task, CatxModelBlock& block)
{
    CString catalogue, chapter, name, path, catalogueName;
    task.ResolveCode(fieldText(block.catCode), catalogue, chapter);
    CResBlocCat* list = task.GetCatList();
    if (list == nullptr) return;
    BOOL visible = FALSE, addOn = FALSE, flag = FALSE;
    WORD d1 = 0, d2 = 0, d3 = 0;
    list->GetCatInfo(catalogue, catalogueName, path, visible, d3, d2, d1, addOn, flag);
    if (!chapter.IsEmpty()) list->GetChapInfo(catalogue, chapter, name, path, visible, d3, d2, d1, flag);
    putField(block.catName, chapter.IsEmpty() ? catalogueName : name);
    putField(block.groupCode, catalogue);
    putField(block.groupName, catalogueName);
}

void fillBlock(CAdminTask& task, const ModelWork& work, const ExtModelResult& res, CatxModelBlock& block)
{
    block = CatxModelBlock{};
    putField(block.catCode, work.code);
    if (const ExtResultHeader* header = res.header) {
        block.versionYear = header->year;
        block.versionMonth = header->month;
        block.versionDay = header->day;
        putField(block.functionalName, header->functionalName);
        putField(block.functionalPrefix, header->functionalPrefix);
    }
    block.qtyVisibility = task.GetQtyVis();
    if (task.GetTaskName() != "CATXNET") putListNames(task, block);
}

// A model of kind 3 leaves its characteristics and global variables in the inheritance
// store under (heritage key, catalogue code).
void rememberResult(CAdminTask& task, LPCSTR heritKey, const CString& code, const ExtModelResult& res)
{
    CHeritageStore& store = task.GetHeritage();
    for (WORD i = 0; i < countOf(res.caracts, res.nbCaracts); ++i) {
        const ExtResCaract& c = res.caracts[i];
        CatxCaractEntry entry{};
        fillCaract(entry, c);
        store.SetCharacteristic(heritKey, code, {c.id, entry.valIndex, fieldText(entry.name), fieldText(entry.value)});
    }
    for (WORD i = 0; i < countOf(res.varCalc, res.nbVarCalc); ++i) {
        const ExtResVarCalc& v = res.varCalc[i];
        CatxVarCalcEntry entry{};
        fillVariable(entry, v, QREQ_VARCALC_GLOBAL);
        store.SetVariable(heritKey, code, {v.id, v.valAfter, v.minimum, v.maximum, fieldText(entry.name)});
    }
}

// A reference result: the part model and the model block the part-number dialog chose.
short buildReferenceResult(CAdminTask& task, const CatxResultArrays& a)
{
    memset(a.outCounts, 0, CATX_MAKER_LISTS * sizeof(short));
    a.outCounts[listRefs] = 1;
    const BYTE* chosen = task.GetRefEntries();
    if (a.block != nullptr && task.GetModBlocks() != nullptr) {
        memcpy(a.block, task.GetModBlocks(), sizeof *a.block);
        putListNames(task, *a.block);
    }
    if (chosen == nullptr) return 0;
    if (a.capacities == nullptr || a.capacities[listRefs] < 1 || a.lists[listRefs] == nullptr) return 300;
    memcpy(a.lists[listRefs], chosen, sizeof(CatxRefEntry));
    return 0;
}

} // namespace

short StartModelSession(CAdminTask& task, HWND parent)
{
    const CatxModelLogic& logic = catxApp()->GetModelLogic();
    ModelWork& work = *task.GetModelWork();
    const ExtModelState state = work.State();
    const LONG answer = logic.initMod(task.GetDbaSession(), parent, &state);
    work.sessionOpen = true;
    if (answer != 0) {
        task.FreeModelWork();
        return answer < 0 ? -317 : answer == 7 ? -324 : 304;
    }
    ExtModelResult* result = nullptr;
    if (logic.getCurModRes(task.GetDbaSession(), &result) < 0 || result == nullptr) {
        task.FreeModelWork();
        return -317;
    }
    task.SetModelSession(result);
    return 0;
}

short BuildModuleResult(CAdminTask& task, LPCSTR heritKey, const CatxResultArrays& a)
{
    if (a.outCounts == nullptr) return 300;
    if (task.GetConsultFlag() == 0) return buildReferenceResult(task, a);
    const ModelWork* work = task.GetModelWork();
    const ExtModelResult* res = task.GetModelSession();
    if (work == nullptr || res == nullptr) {
        memset(a.outCounts, 0, CATX_MAKER_LISTS * sizeof(short));
        return 0;
    }
    const SessionCounts session(res, task.ModelPathCount());
    const ResultComplement* complement = work->complement.get();
    // A count beyond the 16-bit count is held at its largest; such a list never fits.
    int counts[CATX_MAKER_LISTS] = {};
    for (int list = 0; list < CATX_MAKER_LISTS; ++list) {
        counts[list] = session.lists[list] + (complement != nullptr ? complement->Count(list) : 0);
        a.outCounts[list] = short(std::min(counts[list], 0x7FFF));
    }
    if (a.block != nullptr) {
        if (complement != nullptr) *a.block = complement->block;
        else fillBlock(task, *work, *res, *a.block);
    }
    if (res->models != nullptr && res->nbModels > 0 && res->models[0].modelType == kindGeneral)
        rememberResult(task, heritKey, a.block != nullptr ? fieldText(a.block->catCode) : work->code, *res);

    bool allCopied = true;
    for (int list = 0; list < CATX_MAKER_LISTS; ++list) {
        if (counts[list] == 0) continue;
        if (a.capacities == nullptr || a.capacities[list] < counts[list] || a.lists[list] == nullptr) {
            allCopied = false;
            continue;
        }
        size_t first = 0;
        if (complement != nullptr && !complement->entries[list].empty()) {
            memcpy(a.lists[list], complement->entries[list].data(), complement->entries[list].size());
            first = complement->Count(list);
        }
        void* out = a.lists[list];
        switch (list) {
        case listHier:
            fillList<CatxHierEntry>(out, first, session.lists[list], [&](CatxHierEntry& e, WORD i) {
                memcpy(&e, &task.GetModelPath()[i], sizeof e);
            });
            break;
        case listVarCalc:
            fillList<CatxVarCalcEntry>(out, first, session.globals, [&](CatxVarCalcEntry& e, WORD i) {
                fillVariable(e, res->varCalc[i], QREQ_VARCALC_GLOBAL);
            });
            fillList<CatxVarCalcEntry>(out, first + session.globals, session.locals, [&](CatxVarCalcEntry& e, WORD i) {
                fillVariable(e, static_cast<const ExtResSymbVarCalc*>(res->symbolVarCalc)[i], QREQ_VARCALC_LOCAL);
            });
            break;
        case listModels:
            fillList<CatxModelEntry>(out, first, session.lists[list],
                                     [&](CatxModelEntry& e, WORD i) { fillModel(e, res->models[i]); });
            break;
        case listCaracts:
            fillList<CatxCaractEntry>(out, first, session.lists[list],
                                      [&](CatxCaractEntry& e, WORD i) { fillCaract(e, res->caracts[i]); });
            break;
        case listAccs: {
            const AccessoriesByPosition byPosition = accessoriesByPosition(*res);
            fillList<CatxAccEntry>(out, first, session.lists[list],
                                   [&](CatxAccEntry& e, WORD i) { fillAccessories(e, res->models[i], byPosition); });
            break;
        }
        case listRefs:
            fillList<CatxRefEntry>(out, first, session.lists[list],
                                   [&](CatxRefEntry& e, WORD i) { fillRef(e, res->refs[i]); });
            break;
        default: break;
        }
    }
    if (!allCopied) return 300;
    return counts[listRefs] == 0 ? 305 : 0;
}

} // namespace catx
