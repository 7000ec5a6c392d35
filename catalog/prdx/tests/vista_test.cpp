// The task and database wrapper: task configuration, write probes, database lists,
// open counts and transaction nesting.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "prdx/vista.h"

using prdxtest::TempFolder;

namespace {

std::string currentFolder() { return std::filesystem::current_path().string(); }

// A task on a fresh catalogue database of a folder of its own, the database open.
struct TaskOnCatalogue {
    TempFolder folder;
    bool created = prdxtest::createCatalogue(folder.path());
    VistaAppTask task{"APP", (folder.path() + "/").c_str(), "x", 3, 4};
    VistaDb* db = task.GetDb((folder.path() + "/QBAC").c_str());
    bool open = created && task.IsReady() && db != nullptr && db->Open();
};

} // namespace

TEST(VistaAppTask, ChecksItsSettings)
{
    TempFolder folder;
    const std::string dir = folder.path() + "/";
    struct Case {
        const char* id;
        std::string taskPath;
        const char* access;
        int lockKind;
        int files;
        bool ready;
    };
    const Case cases[] = {
        {"ABCDEFGH", dir, "x", 3, 4, true},      // 8 characters
        {"ABCDEFGHI", dir, "x", 3, 4, false},    // 9
        {"", dir, "x", 3, 4, false},
        {"APP", dir, "w", 3, 4, false},
        {"APP", dir, "r", 4, 4, true},
        {"APP", dir, "x", 5, 4, false},
        {"APP", dir, "x", 3, 2, true},
        {"APP", dir, "x", 3, 16, true},
        {"APP", dir, "x", 3, 1, false},
        {"APP", dir, "x", 3, 17, false},
        {"APP", "C:", "x", 3, 4, false},         // a folder path needs 3 characters
        {"APP", dir + "task.taf", "x", 3, 4, true},
        {"APP", "/a.taf", "x", 3, 4, false},     // a file path needs 8
        {"APP", dir + "missing/", "x", 3, 4, false},
    };
    const std::string before = currentFolder();
    for (const Case& c : cases) {
        VistaAppTask task(c.id, c.taskPath.c_str(), c.access, c.lockKind, WORD(c.files));
        EXPECT_EQ(task.IsReady(), c.ready) << c.id << " " << c.taskPath << " " << c.access << " " << c.lockKind << " "
                                           << c.files;
        EXPECT_EQ(currentFolder(), before);
    }
}

TEST(VistaAppTask, ReadAccessSharesAndProbeLeavesUserFilesAlone)
{
    TempFolder folder;
    const std::string dir = folder.path() + "/";
    // Files a user may have under the names a fixed probe would take.
    for (const char* name : {"qtest.rdm", "test.qdm"}) std::ofstream(dir + name) << "user data";
    {
        VistaAppTask reader("APP", dir.c_str(), "r", 3, 4);
        ASSERT_TRUE(reader.IsReady());
        EXPECT_STREQ(reader.GetOpenMode(), "s");
        EXPECT_FALSE(reader.IsWritable());
        VistaAppTask writer("APP2", dir.c_str(), "x", 3, 4);
        ASSERT_TRUE(writer.IsReady());
        ASSERT_TRUE(prdxtest::createCatalogue(folder.path()));
        VistaDb* db = writer.GetDb((dir + "QBAC").c_str());
        ASSERT_TRUE(db->Open());
        EXPECT_TRUE(db->Close());
    }
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name == "qtest.rdm" || name == "test.qdm") {
            std::ifstream in(entry.path());
            std::string text;
            std::getline(in, text);
            EXPECT_EQ(text, "user data") << name;
        } else {
            EXPECT_EQ(name, "QBAC.dbd") << "a probe file was left behind";
        }
        ++files;
    }
    EXPECT_EQ(files, 3u);
}

