// The information boxes: captions, texts completed from the profile and the version
// resource, texts at their dialog-unit places, the about box's growth, and the waiting box's
// image and text colour; the image reader's checks.
#include "widgetry_fixture.h"

#include <cstring>
#include <functional>
#include <vector>

#include "widgetry/info_boxes.h"

using widgetrytest::Capture;

namespace {
struct Units {
    int bx = LOWORD(::GetDialogBaseUnits()), by = HIWORD(::GetDialogBaseUnits());
    int x(int n) const { return (n * bx + 3) / 4; }
    int y(int n) const { return (n * by + 7) / 8; }
};

// An about box that looks at itself once painted, then closes.
class ProbedBox : public CBaoAboutBox {
public:
    using CBaoAboutBox::CBaoAboutBox;
    std::function<void(ProbedBox&)> probe;
    CRect clientBefore, okBefore;
    BOOL OnInitDialog() override
    {
        CBaoAboutBox::OnInitDialog();
        GetClientRect(&clientBefore);
        if (CWnd* ok = GetDlgItem(IDOK)) {
            ok->GetWindowRect(&okBefore);
            ScreenToClient(&okBefore);
        }
        ShowWindow(SW_SHOW);
        UpdateWindow();
        UpdateWindow();  // a box that grew paints again
        if (probe) probe(*this);
        EndDialog(7);
        return TRUE;
    }
};

struct BoxTest : widgetrytest::WidgetryTest {};

// A packed DIB: header, `colours` table entries, rows of `bits` per pixel.
std::vector<BYTE> packedDib(int width, int height, int bits, int colours, BYTE fill)
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = WORD(bits);
    header.biClrUsed = DWORD(colours);
    int stride = (width * bits + 31) / 32 * 4;
    int tableEntries = colours != 0 ? colours : (bits <= 8 ? 1 << bits : 0);
    std::vector<BYTE> dib(sizeof header + 4 * tableEntries + size_t(stride) * height, fill);
    memcpy(dib.data(), &header, sizeof header);
    auto* table = reinterpret_cast<RGBQUAD*>(dib.data() + sizeof header);
    for (int i = 0; i < tableEntries; ++i) table[i] = RGBQUAD{BYTE(i * 40), BYTE(i * 40), BYTE(i * 40), 0};
    return dib;
}
} // namespace

TEST_F(BoxTest, CaptionsFollowTheTemplate)
{
    const struct {
        const char* name;
        const char* caption;
    } cases[] = {
        {"BAO_WELCOME_DBOX", "Bienvenue !"},
        {"BAO_ABOUT_DBOX", "A propos de... Busplan"},
        {"BAO_WAITING_DBOX", ""},
    };
    for (const auto& c : cases) {
        ProbedBox box(c.name, "Busplan", "3.0", "Soci\xE9t\xE9");
        CString caption = "unset";
        box.probe = [&](ProbedBox& shown) { shown.GetWindowText(caption); };
        EXPECT_EQ(box.Show("PROGRAM_ICON"), 7) << c.name;
        EXPECT_EQ(caption, c.caption) << c.name;
    }
    ProbedBox noIcon("BAO_ABOUT_DBOX", "Busplan", "3.0", "");
    EXPECT_EQ(noIcon.Show("NO_SUCH_ICON"), 0);
}

TEST_F(BoxTest, TextsComeFromTheCallerTheProfileOrTheVersionResource)
{
    ::WriteProfileString("Essai widgetry", "Version", "9.9 profil");
    const struct {
        const char* product;
        const char* version;
        const char* shownVersion;
        const char* shownCopyright;
    } cases[] = {
        {"Busplan", "3.0", "3.0", "Copyright (c) Essais"},
        {"Essai widgetry", "", "9.9 profil", "Copyright (c) Essais"},
        {"Busplan", "", "2.1 (version d'essai)", "Copyright (c) Essais"},
    };
    for (const auto& c : cases) {
        ProbedBox box("BAO_ABOUT_DBOX", c.product, c.version, "");
        EXPECT_TRUE(box.LoadInfo());
        EXPECT_EQ(box.m_strVersion, c.shownVersion) << c.product;
        EXPECT_EQ(box.m_strCopyright, c.shownCopyright) << c.product;
    }
    ::WriteProfileString("Essai widgetry", NULL, NULL);
}

TEST_F(BoxTest, TextsSitAtTheirPlacesAndASmallBoxGrows)
{
    Units units;
    ProbedBox box("BAO_WELCOME_DBOX", "Busplan", "3.0", "Copyright");
    CRect client, okAfter, window;
    int textAtProduct = 0, textLeftOfIt = 0;
    box.probe = [&](ProbedBox& shown) {
        shown.GetClientRect(&client);
        shown.GetDlgItem(IDOK)->GetWindowRect(&okAfter);
        shown.ScreenToClient(&okAfter);
        shown.GetWindowRect(&window);
        Capture image(shown.m_hWnd, "welcome_box");
        CPoint origin;
        ::ClientToScreen(shown.m_hWnd, &origin);
        CSize border(origin.x - window.left, origin.y - window.top);
        COLORREF text = ::GetSysColor(COLOR_WINDOWTEXT);
        for (int y = units.y(8); y < units.y(8) + 8; ++y) {
            for (int x = units.x(36); x < units.x(36) + 40; ++x)
                textAtProduct += image.at(x + border.cx, y + border.cy) == text;
            for (int x = 44; x < units.x(36) - 1; ++x) textLeftOfIt += image.at(x + border.cx, y + border.cy) == text;
        }
    };
    ASSERT_EQ(box.Show("PROGRAM_ICON"), 7);
    EXPECT_GT(textAtProduct, 10);
    EXPECT_EQ(textLeftOfIt, 0);
    int widthNeeded = units.x(36) + units.x(176) + 2, heightNeeded = units.y(128) + 20;
    EXPECT_EQ(client.Width(), widthNeeded);
    EXPECT_EQ(client.Height(), heightNeeded);
    ASSERT_LT(box.clientBefore.Width(), widthNeeded);
    EXPECT_EQ(okAfter.left, box.okBefore.left + (widthNeeded - box.clientBefore.Width()))
        << "the OK button moves by the growth";
}

