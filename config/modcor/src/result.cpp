// The result record of a model: the quantity, the functional name, one result per
// characteristic, the accessory states, the references and the condition values.
#include "model.h"

namespace modcor {

// Free values are written as the C library's "%g" writes them (three exponent digits).
std::string formatFreeValue(FLOAT value)
{
    CString text;
    text.Format("%g", double(value));
    return std::string(LPCTSTR(text));
}

template <class T> T* listOrNull(std::vector<T>& list) { return list.empty() ? nullptr : list.data(); }

ModcorResult* CModcorModel::GetResult(bool getRes)
{
    PrepareResult(getRes);
    fillResultRecord();
    return &lists.result;
}

void CModcorModel::fillResultRecord()
{
    ListBuffers& l = lists;
    l.resultCaracts.assign(caracts.size(), ModcorCaractResult{});
    l.resultTexts.assign(caracts.size(), std::string());
    for (size_t i = 0; i < caracts.size(); ++i) {
        const CModcorCaract& c = caracts[i];
        ModcorCaractResult& r = l.resultCaracts[i];
        r.idLow = WORD(c.id);
        r.idHigh = c.id >> 16;
        r.freeEntry = c.isFreeEntry() ? 1 : 0;
        // The chosen value; else the only possible one; else none.
        const BYTE code = c.chosenCode() != 0 ? c.chosenCode() : c.onlyPossible();
        const CModcorValeur* value = code != 0 ? c.find(code) : nullptr;
        r.code = value != nullptr ? code : 0;
        r.value = value != nullptr ? value->label : nullptr;
        if (c.isFreeEntry() && c.freeValueSet) {
            l.resultTexts[i] = formatFreeValue(c.freeValue);
            r.value = l.resultTexts[i].c_str();
        }
        r.name = c.name;
        r.confirmed = c.confirmed ? 1 : 0;
    }
    l.resultAccs.clear();
    for (const CModcorAccessoire& acc : accessories)
        l.resultAccs.push_back({acc.letter, WORD(acc.selected ? 1 : 2)});
    ListReferences(l.resultRefs);
    l.resultConditions = conditions;
    if (!l.resultConditions.empty()) l.resultConditions[0] = 1;

    ModcorResult& result = l.result;
    result.quantity = qte.quantity;
    result.nomFonc = nomFonc.name;
    result.nbCaracts = WORD(l.resultCaracts.size());
    result.caracts = listOrNull(l.resultCaracts);
    result.nbAccs = WORD(l.resultAccs.size());
    result.accs = listOrNull(l.resultAccs);
    result.nbRefs = WORD(std::min<size_t>(l.resultRefs.size(), 0xFFFF));
    result.refs = listOrNull(l.resultRefs);
    result.nbConditions = WORD(l.resultConditions.size());
    result.conditions = listOrNull(l.resultConditions);
}

} // namespace modcor
