// The interface-mode word: which modes and result-list options a navigator window offers.
#include "cnavi/mode_interface.h"

#include <gtest/gtest.h>

namespace {

constexpr DWORD kEverything = 0x8fffffff;  // a session's default word

TEST(ModeInterface, HasModeAnswersEveryBitOfTheTable)
{
    const CModeInterface all(kEverything), none(0);
    const int bits[] = {0x1, 0x2, 0x4, 0x8, 0x20, 0x80, 0x100, 0x400, 0x800, 0x1000, 0x2000,
                        0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000};
    for (const int bit : bits) {
        EXPECT_NE(all.HasMode(bit), 0u) << std::hex << bit;
        EXPECT_EQ(none.HasMode(bit), 0u) << std::hex << bit;
    }
    EXPECT_EQ(all.HasMode(0x40), 0u) << "0x40 is no mode";
    EXPECT_EQ(all.HasMode(0x1800), 0u) << "two options at once are no mode";
    EXPECT_EQ(all.HasMode(-1), 0u);
    EXPECT_EQ(none.HasMode(10), 1u) << "the separator is always there";
}

TEST(ModeInterface, TheFourHighestOptionsAnswerTheirBitShiftedDown)
{
    const CModeInterface all(kEverything);
    EXPECT_EQ(all.HasResultOption(0x8000), 0x8000u);
    EXPECT_EQ(all.HasResultOption(0x10000), 1u);
    EXPECT_EQ(all.HasResultOption(0x20000), 2u);
    EXPECT_EQ(all.HasResultOption(0x40000), 4u);
    EXPECT_EQ(all.HasResultOption(0x80000), 8u);
}

TEST(ModeInterface, SettersChangeTheirBitOnly)
{
    struct Case {
        void (CModeInterface::*set)(BOOL);
        DWORD bit;
        const char* name;
    };
    const Case cases[] = {
        {&CModeInterface::SetFunction, 0x1, "FUNCTION"}, {&CModeInterface::SetProduct, 0x2, "PRODUCT"},
        {&CModeInterface::SetRange, 0x4, "RANGE"},       {&CModeInterface::SetGuide, 0x8, "GUIDE"},
        {&CModeInterface::SetPartNb, 0x20, "PARTNB"},    {&CModeInterface::SetSearch, 0x80, "SEARCH"},
        {&CModeInterface::SetFavorite, 0x100, "FAVORITE"},
    };
    for (const Case& c : cases) {
        CModeInterface modes(kEverything);
        (modes.*c.set)(FALSE);
        EXPECT_EQ(modes.GetFlags(), kEverything & ~c.bit) << c.name;
        modes.SetFlags(0);
        (modes.*c.set)(TRUE);
        EXPECT_EQ(modes.GetFlags(), c.bit) << c.name;
    }
    CModeInterface modes(kEverything);
    modes.SetResultOption(0x8000, FALSE);
    EXPECT_EQ(modes.GetFlags(), kEverything & ~0x8000u) << "an option off clears only its bit";
    modes.SetResultOption(0x40, FALSE);
    EXPECT_EQ(modes.GetFlags(), kEverything & ~0x8000u) << "a value that is no option changes nothing";
}

TEST(ModeInterface, TurningTheResultListOffTurnsItsOptionsOff)
{
    CModeInterface modes(kEverything);
    modes.SetResult(FALSE);
    EXPECT_EQ(modes.GetFlags(), kEverything & ~0xFFC00u);
    modes.SetResult(TRUE);
    EXPECT_EQ(modes.GetFlags(), (kEverything & ~0xFFC00u) | 0x400u) << "on again brings no option back";
}

} // namespace
