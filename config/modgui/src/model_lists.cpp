// The lists a model UI hands out (see model_lists.h).
#include "model_lists.h"

#include "graph_values.h"

namespace modgui {

namespace {

IhmCaractRecord caractRecord(const CaractView& c)
{
    IhmCaractRecord r{};
    r.id = WORD(c.id);
    copyText(r.name, c.name);
    return r;
}

} // namespace

const std::vector<IhmCaractRecord>& CModelLists::Caracts()
{
    m_caracts.clear();
    for (const CaractView& c : readCaracts(m_session)) m_caracts.push_back(caractRecord(c));
    return m_caracts;
}

const std::vector<IhmCaractRecord>& CModelLists::GraphCaracts()
{
    m_graphCaracts.clear();
    for (const CaractView& c : readCaracts(m_session))
        if (!readGraphValues(m_session, c.id).empty()) m_graphCaracts.push_back(caractRecord(c));
    return m_graphCaracts;
}

const std::vector<IhmTabRecord>& CModelLists::Tabs()
{
    m_tabs.clear();
    WORD count = 0;
    ModcorGroupEntry* groups = nullptr;
    if ((MODCOR_GetListeGroupeCaract(m_session, &count, &groups) & 0xFFFF) != 0 || !groups) return m_tabs;
    for (WORD i = 0; i < count; ++i) {
        IhmTabRecord r{};
        copyText(r.title, textOf(groups[i].title));
        r.groupId = groups[i].id;
        m_tabs.push_back(r);
    }
    return m_tabs;
}

bool CModelLists::Values(WORD caractId, std::vector<IhmValueRecord>*& out)
{
    return valueRecords(caractId, m_values, out, [&](DWORD id) {
        std::vector<std::pair<BYTE, std::string>> texts;
        for (const ValueView& v : readValues(m_session, id)) texts.emplace_back(v.code, v.label);
        return texts;
    });
}

bool CModelLists::GraphValues(WORD caractId, std::vector<IhmValueRecord>*& out)
{
    return valueRecords(caractId, m_graphValues, out, [&](DWORD id) {
        std::vector<std::pair<BYTE, std::string>> texts;
        for (const GraphValue& v : readGraphValues(m_session, id)) texts.emplace_back(v.code, v.picture);
        return texts;
    });
}

bool CModelLists::valueRecords(WORD caractId, std::vector<IhmValueRecord>& records,
                               std::vector<IhmValueRecord>*& out, const ValueTexts& texts)
{
    records.clear();
    out = &records;
    const std::optional<CaractView> c = caractOf(m_session, caractId);
    if (!c) return false;
    for (const auto& [code, text] : texts(c->id)) {
        IhmValueRecord r{};
        r.code = code;
        copyText(r.text, text);
        records.push_back(r);
    }
    return true;
}

const std::vector<IhmAccRecord>& CModelLists::Accessories()
{
    m_accs.clear();
    for (const AccView& a : readAccessories(m_session)) {
        IhmAccRecord r{};
        r.letter = a.letter;
        copyText(r.label, a.label);
        copyText(r.groupTitle, a.groupTitle);
        r.state = a.selected ? 1 : 2;
        r.selectable = a.selectable ? 1 : 0;
        m_accs.push_back(r);
    }
    return m_accs;
}

const std::vector<IhmCombiRecord>& CModelLists::Combis()
{
    const std::vector<CaractView> caracts = readCaracts(m_session);
    m_combis.clear();
    m_combiCodes.clear();
    m_combiRefs.clear();
    WORD count = 0;
    ModcorCombiEntry* list = nullptr;
    if ((MODCOR_GetCombiValides(m_session, &count, &list) & 0xFFFF) != 0 || !list) return m_combis;
    m_combiCodes.reserve(count);
    m_combiRefs.reserve(count);
    for (WORD i = 0; i < count; ++i) {
        std::vector<WORD> codes;
        codes.reserve(caracts.size());
        for (const CaractView& c : caracts)
            codes.push_back(c.combiPos >= 0 && c.combiPos < MODCOR_MAX_COMBI_CARACTS ? list[i].codes[c.combiPos] : 0);
        m_combiCodes.push_back(std::move(codes));
        m_combiRefs.push_back(textOf(list[i].reference));
    }
    for (size_t i = 0; i < m_combiCodes.size(); ++i) {
        IhmCombiRecord r{};
        r.number = list[i].number;
        r.codes = m_combiCodes[i].empty() ? nullptr : m_combiCodes[i].data();
        r.reference = m_combiRefs[i].c_str();
        r.count = WORD(m_combiCodes[i].size());
        m_combis.push_back(r);
    }
    return m_combis;
}

const std::vector<IhmRefRecord>& CModelLists::References()
{
    m_refs.clear();
    for (const RefView& ref : readReferences(m_session)) {
        IhmRefRecord r{};
        copyText(r.reference, ref.reference);
        copyText(r.designation, ref.designation);
        m_refs.push_back(r);
    }
    return m_refs;
}

void CModelLists::CurrentValues(WORD& count, WORD*& ids, WORD*& codes)
{
    m_currentIds.clear();
    m_currentCodes.clear();
    for (const CaractView& c : readCaracts(m_session)) {
        m_currentIds.push_back(WORD(c.id));
        m_currentCodes.push_back(chosenCode(m_session, c.id));
    }
    count = WORD(m_currentIds.size());
    ids = m_currentIds.empty() ? nullptr : m_currentIds.data();
    codes = m_currentCodes.empty() ? nullptr : m_currentCodes.data();
}

} // namespace modgui
