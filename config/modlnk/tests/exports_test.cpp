// The exports around the chain: choices, rules and quantity handed to the current model UI,
// the lists copied into the library's buffers, the forwarders, and the ordinal table.
#include "chain_fakes.h"

#include <cstring>
#include <functional>
#include <set>

#include "modlnk/gdc_app.h"
#include "modlnk/modlnk.h"

using namespace modlnk_test;

namespace {

class Exports : public ChainFakes {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGDC_InitModelHwnd(kSession, request(), 1, nullptr), 1);
        ASSERT_EQ(QGDC_InitModel(kSession, request(), 0), 1);
        takeLog();
    }
};

// A list of `count` records of `size` bytes, record i holding the id 100 + i at `idOffset`
// and a text of 40 characters without terminator at `textOffset`.
std::vector<BYTE> uiRecords(WORD count, size_t size, size_t idOffset, size_t textOffset)
{
    std::vector<BYTE> bytes(size_t(count) * size, 0);
    for (WORD i = 0; i < count; ++i) {
        BYTE* r = &bytes[size_t(i) * size];
        r[idOffset] = BYTE(100 + i);
        r[idOffset + 1] = 0;
        memset(r + textOffset, 'a' + i % 26, 40);
    }
    return bytes;
}

} // namespace

TEST_F(Exports, ChoicesGoToTheCurrentModelUiAsOneEntryLists)
{
    const GdcChoicePair pair{12, 0x0305};
    EXPECT_EQ(QGDC_AddChoix(kSession, &pair), 1);
    EXPECT_EQ(takeLog(), "choix#2");
    ASSERT_EQ(script().choicesSeen.size(), 1u);
    EXPECT_EQ(copyOf(script().choicesSeen[0].ident), 12u);
    EXPECT_EQ(copyOf(script().choicesSeen[0].value), 5) << "the value's low byte";
    EXPECT_EQ(script().combinationSeen, "");
    EXPECT_EQ(QGDC_AddChoixAccess(kSession, &pair), 1);
    EXPECT_EQ(takeLog(), "acc#2");
    EXPECT_EQ(QGDC_AddChoix(kSession, nullptr), 0);
    EXPECT_EQ(takeLog(), "");

    EXPECT_EQ(QGDC_AddChoixCombi(kSession, "17"), 1);
    EXPECT_TRUE(script().choicesSeen.empty());
    EXPECT_EQ(script().combinationSeen, "17");
    const std::string longText(150, 'c');
    EXPECT_EQ(QGDC_AddChoixCombi(kSession, longText.c_str()), 1);
    EXPECT_EQ(script().combinationSeen, std::string(99, 'c')) << "cut to the list's 99 characters";
    takeLog();

    const GdcChoicePair pairs[] = {{1, 2}, {3, 0x104}, {5, 0}};
    EXPECT_EQ(QGDC_SetModelChoice(kSession, 3, pairs), 1);
    ASSERT_EQ(script().choicesSeen.size(), 3u);
    EXPECT_EQ(copyOf(script().choicesSeen[1].ident), 3u);
    EXPECT_EQ(copyOf(script().choicesSeen[1].value), 4);
    EXPECT_EQ(QGDC_SetModelChoice(kSession, 0, nullptr), 1);
    EXPECT_TRUE(script().choicesSeen.empty());
    EXPECT_EQ(QGDC_SetModelChoice(kSession, -1, pairs), 0);
    EXPECT_EQ(takeLog(), "choix#2 choix#2");
}

TEST_F(Exports, RulesAreCopiedAndACountOfZeroCallsNothing)
{
    EXPECT_EQ(QGDC_AddRules(kSession, 0, nullptr), 1);
    EXPECT_EQ(takeLog(), "");
    RegleEntry rules[2] = {};
    rules[0].caractId = 4;
    strcpy(rules[0].value, "7");
    rules[1].caractId = 9;
    rules[1].flag = 14;
    EXPECT_EQ(QGDC_AddRules(kSession, 2, rules), 1);
    EXPECT_EQ(takeLog(), "rules#2");
    ASSERT_EQ(script().rulesSeen.size(), 2u);
    EXPECT_EQ(memcmp(script().rulesSeen.data(), rules, sizeof rules), 0);
    EXPECT_EQ(QGDC_RemoveRules(kSession), 1);
    EXPECT_EQ(takeLog(), "removerules");
}

