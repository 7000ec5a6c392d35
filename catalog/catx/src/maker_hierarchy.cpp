// Visibility of maker catalogues and the walk of their product hierarchies by paths of
// node names.
#include "catx/catx_maker.h"

#include "catalogue_entry.h"
#include "record_fields.h"
#include "task_prologue.h"

#include <cstring>
#include <type_traits>

namespace {

// The children of a node, as the hierarchy reader lists them.
struct Children {
    WORD kind = 0;
    CWordArray numbers, flags;
    CStringArray names, designations, codes;

    int Load(const CResBlocHier& hier, WORD parent)
    {
        return hier.GetChildren(kind, numbers, flags, names, designations, codes, parent);
    }
    WORD LevelKind() const { return numbers.GetSize() > 0 && kind == 1 ? CATX_CHILDREN_MODELS : CATX_CHILDREN_LEVELS; }
};

// Where a walk ended: the node reached (0 the top), its children, and the visibility
// seen on the way.
struct Walk {
    WORD node = 0;
    WORD visibility = CATX_VIS_SHOWN;
    Children children;
};

// Walks the hierarchy of `code` along `path`: 0 with the node and its children (the
// hierarchy reader stays loaded for the caller), -201, -314 or -802.
short walkHierarchy(CAdminTask& task, LPCSTR code, WORD mode, LPCSTR path, char separator, Walk& walk)
{
    if (mode != CATX_HIER_MODE) return -802;
    if (task.GetCatList() == nullptr) return -201;
    CString catalogue, chapter;
    task.ResolveCode(code, catalogue, chapter);
    if (task.LoadHier(catalogue, chapter) != 0) return -201;
    const CResBlocHier& hier = *task.GetHierBloc();

    const char* rest = path != nullptr ? path : "";
    while (*rest != '\0') {
        // A separator of 0 finds the terminator: the rest is one name.
        const char* end = separator != '\0' ? strchr(rest, separator) : nullptr;
        if (end == nullptr) end = rest + strlen(rest);
        const CString name(rest, int(end - rest));
        rest = *end != '\0' ? end + 1 : end;
        walk.children.Load(hier, walk.node);
        INT_PTR found = 0;
        while (found < walk.children.names.GetSize() && walk.children.names[found] != name) ++found;
        if (found == walk.children.names.GetSize()) return -314;
        walk.node = walk.children.numbers[found];
        if (walk.children.flags[found] == 0) walk.visibility = *rest == '\0' ? CATX_VIS_HIDDEN : CATX_VIS_HIDDEN_ABOVE;
    }
    walk.children.Load(hier, walk.node);
    return 0;
}

// The prologue of the exports that walk: the active task (its status when there is none),
// then the walk of walkHierarchy.
short walkActiveTask(LPCSTR code, WORD mode, LPCSTR path, char separator, CAdminTask*& task, Walk& walk)
{
    const short status = catx::activeTask(task);
    return status != 0 ? status : walkHierarchy(*task, code, mode, path, separator, walk);
}

char separatorAt(const char* separator) { return separator != nullptr ? *separator : '\0'; }

template <class Record> void putLevel(Record& record, const Children& children, INT_PTR i)
{
    catx::putField(record.name, children.names[i]);
    catx::putField(record.code, children.codes[i]);
}

// The children of a node into level or level-and-model records.
template <class Record>
short inqHierChildren(LPCSTR code, WORD mode, LPCSTR path, char separator, WORD capacity, WORD* kind, WORD* count,
                      Record* records)
{
    CAdminTask* task = nullptr;
    Walk walk;
    const short status = walkActiveTask(code, mode, path, separator, task, walk);
    if (status != 0) return status;
    const Children& children = walk.children;
    const WORD levelKind = children.LevelKind();
    const WORD found = WORD(children.numbers.GetSize());
    if (kind != nullptr) *kind = levelKind;
    if (count != nullptr) *count = found;
    if (found > capacity) return -315;
    if (records != nullptr)
        for (INT_PTR i = 0; i < found; ++i) {
            putLevel(records[i], children, i);
            if constexpr (std::is_same_v<Record, CatxLevelModelRecord>) {
                WORD model = 0;
                if (levelKind == CATX_CHILDREN_MODELS) task->GetHierBloc()->GetNodeModel(children.numbers[i], model);
                records[i].model = model;
            }
        }
    task->FreeHierBloc();
    return 0;
}

// The summary of the model in the model reader; the record's defaults when it holds none.
void putModelSummary(CatxModelSummaryRecord& record, const CResBlocMod* model)
{
    record.kind = CATX_MODEL_KIND;
    record.visibility = model != nullptr && model->HasHierarchy() ? CATX_VIS_SHOWN : CATX_VIS_HIDDEN;
    WORD quantityType = 0;
    DWORD quantity = 1;
    if (model != nullptr) model->GetHierInfo(quantityType, quantity);
    record.quantityType = quantityType == 0 ? CATX_QTY_WHOLE : CATX_QTY_REAL;
    record.quantity = WORD(quantity);
    DWORD values[3] = {1, 1, 1};
    if (model != nullptr) model->GetModRefInfo(values[0], values[1], values[2]);
    memcpy(record.values, values, sizeof values);
}

short inqHierMod(LPCSTR code, WORD mode, LPCSTR path, char separator, WORD capacity, WORD* count,
                 CatxModelSummaryRecord* records)
{
    CAdminTask* task = nullptr;
    Walk walk;
    const short status = walkActiveTask(code, mode, path, separator, task, walk);
    if (status != 0) return status;
    const Children& children = walk.children;
    if (children.LevelKind() != CATX_CHILDREN_MODELS) return -301;
    const WORD found = WORD(children.numbers.GetSize());
    if (count != nullptr) *count = found;
    if (found > capacity) return -315;
    if (records != nullptr) {
        CString catalogue, chapter;
        task->ResolveCode(code, catalogue, chapter);
        for (INT_PTR i = 0; i < found; ++i) {
            CatxModelSummaryRecord& record = records[i];
            putLevel(record, children, i);
            catx::putField(record.text, "");
            WORD model = 0;
            task->GetHierBloc()->GetNodeModel(children.numbers[i], model);
            // A model whose header cannot be loaded keeps its place with the defaults.
            const bool loaded = task->LoadModAcm(catalogue, chapter, model, 16) == 0;
            putModelSummary(record, loaded ? task->GetModBloc() : nullptr);
        }
    }
    task->FreeModBloc();
    task->FreeHierBloc();
    return 0;
}

short nbFromCapacityZero(short status) { return status == -315 ? 0 : status; }

} // namespace

