// Module results on the sample catalogues with the stand-in of the model logic: the
// caller's arrays of a result, a canned configuration of the stand-in, and consultation
// dialogs that answer as scripted.
#pragma once

#include "maker_fixture.h"
#include "model_logic_fake.h"

#include "catx/catx_results.h"
#include "catx/consult_dialogs.h"
#include "record_fields.h"

#include <deque>
#include <utility>

namespace catx_test {

// The caller's side of a module result: counts, model block and the eight lists.
struct ResultBuffers {
    short capacities[CATX_STD_LISTS] = {};
    short in[CATX_STD_LISTS] = {};
    short out[CATX_STD_LISTS] = {};
    CatxModelBlock block{};
    std::vector<CatxHierEntry> hier;
    std::vector<CatxVarCalcEntry> varCalc;
    std::vector<CatxModelEntry> models;
    std::vector<CatxCaractEntry> caracts;
    std::vector<CatxAccEntry> accs;
    std::vector<CatxRefEntry> refs;
    std::vector<CatxSeventhEntry> seventh;
    std::vector<CatxStdAttrEntry> standards;

    // Lists of the out-counts (or of `sizes`), filled with a mark, and capacities to match.
    void Allocate(const short* sizes = nullptr)
    {
        const short* n = sizes != nullptr ? sizes : out;
        fill(hier, n[0]), fill(varCalc, n[1]), fill(models, n[2]), fill(caracts, n[3]), fill(accs, n[4]);
        fill(refs, n[5]), fill(seventh, n[6]), fill(standards, n[7]);
        std::copy(n, n + CATX_STD_LISTS, capacities);
    }
    template <class T> static T* ptr(std::vector<T>& v) { return v.empty() ? nullptr : v.data(); }
    template <class T> static void fill(std::vector<T>& v, short count)
    {
        v.resize(size_t(std::max<short>(count, 0)));
        if (!v.empty()) memset(static_cast<void*>(v.data()), 0x77, v.size() * sizeof(T));
    }

    short Repeat(LPCSTR key = "")
    {
        return CATX_CstrRepeatModRes(key, capacities, out, &block, ptr(hier), ptr(varCalc), ptr(models),
                                     ptr(caracts), ptr(accs), ptr(refs), ptr(seventh));
    }
    short FromModId(LPCSTR code, WORD model, LPCSTR key = "")
    {
        return CATX_CstrGetModResFromModId(NULL, code, model, key, capacities, out, &block, ptr(hier), ptr(varCalc),
                                           ptr(models), ptr(caracts), ptr(accs), ptr(refs), ptr(seventh));
    }
    short Update(LPCSTR key = "")
    {
        return CATX_CstrUpdateModRes(NULL, key, 0, capacities, in, out, &block, ptr(hier), ptr(varCalc), ptr(models),
                                     ptr(caracts), ptr(accs), ptr(refs), ptr(seventh));
    }
    short StdRepeat(LPCSTR key = "")
    {
        return CATX_StdRepeatModRes(key, capacities, out, &block, ptr(hier), ptr(varCalc), ptr(models), ptr(caracts),
                                    ptr(accs), ptr(refs), ptr(seventh), ptr(standards));
    }
};

// Consultation dialogs whose "Get model" and part-number dialogs answer as scripted.
class ScriptedResultDialogs : public CCatxConsultDialogs {
public:
    int Consult(const CatxConsultRequest&) override { return IDCANCEL; }
    int GetModel(const CatxGetModelRequest& request) override
    {
        ++modelShown;
        modelTitle = request.title;
        if (models.empty()) return IDCANCEL;
        request.task->SetModelCode(models.front().first);
        request.task->SetModelNumber(models.front().second);
        models.pop_front();
        return IDOK;
    }
    int GetPartNumber(const CatxPartNumberRequest& request) override
    {
        ++partShown;
        part = request;
        if (chosenReference.empty()) return IDCANCEL;
        // The chosen line as the dialog leaves it: in the caller's buffers and in the task.
        CatxRefEntry entry{};
        catx::putField(entry.code, chosenReference.c_str());
        catx::putField(entry.internalHierarchy, "1");
        CatxModelBlock block{};
        catx::putField(block.catCode, "C1");
        request.task->AllocRefEntries(1);
        request.task->AllocModBlocks(1);
        memcpy(request.task->GetRefEntries(), &entry, sizeof entry);
        memcpy(request.task->GetModBlocks(), &block, sizeof block);
        if (request.partModels != nullptr) memcpy(request.partModels, &entry, sizeof entry);
        if (request.modelBlock != nullptr) memcpy(request.modelBlock, &block, sizeof block);
        request.task->SetConsultFlag(0);
        return IDOK;
    }

