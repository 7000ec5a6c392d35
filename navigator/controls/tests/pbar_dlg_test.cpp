// The progress gauge on pixels for ranges and positions, the progress window's forwarding,
// and the core's progress and waiting factories answering with the real windows.
#include "cnavi/pbar_dlg.h"

#include "cnavi/navigator_parts.h"
#include "cnavi/program_start.h"

#include <gtest/gtest.h>

#include "memory_canvas.h"

#include <memory>

using namespace cnavi;

namespace {

class PBarDlg : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "Export", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0));
    }
    void TearDown() override { owner.DestroyWindow(); }

    CWinApp app{"Navigateur"};
    CWnd owner;
};

CRect clientOf(CWnd& window)
{
    CRect client;
    window.GetClientRect(&client);
    return client;
}

// The gauge drawn into a memory picture of its client size.
struct GaugePicture : MemoryCanvas {
    explicit GaugePicture(CProgressBar& gauge) : MemoryCanvas(clientOf(gauge).Width(), clientOf(gauge).Height(), RGB(1, 2, 3)), client(clientOf(gauge))
    {
        DRAWITEMSTRUCT draw = {};
        draw.CtlType = ODT_BUTTON;
        draw.hwndItem = gauge.GetSafeHwnd();
        draw.hDC = dc.GetSafeHdc();
        draw.rcItem = client;
        gauge.DrawItem(&draw);
    }
    COLORREF at(int x) { return MemoryCanvas::at(x, 1); }
    CRect client;
};

TEST_F(PBarDlg, TheGaugeFillsItsShareInTheBarColour)
{
    CPBarDlg dialog(&owner);
    ASSERT_TRUE(::IsWindow(dialog.GetSafeHwnd()));
    CProgressBar& gauge = dialog.GetGauge();
    EXPECT_EQ(gauge.m_nRange, 100) << "set when the window starts";
    EXPECT_EQ(gauge.m_crBack, RGB(192, 192, 192));

    struct Case { int range; int position; int filledPercent; };
    const Case cases[] = {{4, 1, 25}, {4, 4, 100}, {4, 9, 100}, {10, 0, 0}, {65536 + 8, 2, 25}};  // 16 bits: 65544 is 8
    for (const Case& c : cases) {
        dialog.SetRange(c.range, 0xFF0000, 0xFFFFFF);
        gauge.m_nPos = 0;
        dialog.SetPos(c.position, nullptr);
        EXPECT_LE(gauge.m_nPos, gauge.m_nRange) << "kept within the range";
        GaugePicture picture(gauge);
        const int width = picture.client.Width();
        const int fill = width * c.filledPercent / 100;
        if (fill > 0) {
            EXPECT_EQ(picture.at(0), RGB(0, 0, 255)) << c.range << "/" << c.position;
            EXPECT_EQ(picture.at(fill - 1), RGB(0, 0, 255)) << c.range << "/" << c.position;
        }
        if (fill < width) {
            EXPECT_EQ(picture.at(fill), RGB(255, 255, 255)) << c.range << "/" << c.position;
        }
        EXPECT_EQ(picture.at(width - 1), fill == width ? RGB(0, 0, 255) : RGB(255, 255, 255));
    }

    // With a format the percentage is written, changing colour at the fill's edge.
    dialog.SetRange(3, 0xFF0000, 0xFFFFFF);
    dialog.SetPos(1, "%d%%");
    EXPECT_EQ(gauge.m_strFormat, "%d%%");
    GaugePicture text(gauge);
    bool blueInk = false;
    for (int x = text.client.Width() / 3 + 1; x < text.client.Width(); ++x)
        for (int y = 0; y < text.client.Height(); ++y)
            if (text.dc.GetPixel(x, y) == RGB(0, 0, 255)) blueInk = true;
    EXPECT_TRUE(blueInk) << "\"33%\" in the bar colour over the rest";
}

TEST_F(PBarDlg, TheCoresFactoriesGiveTheRealWindows)
{
    std::unique_ptr<ProgressDialog> progress(CreateProgressDialog(&owner));
    ASSERT_NE(progress, nullptr);
    progress->SetMessage("Export des resultats");
    progress->SetRange(10, 0xFF0000, 0xFFFFFF);
    progress->SetPos(5);

    // The dialog is the owner's only owned popup: find it by its message control.
    HWND dialog = nullptr;
    for (HWND w = ::GetWindow(::GetDesktopWindow(), GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
        if (::GetWindow(w, GW_OWNER) == owner.GetSafeHwnd() && ::GetDlgItem(w, 97)) dialog = w;
    ASSERT_NE(dialog, nullptr);
    char text[64] = {};
    ::GetDlgItemText(dialog, 97, text, sizeof text);
    EXPECT_STREQ(text, "Export des resultats");
    EXPECT_EQ(::SendMessage(::GetDlgItem(dialog, 97), WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(::GetStockObject(ANSI_VAR_FONT)));
    progress.reset();
    EXPECT_FALSE(::IsWindow(dialog)) << "the window goes with the object";

    // The waiting dialog: its window from template 179 of the satellite library.
    const HINSTANCE resources = ::LoadLibrary(NAVRES32_LIBRARY);
    SetNavigatorResources(resources);
    std::unique_ptr<WaitingDialog> waiting(CreateWaitingDialog(&owner));
    ASSERT_NE(waiting, nullptr);
    HWND wait = nullptr;
    for (HWND w = ::GetWindow(::GetDesktopWindow(), GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
        if (::GetWindow(w, GW_OWNER) == owner.GetSafeHwnd() && ::IsWindowVisible(w)) wait = w;
    ASSERT_NE(wait, nullptr);
    waiting.reset();
    EXPECT_FALSE(::IsWindow(wait));
    SetNavigatorResources(nullptr);
    ::FreeLibrary(resources);
}

} // namespace
