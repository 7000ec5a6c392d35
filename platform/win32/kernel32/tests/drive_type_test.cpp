// GetDriveType: the kind of mount that holds a path; a missing folder has no root folder,
// drive letters are ignored.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

std::string mountTypeOf(const std::string& point) {
    std::ifstream mounts("/proc/self/mounts");
    std::string device, where, type, rest;
    while (mounts >> device >> where >> type && std::getline(mounts, rest))
        if (where == point) return type;
    return "";
}

TEST(DriveType, ExistingFoldersAreOnAMountMissingOnesHaveNoRoot) {
    const std::string scratch = testing::TempDir();
    UINT root = GetDriveType("/");
    EXPECT_NE(root, UINT(DRIVE_NO_ROOT_DIR));
    EXPECT_NE(root, UINT(DRIVE_UNKNOWN));
    EXPECT_EQ(GetDriveType("C:\\"), root) << "a drive letter is ignored";
    EXPECT_EQ(GetDriveType("\\"), root);
    EXPECT_NE(GetDriveType(scratch.c_str()), UINT(DRIVE_NO_ROOT_DIR));
    EXPECT_EQ(GetDriveType((scratch + "/absent/folder/").c_str()), UINT(DRIVE_NO_ROOT_DIR));
    EXPECT_EQ(GetDriveType("Z:\\absent-root-folder-of-the-test\\"), UINT(DRIVE_NO_ROOT_DIR));
    const std::string file = scratch + "/drive_type_file.txt";
    std::ofstream(file) << "x";
    EXPECT_EQ(GetDriveType(file.c_str()), UINT(DRIVE_NO_ROOT_DIR)) << "a file is not a root folder";
}

TEST(DriveType, MemoryFileSystemsAreRamDisks) {
    if (mountTypeOf("/dev/shm") != "tmpfs") GTEST_SKIP() << "no tmpfs at /dev/shm here";
    EXPECT_EQ(GetDriveType("/dev/shm"), UINT(DRIVE_RAMDISK));
    EXPECT_EQ(GetDriveType("/dev/shm/"), UINT(DRIVE_RAMDISK));
}

}  // namespace
