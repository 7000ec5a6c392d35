#include <windows.h>

#include <sys/stat.h>
#include <sys/statvfs.h>

#include "kernel_test_folder.h"

namespace {

using FileOperations = KernelFolderTest;

TEST_F(FileOperations, AttributesAndDelete) {
    writeText(at("f/plain.txt"), "x");
    writeText(at("f/locked.txt"), "x");
    chmod(at("f/locked.txt").c_str(), 0444);
    struct Case { std::string path; DWORD attributes; DWORD error; };
    const Case cases[] = {
        {root + "\\F\\PLAIN.txt", FILE_ATTRIBUTE_NORMAL, 0},
        {root + "\\f", FILE_ATTRIBUTE_DIRECTORY, 0},
        {root + "\\f\\locked.txt", FILE_ATTRIBUTE_READONLY, 0},
        {root + "\\f\\none.txt", INVALID_FILE_ATTRIBUTES, ERROR_FILE_NOT_FOUND},
        {root + "\\g\\none.txt", INVALID_FILE_ATTRIBUTES, ERROR_PATH_NOT_FOUND},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetFileAttributes(c.path.c_str()), c.attributes) << c.path;
        if (c.error) {
            EXPECT_EQ(GetLastError(), c.error) << c.path;
        }
    }

    EXPECT_TRUE(DeleteFile((root + "\\f\\Plain.TXT").c_str()));
    EXPECT_FALSE(exists(at("f/plain.txt")));
    EXPECT_FALSE(DeleteFile((root + "\\f\\plain.txt").c_str())) << "already gone";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(DeleteFile(at("f/locked.txt").c_str())) << "Windows keeps read-only files";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(DeleteFile(at("f").c_str()));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
}

TEST_F(FileOperations, CopyKeepsContentTimeAndRefusesWhatWindowsRefuses) {
    writeText(at("src.txt"), "content");
    writeText(at("Existing.txt"), "old");
    const std::string from = at("src.txt");
    struct stat before;
    stat(from.c_str(), &before);

    EXPECT_TRUE(CopyFile(from.c_str(), (root + "\\copy.txt").c_str(), TRUE));
    EXPECT_EQ(readText(at("copy.txt")), "content");
    struct stat copied;
    stat(at("copy.txt").c_str(), &copied);
    EXPECT_EQ(copied.st_mtim.tv_sec, before.st_mtim.tv_sec) << "last-write time kept";

    EXPECT_FALSE(CopyFile(from.c_str(), at("existing.TXT").c_str(), TRUE));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_EXISTS));
    EXPECT_EQ(readText(at("Existing.txt")), "old");
    EXPECT_TRUE(CopyFile(from.c_str(), at("existing.TXT").c_str(), FALSE));
    EXPECT_EQ(readText(at("Existing.txt")), "content") << "replaces the file of the other case";
    EXPECT_FALSE(exists(at("existing.TXT")));

    chmod(at("Existing.txt").c_str(), 0444);
    EXPECT_FALSE(CopyFile(from.c_str(), at("Existing.txt").c_str(), FALSE));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(CopyFile(from.c_str(), from.c_str(), FALSE));
    EXPECT_FALSE(CopyFile(at("none").c_str(), at("x").c_str(), FALSE));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(CopyFile(from.c_str(), at("no/x").c_str(), FALSE));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 3) << "no scratch file left behind";
}

TEST_F(FileOperations, MoveAndFolders) {
    writeText(at("a.txt"), "a");
    writeText(at("b.txt"), "b");
    EXPECT_FALSE(MoveFile(at("a.txt").c_str(), at("B.TXT").c_str())) << "never replaces";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    EXPECT_TRUE(MoveFile(at("a.txt").c_str(), at("A.txt").c_str())) << "a change of case only";
    EXPECT_TRUE(exists(at("A.txt")));
    EXPECT_FALSE(exists(at("a.txt")));

    EXPECT_TRUE(CreateDirectory((root + "\\New").c_str(), nullptr));
    EXPECT_FALSE(CreateDirectory((root + "\\new").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(CreateDirectory((root + "\\x\\y").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    EXPECT_TRUE(MoveFile(at("A.txt").c_str(), (root + "\\new\\moved.txt").c_str()));
    EXPECT_EQ(readText(at("New/moved.txt")), "a");
    EXPECT_FALSE(RemoveDirectory(at("NEW").c_str()));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_DIR_NOT_EMPTY));
    EXPECT_FALSE(RemoveDirectory(at("b.txt").c_str()));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_DIRECTORY));
    DeleteFile(at("new/moved.txt").c_str());
    EXPECT_TRUE(RemoveDirectory(at("NEW").c_str()));
    EXPECT_FALSE(exists(at("New")));
}

