// The pictures of the network tree's items: drawing values shown from picture files at
// the icon size, fixed images by element type, and bitmap files read by the window layer.
#include <gtest/gtest.h>

#include <fstream>

#include "network_tree_fixture.h"

HBITMAP ImageArbre(HBITMAP source, int size, int slack);

namespace networktest {
namespace {

// A 24-bit ".bmp" file of one colour.
void ecrireBmp(const std::string& path, int width, int height, COLORREF colour) {
    const int row = (width * 3 + 3) & ~3;
    std::vector<BYTE> bytes;
    auto put32 = [&](DWORD v) { appendDword(bytes, v); };
    bytes.push_back('B');
    bytes.push_back('M');
    put32(DWORD(54 + row * height));
    put32(0);
    put32(54);
    put32(40);
    put32(DWORD(width));
    put32(DWORD(height));
    appendWord(bytes, 1);
    appendWord(bytes, 24);
    for (int i = 0; i < 6; ++i) put32(0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) append(bytes, {GetBValue(colour), GetGValue(colour), GetRValue(colour)});
        for (int p = width * 3; p < row; ++p) bytes.push_back(0);
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

COLORREF pixel(HBITMAP bitmap, int x, int y) {
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    const COLORREF c = ::GetPixel(dc, x, y);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return c;
}

class PictureCatalogue : public FakeCatalogue {
public:
    BOOL ValeursGraphiques(LPCTSTR, DWORD packed, CMapStringToString& values) override {
        asked.push_back(packed);
        values.SetAt("7", picture.c_str());
        values.SetAt("8", (picture + ".missing").c_str());
        return TRUE;
    }
    std::string picture;
    std::vector<DWORD> asked;
};

class TreeImagesTest : public NetworkTreeTest {};

TEST_F(TreeImagesTest, APictureIsCentredOnWhiteAndReducedToTheIconSize) {
    const std::string path = (folder / "plan.bmp").string();
    ecrireBmp(path, 100, 60, RGB(200, 0, 0));
    HBITMAP picture = HBITMAP(::LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(picture, nullptr);
    BITMAP info = {};
    ::GetObject(picture, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 100);
    EXPECT_EQ(info.bmHeight, 60);
    HBITMAP icon = ImageArbre(picture, 64, 0);
    ASSERT_NE(icon, nullptr);
    ::GetObject(icon, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 64);
    EXPECT_EQ(info.bmHeight, 64);
    EXPECT_EQ(pixel(icon, 32, 2), RGB(255, 255, 255)) << "the white band above the picture";
    EXPECT_EQ(pixel(icon, 32, 32), RGB(200, 0, 0));
    ::DeleteObject(icon);
    // A small picture is stretched up to the icon size.
    HBITMAP small = ImageArbre(picture, 200, 0);
    ::GetObject(small, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 200);
    ::DeleteObject(small);
    ::DeleteObject(picture);
    EXPECT_EQ(ImageArbre(nullptr, 64, 0), nullptr);
}

TEST_F(TreeImagesTest, BitmapFilesAreCheckedBeforeUse) {
    const std::string path = (folder / "bad.bmp").string();
    for (const std::string& bytes : {std::string("BM"), std::string("XX") + std::string(60, '\0'),
                                     std::string("BM") + std::string(12, '\0') + std::string("\x28\0\0\0", 4)}) {
        std::ofstream(path, std::ios::binary) << bytes;
        EXPECT_EQ(::LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
    }
    EXPECT_EQ(::LoadImage(nullptr, (folder / "none.bmp").string().c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
    EXPECT_EQ(::LoadImage(nullptr, path.c_str(), 1, 0, 0, LR_LOADFROMFILE), nullptr);
}

TEST_F(TreeImagesTest, DrawingValuesGetTheirPictureOnce) {
    PictureCatalogue pictures;
    pictures.picture = (folder / "plan.bmp").string();
    ecrireBmp(pictures.picture, 20, 20, RGB(0, 0, 255));
    network::SetCatalogueQueries(&pictures);
    const int before = arbre->m_pListeImages->GetImageCount();
    EXPECT_EQ(before, 7);
    auto withDrawing = [&](WORD value) {
        auto e = std::make_unique<CAsiDataVueMat>();
        e->m_nType = kTypeEsclave;
        e->SetChoix(makerChoice({{100, 1}}, {{30, value, "Plan"}}, {}), TRUE);
        return e;
    };
    auto first = withDrawing(7), second = withDrawing(7), missing = withDrawing(8);
    EXPECT_EQ(arbre->GetIndexImage(first.get()), 7);
    EXPECT_EQ(arbre->GetIndexImage(second.get()), 7);
    EXPECT_EQ(arbre->m_pListeImages->GetImageCount(), 8);
    EXPECT_EQ(arbre->GetIndexImage(missing.get()), 4) << "the image of its type";
    EXPECT_EQ(arbre->m_pListeImages->GetImageCount(), 8);
    CAsiDataVueMat plain;
    plain.m_nType = kTypeModule;
    EXPECT_EQ(arbre->GetIndexImage(&plain), 6);
    plain.m_nType = kTypeDivers;
    EXPECT_EQ(arbre->GetIndexImage(&plain), 1);
    network::SetCatalogueQueries(&catalogue);
}

}  // namespace
}  // namespace networktest
