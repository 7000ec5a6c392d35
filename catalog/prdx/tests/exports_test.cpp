// Small catalogues built through the additional-catalogue exports and read back through
// both export families.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "catalogue.h"
#include "catalogue_fixture.h"
#include "foundation/byte_io.h"
#include "prdx/prdx.h"

using namespace prdxtest;

namespace {

std::vector<uint8_t> dataEntry(const char* code, int type, const char* text)
{
    std::vector<uint8_t> e(PRDX_DATA_ENTRY_SIZE, 0);
    std::strncpy(reinterpret_cast<char*>(&e[0]), code, 3);
    foundation::storeU16(&e[4], uint16_t(type));
    std::strncpy(reinterpret_cast<char*>(&e[6]), text, 31);
    return e;
}

std::string textAt(const std::vector<uint8_t>& bytes, size_t offset) { return reinterpret_cast<const char*>(&bytes[offset]); }

struct ExportsTest : ::testing::Test {
    TempFolder folder;
    std::string a = folder.path() + "/a";
    std::string b = folder.path() + "/b";
    static constexpr LONG cat = 42;
    void SetUp() override
    {
        std::filesystem::create_directory(a);
        std::filesystem::create_directory(b);
        ASSERT_TRUE(createCatalogue(a));
        ASSERT_TRUE(createCatalogue(b));
        ASSERT_EQ(openAdditional(cat, 1, {a}), 0);
        ASSERT_EQ(PRDXADD_FabrCreate(cat, "AB", "Fabricant AB", 0, nullptr), 0);
        ASSERT_EQ(PRDXADD_FamCreate(cat, "AB", "F1", "Famille 1", 0, nullptr), 0);
        ASSERT_EQ(PRDXADD_FamCreate(cat, "AB", "F2", "Famille 2", 0, nullptr), 0);
        for (const char* ref : {"R1", "R2", "R3"}) ASSERT_EQ(PRDXADD_ArtCreate(cat, "AB", "F1", ref, 0, nullptr), 0);
        ASSERT_EQ(PRDXADD_FabrCreate(cat, "CD", "", 0, nullptr), 0);
        ASSERT_EQ(PRDXADD_ArtCreate(cat, "CD", "", "X1", 0, nullptr), 0);
    }
    void TearDown() override { prdx::prdxApp()->ExitInstance(); }
};

} // namespace

