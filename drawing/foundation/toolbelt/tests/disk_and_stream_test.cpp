// Directories, disk space, file sizes and copies, and the stream wrappers.
#include <gtest/gtest.h>

#include <sys/statvfs.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "foundation_testing.h"
#include "toolbelt/toolbelt.h"

using namespace foundation_testing;

namespace {

void writeBytes(const std::filesystem::path& file, size_t n) {
    std::ofstream(file, std::ios::binary) << std::string(n, 'x');
}

// Restores the current directory that a test changes.
struct KeepCurrentDirectory {
    std::filesystem::path saved = std::filesystem::current_path();
    ~KeepCurrentDirectory() { std::filesystem::current_path(saved); }
};

TEST(ToolbeltDirectories, ChangeWithOrWithoutDrive) {
    ScratchWindowsDir dir;
    KeepCurrentDirectory keep;
    std::filesystem::create_directory(dir.path() / "Plans");
    EXPECT_EQ(QO_chndir(("  C:" + (dir.path() / "Plans").string()).c_str()), 0);
    EXPECT_EQ(std::filesystem::current_path(), dir.path() / "Plans");
    EXPECT_EQ(QO_chndir(dir.path().string().c_str()), 0);
    EXPECT_EQ(std::filesystem::current_path(), dir.path());
    EXPECT_EQ(QO_chndir(std::string(100, 'a').c_str()), 2);
    EXPECT_NE(QO_chndir((dir.path() / "missing").string().c_str()), 0);
}

TEST(ToolbeltDiskSpace, IsCountedInSixtyFourBitsAndSaturates) {
    ScratchWindowsDir dir;
    struct statvfs fs;
    ASSERT_EQ(statvfs(dir.path().c_str(), &fs), 0);
    const uint64_t available = uint64_t(fs.f_bavail) * fs.f_frsize;
    char path[512];
    std::strcpy(path, dir.path().c_str());
    DWORD freeBytes = 0, cluster = 0;
    ASSERT_EQ(QO_DiskFree(path, &freeBytes, &cluster), 0);
    EXPECT_GT(cluster, 0u);
    if (available >= 0x100000000ull)
        EXPECT_EQ(freeBytes, 0xFFFFFFFFu) << "4 GB or more free must not wrap";
    else
        EXPECT_NEAR(double(freeBytes), double(available), 64.0 * 1024 * 1024);
    EXPECT_STREQ(path, dir.path().c_str()) << "a path without drive is not cut";
    EXPECT_EQ(QO_DiskFree(path, nullptr, nullptr), 0);

    // The file fits on an empty disk, whatever its size beyond 4 GB.
    writeBytes(dir.path() / "small.txt", 10);
    std::filesystem::create_directory(dir.path() / "to");
    std::strcpy(path, (dir.path() / "to").c_str());
    EXPECT_EQ(QO_CanCopy((dir.path() / "small.txt").c_str(), path), 1);
}

TEST(ToolbeltFileSizes, CountWholeClustersOfTheDestinationDisk) {
    ScratchWindowsDir dir;
    KeepCurrentDirectory keep;
    std::filesystem::create_directory(dir.path() / "from");
    std::filesystem::create_directory(dir.path() / "to");
    writeBytes(dir.path() / "from" / "a.txt", 10);
    writeBytes(dir.path() / "from" / "b.txt", 5000);
    writeBytes(dir.path() / "from" / "c.dat", 7);
    writeBytes(dir.path() / "to" / "b.txt", 1);
    char destination[512];
    std::strcpy(destination, (dir.path() / "to").c_str());
    DWORD cluster = 0;
    QO_DiskFree(destination, nullptr, &cluster);
    auto whole = [&](DWORD n) { return (n + cluster - 1) / cluster * cluster; };

    DWORD total = 1, existing = 1;
    std::string pattern = (dir.path() / "from" / "*.txt").string();
    ASSERT_EQ(QO_FileSize(pattern.c_str(), destination, &total, &existing), 0);
    EXPECT_EQ(total, whole(10) + whole(5000));
    EXPECT_EQ(existing, whole(1));
    EXPECT_EQ(std::filesystem::current_path(), keep.saved);

    ASSERT_EQ(QO_FileSize(pattern.c_str(), nullptr, &total, nullptr), 0);
    EXPECT_EQ(total, 5010u) << "without destination sizes are taken as they are";

    std::filesystem::create_directory(dir.path() / "from" / "sub.txt");
    EXPECT_EQ(QO_FileSize(pattern.c_str(), destination, &total, &existing), 1) << "a directory stops it";
    EXPECT_EQ(QO_FileSize((dir.path() / "nowhere" / "*.txt").c_str(), nullptr, &total, nullptr), 1);
}

TEST(ToolbeltFileCopies, CopyOneFileOrEveryMatchIntoADirectory) {
    ScratchWindowsDir dir;
    std::filesystem::create_directory(dir.path() / "to");
    writeBytes(dir.path() / "a.txt", 3);
    writeBytes(dir.path() / "b.txt", 4);
    const std::string a = (dir.path() / "a.txt").string();
    EXPECT_EQ(QO_CopyFile((dir.path() / "copy.txt").c_str(), a.c_str()), 0);
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "copy.txt"), 3u);
    EXPECT_EQ(QO_CopyFile((dir.path() / "copy2.txt").c_str(), (dir.path() / "none.txt").c_str()), 1);
    EXPECT_EQ(QO_CopyFile((dir.path() / "to").c_str(), (dir.path() / "*.txt").c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "to" / "a.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "to" / "b.txt"));
}

TEST(ToolbeltStreams, ScanFieldsIntoTheCallersTypesAndBoundStrings) {
    ScratchWindowsDir dir;
    const std::string file = (dir.path() / "data.txt").string();
    FILE* out = QO_fopen(file.c_str(), "w");
    ASSERT_TRUE(out);
    EXPECT_GT(QO_fprintf(out, "%d %s %d %.2f %.3f %c\n", 42, "mot", -7, 1.5, 2.125, 'Z'), 0);
    QO_fputs(std::string(300, 'w').c_str(), out);
    QO_fputc('\n', out);
    QO_fputs("1 2 3 4 5 6 7 8 9 10 11 12\n", out);
    EXPECT_EQ(QO_fclose(out), 0);

    FILE* in = QO_fopen(file.c_str(), "r");
    int i = 0;
    char word[200] = "";
    short s = 0;
    float f = 0;
    double d = 0;
    char c = 0;
    EXPECT_EQ(QO_fscanf(in, "%d %s %hd %f %lf %c", &i, word, &s, &f, &d, &c), 6);
    EXPECT_EQ(i, 42);
    EXPECT_STREQ(word, "mot");
    EXPECT_EQ(s, -7);
    EXPECT_FLOAT_EQ(f, 1.5f);
    EXPECT_DOUBLE_EQ(d, 2.125);
    EXPECT_EQ(c, 'Z');

    // A word longer than the scratch storage is read in pieces of 127 characters.
    char longWord[300];
    std::memset(longWord, '#', sizeof longWord);
    EXPECT_EQ(QO_fscanf(in, "%s", longWord), 1);
    EXPECT_EQ(std::strlen(longWord), 127u);
    EXPECT_EQ(QO_fscanf(in, "%200s", longWord), 1);
    EXPECT_EQ(std::strlen(longWord), 127u);
    EXPECT_EQ(QO_fscanf(in, "%s", longWord), 1);
    EXPECT_EQ(std::strlen(longWord), 300u - 254u);

    int n[12] = {};
    int converted = QO_fscanf(in, "%d %d %d %d %d %d %d %d %d %d %d %d", &n[0], &n[1], &n[2], &n[3], &n[4],
                              &n[5], &n[6], &n[7], &n[8], &n[9], &n[10], &n[11]);
    EXPECT_EQ(converted, 10) << "at most ten conversions";
    EXPECT_EQ(n[9], 10);
    EXPECT_EQ(n[10], 0);
    EXPECT_EQ(QO_ftell(in) > 0, true);
    EXPECT_EQ(QO_fseek(in, 0, SEEK_SET), 0);
    EXPECT_EQ(QO_fgetc(in), '4');
    char line[8];
    EXPECT_EQ(QO_fgets(line, sizeof line, in), line);
    EXPECT_STREQ(line, "2 mot -");
    QO_fclose(in);
}

} // namespace
