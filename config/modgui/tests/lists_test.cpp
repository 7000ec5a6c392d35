// The lists a model UI hands out, byte for byte against the model logic's state.
#include <cstring>

#include "model_ui_fixture.h"
#include "modcor/modcor.h"
#include "moddsp/moddsp.h"

using namespace modgui_test;

namespace {

std::string text(const char* place, size_t size) { return std::string(place, strnlen(place, size)); }

} // namespace

TEST_F(HandModel, CharacteristicsValuesAndCurrentValuesFollowTheModel)
{
    b.caracts[0].groupId = 5;
    b.tab(5, "General", 0, 0, 10, 10);
    open(2);
    ASSERT_EQ(MODCOR_ModifCaract(kSession, 10, 'a'), 0u);
    WORD count = 0;
    IhmCaractRecord* caracts = nullptr;
    ASSERT_EQ(IHM_GetAllCaract(id, &count, &caracts), 1u);
    ASSERT_EQ(count, 4);
    const BYTE* bytes = reinterpret_cast<const BYTE*>(caracts);
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 10) << "u16 id first";
    EXPECT_EQ(bytes[2] | bytes[3] << 8, 0) << "then a zero word";
    EXPECT_EQ(text(reinterpret_cast<const char*>(bytes + 4), 40), "caract10") << "the name 4 bytes in";
    EXPECT_EQ(caracts[3].id, 40);

    IhmTabRecord* tabs = nullptr;
    ASSERT_EQ(IHM_GetAllOnglet(id, &count, &tabs), 1u);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(text(tabs[0].title, 40), "General");
    EXPECT_EQ(tabs[0].groupId, 5);

    // Every available value, excluded ones too: z is excluded by the description's rule.
    IhmValueRecord* values = nullptr;
    ASSERT_EQ(IHM_GetCaractVal(id, 20, &count, &values), 1u);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(values[2].code, 'z');
    EXPECT_EQ(text(values[2].text, 40), "z");
    ASSERT_EQ(IHM_GetCaractVal(id, 40, &count, &values), 1u);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(values[2].code, 0xC8);
    EXPECT_EQ(text(values[2].text, 40), "-56");
    EXPECT_EQ(IHM_GetCaractVal(id, 99, &count, &values), 0u) << "no such characteristic";
    // A 16-bit id names the characteristic whose id has those low bits.
    EXPECT_EQ(IHM_GetCaractVal(id, WORD(0x10000 + 10), &count, &values), 1u);

    WORD code = 9;
    ASSERT_EQ(IHM_GetValCaractCur(id, 10, &code), 1u);
    EXPECT_EQ(code, 'a');
    ASSERT_EQ(IHM_GetValCaractCur(id, 30, &code), 1u);
    WORD* ids = nullptr;
    WORD* codes = nullptr;
    ASSERT_EQ(IHM_GetCurrentValues(id, &count, &ids, &codes), 1u);
    ASSERT_EQ(count, 4);
    for (WORD i = 0; i < count; ++i) {
        WORD expected = 0;
        IHM_GetValCaractCur(id, ids[i], &expected);
        EXPECT_EQ(codes[i], expected) << ids[i];
    }
    EXPECT_EQ(codes[0], 'a');
}

TEST_F(HandModel, CombinationsGiveOneCodePerCharacteristicInListOrder)
{
    open(2);
    ASSERT_EQ(MODCOR_ModifCaract(kSession, 10, 'a'), 0u);
    WORD count = 0;
    IhmCombiRecord* combis = nullptr;
    ASSERT_EQ(IHM_GetAllCombi(id, &count, &combis), 1u);
    // a z is excluded by the description: R1 and R2 remain.
    ASSERT_EQ(count, 2);
    ASSERT_EQ(combis[0].count, 4);
    EXPECT_EQ(combis[0].codes[0], 'a');
    EXPECT_EQ(combis[0].codes[1], 'x');
    EXPECT_EQ(combis[0].codes[2], 0) << "30 is outside the table";
    EXPECT_EQ(combis[0].codes[3], 0x81);
    EXPECT_STREQ(combis[0].reference, "R1");
    EXPECT_STREQ(combis[1].reference, "R2");
    const BYTE zero[14] = {};
    EXPECT_EQ(std::memcmp(combis[0].zero, zero, sizeof zero), 0);

    IhmRefRecord* refs = nullptr;
    ASSERT_EQ(IHM_GetCurReferences(id, &count, &refs), 1u);
    ModcorRefEntry* expected = nullptr;
    WORD expectedCount = 0;
    MODCOR_GetCurReferences(kSession, &expectedCount, &expected);
    ASSERT_EQ(count, expectedCount);
    for (WORD i = 0; i < count; ++i) EXPECT_EQ(text(refs[i].reference, 20), expected[i].reference);
}

TEST_F(HandModel, AccessoriesWithTheirGroupStateAndSelectability)
{
    open(2);
    ASSERT_EQ(MODCOR_ModifAcc(kSession, 'B', 1), 0u);
    WORD count = 0;
    IhmAccRecord* accs = nullptr;
    ASSERT_EQ(IHM_GetAllAccess(id, &count, &accs), 1u);
    ASSERT_EQ(count, 3);
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&accs[1]);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[81] | bytes[82] << 8, 1) << "state at 81: selected";
    EXPECT_EQ(bytes[83] | bytes[84] << 8, 1) << "selectable at 83";
    EXPECT_EQ(WORD(accs[0].state), 2);
    EXPECT_EQ(text(accs[0].label, 40), "acc A");
}

TEST_F(SampleModel, GraphicCharacteristicsAndTheirValues)
{
    WORD count = 0;
    IhmCaractRecord* graphs = nullptr;
    ASSERT_EQ(IHM_GetAllCaractGraph(id, &count, &graphs), 1u);
    // Both shown characteristics have graphic values (without pictures in the sample).
    ASSERT_EQ(count, 2);
    EXPECT_EQ(graphs[0].id, 1);
    EXPECT_EQ(graphs[1].id, 2);
    IhmValueRecord* values = nullptr;
    ASSERT_EQ(IHM_GetCaractValGraph(id, 1, &count, &values), 1u);
    ASSERT_EQ(count, 2) << "Standard, A/B";
    EXPECT_EQ(values[1].code, 2);
    EXPECT_EQ(text(values[1].text, 40), "") << "the sample has no pictures";
    const char* name = nullptr;
    const char* modelText = nullptr;
    ASSERT_EQ(IHM_GetModelInfoCur(id, &name, &modelText), 1u);
    EXPECT_STREQ(name, "Esclave \xE0 r\xE8gles");
}
