#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "unique_object_name.h"

namespace {

constexpr DWORD kGranularity = 0x10000;

HANDLE createMapping(const std::string& name, DWORD size, DWORD protect = PAGE_READWRITE) {
    return CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, protect, 0, size, name.empty() ? nullptr : name.c_str());
}

TEST(FileMapping, RefusesWhatCannotBeMapped) {
    struct Case { HANDLE file; DWORD protect, sizeHigh, sizeLow, error; };
    const Case cases[] = {
        {INVALID_HANDLE_VALUE, PAGE_READWRITE, 0, 0, ERROR_INVALID_PARAMETER},  // no size
        {INVALID_HANDLE_VALUE, 0x40, 0, 32, ERROR_INVALID_PARAMETER},          // unknown protection
        {reinterpret_cast<HANDLE>(3), PAGE_READWRITE, 0, 32, ERROR_INVALID_HANDLE}, // no such file
        {INVALID_HANDLE_VALUE, PAGE_READWRITE, 0xFFFFFFFF, 0xFFFFFFFF, ERROR_NOT_ENOUGH_MEMORY},
    };
    for (const Case& c : cases) {
        SetLastError(0);
        EXPECT_EQ(CreateFileMapping(c.file, nullptr, c.protect, c.sizeHigh, c.sizeLow, nullptr), nullptr)
            << "protect=" << c.protect << " size=" << c.sizeHigh << ":" << c.sizeLow;
        EXPECT_EQ(GetLastError(), c.error) << "protect=" << c.protect << " size=" << c.sizeHigh << ":" << c.sizeLow;
    }
}

TEST(FileMapping, ViewsOfOneNameShareTheirBytes) {
    std::string name = uniqueObjectName("Shared");
    HANDLE created = createMapping(name, 3 * kGranularity);
    ASSERT_NE(created, nullptr);
    HANDLE opened = OpenFileMapping(FILE_MAP_READ, FALSE, name.c_str());
    ASSERT_NE(opened, nullptr);

    auto* whole = static_cast<char*>(MapViewOfFile(created, FILE_MAP_WRITE, 0, 0, 0));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole[0], 0) << "a new mapping is zero-filled";
    std::strcpy(whole + kGranularity, "second block");
    auto* part = static_cast<const char*>(MapViewOfFile(opened, FILE_MAP_READ, 0, kGranularity, 0x100));
    ASSERT_NE(part, nullptr);
    EXPECT_STREQ(part, "second block");
    std::strcpy(whole + kGranularity, "changed");
    EXPECT_STREQ(part, "changed") << "views see each other's writes";

    // A copy-on-write view keeps its writes to itself.
    auto* copy = static_cast<char*>(MapViewOfFile(opened, FILE_MAP_COPY, 0, kGranularity, 0));
    ASSERT_NE(copy, nullptr);
    std::strcpy(copy, "private");
    EXPECT_STREQ(part, "changed");

    for (const void* view : {static_cast<const void*>(whole), static_cast<const void*>(part),
                             static_cast<const void*>(copy)})
        EXPECT_TRUE(UnmapViewOfFile(view));
    CloseHandle(created);
    CloseHandle(opened);
}

TEST(FileMapping, ViewsStayWithinTheMappingAndItsRights) {
    HANDLE mapping = createMapping("", 2 * kGranularity + 10);
    ASSERT_NE(mapping, nullptr);
    struct Case { DWORD access, offset; SIZE_T bytes; DWORD error; };
    const Case cases[] = {
        {FILE_MAP_WRITE, 0, 0, ERROR_SUCCESS},
        {FILE_MAP_ALL_ACCESS, 2 * kGranularity, 10, ERROR_SUCCESS}, // up to the last byte
        {FILE_MAP_READ, 2 * kGranularity, 11, ERROR_ACCESS_DENIED},  // one byte past the end
        {FILE_MAP_READ, 3 * kGranularity, 0, ERROR_ACCESS_DENIED},   // starts past the end
        {FILE_MAP_READ, 0x1000, 16, ERROR_MAPPED_ALIGNMENT},        // not on a 64 KB boundary
        {0, 0, 0, ERROR_INVALID_PARAMETER},                          // no access asked
    };
    for (const Case& c : cases) {
        SetLastError(0);
        void* view = MapViewOfFile(mapping, c.access, 0, c.offset, c.bytes);
        EXPECT_EQ(view != nullptr, c.error == ERROR_SUCCESS) << "offset=" << c.offset << " bytes=" << c.bytes;
        EXPECT_EQ(GetLastError(), c.error) << "offset=" << c.offset << " bytes=" << c.bytes;
        if (view) UnmapViewOfFile(view);
    }
    CloseHandle(mapping);

    // A read-only mapping, like the single-instance marker, gives no writable view.
    std::string name = uniqueObjectName("ReadOnly");
    HANDLE readOnly = createMapping(name, 32, PAGE_READONLY);
    ASSERT_NE(readOnly, nullptr);
    EXPECT_EQ(MapViewOfFile(readOnly, FILE_MAP_WRITE, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    void* view = MapViewOfFile(readOnly, FILE_MAP_READ, 0, 0, 0);
    EXPECT_NE(view, nullptr);
    UnmapViewOfFile(view);
    // ... and a handle opened for reading gives no writable view of a writable mapping.
    HANDLE writable = createMapping(name + "w", 32);
    HANDLE reader = OpenFileMapping(FILE_MAP_READ, FALSE, (name + "w").c_str());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(MapViewOfFile(reader, FILE_MAP_WRITE, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    for (HANDLE h : {readOnly, writable, reader}) CloseHandle(h);
}

TEST(FileMapping, AViewKeepsTheNamedMappingAfterItsLastHandle) {
    std::string name = uniqueObjectName("Kept");
    HANDLE mapping = createMapping(name, 64);
    ASSERT_NE(mapping, nullptr);
    auto* view = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    ASSERT_NE(view, nullptr);
    std::strcpy(view, "kept");
    ASSERT_TRUE(CloseHandle(mapping));

    HANDLE again = OpenFileMapping(FILE_MAP_READ, FALSE, name.c_str());
    ASSERT_NE(again, nullptr) << "the view still holds the mapping";
    auto* seen = static_cast<const char*>(MapViewOfFile(again, FILE_MAP_READ, 0, 0, 0));
    EXPECT_STREQ(seen, "kept");
    UnmapViewOfFile(seen);
    CloseHandle(again);

    EXPECT_TRUE(UnmapViewOfFile(view));
    EXPECT_EQ(OpenFileMapping(FILE_MAP_READ, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));

    SetLastError(0);
    EXPECT_FALSE(UnmapViewOfFile(view)) << "already unmapped";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_ADDRESS));
    EXPECT_FALSE(UnmapViewOfFile(nullptr));
}

TEST(FileMapping, AForeignObjectUnderItsNameIsRefusedNotTrusted) {
    // Something that is not one of our objects sits where the name leads
    // (/busplan-u<uid>-<name>): creating or opening the mapping fails cleanly.
    std::string name = uniqueObjectName("Foreign");
    std::string posixName = "/busplan-u" + std::to_string(geteuid()) + "-" + name;
    int fd = shm_open(posixName.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    std::string junk(8192, 'J');
    ASSERT_EQ(write(fd, junk.data(), junk.size()), ssize_t(junk.size()));
    close(fd);

    EXPECT_EQ(createMapping(name, 64), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_EQ(OpenFileMapping(FILE_MAP_READ, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    shm_unlink(posixName.c_str());
}

} // namespace
