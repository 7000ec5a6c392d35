// The navigator's list files: the two forms byte for byte, the form read from the first
// bytes, and what a bad or missing file does to the list.
#include "list_file.h"

#include "archive_bytes.h"
#include "cnavi/configur.h"
#include "cnavi/list_file_version.h"
#include "cnavi/list_result.h"
#include "nav_test_folder.h"
#include "unwritable_result.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using cnavi::ListFileStatus;

class ListFileTest : public NavFolderTest {
protected:
    ~ListFileTest() override { ListFileVersion = savedVersion_; }

    // A session with two reference results; `plain` sets mode bit 0.
    static void fill(CConfigur& settings, bool plain)
    {
        settings.SetFlags(plain ? 1 : 0);
        settings.GetListResult()->Add(new CResultReference(3, "LC1D09", "ASI"));
        settings.GetListResult()->Add(new CResultReference(1, "GV2ME07+GV2AN11", "ASI"));
    }
    static std::string listBytes(CListResult& list, WORD version)
    {
        ListFileVersion = version;
        return storedBytes([&](CArchive& ar) { list.Serialize(ar); });
    }

private:
    WORD savedVersion_ = ListFileVersion;
};

TEST_F(ListFileTest, VersionedFormIsHeaderListAndSettings)
{
    CConfigur settings;
    fill(settings, false);
    const std::string path = at("list.cst");
    ASSERT_EQ(cnavi::WriteListFile(path.c_str(), settings), ListFileStatus::done);
    const std::string bytes = read(path);
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x00\xFF\xA6\x01\x02\x00", 6)) << "magic 0x01A6FF00, version 2";
    const std::string list = listBytes(*settings.GetListResult(), 2);
    const std::string groups = storedBytes([&](CArchive& ar) { settings.Serialize(ar); });
    EXPECT_EQ(bytes.substr(6), list + groups);

    CConfigur back;
    back.SetFlags(0);
    ASSERT_EQ(cnavi::ReadListFile(path.c_str(), back), ListFileStatus::done);
    EXPECT_EQ(ListFileVersion, 2);
    ASSERT_EQ(back.GetListResult()->GetCount(), 2);
    EXPECT_EQ(listBytes(*back.GetListResult(), 2), list) << "read and written again, the same list";
}

TEST_F(ListFileTest, PlainFormIsTheListAlone)
{
    CConfigur settings;
    fill(settings, true);
    const std::string path = at("TMP.LST");
    ASSERT_EQ(cnavi::WriteListFile(path.c_str(), settings), ListFileStatus::done);
    EXPECT_EQ(read(path), listBytes(*settings.GetListResult(), 0));
}

// The first bytes choose the version: the magic gives it, anything else is plain, read as
// version 0 in a session with mode bit 0 and version 1 in the others.
TEST_F(ListFileTest, VersionComesFromTheFileAndTheSession)
{
    CConfigur written;
    fill(written, true);
    const std::string plain = listBytes(*written.GetListResult(), 0);
    const std::string objects = listBytes(*written.GetListResult(), 2);
    const std::string versioned = std::string("\x00\xFF\xA6\x01\x02\x00", 6) + objects + le32(0);
    struct Case {
        const char* what;
        std::string bytes;
        bool plainSession;
        WORD version;
    };
    const Case cases[] = {
        {"plain file, plain session", plain, true, 0},
        {"header file, plain session", versioned, true, 2},
        {"header file, versioned session", versioned, false, 2},
    };
    for (const Case& c : cases) {
        const std::string path = at("probe.cst");
        write(path, c.bytes);
        CConfigur settings;
        settings.SetFlags(c.plainSession ? 1 : 0);
        ListFileVersion = 77;
        EXPECT_EQ(cnavi::ReadListFile(path.c_str(), settings), ListFileStatus::done) << c.what;
        EXPECT_EQ(ListFileVersion, c.version) << c.what;
        EXPECT_EQ(settings.GetListResult()->GetCount(), 2) << c.what;
    }
    // Version 1 of a file without the magic: the plain bytes taken as object references
    // do not hold, and the list is not filled from them.
    write(at("old.cst"), plain);
    CConfigur versionedSession;
    versionedSession.SetFlags(0);
    cnavi::ReadListFile(at("old.cst").c_str(), versionedSession);
    EXPECT_EQ(ListFileVersion, 1);
}

TEST_F(ListFileTest, BadFilesEmptyTheListMissingOnesLeaveIt)
{
    CConfigur written;
    fill(written, false);
    const std::string good = at("good.cst");
    ASSERT_EQ(cnavi::WriteListFile(good.c_str(), written), ListFileStatus::done);
    const std::string bytes = read(good);
    struct Case {
        const char* what;
        std::string bytes;  // empty: no file at all
        ListFileStatus status;
        int countAfter;
    };
    const Case cases[] = {
        {"missing file", "", ListFileStatus::cannotOpen, 1},
        {"cut in the list", bytes.substr(0, 12), ListFileStatus::unreadable, 0},
        {"cut in the settings", bytes.substr(0, bytes.size() - 2), ListFileStatus::unreadable, 0},
        {"a later version", std::string("\x00\xFF\xA6\x01\x03\x00", 6) + bytes.substr(6), ListFileStatus::unreadable, 0},
        {"magic alone", bytes.substr(0, 4), ListFileStatus::unreadable, 0},
    };
    for (const Case& c : cases) {
        const std::string path = at("bad.cst");
        std::remove(path.c_str());
        if (!c.bytes.empty()) write(path, c.bytes);
        CConfigur settings;
        settings.SetFlags(0);
        settings.GetListResult()->Add(new CResultReference(1, "KEPT", "ASI"));
        EXPECT_EQ(cnavi::ReadListFile(path.c_str(), settings), c.status) << c.what;
        EXPECT_EQ(settings.GetListResult()->GetCount(), c.countAfter) << c.what;
    }
}

TEST_F(ListFileTest, FailedWritesLeaveTheOldFileWhole)
{
    const std::string path = at("kept.cst");
    write(path, "old bytes");
    CConfigur settings;
    fill(settings, false);
    settings.GetListResult()->Add(new UnwritableResult);
    EXPECT_EQ(cnavi::WriteListFile(path.c_str(), settings), ListFileStatus::writeFailed);
    EXPECT_EQ(read(path), "old bytes");

    EXPECT_EQ(cnavi::WriteListFile(at("no/such/folder/x.cst").c_str(), settings), ListFileStatus::cannotOpen);
}

} // namespace
