// Cursors, icons and bitmaps: loaded from the program's resources and the standard set,
// made, copied and destroyed, drawn through GDI with their pixels checked, and refused
// when their bytes are damaged.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

constexpr COLORREF background = RGB(0x10, 0x20, 0x30);

// A 40 x 40 screen-format canvas filled with the background colour.
class Canvas {
public:
    Canvas() {
        HDC screen = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
        bitmap_ = CreateCompatibleBitmap(screen, 40, 40);
        DeleteDC(screen);
        dc_ = CreateCompatibleDC(nullptr);
        old_ = SelectObject(dc_, bitmap_);
        HBRUSH brush = CreateSolidBrush(background);
        RECT all{0, 0, 40, 40};
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    HDC dc() const { return dc_; }
    COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    HBITMAP bitmap_;
    HDC dc_;
    HGDIOBJ old_;
};

struct Size {
    LONG width, height;
    bool operator==(const Size&) const = default;
};

Size sizeOf(HBITMAP bitmap) {
    BITMAP b{};
    if (!bitmap || !GetObject(bitmap, sizeof b, &b)) return {0, 0};
    return {b.bmWidth, b.bmHeight};
}

void deleteInfo(ICONINFO& info) {
    DeleteObject(info.hbmMask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
}

} // namespace

TEST(Icons, LoadsTheImageNearestTheStandardSizeAndDrawsItOverTheBackground) {
    HINSTANCE program = GetModuleHandle(nullptr);
    HICON icon = LoadIcon(program, "appicon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIcon(program, "APPICON"), icon) << "shared";
    EXPECT_LE(reinterpret_cast<uintptr_t>(icon), 0xFFFFFFFFu);
    EXPECT_TRUE(DestroyIcon(icon));
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info)) << "a shared icon outlives DestroyIcon";
    EXPECT_TRUE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 16u);
    EXPECT_EQ(info.yHotspot, 16u);
    EXPECT_EQ(sizeOf(info.hbmMask), (Size{32, 32}));
    EXPECT_EQ(sizeOf(info.hbmColor), (Size{32, 32}));
    deleteInfo(info);

    Canvas canvas;
    ASSERT_TRUE(DrawIcon(canvas.dc(), 4, 4, icon));
    EXPECT_EQ(canvas.at(4, 4), background) << "transparent half";
    EXPECT_EQ(canvas.at(19, 35), background);
    EXPECT_EQ(canvas.at(20, 4), RGB(0x12, 0xAB, 0xFE));
    EXPECT_EQ(canvas.at(35, 35), RGB(0x12, 0xAB, 0xFE));
    EXPECT_EQ(canvas.at(36, 20), background) << "outside the icon";

    Canvas scaled;
    ASSERT_TRUE(DrawIconEx(scaled.dc(), 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(scaled.at(3, 3), background);
    EXPECT_EQ(scaled.at(12, 12), RGB(0x12, 0xAB, 0xFE));
    EXPECT_EQ(scaled.at(17, 3), background);

    Canvas imageOnly;
    ASSERT_TRUE(DrawIconEx(imageOnly.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_IMAGE));
    EXPECT_EQ(imageOnly.at(3, 3), RGB(0, 0, 0)) << "the image without its mask";
}

TEST(Icons, MonochromeCursorKeepsItsHotSpotAndInvertsWhereItsMaskSaysSo) {
    HINSTANCE program = GetModuleHandle(nullptr);
    HCURSOR cursor = LoadCursor(program, MAKEINTRESOURCE(200));
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(LoadCursor(program, "#200"), cursor);
    EXPECT_EQ(LoadIcon(program, MAKEINTRESOURCE(200)), nullptr) << "a cursor is no icon";
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 5u);
    EXPECT_EQ(info.yHotspot, 7u);
    EXPECT_EQ(info.hbmColor, nullptr);
    EXPECT_EQ(sizeOf(info.hbmMask), (Size{32, 64})) << "AND rows over XOR rows";
    deleteInfo(info);

    Canvas canvas;
    ASSERT_TRUE(DrawIcon(canvas.dc(), 0, 0, cursor));
    EXPECT_EQ(canvas.at(3, 3), RGB(0, 0, 0));
    EXPECT_EQ(canvas.at(31, 12), RGB(255, 255, 255));
    EXPECT_EQ(canvas.at(0, 20), RGB(0xEF, 0xDF, 0xCF)) << "inverted background";
    EXPECT_EQ(canvas.at(10, 28), background);
}

