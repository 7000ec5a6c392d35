// The catalogue list block of BLBX_GetCat and the directory control exports.
#include <cstring>

#include "blobex_fixture.h"
#include "dbm.h"
#include "foundation/byte_io.h"
#include "session.h"
#include "session_table.h"

namespace blobextest {
namespace {

using foundation::loadU16;
using foundation::loadU32;

std::string textAt(const std::vector<uint8_t>& block, uint32_t offset)
{
    return offset ? std::string(reinterpret_cast<const char*>(&block[offset])) : std::string("<0>");
}

std::vector<uint8_t> catalogueList(BLBXSESSION session, short expected = 0)
{
    DWORD size = 0;
    void* block = nullptr;
    EXPECT_EQ(BLBX_GetCat(session, BLBX_ALLOCATE, &size, &block), expected);
    std::vector<uint8_t> bytes;
    if (block) bytes.assign(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + size);
    BLBX_MemDelResPtr(block);
    return bytes;
}

TEST(CatalogueList, EmptyRegistryIsAHeaderAlone)
{
    TempFolder folder;
    writeFile(folder.path() + "/BLBX.INI", "[GEN]\nTYPE=PC\n");
    BLBXSESSION session = beginSession(folder.path());
    DWORD size = 0;
    EXPECT_EQ(BLBX_GetCat(session, 0, &size, nullptr), 1);
    EXPECT_EQ(size, 44u);
    const std::vector<uint8_t> block = catalogueList(session);
    ASSERT_EQ(block.size(), 44u);
    EXPECT_EQ(loadU16(&block[0]), 2000);
    EXPECT_EQ(loadU16(&block[2]), 100);
    EXPECT_EQ(loadU32(&block[40]), 44u);
    void* taken = &size;
    EXPECT_EQ(BLBX_GetCat(session, BLBX_ALLOCATE, &size, &taken), -28);
    EXPECT_EQ(BLBX_GetCat(session, 44, &size, nullptr), -5);
    BLBX_End(&session);
}

TEST(CatalogueList, NeededSizeCountsDatabaseNamesWhereTheBlockHoldsFolders)
{
    TempFolder folder;
    writeFile(folder.path() + "/BLBX.INI",
              "[GEN]\nTYPE=PC\nCSTRNB=1\nCSTR_1=ABC\n[CSTR_ABC]\nPATH=c:\\cat\\abc\nDB=QBRC\nNAME=Abc\n");
    BLBXSESSION session = beginSession(folder.path());
    DWORD size = 0;
    EXPECT_EQ(BLBX_GetCat(session, 0, &size, nullptr), 1);
    EXPECT_EQ(size, 44u + 32 + 4 + 16);
    std::vector<uint8_t> buffer(size, 0xEE);
    EXPECT_EQ(BLBX_GetCat(session, size - 1, &size, buffer.data()), 1) << "one byte short";
    EXPECT_EQ(BLBX_GetCat(session, DWORD(buffer.size()), &size, buffer.data()), 0);
    EXPECT_EQ(size, 44u + 32 + 4 + 11);
    EXPECT_EQ(textAt(buffer, loadU32(&buffer[44 + 8])), "c:\\cat\\abc");
    BLBX_End(&session);
}

TEST(CatalogueList, EveryListAsItsReaderTakesIt)
{
    SampleInstallation install;
    makeDatabase(install.folder("asi/c1"), "QBRC", {{0, "C1"}, {1, "Chapter one"}, {3, "1.2.3"}, {4, "ASI"}});
    makeDatabase(install.folder("hier"), "QCGH", {{0, "ASI"}, {10, "Hierarchy"}, {4, "1.0.0"}});
    makeDatabase(install.folder("asi"), "QBRCA", {{0, "ASI"}, {4, "1.0"}});
    BLBXSESSION session = beginSession(install.path());
    ConnectBlock connection;
    connection.catalogue(1, install.folder("asi"));
    connection.catalogue(4, install.folder("norm"));
    connection.chapter("ASI", 0, install.folder("asi/c1"));
    connection.hierarchy("ASI", 0, install.folder("hier"), "c:\\data");
    connection.addOn("ASI", "", 0);
    ASSERT_EQ(connect(session, connection), 0);
    const std::vector<uint8_t> b = catalogueList(session);
    ASSERT_GE(b.size(), 44u);
    const uint16_t counts[6] = {loadU16(&b[4]), loadU16(&b[6]), loadU16(&b[8]), loadU16(&b[10]), loadU16(&b[12]),
                                loadU16(&b[14])};
    EXPECT_EQ((std::vector<int>(counts, counts + 6)), (std::vector<int>{1, 0, 1, 1, 1, 2}));
    const uint32_t list3 = loadU32(&b[24]), list4 = loadU32(&b[28]), list5 = loadU32(&b[32]), list6 = loadU32(&b[36]),
                   pool = loadU32(&b[40]);
    EXPECT_EQ(loadU32(&b[20]), 44u + 32);
    EXPECT_EQ(list4, list3 + 18);
    EXPECT_EQ(list5, list4 + 26);
    EXPECT_EQ(list6, list5 + 30);
    EXPECT_EQ(pool, list6 + 2 * 30);
    EXPECT_EQ(pool + loadU32(&b[16]), b.size());

    // list 1: the maker catalogue with its add-on, as the list's readers take it
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[44]), "ASI");
    EXPECT_EQ(textAt(b, loadU32(&b[48])), "Composants AS-Interface");
    EXPECT_EQ(textAt(b, loadU32(&b[52])), blobex::canonicalDatabaseName(install.folder("asi")));
    EXPECT_EQ(textAt(b, loadU32(&b[56])), blobex::canonicalDatabaseName(install.folder("asi")));
    EXPECT_EQ(textAt(b, loadU32(&b[60])), "qbrca");
    EXPECT_EQ(loadU16(&b[64]), 1) << "standard flag: the add-on";
    EXPECT_EQ(loadU16(&b[66]), 1) << "has an add-on";
    EXPECT_EQ(loadU16(&b[68]), 1) << "visible";
    EXPECT_EQ((std::vector<int>{loadU16(&b[70]), loadU16(&b[72]), loadU16(&b[74])}), (std::vector<int>{2, 1, 0}));
    // list 3: the standard catalogue
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[list3]), "NRM");
    EXPECT_EQ(loadU16(&b[list3 + 12]), 3);
    // list 4: the chapter
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[list4]), "ASI");
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[list4 + 4]), "C1");
    EXPECT_EQ(textAt(b, loadU32(&b[list4 + 8])), "Chapter one");
    EXPECT_EQ((std::vector<int>{loadU16(&b[list4 + 20]), loadU16(&b[list4 + 22]), loadU16(&b[list4 + 24])}),
              (std::vector<int>{1, 2, 3}));
    // lists 5 and 6: the bases of the catalogue (attachment 0, no chapter code)
    for (uint32_t list : {list5, list6}) {
        EXPECT_EQ(loadU16(&b[list]), 0);
        EXPECT_STREQ(reinterpret_cast<const char*>(&b[list + 2]), "ASI");
        EXPECT_STREQ(reinterpret_cast<const char*>(&b[list + 6]), "");
        EXPECT_EQ(loadU16(&b[list + 22]), 1);
    }
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[list5 + 10]), "ART");
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[list6 + 10]), "SYM");
    BLBX_End(&session);
}

class DirectoryControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = beginSession(install.path());
        ConnectBlock block;
        block.catalogue(1, install.folder("asi"));
        ASSERT_EQ(connect(session, block), 0);
    }
    void TearDown() override { BLBX_End(&session); }

    struct Answer {
        short status;
        std::string code, name, owner;
        WORD v1 = 0, v2 = 0, v3 = 0, ownerKind = 0;
        DWORD ownerKnown = 0;
    };
    Answer control(WORD kind, const std::string& folder)
    {
        char code[64] = "?", name[64] = "?", owner[64] = "?";
        Answer a{};
        a.status = BLBX_ControlDbDir(session, kind, folder.c_str(), code, name, &a.v3, &a.v2, &a.v1, owner,
                                     &a.ownerKnown, &a.ownerKind);
        a.code = code;
        a.name = name;
        a.owner = owner;
        return a;
    }

    SampleInstallation install;
    BLBXSESSION session = 0;
};

TEST_F(DirectoryControl, AnswersByKindAndFolder)
{
    Answer a = control(9, install.folder("asi"));
    EXPECT_EQ(a.status, -27);
    EXPECT_EQ(a.code, "");
    a = control(1, install.folder("asi"));
    EXPECT_EQ(a.status, 11);
    EXPECT_EQ(a.code, "ASI");
    EXPECT_EQ((std::vector<int>{a.v1, a.v2, a.v3}), (std::vector<int>{2, 1, 0}));
    a = control(5, install.folder("asi/art"));
    EXPECT_EQ(a.status, 12) << "bases are never found by folder";
    EXPECT_EQ(a.code, "ART");
    EXPECT_EQ(a.owner, "ASI");
    EXPECT_EQ(a.ownerKind, 1);
    EXPECT_EQ(a.ownerKnown, 1u);
    a = control(1, install.folder("norm"));
    EXPECT_EQ(a.status, 10) << "no maker catalogue there";

    makeDatabase(install.folder("copy"), "QBRC", {{0, "ASI"}, {1, "Copy"}, {3, "3.0"}});
    a = control(1, install.folder("copy"));
    EXPECT_EQ(a.status, 12);
    EXPECT_EQ(a.name, "Copy");
    EXPECT_EQ((std::vector<int>{a.v1, a.v2, a.v3}), (std::vector<int>{3, 0, 0}));
    EXPECT_EQ(blobex::findSession(session)->Databases().OpenCount(), 0u) << "the look closes what it opened";

    char label[128] = "?";
    EXPECT_EQ(BLBX_CatNameVersion(session, 1, install.folder("asi").c_str(), label), 0);
    EXPECT_STREQ(label, "Composants AS-Interface 2.1.0");
    EXPECT_EQ(BLBX_CatNameVersion(session, 3, install.folder("asi").c_str(), label), -27);
}

