// The model work of a catalogue task: the model data handed to the model logic (a header
// and ten lists, eleven buffers the work owns, with every text they point at) and what a
// symbol-mode update keeps of the previous result.
#pragma once

#include "catx/admin_task.h"
#include "catx/catx_results.h"

#include <deque>
#include <memory>
#include <vector>

namespace catx {

// Bytes of one entry of each list of a module result, in list order.
constexpr size_t resultEntrySize[CATX_STD_LISTS] = {44, 52, 64, 82, 72, 100, 106, 68};
enum ResultList { listHier, listVarCalc, listModels, listCaracts, listAccs, listRefs, listSeventh, listStandards };

// The model block of a symbol-mode update's previous result and, per list, its entries
// that do not come from the catalogue.
struct ResultComplement {
    CatxModelBlock block{};
    std::vector<BYTE> entries[CATX_MAKER_LISTS];
    WORD Count(int list) const { return WORD(entries[list].size() / resultEntrySize[list]); }
};

class ModelWork {
public:
    // The catalogue or chapter code the model was asked for, and the model.
    CString code;
    WORD model = 0;
    // The eleven buffers of the model data.
    ExtModelHeader header{};
    std::vector<ExtModelEntry> models;
    ExtNomFonc nomFonc{};
    std::vector<ExtSymbolCode> symbols;
    std::vector<ExtCaractEntry> caracts;
    std::vector<ExtAccStateEntry> accessories;
    std::vector<ExtAttributEntry> attributes;
    std::vector<ExtVarCalcEntry> variables;
    std::vector<ExtEtatEntry> states;
    std::vector<ExtSymbolVarCalc> symbolVariables;
    std::vector<ExtSymbolEtat> symbolStates;
    // Held only during a symbol-mode update.
    std::unique_ptr<ResultComplement> complement;
    // The model logic holds a session for the task, to be ended.
    bool sessionOpen = false;

    // A copy of the text that lives as long as the work.
    const char* Keep(const CString& text);
    // The model data over the buffers (an empty list is absent).
    ExtModelState State();

private:
    std::deque<CString> m_texts;
};

// The model data of a consultation of the task's work (code and model set): the header
// from the task's settings; start kind 9 (update) or 7 (new).
void PrepareModelData(CAdminTask& task, bool update, LPCSTR functionalName);
// The in-lists of a previous result as model data: models, accessories, characteristics
// and calculated variables; its hierarchy entries replace the task's hierarchy table.
void AddPreviousResult(CAdminTask& task, const CatxResultArrays& previous);
// The values remembered for (heritage key, code) and the symbol bases active for the code
// with their heritage records.
void AddRemembered(CAdminTask& task, LPCSTR heritKey);
// One descriptor per standard attribute entry imposed on the model.
void AddStandardAttributes(ModelWork& work, const CatxStdAttrEntry* entries, WORD count);
// Keeps what a symbol-mode update's previous result holds beyond the catalogue.
void KeepComplement(ModelWork& work, const CatxResultArrays& previous);

// Starts the model logic on the task's work: 0 with the task holding the session's result;
// 304 ended without a result; -324 refused at the start (7); -317 failed (the work freed
// in every case but 0).
short StartModelSession(CAdminTask& task, HWND parent);

// The task's result (model session or reference result) into the first seven lists of
// the arrays: 0; 300 some list not copied or no out-counts; 305 no part model.
short BuildModuleResult(CAdminTask& task, LPCSTR heritKey, const CatxResultArrays& arrays);

// The count of list `list` handed in (0 without in-counts or without that list).
inline WORD inCount(const CatxResultArrays& a, int list)
{
    if (a.inCounts == nullptr || a.lists[list] == nullptr || a.inCounts[list] <= 0) return 0;
    return WORD(a.inCounts[list]);
}

} // namespace catx
