// Connection and disconnection of catalogues: request blocks, the registry tables,
// BLBX.INI and db.ini, messages and statuses.
#include "blobex_fixture.h"
#include "dbm.h"
#include "session.h"
#include "session_table.h"

namespace blobextest {
namespace {

using blobex::CBlbxSession;

std::string profile(const std::string& file, const char* section, const char* key)
{
    char value[512] = "";
    GetPrivateProfileString(section, key, "<none>", value, sizeof value, file.c_str());
    return value;
}

std::string errorLog(BLBXSESSION session)
{
    return readFile(win32HostPath(blobex::findSession(session)->ErrorLogFile().c_str()));
}

class Connection : public ::testing::Test {
protected:
    void SetUp() override { session = beginSession(install.path()); }
    void TearDown() override { BLBX_End(&session); }
    CBlbxSession& s() { return *blobex::findSession(session); }

    SampleInstallation install;
    BLBXSESSION session = 0;
};

TEST_F(Connection, CatalogueBringsThePartsItsDescriptionLists)
{
    ConnectBlock block;
    block.catalogue(1, install.folder("asi"));
    block.catalogue(4, install.folder("norm"));
    ASSERT_EQ(connect(session, block), 0) << errorLog(session);

    // The session that connected reloads from the file, as every other session does.
    EXPECT_EQ(BLBX_Init(session), 0);
    const blobex::RegistryTables& r = s().registry;
    ASSERT_EQ(r.catalogues.size(), 1u);
    EXPECT_EQ(r.catalogues[0].code, "ASI");
    EXPECT_EQ(r.catalogues[0].name, "Composants AS-Interface");
    EXPECT_EQ(r.catalogues[0].articleBaseCount, 1);
    EXPECT_EQ(r.catalogues[0].symbolBaseCount, 2);  // the symbols and the topology symbols
    ASSERT_EQ(r.articleBases.size(), 1u);
    EXPECT_EQ(r.articleBases[0].code, "ART");
    EXPECT_EQ(r.articleBases[0].ownerCode, "ASI");
    ASSERT_EQ(r.symbolBases.size(), 2u);
    EXPECT_EQ(r.symbolBases[0].code, "SYM");
    EXPECT_EQ(r.symbolBases[1].code, "VIG");
    ASSERT_EQ(r.standards.size(), 1u);
    EXPECT_EQ(r.standards[0].version, "3.1.0");
    EXPECT_EQ(r.standards[0].name, "Pi\xE8" "ces normalis\xE9" "es bus terrain");

    const std::string ini = install.registry();
    EXPECT_EQ(profile(ini, "GEN", "CSTRNB"), "1");
    EXPECT_EQ(profile(ini, "GEN", "MODIF"), "1");
    EXPECT_EQ(profile(ini, "CSTR_ASI", "DB"), "qbrc");
    EXPECT_EQ(profile(ini, "CSTR_ASI", "PATH"), blobex::canonicalDatabaseName(install.folder("asi")));
    EXPECT_EQ(profile(ini, "CSTR_ASI", "WR"), "Y");
    EXPECT_EQ(profile(ini, "CSTR_ASI", "ART_1"), "ART");
    EXPECT_EQ(profile(ini, "CSTR_ASI", "ARTDB_1"), "qbac");
    EXPECT_EQ(profile(ini, "CSTR_ASI", "SYMN_1"), "Symboles AS-Interface");
    EXPECT_EQ(profile(ini, "STD_NRM", "VERS"), "3.1.0");
    const std::string text = readFile(ini);
    EXPECT_LT(text.find("PATH="), text.find("CHAPNB=0")) << "keys are written in their order";
}

TEST_F(Connection, SecondConnectionIsAWarning)
{
    ConnectBlock block;
    block.catalogue(1, install.folder("asi"));
    block.catalogue(1, install.folder("asi"));
    EXPECT_EQ(connect(session, block), 6);
    const std::string name = blobex::databaseNameOf(install.folder("asi"), "QBRC");
    EXPECT_EQ(errorLog(session), "Warning 200\tDatabase " + name + " is already connected\n");
}

TEST_F(Connection, EmptyBlockOnlyRaisesTheCounter)
{
    EXPECT_EQ(connect(session, ConnectBlock()), 0);
    EXPECT_EQ(profile(install.registry(), "GEN", "MODIF"), "1");
    EXPECT_EQ(profile(install.registry(), "GEN", "CSTRNB"), "<none>");
}

TEST_F(Connection, BlocksThatDoNotHoldTogetherAreRefused)
{
    ConnectBlock good;
    good.catalogue(1, install.folder("asi"));
    const std::vector<uint8_t> base = good.bytes();
    struct Case { const char* what; size_t at; std::vector<uint8_t> bytes; };
    const Case cases[] = {
        {"version 101", 2, {101, 0}},
        {"tag", 0, {0x35, 0x08}},
        {"list count beyond the block", 4, {0xff, 0x00}},
        {"list offset beyond the block", 18, {0xf0, 0xff}},
        {"pool beyond the block", 30, {0xf0, 0x00}},
        {"pool text offset beyond the pool", 34, {0x7f, 0x00}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = base;
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + long(c.at));
        GlobalBlock memory(bytes);
        EXPECT_EQ(BLBX_Connect(session, memory.data()), -19) << c.what;
    }
    std::vector<uint8_t> bytes = base;
    EXPECT_EQ(BLBX_Connect(session, bytes.data()), -19) << "not a global memory block";
    EXPECT_EQ(BLBX_Connect(session, nullptr), -19);
    EXPECT_EQ(profile(install.registry(), "GEN", "MODIF"), "0") << "a refused block changes nothing";

    DeconnectBlock d;
    d.chapter("ABCD", "X", 0);
    std::vector<uint8_t> bad = d.bytes();
    bad[28 + 3] = 'D'; // a code without its NUL
    GlobalBlock memory(bad);
    EXPECT_EQ(BLBX_Deconnect(session, memory.data()), -19);
}

TEST_F(Connection, IncorrectContentsAreAnErrorAndCloseTheDatabases)
{
    makeDatabase(install.folder("bad"), "QBRC", {{0, "ABCD"}, {1, "Too long a code"}, {3, "1.0.0"}});
    ConnectBlock block;
    block.catalogue(1, install.folder("bad"));
    block.catalogue(1, install.folder("missing"));
    EXPECT_EQ(connect(session, block), -20);
    const std::string name = blobex::databaseNameOf(install.folder("bad"), "QBRC");
    EXPECT_EQ(errorLog(session), "Error -202\tThe contents of the database " + name + " is incorrect\n"
                                 "Error -200\tDatabase file " + install.folder("missing") + "\\QBRC.dbd not found\n");
    EXPECT_EQ(s().Databases().OpenCount(), 0u);
    EXPECT_EQ(profile(install.registry(), "GEN", "MODIF"), "1");
}

TEST_F(Connection, ChaptersAddOnsAndHierarchyRecordedAndRemoved)
{
    makeDatabase(install.folder("asi/c1"), "QBRC", {{0, "C1"}, {1, "Chapter one"}, {3, "1.0.0"}, {4, "ASI"}});
    makeDatabase(install.folder("asi/c2"), "QBRC", {{0, "C2"}, {1, "Chapter two"}, {3, "1.0.0"}, {4, "ASI"}});
    makeDatabase(install.folder("asi/c3"), "QBRC", {{0, "C3"}, {1, "Chapter three"}, {3, "1.0.0"}, {4, "ASI"}});
    makeDatabase(install.folder("asi"), "QBRCA", {{0, "ASI"}, {4, "1.0"}});
    makeDatabase(install.folder("hier"), "QCGH", {{0, "ASI"}, {10, "Hierarchy"}, {4, "1.0.0"}});
    ConnectBlock block;
    block.catalogue(1, install.folder("asi"));
    block.chapter("ASI", 1, install.folder("asi/c1"));
    block.chapter("ASI", 1, install.folder("asi/c2"));
    block.chapter("ASI", 1, install.folder("asi/c3"));
    block.chapter("NOT", 0, install.folder("asi/c1"));
    block.addOn("ASI", "", 1);
    block.hierarchy("ASI", 0, install.folder("hier"), "");
    EXPECT_EQ(connect(session, block), -20);
    EXPECT_EQ(errorLog(session), "Error -201\tCatalogue NOT doesn't exist\n");
    const std::string dbIni = install.folder("asi") + "/db.ini";
    EXPECT_EQ(profile(dbIni, "CSTR", "CHAPNB"), "3");
    EXPECT_EQ(profile(dbIni, "CSTR", "ADDON"), "YES");
    EXPECT_EQ(profile(dbIni, "CSTR", "HIER"), "<none>") << "record flag 0";
    EXPECT_EQ(profile(install.registry(), "CSTR_ASI", "HIER"), "qcgh");
    EXPECT_EQ(profile(install.registry(), "CSTR_ASI", "ADDON"), "QBRCA");

    // A second connection of the catalogue finds its description and the parts it lists.
    DeconnectBlock middle;
    middle.chapter("ASI", "C2", 1);
    EXPECT_EQ(deconnect(session, middle), 0);
    EXPECT_EQ(BLBX_Init(session), 0);
    ASSERT_EQ(s().registry.chapters.size(), 2u);
    EXPECT_EQ(s().registry.chapters[1].chapterCode, "C3");
    EXPECT_EQ(profile(install.registry(), "CSTR_ASI", "CHAP_2"), "C3");
    EXPECT_EQ(profile(install.registry(), "CSTR_ASI", "CHAP_3"), "<none>");
    EXPECT_EQ(profile(dbIni, "CSTR", "CHAPNB"), "2");
    EXPECT_EQ(blobex::lowerCase(profile(dbIni, "CSTR", "CHAP_2")), blobex::lowerCase(install.folder("asi/c3")));

    DeconnectBlock all;
    all.catalogue(1, "ASI");
    all.catalogue(4, "NRM");
    EXPECT_EQ(deconnect(session, all), 6) << "the standard catalogue is not connected";
    EXPECT_EQ(errorLog(session), "Warning 300\tCatalogue NRM doesn't exist\n");
    EXPECT_EQ(BLBX_Init(session), 0);
    const blobex::RegistryTables& r = s().registry;
    EXPECT_TRUE(r.catalogues.empty() && r.chapters.empty() && r.articleBases.empty() && r.symbolBases.empty());
    const std::string text = readFile(install.registry());
    EXPECT_EQ(text.find("CSTR_ASI"), std::string::npos) << text;
    EXPECT_EQ(text.find("CHAP_ASI"), std::string::npos) << text;
    EXPECT_EQ(profile(install.registry(), "GEN", "CSTRNB"), "0");
}

TEST_F(Connection, ArticleBaseRecordReusesTheFirstEmptyNumber)
{
    ConnectBlock catalogue;
    catalogue.catalogue(1, install.folder("asi"));
    ASSERT_EQ(connect(session, catalogue), 0);
    makeDatabase(install.folder("art2"), "QBAC", {{0, "AR2"}, {1, "Second base"}, {3, "1.0.0"}, {10, "ASI"}});
    const std::string dbIni = install.folder("asi") + "/db.ini";
    WritePrivateProfileString("ART", "ARTNB", "3", dbIni.c_str());
    WritePrivateProfileString("ART", "ART_2", "", dbIni.c_str());
    WritePrivateProfileString("ART", "ART_3", "", dbIni.c_str());
    ConnectBlock base;
    base.articleBase(1, "ASI", "", 1, install.folder("art2"));
    base.articleBase(1, "ASI", "", 1, install.folder("art2"));
    EXPECT_EQ(connect(session, base), 6);
    EXPECT_EQ(profile(dbIni, "ART", "ARTNB"), "2");
    EXPECT_EQ(profile(dbIni, "ART", "ART_2"), install.folder("art2"));

    DeconnectBlock remove;
    remove.articleBase(1, "ASI", "", "ART", 1);
    remove.articleBase(1, "ASI", "", "ZZZ", 0);
    EXPECT_EQ(deconnect(session, remove), 6);
    EXPECT_EQ(errorLog(session), "Warning 302\tArticle ZZZ from catalog ASI doesn't exist\n");
    EXPECT_EQ(profile(dbIni, "ART", "ARTNB"), "1");
    EXPECT_EQ(profile(dbIni, "ART", "ART_1"), install.folder("art2"));
    EXPECT_EQ(profile(install.registry(), "CSTR_ASI", "ART_1"), "AR2");
    EXPECT_EQ(profile(install.registry(), "CSTR_ASI", "ARTDB_2"), "<none>");
}

} // namespace
} // namespace blobextest

