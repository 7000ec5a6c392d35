// The inheritance store through its exports: set, replace, delete and the inquiries with
// their capacities.
#include "task_fixture.h"

#include <cstring>

namespace {

using namespace catx_test;

CatxHeritCharKeyRecord charKey(const char* key, const char* catalogue, WORD id, WORD valueId, const char* value)
{
    CatxHeritCharKeyRecord r{};
    strcpy(r.key, key);
    strcpy(r.catalogue, catalogue);
    r.id = id;
    r.valueId = valueId;
    snprintf(r.name, sizeof r.name, "C%u", id);
    strcpy(r.value, value);
    return r;
}

CatxHeritVarKeyRecord varKey(const char* key, const char* catalogue, WORD id, LONG value)
{
    CatxHeritVarKeyRecord r{};
    strcpy(r.key, key);
    strcpy(r.catalogue, catalogue);
    r.id = id;
    r.value = value;
    r.minimum = -2147483647 - 1;
    r.maximum = 2147483647;
    snprintf(r.name, sizeof r.name, "V%u", id);
    return r;
}

class Heritage : public TaskFixture {
protected:
    void SetUp() override
    {
        TaskFixture::SetUp();
        openActive(1000);
    }
    std::vector<std::string> keyedCharacteristics()
    {
        WORD chars = 0, vars = 0;
        EXPECT_EQ(CATX_CstrInqNbHerit(&chars, &vars), 0);
        std::vector<CatxHeritCharKeyRecord> c(chars);
        std::vector<CatxHeritVarKeyRecord> v(vars);
        EXPECT_EQ(CATX_CstrInqHerit(chars, vars, &chars, &vars, c.data(), v.data()), 0);
        std::vector<std::string> out;
        for (const auto& r : c)
            out.push_back(std::string(r.key) + "/" + r.catalogue + "/" + std::to_string(r.id) + "=" + r.value);
        return out;
    }
};

TEST_F(Heritage, SettingAnIdTwiceKeepsOneEntryPerKeyAndCatalogue)
{
    const CatxHeritCharKeyRecord records[] = {
        charKey("P1", "ASI", 5, 1, "first"),
        charKey("P1", "ASI", 5, 2, "second"),
        charKey("P1", "XYZ", 5, 3, "other catalogue"),
        charKey("", "ASI", 9, 4, "empty key"),
    };
    ASSERT_EQ(CATX_CstrSetHerit(1380, 4, 0, records, nullptr), 0);
    EXPECT_EQ(keyedCharacteristics(),
              (std::vector<std::string>{"P1/ASI/5=second", "P1/XYZ/5=other catalogue", "/ASI/9=empty key"}));

    // A null key and an empty key name the same blocks.
    CatxHeritCharRecord plain{};
    strcpy(plain.catalogue, "ASI");
    plain.id = 9;
    strcpy(plain.value, "through null");
    ASSERT_EQ(CATX_CstrSetHeritCaract(nullptr, 1, &plain), 0);
    WORD count = 0;
    CatxHeritCharRecord out[4];
    memset(out, 0x55, sizeof out);
    ASSERT_EQ(CATX_CstrInqHeritCaract("", 4, &count, out), 0);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(out[0].value, "through null");
    EXPECT_EQ(+out[0].id, 9);
    EXPECT_EQ(out[0].name[0], '\0') << "records are zeroed before they are filled";
    EXPECT_EQ(out[0].name[31], '\0');
    EXPECT_EQ(+out[1].id, 0x5555) << "nothing past the count";

    // The key's summary counts both catalogues.
    CatxHeritKeyRecord keys[2];
    ASSERT_EQ(CATX_CstrInqHeritBloc(2, &count, keys), 0);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(keys[0].key, "P1");
    EXPECT_EQ(+keys[0].characteristics, 2);
    EXPECT_EQ(CATX_CstrInqHeritBloc(1, &count, keys), -306);
    EXPECT_EQ(count, 2);
}

TEST_F(Heritage, ModesReplaceDeleteAndEmpty)
{
    const CatxHeritCharKeyRecord chars[] = {charKey("P1", "ASI", 1, 1, "a"), charKey("P2", "ASI", 2, 2, "b")};
    const CatxHeritVarKeyRecord vars[] = {varKey("P1", "ASI", 10, -5), varKey("P1", "ASI", 11, 70000)};
    ASSERT_EQ(CATX_CstrSetHerit(1380, 2, 2, chars, vars), 0);
    EXPECT_EQ(CATX_CstrSetHerit(1382, 1, 0, chars, nullptr), -801) << "a delete mode to set";
    EXPECT_EQ(CATX_CstrDelHerit(1380, 1, 0, chars, nullptr), -801) << "a set mode to delete";
    ASSERT_EQ(CATX_CstrSetHerit(1381, 1, 0, &chars[1], nullptr), 0);
    EXPECT_EQ(keyedCharacteristics(), std::vector<std::string>{"P2/ASI/2=b"}) << "1381 empties first";

    ASSERT_EQ(CATX_CstrSetHerit(1380, 0, 2, nullptr, vars), 0);
    CatxHeritVarKeyRecord del = vars[0];
    del.value = 12345; // only the key, catalogue and id are compared
    ASSERT_EQ(CATX_CstrDelHerit(1382, 0, 1, nullptr, &del), 0);
    WORD count = 0;
    CatxHeritVarRecord out[2] = {};
    ASSERT_EQ(CATX_CstrInqHeritVarCalc("P1", 2, &count, out), 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(+out[0].id, 11);
    EXPECT_EQ(+out[0].value, 70000);
    EXPECT_EQ(+out[0].minimum, -2147483647 - 1);
    EXPECT_STREQ(out[0].name, "V11");

    // Deleting every entry of a block keeps the block and its key.
    del = vars[1];
    ASSERT_EQ(CATX_CstrDelHerit(1382, 0, 1, nullptr, &del), 0);
    CatxHeritKeyRecord keys[2] = {};
    ASSERT_EQ(CATX_CstrInqHeritBloc(2, &count, keys), 0);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(keys[1].key, "P1");
    EXPECT_EQ(+keys[1].characteristics, 0);
    EXPECT_EQ(+keys[1].variables, 0);

    ASSERT_EQ(CATX_CstrDelHerit(1383, 0, 0, nullptr, nullptr), 0);
    ASSERT_EQ(CATX_CstrInqNbHeritBloc(&count), 0);
    EXPECT_EQ(count, 0);
}

TEST_F(Heritage, InquiriesRefuseSmallCapacitiesAndWriteNothing)
{
    const CatxHeritCharKeyRecord chars[] = {charKey("P1", "ASI", 1, 1, "a"), charKey("P1", "ASI", 2, 2, "b")};
    const CatxHeritVarKeyRecord vars[] = {varKey("P1", "ASI", 10, 1), varKey("P1", "ASI", 11, 2)};
    ASSERT_EQ(CATX_CstrSetHerit(1380, 2, 2, chars, vars), 0);
    WORD count = 0, varCount = 0;
    CatxHeritCharRecord plain[2];
    memset(plain, 0x55, sizeof plain);
    EXPECT_EQ(CATX_CstrInqHeritCaract("P1", 1, &count, plain), -307);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(+plain[0].id, 0x5555);
    CatxHeritVarRecord plainVars[1];
    EXPECT_EQ(CATX_CstrInqHeritVarCalc("P1", 1, &count, plainVars), -308);

    CatxHeritCharKeyRecord keyed[2];
    CatxHeritVarKeyRecord keyedVars[1];
    memset(keyed, 0, sizeof keyed);
    EXPECT_EQ(CATX_CstrInqHerit(2, 1, &count, &varCount, keyed, keyedVars), -308);
    EXPECT_EQ(+keyed[1].id, 2) << "the characteristics stay written";
    EXPECT_EQ(CATX_CstrInqHerit(1, 2, &count, &varCount, keyed, nullptr), -307);
}

TEST_F(Heritage, TextsAreCutToTheirFieldsAndPackedForTheModel)
{
    CatxHeritCharKeyRecord record = charKey("P1", "ASI", 3, 4, "");
    memset(record.value, 'v', sizeof record.value); // no terminator in the field
    ASSERT_EQ(CATX_CstrSetHerit(1380, 1, 0, &record, nullptr), 0);
    WORD count = 0;
    CatxHeritCharRecord out{};
    ASSERT_EQ(CATX_CstrInqHeritCaract("P1", 1, &count, &out), 0);
    EXPECT_EQ(std::string(out.value), std::string(31, 'v'));

    // A key longer than its field names the block of its first nine characters.
    CatxHeritVarRecord var{};
    strcpy(var.catalogue, "ASI");
    var.id = 1;
    var.value = 42;
    ASSERT_EQ(CATX_CstrSetHeritVarCalc("P1-LONGKEY-BEYOND", 1, &var), 0);
    task()->PackHeritage("P1-LONGKE", "ASI");
    ASSERT_EQ(task()->GetHeritVarBuffer().size(), 1u);
    EXPECT_EQ(task()->GetHeritVarBuffer()[0].value, 42);
    task()->PackHeritage("P1", "ASI");
    ASSERT_EQ(task()->GetHeritCharBuffer().GetCount(), 1u);
    const BYTE* packed = task()->GetHeritCharBuffer().Get();
    EXPECT_EQ(packed[0] | packed[1] << 8, 3);
    EXPECT_EQ(packed[2] | packed[3] << 8, 4);
}

TEST_F(Heritage, ThePrologueComesFirst)
{
    EXPECT_EQ(CATX_CtrlDesactivDbms(), 0);
    WORD count = 0;
    EXPECT_EQ(CATX_CstrInqNbHeritBloc(&count), -2);
    EXPECT_EQ(CATX_CstrSetHerit(9999, 0, 0, nullptr, nullptr), -2);
    EXPECT_EQ(CATX_CtrlCloseTask(), 0);
    EXPECT_EQ(CATX_CstrInqNbHeritBloc(&count), -1);
}

} // namespace
