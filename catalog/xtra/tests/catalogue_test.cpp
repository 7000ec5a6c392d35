// The catalogue and application objects: open and close statuses, identity, column
// views, the tree state file, captions and the database file checks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "xtra/db_record.h"
#include "xtra/xtra_app.h"

using namespace xtratest;

namespace {

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override { database = folder.sub("db"); }

    short open(CAddCatalogue& catalogue, const char* mode = "x", const std::string& code = "USR",
               const std::string& taskBase = "TST")
    {
        const std::vector<BYTE> request =
            openRequest(code, taskBase, database, folder.path() + "/", folder.path() + "/second.log", folder.path());
        return catalogue.Open(request.data(), 0, nullptr, mode, 0);
    }

    TempFolder folder;
    std::string database;
};

TEST_F(Catalogue, OpenStatusesByCase)
{
    struct Case {
        const char* name;
        Texts texts;
        bool root;
        const char* mode;
        std::string code;
        short status;
    };
    Texts fix = standardTexts();
    fix[40] = "Fix";
    fix[41] = "2";
    Texts levels = standardTexts();
    levels[42] = "4";
    levels[43] = "3";
    const Case cases[] = {
        {"open writable", standardTexts(), true, "x", "USR", 0},
        {"open read-only", standardTexts(), true, "r", "USR", 0},
        {"another code", standardTexts(), true, "x", "ABC", -501},
        {"fewer levels than the lowest part-number level", levels, true, "x", "USR", -501},
        {"fixed levels", fix, true, "x", "USR", 0},
        {"no root node", standardTexts(), false, "x", "USR", -501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(database);
        std::filesystem::create_directories(database);
        ASSERT_TRUE(createCatalogue(database, c.texts, c.root));
        CAddCatalogue catalogue;
        EXPECT_EQ(open(catalogue, c.mode, c.code), c.status);
        if (c.status == 0) {
            EXPECT_EQ(catalogue.GetOpenMode(), std::string(c.mode) == "x" ? 1561 : 1560);
            EXPECT_EQ(open(catalogue, c.mode, c.code), -505);
            EXPECT_EQ(catalogue.Close(), 0);
            EXPECT_EQ(catalogue.GetOpenMode(), 1562);
        } else {
            EXPECT_EQ(catalogue.GetDb(), nullptr) << "a failed open leaves nothing open";
            EXPECT_EQ(catalogue.GetTask(), nullptr);
        }
        EXPECT_EQ(catalogue.Close(), -500);
    }
    // The levels read.
    std::filesystem::remove_all(database);
    std::filesystem::create_directories(database);
    ASSERT_TRUE(createCatalogue(database, fix));
    CAddCatalogue catalogue;
    ASSERT_EQ(open(catalogue), 0);
    EXPECT_EQ(catalogue.GetMinLevel(), 2);
    EXPECT_EQ(catalogue.GetNbLevels(), 2);
    EXPECT_EQ(catalogue.GetParam3(), 1);
    EXPECT_EQ(catalogue.GetParam4(), 2);
}

TEST_F(Catalogue, MissingFilesAndFailedTasks)
{
    CAddCatalogue catalogue;
    EXPECT_EQ(open(catalogue, "x"), -503);
    EXPECT_EQ(open(catalogue, "r"), -504);
    ASSERT_TRUE(createCatalogue(database));
    const std::vector<BYTE> noTaskFolder = openRequest("USR", "TST", database, folder.path() + "/missing/");
    EXPECT_EQ(catalogue.Open(noTaskFolder.data(), 0, nullptr, "x", 0), -1) << "the task file's folder is missing";
    EXPECT_EQ(catalogue.GetTask(), nullptr);
    EXPECT_EQ(open(catalogue), 0) << "a failed task does not block the key";
}

TEST_F(Catalogue, WritableOpenRemovesNoFile)
{
    ASSERT_TRUE(createCatalogue(database));
    writeFile(folder.path() + "/second.log", "user's");
    writeFile(folder.path() + "/qdm33.taf", "user's");
    CAddCatalogue catalogue;
    ASSERT_EQ(open(catalogue), 0);
    EXPECT_EQ(readFile(folder.path() + "/second.log"), "user's");
    EXPECT_EQ(readFile(folder.path() + "/qdm33.taf"), "user's");
}

TEST_F(Catalogue, IdentityAndTitleFromTheArticleDataFile)
{
    ASSERT_TRUE(createCatalogue(database));
    CAddCatalogue catalogue;
    ASSERT_EQ(open(catalogue), 0);
    const CAddCatIdentity& identity = catalogue.GetIdentity();
    EXPECT_EQ(std::string(identity.m_strCode), "USR");
    EXPECT_EQ(std::string(identity.m_strTitle), "User parts");
    EXPECT_EQ(std::string(identity.m_strLabel), "LBL");
    EXPECT_EQ(identity.m_nMajor, 1);
    EXPECT_EQ(identity.m_nMinor, 2);
    EXPECT_EQ(identity.m_nRelease, 3);
    EXPECT_EQ(identity.m_nKind, 13);
    EXPECT_NE(catalogue.GetTopRecord(), 0u);
    ASSERT_EQ(catalogue.Close(), 0);

    writeFile(folder.path() + "/captions.txt", "[XTRA]\nKEY = \"v\"\n");
    writeFile(folder.path() + "/articles.ini", "[USR]\nNAME=My own parts\n");
    EXPECT_TRUE(catalogue.SetResource((folder.path() + "/captions.txt").c_str()));
    EXPECT_EQ(catalogue.SetArticleDataFile((folder.path() + "/articles.ini").c_str()), 0);
    ASSERT_EQ(open(catalogue), 0);
    EXPECT_EQ(std::string(catalogue.GetTitle()), "My own parts");
    CString caption;
    EXPECT_TRUE(catalogue.GetCaption("KEY", caption, 0));
    EXPECT_EQ(std::string(caption), "v");
    EXPECT_FALSE(catalogue.SetResource((folder.path() + "/missing.txt").c_str()));
    EXPECT_TRUE(catalogue.GetCaption("KEY", caption, 0)) << "the previous table stays";
}

TEST_F(Catalogue, ColumnViews)
{
    ASSERT_TRUE(createCatalogue(database));
    CAddCatalogue catalogue;
    ASSERT_EQ(open(catalogue), 0);
    WORD view = 0;
    EXPECT_TRUE(catalogue.GetColumnVis(405, &view));
    EXPECT_EQ(view, 420) << "no record: shown";
    EXPECT_TRUE(catalogue.SetColumnVis(421, 405));
    EXPECT_EQ(std::string(CTextRecord(catalogue.GetDb()).GetTextById(405)), "0");
    EXPECT_TRUE(catalogue.GetColumnVis(405, &view));
    EXPECT_EQ(view, 421);
    EXPECT_TRUE(catalogue.SetColumnVis(420, 405));
    EXPECT_EQ(std::string(CTextRecord(catalogue.GetDb()).GetTextById(405)), "1");
    EXPECT_TRUE(catalogue.GetColumnVis(405, &view));
    EXPECT_EQ(view, 420);
}

CEtatHier* entry(DWORD open, DWORD selected, WORD level, WORD position, DWORD address)
{
    CEtatHier* e = new CEtatHier;
    e->m_bOpen = open;
    e->m_bSelected = selected;
    e->m_nLevel = level;
    e->m_nPosition = position;
    e->m_address = address;
    return e;
}

TEST_F(Catalogue, TreeStateFileBytesAndRoundTrip)
{
    ASSERT_TRUE(createCatalogue(database));
    CAddCatalogue catalogue;
    ASSERT_EQ(open(catalogue), 0);
    catalogue.GetHierList().Add(entry(1, 0, 1, 0xFFFF, 0x01020304));
    catalogue.GetHierList().Add(entry(0xFFFFFFFF, 1, 0x8001, 2, 0xFEDCBA98));
    const std::string name = folder.path() + "/TSTR.USR";
    // Written aside under a name of its own: the user's file at "<name>.tmp" stays.
    std::ofstream(name + ".tmp") << "the user's";
    const auto namesInFolder = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) names.insert(entry.path().filename());
        return names;
    };
    std::set<std::string> expectedNames = namesInFolder();
    expectedNames.insert("TSTR.USR");
    // What a writer killed half-way left aside: the next save removes it.
    std::ofstream(name + ".~0123abcd") << "half";
    ASSERT_EQ(catalogue.SaveTree(nullptr), 0);
    const std::string expected("\x64\0\0\0\x02\0\0\0"
                               "\xFF\xFF\xFF\xFF\x01\0\0\0\x01\x80\x02\0\x98\xBA\xDC\xFE"
                               "\x01\0\0\0\0\0\0\0\x01\0\xFF\xFF\x04\x03\x02\x01",
                               40);
    EXPECT_EQ(readFile(name), expected) << "last entry first";
    EXPECT_EQ(readFile(name + ".tmp"), "the user's");
    EXPECT_EQ(namesInFolder(), expectedNames);

    catalogue.ClearHierList();
    ASSERT_EQ(catalogue.LoadTree(nullptr), 0);
    ASSERT_EQ(catalogue.GetHierList().GetSize(), 2);
    const CEtatHier* first = static_cast<const CEtatHier*>(catalogue.GetHierList()[0]);
    const CEtatHier* second = static_cast<const CEtatHier*>(catalogue.GetHierList()[1]);
    EXPECT_EQ(first->m_address, 0x01020304u);
    EXPECT_EQ(first->m_nPosition, 0xFFFF);
    EXPECT_EQ(second->m_bOpen, 0xFFFFFFFFu);
    EXPECT_EQ(second->m_nLevel, 0x8001);
    EXPECT_EQ(second->m_flag, 1u);

    struct Case {
        const char* name;
        std::string content;
        short status;
        int entries;
    };
    const Case cases[] = {
        {"version 99", std::string("\x63\0\0\0\0\0\0\0", 8), -510, 0},
        {"no entries", std::string("\x64\0\0\0\0\0\0\0", 8), 0, 0},
        {"count beyond the file", std::string("\x64\0\0\0\x03\0\0\0", 8) + std::string(16, 'x'), -510, 0},
        {"negative count", std::string("\x64\0\0\0\xFF\xFF\xFF\xFF", 8), -510, 0},
        {"header cut", std::string("\x64\0", 2), -510, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        catalogue.GetHierList().Add(entry(1, 1, 1, 1, 1));
        writeFile(folder.path() + "/state.bin", c.content);
        EXPECT_EQ(catalogue.LoadTree((folder.path() + "/state.bin").c_str()), c.status);
        EXPECT_EQ(catalogue.GetHierList().GetSize(), c.entries);
    }
    catalogue.GetHierList().Add(entry(1, 1, 1, 1, 1));
    EXPECT_EQ(catalogue.LoadTree((folder.path() + "/missing.bin").c_str()), -510);
    EXPECT_EQ(catalogue.GetHierList().GetSize(), 1) << "a missing file leaves the list";
    EXPECT_EQ(catalogue.SaveTree((folder.path() + "/no/such/folder/state.bin").c_str()), -510);
}

