// Tasks and the opening of databases: statuses of failed opens (negative for errors,
// positive for a database that another task holds), open modes, database numbers.
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <thread>

#include "rdm/dictionary.h"
#include "test_support.h"

using namespace rdmtest;

namespace {

void writeFile(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string fileBytes(const std::string& file, size_t limit) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(limit, '\0');
    in.read(bytes.data(), std::streamsize(limit));
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

} // namespace

TEST(OpenDatabase, RefusesFilesThatAreMissingForeignOrDamaged) {
    TempFolder folder;
    const std::string good = createTestDatabase(folder);
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> make;
        int expected;
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}, RDM_NOFILE},
        {"text", [](const std::string& f) { writeFile(f, "just some text\n"); }, RDM_BADFILE},
        {"empty", [](const std::string& f) { writeFile(f, ""); }, RDM_BADFILE},
        {"truncated", [&](const std::string& f) { writeFile(f, fileBytes(good + ".dbd", 1500)); }, RDM_BADFILE},
        {"foreign", [](const std::string& f) { runSql(f, "CREATE TABLE parts(id INTEGER, name TEXT)"); }, RDM_BADFILE},
        {"trigger", [&](const std::string& f) {
             std::filesystem::copy_file(good + ".dbd", f);
             runSql(f, "CREATE TRIGGER t AFTER INSERT ON rdm_data BEGIN DELETE FROM rdm_keys; END");
         }, RDM_BADFILE},
        {"writeahead", [&](const std::string& f) {
             std::filesystem::copy_file(good + ".dbd", f);
             runSql(f, "PRAGMA journal_mode = WAL");
         }, RDM_BADFILE},
        {"badsize", [&](const std::string& f) {
             std::filesystem::copy_file(good + ".dbd", f);
             runSql(f, "UPDATE rdm_record_types SET size = 9 WHERE number = 10000");
         }, RDM_BADFILE},
    };
    for (const Case& c : cases) {
        const std::string name = folder.file(c.name);
        c.make(name + ".dbd");
        Task task;
        const int status = dt_open(name.c_str(), "s", &task);
        EXPECT_EQ(status, c.expected) << c.name;
        EXPECT_LT(status, 0) << c.name << ": an unusable file is an error, not a wait";
    }
}

TEST(OpenDatabase, ModesOfTwoTasksExcludeEachOtherAsTheyShould) {
    TempFolder folder;
    const std::string name = createTestDatabase(folder);
    struct Case {
        const char* first;
        const char* second;
        int expected;
    };
    const Case cases[] = {
        {"s", "s", RDM_OKAY}, {"s", "x", RDM_UNAVAIL}, {"x", "s", RDM_UNAVAIL}, {"x", "x", RDM_UNAVAIL}};
    for (const Case& c : cases) {
        Task first, second;
        ASSERT_EQ(dt_open(name.c_str(), c.first, &first), RDM_OKAY);
        EXPECT_EQ(dt_open(name.c_str(), c.second, &second), c.expected) << c.first << " then " << c.second;
        EXPECT_GT(c.expected, -1) << "a held database is a positive status";
        dt_closeall(&first);
        EXPECT_EQ(dt_closeall(&second), RDM_OKAY);
        EXPECT_EQ(dt_open(name.c_str(), c.second, &second), RDM_OKAY) << "free again after the close";
    }
}

TEST(OpenDatabase, NumbersDatabasesByPositionAndRenumbersOnClose) {
    TempFolder folder;
    std::vector<std::string> names;
    for (const char* n : {"a", "b", "c"}) {
        std::string error;
        names.push_back(folder.file(n));
        ASSERT_TRUE(rdm::createDatabase(testSchema, names.back() + ".dbd", error)) << error;
    }
    Task task;
    EXPECT_EQ(dt_iopen(names[0].c_str(), &task), RDM_DBNOTOPEN) << "no first open yet";
    ASSERT_EQ(dt_open((names[0] + ";;" + names[1]).c_str(), "x", &task), RDM_OKAY);
    EXPECT_EQ(dt_open(names[2].c_str(), "x", &task), RDM_ALREADYOPEN);
    EXPECT_EQ(dt_iopen(names[1].c_str(), &task), RDM_ALREADYOPEN);
    ASSERT_EQ(dt_iopen(names[2].c_str(), &task), RDM_OKAY);

    // A record in each database tells them apart.
    for (int dbn = 0; dbn < 3; ++dbn)
        ASSERT_EQ(dt_createrec(MAKER, makerRecord("M", uint16_t(dbn)).data(), &task, dbn), RDM_OKAY);
    auto numberIn = [&](int dbn) {
        Bytes b(MAKER_SIZE);
        EXPECT_EQ(dt_readrec(b.data(), &task, dbn), RDM_OKAY);
        return u16At(b, 4);
    };
    EXPECT_EQ(dt_setdb(3, &task), RDM_DBNOTOPEN);
    EXPECT_EQ(dt_readrec(Bytes(8).data(), &task, 3), RDM_DBNOTOPEN);
    ASSERT_EQ(dt_setdb(2, &task), RDM_OKAY);
    EXPECT_EQ(numberIn(-1), 2);

    ASSERT_EQ(dt_dbclose(&task, 0), RDM_OKAY);
    EXPECT_EQ(numberIn(0), 1) << "the second database is number 0 now";
    EXPECT_EQ(numberIn(1), 2);
    EXPECT_EQ(numberIn(-1), 2) << "the current database stays the one selected";
    EXPECT_EQ(dt_readrec(Bytes(8).data(), &task, 2), RDM_DBNOTOPEN);
    ASSERT_EQ(dt_closeall(&task), RDM_OKAY);
    EXPECT_EQ(dt_readrec(Bytes(8).data(), &task, -1), RDM_DBNOTOPEN);
    EXPECT_EQ(dt_iopen(names[0].c_str(), &task), RDM_OKAY) << "the task keeps its mode after a close";
}