TEST_F(BoxTest, TheWaitingBoxWritesInTheColourItsImageCallsFor)
{
    Units units;
    const struct {
        const char* image;
        COLORREF text;
    } cases[] = {{"SPLASH_DARK", RGB(255, 255, 255)}, {"SPLASH_LIGHT", RGB(0, 0, 0)}};
    for (const auto& c : cases) {
        CBaoWaitingBox box("BAO_WAITING_DBOX", "Busplan", "3.0", "Copyright", 0);
        ASSERT_NE(box.Show(c.image), 0) << c.image;
        box.UpdateWindow();
        Capture image(box.m_hWnd, c.image);
        int written = 0;
        for (int y = units.y(70); y < units.y(70) + 10; ++y)
            for (int x = units.x(140); x < units.x(140) + 50; ++x) written += image.at(x, y) == c.text;
        EXPECT_GT(written, 10) << c.image;
    }
    CBaoWaitingBox trueColour("BAO_WAITING_DBOX", "Busplan", "3.0", "Copyright", 0);
    ASSERT_NE(trueColour.Show("SPLASH_TRUE"), 0);
    trueColour.UpdateWindow();
    EXPECT_FALSE(::GetUpdateRect(trueColour.m_hWnd, NULL, FALSE)) << "the paint request is completed";
    Capture image(trueColour.m_hWnd, "splash_true");
    EXPECT_EQ(image.count(CRect(0, 0, 40, 30), RGB(200, 10, 10)), 0) << "a 24-bit image is not drawn";
    CBaoWaitingBox missing("BAO_WAITING_DBOX", "Busplan", "3.0", "Copyright", 0);
    EXPECT_EQ(missing.Show("NO_SUCH_IMAGE"), 0);
}

TEST(WaitingImage, ImagesAreCheckedBeforeTheyAreRead)
{
    widgetry::DibLayout layout;
    std::vector<BYTE> good = packedDib(420, 8, 8, 0, 6);
    EXPECT_TRUE(widgetry::ReadPackedDib(good.data(), DWORD(good.size()), layout));
    EXPECT_EQ(widgetry::WaitingTextColour(layout), RGB(0, 0, 0)) << "entry 6: 240 grey";
    const struct {
        const char* what;
        size_t cut;
    } cuts[] = {{"header", 39}, {"colour table", 40 + 1023}, {"last row", good.size() - 1}};
    for (const auto& c : cuts)
        EXPECT_FALSE(widgetry::ReadPackedDib(good.data(), DWORD(c.cut), layout)) << c.what;
    // biClrUsed names the table's size; an index past it reads white.
    std::vector<BYTE> few = packedDib(420, 8, 8, 4, 6);
    ASSERT_TRUE(widgetry::ReadPackedDib(few.data(), DWORD(few.size()), layout));
    EXPECT_EQ(layout.colourCount, 4u);
    EXPECT_EQ(widgetry::WaitingTextColour(layout), RGB(255, 255, 255));
    // Too narrow or too low for the probe: white text.
    for (auto [w, h] : {std::pair{414, 8}, std::pair{420, 5}}) {
        std::vector<BYTE> small = packedDib(w, h, 8, 0, 6);
        ASSERT_TRUE(widgetry::ReadPackedDib(small.data(), DWORD(small.size()), layout));
        EXPECT_EQ(widgetry::WaitingTextColour(layout), RGB(255, 255, 255)) << w << "x" << h;
    }
    // 4 bits: the high half of the byte; 1 bit: the column's bit.
    std::vector<BYTE> nibbles = packedDib(420, 8, 4, 0, 0x6F);
    ASSERT_TRUE(widgetry::ReadPackedDib(nibbles.data(), DWORD(nibbles.size()), layout));
    EXPECT_EQ(widgetry::WaitingTextColour(layout), RGB(0, 0, 0));
    std::vector<BYTE> bitsOne = packedDib(420, 8, 1, 0, 0x00);
    ASSERT_TRUE(widgetry::ReadPackedDib(bitsOne.data(), DWORD(bitsOne.size()), layout));
    EXPECT_EQ(widgetry::WaitingTextColour(layout), RGB(255, 255, 255));
    std::vector<BYTE> wrongSize = good;
    reinterpret_cast<BITMAPINFOHEADER*>(wrongSize.data())->biSize = 12;
    EXPECT_FALSE(widgetry::ReadPackedDib(wrongSize.data(), DWORD(wrongSize.size()), layout));
}