TEST_F(ExportsTest, NewRecordsStartWithTheInitialValues)
{
    uint8_t words[4] = {};
    EXPECT_EQ(PRDXCATX_GetRefOneData(cat, "AB", "R1", 10, words), 0);
    EXPECT_EQ(foundation::loadU16(words), 150);  // "1.5" with two decimals
    char date[11] = {};
    EXPECT_EQ(PRDXCATX_GetRefOneData(cat, "AB", "R2", 11, date), 0);
    EXPECT_STREQ(date, "01/02/1998");
    char fabrValue[11] = {};
    EXPECT_EQ(PRDXCATX_GetFabrTwoData(cat, "AB", 300, 301, words, fabrValue), 0);
    EXPECT_EQ(foundation::loadU16(words), 'F' | 'R' << 8);
    EXPECT_EQ(foundation::loadU16(reinterpret_cast<uint8_t*>(fabrValue)), 1);  // "vrai"

    // Manufacturer groups 0 and 2 give three groups, filled in order.
    std::vector<uint8_t> entries(2 * PRDX_DATA_ENTRY_SIZE);
    WORD count = 0;
    EXPECT_EQ(PRDXADD_FabrInqData(cat, "AB", 2, &count, entries.data()), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(textAt(entries, 6), "FR");
    EXPECT_EQ(textAt(entries, PRDX_DATA_ENTRY_SIZE + 6), "vrai");
    EXPECT_EQ(foundation::loadU16(&entries[38]), 7);  // date words in record order
    EXPECT_EQ(PRDXADD_FabrInqData(cat, "AB", 1, &count, entries.data()), -15);
}

TEST_F(ExportsTest, WritesAndReadsValuesWithTheirErrors)
{
    const uint8_t value[2] = {0x39, 0x30};
    EXPECT_EQ(PRDXCATX_SetRefData(cat, "AB", "R2", 10, value), 0);
    uint8_t first[2] = {}, second[16] = {};
    EXPECT_EQ(PRDXCATX_GetRefTwoData(cat, "AB", "R2", 10, 99, first, second), -403);
    EXPECT_EQ(foundation::loadU16(first), 0x3039);  // kept although the second failed
    struct Case {
        const char* fabr;
        const char* ref;
        int type;
        int expected;
    };
    const Case cases[] = {
        {"ABCD", "R1", 10, -21}, {"AB", "R123456789012345678", 10, -41}, {"ZZ", "R1", 10, -411},
        {"AB", "R9", 10, -400},  {"AB", "R1", 99, -408},                 {"AB", "R1", 200, -408},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PRDXCATX_SetRefData(cat, c.fabr, c.ref, SHORT(c.type), value), c.expected) << c.fabr << c.ref << c.type;
    EXPECT_EQ(PRDXCATX_SetFamData(cat, "AB", "F1", 10, value), -408);
    EXPECT_EQ(PRDXCATX_SetFamData(cat, "AB", "F9", 200, value), -409);
    EXPECT_EQ(PRDXCATX_SetFabrData(cat, "AB", 301, value), 0);
    EXPECT_EQ(PRDXCATX_GetRefOneData(43, "AB", "R1", 10, first), -4);

    // A data entry that cannot be converted stops with -13 and leaves no reference behind,
    // so the retry creates it; an entry of another database is ignored.
    const auto bad = dataEntry("A", 10, "abc");
    EXPECT_EQ(PRDXADD_ArtCreate(cat, "AB", "F1", "R4", 1, bad.data()), -13);
    EXPECT_EQ(PRDXCATX_GetRefOneData(cat, "AB", "R4", 10, first), -400);
    EXPECT_EQ(PRDXADD_ArtCreate(cat, "AB", "F1", "R4", 0, nullptr), 0);
    const auto other = dataEntry("Z", 10, "abc");
    EXPECT_EQ(PRDXADD_ArtModify(cat, "AB", "R4", 1, other.data()), 0);
    const auto good = dataEntry("A", 10, "2,25");
    EXPECT_EQ(PRDXADD_ArtModify(cat, "AB", "R4", 1, good.data()), 0);
    EXPECT_EQ(PRDXCATX_GetRefOneData(cat, "AB", "R4", 10, first), 0);
    EXPECT_EQ(foundation::loadU16(first), 225);
}

TEST_F(ExportsTest, CreationErrors)
{
    const std::string title60(60, 't');
    EXPECT_EQ(PRDXADD_FabrCreate(cat, "AB", "x", 0, nullptr), -21);
    EXPECT_EQ(PRDXADD_FabrCreate(cat, "EF", title60.c_str(), 0, nullptr), -42);
    EXPECT_EQ(PRDXADD_FamCreate(cat, "AB", "F1", "", 0, nullptr), -31);
    EXPECT_EQ(PRDXADD_FamCreate(cat, "ZZ", "F1", "", 0, nullptr), -21);
    EXPECT_EQ(PRDXADD_ArtCreate(cat, "AB", "F9", "R5", 0, nullptr), -31);
    EXPECT_EQ(PRDXADD_ArtCreate(cat, "AB", "", "", 0, nullptr), -41);
    EXPECT_EQ(PRDXCATX_CreateRef(cat, "AB", "F2", "R1"), -412);
    EXPECT_EQ(PRDXCATX_CreateRef(cat, "AB", "F2", "R6"), 0);
    char family[PRDX_FAMILY_ENTRY_SIZE] = {};
    EXPECT_EQ(PRDXCATX_InqRefFam(cat, "AB", "R6", 0, family), 0);
    EXPECT_STREQ(family, "F2");
    EXPECT_STREQ(family + 10, "Famille 2");
    EXPECT_EQ(PRDXCATX_InqRefFam(cat, "CD", "X1", 0, family), 0);
    EXPECT_STREQ(family, "");
}

TEST_F(ExportsTest, WalksTheReferencesOfAManufacturerAndAFamily)
{
    char out[18] = {};
    struct Case {
        int kind;  // 0 next, 1 previous, 2 next of family F1
        const char* from;
        int result;
        const char* answer;
    };
    const Case cases[] = {
        {0, "", 0, "R1"},   {0, "R1", 0, "R2"},   {0, "R3", 400, "R3"}, {1, "", 0, "R3"},
        {1, "R2", 0, "R1"}, {1, "R1", 402, "R1"}, {2, "", 0, "R1"},     {2, "R2", 0, "R3"},
        {2, "R3", 400, "R3"},
    };
    for (const Case& c : cases) {
        std::memset(out, 'x', sizeof out);
        const SHORT result = c.kind == 0   ? PRDXCATX_GetNextRef(cat, "AB", c.from, out)
                             : c.kind == 1 ? PRDXCATX_GetPrevRef(cat, "AB", c.from, out)
                                           : PRDXCATX_GetNextFamRef(cat, "AB", "F1", c.from, out);
        EXPECT_EQ(result, c.result) << c.kind << " from '" << c.from << "'";
        EXPECT_STREQ(out, c.answer) << c.kind << " from '" << c.from << "'";
    }
    EXPECT_EQ(PRDXCATX_GetNextFamRef(cat, "AB", "F9", "", out), -409);
    SHORT count = 0;
    EXPECT_EQ(PRDXCATX_InqNbRef(cat, &count), 0);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(PRDXCATX_InqNbRefFabr(cat, "AB", &count), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(PRDXCATX_InqNbRefFam(cat, "AB", "F1", &count), 0);
    EXPECT_EQ(count, 3);

    // From a reference of another family, or of none, a family walk has nowhere to go.
    ASSERT_EQ(PRDXADD_ArtCreate(cat, "AB", "F2", "S1", 0, nullptr), 0);
    ASSERT_EQ(PRDXADD_ArtCreate(cat, "AB", "", "S2", 0, nullptr), 0);
    for (const char* from : {"S1", "S2"}) {
        EXPECT_EQ(PRDXCATX_GetNextFamRef(cat, "AB", "F1", from, out), 400) << from;
        EXPECT_STREQ(out, from);
    }
}

TEST_F(ExportsTest, FamilyChangesMoveReferencesAndTitles)
{
    // To the code of another family: the references move and the old family goes.
    EXPECT_EQ(PRDXADD_FamModify(cat, "AB", "F1", "F2", "Nouveau titre", 0, nullptr), 0);
    SHORT count = 0;
    EXPECT_EQ(PRDXCATX_InqNbFam(cat, "AB", &count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(PRDXCATX_InqNbRefFam(cat, "AB", "F2", &count), 0);
    EXPECT_EQ(count, 3);
    char title[46] = {};
    EXPECT_EQ(PRDXADD_FamInqTtl(cat, "AB", "F2", title), 0);
    EXPECT_STREQ(title, "Nouveau titre");
    // To a free code without a title: the title follows the family.
    EXPECT_EQ(PRDXADD_FamModify(cat, "AB", "F2", "F3", "", 0, nullptr), 0);
    EXPECT_EQ(PRDXADD_FamInqTtl(cat, "AB", "F3", title), 0);
    EXPECT_STREQ(title, "Nouveau titre");
    EXPECT_EQ(PRDXADD_FamInqTtl(cat, "AB", "F2", title), -31);

    std::vector<uint8_t> families(2 * PRDX_FAMILY_ENTRY_SIZE);
    EXPECT_EQ(PRDXCATX_InqFam(cat, "AB", 0, 2, &count, families.data()), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(textAt(families, 0), "F3");

    // A manufacturer's code never changes; its title does.
    EXPECT_EQ(PRDXADD_FabrModify(cat, "AB", "AC", "Autre", 0, nullptr), -31);
    EXPECT_EQ(PRDXADD_FabrModify(cat, "AB", "AB", "Autre", 0, nullptr), 0);
    char fabrTitle[60] = {};
    EXPECT_EQ(PRDXADD_FabrInqTtl(cat, "AB", fabrTitle), 0);
    EXPECT_STREQ(fabrTitle, "Autre");

    EXPECT_EQ(PRDXADD_FabrDelete(cat, "AB"), 0);
    EXPECT_EQ(PRDXCATX_InqNbRef(cat, &count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(PRDXADD_FabrInqTtl(cat, "AB", fabrTitle), -21);
}

TEST_F(ExportsTest, DataTypeListsWithResourceNamesAndVisibility)
{
    std::ofstream(folder.path() + "/res.ini") << "[A_DATA]\n0010=Intensite\n0012=Texte\n[K_A_DATA]\n0012=Designation\n"
                                                 "[A_UNIT]\n0010=A\n";
    ASSERT_EQ(PRDXADD_SetResource(cat, "K", (folder.path() + "/res.ini").c_str()), 0);
    std::vector<uint8_t> entries(3 * PRDX_DATATYPE_LONG_SIZE);
    SHORT count = 0;
    EXPECT_EQ(PRDXCATX_InqRefDataTyp2(cat, 2, &count, entries.data()), -202);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(PRDXCATX_InqRefDataTyp2(cat, 3, &count, entries.data()), 0);
    EXPECT_EQ(textAt(entries, 2), "Intensite");
    EXPECT_EQ(textAt(entries, 34), "A");
    EXPECT_EQ(textAt(entries, 2 * PRDX_DATATYPE_LONG_SIZE + 2), "Designation");

    EXPECT_EQ(PRDXCATX_SetVisDataTyp(cat, 10, 0), 0);
    EXPECT_EQ(PRDXCATX_SetVisDataTyp(cat, 10, 0), 0);  // already hidden: unchanged
    EXPECT_EQ(PRDXCATX_SetVisDataTyp(cat, 99, 0), -450);
    std::vector<uint8_t> shortEntries(3 * PRDX_DATATYPE_SHORT_SIZE);
    EXPECT_EQ(PRDXCATX_InqRefDataTyp(cat, 3, &count, shortEntries.data()), 0);
    EXPECT_EQ(foundation::loadU16(&shortEntries[34]), 102);

    WORD structCount = 0;
    std::vector<uint8_t> structure(3 * PRDX_STRUCT_ENTRY_SIZE);
    EXPECT_EQ(PRDXADD_ArtInqStruct(cat, 0, &structCount, structure.data()), -15);
    EXPECT_EQ(structCount, 3);
    structCount = 0;
    EXPECT_EQ(PRDXADD_FamInqStruct(cat, 0, &structCount, structure.data()), -15);
    EXPECT_EQ(structCount, 0);
    EXPECT_EQ(PRDXADD_ArtInqStruct(cat, 3, &structCount, structure.data()), 0);
    EXPECT_EQ(textAt(structure, 6), "Intensite");
    EXPECT_EQ(textAt(structure, 48), "1.5");

    std::vector<uint8_t> info(PRDX_INFO_ENTRY_SIZE);
    foundation::storeU16(&info[0], 1);
    std::strcpy(reinterpret_cast<char*>(&info[2]), "Nouveau");
    EXPECT_EQ(PRDXCATX_SetInfo(cat, 1, info.data()), 0);
    std::fill(info.begin(), info.end(), 0);
    EXPECT_EQ(PRDXCATX_InqInfo(cat, 1, &count, info.data()), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(textAt(info, 2), "Nouveau");
}

TEST_F(ExportsTest, SeveralDatabasesAnswerTogether)
{
    // An identical first database is reused whatever the count: close, then open two.
    ASSERT_EQ(openAdditional(cat, 1, {a, b}), 0);
    EXPECT_EQ(prdx::prdxApp()->FindCat(cat)->GetDbCount(), 1);
    ASSERT_EQ(PRDXADD_AdmCloseCat(cat), 0);
    ASSERT_EQ(openAdditional(cat, 1, {a, b}), 0);
    EXPECT_EQ(PRDXADD_FabrCreate(cat, "GH", "Deux", 0, nullptr), 0);
    SHORT count = 0;
    EXPECT_EQ(PRDXCATX_InqNbFabr(cat, &count), 0);
    EXPECT_EQ(count, 3 + 1);
    std::vector<uint8_t> fabrs(4 * PRDX_FABR_ENTRY_SIZE);
    EXPECT_EQ(PRDXCATX_InqFabr(cat, 3, &count, fabrs.data()), -15);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(PRDXCATX_InqFabr(cat, 4, &count, fabrs.data()), 0);
    EXPECT_EQ(textAt(fabrs, 3 * PRDX_FABR_ENTRY_SIZE), "GH");
    // The family's manufacturer exists in the first database only: its entries come
    // before the second database refuses.
    std::vector<uint8_t> entries(2 * PRDX_DATA_ENTRY_SIZE);
    WORD n = 0;
    EXPECT_EQ(PRDXADD_FamInqData(cat, "AB", "F1", 2, &n, entries.data()), -21);
    EXPECT_EQ(textAt(entries, 6), "24.00");
    char title[60] = {};
    EXPECT_EQ(PRDXADD_FabrInqTtl(cat, "GH", title), 0);
    EXPECT_STREQ(title, "Deux");
}

// An article is created on every database or on none: a value refused by the second
// database takes back the reference the first one created, and the retry succeeds.
TEST_F(ExportsTest, ArticleCreationIsAllOrNothingOverTheDatabases)
{
    ASSERT_EQ(PRDXADD_AdmCloseCat(cat), 0);
    ASSERT_EQ(openAdditional(cat, 1, {a, b}), 0);
    ASSERT_EQ(PRDXADD_FabrCreate(cat, "GH", "Deux", 0, nullptr), 0);
    const auto goodA = dataEntry("A", 10, "1,25");
    const auto badB = dataEntry("B", 10, "abc");
    std::vector<uint8_t> entries(goodA);
    entries.insert(entries.end(), badB.begin(), badB.end());
    EXPECT_EQ(PRDXADD_ArtCreate(cat, "GH", "", "Z1", 2, entries.data()), -13);
    uint8_t value[2] = {};
    EXPECT_EQ(PRDXCATX_GetRefOneData(cat, "GH", "Z1", 10, value), -400) << "the first database kept the reference";

    const auto goodB = dataEntry("B", 10, "2,5");
    std::copy(goodB.begin(), goodB.end(), entries.begin() + PRDX_DATA_ENTRY_SIZE);
    EXPECT_EQ(PRDXADD_ArtCreate(cat, "GH", "", "Z1", 2, entries.data()), 0);
    EXPECT_EQ(PRDXCATX_GetRefOneData(cat, "GH", "Z1", 10, value), 0);
    EXPECT_EQ(foundation::loadU16(value), 125);
    EXPECT_EQ(PRDXADD_ArtDelete(cat, "GH", "Z1"), 0);
}

TEST_F(ExportsTest, TransactionsOfTheCallerCommitOrDiscardSeveralWrites)
{
    ASSERT_EQ(PRDXCATX_AdmCloseCat(cat), -2);  // opened by the other family
    ASSERT_EQ(PRDXADD_AdmCloseCat(cat), 0);
    ASSERT_EQ(PRDXCATX_AdmOpenCat(cat, 1, description("A", "CAT", a).data()), 0);
    const uint8_t value[2] = {5, 0};
    EXPECT_EQ(PRDXCATX_Transaction(cat, 0), 0);
    EXPECT_EQ(PRDXCATX_SetRefData(cat, "AB", "R1", 10, value), 0);
    EXPECT_EQ(PRDXCATX_SetRefData(cat, "AB", "R2", 10, value), 0);
    EXPECT_EQ(PRDXCATX_Transaction(cat, 2), 0);
    uint8_t read[2] = {};
    EXPECT_EQ(PRDXCATX_GetRefOneData(cat, "AB", "R1", 10, read), 0);
    EXPECT_EQ(foundation::loadU16(read), 150);
    EXPECT_EQ(PRDXCATX_Transaction(cat, 5), 0);
}

TEST_F(ExportsTest, ABatchKeepsEveryWriteOnItsOwnAndAClosedCatalogueKeepsItsPart)
{
    for (const bool closeFirst : {false, true}) {
        SCOPED_TRACE(closeFirst);
        const char* codes[] = {closeFirst ? "KL" : "GH", closeFirst ? "MN" : "IJ"};
        {
            VistaCommitBatch batch;
            ASSERT_TRUE(batch.AddCatalogue(cat));
            EXPECT_FALSE(batch.AddCatalogue(cat)) << "a task joins one batch at a time";
            EXPECT_FALSE(batch.AddCatalogue(cat + 1)) << "no catalogue under that number";
            EXPECT_EQ(PRDXADD_FabrCreate(cat, codes[0], "Un", 0, nullptr), 0);
            EXPECT_EQ(PRDXADD_FabrCreate(cat, "AB", "x", 0, nullptr), -21) << "refused, and undone alone";
            EXPECT_EQ(PRDXADD_FabrCreate(cat, codes[1], "Deux", 0, nullptr), 0);
            if (closeFirst) {
                ASSERT_EQ(PRDXADD_AdmCloseCat(cat), 0);
            }
            EXPECT_EQ(batch.End(), 0);
        }
        if (!closeFirst) prdx::prdxApp()->ExitInstance();
        ASSERT_EQ(openAdditional(cat, 1, {a}), 0);
        char title[64] = {};
        EXPECT_EQ(PRDXADD_FabrInqTtl(cat, codes[0], title), 0);
        EXPECT_STREQ(title, "Un");
        EXPECT_EQ(PRDXADD_FabrInqTtl(cat, codes[1], title), 0);
        EXPECT_STREQ(title, "Deux");
        EXPECT_EQ(PRDXADD_FabrInqTtl(cat, "AB", title), 0);
        EXPECT_STREQ(title, "Fabricant AB");
    }
}

// A value's word count is fixed by its value-type code; a value type whose stored size
// disagrees with its code is damage, never a byte count for the caller's buffer.
TEST(ValueSizes, ComeFromTheCodeAndADisagreeingStoredSizeIsRefused)
{
    const int storedSizes[] = {2, 0, 1, 4, 32, 0xFFFE};
    for (int size : storedSizes) {
        TempFolder folder;
        std::vector<ValueTypeSpec> valueTypes = standardValueTypes();
        valueTypes[0].size = size;  // code 2: one word
        ASSERT_TRUE(createCatalogue(folder.path(), standardDataTypes(), valueTypes));
        ASSERT_EQ(openAdditional(7, 1, {folder.path()}), 0);
        ASSERT_EQ(PRDXADD_FabrCreate(7, "AB", "", 0, nullptr), 0);
        ASSERT_EQ(PRDXADD_ArtCreate(7, "AB", "", "R1", 0, nullptr), 0);
        const int expected = size == 2 ? 0 : PRDX_ERR_DATA_TYPE;
        uint8_t buffer[64];
        std::memset(buffer, 0xAA, sizeof buffer);
        EXPECT_EQ(PRDXCATX_GetRefOneData(7, "AB", "R1", 10, buffer), expected) << size;
        for (size_t i = 2; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], 0xAA) << "byte " << i << ", stored size " << size;
        EXPECT_EQ(PRDXCATX_SetRefData(7, "AB", "R1", 10, buffer), expected) << size;
        prdx::prdxApp()->ExitInstance();
    }
}

namespace {

void runSql(const std::string& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

} // namespace

// A catalogue damaged behind the engine's back: the open and the walks that meet the
// damage end with a failure instead of running for ever.
TEST(DamagedCatalogue, OpensAndWalksEnd)
{
    struct Case {
        const char* name;
        const char* sql;
    };
    const Case cases[] = {
        // Every family chain's last member leads back to its first.
        {"family chain loop",
         "UPDATE rdm_members SET next = (SELECT first FROM rdm_owners o WHERE o.set_number = rdm_members.set_number "
         "AND o.owner = rdm_members.owner) WHERE set_number = 20001 AND next = 0"},
        // A data-type key entry naming address 2^32 + 1, address 1 once cut to 32 bits.
        {"data-type key beyond 32 bits", "INSERT INTO rdm_keys VALUES(2000, x'03E7', 4294967297)"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        ASSERT_TRUE(createCatalogue(folder.path()));
        ASSERT_EQ(openAdditional(7, 1, {folder.path()}), 0);
        ASSERT_EQ(PRDXADD_FabrCreate(7, "AB", "", 0, nullptr), 0);
        for (const char* fam : {"F1", "F2", "F3"}) ASSERT_EQ(PRDXADD_FamCreate(7, "AB", fam, "", 0, nullptr), 0);
        prdx::prdxApp()->ExitInstance();
        runSql(folder.path() + "/QBAC.dbd", c.sql);
        // The open builds its group table from the data types that it could read.
        EXPECT_EQ(openAdditional(7, 1, {folder.path()}), 0) << c.name;
        char out[18] = {};
        EXPECT_NE(PRDXCATX_GetNextFamRef(7, "AB", "F9", "", out), 0) << c.name;
        prdx::prdxApp()->ExitInstance();
    }
}
