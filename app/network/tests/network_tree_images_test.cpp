// The pictures of the network tree's items: drawing values shown from picture files at
// the icon size, fixed images by element type, and bitmap files read by the window layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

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
    EXPECT_EQ(info.bmHeight, 200);
    EXPECT_EQ(pixel(small, 100, 38), RGB(255, 255, 255)) << "the white band, twice as high";
    EXPECT_EQ(pixel(small, 100, 42), RGB(200, 0, 0));
    EXPECT_EQ(pixel(small, 199, 199), RGB(255, 255, 255));
    ::DeleteObject(small);
    ::DeleteObject(picture);
    EXPECT_EQ(ImageArbre(nullptr, 64, 0), nullptr);
}

// The colours of an image of the tree's list, drawn at its size on a grey ground.
std::set<COLORREF> imageColours(CImageList& list, int index, int size) {
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP canvas = ::CreateCompatibleBitmap(screen, size, size);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, canvas);
    RECT all = {0, 0, size, size};
    HBRUSH grey = ::CreateSolidBrush(RGB(192, 192, 192));
    ::FillRect(dc, &all, grey);
    ::DeleteObject(grey);
    ImageList_Draw(list.GetSafeHandle(), index, dc, 0, 0, ILD_TRANSPARENT);
    std::set<COLORREF> colours;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) colours.insert(::GetPixel(dc, x, y));
    ::SelectObject(dc, old);
    ::DeleteObject(canvas);
    ::DeleteDC(dc);
    return colours;
}

// Each kind of product has a picture of its own (a slave with A/B addressing too), drawn in
// several colours of the 16-colour palette on a see-through ground, never one flat square.
TEST_F(TreeImagesTest, EachKindOfProductShowsItsOwnPicture) {
    struct Case { WORD type; const char* profile; const char* kind; };
    const Case cases[] = {
        {kTypeMaitre, "M3", "master"},    {kTypeEsclave, "7.F", "slave"}, {kTypeEsclave, "7.A.E", "A/B slave"},
        {kTypeAlim, "", "supply"},        {kTypeRepeteur, "", "repeater"},  {kTypeRallonge, "", "cable"},
        {kTypeConnecteur, "", "tap"},     {kTypeDivers, "", "console"},     {kTypeNonAsi, "", "other product"},
        {kTypeModule, "", "module"},
    };
    std::map<int, std::string> byImage = {{1, "network"}};
    for (const Case& c : cases) {
        CAsiDataVueMat element;
        element.m_nType = c.type;
        element.m_strProfil = c.profile;
        const int image = arbre->GetIndexImage(&element);
        EXPECT_TRUE(byImage.emplace(image, c.kind).second)
            << c.kind << " shares image " << image << " with " << byImage[image];
    }
    for (const auto& [image, kind] : byImage) {
        const std::set<COLORREF> colours = imageColours(*arbre->m_pListeImages, image, 16);
        EXPECT_TRUE(colours.count(RGB(192, 192, 192))) << kind << ": the white around it is see-through";
        EXPECT_GE(colours.size(), 4u) << kind << ": a drawing, not a flat square";
    }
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
    EXPECT_EQ(before, 12);
    auto withDrawing = [&](WORD value) {
        auto e = std::make_unique<CAsiDataVueMat>();
        e->m_nType = kTypeEsclave;
        e->SetChoix(makerChoice({{100, 1}}, {{30, value, "Plan"}}, {}), TRUE);
        return e;
    };
    auto first = withDrawing(7), second = withDrawing(7), missing = withDrawing(8);
    // Another tree filled beside this one: the picture goes into this tree's list alone, and
    // the control shows that list.
    CTreeCtrl otherTree;
    ASSERT_TRUE(otherTree.Create(WS_CHILD, CRect(0, 0, 100, 100), &host, 101));
    CArbreReseau other(&otherTree);
    other.Init(doc.get());
    EXPECT_EQ(arbre->GetIndexImage(first.get()), 12);
    EXPECT_EQ(arbre->GetIndexImage(second.get()), 12);
    EXPECT_EQ(arbre->m_pListeImages->GetImageCount(), 13);
    EXPECT_EQ(other.m_pListeImages->GetImageCount(), 12) << "the other tree's pictures are its own";
    EXPECT_EQ(TreeView_GetImageList(tree.GetSafeHwnd(), TVSIL_NORMAL), arbre->m_pListeImages->GetSafeHandle());
    EXPECT_EQ(TreeView_GetImageList(otherTree.GetSafeHwnd(), TVSIL_NORMAL), other.m_pListeImages->GetSafeHandle());
    EXPECT_EQ(arbre->GetIndexImage(missing.get()), 4) << "the image of its type";
    EXPECT_EQ(arbre->m_pListeImages->GetImageCount(), 13);
    CAsiDataVueMat plain;
    plain.m_nType = kTypeModule;
    EXPECT_EQ(arbre->GetIndexImage(&plain), 6);
    plain.m_nType = 15;  // a kind without a picture of its own
    EXPECT_EQ(arbre->GetIndexImage(&plain), 1);
    // The tree filled again starts from the twelve fixed pictures (each fill copies them, the
    // same in every tree): the drawing's picture is made again into the new list, never
    // taken from an index of the list before.
    HIMAGELIST earlier = arbre->m_pListeImages->GetSafeHandle();
    arbre->Init(doc.get());
    EXPECT_NE(arbre->m_pListeImages->GetSafeHandle(), earlier);
    EXPECT_EQ(arbre->m_pListeImages->GetImageCount(), 12);
    EXPECT_EQ(arbre->GetIndexImage(first.get()), 12);
    EXPECT_EQ(arbre->m_pListeImages->GetImageCount(), 13);
    plain.m_nType = kTypeModule;
    EXPECT_EQ(arbre->GetIndexImage(&plain), 6);
    network::SetCatalogueQueries(&catalogue);
}

}  // namespace
}  // namespace networktest

