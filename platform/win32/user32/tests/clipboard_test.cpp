#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

namespace {

HWND window(uintptr_t n) { return reinterpret_cast<HWND>(n); }

HGLOBAL textBlock(const char* text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::strcpy(static_cast<char*>(GlobalLock(block)), text);
    GlobalUnlock(block);
    return block;
}

std::string textOf(HANDLE block) {
    std::string text = static_cast<const char*>(GlobalLock(block));
    GlobalUnlock(block);
    return text;
}

// Each test leaves the clipboard closed and empty.
class Clipboard : public ::testing::Test {
protected:
    void TearDown() override {
        CloseClipboard();
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
    }
};

TEST_F(Clipboard, IsOpenForOneWindowAndThreadAtATime) {
    ASSERT_TRUE(OpenClipboard(window(1)));
    EXPECT_TRUE(OpenClipboard(window(1))) << "the window that has it open may open it again";
    EXPECT_FALSE(OpenClipboard(window(2)));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    BOOL fromOtherThread = TRUE;
    std::thread([&] { fromOtherThread = OpenClipboard(window(1)); }).join();
    EXPECT_FALSE(fromOtherThread);
    EXPECT_TRUE(CloseClipboard());

    // Closed: every operation that needs it open is refused.
    SetLastError(0);
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CLIPBOARD_NOT_OPEN));
    EXPECT_FALSE(EmptyClipboard());
    HGLOBAL block = textBlock("x");
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CLIPBOARD_NOT_OPEN));
    EXPECT_EQ(GlobalFree(block), nullptr) << "a refused block stays the caller's";
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_EQ(EnumClipboardFormats(0), 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CLIPBOARD_NOT_OPEN));
}

TEST_F(Clipboard, OwnsTheBlocksItIsGivenAndFreesThemWhenReplacedOrEmptied) {
    HGLOBAL first = textBlock("first");
    ASSERT_TRUE(OpenClipboard(window(1)));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_TEXT, first), first);
    ASSERT_TRUE(CloseClipboard());

    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT)) << "asked without opening";
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_OEMTEXT)) << "made from CF_TEXT";
    ASSERT_TRUE(OpenClipboard(window(2)));
    HANDLE got = GetClipboardData(CF_TEXT);
    ASSERT_EQ(got, first);
    EXPECT_EQ(textOf(got), "first");
    EXPECT_EQ(GetClipboardData(CF_DIB), nullptr);

    HGLOBAL second = textBlock("second");
    EXPECT_EQ(SetClipboardData(CF_TEXT, second), second);
    EXPECT_EQ(GlobalFlags(first), UINT(GMEM_INVALID_HANDLE)) << "the replaced block was freed";
    EXPECT_EQ(textOf(GetClipboardData(CF_TEXT)), "second");

    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(GlobalFlags(second), UINT(GMEM_INVALID_HANDLE)) << "emptying freed the block";
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(CountClipboardFormats(), 0);
}

TEST_F(Clipboard, EnumeratesFormatsInTheOrderTheyWereSet) {
    UINT sketch = RegisterClipboardFormat("Sketch32");
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    const UINT formats[] = {sketch, CF_TEXT, CF_DIB};
    for (UINT format : formats) ASSERT_NE(SetClipboardData(format, textBlock("data")), nullptr);
    EXPECT_EQ(CountClipboardFormats(), 5) << "with the two that can be made from them";

    std::vector<UINT> seen;
    for (UINT f = EnumClipboardFormats(0); f; f = EnumClipboardFormats(f)) seen.push_back(f);
    EXPECT_EQ(seen, (std::vector<UINT>{sketch, CF_TEXT, CF_DIB, CF_OEMTEXT, CF_BITMAP}));
    EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr) << "\"data\" is no DIB";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS)) << "the end of the list is not an error";
}

TEST(ClipboardFormat, OneNumberPerNameWhateverItsCase) {
    UINT sketch = RegisterClipboardFormat("Sketch32");
    EXPECT_GE(sketch, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormat("Sketch32"), sketch);
    EXPECT_EQ(RegisterClipboardFormat("SKETCH32"), sketch);
    UINT older = RegisterClipboardFormat("Sketch2");
    EXPECT_GE(older, 0xC000u);
    EXPECT_NE(older, sketch);

    const std::string refused[] = {"", std::string(256, 'n')};
    for (const std::string& name : refused) {
        SetLastError(0);
        EXPECT_EQ(RegisterClipboardFormat(name.c_str()), 0u) << name.size() << " characters";
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    }
    EXPECT_EQ(RegisterClipboardFormat(nullptr), 0u);
    EXPECT_NE(RegisterClipboardFormat(std::string(255, 'n').c_str()), 0u);
}

} // namespace
