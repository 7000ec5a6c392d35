// The model-UI manager: choices and user input (see model_ui.h). Parts are made in
// model_ui_parts.cpp.
#include "model_ui.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "graph_row.h"
#include "ihm_messages.h"
#include "modcor_status.h"

namespace modgui {

namespace {

// Kinds 1 and 2 narrow the table in the order of the choices: a withdrawal replays them.
bool replaysOnWithdrawal(DWORD session)
{
    WORD kind = 0;
    return modcorOk(MODCOR_GetTypeLogique(session, &kind)) && (kind == 1 || kind == 2);
}

// A decimal combination number of at most five digits and within 16 bits.
bool combiNumber(const char (&text)[100], WORD& number)
{
    const size_t n = strnlen(text, sizeof text);
    if (n == 0 || n > 5) return false;
    DWORD value = 0;
    for (size_t i = 0; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + DWORD(text[i] - '0');
    }
    if (value > 0xFFFF) return false;
    number = WORD(value);
    return true;
}

} // namespace

CModelUi::CModelUi(DWORD session, HWND parent) : m_session(session), m_parent(parent), m_lists(session) {}

CModelUi::~CModelUi() = default;

void CModelUi::record(DWORD caractId, BYTE code)
{
    forget(caractId);
    m_choices.push_back(ChoixEntry{caractId, code});
}

void CModelUi::forget(DWORD caractId)
{
    std::erase_if(m_choices, [&](const ChoixEntry& e) { return e.ident == caractId; });
}

bool CModelUi::apply(DWORD caractId, BYTE code)
{
    if (code == 0) {
        forget(caractId);
        if (replaysOnWithdrawal(m_session))
            replayWithout(caractId);
        else
            MODCOR_ModifCaract(m_session, caractId, 0);
        return true;
    }
    if (!modcorOk(MODCOR_ModifCaract(m_session, caractId, code))) return false;
    record(caractId, code);
    return true;
}

void CModelUi::replayWithout(DWORD caractId)
{
    const std::vector<ChoixEntry> kept = m_choices;
    m_choices.clear();
    MODCOR_Reset(m_session);
    for (const ChoixEntry& e : kept)
        if (e.ident != caractId && modcorOk(MODCOR_ModifCaract(m_session, e.ident, BYTE(e.value))))
            m_choices.push_back(e);
}

void CModelUi::AddChoices(const ChoixGroup& choices)
{
    const std::vector<CaractView> caracts = readCaracts(m_session);
    if (choices.choix) {
        for (WORD i = 0; i < choices.nbChoix; ++i) {
            const ChoixEntry e = choices.choix[i];
            const CaractView* c = findCaract(caracts, e.ident);
            if (!c || e.value > 0xFF) continue;
            const BYTE code = BYTE(e.value);
            if (code != 0) {
                const std::vector<ValueView> values = readValues(m_session, c->id);
                if (std::none_of(values.begin(), values.end(), [&](const ValueView& v) { return v.code == code; }))
                    continue;
            }
            apply(c->id, code);
        }
    }
    WORD number = 0;
    if (choices.nbChoix == 0 && combiNumber(choices.combi, number)) MODCOR_ModifCombi(m_session, number);
    RefreshAll();
}

void CModelUi::AddAccessoryChoices(const ChoixGroup& choices)
{
    if (choices.choix) {
        const std::vector<AccView> accs = readAccessories(m_session);
        for (WORD i = 0; i < choices.nbChoix; ++i) {
            const ChoixEntry e = choices.choix[i];
            if (e.value != 1 && e.value != 2) continue;
            if (std::none_of(accs.begin(), accs.end(), [&](const AccView& a) { return a.letter == e.ident; })) continue;
            MODCOR_ModifAcc(m_session, BYTE(e.ident), e.value == 1 ? 1 : 0);
        }
    }
    RefreshAll();
}

bool CModelUi::Withdraw(DWORD caractId)
{
    const std::optional<CaractView> c = caractOf(m_session, caractId);
    if (!c) return false;
    apply(c->id, 0);
    return true;
}

void CModelUi::RemoveAllChoices()
{
    MODCOR_Reset(m_session);
    m_choices.clear();
    RefreshAll();
}

ChoixGroup* CModelUi::Choices()
{
    m_choiceGroup = ChoixGroup{};
    m_choiceGroup.nbChoix = WORD(m_choices.size());
    m_choiceGroup.choix = m_choices.empty() ? nullptr : m_choices.data();
    return &m_choiceGroup;
}

bool CModelUi::IsChosen(DWORD caractId) const
{
    // A refresh asks once per part: the characteristics are read once per refresh.
    const std::optional<CaractView> c =
        m_refreshing ? [&]() -> std::optional<CaractView> {
            const CaractView* found = findCaract(m_refreshCaracts, caractId);
            return found ? std::optional<CaractView>(*found) : std::nullopt;
        }()
                     : caractOf(m_session, caractId);
    if (!c) return false;
    if (c->chosen) return true;
    return std::any_of(m_choices.begin(), m_choices.end(), [&](const ChoixEntry& e) { return e.ident == c->id; });
}

DWORD CModelUi::LastChoice(DWORD input) const
{
    if (input == 0) return m_choices.empty() ? 0 : m_choices.back().ident;
    for (const ChoixEntry& e : m_choices)
        if ((e.ident & 0xFFFF) == (input & 0xFFFF)) return input;
    return 0;
}

void CModelUi::UserChoosesValue(DWORD caractId, BYTE code, HWND notify)
{
    // Withdrawing what nobody chose changes nothing.
    if (code == 0 && !IsChosen(caractId)) return RefreshAll();
    const bool accepted = apply(caractId, code);
    if (!accepted) MessageBeep(MB_ICONHAND);
    RefreshAll();
    if (accepted && notify && ::IsWindow(notify))
        ::SendMessage(notify, ihmMessages().changeCaract, WPARAM(caractId), LPARAM(code));
}

void CModelUi::UserSetsAccessory(BYTE letter, bool select, HWND notify)
{
    MODCOR_ModifAcc(m_session, letter, select ? 1 : 0);
    RefreshAll();
    if (notify && ::IsWindow(notify))
        ::SendMessage(notify, ihmMessages().changeAcc, WPARAM(letter), LPARAM(select ? 1 : 2));
}

void CModelUi::UserSetsFreeValue(DWORD caractId, float value, HWND notify)
{
    MODCOR_SetValLibreCaract(m_session, caractId, value);
    RefreshAll();
    if (notify && ::IsWindow(notify)) ::SendMessage(notify, ihmMessages().changeCaract, WPARAM(caractId), 0);
}

void CModelUi::UserDoubleClicksPicture(DWORD caractId, BYTE code, HWND notify)
{
    const bool accepted = apply(caractId, code);
    if (!accepted) MessageBeep(MB_ICONHAND);
    RefreshAll();
    if (accepted && notify && ::IsWindow(notify))
        ::SendMessage(notify, ihmMessages().graphDblClk, WPARAM(caractId), LPARAM(code));
}

void CModelUi::RefreshAll()
{
    // A part's refresh never starts another.
    if (m_refreshing) return;
    m_refreshCaracts = readCaracts(m_session);
    m_refreshing = true;
    for (auto& area : m_areas) area->Refresh();
    for (auto& row : m_graphs) row->Refresh();
    for (auto& [kind, component] : m_components) component->Refresh();
    m_refreshing = false;
}

std::vector<CaractView> CModelUi::CaractRange(LONG first, LONG last) const
{
    std::vector<CaractView> caracts = readCaracts(m_session);
    const LONG count = LONG(caracts.size());
    if (count == 0 || first < 0 || first >= count) return {};
    if (last < 0 || last >= count) last = count - 1;
    if (last < first) return {};
    return std::vector<CaractView>(caracts.begin() + first, caracts.begin() + last + 1);
}

} // namespace modgui
