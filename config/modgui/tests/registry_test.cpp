// The model-UI registry: ids, managers made and refused, and what every export answers for
// an id that names no model UI.
#include <functional>

#include "model_ui_fixture.h"
#include "modcor/modcor.h"

using namespace modgui_test;

TEST(ModelUiIds, GrowByOneFromAnyCall)
{
    const DWORD first = IHM_GetNewIdIhm();
    EXPECT_NE(first, 0u);
    EXPECT_EQ(IHM_GetNewIdIhm(), first + 1);
}

TEST(ModelUiUnknownId, EveryExportAnswersAsDocumented)
{
    const DWORD unknown = IHM_GetNewIdIhm();  // never registered
    const DWORD session = 0x5EED;
    WORD count = 7;
    WORD* words = nullptr;
    DWORD value = 3;
    const char* text = nullptr;
    IhmCaractRecord* caracts = nullptr;
    IhmTabRecord* tabs = nullptr;
    IhmValueRecord* values = nullptr;
    IhmAccRecord* accs = nullptr;
    IhmCombiRecord* combis = nullptr;
    IhmRefRecord* refs = nullptr;
    ChoixGroup* choices = nullptr;
    ChoixGroup group{};
    ReglesGroup rules{};
    RECT r{0, 0, 100, 100};
    struct Case {
        const char* name;
        std::function<DWORD()> call;
        DWORD expected;
    };
    const Case cases[] = {
        {"AddChoix", [&] { return IHM_AddChoix(session, unknown, &group); }, 0},
        {"AddChoixAccess", [&] { return IHM_AddChoixAccess(session, unknown, &group); }, 0},
        {"AddChoixRef", [&] { return IHM_AddChoixRef(session, unknown, ""); }, 0},
        {"AddRules", [&] { return IHM_AddRules(session, unknown, &rules); }, 0},
        {"AreQuantNomfValid", [&] { return IHM_AreQuantNomfValid(unknown); }, 0},
        {"CloseModel", [&] { return IHM_CloseModel(unknown); }, 0},
        {"CreateHelp", [&] { return IHM_CreateHelp(session, unknown, nullptr); }, 0},
        {"GetAllCaract", [&] { return IHM_GetAllCaract(unknown, &count, &caracts); }, 0},
        {"GetAllCaractGraph", [&] { return IHM_GetAllCaractGraph(unknown, &count, &caracts); }, 0},
        {"GetAllOnglet", [&] { return IHM_GetAllOnglet(unknown, &count, &tabs); }, 0},
        {"GetChoix", [&] { return IHM_GetChoix(unknown, &choices); }, 0},
        {"GetLastChoice", [&] { return IHM_GetLastChoice(unknown, &value); }, 0},
        {"RemoveAllChoices", [&] { return IHM_RemoveAllChoices(unknown); }, 0},
        {"SetLogique", [&] { return IHM_SetLogique(unknown, 3); }, 1},
        {"SetQte", [&] { return IHM_SetQte(unknown, 2); }, 0},
        {"SetDialogModel", [&] { return IHM_SetDialogModel(unknown, nullptr); }, 1},
        {"SetModelTitle", [&] { return IHM_SetModelTitle(unknown, nullptr); }, 0},
        {"BuildDialogModel", [&] { return IHM_BuildDialogModel(unknown); }, 0},
        {"BuildDialogModelDiscover", [&] { return IHM_BuildDialogModelDiscover(unknown); }, 0},
        {"CreateComposant", [&] { return IHM_CreateComposant(unknown, 9, nullptr, &r, nullptr, 1001); }, 0},
        {"CreateCaractInRect", [&] { return IHM_CreateCaractInRect(unknown, nullptr, &r, nullptr, 0, -1, 1005, 3); }, 0},
        {"MoveCaractInRect", [&] { return IHM_MoveCaractInRect(unknown, 0, 0, 0, 10, 10); }, 0},
        {"CreateCaractGraph", [&] { return IHM_CreateCaractGraph(unknown, nullptr, &r, nullptr, 0); }, 0},
        {"EnableCaractGraph", [&] { return IHM_EnableCaractGraph(unknown, 0, 1); }, 1},
        {"ShowDefaultCarGraph", [&] { return IHM_ShowDefaultCarGraph(unknown, 0, 0); }, 1},
        {"GetModelInfoCur", [&] { return IHM_GetModelInfoCur(unknown, &text, &text); }, 1},
        {"GetCaractVal", [&] { return IHM_GetCaractVal(unknown, 1, &count, &values); }, 0},
        {"GetCaractValGraph", [&] { return IHM_GetCaractValGraph(unknown, 1, &count, &values); }, 0},
        {"GetValCaractCur", [&] { return IHM_GetValCaractCur(unknown, 1, &count); }, 0},
        {"GetCurrentValues", [&] { return IHM_GetCurrentValues(unknown, &count, &words, &words); }, 0},
        {"GetAllAccess", [&] { return IHM_GetAllAccess(unknown, &count, &accs); }, 0},
        {"GetAllCombi", [&] { return IHM_GetAllCombi(unknown, &count, &combis); }, 0},
        {"GetCurReferences", [&] { return IHM_GetCurReferences(unknown, &count, &refs); }, 0},
        {"GetHelpModel", [&] { return IHM_GetHelpModel(unknown, 0, &text); }, 0},
        {"GetLibelleComplementaire", [&] { return IHM_GetLibelleComplementaire(unknown, &text); }, 0},
        {"AreAllCarSelected", [&] { return IHM_AreAllCarSelected(unknown); }, 0},
        {"AreAllCarSelectedInRect", [&] { return IHM_AreAllCarSelectedInRect(unknown, 0); }, 0},
        // Session-keyed calls on a session without a model.
        {"CancelLastChoice", [&] { return IHM_CancelLastChoice(session, 1); }, 0},
        {"GetInfoQte", [&] { return IHM_GetInfoQte(session, nullptr, nullptr); }, 0},
        {"AddQte", [&] { return IHM_AddQte(session, 1); }, 0},
        {"ModelHasHelp", [&] { return IHM_ModelHasHelp(session); }, 0},
        {"RemoveRules", [&] { return IHM_RemoveRules(session) & 0xFFFF; }, MODCOR_NO_MODEL},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call(), c.expected) << c.name;
    // Those that answer nothing do nothing.
    IHM_MoveComposant(unknown, 2, 0, 0, 1, 1);
    IHM_EnableComposant(unknown, 2, 1);
    IHM_EnableCaractInRect(unknown, 0, 1);
    IHM_ShowDefaultCarInRect(unknown, 0, 0);
    IHM_UpdateAllCompo(unknown, 0, 0);
    EXPECT_EQ(value, 3u) << "an unknown id leaves the value";
    EXPECT_EQ(count, 7) << "an unknown id leaves the counts";
}

