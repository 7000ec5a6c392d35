// Memguard as its callers see it: blocks, their 16-bit handles, the registry's growth,
// the misuse traces with source positions, and the garbage listed at unload.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation_testing.h"

using namespace foundation_testing;

namespace {

const char* const kFullTrace = "[Memguard32]\nTRACE=CREATION,SUPPRESSION\nSORTIE=FICHIER\n";

// Memguard loaded with the given switches, and its exports.
struct Memguard {
    explicit Memguard(const std::string& vorante) : windir(vorante), library("libmemguard.so") {}
    ScratchWindowsDir windir;
    LoadedLibrary library;
    HGLOBAL (*alloc)(UINT, DWORD, const char*, int) = library.bind<decltype(alloc)>("_MEM_Alloc");
    HGLOBAL (*realloc)(HGLOBAL, DWORD, UINT, const char*, int) = library.bind<decltype(realloc)>("_MEM_ReAlloc");
    HGLOBAL (*free)(HGLOBAL, const char*, int) = library.bind<decltype(free)>("_MEM_Free");
    LPVOID (*lock)(HGLOBAL, const char*, int) = library.bind<decltype(lock)>("_MEM_Lock");
    BOOL (*unlock)(HGLOBAL, const char*, int) = library.bind<decltype(unlock)>("_MEM_Unlock");
    DWORD (*size)(HGLOBAL, const char*, int) = library.bind<decltype(size)>("_MEM_Size");
    HGLOBAL (*forget)(HGLOBAL, const char*, int) = library.bind<decltype(forget)>("_MEM_Forget");
    BOOL (*manage)(HGLOBAL, const char*, int) = library.bind<decltype(manage)>("_MEM_Manage");
    HGLOBAL (*to32)(WORD, const char*, int) = library.bind<decltype(to32)>("_MEM_Handle16to32");
    DWORD (*to16)(HGLOBAL, const char*, int) = library.bind<decltype(to16)>("_MEM_Handle32to16");

    std::filesystem::path traceFile() const {
        char name[64];
        std::snprintf(name, sizeof name, "Memguard32_Process_%lx.txt", (unsigned long)GetCurrentProcessId());
        return windir.path() / name;
    }
    std::string trace() const { return readFile(traceFile()); }
};

std::string hex8(HGLOBAL h) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", unsigned(uintptr_t(h)));
    return text;
}

std::string hex(HGLOBAL h) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", unsigned(uintptr_t(h)));
    return text;
}

#define HERE __FILE__, __LINE__

TEST(MemguardBlocks, KeepTheirSixteenBitHandleForTheirWholeLife) {
    Memguard m("");
    ASSERT_TRUE(m.library.module());
    HGLOBAL h = m.alloc(GMEM_MOVEABLE, 16, HERE);
    ASSERT_TRUE(h);
    EXPECT_EQ(m.to16(h, HERE), 1u);
    EXPECT_EQ(m.size(h, HERE), 16u);
    HGLOBAL moved = m.realloc(h, 100000, GMEM_MOVEABLE, HERE);
    ASSERT_TRUE(moved);
    EXPECT_EQ(m.to16(moved, HERE), 1u);
    EXPECT_EQ(m.to32(1, HERE), moved);
    char* p = static_cast<char*>(m.lock(moved, HERE));
    ASSERT_TRUE(p);
    p[99999] = 'x';
    m.unlock(moved, HERE);
    EXPECT_EQ(m.free(moved, HERE), nullptr);
    EXPECT_EQ(m.to32(1, HERE), nullptr);
}

TEST(MemguardBlocks, TheHundredAndFirstGrowsTheTableAndGetsHandle101) {
    Memguard m("");
    std::vector<HGLOBAL> blocks;
    for (int i = 0; i < 101; ++i) blocks.push_back(m.alloc(GMEM_MOVEABLE, 4, HERE));
    EXPECT_EQ(m.to16(blocks[100], HERE), 101u);
    EXPECT_EQ(m.to32(101, HERE), blocks[100]);
    // A freed descriptor is the next one handed out.
    m.free(blocks[41], HERE);
    HGLOBAL again = m.alloc(GMEM_MOVEABLE, 4, HERE);
    EXPECT_EQ(m.to16(again, HERE), 42u);
}