namespace blobextest {
namespace {

// Two sessions that loaded the same registry connect one catalogue each: both entries
// stay in the file and the counter rises twice.
TEST(ConnectionSharing, TwoSessionsKeepEachOthersChanges)
{
    SampleInstallation install;
    makeDatabase(install.folder("other"), "QBRC", {{0, "OTH"}, {1, "Other"}, {3, "1.0.0"}});
    BLBXSESSION a = beginSession(install.path());
    BLBXSESSION b = beginSession(install.path());
    ConnectBlock first, second;
    first.catalogue(1, install.folder("asi"));
    second.catalogue(1, install.folder("other"));
    EXPECT_EQ(connect(a, first), 0);
    // b loaded MODIF 0 and sees 1: it reloads before its own change.
    EXPECT_EQ(connect(b, second), 0);
    EXPECT_EQ(GetPrivateProfileInt("GEN", "MODIF", 0, install.registry().c_str()), 2u);
    EXPECT_EQ(BLBX_Init(a), 0);
    EXPECT_EQ(BLBX_GetTypeLang(a, nullptr, nullptr), 0);
    const blobex::RegistryTables& r = blobex::findSession(a)->registry;
    ASSERT_EQ(r.catalogues.size(), 2u);
    EXPECT_EQ(r.catalogues[0].code, "ASI");
    EXPECT_EQ(r.catalogues[1].code, "OTH");
    BLBX_End(&a);
    BLBX_End(&b);
}

} // namespace
} // namespace blobextest