TEST_F(HandModel, InitRefusesIdZeroAnIdInUseAndASessionWithoutModel)
{
    open(2);
    EXPECT_EQ(IHM_InitModel(kSession, 0, nullptr), 0u);
    EXPECT_EQ(IHM_InitModel(kSession, id, nullptr), 0u) << "in use";
    EXPECT_EQ(IHM_InitModel(kSession + 1, IHM_GetNewIdIhm(), nullptr), 0u) << "no model";
    const DWORD second = IHM_GetNewIdIhm();
    EXPECT_EQ(IHM_InitModel(kSession, second, nullptr), 1u) << "two model UIs on one session";
    EXPECT_EQ(IHM_CloseModel(second), 1u);
    EXPECT_EQ(IHM_CloseModel(second), 0u) << "closed already";
}

TEST_F(HandModel, ComponentKindsOutsideTwoToSixteenAndKindsWithoutCallerAreRefused)
{
    open(2);
    CHostWnd host;
    RECT r{0, 0, 200, 100};
    for (WORD kind : {0, 1, 3, 4, 5, 6, 11, 12, 14, 15, 16, 17, 100})
        EXPECT_EQ(IHM_CreateComposant(id, kind, host.GetSafeHwnd(), &r, host.GetSafeHwnd(), 1001), 0u) << kind;
    for (WORD kind : {2, 7, 8, 9, 10, 13})
        EXPECT_EQ(IHM_CreateComposant(id, kind, host.GetSafeHwnd(), &r, host.GetSafeHwnd(), 1001), 1u) << kind;
    EXPECT_EQ(IHM_CreateComposant(id, 9, nullptr, &r, nullptr, 1001), 0u) << "no window";
    EXPECT_EQ(IHM_CreateComposant(id, 9, host.GetSafeHwnd(), nullptr, nullptr, 1001), 0u) << "no rectangle";
}
