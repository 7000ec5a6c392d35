// Builder of test model descriptions (see model_fixture.h).
#include "model_fixture.h"

#include <cctype>
#include <cstring>

namespace modcor_test {

const char* ModelBuilder::keep(const std::string& text)
{
    texts.push_back(text);
    return texts.back().c_str();
}

ModelDescrCaract* ModelBuilder::find(DWORD id)
{
    for (ModelDescrCaract& c : caracts)
        if (c.id == id) return &c;
    return nullptr;
}

ModelBuilder& ModelBuilder::caract(DWORD id, const char* codes, bool inTable, WORD type,
                                   std::vector<std::string> labels)
{
    ModelDescrCaract c{};
    c.id = id;
    c.name = keep("caract" + std::to_string(id));
    c.type = type;
    c.outOfTable = inTable ? 0 : 1;
    values.emplace_back();
    for (size_t i = 0; codes[i] != '\0'; ++i) {
        const std::string label = i < labels.size() ? labels[i] : std::string(1, codes[i]);
        values.back().push_back({BYTE(codes[i]), keep(label), 1});
    }
    c.nbValues = WORD(values.back().size());
    c.values = values.back().data();
    caracts.push_back(c);
    return *this;
}

ModelBuilder& ModelBuilder::unavailable(DWORD id, char code)
{
    ModelDescrCaract* c = find(id);
    for (WORD i = 0; i < c->nbValues; ++i)
        if (c->values[i].code == BYTE(code)) c->values[i].availability = 0;
    return *this;
}

ModelBuilder& ModelBuilder::geometry(DWORD id, LONG x, LONG y, LONG width, LONG height)
{
    ModelDescrCaract* c = find(id);
    c->x = x;
    c->y = y;
    c->width = width;
    c->height = height;
    return *this;
}

ModelBuilder& ModelBuilder::help(DWORD id, const char* text)
{
    find(id)->help = keep(text);
    return *this;
}

DWORD ModelBuilder::poolOffset(const std::string& text)
{
    const DWORD offset = DWORD(pool.size());
    pool += text;
    pool += '\0';
    return offset;
}

ModelBuilder& ModelBuilder::line(const char* codes, const char* reference, WORD lineValue)
{
    ModelDescrCombi combi{};
    combi.lineValue = lineValue;
    combi.row = WORD(combis.size());
    combi.refIndex = WORD(refs.size());
    for (size_t i = 0; codes[i] != '\0'; ++i) matrix.push_back(codes[i] == '.' ? 0 : BYTE(codes[i]));
    const DWORD text = poolOffset(reference);
    const DWORD designation = poolOffset(std::string("designation of ") + reference);
    refs.push_back({WORD(refs.size() + 100), text, designation});
    combis.push_back(combi);
    return *this;
}

ModelBuilder& ModelBuilder::rule(WORD condition, WORD code, WORD op, WORD a, DWORD b)
{
    rules.push_back({condition, code, op, a, b});
    return *this;
}

ModelBuilder& ModelBuilder::conditions(std::vector<WORD> values)
{
    conditionValues = std::move(values);
    return *this;
}

ModelBuilder& ModelBuilder::accGroup(WORD id, const char* letters, LONG height)
{
    accs.emplace_back();
    for (size_t i = 0; letters[i] != '\0'; ++i)
        accs.back().push_back({BYTE(letters[i]), keep(std::string("acc ") + letters[i]), 0, 4, 8, 40, height});
    ModelDescrAccGroup group{};
    group.id = id;
    group.title = keep("group" + std::to_string(id));
    group.nbAccs = WORD(accs.back().size());
    group.accs = accs.back().data();
    group.x = 4;
    group.y = 8;
    group.width = 100;
    group.height = height;
    accGroups.push_back(group);
    return *this;
}

ModelBuilder& ModelBuilder::tab(WORD id, const char* title, LONG left, LONG top, LONG right, LONG bottom)
{
    tabs.push_back({id, keep(title), {}, {left, top, right, bottom}});
    return *this;
}

ModelDescr& ModelBuilder::build(WORD logicKind)
{
    descr = ModelDescr{};
    descr.logicKind = logicKind;
    descr.nbCaracts = WORD(caracts.size());
    descr.caracts = caracts.empty() ? nullptr : caracts.data();
    descr.nbTabs = WORD(tabs.size());
    descr.tabs = tabs.empty() ? nullptr : tabs.data();
    descr.nbAccGroups = WORD(accGroups.size());
    descr.accGroups = accGroups.empty() ? nullptr : accGroups.data();
    descr.nbCombis = WORD(combis.size());
    descr.combis = combis.empty() ? nullptr : combis.data();
    descr.codeMatrix = matrix.empty() ? nullptr : matrix.data();
    descr.nbCodeRows = WORD(combis.size());
    descr.refTable = refs.empty() ? nullptr : refs.data();
    descr.nbRefs = WORD(refs.size());
    descr.textPool = pool.empty() ? nullptr : pool.data();
    descr.textPoolSize = DWORD(pool.size());
    descr.nbRules = WORD(rules.size());
    descr.rules = rules.empty() ? nullptr : rules.data();
    descr.nbConditions = WORD(conditionValues.size());
    descr.conditions = conditionValues.empty() ? nullptr : conditionValues.data();
    return descr;
}

std::string stateString(DWORD handle, DWORD caractId)
{
    WORD count = 0;
    ModcorValueState* list = nullptr;
    if (MODCOR_GetValCaract(handle, caractId, &count, &list) != 0) return "?";
    std::string out;
    for (WORD i = 0; i < count; ++i) {
        const char code = char(list[i].code);
        out += list[i].state == 3 ? char(std::toupper(code)) : list[i].state == 2 ? char(std::tolower(code)) : '-';
    }
    return out;
}

namespace {

std::string joinRefs(WORD count, const ModcorRefEntry* list)
{
    std::string out;
    for (WORD i = 0; i < count; ++i) out += (i ? " " : "") + std::string(list[i].reference);
    return out;
}

} // namespace

std::string references(DWORD handle)
{
    WORD count = 0;
    ModcorRefEntry* list = nullptr;
    MODCOR_GetReferences(handle, &count, &list);
    return joinRefs(count, list);
}

std::string curReferences(DWORD handle)
{
    WORD count = 0;
    ModcorRefEntry* list = nullptr;
    MODCOR_GetCurReferences(handle, &count, &list);
    return joinRefs(count, list);
}

std::string validNumbers(DWORD handle)
{
    WORD count = 0;
    ModcorCombiEntry* list = nullptr;
    MODCOR_GetCombiValides(handle, &count, &list);
    std::string out;
    for (WORD i = 0; i < count; ++i) out += (i ? " " : "") + std::to_string(list[i].number);
    return out;
}

} // namespace modcor_test