TEST_F(Catalogue, DatabaseFileChecks)
{
    EXPECT_FALSE(CAddCatalogue::ProbeDatabase(database.c_str(), FALSE));
    ASSERT_TRUE(createCatalogue(database));
    for (const std::string& dir : {database, database + "/", database + "\\"}) {
        SCOPED_TRACE(dir);
        EXPECT_TRUE(CAddCatalogue::ProbeDatabase(dir.c_str(), FALSE));
        EXPECT_TRUE(CAddCatalogue::ProbeDatabase(dir.c_str(), TRUE));
    }
    EXPECT_FALSE(CAddCatalogue::ProbeArticleDatabase(database.c_str(), FALSE));
    writeFile(database + "/ZZZ.ZZZ", "user's");
    const size_t before = std::distance(std::filesystem::directory_iterator(database), {});
    EXPECT_TRUE(ProbeWritable(database.c_str()));
    EXPECT_EQ(readFile(database + "/ZZZ.ZZZ"), "user's");
    EXPECT_EQ(size_t(std::distance(std::filesystem::directory_iterator(database), {})), before);
    // A long folder name is checked whole.
    const std::string deep = folder.sub(std::string(150, 'd'));
    ASSERT_TRUE(createCatalogue(deep));
    EXPECT_TRUE(CAddCatalogue::ProbeDatabase(deep.c_str(), TRUE));
    if (geteuid() != 0) {
        std::filesystem::permissions(database, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_TRUE(CAddCatalogue::ProbeDatabase(database.c_str(), FALSE));
        EXPECT_FALSE(CAddCatalogue::ProbeDatabase(database.c_str(), TRUE));
        std::filesystem::permissions(database, std::filesystem::perms::owner_all);
    }
}

TEST_F(Catalogue, ApplicationKeysAndTwoCataloguesSideBySide)
{
    ASSERT_NE(xtraApp(), nullptr);
    CXtraApp& app = *xtraApp();
    const std::string other = folder.sub("other");
    ASSERT_TRUE(createCatalogue(database));
    Texts otherTexts = standardTexts();
    otherTexts[0] = "OTH";
    ASSERT_TRUE(createCatalogue(other, otherTexts));
    const std::vector<BYTE> first = openRequest("USR", "ONE", database, folder.path() + "/");
    const std::vector<BYTE> second = openRequest("OTH", "TWO", other, folder.path() + "/");
    const LONG processKey = CXtraApp::KeyOf(0);
    ASSERT_EQ(app.OpenCatalogue(0, first.data(), 0, nullptr, "x"), 0);
    EXPECT_EQ(app.FindCatalogue(processKey), app.FindCatalogue(0));
    ASSERT_EQ(app.OpenCatalogue(77, second.data(), 0, nullptr, "x"), 0);
    EXPECT_NE(app.FindTask(0), app.FindTask(77));

    // The process's catalogue works on its own database, not on the one opened last.
    CAddCatalogue* mine = app.FindCatalogue(0);
    EXPECT_TRUE(mine->SetColumnVis(421, 410));
    EXPECT_EQ(std::string(CTextRecord(mine->GetDb()).GetTextById(410)), "0");
    EXPECT_EQ(std::string(CTextRecord(app.FindCatalogue(77)->GetDb()).GetTextById(410)), "");

    const int index = mine->GetIndex();
    EXPECT_EQ(app.CloseCatalogue(0), 0);
    EXPECT_EQ(app.CloseCatalogue(0), -500);
    EXPECT_EQ(app.CloseCatalogue(12345), -500);
    ASSERT_EQ(app.OpenCatalogue(processKey, first.data(), 0, nullptr, "r"), 0);
    EXPECT_EQ(app.FindCatalogue(0), mine) << "the same object again";
    EXPECT_EQ(mine->GetIndex(), index);
    EXPECT_EQ(app.CloseCatalogue(0), 0);
    EXPECT_EQ(app.CloseCatalogue(77), 0);
}

} // namespace
