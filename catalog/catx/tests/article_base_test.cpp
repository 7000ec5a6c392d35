// The article bases: the forwarding exports against the article database called directly,
// the task-file folders, the modes, refused codes and the reference search.
#include "connected_fixture.h"

#include "catx/res_bloc_add.h"

#include <cstring>
#include <filesystem>
#include <functional>

namespace {

using namespace catx_test;

constexpr LONG directNumber = 77;
constexpr SHORT designation = 15;
constexpr SHORT addressType = 11;

class ArticleBase : public ConnectedFixture {
protected:
    void SetUp() override
    {
        ConnectedFixture::SetUp();
        CatxArticleOpenRecord record{};
        strcpy(record.base, "ART");
        strcpy(record.task, "DIRECT");
        strcpy(record.folder, install.folder("asi/art").c_str());
        strcpy(record.taskFile, install.folder("direct.taf").c_str());
        strcpy(record.logFile, install.folder("direct.log").c_str());
        ASSERT_EQ(PRDXCATX_AdmOpenCat(directNumber, 0, &record), 0);
    }
    void TearDown() override
    {
        PRDXCATX_AdmCloseCat(directNumber);
        ConnectedFixture::TearDown();
    }
    std::string tafFolder(const std::string& root, const char* catalogue, const char* base)
    {
        return root + "/" + catalogue + "/" + base;
    }
};

// One inquiry through both doors: the answer and what it wrote.
struct ForwardedInquiry {
    const char* what;
    std::function<std::string(bool viaCatx, LONG number)> call;
};

std::string answer(short result, const void* out, size_t size)
{
    std::string bytes(static_cast<const char*>(out), size);
    return std::to_string(result) + ":" + bytes;
}

TEST_F(ArticleBase, EveryInquiryForwardsToTheArticleDatabase)
{
    const ForwardedInquiry cases[] = {
        {"GetRefOneData", [](bool c, LONG n) {
             char text[64] = {};
             const short r = c ? CATX_ArtGetRefOneData("ASI", "ART", "ASI", "ZD-4I", designation, text)
                               : PRDXCATX_GetRefOneData(n, "ASI", "ZD-4I", designation, text);
             return answer(r, text, sizeof text);
         }},
        {"GetRefTwoData", [](bool c, LONG n) {
             char a[64] = {}, b[64] = {};
             const short r = c ? CATX_ArtGetRefTwoData("ASI", "ART", "ASI", "ZD-4I", designation, addressType, a, b)
                               : PRDXCATX_GetRefTwoData(n, "ASI", "ZD-4I", designation, addressType, a, b);
             return answer(r, a, sizeof a) + answer(0, b, sizeof b);
         }},
        {"GetRefThreeData", [](bool c, LONG n) {
             char a[64] = {}, b[64] = {}, d[64] = {};
             const short r = c ? CATX_ArtGetRefThreeData("ASI", "ART", "ASI", "ZD-4O", 10, 11, 15, a, b, d)
                               : PRDXCATX_GetRefThreeData(n, "ASI", "ZD-4O", 10, 11, 15, a, b, d);
             return answer(r, a, sizeof a) + answer(0, b, sizeof b) + answer(0, d, sizeof d);
         }},
        {"unknown reference", [](bool c, LONG n) {
             char text[64] = {};
             const short r = c ? CATX_ArtGetRefOneData("ASI", "ART", "ASI", "NONE", designation, text)
                               : PRDXCATX_GetRefOneData(n, "ASI", "NONE", designation, text);
             return answer(r, text, sizeof text);
         }},
        {"InqRefDataTyp", [](bool c, LONG n) {
             BYTE out[36 * 8] = {};
             SHORT count = 0;
             const short r = c ? CATX_ArtInqRefDataTyp("ASI", "ART", 8, &count, out) : PRDXCATX_InqRefDataTyp(n, 8, &count, out);
             return answer(r, out, sizeof out) + std::to_string(count);
         }},
        {"InqRefDataTyp2", [](bool c, LONG n) {
             BYTE out[44 * 8] = {};
             SHORT count = 0;
             const short r = c ? CATX_ArtInqRefDataTyp2("ASI", "ART", 8, &count, out) : PRDXCATX_InqRefDataTyp2(n, 8, &count, out);
             return answer(r, out, sizeof out) + std::to_string(count);
         }},
        {"InqNbRef", [](bool c, LONG n) {
             SHORT count = 0;
             const short r = c ? CATX_ArtInqNbRef("ASI", "ART", &count) : PRDXCATX_InqNbRef(n, &count);
             return answer(r, &count, sizeof count);
         }},
        {"InqNbRefFabr", [](bool c, LONG n) {
             SHORT count = 0;
             const short r = c ? CATX_ArtInqNbRefFabr("ASI", "ART", "ASI", &count) : PRDXCATX_InqNbRefFabr(n, "ASI", &count);
             return answer(r, &count, sizeof count);
         }},
        {"InqFabr", [](bool c, LONG n) {
             BYTE out[36 * 4] = {};
             SHORT count = 0;
             const short r = c ? CATX_ArtInqFabr("ASI", "ART", 4, &count, out) : PRDXCATX_InqFabr(n, 4, &count, out);
             return answer(r, out, sizeof out) + std::to_string(count);
         }},
        {"InqNbFam", [](bool c, LONG n) {
             SHORT count = 0;
             const short r = c ? CATX_ArtInqNbFam("ASI", "ART", "ASI", &count) : PRDXCATX_InqNbFam(n, "ASI", &count);
             return answer(r, &count, sizeof count);
         }},
        {"InqFam", [](bool c, LONG n) {
             BYTE out[58 * 12] = {};
             SHORT count = 0;
             const short r = c ? CATX_ArtInqFam("ASI", "ART", "ASI", 0, 12, &count, out) : PRDXCATX_InqFam(n, "ASI", 0, 12, &count, out);
             return answer(r, out, sizeof out) + std::to_string(count);
         }},
        {"InqRefFam", [](bool c, LONG n) {
             BYTE out[58] = {};
             const short r = c ? CATX_ArtInqRefFam("ASI", "ART", "ASI", "ZD-4I", 0, out) : PRDXCATX_InqRefFam(n, "ASI", "ZD-4I", 0, out);
             return answer(r, out, sizeof out);
         }},
        {"GetNextRef", [](bool c, LONG n) {
             char out[32] = {};
             const short r = c ? CATX_ArtGetNextRef("ASI", "ART", "ASI", "ZD-4I", out) : PRDXCATX_GetNextRef(n, "ASI", "ZD-4I", out);
             return answer(r, out, sizeof out);
         }},
        {"GetPrevRef", [](bool c, LONG n) {
             char out[32] = {};
             const short r = c ? CATX_ArtGetPrevRef("ASI", "ART", "ASI", "ZD-4I", out) : PRDXCATX_GetPrevRef(n, "ASI", "ZD-4I", out);
             return answer(r, out, sizeof out);
         }},
        {"GetNextFamRef", [](bool c, LONG n) {
             char out[32] = {};
             const short r = c ? CATX_ArtGetNextFamRef("ASI", "ART", "ASI", "DIGITAL", "ZD-4I", out)
                               : PRDXCATX_GetNextFamRef(n, "ASI", "DIGITAL", "ZD-4I", out);
             return answer(r, out, sizeof out);
         }},
        {"InqNbFabr, family and manufacturer data types", [](bool c, LONG n) {
             SHORT a = 0, b = 0, d = 0;
             const short r = c ? short(CATX_ArtInqNbFabr("ASI", "ART", &a) + CATX_ArtInqNbFamDataTyp("ASI", "ART", &b) +
                                       CATX_ArtInqNbFabrDataTyp("ASI", "ART", &d))
                               : short(PRDXCATX_InqNbFabr(n, &a) + PRDXCATX_InqNbFamDataTyp(n, &b) + PRDXCATX_InqNbFabrDataTyp(n, &d));
             return std::to_string(r) + ":" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(d);
         }},
    };
    for (const ForwardedInquiry& c : cases) EXPECT_EQ(c.call(true, 0), c.call(false, directNumber)) << c.what;
    char text[64] = {};
    ASSERT_EQ(CATX_ArtGetRefOneData("ASI", "ART", "ASI", "ZD-4I", designation, text), 0);
    EXPECT_STREQ(text, "Esclave TOR 4 entr\xE9" "es IP67");
}

TEST_F(ArticleBase, WritingExportsOpenTheBaseForWritingAfterAReadingOne)
{
    PRDXCATX_AdmCloseCat(directNumber); // a base open elsewhere cannot be written
    char text[64] = {};
    ASSERT_EQ(CATX_ArtGetRefOneData("ASI", "ART", "ASI", "ZD-4I", designation, text), 0);
    char value[128] = "Renamed slave"; // the value in the data type's stored form, whole
    ASSERT_EQ(CATX_ArtSetRefData("ASI", "ART", "ASI", "ZD-4I", designation, value), 0);
    ASSERT_EQ(CATX_ArtGetRefOneData("ASI", "ART", "ASI", "ZD-4I", designation, text), 0);
    EXPECT_STREQ(text, "Renamed slave");
    EXPECT_EQ(CATX_ArtTransaction("ASI", "ART", 0), 0);
    EXPECT_EQ(CATX_ArtCreateRef("ASI", "ART", "ASI", "DIGITAL", "ZD-NEW"), 0);
    EXPECT_EQ(CATX_ArtTransaction("ASI", "ART", 1), 0);
    SHORT after = 0;
    ASSERT_EQ(CATX_ArtInqNbRef("ASI", "ART", &after), 0);
    EXPECT_EQ(after, 26) << "the sample's 25 references and the new one";
}

TEST_F(ArticleBase, TaskFilesGoUnderTheTaskFileFolderMadeOnFirstUse)
{
    SHORT count = 0;
    // Without TAF: the Windows folder.
    ASSERT_EQ(CATX_ArtInqNbRef("ASI", "ART", &count), 0);
    EXPECT_TRUE(std::filesystem::is_directory(tafFolder(windowsFolder(), "ASI", "ART")));

    // A TAF written while the task runs is honoured at the next call; the chapter's base
    // goes under the chapter's code.
    const std::string taf = install.folder("taf");
    std::filesystem::create_directory(taf);
    writeIni({"[TEST]", "PATH=" + install.path(), "RESSOURCE=catx.res", "[COMMON]", "TAF=" + taf + "/"});
    ASSERT_EQ(CATX_ArtInqNbRef("C1", "CA1", &count), 0);
    EXPECT_TRUE(std::filesystem::is_directory(tafFolder(taf, "C1", "CA1")));
    ASSERT_EQ(CATX_ArtInqNbRef("ASI", "ART", &count), 0);
    EXPECT_TRUE(std::filesystem::is_directory(tafFolder(taf, "ASI", "ART")));

    // A folder that cannot be made.
    writeIni({"[TEST]", "PATH=" + install.path(), "RESSOURCE=catx.res", "[COMMON]", "TAF=" + install.folder("catx.res") + "/"});
    EXPECT_EQ(CATX_ArtInqNbRef("ASI", "ART", &count), -901);
}

TEST_F(ArticleBase, CodesThatWouldLeaveTheTaskFileFolderAreRefused)
{
    const std::string taf = install.folder("taf");
    std::filesystem::create_directory(taf);
    writeIni({"[TEST]", "PATH=" + install.path(), "RESSOURCE=catx.res", "[COMMON]", "TAF=" + taf + "/"});
    struct Case {
        const char* catalogue;
        const char* base;
    };
    const Case cases[] = {{"..", "ART"}, {".", "ART"}, {"A/B", "ART"}, {"A\\B", "ART"}, {"C:", "ART"},
                          {"ASI", ".."}, {"ASI", "."},   {"ASI", "/X"},  {"ASI", "X\\"}, {"ASI", "D:"}};
    for (const Case& c : cases) {
        SHORT count = 0;
        EXPECT_EQ(CATX_ArtInqNbRef(c.catalogue, c.base, &count), -201) << c.catalogue << " " << c.base;
    }
    EXPECT_TRUE(std::filesystem::is_empty(taf)) << "no folder was made";
}

TEST_F(ArticleBase, BasesThatTheListDoesNotHoldOrThatLackTheirDictionary)
{
    SHORT count = 0;
    EXPECT_EQ(CATX_ArtInqNbRef("ASI", "XYZ", &count), -201);
    EXPECT_EQ(CATX_ArtInqNbRef("ZZZ", "ART", &count), -201);
    EXPECT_EQ(CATX_ArtInqNbRef("C1", "ART", &count), -201) << "ART belongs to the catalogue, not the chapter";
    ASSERT_TRUE(std::filesystem::remove(install.folder("asi/c1/art/QBAC.dbd")));
    EXPECT_EQ(CATX_ArtInqNbRef("C1", "CA1", &count), -320);
    EXPECT_EQ(CATX_ArtSetDataDate("C1", "CA1", 1, 2026, 12, 15), -320);
    EXPECT_EQ(CATX_CtrlDesactivDbms(), 0);
    EXPECT_EQ(CATX_ArtInqNbRef("ASI", "ART", &count), -2);
}

class ArticleSearch : public ArticleBase {
protected:
    void SetUp() override
    {
        ArticleBase::SetUp();
        // The database layer reads the base itself: nobody else may hold it open.
        PRDXCATX_AdmCloseCat(directNumber);
    }
    // The references that the database layer's search finds, read directly.
    std::vector<std::string> direct(WORD index, WORD type, WORD qualifier, const void* value, short* status = nullptr)
    {
        CFindCritBloc request;
        request.Init(1, index, type, 1);
        request.AddValue(value, qualifier);
        CResBlocAddRef result;
        const short found = BLBX_AdsFindRef(task()->GetDbaSession(), 1, "ASI", "", "ART", request.Build(),
                                            BLBX_ALLOCATE, result.GetResultSizePtr(), result.GetResultPtr());
        if (status != nullptr)
            *status = found;
        else
            EXPECT_GE(found, 0);
        CStringArray references;
        result.FindRefs(references, value, qualifier, type);
        return strings(references);
    }
};

TEST_F(ArticleSearch, ReferencesFoundByOneValue)
{
    const char* value = "A/B";
    const std::vector<std::string> expected = direct(addressType, 9, 8, value);
    ASSERT_EQ(expected.size(), 3u);
    CatxSearchResultRecord records[4];
    memset(records, 0xAA, sizeof records);
    WORD count = 0;
    ASSERT_EQ(CATX_ArtSearchRefData("ASI", "ART", addressType, 9, 8, value, 1, 4, records, &count), 0);
    ASSERT_EQ(count, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(records[i].catalogue, "ASI");
        EXPECT_EQ(std::string(records[i].reference), expected[i]);
    }
    memset(records, 0xAA, sizeof records);
    ASSERT_EQ(CATX_ArtSearchRefData("ASI", "ART", addressType, 9, 8, value, 1, 1, records, &count), 0);
    EXPECT_EQ(count, 3) << "the count may exceed the capacity";
    EXPECT_EQ(BYTE(records[1].catalogue[0]), 0xAA) << "one record written";
    ASSERT_EQ(CATX_ArtSearchRefData("ASI", "ART", addressType, 9, 8, value, 1, 4, nullptr, &count), 0);
    EXPECT_EQ(count, 3);
}

TEST_F(ArticleSearch, ValuesAndCodesOutsideTheirSets)
{
    const char* value = "STD";
    struct Case {
        const char* catalogue;
        WORD type;
        WORD qualifier;
        const void* value;
        short result;
    };
    const Case cases[] = {
        {"ASI", 0, 8, value, 0},     {"ASI", 10, 8, value, 0},  {"ASI", 9, 9, value, -804},
        {"ASI", 9, 8, nullptr, -804}, {"ZZZ", 9, 8, value, -201},
        {"ASI", 9, 8, "a text of thirty-two characters!", -804},
    };
    for (const Case& c : cases) {
        WORD count = 9;
        EXPECT_EQ(CATX_ArtSearchRefData(c.catalogue, "ART", addressType, c.type, c.qualifier, c.value, 1, 4, nullptr, &count),
                  c.result)
            << c.catalogue << " type " << c.type << " qualifier " << c.qualifier;
        EXPECT_EQ(count, 0);
    }
}

TEST_F(ArticleSearch, EveryValueTypeReachesTheSearch)
{
    // Each value reaches the layer in its type's form; the layer refuses a type that the
    // data item does not have, which the export reports as a failed search.
    const WORD word = 45;
    const DWORD dword = 45;
    const float single = 45.0f;
    const double dbl = 45.0;
    const WORD date[3] = {2026, 12, 15};
    const BOOL flag = TRUE;
    const void* values[] = {&word, &word, &dword, &dword, &single, &dbl, date, &flag, "45"};
    for (WORD type = 1; type <= 9; ++type) {
        short status = 0;
        const std::vector<std::string> expected = direct(10, type, 0, values[type - 1], &status);
        WORD count = 9;
        EXPECT_EQ(CATX_ArtSearchRefData("ASI", "ART", 10, type, 0, values[type - 1], 1, 0, nullptr, &count),
                  status < 0 ? -401 : 0)
            << type;
        EXPECT_EQ(count, expected.size()) << type;
    }
}

} // namespace