TEST_F(Exports, CancelledChoicesRefreshTheModelUi)
{
    struct Case {
        const char* what;
        LONG answer;
        DWORD lastChoice;
        bool last;
        LONG result;
        const char* log;
    };
    const Case cases[] = {
        {"the given choice", 1, 0, false, 1, "lastchoice#2=6 cancellast=6 update#2"},
        {"the given choice, another recorded", 1, 8, false, 1, "lastchoice#2=6 cancellast=6 update#2"},
        {"the last choice", 1, 8, true, 1, "lastchoice#2=0 cancellast=8 update#2"},
        {"nothing to cancel", 0, 0, true, 0, "lastchoice#2=0"},
    };
    for (const Case& c : cases) {
        script().uiAnswer = c.answer;
        script().lastChoice = c.lastChoice;
        EXPECT_EQ(c.last ? QGDC_OnLastChoice(kSession) : QGDC_CancelChoice(kSession, 6), c.result) << c.what;
        EXPECT_EQ(takeLog(), c.log) << c.what;
    }
}

TEST_F(Exports, QuantityAndResetOfTheCurrentModelUi)
{
    script().uiAnswer = 7;
    EXPECT_EQ(QGDC_SetQte(kSession, 12), 1) << "1 or 0";
    EXPECT_EQ(QGDC_OnResetChoice(kSession), 7);
    script().quantityValid = 0;
    EXPECT_EQ(QGDC_UpdateQteNomFonc(kSession), 0);
    EXPECT_EQ(takeLog(), "setqte#2=12 removeall#2 valid#2");
    GdcQuantityInfo info{};
    DWORD flag = 0;
    EXPECT_EQ(QGDC_GetInfoQte(kSession, &info, &flag), 1);
    EXPECT_EQ(copyOf(info.values[0]), 10u);
    EXPECT_EQ(copyOf(info.values[4]), 50u);
    EXPECT_EQ(flag, 1u);
    script().uiAnswer = 0;
    GdcQuantityInfo untouched{};
    EXPECT_EQ(QGDC_GetInfoQte(kSession, &untouched, &flag), 0);
    EXPECT_EQ(copyOf(untouched.values[0]), 0u) << "nothing copied on failure";
}

TEST_F(Exports, ListsAreCutToTheBufferAndTheirTextsTerminated)
{
    struct Case {
        WORD count;
        bool nullList;
        WORD expected;
    };
    for (const Case c : {Case{3, false, 3}, Case{32, false, 32}, Case{40, false, 32}, Case{5, true, 0}}) {
        script().caracts = c.nullList ? std::vector<BYTE>() : uiRecords(c.count, 44, 0, 4);
        script().caractCount = c.count;
        script().onglets = c.nullList ? std::vector<BYTE>() : uiRecords(c.count, 42, 40, 0);
        script().ongletCount = c.count;
        WORD count = 999;
        GdcCaractRecord* caracts = nullptr;
        ASSERT_EQ(QGDC_GetAllCaract(kSession, &count, &caracts), 1);
        EXPECT_EQ(count, c.expected) << c.count;
        ASSERT_EQ(caracts, reinterpret_cast<GdcCaractRecord*>(modlnk::application()->m_pCaractBuffer));
        for (WORD i = 0; i < count; ++i) {
            EXPECT_EQ(copyOf(caracts[i].id), 100 + i);
            EXPECT_EQ(std::string(caracts[i].text), std::string(39, char('a' + i % 26)));
        }
        GdcCaractRecord* graphs = nullptr;
        ASSERT_EQ(QGDC_GetAllCaractGraph(kSession, &count, &graphs), 1);
        EXPECT_EQ(count, c.expected);
        EXPECT_NE(graphs, caracts) << "a buffer of its own";
        GdcOngletRecord* onglets = nullptr;
        ASSERT_EQ(QGDC_GetAllOnglet(kSession, &count, &onglets), 1);
        EXPECT_EQ(count, c.expected);
        if (count > 1) {
            EXPECT_EQ(copyOf(onglets[1].value), 101);
            EXPECT_EQ(std::string(onglets[1].text), std::string(39, 'b'));
        }
    }
    EXPECT_EQ(takeLog().substr(0, 29), "caracts#2 graphs#2 onglets#2 ");
    script().uiAnswer = 0;
    WORD count = 5;
    GdcCaractRecord* list = nullptr;
    EXPECT_EQ(QGDC_GetAllCaract(kSession, &count, &list), 0);
    EXPECT_EQ(list, nullptr);
}