TEST(OpenDatabase, FindsNamesWrittenWithBackslashesDriveAndOtherCase) {
    TempFolder folder;
    createTestDatabase(folder);
    std::string windowsName = "C:" + folder.path() + "/TESTDB";
    for (char& c : windowsName)
        if (c == '/') c = '\\';
    Task task;
    EXPECT_EQ(dt_open(windowsName.c_str(), "x", &task), RDM_OKAY) << windowsName;
}

// SQLite's small blocks are kept per thread for reuse: a thread's tasks work and end with
// it, and blocks its connection allocated go back from the thread that closes it.
TEST(OpenDatabase, TasksOfThreadsThatEndBeforeOrAfterTheirDatabasesClose) {
    TempFolder folder;
    const std::string name = createTestDatabase(folder);
    {
        Task writer;
        ASSERT_EQ(dt_open(name.c_str(), "x", &writer), RDM_OKAY);
        for (const char* code : {"A", "B", "C"}) ASSERT_NE(writer.create(MAKER, makerRecord(code, 1)), 0u);
    }
    auto findAll = [&](Task& task) {
        int found = 0;
        for (const char* code : {"A", "B", "C", "D"})
            found += dt_keyfind(MAKER_CODE, makerRecord(code, 0).data(), task.get(), -1) == RDM_OKAY;
        return found;
    };
    Task kept;
    int foundInThreads[2] = {};
    std::thread closing([&] {
        Task task;
        if (dt_open(name.c_str(), "s", &task) == RDM_OKAY) foundInThreads[0] = findAll(task);
    });
    closing.join();
    std::thread leaving([&] {
        if (dt_open(name.c_str(), "s", &kept) == RDM_OKAY) foundInThreads[1] = findAll(kept);
    });
    leaving.join();
    EXPECT_EQ(foundInThreads[0], 3) << "a task opened, used and closed within its thread";
    EXPECT_EQ(foundInThreads[1], 3) << "a task opened and used within a thread that ended";
    EXPECT_EQ(findAll(kept), 3) << "the same task from the main thread";
    EXPECT_EQ(dt_closeall(kept.get()), RDM_OKAY);
}

TEST(TaskHandle, NamesNothingOnceClosedOrNeverOpened) {
    RdmTask zero{};
    EXPECT_EQ(dt_setdb(0, &zero), RDM_BADTASK);
    EXPECT_EQ(dt_readrec(Bytes(8).data(), &zero, -1), RDM_BADTASK);
    RdmTask handle;
    ASSERT_EQ(dt_opentask(&handle), RDM_OKAY);
    const RdmTask copy = handle;
    ASSERT_EQ(dt_closetask(&handle), RDM_OKAY);
    RdmTask stale = copy;
    EXPECT_EQ(dt_closetask(&stale), RDM_BADTASK);
    RdmTask other;
    ASSERT_EQ(dt_opentask(&other), RDM_OKAY);
    EXPECT_EQ(dt_setpages(16, 4, &stale), RDM_BADTASK) << "a reused slot does not revive an old handle";
    dt_closetask(&other);
}

TEST(TaskSettings, AcceptWhatTasksAreConfiguredWithAndRefuseTheRest) {
    TempFolder folder;
    Task task;
    const std::string taskFile = folder.file("qdm33.taf");
    const std::string missingFolder = folder.file("missing/qdm33.taf");
    struct Case {
        const char* what;
        std::function<int()> call;
        int expected;
    };
    const Case cases[] = {
        {"task file", [&] { return dt_dbtaf(taskFile.c_str(), &task); }, RDM_OKAY},
        {"task file in a missing folder", [&] { return dt_dbtaf(missingFolder.c_str(), &task); }, RDM_NOFILE},
        {"empty task file", [&] { return dt_dbtaf("", &task); }, RDM_BADARG},
        {"log file", [&] { return dt_dblog("PRDX1.log", &task); }, RDM_OKAY},
        {"user id of 8", [&] { return dt_checkid("ABCDEFG1", &task); }, RDM_OKAY},
        {"session number", [&] { return dt_dbuserid("0", &task); }, RDM_OKAY},
        {"empty user id", [&] { return dt_checkid("", &task); }, RDM_BADARG},
        {"user id of 16", [&] { return dt_dbuserid("ABCDEFGHIJKLMNOP", &task); }, RDM_BADARG},
        {"user id with a space", [&] { return dt_checkid("A B", &task); }, RDM_BADARG},
        {"lock kind 3", [&] { return dt_lockcomm(3, &task); }, RDM_OKAY},
        {"lock kind 4", [&] { return dt_lockcomm(4, &task); }, RDM_OKAY},
        {"lock kind 5", [&] { return dt_lockcomm(5, &task); }, RDM_BADARG},
        {"page buffers", [&] { return dt_setpages(66, 5, &task); }, RDM_OKAY},
        {"no page buffers", [&] { return dt_setpages(0, 5, &task); }, RDM_BADARG},
        {"open files", [&] { return dt_setfiles(12, &task); }, RDM_OKAY},
        {"read access", [&] { return dt_optionon(RDM_READACCESS, &task); }, RDM_OKAY},
        {"unknown option", [&] { return dt_optionon(0x1000, &task); }, RDM_BADARG},
        {"mode", [&] { return dt_open(folder.file("x").c_str(), "w", &task); }, RDM_BADARG},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call(), c.expected) << c.what;
}