TEST_F(DirectoryControl, ControlReportsMissingFilesAndRefreshesNames)
{
    EXPECT_EQ(BLBX_Control(session, 1), 0);
    EXPECT_EQ(BLBX_Control(session, 1), 0);
    WritePrivateProfileString("CSTR_ASI", "NAME", "Old name", install.registry().c_str());
    WritePrivateProfileString("GEN", "MODIF", "40", install.registry().c_str());
    EXPECT_EQ(BLBX_Control(session, 1), 0);
    char value[64];
    GetPrivateProfileString("CSTR_ASI", "NAME", "", value, sizeof value, install.registry().c_str());
    EXPECT_STREQ(value, "Composants AS-Interface");
    EXPECT_EQ(GetPrivateProfileInt("GEN", "MODIF", 0, install.registry().c_str()), 41u);
    EXPECT_EQ(blobex::findSession(session)->modificationCounter, 41);

    DeleteFile((install.folder("asi/sym") + "/QBRS.dbd").c_str());
    EXPECT_EQ(BLBX_Control(session, 1), 5);
    const std::string log = readFile(win32HostPath(blobex::findSession(session)->ErrorLogFile().c_str()));
    EXPECT_NE(log.find("BLBX_Control@-201@"), std::string::npos) << log;
}

} // namespace
} // namespace blobextest

namespace blobextest {
namespace {

TEST(DirectoryControlOwners, AddOnsAndHierarchiesAnswerWithTheirOwner)
{
    SampleInstallation install;
    makeDatabase(install.folder("asi/c1"), "QBRC", {{0, "C1"}, {1, "Chapter one"}, {3, "1.0.0"}, {4, "ASI"}});
    makeDatabase(install.folder("asi/c1"), "QBRCA", {{0, "C1"}, {4, "2.5"}});
    makeDatabase(install.folder("genh"), "QBGH", {{0, "ASI"}, {10, "General"}, {4, "1.2.3"}});
    BLBXSESSION session = beginSession(install.path());
    ConnectBlock block;
    block.catalogue(1, install.folder("asi"));
    block.chapter("ASI", 0, install.folder("asi/c1"));
    block.addOn("ASI", "C1", 0);
    ASSERT_EQ(connect(session, block), 0);

    char code[16], name[64], owner[16];
    WORD v1, v2, v3, kind;
    DWORD known;
    EXPECT_EQ(BLBX_ControlDbDir(session, 7, install.folder("asi/c1").c_str(), code, name, &v3, &v2, &v1, owner,
                                &known, &kind),
              11);
    EXPECT_STREQ(code, "C1");
    EXPECT_STREQ(name, "Chapter one");
    EXPECT_STREQ(owner, "C1");
    EXPECT_EQ(kind, 2);
    EXPECT_EQ((std::vector<int>{v1, v2, v3}), (std::vector<int>{0, 0, 0}));

    EXPECT_EQ(BLBX_ControlDbDir(session, 8, install.folder("genh").c_str(), code, name, &v3, &v2, &v1, owner, &known,
                                &kind),
              0) << "the catalogue has no hierarchy data folder";
    EXPECT_STREQ(name, "General");
    EXPECT_STREQ(owner, "ASI");
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(known, 1u);
    EXPECT_EQ((std::vector<int>{v1, v2, v3}), (std::vector<int>{1, 2, 3}));
    char label[64];
    EXPECT_EQ(BLBX_CatNameVersion(session, 2, install.folder("genh").c_str(), label), 10);
    BLBX_End(&session);
}

TEST(CdInstallation, ConnectionsLeaveFolderDescriptionsAlone)
{
    SampleInstallation install;
    WritePrivateProfileString("GEN", "TYPE", "CD", install.registry().c_str());
    makeDatabase(install.folder("asi/c1"), "QBRC", {{0, "C1"}, {1, "Chapter one"}, {3, "1.0.0"}, {4, "ASI"}});
    const std::string before = readFile(install.folder("asi") + "/db.ini");
    BLBXSESSION session = beginSession(install.path());
    ConnectBlock block;
    block.catalogue(1, install.folder("asi"));
    block.chapter("ASI", 1, install.folder("asi/c1"));
    EXPECT_EQ(connect(session, block), 0);
    EXPECT_EQ(readFile(install.folder("asi") + "/db.ini"), before);
    char value[16] = "";
    GetPrivateProfileString("CSTR_ASI", "CHAP_1", "", value, sizeof value, install.registry().c_str());
    EXPECT_STREQ(value, "C1") << "the registry is written on every installation";
    BLBX_End(&session);
}

} // namespace
} // namespace blobextest