TEST_F(FileOperations, MoveExReplacesInOneStepOnlyWhenAsked) {
    writeText(at("new.als"), "new");
    writeText(at("old.als"), "old");
    EXPECT_FALSE(MoveFileEx(at("new.als").c_str(), at("OLD.ALS").c_str(), 0));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(readText(at("old.als")), "old");

    EXPECT_TRUE(MoveFileEx(at("new.als").c_str(), at("OLD.ALS").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(readText(at("old.als")), "new") << "the existing file, found whatever its case, is replaced";
    EXPECT_FALSE(exists(at("new.als")));
    EXPECT_FALSE(exists(at("OLD.ALS")));

    EXPECT_TRUE(MoveFileEx(at("old.als").c_str(), at("fresh.als").c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        << "no target to replace";
    EXPECT_EQ(readText(at("fresh.als")), "new");

    EXPECT_TRUE(CreateDirectory(at("folder").c_str(), nullptr));
    EXPECT_FALSE(MoveFileEx(at("fresh.als").c_str(), at("folder").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED)) << "a folder is never replaced";
    EXPECT_TRUE(exists(at("fresh.als")));
    EXPECT_FALSE(MoveFileEx(at("missing").c_str(), at("fresh.als").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(readText(at("fresh.als")), "new") << "a failed move leaves the target";
    EXPECT_FALSE(MoveFileEx(at("fresh.als").c_str(), at("x").c_str(), 0x4)) << "moves at restart are not kept";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(MoveFileEx(at("fresh.als").c_str(), nullptr, MOVEFILE_REPLACE_EXISTING));
}

TEST_F(FileOperations, TemporaryNames) {
    setenv("TMPDIR", root.c_str(), 1);
    char folder[MAX_PATH];
    EXPECT_EQ(GetTempPath(MAX_PATH, folder), root.size() + 1);
    EXPECT_EQ(std::string(folder), root + "/") << "with its separator";
    EXPECT_EQ(GetTempPath(2, folder), root.size() + 2) << "size needed";
    unsetenv("TMPDIR");

    char first[MAX_PATH], second[MAX_PATH];
    const UINT a = GetTempFileName(root.c_str(), "prefix", 0, first);
    const UINT b = GetTempFileName(root.c_str(), "prefix", 0, second);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_STRNE(first, second);
    char expected[MAX_PATH];
    snprintf(expected, sizeof expected, "%s/pre%X.TMP", root.c_str(), a);
    EXPECT_STREQ(first, expected);
    EXPECT_TRUE(exists(first)) << "unique 0 creates the file";

    EXPECT_EQ(GetTempFileName("C:\\nowhere\\tmp", "ab", 0x1ABCD, first), 0xABCDu) << "low 16 bits";
    EXPECT_STREQ(first, "C:\\nowhere\\tmp\\abABCD.TMP") << "named, not created, separator kept";
    EXPECT_EQ(GetTempFileName(at("nowhere").c_str(), "x", 0, first), 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_DIRECTORY));
}

TEST_F(FileOperations, DiskSpaceAgreesWithTheHost) {
    struct statvfs disk;
    ASSERT_EQ(statvfs(root.c_str(), &disk), 0);
    const uint64_t totalBytes = uint64_t(disk.f_blocks) * disk.f_frsize;
    DWORD sectors = 0, bytes = 0, freeClusters = 0, totalClusters = 0;
    ASSERT_TRUE(GetDiskFreeSpace((root + "\\").c_str(), &sectors, &bytes, &freeClusters, &totalClusters));
    EXPECT_EQ(bytes, 512u);
    const uint64_t cluster = uint64_t(sectors) * bytes;
    const uint64_t reported = cluster * totalClusters;
    EXPECT_LE(reported, totalBytes);
    EXPECT_GT(reported + cluster, totalBytes) << "the product is the disk's size to a cluster";
    EXPECT_LE(freeClusters, totalClusters);

    std::filesystem::current_path(root);
    EXPECT_TRUE(GetDiskFreeSpace("C:\\", &sectors, &bytes, &freeClusters, &totalClusters)) << "a bare drive";
    EXPECT_TRUE(GetDiskFreeSpace(nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(GetDiskFreeSpace(at("missing\\").c_str(), &sectors, &bytes, &freeClusters, &totalClusters));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
}

} // namespace
