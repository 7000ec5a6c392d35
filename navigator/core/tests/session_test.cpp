// A session's options, context text and files, through its exports.
#include "cnavi/cnavi_app.h"
#include "cnavi/cnavi_exports.h"
#include "cnavi/session.h"
#include "core_fixture.h"

#include <filesystem>

namespace {

class SessionTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        number = CNAVIM_Open();
        session = cnaviApp()->GetSession(number);
        ASSERT_NE(session, nullptr);
    }
    void TearDown() override
    {
        CNAVIM_Close(number);
        CoreTest::TearDown();
    }
    CConfigur& settings() { return session->GetSettings(); }

    LONG number = 0;
    CSession* session = nullptr;
};

TEST_F(SessionTest, TheTaskNamesAnExistingSettingsFile)
{
    EXPECT_EQ(CNAVIM_SetTask(number, "abc"), -1);
    EXPECT_STREQ(settings().GetIniFile(), "CNAVI.INI") << "nothing changes";
    writeSettings("ABC.INI", "[PARAM]\nRESOURCE=NAVRES\n");
    EXPECT_EQ(CNAVIM_SetTask(number, "abc"), 1);
    EXPECT_STREQ(settings().GetIniFile(), "ABC.INI");
    writeSettings("MY.INI", "[PARAM]\nRESOURCE=NAVRES\n");
    EXPECT_EQ(CNAVIM_SetTask(number, "my.ini"), 1);
    EXPECT_STREQ(settings().GetIniFile(), "MY.INI") << "no second extension";
    writeSettings("lower.ini", "[PARAM]\nRESOURCE=NAVRES\n");
    EXPECT_EQ(CNAVIM_SetTask(number, "lower"), 1) << "found as Windows would find it";
}