namespace networktest {
namespace {

// The view's part: the tree's custom-draw notifications go to the controller.
class DrawingHost : public CWnd {
public:
    CArbreReseau* arbre = nullptr;
    afx_msg void OnCustomDraw(NMHDR* notification, LRESULT* result) {
        if (arbre) arbre->OnCustomDraw(notification, result);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(DrawingHost, CWnd)
    ON_NOTIFY(NM_CUSTOMDRAW, 200, OnCustomDraw)
END_MESSAGE_MAP()

int compter(HWND window, const CRect& area, COLORREF colour) {
    HDC dc = ::GetDC(window);
    int found = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) found += ::GetPixel(dc, x, y) == colour;
    ::ReleaseDC(window, dc);
    return found;
}

TEST_F(TreeImagesTest, TheAddressLineIsDrawnInBlueAndInItsSelectedColour) {
    DrawingHost drawing;
    ASSERT_TRUE(drawing.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), NULL, 0));
    CTreeCtrl view;
    ASSERT_TRUE(view.Create(WS_CHILD | WS_VISIBLE | TVS_SHOWSELALWAYS, CRect(0, 0, 300, 200), &drawing, 200));
    CArbreReseau own(&view);
    drawing.arbre = &own;
    CAsiDocMat part;
    auto* slave = produit({kTypeEsclave, 30, 0, "S-3.F", "ZD-4I"});
    slave->m_strAdresse = "12";
    slave->SetLibelle("Vanne");
    slave->m_strTexteVue = "ZD-4I\n";
    ASSERT_EQ(part.AjouterNoeud(nullptr, nullptr, nullptr, nullptr, slave), 1);
    own.Init(&part);
    HTREEITEM item = own.TrouverItem(own.GetItemRacine(), slave);
    ASSERT_NE(item, nullptr);
    view.SetItemHeight(40);
    CRect text;
    view.GetItemRect(item, &text, TRUE);
    const CRect area(text.left, text.top, 300, text.bottom + 30);
    view.SelectItem(own.GetItemRacine());
    view.Invalidate();
    view.UpdateWindow();
    EXPECT_GT(compter(view.GetSafeHwnd(), area, RGB(0, 0, 0xFF)), 0) << "0xFF0000: the address in blue";
    std::filesystem::create_directories("test-output");
    EXPECT_TRUE(win32CaptureWindow(drawing.GetSafeHwnd(), "test-output/network_tree_address.png"));
    view.SelectItem(item);
    view.Invalidate();
    view.UpdateWindow();
    EXPECT_GT(compter(view.GetSafeHwnd(), area, RGB(0x3C, 0xF0, 0xFA)), 0) << "0xFAF03C when selected";
    EXPECT_EQ(compter(view.GetSafeHwnd(), area, RGB(0, 0, 0xFF)), 0);
    EXPECT_TRUE(win32CaptureWindow(drawing.GetSafeHwnd(), "test-output/network_tree_address_selected.png"));
    drawing.arbre = nullptr;
    view.DestroyWindow();
    drawing.DestroyWindow();
}

TEST_F(TreeImagesTest, DragFeedbackShowsTheTarget) {
    CAsiDataVueMat* active = poser({kTypeRepActif, 20, 0, "S-3.F"});
    active->m_nNbVoies = 1;
    CAsiDataVueMat* master = poser({kTypeMaitre, 100, 0, "M3"});
    HTREEITEM activeItem = arbre->TrouverItem(arbre->GetItemRacine(), active);
    HTREEITEM masterItem = arbre->TrouverItem(arbre->GetItemRacine(), master);
    CAsiDataVueMat io;
    io.m_nType = kTypeNonAsi;
    CAsiDataVueMat slave;
    slave.m_nType = kTypeEsclave;
    arbre->DebutDrag(&slave, CPoint(5, 5), &tree);
    EXPECT_EQ(arbre->DeplacerDrag(sur(arbre->GetItemRacine()), &slave, &tree), arbre->GetItemRacine());
    EXPECT_EQ(tree.GetDropHilightItem(), arbre->GetItemRacine());
    EXPECT_EQ(arbre->DeplacerDrag(sur(masterItem), &slave, &tree), masterItem);
    EXPECT_EQ(tree.GetDropHilightItem(), nullptr) << "first level: an insert mark, no connector";
    std::filesystem::create_directories("test-output");
    EXPECT_TRUE(win32CaptureWindow(host.GetSafeHwnd(), "test-output/network_tree_insert_mark.png"));
    EXPECT_EQ(arbre->DeplacerDrag(sur(activeItem), &io, &tree), activeItem);
    EXPECT_EQ(tree.GetDropHilightItem(), activeItem);
    EXPECT_EQ(arbre->m_hCibleDrag, activeItem);
    EXPECT_EQ(arbre->DeplacerDrag(sur(arbre->GetItemRacine()), &io, &tree), nullptr);
    EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
    EXPECT_EQ(arbre->m_hCibleDrag, nullptr);
    arbre->FinDrag(&tree);
    EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
}

}  // namespace
}  // namespace networktest
