// Clipboard owners: WM_DESTROYCLIPBOARD when another window empties the clipboard, and
// WM_RENDERFORMAT for a format set without data.
#include "window_fixture.h"

#include <cstring>

using namespace testwin;
using Strings = std::vector<std::string>;

namespace {

TEST_F(WindowTest, ClipboardOwnersHearOfEmptyingAndRenderOnDemand) {
    HWND first = top("first", WS_POPUP), second = top("second", WS_POPUP);
    Recorder::get().handlers[first] = [](HWND, UINT m, WPARAM format, LPARAM, LRESULT&) {
        if (m != WM_RENDERFORMAT) return false;
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 6);
        std::strcpy(static_cast<char*>(GlobalLock(block)), "later");
        GlobalUnlock(block);
        SetClipboardData(UINT(format), block);
        return true;
    };
    ASSERT_TRUE(OpenClipboard(first));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, nullptr); // rendered when asked for
    HANDLE data = GetClipboardData(CF_TEXT);
    ASSERT_TRUE(data);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(data)), "later");
    GlobalUnlock(data);
    CloseClipboard();
    size_t from = mark();
    ASSERT_TRUE(OpenClipboard(second));
    EmptyClipboard();
    CloseClipboard();
    auto keep = [](UINT m) { return m == WM_DESTROYCLIPBOARD || m == WM_RENDERFORMAT; };
    EXPECT_EQ(names({{first, "first"}, {second, "second"}}, from, keep), (Strings{"WM_DESTROYCLIPBOARD first"}));
    OpenClipboard(second);
    EmptyClipboard();
    CloseClipboard();
}

} // namespace