TEST_F(SessionTest, OptionSettersRefuseValuesOutOfTheirRanges)
{
    struct Case {
        const char* what;
        LONG answer, expected;
    };
    const Case cases[] = {
        {"SetMode 17", CNAVIM_SetMode(number, 17), -1},
        {"SetMode 16", CNAVIM_SetMode(number, 16), 1},
        {"SetQtyVis 1377", CNAVIM_SetQtyVis(number, 1377), -1},
        {"SetQtyVis 1369", CNAVIM_SetQtyVis(number, 1369), -1},
        {"SetQtyVis 1376", CNAVIM_SetQtyVis(number, 1376), 1},
        {"SetModeInterface 1279", CNAVIM_SetModeInterface(number, 1279), -1},
        {"SetModeInterface 1283", CNAVIM_SetModeInterface(number, 1283), 1},
        {"SetUseFctLabel 2", CNAVIM_SetUseFctLabel(number, 2), -1},
        {"SetUseStandard 2", CNAVIM_SetUseStandard(number, 2), -1},
        {"SetUseValidation 2", CNAVIM_SetUseValidation(number, 2), -1},
        {"SetUseValidation 1", CNAVIM_SetUseValidation(number, 1), 1},
        {"SetView", CNAVIM_SetView(number, 0x123), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.answer, c.expected) << c.what;
    EXPECT_EQ(settings().GetFlags(), 16);
    EXPECT_EQ(settings().GetQtyVisMode(), 1376u);
    EXPECT_EQ(settings().GetCatInterfaceMode(), 1283u);
    EXPECT_EQ(settings().GetUseValidation(), 1u);
    EXPECT_EQ(settings().GetModeInterface(), 0x123u);
    EXPECT_EQ(CNAVIM_SetViewQty(number, 0), 1);
    EXPECT_EQ(settings().GetQtyVisMode(), 1374u);
    EXPECT_EQ(CNAVIM_SetViewQty(number, 5), 1);
    EXPECT_EQ(settings().GetQtyVisMode(), 1371u);
}

TEST_F(SessionTest, StandardAttributesAreTheCallersRecordsKeptWithoutCopy)
{
    static const char records[3 * 68] = {};
    EXPECT_EQ(CNAVIM_SetStdAttr(number, ULONG_PTR(records), 3), 1);
    ULONG_PTR address = 0;
    DWORD count = 0;
    settings().GetStdAttr(address, count);
    EXPECT_EQ(address, ULONG_PTR(records)) << "a whole pointer, not its low 32 bits";
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(settings().GetUseStandard(), 1u);
}

TEST_F(SessionTest, TheContextTextCarriesItsFlag)
{
    char text[300] = "untouched";
    EXPECT_EQ(CNAVIM_GetContext(number, text), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(CNAVIM_SetLastContext(number), 0);
    EXPECT_EQ(CNAVIM_SetContext(number, "", 1), -1);
    EXPECT_EQ(CNAVIM_SetContext(number, nullptr, 1), -1);
    EXPECT_EQ(CNAVIM_SetContext(number, "X", 1), 1);
    EXPECT_EQ(CNAVIM_GetContext(number, text), 1);
    EXPECT_STREQ(text, "X,1");
    EXPECT_EQ(CNAVIM_SetContext(number, "Y", 0), 1);
    EXPECT_EQ(CNAVIM_GetContext(number, nullptr), 1) << "a null buffer is not filled";
    EXPECT_EQ(CNAVIM_SetLastContext(number), 1);
    EXPECT_EQ(CNAVIM_GetContext(number, text), 1);
    EXPECT_STREQ(text, "Y,0");
    const std::string longText(400, 'c');
    EXPECT_EQ(CNAVIM_SetContext(number, longText.c_str(), 0), 1);
    EXPECT_EQ(CNAVIM_GetContext(number, text), 1);
    EXPECT_EQ(std::strlen(text), 254u) << "at most 254 characters";
}

TEST_F(SessionTest, ResultFilesAreCreatedRemovedAndTheirFailuresAnswered)
{
    EXPECT_EQ(CNAVIM_SetResFile(number, at("missing/folder/r.res").c_str()), -1);
    EXPECT_EQ(CNAVIM_SetResFile(number, nullptr), 0) << "also when no file exists";
    const std::string first = at("first.res"), second = at("second.res");
    EXPECT_EQ(CNAVIM_SetResFile(number, first.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_EQ(CNAVIM_SetResFile(number, second.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(first)) << "the previous result file goes";
    EXPECT_EQ(CNAVIM_SetResFile(number, nullptr), 0);
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_EQ(CNAVIM_GetResFile(number, at("out.res").c_str()), -2) << "no results";
    EXPECT_FALSE(std::filesystem::exists(at("out.res"))) << "nothing written";
    EXPECT_EQ(CNAVIM_LoadResFile(number, nullptr), -1);
    EXPECT_EQ(CNAVIM_LoadResFile(number, at("none.res").c_str()), -1);
    EXPECT_EQ(CNAVIM_GetNbConfiguration(number), 0);
    char path[300] = "untouched";
    EXPECT_EQ(CNAVIM_GetInterfaceFile(number, nullptr), -1);
    EXPECT_EQ(CNAVIM_GetInterfaceFile(number, path), 1);
    EXPECT_STREQ(path, "");
}

TEST_F(SessionTest, TheConsultationListFileIsErasedWhenItExists)
{
    writeSettings("LIST.INI", "[PARAM]\nRESOURCE=NAVRES\nRESULT=" + at("list.lst") + "\n");
    ASSERT_EQ(CNAVIM_SetTask(number, "list"), 1);
    EXPECT_EQ(CNAVIM_EraseCurrentConsultationList(number), -1) << "missing";
    write(at("list.lst"), "x");
    EXPECT_EQ(CNAVIM_EraseCurrentConsultationList(number), 1);
    EXPECT_FALSE(std::filesystem::exists(at("list.lst")));
    writeSettings("LIST.INI", "[PARAM]\nRESOURCE=NAVRES\n");
    EXPECT_EQ(CNAVIM_EraseCurrentConsultationList(number), -1) << "no name";
}

TEST_F(SessionTest, TheWindowPositionGoesToTheSettingsFile)
{
    writeSettings("POS.INI", "[PARAM]\nRESOURCE=NAVRES\nMAXIMIZE=1\n");
    ASSERT_EQ(CNAVIM_SetTask(number, "pos"), 1);
    EXPECT_EQ(CNAVIM_SetWindowPosition(number, 10, -20, 300, 400), 1);
    EXPECT_EQ(::GetPrivateProfileInt("POSCST", "X", 0, "POS.INI"), 10u);
    EXPECT_EQ(int(::GetPrivateProfileInt("POSCST", "Y", 0, "POS.INI")), -20);
    EXPECT_EQ(::GetPrivateProfileInt("POSCST", "CX", 0, "POS.INI"), 300u);
    EXPECT_EQ(::GetPrivateProfileInt("POSCST", "CY", 0, "POS.INI"), 400u);
    EXPECT_EQ(::GetPrivateProfileInt("PARAM", "MAXIMIZE", 5, "POS.INI"), 0u);
}

TEST_F(SessionTest, TheHierarchyFileNeedsAFileAndAKnownMarket)
{
    const std::string install = buildSamples();
    writeSettings("HIER.INI", "[PARAM]\nRESOURCE=NAVRES\n[PATH]\nBASES=" + install + "/asi\n[BASES]\nCODES=GH\n");
    ASSERT_EQ(CNAVIM_SetTask(number, "hier"), 1);
    const std::string file = at("hier.txt");
    write(file, "x");
    CString path, code, label;
    EXPECT_EQ(CNAVIM_SetHierachyFile(number, nullptr, nullptr, nullptr), 2);
    settings().GetHierarchyFile(path, code, label);
    EXPECT_TRUE(path.IsEmpty() && code.IsEmpty());
    EXPECT_STREQ(label, "Standard hierarchy") << "string 32766";
    EXPECT_EQ(CNAVIM_SetHierachyFile(number, at("none.txt").c_str(), "GH", "L"), -1);
    EXPECT_EQ(CNAVIM_SetHierachyFile(number, file.c_str(), "XX", "L"), -2);
    EXPECT_EQ(CNAVIM_SetHierachyFile(number, file.c_str(), "gh", "Mine"), 1);
    settings().GetHierarchyFile(path, code, label);
    EXPECT_EQ(std::string(path), file);
    EXPECT_STREQ(label, "Mine");
    EXPECT_EQ(settings().GetBaseCount(), 1) << "the bases were opened on the way";
}

} // namespace