TEST_F(Exports, EachForwarderPassesItsValuesUnchanged)
{
    // An address above 4 GB and a number: neither may be narrowed on the way.
    const IhmValue far = IhmValue(0x123456789ABCull);
    const IhmValue number = 42;
    HWND window = reinterpret_cast<HWND>(0x7FFF00001234ull);
    const RECT rectangle{1, 2, 3, 4};
    struct Case {
        const char* log;
        std::function<LONG()> call;
        std::vector<IhmValue> values;
        LONG result;  // with every model-UI function answering 5
    };
    const std::vector<Case> cases = {
        {"dialog#2", [&] { return QGDC_SetDialogModel(kSession, window); }, {IhmValue(window)}, 5},
        {"title#2", [&] { return QGDC_SetModelTitle(kSession, reinterpret_cast<LPCSTR>(far)); }, {far}, 5},
        {"build#2", [&] { return QGDC_BuildDialogModel(kSession); }, {}, 5},
        {"discover#2", [&] { return QGDC_BuildDialogModelDiscover(kSession); }, {}, 5},
        {"composant#2", [&] { return QGDC_CreateComposant(kSession, 7, window, &rectangle, window, far); },
         {7, IhmValue(window), IhmValue(&rectangle), IhmValue(window), far}, 5},
        {"movecomposant#2", [&] { QGDC_MoveComposant(kSession, 9, -1, 2, 3, 4); return 0; }, {9, -1, 2, 3, 4}, 0},
        {"enablecomposant#2", [&] { QGDC_EnableComposant(kSession, 2, 1); return 0; }, {2, 1}, 0},
        {"caractinrect#2",
         [&] { return QGDC_CreateCaractInRect(kSession, window, &rectangle, far, number, far, number, 6); },
         {IhmValue(window), IhmValue(&rectangle), far, number, far, number, 6}, 5},
        {"movecaract#2", [&] { return QGDC_MoveCaractInRect(kSession, far, 5, 6, 7, 8); }, {far, 5, 6, 7, 8}, 1},
        {"enablecaract#2", [&] { QGDC_EnableCaractInRect(kSession, far, 1); return 0; }, {far, 1}, 0},
        {"defaultcaract#2", [&] { QGDC_ShowDefaultCarInRect(kSession, far, number); return 0; }, {far, number}, 0},
        {"caractgraph#2 update#2", [&] { return QGDC_CreateCaractGraph(kSession, far, number, far, 3); },
         {far, number, far, 3}, 5},
        {"enablegraph#2", [&] { return QGDC_EnableCaractGraph(kSession, far, 0); }, {far, 0}, 5},
        {"defaultgraph#2", [&] { return QGDC_ShowDefaultCarGraph(kSession, far, 0); }, {far, 0}, 5},
        {"update#2", [&] { QGDC_UpdateAllCompo(kSession); return 0; }, {}, 0},
        {"help#2", [&] { return QGDC_CreateHelp(kSession, window); }, {IhmValue(window)}, 5},
        {"hashelp", [&] { return QGDC_ModelHasHelp(kSession); }, {}, 5},
        {"helpmodel#2", [&] { return QGDC_GetHelpModel(kSession, far, number); }, {far, number}, 5},
        {"modelinfo#2", [&] { return QGDC_GetModelInfoCur(kSession, far, far + 8); }, {far, far + 8}, 5},
        {"libelle#2", [&] { return QGDC_GetLibelleComplementaire(kSession, far); }, {far}, 5},
        {"caractval#2", [&] { return QGDC_GetCaractVal(kSession, 65535, far, far); }, {65535, far, far}, 5},
        {"caractvalgraph#2", [&] { return QGDC_GetCaractValGraph(kSession, 3, far, number); }, {3, far, number}, 5},
        {"valcaractcur#2", [&] { return QGDC_GetValCaractCur(kSession, 4, far); }, {4, far}, 5},
        {"currentvalues#2", [&] { return QGDC_GetCurrentValues(kSession, far, far, far); }, {far, far, far}, 1},
        {"allaccess#2", [&] { return QGDC_GetAllAccess(kSession, far, number); }, {far, number}, 5},
        {"allcombi#2", [&] { return QGDC_GetAllCombi(kSession, far, number); }, {far, number}, 5},
        {"accessrules", [&] { return QGDC_GetAccessRules(kSession, far, number, far, number); },
         {far, number, far, number}, 5},
        {"references#2", [&] { return QGDC_GetCurReferences(kSession, far, number); }, {far, number}, 5},
        {"allselected#2", [&] { return QGDC_AreAllCarSelected(kSession); }, {}, 5},
        {"allselectedinrect#2", [&] { return QGDC_AreAllCarSelectedInRect(kSession, far); }, {far}, 5},
    };
    script().uiAnswer = 5;
    for (const Case& c : cases) {
        script().passed.clear();
        EXPECT_EQ(c.call(), c.result) << c.log;
        EXPECT_EQ(takeLog(), c.log);
        EXPECT_EQ(script().passed, c.values) << c.log;
    }
}

