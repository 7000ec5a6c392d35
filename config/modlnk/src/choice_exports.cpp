// Choices, rules and quantity of a session's current model, handed to its model UI.
#include <cstring>
#include <new>

#include "current_ui.h"
#include "ihm_call.h"
#include "modlnk/call_tables.h"
#include "modlnk/gdc_app.h"
#include "modlnk/modlnk.h"

using namespace modlnk;

namespace {

// A choice entry of a pair: the id zero-extended, the value's low byte.
ChoixEntry entryOf(const GdcChoicePair& pair) { return ChoixEntry{pair.ident, WORD(pair.value & 0xFF)}; }

// A choice list of `count` entries and the given combination text (cut to 99 characters).
ChoixGroup choiceList(ChoixEntry* entries, WORD count, const char* combination = "")
{
    ChoixGroup list{};
    list.nbChoix = count;
    list.choix = entries;
    strncpy(list.combi, combination ? combination : "", sizeof list.combi - 1);
    return list;
}

// The model UI's last choice cancelled in the model logic (QGDC_CancelChoice and
// QGDC_OnLastChoice): the answer of the last call made.
LONG cancelChoice(BLBXSESSION session, DWORD input, bool cancelReturnedValue)
{
    const IhmCalls& ui = ihm();
    const DWORD id = currentUi(session);
    DWORD value = input;
    LONG result = callOrZero(ui.GetLastChoice, id, &value);
    if (!result) return result;
    result = callOrZero(ui.CancelLastChoice, session, cancelReturnedValue ? value : input);
    if (result) callOrZero(ui.UpdateAllCompo, id, DWORD(0), DWORD(0));
    return result;
}

} // namespace

extern "C" {

LONG QGDC_AddChoix(BLBXSESSION session, const GdcChoicePair* pair)
{
    if (!pair) return 0;
    ChoixEntry entry = entryOf(*pair);
    ChoixGroup list = choiceList(&entry, 1);
    return callOrZero(ihm().AddChoix, session, currentUi(session), &list);
}

LONG QGDC_AddChoixAccess(BLBXSESSION session, const GdcChoicePair* pair)
{
    if (!pair) return 0;
    ChoixEntry entry = entryOf(*pair);
    ChoixGroup list = choiceList(&entry, 1);
    return callOrZero(ihm().AddChoixAccess, session, currentUi(session), &list);
}

LONG QGDC_AddChoixCombi(BLBXSESSION session, LPCSTR combination)
{
    ChoixGroup list = choiceList(NULL, 0, combination);
    return callOrZero(ihm().AddChoix, session, currentUi(session), &list);
}

LONG QGDC_SetModelChoice(BLBXSESSION session, SHORT count, const GdcChoicePair* pairs)
{
    if (count < 0 || (count > 0 && !pairs)) return 0;
    ChoixEntry* entries = count > 0 ? new (std::nothrow) ChoixEntry[size_t(count)] : NULL;
    if (count > 0 && !entries) return 0;
    for (SHORT i = 0; i < count; ++i) entries[i] = entryOf(pairs[i]);
    ChoixGroup list = choiceList(entries, WORD(count));
    const LONG result = callOrZero(ihm().AddChoix, session, currentUi(session), &list);
    delete[] entries;
    return result;
}

LONG QGDC_AddRules(BLBXSESSION session, WORD count, const RegleEntry* rules)
{
    if (count == 0) return 1;
    if (!rules) return 0;
    RegleEntry* copy = new (std::nothrow) RegleEntry[count];
    if (!copy) return 0;
    memcpy(copy, rules, sizeof(RegleEntry) * count);
    ReglesGroup group{count, copy};
    const LONG result = callOrZero(ihm().AddRules, session, currentUi(session), &group);
    delete[] copy;
    return result;
}

LONG QGDC_RemoveRules(BLBXSESSION session) { return callOrZero(ihm().RemoveRules, session); }

LONG QGDC_CancelChoice(BLBXSESSION session, DWORD choice) { return cancelChoice(session, choice, false); }

LONG QGDC_OnLastChoice(BLBXSESSION session) { return cancelChoice(session, 0, true); }

LONG QGDC_OnResetChoice(BLBXSESSION session) { return callOrZero(ihm().RemoveAllChoices, currentUi(session)); }

LONG QGDC_SetQte(BLBXSESSION session, DWORD quantity)
{
    return callOrZero(ihm().SetQte, currentUi(session), quantity) ? 1 : 0;
}

LONG QGDC_UpdateQteNomFonc(BLBXSESSION session)
{
    return callOrZero(ihm().AreQuantNomfValid, currentUi(session));
}

LONG QGDC_GetInfoQte(BLBXSESSION session, GdcQuantityInfo* info, DWORD* flag)
{
    if (!info) return 0;
    DWORD values[5] = {};
    if (!callOrZero(ihm().GetInfoQte, session, values, flag)) return 0;
    memcpy(info->values, values, sizeof values);
    return 1;
}

} // extern "C"
