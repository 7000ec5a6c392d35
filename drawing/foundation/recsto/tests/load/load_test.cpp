// Recsto's own load and unload, seen from a program that loads it at run time: the
// line it traces when loaded, and the segments a client left behind, freed and named.
#include <gtest/gtest.h>

#include <string>

#include "foundation_testing.h"

using namespace foundation_testing;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

TEST(RecstoLoad, TracesItsLoadAndFreesLeftoverSegmentsAtUnload) {
    TraceChannelLock lock;
    // No viewer: the traces go to the console. Type names are recorded ("on" in any case).
    ScratchWindowsDir windir("[MSGERR]\nACTIF=VRAI\n[RECSTO32]\nMEMORYTYPES=on\n");
    CaptureStderr();
    {
        LoadedLibrary recsto("librecsto.so");
        ASSERT_TRUE(recsto.module());
        auto create = recsto.bind<WORD (*)(BOOL, WORD, int)>(WORD(1));
        auto setType = recsto.bind<int (*)(WORD, const char*)>(WORD(23));
        ASSERT_TRUE(create && setType);
        WORD seg = create(FALSE, 4, 1);
        ASSERT_NE(seg, 0);
        EXPECT_EQ(setType(seg, "OUBLIE"), 0);
    }
    std::string console = GetCapturedStderr();
    size_t loaded = console.find("RECSTO32.DLL - Loaded\n");
    // The console shows the library's Windows-1252 texts in UTF-8: match around the accents.
    size_t check = console.find("rification finale...\n");
    size_t freed = console.find("ration H=1 (OUBLIE)\n");
    EXPECT_NE(loaded, std::string::npos) << console;
    EXPECT_NE(check, std::string::npos) << console;
    EXPECT_NE(freed, std::string::npos) << console;
    EXPECT_LT(loaded, check) << console;
    EXPECT_LT(check, freed) << console;
}

} // namespace
