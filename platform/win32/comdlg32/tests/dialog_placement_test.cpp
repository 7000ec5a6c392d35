// Where the common dialogs come up over their owner: a main window with a menu bar keeps
// that bar in sight while one of them waits, as it does under a message box.
#include "comdlg_fixture.h"

using namespace testwin;

namespace {

class DialogPlacementTest : public CommonDialogTest {
protected:
    // The owner's menu bar as the screen shows it, one colour per pixel, row by row.
    static std::vector<COLORREF> menuBarOnScreen(HWND frame) {
        RECT client;
        GetClientRect(frame, &client);
        POINT origin{0, 0};
        ClientToScreen(frame, &origin);
        const int width = client.right, height = GetSystemMetrics(SM_CYMENU);
        HDC screen = GetDC(nullptr);
        HDC copy = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        HGDIOBJ old = SelectObject(copy, bitmap);
        BitBlt(copy, 0, 0, width, height, screen, origin.x, origin.y - height, SRCCOPY);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(copy, x, y));
        SelectObject(copy, old);
        DeleteObject(bitmap);
        DeleteDC(copy);
        ReleaseDC(nullptr, screen);
        return pixels;
    }
};

TEST_F(DialogPlacementTest, TheOwnersMenuBarStaysInSightWhileACommonDialogWaits) {
    HWND frame = top("Busplan", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {360, 40, 1100, 640});
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_STRING, 1, "&Fichier");
    AppendMenu(bar, MF_STRING, 2, "Pa&ges");
    AppendMenu(bar, MF_STRING, 3, "Fen&\xEAtre");
    ASSERT_TRUE(SetMenu(frame, bar));
    UpdateWindow(frame);
    const std::vector<COLORREF> before = menuBarOnScreen(frame);

    char buffer[MAX_PATH] = {};
    struct Case {
        const char* name;
        std::function<void()> show;
    };
    const Case cases[] = {
        {"open", [&] {
             OPENFILENAME ofn = request(buffer, sizeof buffer);
             ofn.hwndOwner = frame;
             GetOpenFileName(&ofn);
         }},
        {"save", [&] {
             OPENFILENAME ofn = request(buffer, sizeof buffer);
             ofn.hwndOwner = frame;
             GetSaveFileName(&ofn);
         }},
        {"print set-up", [&] {
             PRINTDLG pd{};
             pd.lStructSize = sizeof pd;
             pd.hwndOwner = frame;
             pd.Flags = PD_PRINTSETUP;
             PrintDlg(&pd);
         }},
        {"print", [&] {
             PRINTDLG pd{};
             pd.lStructSize = sizeof pd;
             pd.hwndOwner = frame;
             pd.nMinPage = pd.nFromPage = 1;
             pd.nMaxPage = pd.nToPage = 9;
             pd.nCopies = 1;
             PrintDlg(&pd);
         }},
    };
    for (const Case& c : cases) {
        std::vector<COLORREF> during;
        bool ownerDisabled = false;
        hooked() = [&](HWND dialog, UINT, void*) {
            ownerDisabled = !IsWindowEnabled(frame);
            during = menuBarOnScreen(frame);
            command(dialog, IDCANCEL);
        };
        c.show();
        EXPECT_TRUE(ownerDisabled) << c.name << ": the dialog is modal to the main window";
        ASSERT_EQ(during.size(), before.size()) << c.name << ": the dialog never waited";
        size_t changed = 0;
        for (size_t i = 0; i < before.size(); ++i) changed += during[i] != before[i];
        EXPECT_EQ(changed, 0u) << c.name << ": the menu bar's pixels changed under the dialog";
        EXPECT_EQ(menuBarOnScreen(frame), before) << c.name << ": the menu bar after the dialog";
    }
    DestroyMenu(bar);
}

} // namespace
