#include "tbx_fixture.h"

#include "tbx_internal.h"

#include <cstring>

namespace tbxtest {
namespace {

TEST(TbxPicture, ParsingFlagsAndLimits) {
    struct Case { std::string mask; LONG flags; };
    const Case cases[] = {
        {"999.99", 0x1}, {"+999", 0x90001}, {"-999", 0x50001}, {"999-", 0x60001}, {"999+", 0xA0001},
        {"(999)", 0}, {"\\9999", 0}, {"AAXX", 0x1}, {std::string(31, '9'), 0x1}, {std::string(32, '9'), 0},
    };
    WORD entries[32];
    for (const Case& c : cases) EXPECT_EQ(tbx::PICParseMask(entries, c.mask.c_str()), c.flags) << c.mask;
    tbx::PICParseMask(entries, "99/99\\9");
    EXPECT_EQ(entries[2], 0x100 + '/');
    EXPECT_EQ(entries[5], 0x100 + '9');
    EXPECT_EQ(entries[6], 0);
}

TEST(TbxPicture, CheckingCharactersByPosition) {
    WORD entries[32];
    tbx::PICParseMask(entries, "9ACHLUX");
    struct Case { int position; unsigned char c; int answer; };
    const Case cases[] = {
        {0, '5', 1}, {0, 'a', 0}, {0, '-', 2}, {0, ',', 2}, {1, 'b', 1}, {1, '7', 1}, {1, '!', 0},
        {2, 0xE9, 1}, {2, '3', 0}, {3, 'f', 1}, {3, 'g', 0}, {4, 'q', 1}, {4, 'Q', 0}, {5, 0xC9, 1},
        {5, 'e', 0}, {6, ' ', 1}, {6, 0x7F, 0}, {7, '1', 0}, {31, '1', 0}, {32, '1', 0}, {400, '1', 0},
    };
    for (const Case& c : cases) EXPECT_EQ(tbx::PICCheckChar(entries, 1, c.position, c.c), c.answer) << c.position;
}

TEST(TbxPicture, FormattingTexts) {
    WORD entries[32];
    tbx::PICParseMask(entries, "9999");
    char out[33];
    PICFormatData(entries, 1, 0, "12", out);
    EXPECT_STREQ(out, "1200");
    PICFormatData(entries, 1, '*', "12", out);
    EXPECT_STREQ(out, "12**");
    PICFormatData(entries, 1, 0, "1a34567", out);
    EXPECT_STREQ(out, "1") << "ends at the first empty position";
    tbx::PICParseMask(entries, "99/99");
    PICFormatData(entries, 0, 0, "1231", out);
    EXPECT_STREQ(out, "12/31");
    const std::string all(31, 'X');
    tbx::PICParseMask(entries, all.c_str());
    PICFormatData(entries, 1, 0, std::string(100, 'z').c_str(), out);
    EXPECT_EQ(strlen(out), 31u);
}

class PictureEditTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        makeDialog();
        edit = GetDlgItem(dialog, kEditId);
        SetFocus(edit);
        win32PumpMessages();
    }
    HWND edit = nullptr;
};

TEST_F(PictureEditTest, TypingUnderAMask) {
    ASSERT_TRUE(PICSetMask(edit, "999.99"));
    EXPECT_FALSE(PICSetMask(edit, "(999)")) << "a mask with literals is refused";
    char mask[16];
    EXPECT_TRUE(PICGetMask(edit, mask, sizeof mask));
    EXPECT_STREQ(mask, "999.99") << "a refused mask leaves the installed one";
    UINT beeps = win32BeepCount(nullptr);
    type("a");
    EXPECT_EQ(win32BeepCount(nullptr), beeps + 1) << "a letter at a digit position beeps";
    EXPECT_EQ(testwin::windowText(edit), "");
    type("5");
    EXPECT_EQ(testwin::windowText(edit), "5");
    DWORD start = 0, end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    type("-");
    EXPECT_EQ(testwin::windowText(edit), "5") << "a sign is swallowed";
    type("12.45");
    EXPECT_EQ(testwin::windowText(edit), "512.45");
    beeps = win32BeepCount(nullptr);
    type("9");
    EXPECT_EQ(testwin::windowText(edit), "512.45");
    EXPECT_EQ(win32BeepCount(nullptr), beeps + 1) << "the text has the mask's length";
    // A text longer than the mask (set directly) refuses typing past the mask's end.
    SetWindowText(edit, std::string(40, '1').c_str());
    SendMessage(edit, EM_SETSEL, 35, 35);
    type("1");
    EXPECT_EQ(testwin::windowText(edit).size(), 40u);
}

TEST_F(PictureEditTest, ASecondMaskReplacesTheFirst) {
    ASSERT_TRUE(PICSetMask(edit, "9999"));
    ASSERT_TRUE(PICSetMask(edit, "99.999"));
    char mask[16];
    PICGetMask(edit, mask, sizeof mask);
    EXPECT_STREQ(mask, "99.999");
    EXPECT_TRUE(PICSetNumData(edit, 3.14159));
    EXPECT_EQ(testwin::windowText(edit), "3.142") << "printed as %2.3f";
    EXPECT_TRUE(PICSetNumData(edit, 1e300)) << "formatted in full";
    EXPECT_EQ(testwin::windowText(edit).size(), 305u);
    PICGetMask(edit, mask, 3);
    EXPECT_STREQ(mask, "99");
    EXPECT_TRUE(PICSetDefault(edit, 1, '*'));
    EXPECT_FALSE(PICSetDefault(edit, 2, '*'));
    EXPECT_TRUE(PICSetData(edit, "1"));
    EXPECT_EQ(testwin::windowText(edit), "1*****") << "the point is a mask position too";
    DestroyWindow(edit);  // one subclass to undo: nothing left behind
    EXPECT_FALSE(PICSetData(edit, "1"));
    HWND plain = GetDlgItem(dialog, kButtonId);
    EXPECT_FALSE(PICSetNumData(plain, 1.0));
}

} // namespace
} // namespace tbxtest