TEST(Icons, StandardShapesAreSharedMonochromeCursorsAndColourIcons) {
    struct Case { LPCSTR name; LONG x, y; };
    const Case cursors[] = {{IDC_ARROW, 0, 0},    {IDC_IBEAM, 16, 16},   {IDC_WAIT, 16, 16},   {IDC_CROSS, 16, 16},
                            {IDC_UPARROW, 16, 5}, {IDC_SIZENWSE, 16, 16}, {IDC_SIZENESW, 16, 16}, {IDC_SIZEWE, 16, 16},
                            {IDC_SIZENS, 16, 16}, {IDC_SIZEALL, 16, 16}, {IDC_NO, 16, 16},     {IDC_APPSTARTING, 0, 0},
                            {IDC_HELP, 0, 0}};
    std::vector<HCURSOR> seen;
    for (const Case& c : cursors) {
        HCURSOR cursor = LoadCursor(nullptr, c.name);
        ASSERT_NE(cursor, nullptr) << LOWORD(c.name);
        EXPECT_EQ(LoadCursor(nullptr, c.name), cursor);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), cursor), 0);
        seen.push_back(cursor);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(cursor, &info));
        EXPECT_EQ(LONG(info.xHotspot), c.x) << LOWORD(c.name);
        EXPECT_EQ(LONG(info.yHotspot), c.y) << LOWORD(c.name);
        EXPECT_EQ(sizeOf(info.hbmMask), (Size{32, 64}));
        deleteInfo(info);
    }
    Canvas canvas;
    DrawIcon(canvas.dc(), 0, 0, LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(canvas.at(0, 0), RGB(0, 0, 0)) << "the arrow's tip";
    EXPECT_EQ(canvas.at(1, 3), RGB(255, 255, 255));
    EXPECT_EQ(canvas.at(20, 20), background);

    for (LPCSTR name : {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK, IDI_WINLOGO}) {
        HICON icon = LoadIcon(nullptr, name);
        ASSERT_NE(icon, nullptr) << LOWORD(name);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        EXPECT_TRUE(info.fIcon);
        EXPECT_EQ(sizeOf(info.hbmColor), (Size{32, 32}));
        deleteInfo(info);
    }
    Canvas icons;
    DrawIcon(icons.dc(), 0, 0, LoadIcon(nullptr, IDI_HAND));
    EXPECT_EQ(icons.at(16, 4), RGB(255, 0, 0));
    EXPECT_EQ(icons.at(0, 0), background);
    EXPECT_EQ(LoadIcon(nullptr, IDI_WARNING), LoadIcon(nullptr, IDI_EXCLAMATION));

    EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(1)), nullptr);
    EXPECT_EQ(LoadCursor(nullptr, "ARROW"), nullptr);
    EXPECT_EQ(LoadCursor(GetModuleHandle(nullptr), IDC_ARROW), nullptr) << "the program has no such cursor";
}

TEST(Icons, MadeCopiedAndDestroyedObjects) {
    // 16 x 16: AND mask transparent on the left, XOR white in the top rows.
    std::vector<BYTE> andBits(2 * 16), xorBits(2 * 16);
    for (int y = 0; y < 16; ++y) {
        andBits[size_t(y) * 2] = 0xFF;
        if (y < 4) xorBits[size_t(y) * 2] = xorBits[size_t(y) * 2 + 1] = 0xFF;
    }
    HCURSOR cursor = CreateCursor(nullptr, 3, 40, 16, 16, andBits.data(), xorBits.data());
    ASSERT_NE(cursor, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    EXPECT_EQ(info.yHotspot, 15u) << "held inside the cursor";

    HICON fromInfo = CreateIconIndirect(&info);
    ASSERT_NE(fromInfo, nullptr);
    deleteInfo(info);  // the icon keeps copies of its own
    Canvas canvas;
    ASSERT_TRUE(DrawIcon(canvas.dc(), 0, 0, fromInfo));
    EXPECT_EQ(canvas.at(2, 1), RGB(0xEF, 0xDF, 0xCF)) << "transparent and white: inverted";
    EXPECT_EQ(canvas.at(12, 1), RGB(255, 255, 255));
    EXPECT_EQ(canvas.at(12, 10), RGB(0, 0, 0));
    EXPECT_EQ(canvas.at(2, 10), background);

    HICON copy = CopyIcon(fromInfo);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, fromInfo);
    EXPECT_TRUE(DestroyIcon(fromInfo));
    EXPECT_FALSE(DestroyIcon(fromInfo)) << "already destroyed";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_ICON_HANDLE));
    EXPECT_FALSE(DrawIcon(canvas.dc(), 0, 0, fromInfo));
    Canvas again;
    EXPECT_TRUE(DrawIcon(again.dc(), 0, 0, copy)) << "the copy stands alone";
    EXPECT_EQ(again.at(12, 1), RGB(255, 255, 255));
    EXPECT_TRUE(DestroyIcon(copy));
    EXPECT_TRUE(DestroyCursor(cursor));
    EXPECT_FALSE(DestroyCursor(reinterpret_cast<HCURSOR>(uintptr_t(0x12345678))));

    std::vector<BYTE> colour(size_t(16) * 16 * 4, 0x80);
    HICON coloured = CreateIcon(nullptr, 16, 16, 1, 32, andBits.data(), colour.data());
    ASSERT_NE(coloured, nullptr);
    Canvas third;
    DrawIcon(third.dc(), 0, 0, coloured);
    EXPECT_EQ(third.at(12, 5), RGB(0x80, 0x80, 0x80));
    EXPECT_TRUE(DestroyIcon(coloured));
    EXPECT_EQ(CreateIconIndirect(nullptr), nullptr);
    EXPECT_EQ(CreateCursor(nullptr, 0, 0, 0, 16, andBits.data(), xorBits.data()), nullptr);
}