TEST_F(Exports, AModelUiFunctionMissingAnswersZero)
{
    modlnk::ihm().BuildDialogModel = nullptr;
    modlnk::ihm().UpdateAllCompo = nullptr;
    EXPECT_EQ(QGDC_BuildDialogModel(kSession), 0);
    QGDC_UpdateAllCompo(kSession);
    EXPECT_EQ(QGDC_MoveCaractInRect(kSession, 1, 0, 0, 0, 0), 1);
}

TEST_F(Exports, ASessionWithoutModelUiPassesIdZero)
{
    EXPECT_EQ(QGDC_BuildDialogModel(kSession + 1), 1);
    EXPECT_EQ(takeLog(), "build#0");
    EXPECT_EQ(QGDC_RunGdc(1, 2, 3, 4), 1);
}

TEST(Ordinals, EveryOrdinalFromOneTo66NamesItsExport)
{
    HMODULE module = GetModuleHandle("MODLNK.DLL");
    ASSERT_NE(module, nullptr);
    std::set<FARPROC> distinct;
    for (WORD ordinal = 1; ordinal <= 66; ++ordinal) {
        FARPROC byOrdinal = GetProcAddress(module, MAKEINTRESOURCE(ordinal));
        EXPECT_NE(byOrdinal, nullptr) << ordinal;
        distinct.insert(byOrdinal);
    }
    EXPECT_EQ(distinct.size(), 66u) << "66 exports, one per ordinal";
    const std::pair<WORD, const char*> samples[] = {{1, "QGDC_InitModel"}, {18, "QGDC_BeginConsult"},
                                                    {45, "QGDC_GetDataBasePath"}, {53, "QGDC_InitModelHwnd"},
                                                    {66, "QGDC_UpdateQteNomFonc"}};
    for (const auto& [ordinal, name] : samples)
        EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCE(ordinal)), GetProcAddress(module, name)) << name;
    EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCE(67)), nullptr);
}
