// The characteristic values that standard attribute values stand for: the per-characteristic
// map, the value id looked up by text on the sample standard catalogue NRM, and the export
// on a model block whose standard part links attributes to characteristics.
#include "connected_fixture.h"

#include "catx/catx_standard_model.h"
#include "golden_blocks.h"
#include "record_fields.h"
#include "standard_attributes.h"
#include "std_car_value_map.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

namespace {

using namespace catx_test;
using Words = std::vector<WORD>;

void add(catx::CStdCarValueMap& map, WORD caract, const Words& values, WORD choice, WORD link)
{
    CWordArray ids;
    for (WORD w : values) ids.Add(w);
    map.Add(caract, ids, choice, link);
}

Words words(const CWordArray& list)
{
    Words out;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) out.push_back(list[i]);
    return out;
}

TEST(StdCarValueMap, AFirstAddFixesChoiceAndLinkAndLaterAddsAppendNewValues)
{
    catx::CStdCarValueMap map;
    add(map, 7, {3, 1, 3}, 1, 2);
    add(map, 9, {}, 2, 3);
    add(map, 7, {1, 4, 5, 4}, 3, 3);
    add(map, 65535, {65535}, 0, 2);

    const catx::CStdCarValueSet* seven = map.Lookup(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(words(seven->Values()), (Words{3, 1, 4, 5})) << "each id once, in the order first given";
    EXPECT_EQ(seven->Choice(), 1);
    EXPECT_EQ(seven->Link(), 2);
    ASSERT_NE(map.Lookup(9), nullptr);
    EXPECT_TRUE(words(map.Lookup(9)->Values()).empty());
    EXPECT_EQ(map.Lookup(9)->Link(), 3);
    EXPECT_EQ(words(map.Lookup(65535)->Values()), (Words{65535}));
    EXPECT_EQ(map.Lookup(8), nullptr);

    CWordArray ids;
    map.GetCaracts(ids);
    Words listed = words(ids);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (Words{7, 9, 65535}));
}

CatxStdAttrEntry entry(const char* catalogue, const char* family, const char* attribute, WORD id, WORD choice,
                       LONG low, LONG high, const char* value)
{
    CatxStdAttrEntry e;
    memset(&e, 0, sizeof e);
    catx::putField(e.catStdCode, catalogue);
    catx::putField(e.familyId, family);
    catx::putField(e.attributeId, attribute);
    e.valAttrId = id, e.choice = choice, e.valMin = low, e.valMax = high;
    catx::putField(e.value, value);
    return e;
}

using StandardValueId = ConnectedFixture;

TEST_F(StandardValueId, LookedUpByExactTextOnlyWhenNotKnown)
{
    const struct {
        const char* what;
        const char* catalogue;
        const char* attribute;
        WORD id;
        const char* value;
        short result;
        WORD resolved;
    } cases[] = {
        {"a listed value", "NRM", "ADDR", 0, "Adresse A/B", 0, 2},
        {"the other attribute", "NRM", "PROTECT", 0, "IP20", 0, 20},
        {"texts compare with letter case", "NRM", "ADDR", 0, "a/b address", -701, 0},
        {"a text the attribute does not hold", "NRM", "ADDR", 0, "Triple", -701, 0},
        {"a known id is kept", "NRM", "ADDR", 9, "Adresse simple", 0, 9},
        {"an unknown attribute", "NRM", "NONE", 0, "x", -701, 0},
        {"an unknown catalogue", "XXX", "ADDR", 0, "Adresse simple", -201, 0},
    };
    for (const auto& c : cases) {
        CatxStdAttrEntry e = entry(c.catalogue, "SLAVE", c.attribute, c.id, 1, 0, 0, c.value);
        EXPECT_EQ(catx::ResolveStdValueId(*task(), e), c.result) << c.what;
        EXPECT_EQ(e.valAttrId, c.resolved) << c.what;
    }
    // A value text filling its whole field (no terminator) is read within the field.
    CatxStdAttrEntry full = entry("NRM", "SLAVE", "ADDR", 0, 1, 0, 0, "");
    memset(full.value, 'A', sizeof full.value);
    EXPECT_EQ(catx::ResolveStdValueId(*task(), full), -701);
}

class StandardCaractValues : public ConnectedFixture {
protected:
    void SetUp() override
    {
        ConnectedFixture::SetUp();
        ModelShape shape;
        shape.imposableLinks = true;
        block = goldenModelBlock(shape);
        seam.model = block.data();
        seam.modelSize = DWORD(block.size());
        task()->SetBlockSeam(&seam);
    }
    void TearDown() override
    {
        task()->SetBlockSeam(nullptr);
        ConnectedFixture::TearDown();
    }

    // The records by characteristic: (link, value, allowed, choice) in record order.
    using Rows = std::map<WORD, std::vector<Words>>;
    static Rows rows(const CatxCaractValueRecord* records, int n)
    {
        Rows out;
        for (int i = 0; i < n; ++i)
            out[records[i].caract].push_back({records[i].link, records[i].value, records[i].allowed, records[i].choice});
        return out;
    }

    Block block;
    CAdminTask::BlockSeam seam;
};