TEST(VistaTask, ListsHoldFourteenDatabasesAndRenumberOnClose)
{
    TempFolder folder;
    const std::string dir = folder.path() + "/";
    VistaAppTask task("APP", dir.c_str(), "x", 3, 4);
    ASSERT_TRUE(task.IsReady());
    for (int i = 0; i < 14; ++i) EXPECT_NE(task.GetDb(("db" + std::to_string(i)).c_str()), nullptr);
    EXPECT_EQ(task.GetDb("db14"), nullptr);
    EXPECT_EQ(task.GetDb("db3"), task.FindDb("db3"));

    // Three real databases: closing number 0 renumbers the others.
    VistaAppTask three("APP", dir.c_str(), "x", 3, 4);
    VistaDb* dbs[3];
    for (int i = 0; i < 3; ++i) {
        const std::string sub = folder.path() + "/c" + std::to_string(i);
        std::filesystem::create_directory(sub);
        ASSERT_TRUE(prdxtest::createCatalogue(sub));
        dbs[i] = three.GetDb((sub + "/QBAC").c_str());
        ASSERT_TRUE(dbs[i]->Open());
        EXPECT_EQ(dbs[i]->GetDbNumber(), i);
    }
    EXPECT_TRUE(dbs[0]->Open());    // opened twice
    EXPECT_FALSE(dbs[0]->Close());  // still open once
    EXPECT_TRUE(dbs[0]->Close());
    EXPECT_EQ(dbs[1]->GetDbNumber(), 0);
    EXPECT_EQ(dbs[2]->GetDbNumber(), 1);
    ASSERT_TRUE(dbs[0]->Open());    // appended, incremental open
    EXPECT_EQ(dbs[0]->GetDbNumber(), 2);
    RdmAddr address = 0;
    EXPECT_EQ(dbs[0]->FirstKey(2000), RDM_OKAY);
    EXPECT_EQ(dbs[0]->GetCurrentAddress(&address), RDM_OKAY);
    EXPECT_NE(address, 0u);
}

// A catalogue installed deep in the folder tree names its database with a long path: the
// whole name reaches the engine, up to the longest path a Windows program can name.
TEST(VistaDb, ADatabaseDeepInTheFolderTreeOpensUnderItsWholeName)
{
    TempFolder folder;
    VistaAppTask task("APP", (folder.path() + "/").c_str(), "x", 3, 4);
    ASSERT_TRUE(task.IsReady());
    for (size_t wanted : {95u, 100u, 160u, 250u}) {
        // A folder of its own for each length, then folders of at most 40 characters each
        // down to the length asked (or just below its own, under a deep temporary folder).
        std::string sub = folder.path() + "/" + std::to_string(wanted);
        const size_t length = std::max(wanted, sub.size() + 5);
        while (sub.size() + 5 < length) sub += "/" + std::string(std::min<size_t>(40, length - sub.size() - 6), 'd');
        const std::string name = sub + "/QBAC";
        std::filesystem::create_directories(sub);
        ASSERT_TRUE(prdxtest::createCatalogue(sub));
        VistaDb* db = task.GetDb(name.c_str());
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->GetName(), name);
        EXPECT_EQ(task.FindDb(name.c_str()), db);
        EXPECT_EQ(task.FindDb(name.substr(0, name.size() - 1).c_str()), nullptr);
        ASSERT_TRUE(db->Open()) << name.size();
        EXPECT_EQ(db->FirstKey(2000), RDM_OKAY) << name.size();
        EXPECT_TRUE(db->Close());
    }
}

TEST(VistaAppTask, NestedTransactionsCommitAtTheOutermostEnd)
{
    TempFolder folder;
    VistaAppTask task("APP", (folder.path() + "/").c_str(), "x", 3, 4);
    ASSERT_TRUE(task.IsReady());
    EXPECT_EQ(task.BeginTransaction("CIRQAL"), 1);
    EXPECT_EQ(task.BeginTransaction("CIRQAL"), 2);
    task.EndTransaction();
    EXPECT_EQ(task.GetTransactionDepth(), 1);
    EXPECT_EQ(task.BeginTransaction("CIRQAL"), 2);
    task.AbortTransaction();
    EXPECT_EQ(task.GetTransactionDepth(), 0);
}

