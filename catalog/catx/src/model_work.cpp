// The model data of a model consultation: the header from the task's settings, a previous
// result's lists, the remembered values and symbol bases, the imposed standard attributes.
#include "model_work.h"

#include "catalogue_entry.h"
#include "catx/catx_symbol.h"
#include "record_fields.h"
#include "symbol_state.h"

#include <cstring>

namespace catx {

namespace {

constexpr WORD startNew = 7, startUpdate = 9;
constexpr WORD startVisible = 3, startHidden = 2;
constexpr int hierarchyTableSize = 10;

template <class T> T* listOrNull(std::vector<T>& list) { return list.empty() ? nullptr : list.data(); }
template <class T> WORD listCountOf(const std::vector<T>& list) { return WORD(list.size()); }

template <class Record> const Record* listAt(const CatxResultArrays& a, int list)
{
    return static_cast<const Record*>(a.lists[list]);
}

// The quantity level and flag the model logic takes for a quantity visibility.
void quantityLevel(WORD visibility, WORD& level, DWORD& flag)
{
    level = 1, flag = 1;
    switch (visibility) {
    case 1371: level = 2, flag = 2; break;
    case 1372: level = 3; break;
    case 1373: level = 4; break;
    case 1374: level = 5; break;
    case 1375: level = 6, flag = 2; break;
    default: break;
    }
}

WORD caractChoiceWord(WORD choice)
{
    switch (choice) {
    case QREQ_CHOICE_OBLIGED: return 3;
    case QREQ_CHOICE_BANNED: return 4;
    case QREQ_CHOICE_BANNED_ABOVE: return 5;
    case QREQ_CHOICE_BANNED_BELOW: return 6;
    case QREQ_CHOICE_LIMITS: return 7;
    default: return 1;
    }
}

WORD accessoryChoiceWord(WORD choice)
{
    switch (choice) {
    case QREQ_CHOICE_PROPOSED: return 1;
    case QREQ_CHOICE_OBLIGED: return 3;
    case QREQ_CHOICE_BANNED: return 4;
    default: return 2;
    }
}

bool beginsWithDigit(const char (&position)[10]) { return position[0] >= '0' && position[0] <= '9'; }

// Appends the entries of list `list` that `keep` accepts to the complement.
template <class Record, class Keep>
void keepEntries(ResultComplement& complement, const CatxResultArrays& previous, int list, Keep keep)
{
    const Record* records = listAt<Record>(previous, list);
    for (WORD i = 0; i < inCount(previous, list); ++i) {
        if (!keep(records[i])) continue;
        const BYTE* bytes = reinterpret_cast<const BYTE*>(&records[i]);
        complement.entries[list].insert(complement.entries[list].end(), bytes, bytes + sizeof(Record));
    }
}

CString codeText(const BYTE* record, size_t at)
{
    const char* text = reinterpret_cast<const char*>(record + at);
    return CString(text, int(strnlen(text, 4)));
}

} // namespace

const char* ModelWork::Keep(const CString& text)
{
    m_texts.push_back(text);
    return m_texts.back();
}

ExtModelState ModelWork::State()
{
    ExtModelState state{};
    state.entete = &header;
    state.modeles = listOrNull(models), state.nbModeles = listCountOf(models);
    state.nomFonc = &nomFonc;
    state.symboles = listOrNull(symbols), state.nbSymboles = listCountOf(symbols);
    state.caracts = listOrNull(caracts), state.nbCaracts = listCountOf(caracts);
    state.valeurs = listOrNull(accessories), state.nbValeurs = listCountOf(accessories);
    state.attributs = listOrNull(attributes), state.nbAttributs = listCountOf(attributes);
    state.varCalc = listOrNull(variables), state.nbVarCalc = listCountOf(variables);
    state.etats = listOrNull(states), state.nbEtats = listCountOf(states);
    state.listeG = listOrNull(symbolVariables), state.nbListeG = listCountOf(symbolVariables);
    state.listeH = listOrNull(symbolStates), state.nbListeH = listCountOf(symbolStates);
    return state;
}

void PrepareModelData(CAdminTask& task, bool update, LPCSTR functionalName)
{
    ModelWork& work = *task.GetModelWork();
    CString catalogue = work.code, chapter, group;
    WORD startMode = startHidden;
    // The network task has no catalogue list to look the code up in.
    if (task.GetTaskName() != "CATXNET") {
        task.ResolveCode(work.code, catalogue, chapter);
        if (task.FindChapCat(work.code, group) == 1) startMode = startVisible;
    }
    ExtModelHeader& h = work.header;
    h.catCode = work.Keep(catalogue);
    h.modelCode = work.Keep(chapter);
    h.modelId = work.model;
    const WORD mode = task.GetModeInterface();
    h.modeIhm = mode >= 1 && mode <= 5 ? mode : 1;
    if (work.code == "ZR3" && mode != 5) h.modeIhm = 3;
    WORD level = 1;
    DWORD flag = 1;
    quantityLevel(task.GetQtyVis(), level, flag);
    h.visQteNF = level, h.word16 = flag;
    h.helpType = 2;
    h.modVis = task.ModelVisibilityLevel();
    h.texteInit = nullptr;
    h.helpText = work.Keep("");
    h.word30 = MAKELONG(update ? startUpdate : startNew, startMode);
    // A symbol-mode update keeps the previous result's maker entries as its complement:
    // the model logic then runs the symbol phase alone and answers only the symbol
    // entries, else every maker entry would come back twice (the kept one and the new).
    h.modeSymbole = update && task.IsSymbolMode() ? 1 : 0;
    work.nomFonc.word2 = 9;
    work.nomFonc.text = work.Keep(functionalName != nullptr ? functionalName : "");
}

void AddPreviousResult(CAdminTask& task, const CatxResultArrays& previous)
{
    ModelWork& work = *task.GetModelWork();
    // The task's hierarchy table holds ten levels: the first ten are kept.
    const CatxHierEntry* hier = listAt<CatxHierEntry>(previous, listHier);
    const WORD levels = std::min<WORD>(inCount(previous, listHier), hierarchyTableSize);
    if (hier != nullptr && previous.inCounts != nullptr) {
        task.ModelPathCount() = levels;
        for (WORD i = 0; i < levels; ++i) {
            CAdminTask::ModelPathEntry& entry = task.GetModelPath()[i];
            entry = CAdminTask::ModelPathEntry{};
            memcpy(&entry, &hier[i], sizeof hier[i]);
        }
    }
    const CatxModelEntry* models = listAt<CatxModelEntry>(previous, listModels);
    for (WORD i = 0; i < inCount(previous, listModels); ++i)
        work.models.push_back(
            ExtModelEntry{models[i].internalId, work.Keep(fieldText(models[i].internalHierarchy)), -1, -1,
                          models[i].quantity, 1});
    const CatxAccEntry* accs = listAt<CatxAccEntry>(previous, listAccs);
    for (WORD i = 0; i < inCount(previous, listAccs); ++i) {
        const char* position = work.Keep(fieldText(accs[i].internalHierarchy));
        for (int k = 0; k < CATX_ACC_LETTERS && accs[i].accCode[k] != '\0'; ++k)
            work.accessories.push_back(
                ExtAccStateEntry{position, accs[i].accCode[k], 3, accessoryChoiceWord(accs[i].states[k])});
    }
    const CatxCaractEntry* caracts = listAt<CatxCaractEntry>(previous, listCaracts);
    for (WORD i = 0; i < inCount(previous, listCaracts); ++i) {
        const CatxCaractEntry& c = caracts[i];
        ExtCaractEntry entry{work.Keep(fieldText(c.internalHierarchy)), c.id, 3, c.valIndex, c.valIndex,
                             caractChoiceWord(c.choice), work.Keep(fieldText(c.value))};
        // Limits: the low byte and the high byte are the two values.
        if (entry.choiceKind == 7) entry.valIndex1 = BYTE(c.valIndex), entry.valIndex2 = BYTE(c.valIndex >> 8);
        work.caracts.push_back(entry);
    }
    const CatxVarCalcEntry* variables = listAt<CatxVarCalcEntry>(previous, listVarCalc);
    for (WORD i = 0; i < inCount(previous, listVarCalc); ++i) {
        const CatxVarCalcEntry& v = variables[i];
        work.variables.push_back(
            ExtVarCalcEntry{v.id, v.valAfter, v.valMin, v.valMax, work.Keep(fieldText(v.name))});
    }
}

void AddRemembered(CAdminTask& task, LPCSTR heritKey)
{
    ModelWork& work = *task.GetModelWork();
    // The remembered characteristics as (id, value id) pairs, byte for byte the model
    // logic's characteristic states; the variables after the handed-in ones.
    task.PackHeritage(heritKey, work.code);
    CTaskBuffer& pairs = task.GetHeritCharBuffer();
    const BYTE* bytes = pairs.Get();
    for (size_t i = 0; i < pairs.GetCount(); ++i) {
        ExtEtatEntry state;
        memcpy(&state, bytes + i * sizeof state, sizeof state);
        work.states.push_back(state);
    }
    for (const CHeritageStore::PackedVariable& v : task.GetHeritVarBuffer())
        work.variables.push_back(ExtVarCalcEntry{v.id, v.value, v.minimum, v.maximum, work.Keep(v.name)});

    // The symbol bases active for the code, with their heritage records.
    const SymbolState state(task);
    const SymbolHeritage characteristics(task, symbolHeritCharArray, sizeof(CatxSymbHeritCharRecord));
    const SymbolHeritage variables(task, symbolHeritVarArray, sizeof(CatxSymbHeritVarRecord));
    for (INT_PTR i = 0; i < state.Count(); ++i) {
        if (state.At(i).m_owner != work.code) continue;
        const CString& base = state.At(i).m_base;
        ExtSymbolCode code{};
        putField(code.code, base);
        work.symbols.push_back(code);
        auto ofBase = [&](const BYTE* record) {
            return codeText(record, 0).CompareNoCase(work.code) == 0 && codeText(record, 4).CompareNoCase(base) == 0;
        };
        for (INT_PTR k = 0; k < characteristics.Count(); ++k) {
            CatxSymbHeritCharRecord r;
            memcpy(&r, characteristics.At(k).Bytes().data(), sizeof r);
            if (!ofBase(characteristics.At(k).Bytes().data())) continue;
            ExtSymbolEtat entry{};
            memcpy(entry.symbol, code.code, sizeof entry.symbol);
            entry.caractId = r.caract;
            entry.state = BYTE(r.value), entry.carried = BYTE(r.value >> 8);
            work.symbolStates.push_back(entry);
        }
        for (INT_PTR k = 0; k < variables.Count(); ++k) {
            CatxSymbHeritVarRecord r;
            memcpy(&r, variables.At(k).Bytes().data(), sizeof r);
            if (!ofBase(variables.At(k).Bytes().data())) continue;
            ExtSymbolVarCalc entry{};
            memcpy(entry.symbol, code.code, sizeof entry.symbol);
            entry.id = r.variable, entry.value = r.value, entry.minimum = r.minimum, entry.maximum = r.maximum;
            entry.name = work.Keep(fieldText(r.name));
            work.symbolVariables.push_back(entry);
        }
    }
}

void AddStandardAttributes(ModelWork& work, const CatxStdAttrEntry* entries, WORD count)
{
    for (WORD i = 0; entries != nullptr && i < count; ++i) {
        const CatxStdAttrEntry& e = entries[i];
        work.attributes.push_back(ExtAttributEntry{work.Keep(fieldText(e.catStdCode)), work.Keep(fieldText(e.familyId)),
                                                   work.Keep(fieldText(e.attributeId)), e.valAttrId, e.choice,
                                                   e.valMin, e.valMax, work.Keep(fieldText(e.value))});
    }
}

void KeepComplement(ModelWork& work, const CatxResultArrays& previous)
{
    auto complement = std::make_unique<ResultComplement>();
    if (previous.block != nullptr) complement->block = *previous.block;
    keepEntries<CatxVarCalcEntry>(*complement, previous, listVarCalc,
                                  [](const CatxVarCalcEntry& v) { return v.id > 500; });
    auto notFromCatalogue = [](const auto& entry) { return !beginsWithDigit(entry.internalHierarchy); };
    keepEntries<CatxModelEntry>(*complement, previous, listModels, notFromCatalogue);
    keepEntries<CatxCaractEntry>(*complement, previous, listCaracts, notFromCatalogue);
    keepEntries<CatxAccEntry>(*complement, previous, listAccs, notFromCatalogue);
    keepEntries<CatxRefEntry>(*complement, previous, listRefs, notFromCatalogue);
    work.complement = std::move(complement);
}

} // namespace catx
