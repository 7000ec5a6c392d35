// The session's task and database set, and record navigation through the manager.
#include "blobex_fixture.h"
#include "database_headers.h"
#include "dbm.h"
#include "session.h"
#include "session_table.h"

namespace blobextest {
namespace {

using blobex::CBlbxSession;

class Databases : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeFile(folder.path() + "/BLBX.INI", "[GEN]\nTYPE=PC\n");
        for (int i = 0; i < 6; ++i) {
            const std::string code = "B" + std::to_string(i);
            makeDatabase(folder.path() + "/" + code, "QBRS", {{0, code}, {1, "Base " + code}});
            paths.push_back(blobex::databaseNameOf(folder.path() + "/" + code, "QBRS"));
        }
        session = beginSession(folder.path());
    }
    void TearDown() override { BLBX_End(&session); }
    CBlbxSession& s() { return *blobex::findSession(session); }
    blobex::CDbm& dbm() { return *s().dbm; }
    int open(uint16_t id, size_t path, uint16_t mode = 1) { return s().Databases().OpenDatabase(id, paths[path], mode); }
    std::string currentCode() { return blobex::readParameter(dbm(), 0); }

    TempFolder folder;
    std::vector<std::string> paths;
    BLBXSESSION session = 0;
};

TEST_F(Databases, FirstOpenStartsTheTaskWithTheSessionsFiles)
{
    EXPECT_EQ(dbm().State(), 0);
    ASSERT_EQ(open(10, 0), 0);
    EXPECT_EQ(dbm().State(), 2);
    const std::string directory = blobex::lowerCase(s().Directory());
    EXPECT_EQ(dbm().TaskFile(), directory + "0.TAF");
    EXPECT_EQ(dbm().LogFile(), directory + "0.log");
    EXPECT_EQ(dbm().AccessIndex(), 0);
    EXPECT_EQ(currentCode(), "B0");
    EXPECT_EQ(s().Databases().OpenDatabase(11, folder.path() + "/none/qbrs", 1), -4);
}

TEST_F(Databases, OpenDatabasesAreReusedUpToFive)
{
    for (uint16_t i = 0; i < 5; ++i) ASSERT_EQ(open(uint16_t(10 + i), i), 0) << i;
    EXPECT_EQ(dbm().OpenNames().size(), 5u) << "added one by one";
    ASSERT_EQ(open(12, 2), 0);
    EXPECT_EQ(currentCode(), "B2") << "an open database is only selected";
    EXPECT_EQ(s().currentDatabaseId, 12);
    ASSERT_EQ(open(15, 5), 0);
    EXPECT_EQ(dbm().OpenNames(), std::vector<std::string>{paths[5]}) << "the sixth closes the others";
    EXPECT_EQ(currentCode(), "B5");
}

TEST_F(Databases, PathOpenUnderAnotherIdentifierIsTheOneSelected)
{
    ASSERT_EQ(open(1, 0), 0);
    ASSERT_EQ(open(2, 1), 0);
    ASSERT_EQ(open(7, 1), 0);
    EXPECT_EQ(currentCode(), "B1") << "the requested database, not database 0";
    EXPECT_EQ(s().currentDatabaseId, 7);
    EXPECT_EQ(dbm().OpenNames().size(), 2u);
}

TEST_F(Databases, CloseKeepsTheTaskAndTheNextOpenIsWhole)
{
    ASSERT_EQ(open(1, 0), 0);
    ASSERT_EQ(open(2, 1), 0);
    EXPECT_EQ(BLBX_RdmCloseDb(session), 0);
    EXPECT_EQ(dbm().State(), 1);
    EXPECT_EQ(s().Databases().OpenCount(), 0u);
    ASSERT_EQ(open(2, 1), 0);
    EXPECT_EQ(dbm().OpenNames(), std::vector<std::string>{paths[1]});
    DWORD isOpen = 0;
    EXPECT_EQ(BLBX_IsOpenDb(session, paths[1].c_str(), &isOpen), 0);
    EXPECT_EQ(isOpen, 1u);
}

TEST_F(Databases, WriteAccessAfterReadingReopensTheTask)
{
    ASSERT_EQ(open(1, 0), 0);
    std::vector<uint8_t> record(82, 0);
    record[0] = 50;
    EXPECT_EQ(dbm().CreateRecord(10000, record.data()), RDM_READONLY);
    ASSERT_EQ(open(1, 0, 2), 0);
    EXPECT_EQ(dbm().AccessIndex(), 1);
    EXPECT_EQ(dbm().BeginTransaction(), 0);
    EXPECT_EQ(dbm().CreateRecord(10000, record.data()), 0);
    EXPECT_EQ(dbm().EndTransaction(), 0);
}

TEST_F(Databases, KeyScansAndTypeScansWalkTheRecords)
{
    ASSERT_EQ(open(1, 0), 0);
    std::vector<std::string> texts;
    char text[81];
    for (int status = dbm().FirstKey(0); status == 0; status = dbm().NextKey(0))
        if (dbm().ReadField(1, text) == 0) texts.push_back(text);
    EXPECT_EQ(texts, (std::vector<std::string>{"B0", "Base B0"}));
    int count = 0;
    for (int status = dbm().FirstOfType(10000); status == 0; status = dbm().NextOfType()) ++count;
    EXPECT_EQ(count, 2);
    RdmAddr address = 0;
    ASSERT_EQ(dbm().FirstKey(0), 0);
    ASSERT_EQ(dbm().GetCurrentAddress(&address), 0);
    dbm().NextKey(0);
    ASSERT_EQ(dbm().SetCurrentAddress(&address), 0);
    EXPECT_EQ(dbm().ReadField(1, text), 0);
    EXPECT_STREQ(text, "B0");
    EXPECT_NE(dbm().FirstKey(9999), 0) << "no such key field";
}

TEST_F(Databases, ReadSnapshotBracketsTheReadsOfOneQuery)
{
    ASSERT_EQ(open(1, 0), 0);
    {
        blobex::CDbReadSnapshot snapshot(dbm());
        EXPECT_TRUE(snapshot.Begun());
        blobex::CDbReadSnapshot nested(dbm());
        EXPECT_FALSE(nested.Begun());
        EXPECT_EQ(currentCode(), "B0");
        EXPECT_NE(dbm().BeginTransaction(), 0) << "no transaction inside a snapshot";
    }
    ASSERT_EQ(dbm().BeginTransaction(), 0);
    EXPECT_FALSE(blobex::CDbReadSnapshot(dbm()).Begun()) << "no snapshot inside a transaction";
    EXPECT_EQ(dbm().EndTransaction(), 0);
    EXPECT_EQ(currentCode(), "B0");
}

} // namespace
} // namespace blobextest