    std::deque<std::pair<CString, WORD>> models;
    std::string chosenReference;
    int modelShown = 0, partShown = 0;
    CString modelTitle;
    CatxPartNumberRequest part{};
};

class ResultFixture : public MakerFixture {
protected:
    void SetUp() override
    {
        MakerFixture::SetUp();
        catxApp()->SetConsultDialogs(&dialogs);
    }
    void TearDown() override
    {
        catxApp()->SetConsultDialogs(nullptr);
        MakerFixture::TearDown();
    }

    // A digital slave with a tap and a symbol model: every row of the conversion table once.
    void CannedConfiguration()
    {
        logic.header = ExtResultHeader{15, 12, 2026, 1, logic.text("ASI"), logic.text(""), logic.text("SLV1"),
                                       logic.text("ZD")};
        ExtResModel& slave = logic.addModel("1", 1, 2, "Digital slave");
        slave.viewLevel = 1, slave.dialogVisible = 0, slave.quantityType = 1, slave.quantityInherit = -3;
        slave.dependency = 1, slave.quantity = 70000;
        logic.addModel("1A", 0, 16, "Tap").dependency = 2;
        ExtResModel& gen = logic.addModel("1B", 3, 17, "General");
        gen.viewLevel = 3, gen.quantityType = 0, gen.dependency = 0;
        logic.addModel("1C", 2, 18, "Tdc").dependency = 7;
        logic.addModel("S", 4, 13, "Symbol").viewLevel = 0;
        logic.addModel("X", 9, 19, "Unknown kind");
        logic.addCaract("1", 1, 0x0102, "Address type", "A/B").valueKind = 2;
        logic.addCaract("1", 2, 3, "Inputs", "4").valueKind = 3;
        logic.addCaract("1", 3, 1, "Outputs", "None").valueKind = 10;
        logic.addCaract("1A", 4, 2, "Connection", "Flat").valueKind = 11;
        logic.addCaract("1A", 5, 1, "Free text", "x").valueKind = 20;
        logic.addCaract("1B", 6, 1, "Long free", "y").valueKind = 23;
        ExtResCaract& symbol = logic.addCaract("S", 1, 255, "Symbol own", "z");
        symbol.valueKind = 4, symbol.valueWordLow = 1;
        const WORD states[] = {1, 2, 3, 4, 5, 6, 7};
        for (int i = 0; i < 7; ++i) logic.addAcc("1", char('A' + i), states[i]);
        logic.addAcc("1A", 'Z', 3);
        ExtResRef& ref = logic.addRef("1", "ZD-4I", "Digital slave 4 inputs");
        ref.globalQuantity = -2, ref.multiple = 3, ref.batch = 65535, ref.letter = 0x0144;
        logic.addRef("1A", "ZK-YE", "Tap").kind = 2;
        logic.addRef("S", "SY-1", "Symbol").kind = 4;
        logic.addGlobal(1, 1, 2, -5, 5, "Current");
        logic.addGlobal(600, -1, 0x7FFFFFFF, LONG(0x80000000), 9, "Extreme");
        logic.addLocal(7, 10, 20, 0, 100, "Local");
    }

    FakeModelLogic logic;
    ScriptedResultDialogs dialogs;
};

} // namespace catx_test
