// Recsto's own load, seen from a program that loads it at run time after choosing the
// ini switches: the line it traces when loaded, and the segment-type switch it reads.
#include <gtest/gtest.h>

#include <string>

#include "foundation_testing.h"

using namespace foundation_testing;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

TEST(RecstoLoad, TracesItsLoadAndReadsTheSegmentTypeSwitch) {
    PrivateTraceSession session;
    // No viewer: the traces go to the console. Type names are recorded ("on" in any case).
    ScratchWindowsDir windir("[MSGERR]\nACTIF=VRAI\n[RECSTO32]\nMEMORYTYPES=on\n");
    CaptureStderr();
    LoadedLibrary recsto("librecsto.so");
    std::string console = GetCapturedStderr();
    ASSERT_TRUE(recsto.module());
    EXPECT_NE(console.find("RECSTO32.DLL - Loaded\n"), std::string::npos) << console;

    auto create = recsto.bind<WORD (*)(BOOL, WORD, int)>(WORD(1));
    auto remove = recsto.bind<int (*)(WORD)>(WORD(2));
    auto setType = recsto.bind<int (*)(WORD, const char*)>(WORD(23));
    auto getType = recsto.bind<int (*)(WORD, WORD, char*)>(WORD(24));
    ASSERT_TRUE(create && remove && setType && getType);
    WORD seg = create(FALSE, 4, 1);
    ASSERT_NE(seg, 0);
    char name[40] = "";
    EXPECT_EQ(setType(seg, "ESSAI"), 0);
    EXPECT_EQ(getType(seg, sizeof name, name), 0);
    EXPECT_STREQ(name, "ESSAI");
    EXPECT_EQ(remove(seg), 0);
}

} // namespace
