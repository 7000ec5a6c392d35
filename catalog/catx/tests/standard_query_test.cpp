// The standard catalogue's queries on the sample catalogue NRM, each against the reader of
// the same block read directly.
#include "connected_fixture.h"

#include "catx/res_bloc_std.h"

#include <cstring>

namespace {

using namespace catx_test;

class StandardQuery : public ConnectedFixture {
protected:
    BLBXSESSION session() { return task()->GetDbaSession(); }
};

template <class R> bool untouched(const R& r, size_t from = 0)
{
    const BYTE* p = reinterpret_cast<const BYTE*>(&r);
    for (size_t i = from; i < sizeof(R); ++i)
        if (p[i] != 0xAA) return false;
    return true;
}

TEST_F(StandardQuery, ConnectedStandardCataloguesWithTheirDates)
{
    short count = 9;
    CatxStdCatalogueRecord records[2];
    memset(records, 0xAA, sizeof records);
    EXPECT_EQ(CATX_StdInqCatalog(0, &count, records), 300);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(untouched(records[0]));
    ASSERT_EQ(CATX_StdInqCatalog(1, &count, records), 0);
    CString name, path;
    WORD d3 = 0, d2 = 0, d1 = 0;
    ASSERT_TRUE(list().GetStdInfo("NRM", name, path, d3, d2, d1));
    CatxStdCatalogueRecord expected;
    memset(&expected, 0xAA, sizeof expected);
    strcpy(expected.code, "NRM");
    strcpy(expected.name, name);
    expected.type = 202;
    expected.date[0] = d3, expected.date[1] = d2, expected.date[2] = d1;
    expected.text[0] = '\0';
    EXPECT_EQ(memcmp(&records[0], &expected, sizeof expected), 0);
    EXPECT_TRUE(untouched(records[1]));

    ASSERT_EQ(CATX_CatConnectInt(NULL, 1141, "NRM", 202, NULL, 0, 1130), 0);
    EXPECT_EQ(CATX_StdInqCatalog(1, &count, records), 0);
    EXPECT_EQ(count, 0);
}

TEST_F(StandardQuery, FamiliesCountFirstAndFillSecond)
{
    short count = 0;
    EXPECT_EQ(CATX_StdInqFam("NRM", 0, &count, nullptr), 300);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(CATX_StdInqFam("NRM", 10, &count, nullptr), 0) << "a null buffer copies nothing";
    CatxStdFamilyRecord records[4];
    memset(records, 0xAA, sizeof records);
    ASSERT_EQ(CATX_StdInqFam("NRM", 3, &count, records), 0);
    CResBlocStdFam direct;
    ASSERT_EQ(BLBX_StdGetFam(session(), "NRM", BLBX_ALLOCATE, direct.GetResultSizePtr(), direct.GetResultPtr()), 0);
    CStringArray codes, names, texts;
    ASSERT_EQ(direct.GetFamilies(codes, names, texts), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(records[i].code, codes[i]);
        EXPECT_STREQ(records[i].name, names[i]);
    }
    EXPECT_TRUE(untouched(records[3]));

    CatxStdFamilyRecord family{};
    ASSERT_EQ(CATX_StdInqFamInfo("NRM", "SLAVE", &family), 0);
    EXPECT_STREQ(family.code, "SLAVE");
    EXPECT_STREQ(family.name, "Esclave AS-Interface");
    EXPECT_EQ(CATX_StdInqFamInfo("NRM", "NONE", &family), -700);
    EXPECT_EQ(CATX_StdInqFamInfo("NRM", "SLAVE", nullptr), 0);
}

TEST_F(StandardQuery, AttributesOfAFamilyWithTheirMappedTypes)
{
    short count = 0;
    EXPECT_EQ(CATX_StdInqFamAttr("NRM", "SLAVE", 0, &count, nullptr), 300);
    ASSERT_EQ(count, 6);
    std::vector<CatxStdAttributeRecord> records(count);
    ASSERT_EQ(CATX_StdInqFamAttr("NRM", "SLAVE", count, &count, records.data()), 0);
    CResBlocStdFamInfo direct;
    ASSERT_EQ(BLBX_StdGetFamInfo(session(), "NRM", "SLAVE", BLBX_ALLOCATE, direct.GetResultSizePtr(),
                                 direct.GetResultPtr()),
              0);
    CStringArray codes, labels, units, thirds;
    CWordArray kinds, words, types;
    ASSERT_EQ(direct.GetAttrs(codes, kinds, words, types, labels, units, thirds), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ(records[i].code, codes[i]);
        EXPECT_EQ(+records[i].type, types[i]);
        EXPECT_STREQ(records[i].label, labels[i]);
        EXPECT_EQ(std::string(records[i].unit), std::string(units[i]).substr(0, 9)) << "cut to its field";
        EXPECT_EQ(+records[i].kind, kinds[i]);
        EXPECT_EQ(+records[i].word12, words[i]);
    }
    EXPECT_STREQ(records[0].code, "ADDR");
    EXPECT_EQ(+records[0].type, 1);
    EXPECT_EQ(+records[0].kind, 1);
    EXPECT_STREQ(records[5].code, "COLOUR");
    EXPECT_EQ(+records[5].type, 0xFFFF) << "an attribute the catalogue does not describe";
    EXPECT_EQ(CATX_StdInqFamAttr("NRM", "NONE", 6, &count, records.data()), -700);
}

TEST_F(StandardQuery, AttributesAndTheirValues)
{
    short count = 0;
    CatxStdAttrSummaryRecord summary[5];
    ASSERT_EQ(CATX_StdInqAttr("NRM", 5, &count, summary), 0);
    ASSERT_EQ(count, 5);
    EXPECT_STREQ(summary[0].code, "ADDR");
    EXPECT_STREQ(summary[0].name, "Type d'adresse d'un esclave");
    EXPECT_EQ(CATX_StdInqAttr("NRM", 4, &count, summary), 300);

    CatxStdAttributeRecord info;
    memset(&info, 0xAA, sizeof info);
    ASSERT_EQ(CATX_StdInqAttrInfo("NRM", "ADDR", &info), 0);
    EXPECT_STREQ(info.code, "ADDR");
    EXPECT_EQ(+info.type, 1);
    EXPECT_STREQ(info.label, "Type d'adresse");
    EXPECT_TRUE(untouched(info, 82)) << "the 84 bytes of an attribute's information, no more";
    EXPECT_EQ(CATX_StdInqAttrInfo("NRM", "NONE", &info), -701);

    struct Case {
        const char* attribute;
        short result;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"ADDR", 0, {"1=Adresse simple", "2=Adresse A/B"}},
        {"PROTECT", 0, {"67=IP67", "20=IP20"}},
        {"CURRENT", 0, {}},
        {"NONE", -701, {}},
    };
    for (const Case& c : cases) {
        CatxStdValueRecord values[4];
        count = 9;
        EXPECT_EQ(CATX_StdInqAttrVal(nullptr, "NRM", c.attribute, 4, &count, values), c.result) << c.attribute;
        std::vector<std::string> found;
        for (short i = 0; c.result == 0 && i < count; ++i) found.push_back(std::to_string(values[i].id) + "=" + values[i].text);
        EXPECT_EQ(found, c.values) << c.attribute;
        if (c.result != 0) {
            EXPECT_EQ(count, 0) << "the count is cleared first";
        }
    }
    CatxStdValueRecord one[1];
    EXPECT_EQ(CATX_StdInqAttrVal(nullptr, "NRM", "ADDR", 1, &count, one), 300);
    EXPECT_EQ(count, 2);
}

TEST_F(StandardQuery, AnUnknownCatalogueIsRefusedByEveryQuery)
{
    short count = 0;
    CatxStdFamilyRecord family{};
    CatxStdAttributeRecord attribute{};
    CatxStdAttrSummaryRecord summary{};
    CatxStdValueRecord value{};
    EXPECT_EQ(CATX_StdInqFam("XXX", 1, &count, &family), -201);
    EXPECT_EQ(CATX_StdInqFamInfo("XXX", "SLAVE", &family), -201);
    EXPECT_EQ(CATX_StdInqFamAttr("XXX", "SLAVE", 1, &count, &attribute), -201);
    EXPECT_EQ(CATX_StdInqAttr("XXX", 1, &count, &summary), -201);
    EXPECT_EQ(CATX_StdInqAttrInfo("XXX", "ADDR", &attribute), -201);
    EXPECT_EQ(CATX_StdInqAttrVal(nullptr, "XXX", "ADDR", 1, &count, &value), -201);
    EXPECT_EQ(CATX_CtrlDesactivDbms(), 0);
    EXPECT_EQ(CATX_StdInqFam("NRM", 1, &count, &family), -2);
}

} // namespace