extern "C" {

short CATX_CstrInqCatVis(LPCSTR code, WORD* visibility)
{
    CAdminTask* task = nullptr;
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    if (code == nullptr || *code == '\0') return -201;
    CResBlocCat* list = task->GetCatList();
    catx::CatalogueEntry entry;
    if (list == nullptr || !catx::findCatalogueEntry(*list, code, entry)) return -201;
    if (visibility != nullptr) *visibility = entry.visible ? CATX_VIS_SHOWN : CATX_VIS_HIDDEN;
    return 0;
}

short CATX_CstrSetCatVis(LPCSTR code, WORD visibility)
{
    CAdminTask* task = nullptr;
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    if (visibility != CATX_VIS_SHOWN && visibility != CATX_VIS_HIDDEN) return -802;
    // Any answer but 0 (202 included: no such catalogue) is a failure here.
    return CATX_CatSetCatVis(code, visibility == CATX_VIS_SHOWN) == 0 ? 0 : -201;
}

short CATX_CstrInqHierVis(LPCSTR code, LPCSTR path, WORD mode, char separator, WORD* visibility)
{
    CAdminTask* task = nullptr;
    Walk walk;
    const short status = walkActiveTask(code, mode, path, separator != '\0' ? separator : '@', task, walk);
    if (status != 0) return status;
    if (visibility != nullptr) *visibility = walk.visibility;
    task->FreeHierBloc();
    return 0;
}

short CATX_CstrInqHierVis2(LPCSTR code, LPCSTR path, WORD mode, const char* separator, WORD* visibility)
{
    return CATX_CstrInqHierVis(code, path, mode, separatorAt(separator), visibility);
}

short CATX_CstrInqHierCat(LPCSTR code, WORD mode, LPCSTR path, char separator, WORD capacity, WORD* kind,
                          WORD* count, CatxLevelRecord* records)
{
    return inqHierChildren(code, mode, path, separator, capacity, kind, count, records);
}

short CATX_CstrInqHierCat2(LPCSTR code, WORD mode, LPCSTR path, const char* separator, WORD capacity, WORD* kind,
                           WORD* count, CatxLevelRecord* records)
{
    return inqHierChildren(code, mode, path, separatorAt(separator), capacity, kind, count, records);
}

short CATX_CstrInqNbHierCat(LPCSTR code, WORD mode, LPCSTR path, char separator, WORD* count)
{
    WORD kind = 0;
    return nbFromCapacityZero(CATX_CstrInqHierCat(code, mode, path, separator, 0, &kind, count, nullptr));
}

short CATX_CstrInqNbHierCat2(LPCSTR code, WORD mode, LPCSTR path, const char* separator, WORD* count)
{
    return CATX_CstrInqNbHierCat(code, mode, path, separatorAt(separator), count);
}

short CATX_CstrInqHierCatMod(LPCSTR code, WORD mode, LPCSTR path, const char* separator, WORD capacity,
                             WORD* kind, WORD* count, CatxLevelModelRecord* records)
{
    return inqHierChildren(code, mode, path, separatorAt(separator), capacity, kind, count, records);
}

short CATX_CstrInqHierMod(LPCSTR code, WORD mode, LPCSTR path, char separator, WORD capacity, WORD* count,
                          CatxModelSummaryRecord* records)
{
    return inqHierMod(code, mode, path, separator, capacity, count, records);
}

short CATX_CstrInqHierMod2(LPCSTR code, WORD mode, LPCSTR path, const char* separator, WORD capacity, WORD* count,
                           CatxModelSummaryRecord* records)
{
    return inqHierMod(code, mode, path, separatorAt(separator), capacity, count, records);
}

short CATX_CstrInqNbHierMod(LPCSTR code, WORD mode, LPCSTR path, char separator, WORD* count)
{
    return nbFromCapacityZero(inqHierMod(code, mode, path, separator, 0, count, nullptr));
}

short CATX_CstrInqNbHierMod2(LPCSTR code, WORD mode, LPCSTR path, const char* separator, WORD* count)
{
    return CATX_CstrInqNbHierMod(code, mode, path, separatorAt(separator), count);
}

short CATX_CstrInqTreeVis(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) { return -999; }
short CATX_CstrSetTreeVis(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) { return -999; }
short CATX_CstrSetHierVis(DWORD, DWORD, DWORD, DWORD, DWORD) { return -999; }
short CATX_CstrSetHierVis2(DWORD, DWORD, DWORD, DWORD, DWORD) { return -999; }
short CATX_CstrInqFrstHier(DWORD, DWORD, DWORD) { return -999; }
short CATX_CstrInqNbFrstHier(DWORD) { return -999; }

} // extern "C"