TEST(MemguardBlocks, LockCountsFollowEachBlockAcrossTheTableGrowth) {
    Memguard m("[Memguard32]\nSORTIE=FICHIER\n");
    std::vector<HGLOBAL> blocks;
    for (int i = 0; i < 100; ++i) blocks.push_back(m.alloc(GMEM_MOVEABLE, 4, HERE));
    HGLOBAL a = blocks[0], b = blocks[99];
    m.lock(a, HERE);
    m.lock(b, HERE);
    m.lock(a, HERE);
    blocks.push_back(m.alloc(GMEM_MOVEABLE, 4, HERE));  // the table grows and moves
    EXPECT_EQ(m.to16(blocks[100], HERE), 101u);
    m.unlock(b, HERE);
    m.unlock(a, HERE);
    m.unlock(b, HERE);  // b has no lock left
    m.free(a, HERE);    // a still has one
    std::string trace = m.trace();
    const std::string expected[] = {
        "CAN'T UNLOCK (H16=0064 H32=" + hex8(b) + " EXIS LCK=0)\n",
        "TRY TO DELETE (H16=0001 H32=" + hex8(a) + " EXIS LCK=1)\n",
    };
    for (const std::string& line : expected) EXPECT_NE(trace.find(line), std::string::npos) << line << "in\n" << trace;
    EXPECT_EQ(trace.find("FATAL"), std::string::npos) << trace;
    EXPECT_EQ(m.lock(a, HERE), nullptr) << "a freed block is not found again";
    EXPECT_NE(m.trace().find("H32=" + hex(a) + " UNKNOWN\n"), std::string::npos);
    for (size_t i = 1; i < blocks.size(); ++i) m.free(blocks[i], HERE);
}

TEST(MemguardBlocks, ForgetAndManageMoveABlockOutOfAndIntoTheRegistry) {
    Memguard m("");
    HGLOBAL h = m.alloc(GMEM_MOVEABLE, 8, HERE);
    EXPECT_EQ(m.forget(h, HERE), h);
    EXPECT_EQ(m.to16(h, HERE), 0u);
    EXPECT_EQ(m.forget(h, HERE), nullptr);
    EXPECT_TRUE(m.manage(h, HERE));
    EXPECT_FALSE(m.manage(h, HERE)) << "a block is registered once";
    EXPECT_FALSE(m.manage(nullptr, HERE));
    EXPECT_EQ(m.to16(h, HERE), 1u);
    m.free(h, HERE);
}

TEST(MemguardTrace, NamesTheSourceFileInFullOnlyWhenItsFolderChanges) {
    Memguard m(kFullTrace);
    HGLOBAL h = m.alloc(GMEM_MOVEABLE, 8, "/src/draw/a.cpp", 10);
    m.unlock(h, "/src/draw/b.cpp", 20);
    m.lock(h, "/src/draw/b.cpp", 21);
    m.free(h, "/src/other/c.cpp", 30);
    std::string trace = m.trace();
    const std::string h32 = hex8(h);
    const std::string expected[] = {
        "\nMemguard32 : MEMORY MANAGEMENT STARTED...\n\n",
        "Memguard32(/src/draw/a.cpp(10)) : CREATED H16=0001 H32=" + h32 + "\n",
        "Memguard32(...b.cpp(20)) : CAN'T UNLOCK (H16=0001 H32=" + h32 + " EXIS LCK=0)\n",
        "Memguard32(/src/other/c.cpp(30)) : TRY TO DELETE (H16=0001 H32=" + h32 + " EXIS LCK=1)\n",
        "Memguard32(...c.cpp(30)) : DELETED (H16=0001 H32=" + h32 + " EXIS LCK=1)\n",
    };
    for (const std::string& line : expected) EXPECT_NE(trace.find(line), std::string::npos) << line << "in\n" << trace;
}

