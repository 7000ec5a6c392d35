// Readers of the model logic's state (see model_reading.h).
#include "model_reading.h"

#include "modcor_status.h"

namespace modgui {

std::vector<CaractView> readCaracts(DWORD session)
{
    std::vector<CaractView> out;
    WORD count = 0;
    ModcorCaractEntry* list = nullptr;
    if (!modcorOk(MODCOR_GetListeCaract(session, &count, &list)) || !list) return out;
    out.reserve(count);
    for (WORD i = 0; i < count; ++i)
        out.push_back({list[i].id, textOf(list[i].name), list[i].type, list[i].groupId, -1, list[i].chosen != 0});
    DWORD* ids = nullptr;
    if (!modcorOk(MODCOR_GetIdCaractNormales(session, &count, &ids)) || !ids) return out;
    for (WORD p = 0; p < count; ++p)
        for (CaractView& c : out)
            if (c.id == ids[p]) c.combiPos = p;
    return out;
}

std::vector<ValueView> readValues(DWORD session, DWORD caractId)
{
    std::vector<ValueView> out;
    WORD count = 0;
    ModcorValueState* states = nullptr;
    if (!modcorOk(MODCOR_GetValCaract(session, caractId, &count, &states)) || !states) return out;
    out.reserve(count);
    for (WORD i = 0; i < count; ++i) out.push_back({states[i].code, "", states[i].state});
    ModelDescrValue* values = nullptr;
    if (!modcorOk(MODCOR_GetAllValCaract(session, caractId, &count, &values)) || !values) return out;
    for (ValueView& v : out)
        for (WORD i = 0; i < count; ++i)
            if (values[i].code == v.code) {
                v.label = textOf(values[i].label);
                break;
            }
    return out;
}

std::vector<std::pair<BYTE, std::string>> readValueLabels(DWORD session, DWORD caractId)
{
    std::vector<std::pair<BYTE, std::string>> out;
    WORD count = 0;
    ModelDescrValue* values = nullptr;
    if (!modcorOk(MODCOR_GetAllValCaract(session, caractId, &count, &values)) || !values) return out;
    for (WORD i = 0; i < count; ++i) out.emplace_back(values[i].code, textOf(values[i].label));
    return out;
}

BYTE chosenCode(DWORD session, DWORD caractId)
{
    WORD count = 0;
    ModcorValueState* states = nullptr;
    if (!modcorOk(MODCOR_GetValCaract(session, caractId, &count, &states)) || !states) return 0;
    for (WORD i = 0; i < count; ++i)
        if (states[i].state == 3) return states[i].code;
    return 0;
}

std::vector<AccView> readAccessories(DWORD session)
{
    std::vector<AccView> out;
    WORD groups = 0;
    ModcorAccGroupEntry* groupList = nullptr;
    if (!modcorOk(MODCOR_GetListeGroupeAcc(session, &groups, &groupList)) || !groupList) return out;
    std::vector<std::pair<WORD, std::string>> copied;
    for (WORD g = 0; g < groups; ++g) copied.emplace_back(groupList[g].id, textOf(groupList[g].title));
    for (const auto& [groupId, title] : copied) {
        WORD count = 0;
        ModelDescrAcc* accs = nullptr;
        if (!modcorOk(MODCOR_GetAccGroup(session, groupId, &count, &accs)) || !accs) continue;
        for (WORD i = 0; i < count; ++i) out.push_back({accs[i].letter, textOf(accs[i].label), title, false, false});
    }
    for (AccView& a : out) {
        LONG selected = 0, selectable = 0;
        MODCOR_GetEtatAcc(session, a.letter, &selected, &selectable);
        a.selected = selected != 0;
        a.selectable = selectable != 0;
    }
    return out;
}

std::vector<RefView> readReferences(DWORD session)
{
    std::vector<RefView> out;
    WORD count = 0;
    ModcorRefEntry* refs = nullptr;
    if (!modcorOk(MODCOR_GetCurReferences(session, &count, &refs)) || !refs) return out;
    for (WORD i = 0; i < count; ++i) out.push_back({textOf(refs[i].reference), textOf(refs[i].designation)});
    return out;
}

WORD validCombiCount(DWORD session)
{
    WORD count = 0;
    ModcorCombiEntry* list = nullptr;
    return modcorOk(MODCOR_GetCombiValides(session, &count, &list)) ? count : 0;
}

bool readQuantity(DWORD session, QuantityView& out)
{
    out = QuantityView{};
    if (!modcorOk(MODCOR_GetInfoQte(session, &out.qte, &out.visibility))) return false;
    out.qte.title = nullptr;  // the model's buffer; not kept
    ModelDescrNomFonc name{};
    WORD visibility = 0;
    if (modcorOk(MODCOR_GetInfoNomFonc(session, &name, &visibility))) out.functionalName = textOf(name.name);
    return true;
}

const CaractView* findCaract(const std::vector<CaractView>& caracts, DWORD id16)
{
    for (const CaractView& c : caracts)
        if ((c.id & 0xFFFF) == (id16 & 0xFFFF)) return &c;
    return nullptr;
}

std::optional<CaractView> caractOf(DWORD session, DWORD id16)
{
    const std::vector<CaractView> caracts = readCaracts(session);
    const CaractView* c = findCaract(caracts, id16);
    return c ? std::optional<CaractView>(*c) : std::nullopt;
}

} // namespace modgui