TEST_F(StandardCaractValues, ValuesByIdAndByRangeOfTheUnnamedLinks)
{
    // Characteristic 101 stands for ATT1's value 1 with its values 2 and 3 (2 allowed), and
    // for value 2 with its value 1; 102's ranges [0, 50] and [10, 20] hold [12, 15].
    CatxStdAttrEntry entries[] = {
        entry("STD", "FAM2", "ATT1", 1, 1, 0, 0, "rouge"),
        entry("STD", "FAM2", "ATT2", 0, 3, 12, 15, ""),
        entry("STD", "FAM2", "ATT1", 2, 2, 0, 0, "vert"),
    };
    CatxCaractValueRecord records[8];
    memset(records, 0xAA, sizeof records);
    short count = -1;
    ASSERT_EQ(CATX_StdInqCstrMod("ASI", 2, 3, entries, 8, &count, records), 0);
    ASSERT_EQ(count, 5);
    const Rows expected = {
        {101, {{2, 2, 1, 1}, {2, 3, 1, 1}, {2, 1, 1, 1}}},
        {102, {{3, 1, 0, 2}, {3, 3, 0, 2}}},
    };
    EXPECT_EQ(rows(records, count), expected) << "the first entry's choice and link stay with 101";
    EXPECT_EQ(records[5].caract, 0xAAAA) << "nothing past the records";
    EXPECT_EQ(task()->GetModBloc(), nullptr) << "the model is freed";

    // Too little room: the records that fit, the whole count, -304.
    memset(records, 0xAA, sizeof records);
    ASSERT_EQ(CATX_StdInqCstrMod("ASI", 2, 3, entries, 2, &count, records), -304);
    EXPECT_EQ(count, 5);
    EXPECT_NE(records[1].caract, 0xAAAA);
    EXPECT_EQ(records[2].caract, 0xAAAA);
    EXPECT_EQ(CATX_StdInqCstrMod("ASI", 2, 3, entries, -1, &count, records), -304);
    EXPECT_EQ(count, 5);
}

TEST_F(StandardCaractValues, EntriesThatStandForNothing)
{
    const struct {
        const char* what;
        CatxStdAttrEntry e;
    } cases[] = {
        {"a choice outside 1 to 3", entry("STD", "FAM2", "ATT1", 1, 4, 0, 0, "rouge")},
        {"a choice of 0", entry("STD", "FAM2", "ATT1", 1, 0, 0, 0, "rouge")},
        {"only links to every value", entry("STD", "FAM1", "ATT1", 1, 1, 0, 0, "rouge")},
        {"a value no characteristic value maps to", entry("STD", "FAM2", "ATT1", 3, 1, 0, 0, "bleu")},
        {"a range no stored range holds", entry("STD", "FAM2", "ATT2", 0, 1, 5, 60, "")},
        {"another family", entry("STD", "FAM9", "ATT1", 1, 1, 0, 0, "rouge")},
        {"another standard catalogue", entry("XXX", "FAM2", "ATT1", 1, 1, 0, 0, "rouge")},
        {"an attribute without link", entry("STD", "FAM2", "ATT9", 1, 1, 0, 0, "rouge")},
    };
    for (const auto& c : cases) {
        CatxStdAttrEntry e = c.e;
        CatxCaractValueRecord record;
        short count = -1;
        EXPECT_EQ(CATX_StdInqCstrMod("ASI", 2, 1, &e, 1, &count, &record), 0) << c.what;
        EXPECT_EQ(count, 0) << c.what;
    }
    short count = -1;
    EXPECT_EQ(CATX_StdInqCstrMod("ASI", 2, 0, nullptr, 1, &count, nullptr), 0);
    EXPECT_EQ(count, 0);
}

TEST_F(StandardCaractValues, RefusalsOfTheTaskAndTheModel)
{
    CatxStdAttrEntry e = entry("STD", "FAM2", "ATT1", 1, 1, 0, 0, "rouge");
    short count = -1;
    seam.model = nullptr;
    EXPECT_EQ(CATX_StdInqCstrMod("ASI", 2, 1, &e, 1, &count, nullptr), -317);
    EXPECT_EQ(count, 0);
    seam.model = block.data();
    seam.modelSize = 100;
    EXPECT_EQ(CATX_StdInqCstrMod("ASI", 2, 1, &e, 1, &count, nullptr), 0) << "a cut block stands for nothing";
    EXPECT_EQ(count, 0);
    EXPECT_EQ(CATX_CtrlDesactivDbms(), 0);
    count = -1;
    EXPECT_EQ(CATX_StdInqCstrMod("ASI", 2, 1, &e, 1, &count, nullptr), -2);
    EXPECT_EQ(count, 0);
}

TEST(StandardExports, ReachedByNameAndOrdinal)
{
    HMODULE module = GetModuleHandle("catx");
    ASSERT_NE(module, nullptr);
    for (const auto& [ordinal, name, address] :
         {std::tuple{WORD(1853), "CATX_StdGetModFromEpm", (void*)&CATX_StdGetModFromEpm},
          std::tuple{WORD(1856), "CATX_StdInqCstrMod", (void*)&CATX_StdInqCstrMod}}) {
        EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCE(ordinal))), address) << ordinal;
        EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(module, name)), address) << name;
    }
}

} // namespace