TEST(MemguardTrace, ReportsMisuseOfBlocks) {
    Memguard m("[Memguard32]\nSORTIE=FICHIER\n");
    HGLOBAL h = m.alloc(GMEM_MOVEABLE, 8, HERE);
    m.lock(h, HERE);
    m.lock(h, HERE);
    m.free(h, HERE);
    EXPECT_EQ(m.lock(h, HERE), nullptr);
    EXPECT_EQ(m.to32(1, HERE), nullptr);
    m.to32(300, HERE);
    HGLOBAL stranger = GlobalAlloc(GMEM_MOVEABLE, 4);
    m.lock(stranger, HERE);
    HGLOBAL measured = GlobalAlloc(GMEM_MOVEABLE, 4);
    EXPECT_EQ(m.size(measured, HERE), 4u);
    HGLOBAL idle = m.alloc(GMEM_MOVEABLE, 8, HERE);
    m.unlock(idle, HERE);
    std::string trace = m.trace();
    const std::string expected[] = {
        "TRY TO DELETE (H16=0001 H32=" + hex8(h) + " EXIS LCK=2)\n",
        // A refused lock is still looked up, and so is a size query that succeeds.
        "H32=" + hex(h) + " - SYSTEM REFUSED LOCK\n",
        "H32=" + hex(h) + " UNKNOWN\n",
        "(H16=0001 H32=00000000 DELD) UNKNOWN\n",
        "H16=012c UNKNOWN\n",
        "H32=" + hex(stranger) + " UNKNOWN\n",
        "H32=" + hex(measured) + " UNKNOWN\n",
        "CAN'T UNLOCK (H16=0001 H32=" + hex8(idle) + " EXIS LCK=0)\n",
    };
    for (const std::string& line : expected) EXPECT_NE(trace.find(line), std::string::npos) << line << "in\n" << trace;
    EXPECT_EQ(trace.find("CREATED"), std::string::npos) << "creations are traced only when asked";
    GlobalFree(stranger);
    GlobalFree(measured);
    m.free(idle, HERE);
}

TEST(MemguardTrace, ListsTheBlocksStillAliveWhenUnloaded) {
    Memguard m("[Memguard32]\nSORTIE=FICHIER\n");
    HGLOBAL kept = m.alloc(GMEM_MOVEABLE, 8, HERE);
    HGLOBAL gone = m.alloc(GMEM_MOVEABLE, 8, HERE);
    m.lock(kept, HERE);
    m.free(gone, HERE);
    m.library.unload();
    std::string trace = m.trace();
    size_t garbage = trace.find("\nMemguard32 : END OF MEMORY MANAGEMENT - GARBAGE FOLLOWS...\n");
    ASSERT_NE(garbage, std::string::npos) << trace;
    std::string tail = trace.substr(garbage);
    EXPECT_NE(tail.find("Memguard32 : (H16=0001 H32=" + hex8(kept) + " EXIS LCK=1)\n"), std::string::npos) << tail;
    EXPECT_EQ(tail.find("H16=0002"), std::string::npos) << tail;
    EXPECT_EQ(tail.find("Counted"), std::string::npos) << tail;
    EXPECT_NE(tail.find("Memguard32 : EXITING...\n\n"), std::string::npos) << tail;
    GlobalFree(kept);
}

TEST(MemguardTrace, WritesNothingWithoutAnOutput) {
    Memguard m("[Memguard32]\nTRACE=CREATION,SUPPRESSION\n");
    m.free(m.alloc(GMEM_MOVEABLE, 8, HERE), HERE);
    m.library.unload();
    EXPECT_FALSE(std::filesystem::exists(m.traceFile()));
    for (const auto& entry : std::filesystem::directory_iterator(m.windir.path()))
        EXPECT_EQ(entry.path().filename().string().find("Memguard32"), std::string::npos) << entry.path();
}

TEST(MemguardExports, BindByOrdinalAsByName) {
    Memguard m("");
    struct Case { WORD ordinal; const char* name; };
    const Case cases[] = {{3, "_MEM_Alloc"},  {4, "_MEM_ReAlloc"}, {5, "_MEM_Free"},  {6, "_MEM_Lock"},
                          {7, "_MEM_Unlock"}, {8, "_MEM_Size"},    {9, "_MEM_Forget"}, {10, "_MEM_Manage"},
                          {20, "_MEM_Handle16to32"}, {21, "_MEM_Handle32to16"}};
    for (const Case& c : cases) {
        FARPROC byName = m.library.bind<FARPROC>(c.name);
        EXPECT_TRUE(byName) << c.name;
        EXPECT_EQ(m.library.bind<FARPROC>(c.ordinal), byName) << c.name;
    }
}

} // namespace
