// Standard catalogue queries on the sample catalogue NRM: families, one family, attributes,
// one attribute, as the readers of the blocks take them, with the delivery cases and the
// statuses of what is not there.
#include "catx/res_bloc_std.h"
#include "query_fixture.h"
#include "sample_models.h"

namespace blobextest {
namespace {

using Strings = std::vector<std::string>;
using Numbers = std::vector<unsigned long>;

class Standard : public QueryTest {
protected:
    template <class Holder> void read(Holder& holder, const Query& query)
    {
        ASSERT_EQ(query(BLBX_ALLOCATE, holder.GetResultSizePtr(), holder.GetResultPtr()), 0);
        ASSERT_TRUE(holder.IsValid());
    }
    Query families(const char* code = "NRM")
    {
        return [=, this](DWORD size, DWORD* out, void* target) { return BLBX_StdGetFam(session, code, size, out, target); };
    }
    Query family(const char* family)
    {
        return [=, this](DWORD size, DWORD* out, void* target) {
            return BLBX_StdGetFamInfo(session, "NRM", family, size, out, target);
        };
    }
    Query attributes()
    {
        return [this](DWORD size, DWORD* out, void* target) { return BLBX_StdGetAttr(session, "NRM", size, out, target); };
    }
    Query attribute(const char* code)
    {
        return [=, this](DWORD size, DWORD* out, void* target) {
            return BLBX_StdGetAttrInfo(session, "NRM", code, size, out, target);
        };
    }
};

TEST_F(Standard, FamiliesInKeyOrderWithTheirTwoTexts)
{
    CResBlocStdFam holder;
    read(holder, families());
    CStringArray codes, names, texts;
    ASSERT_EQ(holder.GetFamilies(codes, names, texts), 3);
    EXPECT_EQ(strings(codes), (Strings{"CABLE", "MASTER", "SLAVE"}));
    EXPECT_EQ(strings(names), (Strings{"", "Ma\xEEtre AS-Interface", "Esclave AS-Interface"}));
    EXPECT_EQ(strings(texts), (Strings{"", "", "Appareil adress\xE9 sur la ligne AS-i, num\xE9rique ou analogique"}));

    short status;
    DWORD size = 0;
    const std::vector<uint8_t> block = allocatedBlock(families(), status, &size);
    EXPECT_EQ(size, block.size());
    EXPECT_EQ(u32At(block, 14), 22u);
    EXPECT_EQ(size, 22 + 18 * 3 + u32At(block, 10)) << "header, entries and pool make the block";
    EXPECT_EQ(u32At(block, 22 + 10), 0u) << "a family without lines has no text";
    EXPECT_EQ(u32At(block, 22 + 14), 0u);
}

TEST_F(Standard, EveryBlockFollowsTheDeliveryRules)
{
    checkDelivery(families());
    checkDelivery(family("SLAVE"));
    checkDelivery(attributes());
    checkDelivery(attribute("ADDR"));
}

TEST_F(Standard, FamilyWithAttributesValuesLinksAndTables)
{
    CResBlocStdFamInfo holder;
    read(holder, family("SLAVE"));
    CString name, text;
    ASSERT_TRUE(holder.GetFamily(name, text));
    EXPECT_STREQ(name, "Esclave AS-Interface");

    CStringArray codes, labels, texts, moreTexts;
    CWordArray kinds, parameters, types;
    ASSERT_EQ(holder.GetAttrs(codes, kinds, parameters, types, labels, texts, moreTexts), 6);
    EXPECT_EQ(strings(codes), (Strings{"ADDR", "INPUTS", "OUTPUTS", "CURRENT", "PROTECT", "COLOUR"}));
    EXPECT_EQ(numbers(types), (Numbers{1, 10, 10, 11, 0, 65535})) << "an attribute the catalogue lacks";
    EXPECT_EQ(numbers(parameters), (Numbers{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(labels[0], "Type d'adresse");
    EXPECT_EQ(texts[0], "Type d'adresse d'un esclave");
    EXPECT_EQ(moreTexts[0], ": adresse simple ou paire A/B");
    EXPECT_EQ(labels[5], "");

    CWordArray ids;
    CStringArray valueTexts;
    ASSERT_EQ(holder.GetAttrValues("ADDR", ids, valueTexts), 2);
    EXPECT_EQ(numbers(ids), (Numbers{1, 2}));
    EXPECT_EQ(strings(valueTexts), (Strings{"Adresse simple", "Adresse A/B"}));
    CDWordArray values;
    ASSERT_EQ(holder.GetAttrNumValues("INPUTS", values), 3);
    EXPECT_EQ(numbers(values), (Numbers{0, 4, 8}));
    EXPECT_EQ(holder.GetAttrNumValues("COLOUR", values), 0);

    // The link to an attribute the family does not use is left out.
    CString linked;
    WORD linkedType;
    CDWordArray lows, highs;
    ASSERT_EQ(holder.GetAttrLinks("ADDR", linked, linkedType, ids, lows, highs), 1);
    EXPECT_STREQ(linked, "INPUTS");
    EXPECT_EQ(numbers(lows), (Numbers{2}));
    EXPECT_EQ(numbers(highs), (Numbers{4}));

    CStringArray tables, tableNames, tableTexts, tableAttributes;
    ASSERT_EQ(holder.GetSubFamilies(tables, tableNames, tableTexts), 1);
    EXPECT_EQ(strings(tables), (Strings{"IOLIMIT"}));
    EXPECT_EQ(strings(tableNames), (Strings{"Entr\xE9" "es et sorties d'un esclave"}));
    EXPECT_EQ(strings(tableTexts), (Strings{", 8 au plus ensemble"}));
    CWordArray tableKinds;
    ASSERT_EQ(holder.GetSubFamilyAttrs("IOLIMIT", tableAttributes, tableKinds), 2);
    EXPECT_EQ(strings(tableAttributes), (Strings{"INPUTS", "OUTPUTS"}));

    short status;
    const std::vector<uint8_t> block = allocatedBlock(family("SLAVE"), status);
    // Counts: 6 attributes, 2 + 3 + 2 + 2 values, 1 link, 1 table, 2 constraints.
    EXPECT_EQ((Numbers{u16At(block, 18), u16At(block, 20), u16At(block, 22), u16At(block, 24), u16At(block, 26)}),
              (Numbers{6, 9, 1, 1, 2}));
    EXPECT_EQ(u32At(block, 28), 60u);
    EXPECT_EQ(u32At(block, 36), 78u);
    EXPECT_EQ(block.size(), 78 + 28 * 6 + 12 * 9 + 12 + 18 + 14 * 2 + (block.size() - u32At(block, 56)));
}

TEST_F(Standard, FamilyWithoutAttributesOrTables)
{
    short status;
    const std::vector<uint8_t> block = allocatedBlock(family("CABLE"), status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(block.size(), 78u) << "header and family entry only";
    for (size_t at = 36; at < 60; at += 4) EXPECT_EQ(u32At(block, at), 0u) << at;
}

TEST_F(Standard, AttributesWithTheirLabelsCut)
{
    CResBlocStdAttr holder;
    read(holder, attributes());
    CStringArray codes, names, texts;
    ASSERT_EQ(holder.GetAttrs(codes, names, texts), 5);
    EXPECT_EQ(strings(codes), (Strings{"ADDR", "CURRENT", "INPUTS", "OUTPUTS", "PROTECT"}));
    EXPECT_EQ(names[1], "Courant pris sur la ligne AS-i en mA");

    short status;
    const std::vector<uint8_t> block = allocatedBlock(attributes(), status);
    const size_t current = 22 + 30;
    EXPECT_EQ(u16At(block, current + 10), 11);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&block[current + 12]), 10), "Consommati")
        << "ten bytes of the label, no NUL";
}

TEST_F(Standard, AttributeWithItsValues)
{
    CResBlocStdAttrInfo coded;
    read(coded, attribute("PROTECT"));
    WORD type;
    CString label, text, more;
    ASSERT_TRUE(coded.GetInfo(type, label, text, more));
    EXPECT_EQ(type, 0);
    EXPECT_STREQ(label, "Protection");
    CWordArray ids;
    CStringArray texts;
    ASSERT_EQ(coded.GetValues(ids, texts), 2);
    EXPECT_EQ(numbers(ids), (Numbers{67, 20}));
    EXPECT_EQ(strings(texts), (Strings{"IP67", "IP20"}));

    CResBlocStdAttrInfo numeric;
    read(numeric, attribute("OUTPUTS"));
    CDWordArray values;
    ASSERT_EQ(numeric.GetNumValues(values), 2);
    EXPECT_EQ(numbers(values), (Numbers{0, 4}));

    CResBlocStdAttrInfo none;
    read(none, attribute("CURRENT"));
    EXPECT_EQ(none.GetNumValues(values), 0);
}

TEST_F(Standard, WhatIsNotThereGetsItsStatus)
{
    struct Case {
        const char* what;
        std::function<short(DWORD*, void*)> call;
        short status;
    };
    const Case cases[] = {
        {"standard not registered", [&](DWORD* o, void* t) { return BLBX_StdGetFam(session, "XYZ", BLBX_ALLOCATE, o, t); }, -31},
        {"null code", [&](DWORD* o, void* t) { return BLBX_StdGetAttr(session, nullptr, BLBX_ALLOCATE, o, t); }, -31},
        {"maker code", [&](DWORD* o, void* t) { return BLBX_StdGetAttr(session, "ASI", BLBX_ALLOCATE, o, t); }, -31},
        {"family", [&](DWORD* o, void* t) { return BLBX_StdGetFamInfo(session, "NRM", "SLAVES", BLBX_ALLOCATE, o, t); }, -33},
        {"attribute", [&](DWORD* o, void* t) { return BLBX_StdGetAttrInfo(session, "NRM", "COLOUR", BLBX_ALLOCATE, o, t); }, -33},
        {"texts without catalogue or chapter",
         [&](DWORD* o, void* t) { return BLBX_StdGetAttrTxtVal(session, "", "C9", "NRM", "ADDR", BLBX_ALLOCATE, o, t); }, -13},
        {"texts of an unknown chapter",
         [&](DWORD* o, void* t) { return BLBX_StdGetAttrTxtVal(session, "ASI", "C9", "NRM", "ADDR", BLBX_ALLOCATE, o, t); }, -7},
        {"texts of an unknown catalogue",
         [&](DWORD* o, void* t) { return BLBX_StdGetAttrTxtVal(session, "XYZ", nullptr, "NRM", "ADDR", BLBX_ALLOCATE, o, t); }, -6},
        {"texts of a catalogue without add-on",
         [&](DWORD* o, void* t) { return BLBX_StdGetAttrTxtVal(session, "ASI", "ASI", "NRM", "ADDR", BLBX_ALLOCATE, o, t); }, -33},
    };
    for (const Case& c : cases) {
        void* block = nullptr;
        DWORD size = 99;
        EXPECT_EQ(c.call(&size, &block), c.status) << c.what;
        EXPECT_EQ(block, nullptr) << c.what;
        EXPECT_EQ(size, 0u) << c.what;
    }
    EXPECT_EQ(BLBX_StdGetFamTbl(session), 0);
    EXPECT_EQ(BLBX_StdGetFamTbl(session + 1000), -1);
}

TEST_F(Standard, ValueTextsOfTheCataloguesAddOn)
{
    std::string error;
    ASSERT_TRUE(blobexsamples::buildSampleAddon({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA},
                                                install.path(), error))
        << error;
    ConnectBlock addOn;
    addOn.addOn("ASI", "", 0);
    ASSERT_EQ(connect(session, addOn), 0);
    const Query texts = [this](DWORD size, DWORD* out, void* target) {
        return BLBX_StdGetAttrTxtVal(session, "ASI", nullptr, "NRM", "PROFILE", size, out, target);
    };
    short status;
    const std::vector<uint8_t> block = allocatedBlock(texts, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(u16At(block, 0), 2101);
    EXPECT_EQ(textAt(block, 8), "PROFILE");
    EXPECT_EQ((Numbers{u16At(block, 18), u16At(block, 20), u32At(block, 26), u32At(block, 30)}),
              (Numbers{0, 3, 0, 38})) << "no attribute entry, three values";
    Numbers codes;
    Strings valueTexts;
    for (size_t i = 0; i < 3; ++i) {
        codes.push_back(u16At(block, 38 + 12 * i + 2));
        valueTexts.push_back(textAt(block, u32At(block, 34) + u32At(block, 38 + 12 * i + 8)));
    }
    EXPECT_EQ(codes, (Numbers{1, 3, 4}));
    EXPECT_EQ(valueTexts, (Strings{"Profil S-1", "Profil M.3", "Profil M.4"}));
    checkDelivery(texts);

    void* none = nullptr;
    DWORD size = 0;
    EXPECT_EQ(BLBX_StdGetAttrTxtVal(session, "ASI", "ASI", "NRM", "ADDR", BLBX_ALLOCATE, &size, &none), -33)
        << "an attribute the add-on gives no texts for";
}

} // namespace
} // namespace blobextest
