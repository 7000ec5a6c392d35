// A stand-in of the model logic of the catalogue access library: it configures the model
// asked without a window, as a model record, `caracts` characteristics of hierarchy "1"
// and one commercial part number, and notes the model and the module visibility it was
// started with.
#pragma once

#include <vector>

#include "catx/catx_model_logic.h"

namespace networktest {

struct ModelLogicStandIn {
    static inline WORD caracts = 0, model = 0, visibility = 0;
    static inline std::vector<ExtResCaract> entries;
    static inline ExtResRef reference{};
    static inline ExtResModel modelRecord{};
    static inline ExtModelResult result{};
    static LONG initMod(DWORD, HWND, const ExtModelState* state) {
        model = state && state->entete ? state->entete->modelId : 0;
        visibility = state && state->entete ? state->entete->modVis : 0;
        return 0;
    }
    static LONG getCurModRes(DWORD, ExtModelResult** out) {
        entries.assign(caracts, ExtResCaract{});
        for (ExtResCaract& c : entries) c.hierarchy = "1", c.name = "Caract", c.value = "1";
        result = ExtModelResult{};
        result.nbCaracts = caracts;
        result.caracts = entries.data();
        modelRecord = ExtResModel{};
        modelRecord.hierarchy = "1";
        modelRecord.name = "Esclave";
        modelRecord.modelType = 3;
        modelRecord.internalId = model;
        modelRecord.quantity = 1;
        result.nbModels = 1;
        result.models = &modelRecord;
        reference = ExtResRef{};
        reference.hierarchy = "1";
        reference.kind = 1;
        reference.globalQuantity = 1;
        reference.code = "ASI-210";
        reference.designation = "Esclave";
        result.nbRefs = 1;
        result.refs = &reference;
        *out = &result;
        return 0;
    }
    static LONG endMod(DWORD) { return 0; }
};

}  // namespace networktest