// An end without a begin is refused with a trace line: the depth stays at 0, so the next
// begin starts the engine's transaction and an abort takes back what was written after it.
TEST(VistaAppTask, AnEndWithoutABeginIsRefused)
{
    TaskOnCatalogue catalogue;
    ASSERT_TRUE(catalogue.open);
    VistaAppTask& task = catalogue.task;
    VistaDb* db = catalogue.db;

    setenv("BUSPLAN_DEBUG_OUTPUT", "1", 1);
    testing::internal::CaptureStderr();
    task.EndTransaction();
    const std::string trace = testing::internal::GetCapturedStderr();
    unsetenv("BUSPLAN_DEBUG_OUTPUT");
    EXPECT_NE(trace.find("without a begin"), std::string::npos) << trace;
    EXPECT_EQ(task.GetTransactionDepth(), 0);

    const uint8_t fabr[4] = {'A', 0, 0, 0};
    EXPECT_EQ(task.BeginTransaction("CIRQAL"), 1);
    EXPECT_EQ(db->CreateRecord(10003, fabr), RDM_OKAY);
    task.AbortTransaction();
    EXPECT_EQ(task.GetTransactionDepth(), 0);
    EXPECT_EQ(db->FindKey(3000, fabr), RDM_NOTFOUND) << "the write ran outside a transaction";
}

TEST(VistaTransaction, WithoutACatalogueTaskDoesNothing)
{
    VistaTransaction transaction;
    EXPECT_EQ(transaction.BeginCounted(), -1);
    EXPECT_EQ(transaction.CommitCounted(), -1);
    EXPECT_EQ(transaction.AbortCounted(), -1);
}

// A catalogue's own task carries its transactions, whatever catalogue is in progress; the
// record calls added for the additional catalogue answer the engine's statuses.
TEST(VistaTransaction, OnAGivenTaskCommitsAndAbortsThere)
{
    TaskOnCatalogue catalogue;
    ASSERT_TRUE(catalogue.open);
    VistaAppTask& task = catalogue.task;
    VistaDb* db = catalogue.db;
    const uint8_t fabrA[4] = {'A', 0, 0, 0}, fabrB[4] = {'B', 0, 0, 0};
    {
        VistaTransaction outer(&task);
        EXPECT_EQ(task.GetTransactionDepth(), 1);
        EXPECT_EQ(db->CreateRecord(10003, fabrA), RDM_OKAY);
        VistaTransaction inner(&task);
        EXPECT_EQ(inner.CommitCounted(), 1) << "an inner commit only counts down";
        outer.Commit();
    }
    {
        VistaTransaction aborted(&task);
        EXPECT_EQ(db->CreateRecord(10003, fabrB), RDM_OKAY);
    }
    EXPECT_EQ(task.GetTransactionDepth(), 0);
    EXPECT_EQ(db->FindKey(3000, fabrA), RDM_OKAY);
    EXPECT_EQ(db->FindKey(3000, fabrB), RDM_NOTFOUND);

    int type = 0;
    EXPECT_EQ(db->LastKey(3000), RDM_OKAY);
    EXPECT_EQ(db->GetCurrentRecordType(&type), RDM_OKAY);
    EXPECT_EQ(type, 10003);
    EXPECT_EQ(db->IsOwner(20001), RDM_END) << "a manufacturer without families";
    EXPECT_EQ(db->LastOfType(10002), RDM_OKAY);
    EXPECT_EQ(db->GetCurrentRecordType(&type), RDM_OKAY);
    EXPECT_EQ(type, 10002);
    EXPECT_EQ(db->FindOwner(20001), RDM_END) << "no current owner to fall back on";
    EXPECT_EQ(db->LastOfType(10007), RDM_END);
}
