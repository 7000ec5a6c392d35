// The assistant context and the help lookups of the catalogue's index files.
#include <gtest/gtest.h>

#include <windows.h>

#include "cnavi/config/assistant_context.h"
#include "cnavi/config/help_topics.h"
#include "nav_test_folder.h"

using cnavi::CAssistantContext;

TEST(AssistantContext, TheTemplateFolderEndsWithOneBackslash)
{
    CAssistantContext context;
    context.SetTemplateFolder("C:\\cat\\tpl");
    EXPECT_STREQ(context.GetTemplateFolder(), "C:\\cat\\tpl\\");
    context.SetTemplateFolder("C:\\cat\\tpl\\");
    EXPECT_STREQ(context.GetTemplateFolder(), "C:\\cat\\tpl\\");
}

TEST(AssistantContext, ResolvedHelpFilesNameTheirIndexFileBesideThem)
{
    const struct {
        const char* name;
        const char* folder;
        const char* help;
        const char* idr;
    } cases[] = {
        {"help.hlp", "C:\\cat", "C:\\cat\\help.hlp", "C:\\cat\\help.idr"},
        {"help.hlp", "C:\\cat\\", "C:\\cat\\help.hlp", "C:\\cat\\help.idr"},
        {"help", "C:\\cat", "C:\\cat\\help", "C:\\cat\\help.idr"},
        {"help", "C:\\cat.v2", "C:\\cat.v2\\help", "C:\\cat.v2\\help.idr"},
        {"", "C:\\cat", "C:\\cat\\", "C:\\cat\\.idr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.folder);
        CAssistantContext context;
        context.SetHelpFileName(1, c.name);
        EXPECT_FALSE(context.IsHelpResolved(1));
        context.ResolveHelpFiles(1, c.folder);
        EXPECT_TRUE(context.IsHelpResolved(1));
        EXPECT_FALSE(context.IsHelpResolved(0));
        EXPECT_STREQ(context.GetHelpFile(1), c.help);
        EXPECT_STREQ(context.GetIdrFile(1), c.idr);
    }
}

TEST(AssistantContext, IndexesOtherThanZeroAndOneHaveNothing)
{
    CAssistantContext context;
    context.SetHelpFileName(2, "x.hlp");
    context.ResolveHelpFiles(2, "C:\\cat");
    context.ResolveHelpFiles(-1, "C:\\cat");
    EXPECT_STREQ(context.GetHelpFile(2), "");
    EXPECT_STREQ(context.GetIdrFile(-1), "");
    EXPECT_FALSE(context.IsHelpResolved(2));
}

TEST(AssistantContext, StepsAreDroppedFromTheLastOne)
{
    CAssistantContext context;
    context.DropLastStep();
    context.AddStep(std::make_unique<std::vector<cnavi::StepChoice>>(std::vector<cnavi::StepChoice>{{1, 2}}));
    context.AddStep(nullptr);
    context.AddStep(std::make_unique<std::vector<cnavi::StepChoice>>(std::vector<cnavi::StepChoice>{{3, 4}, {5, 6}}));
    ASSERT_EQ(context.GetStepCount(), 3u);
    EXPECT_EQ(context.GetStep(1), nullptr);
    context.DropLastStep();
    ASSERT_EQ(context.GetStepCount(), 2u);
    context.DropLastStep();
    ASSERT_EQ(context.GetStepCount(), 1u);
    EXPECT_EQ(context.GetStep(0)->at(0).value, 2);
    context.FreeSteps();
    EXPECT_EQ(context.GetStepCount(), 0u);
    EXPECT_EQ(context.GetStep(0), nullptr);
    context.SetCalibration(2.5);
    EXPECT_EQ(context.GetCalibration(), 2.5);
}

class HelpFiles : public NavFolderTest {};

TEST_F(HelpFiles, TheNamesComeFromTheTasksSectionOfTheCatalogueIni)
{
    char windows[4096] = {};
    ::GetWindowsDirectory(windows, sizeof windows);
    write(std::string(windows) + "/CATX.INI", "[CNAVI]\nHELPG01=general.hlp\n[OTHER]\nHELPTL3=other.hlp\n");
    CAssistantContext context;
    context.ReadHelpFileNames("CNAVI");
    EXPECT_STREQ(context.GetHelpFile(0), "general.hlp");
    EXPECT_STREQ(context.GetHelpFile(1), "") << "an empty name: no help button";
    context.ResolveHelpFiles(0, "C:\\cat");
    EXPECT_STREQ(context.GetIdrFile(0), "C:\\cat\\general.idr");
}

TEST_F(HelpFiles, TheKeysAreInTheSectionWithAnEmptyName)
{
    const std::string idr = at("help.idr");
    write(idr, "[other]\nm_ABC_15=9\n[]\nm_ABC_15=1234\nm_ABC_16=12ab\nm_ABC_17=99999999999\nm_ABC_18=" +
                   std::string(70, '7') + "\n");
    const struct {
        const char* key;
        const char* text;
        BOOL number;
        DWORD topic;
    } cases[] = {
        {"m_ABC_15", "1234", 1, 1234},
        {"m_ABC_16", "12ab", 0, 0},
        {"m_ABC_17", "99999999999", 0, 0},
        {"m_ABC_18", "7777777777777777777777777777777777777777777777777777777777777777", 0, 0},
        {"m_XYZ_1", "", 0, 0},
        {"", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_STREQ(cnavi::HelpTopicText(idr.c_str(), c.key), c.text);
        DWORD topic = 0;
        EXPECT_EQ(cnavi::HelpTopicNumber(idr.c_str(), c.key, topic), c.number);
        EXPECT_EQ(topic, c.topic);
    }
    EXPECT_STREQ(cnavi::HelpTopicText(at("missing.idr").c_str(), "m_ABC_15"), "");
}

TEST(HelpKey, AModelsKeyIsItsCodeAndNumber)
{
    EXPECT_STREQ(cnavi::ModelHelpKey("ABC", 15), "m_ABC_15");
    EXPECT_STREQ(cnavi::ModelHelpKey("", 15), "");
    EXPECT_STREQ(cnavi::ModelHelpKey(nullptr, 15), "");
}