TEST(Icons, LoadBitmapGivesTheResourcesPixels) {
    HBITMAP logo = LoadBitmap(GetModuleHandle(nullptr), "logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(sizeOf(logo), (Size{3, 2}));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, logo);
    const COLORREF expected[2][3] = {{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)},
                                     {RGB(1, 2, 3), RGB(255, 255, 255), RGB(0x80, 0x81, 0xFF)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(GetPixel(dc, x, y), expected[y][x]) << x << "," << y;
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(logo);
    EXPECT_EQ(LoadBitmap(GetModuleHandle(nullptr), "nosuch"), nullptr);
    EXPECT_EQ(LoadBitmap(nullptr, MAKEINTRESOURCE(32754)), nullptr);
}

namespace {

std::vector<BYTE> resourceOf(LPCSTR name, LPCSTR type) {
    HMODULE program = GetModuleHandle(nullptr);
    HRSRC found = FindResource(program, name, type);
    const BYTE* data = static_cast<const BYTE*>(LockResource(LoadResource(program, found)));
    return data ? std::vector<BYTE>(data, data + SizeofResource(program, found)) : std::vector<BYTE>{};
}

void put32(std::vector<BYTE>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = BYTE(v >> (8 * i));
}

} // namespace

TEST(Icons, DamagedImagesAndDirectoriesAreRefused) {
    std::vector<BYTE> group = resourceOf("APPICON", RT_GROUP_ICON);
    ASSERT_EQ(group.size(), 6u + 2 * 14);
    EXPECT_EQ(LookupIconIdFromDirectory(group.data(), TRUE), 2) << "32 x 32 is the second image";
    EXPECT_EQ(LookupIconIdFromDirectoryEx(group.data(), TRUE, 16, 16, 0), 1);
    EXPECT_EQ(LookupIconIdFromDirectory(group.data(), FALSE), 0) << "not a cursor directory";
    std::vector<BYTE> noImages = group;
    noImages[4] = 0;
    EXPECT_EQ(LookupIconIdFromDirectory(noImages.data(), TRUE), 0);
    EXPECT_EQ(LookupIconIdFromDirectory(nullptr, TRUE), 0);

    std::vector<BYTE> image = resourceOf(MAKEINTRESOURCE(2), RT_ICON);
    ASSERT_FALSE(image.empty());
    HICON whole = CreateIconFromResourceEx(image.data(), DWORD(image.size()), TRUE, 0x00030000, 0, 0, 0);
    ASSERT_NE(whole, nullptr);
    DestroyIcon(whole);

    struct Case { const char* fault; std::vector<BYTE> bytes; };
    std::vector<Case> cases;
    cases.push_back({"the mask's last byte missing", std::vector<BYTE>(image.begin(), image.end() - 1)});
    cases.push_back({"only the header", std::vector<BYTE>(image.begin(), image.begin() + 40)});
    cases.push_back({"nothing", {}});
    for (auto [at, value, fault] : {std::tuple<size_t, uint32_t, const char*>{0, 39, "header size"},
                                    {8, 63, "odd height"},
                                    {8, uint32_t(-64), "top-down"},
                                    {4, 0, "no width"},
                                    {4, 0x7FFFFFFF, "huge width"},
                                    {4, 257, "wider than an icon may be"},
                                    {12, 1 | 3u << 16, "three bits per pixel"},
                                    {16, 1, "compressed"},
                                    {32, 1000, "colour count past 256"}}) {
        std::vector<BYTE> damaged = image;
        put32(damaged, at, value);
        cases.push_back({fault, damaged});
    }
    for (const Case& c : cases)
        EXPECT_EQ(CreateIconFromResourceEx(const_cast<BYTE*>(c.bytes.data()), DWORD(c.bytes.size()), TRUE, 0x00030000, 0, 0, 0), nullptr)
            << c.fault;
    std::vector<BYTE> cursorImage = resourceOf(MAKEINTRESOURCE(1), RT_CURSOR);
    ASSERT_FALSE(cursorImage.empty());
    EXPECT_EQ(CreateIconFromResource(cursorImage.data(), 3, FALSE, 0x00030000), nullptr) << "hot spot cut short";
    HICON cursor = CreateIconFromResource(cursorImage.data(), DWORD(cursorImage.size()), FALSE, 0x00030000);
    EXPECT_NE(cursor, nullptr);
    DestroyCursor(cursor);
}
