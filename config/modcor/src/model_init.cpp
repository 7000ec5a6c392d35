// Building a model object from a checked model description: model-level data, the
// characteristics with their geometry, groups, accessories, combinations and the
// reference map, rules and conditions; then the first reset.
#include <algorithm>
#include <cstring>

#include "descr_check.h"
#include "model.h"
#include "rule_codes.h"

namespace modcor {

namespace {

// Dialog units become pixels with the system's dialog base units.
LONG toPixelsX(LONG v) { return LONG((int64_t(v) * LOWORD(GetDialogBaseUnits()) + 3) / 4); }
LONG toPixelsY(LONG v) { return LONG((int64_t(v) * HIWORD(GetDialogBaseUnits()) + 7) / 8); }

template <class T> void convertGeometry(T& item)
{
    item.x = toPixelsX(item.x);
    item.width = toPixelsX(item.width);
    item.y = toPixelsY(item.y);
    item.height = toPixelsY(item.height);
}

const char* orEmpty(const char* text) { return text != nullptr ? text : ""; }

} // namespace

WORD CModcorModel::Init(const ModelDescr& d, const ModcorCaractResult* results)
{
    descrLib = d.descrLib;
    logicKind = d.logicKind;
    helpType = d.helpType;
    helpFile = d.helpFile;
    visQteNF = d.visQteNF;
    cancelPossible = d.cancelPossible;
    hasDefaults = d.hasDefaults;
    if (d.info != nullptr)
        info = *d.info;
    else
        info = {"", "", 0, "", "", "", 0};
    qte = d.qte != nullptr ? *d.qte : ModelDescrQte{1, 1, 1, 100, 1, 1, "", 0, 1};
    nomFonc = d.nomFonc != nullptr ? *d.nomFonc : ModelDescrNomFonc{1, "", 0, 10};
    nomFoncText = orEmpty(nomFonc.name);
    nomFonc.name = nomFoncText.c_str();

    // Characteristics in description order; geometry is converted from the first one
    // taller than 4 dialog units onwards.
    caracts.resize(d.nbCaracts);
    bool converting = false;
    for (WORD i = 0; i < d.nbCaracts; ++i) {
        const ModelDescrCaract& from = d.caracts[i];
        CModcorCaract& c = caracts[i];
        c.id = from.id;
        c.name = from.name;
        c.display = from.display;
        c.type = from.type;
        c.groupId = from.groupId;
        c.help = from.help;
        c.x = from.x;
        c.y = from.y;
        c.width = from.width;
        c.height = from.height;
        if (from.height > 4) converting = true;
        if (converting) convertGeometry(c);
        c.chosenFlag = results != nullptr && results[i].confirmed != 0;
        c.values.resize(from.nbValues);
        for (WORD k = 0; k < from.nbValues; ++k) {
            CModcorValeur& v = c.values[k];
            v.code = from.values[k].code;
            v.label = from.values[k].label;
            v.availability = from.values[k].availability;
        }
        c.resetValues();
    }
    for (WORD i = 0; i < d.nbCaracts; ++i)
        if (d.caracts[i].outOfTable == 0) {
            caracts[i].combiPos = int(combiCaracts.size());
            combiCaracts.push_back(&caracts[i]);
        }
    choiceCodes.assign(N(), 0);

    for (WORD i = 0; i < d.nbTabs; ++i) {
        CModcorGroupe g;
        g.id = d.tabs[i].id;
        g.title = d.tabs[i].title;
        for (int r = 0; r < 4; ++r) g.rect[r] = d.tabs[i].rect[r];
        groups.push_back(g);
    }

    // Combinations: consecutive lines with the same codes share a number.
    const size_t n = N();
    for (WORD i = 0; i < d.nbCombis; ++i) {
        const ModelDescrCombi& line = d.combis[i];
        auto combi = std::make_unique<CModcorCombi>();
        if (n != 0) std::copy_n(d.codeMatrix + size_t(line.row) * n, n, combi->codes.begin());
        combi->lineValue = line.lineValue;
        const ModelDescrRef& ref = d.refTable[line.refIndex];
        combi->reference = poolText(d, ref.textOffset);
        combi->key = keyOf(combi->reference);
        auto [it, added] = refMap.try_emplace(combi->key);
        if (added) it->second = {combi->reference, poolText(d, ref.designationOffset), ref.value};
        combi->ref = &it->second;
        if (!allCombis.empty()) {
            const CModcorCombi& previous = *allCombis.back();
            combi->number = WORD(previous.number + (previous.codes != combi->codes ? 1 : 0));
        }
        allCombis.push_back(std::move(combi));
    }

    for (WORD g = 0; g < d.nbAccGroups; ++g) {
        const ModelDescrAccGroup& from = d.accGroups[g];
        CModcorGroupeAcc group;
        group.id = from.id;
        group.title = from.title;
        group.word = from.word;
        group.x = from.x;
        group.y = from.y;
        group.width = from.width;
        group.height = from.height;
        if (from.height != 1) convertGeometry(group);
        for (WORD a = 0; a < from.nbAccs; ++a) {
            const ModelDescrAcc& acc = from.accs[a];
            CModcorAccessoire item;
            item.letter = acc.letter;
            item.label = acc.label;
            item.word = acc.word;
            item.x = acc.x;
            item.y = acc.y;
            item.width = acc.width;
            item.height = acc.height;
            if (acc.height != 1) convertGeometry(item);
            group.accessories.push_back(accessories.size());
            accessories.push_back(item);
        }
        accGroups.push_back(std::move(group));
    }

    for (WORD i = 0; i < d.nbRules; ++i) fileRule(makeRule(d.rules[i], false), filterRules, mainRules);
    conditions.assign(d.conditions, d.conditions + d.nbConditions);

    InitialReset(results != nullptr);
    AfterInitialReset();
    return N() != 0 && valid.empty() ? MODCOR_NO_VALID_COMBI : MODCOR_OK;
}

std::string CModcorModel::keyOf(const char* reference)
{
    return std::string(reference != nullptr ? reference : "", reference != nullptr ? strnlen(reference, 18) : 0);
}

std::unique_ptr<CModcorModel> createModel(WORD logicKind)
{
    switch (logicKind) {
    case 1: return std::make_unique<CModcorModel1>();
    case 2: return std::make_unique<CModcorModel2>();
    case 3:
    case 4:
    case 5: return std::make_unique<CModcorModel3>();
    default: return nullptr;
    }
}

} // namespace modcor
