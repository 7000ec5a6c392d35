// Fuzz target: any hierarchy block and any model block put into the task's readers (the
// task's block seam) under the hierarchy and model inquiries, with capacities from 0
// upwards. The input's first two bytes give the hierarchy block's length; the model
// block is the rest. Records lie in buffers of exactly the capacity, so a record written
// past it is caught.
#include "task_support.h"

#include "catx/catx_maker.h"
#include "catx/catx_standard_model.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace catx_fuzz;

namespace {

bool openTask()
{
    return prepareInstallation() && CATX_CtrlOpenTask("FUZZ") == 0 && CATX_CtrlActivDbms(1000) == 0;
}

template <class R> R* recordsOf(std::vector<R>& records, WORD capacity)
{
    records.assign(capacity, R{});
    return capacity ? records.data() : nullptr;
}

void hierarchyInquiries(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        for (WORD capacity = 0; capacity <= 3; ++capacity) {
            WORD kind = 0, count = 0, visibility = 0;
            const char separator = '@';
            std::vector<CatxLevelRecord> levels;
            CATX_CstrInqHierCat("ASI", 1250, path.c_str(), '@', capacity, &kind, &count, recordsOf(levels, capacity));
            std::vector<CatxLevelModelRecord> levelModels;
            CATX_CstrInqHierCatMod("ASI", 1250, path.c_str(), &separator, capacity, &kind, &count,
                                   recordsOf(levelModels, capacity));
            std::vector<CatxModelSummaryRecord> summaries;
            CATX_CstrInqHierMod("ASI", 1250, path.c_str(), '/', capacity, &count, recordsOf(summaries, capacity));
            if (capacity == 0) CATX_CstrInqHierVis("ASI", path.c_str(), 1250, 0, &visibility);
        }
}

// The characteristic values that standard attribute values stand for, with the codes of
// the seeds' standard part and the input's first word as value id and bound.
void standardInquiries(WORD id)
{
    CatxStdAttrEntry entries[2] = {};
    for (CatxStdAttrEntry& e : entries) memcpy(e.catStdCode, "STD", 4), memcpy(e.familyId, "FAM2", 5), e.choice = 1;
    memcpy(entries[0].attributeId, "ATT1", 5), entries[0].valAttrId = id;
    memcpy(entries[1].attributeId, "ATT2", 5), entries[1].valAttrId = 1, entries[1].valMin = -id, entries[1].valMax = id;
    for (short capacity = 0; capacity <= 3; ++capacity) {
        short count = 0;
        std::vector<CatxCaractValueRecord> records;
        CATX_StdInqCstrMod("ASI", 1, 2, entries, capacity, &count, recordsOf(records, WORD(capacity)));
    }
}

void modelInquiries(const uint8_t* data, size_t size)
{
    for (WORD capacity = 0; capacity <= 3; ++capacity) {
        WORD count = 0, caracts = 0, total = 0;
        std::vector<CatxModCaractVisRecord> visRecords;
        CATX_CstrInqModCaractVis("ASI", 1, capacity, &count, recordsOf(visRecords, capacity));
        std::vector<CatxValueRecord> values;
        const WORD id = size >= 2 ? WORD(data[0] | data[1] << 8) : 1;
        CATX_CstrInqModCaractVal("ASI", 1, id, capacity, &count, recordsOf(values, capacity));
        std::vector<CatxAccessoryRecord> accessories;
        CATX_CstrInqModAcc("ASI", 1, capacity, &count, recordsOf(accessories, capacity));
        std::vector<CatxAccessoryVisRecord> accessoryVis;
        CATX_CstrInqModAccVis("ASI", 1, capacity, 0, &count, recordsOf(accessoryVis, capacity));
        // Selections: capacity 16 (the most a model may have), one fixed from the input.
        std::vector<CatxSelectionRecord> selections(16);
        selections[0].id = id, selections[0].value = short(size > 2 ? data[2] : 1);
        std::vector<CatxCombiRecord> combis;
        CATX_CstrInqModCombi("ASI", 1, 1, 16, &caracts, selections.data(), capacity, &count, recordsOf(combis, capacity));
        std::vector<CatxLongCombiRecord> longCombis;
        CATX_CstrInqModCombi2("ASI", 1, 0, 16, &caracts, selections.data(), 1, capacity, &count, &total,
                              recordsOf(longCombis, capacity));
        std::vector<CatxValueListRecord> lists(1), possible(16);
        lists[0].id = id, lists[0].count = short(size > 3 ? data[3] : 1), lists[0].values[0] = 1;
        CATX_CstrInqModCombiWithFixCar("ASI", 1, 1, lists.data(), 16, &caracts, selections.data(), capacity, &count,
                                       recordsOf(combis, capacity));
        CATX_CstrInqModValCarWithFixCar("ASI", 1, 1, lists.data(), &caracts, possible.data());
    }
    char name[CATX_MODEL_NAME_SIZE];
    CATX_CstrInqModName("ASI", 1, name);
    standardInquiries(size >= 2 ? WORD(data[0] | data[1] << 8) : 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool opened = openTask();
    if (!opened) abort();
    if (size < 2) return 0;
    const size_t hierSize = std::min<size_t>(size - 2, size_t(data[0] | data[1] << 8));
    std::vector<uint8_t> hier(data + 2, data + 2 + hierSize), model(data + 2 + hierSize, data + size);
    CAdminTask::BlockSeam seam;
    seam.hier = hier.empty() ? nullptr : hier.data(), seam.hierSize = DWORD(hier.size());
    seam.model = model.empty() ? nullptr : model.data(), seam.modelSize = DWORD(model.size());
    CAdminTask* task = catxApp()->GetTask(0);
    task->SetBlockSeam(&seam);

    std::vector<std::string> paths = {"", "A", "A@B", "A/B", "@@"};
    for (size_t at = 0; at + 4 <= model.size() && paths.size() < 8; at += 61)
        paths.emplace_back(reinterpret_cast<const char*>(model.data() + at), 4);
    hierarchyInquiries(paths);
    modelInquiries(model.data(), model.size());

    task->SetBlockSeam(nullptr);
    task->FreeHierBloc();
    task->FreeModBloc();
    return 0;
}
