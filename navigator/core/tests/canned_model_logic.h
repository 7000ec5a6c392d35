// A stand-in for the model logic, which needs its dialogs: every model session of the
// catalogue access library ends at once with one canned result (model 2 "Module" of the
// sample catalogue ASI, one characteristic, the reference ZD-4I). A test holds a
// CannedModelLogic while it consults models.
#pragma once

#include <catx/catx_app.h>
#include <catx/catx_model_logic.h>

namespace cannedlogic {

struct CannedResult {
    ExtResultHeader header{};
    ExtResModel model{};
    ExtResCaract caract{};
    ExtResRef ref{};
    ExtModelResult result{};
    CannedResult()
    {
        header.catCode = "ASI";
        header.modelCode = "ASI";
        header.functionalName = "FN";
        header.functionalPrefix = "";
        model.hierarchy = "1";
        model.name = "Module";
        model.internalId = 2;
        model.quantity = 2;
        caract.hierarchy = "1";
        caract.id = 1;
        caract.name = "Caract";
        caract.value = "V";
        ref.hierarchy = "1";
        ref.code = "ZD-4I";
        ref.designation = "Canned";
        ref.globalQuantity = 2;
        ref.multiple = 1;
        ref.batch = 1;
        result.header = &header;
        result.nbModels = 1;
        result.models = &model;
        result.nbCaracts = 1;
        result.caracts = &caract;
        result.nbRefs = 1;
        result.refs = &ref;
    }
};

inline CannedResult& canned()
{
    static CannedResult result;
    return result;
}

inline LONG cannedStart(DWORD, HWND, const ExtModelState*) { return 0; }
inline LONG cannedResult(DWORD, ExtModelResult** result)
{
    *result = &canned().result;
    return 0;
}
inline LONG cannedEnd(DWORD) { return 0; }

// Puts the stand-in in the model logic's place for its lifetime.
class CannedModelLogic {
public:
    CannedModelLogic() { catxApp()->SetModelLogic(&table()); }
    ~CannedModelLogic() { catxApp()->SetModelLogic(nullptr); }
    CannedModelLogic(const CannedModelLogic&) = delete;
    CannedModelLogic& operator=(const CannedModelLogic&) = delete;

private:
    static const CatxModelLogic& table()
    {
        static const CatxModelLogic logic = {cannedStart, cannedResult, cannedEnd};
        return logic;
    }
};

} // namespace cannedlogic
