// One window holding a tree view, a list view in report and icon views and a header,
// with images from an image list, rendered into test-output/comctl_lists_gallery.png
// beside the test program so the look can be seen.
#include "notify_fixture.h"

#include <filesystem>
#include <set>

using namespace testwin;

namespace {

// Four 16 x 16 images: a blue screen, a green box, a yellow plug and a red stop sign, on
// a magenta key colour.
HIMAGELIST galleryImages(int size) {
    HIMAGELIST images = ImageList_Create(size, size, ILC_MASK | ILC_COLOR24, 4, 4);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP strip = CreateBitmap(size * 4, size, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, strip);
    RECT all{0, 0, size * 4, size};
    HBRUSH key = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(dc, &all, key);
    DeleteObject(key);
    const COLORREF colours[4] = {RGB(0, 0, 160), RGB(0, 150, 0), RGB(220, 200, 0), RGB(200, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        HBRUSH brush = CreateSolidBrush(colours[i]);
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        int x = i * size, m = size / 8;
        if (i == 3) Ellipse(dc, x + m, m, x + size - m, size - m);
        else Rectangle(dc, x + m, m + i, x + size - m, size - m);
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    ImageList_AddMasked(images, strip, RGB(255, 0, 255));
    DeleteObject(strip);
    return images;
}

TEST_F(NotifyTest, GalleryShowsTheListsTreesAndHeaders) {
    MoveWindow(parent, 0, 0, 480, 300, TRUE);
    HIMAGELIST small = galleryImages(16), large = galleryImages(32);

    HWND tree = control(WC_TREEVIEW, "",
                        WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_CHECKBOXES,
                        {8, 8, 200, 180}, 1);
    TreeView_SetImageList(tree, small, TVSIL_NORMAL);
    auto add = [&](const char* text, HTREEITEM parentItem, int image) {
        TVINSERTSTRUCT is{};
        is.hParent = parentItem;
        is.hInsertAfter = TVI_LAST;
        is.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        is.item.pszText = const_cast<LPSTR>(text);
        is.item.iImage = is.item.iSelectedImage = image;
        return TreeView_InsertItem(tree, &is);
    };
    HTREEITEM network = add("R\xE9" "seau AS-i 1", TVI_ROOT, 0);
    add("Ma\xEE" "tre", network, 1);
    HTREEITEM segment = add("Segment 1", network, 2);
    HTREEITEM slave = add("Esclave 12", segment, 1);
    add("Esclave 13", segment, 3);
    add("Alimentation", network, 2);
    HTREEITEM spare = add("Magasin", TVI_ROOT, 0);
    add("R\xE9" "p\xE9" "teur", spare, 2);
    TreeView_Expand(tree, network, TVE_EXPAND);
    TreeView_Expand(tree, segment, TVE_EXPAND);
    TreeView_SelectItem(tree, slave);
    TVITEM checked{};
    checked.mask = TVIF_STATE;
    checked.hItem = segment;
    checked.state = INDEXTOSTATEIMAGEMASK(2);
    checked.stateMask = TVIS_STATEIMAGEMASK;
    TreeView_SetItem(tree, &checked);
    TreeView_SetInsertMark(tree, spare, FALSE);

    HWND report = control(WC_LISTVIEW, "", WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, {208, 8, 472, 110}, 2);
    ListView_SetImageList(report, small, LVSIL_SMALL);
    const char* titles[3] = {"Libell\xE9", "Code", "Profil"};
    const int widths[3] = {110, 60, 70};
    for (int c = 0; c < 3; ++c) {
        LVCOLUMN column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM | LVCF_FMT;
        column.fmt = c == 1 ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.pszText = const_cast<LPSTR>(titles[c]);
        column.cx = widths[c];
        column.iSubItem = c;
        ListView_InsertColumn(report, c, &column);
    }
    const char* rows[4][3] = {{"Fran\xE7" "ais", "040C", "S-7.F"}, {"English", "0409", "S-0.1"}, {"Deutsch", "0407", "S-B.A"},
                              {"Dialecte", "8001", "S-7.A"}};
    for (int r = 0; r < 4; ++r) {
        LVITEM item{};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = r;
        item.iImage = r;
        item.pszText = const_cast<LPSTR>(rows[r][0]);
        ListView_InsertItem(report, &item);
        ListView_SetItemText(report, r, 1, const_cast<LPSTR>(rows[r][1]));
        ListView_SetItemText(report, r, 2, const_cast<LPSTR>(rows[r][2]));
    }
    ListView_SetItemState(report, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);

    HWND icons = control(WC_LISTVIEW, "", WS_BORDER | LVS_ICON | LVS_SHAREIMAGELISTS, {208, 118, 472, 230}, 3);
    ListView_SetImageList(icons, large, LVSIL_NORMAL);
    const char* models[3] = {"Module", "Capteur", "Vanne"};
    for (int i = 0; i < 3; ++i) {
        LVITEM item{};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = i;
        item.iImage = i + 1;
        item.pszText = const_cast<LPSTR>(models[i]);
        ListView_InsertItem(icons, &item);
    }
    ListView_SetItemState(icons, 0, LVIS_SELECTED, LVIS_SELECTED);

    HWND header = control(WC_HEADER, "", HDS_BUTTONS, {8, 190, 200, 210}, 4);
    for (const char* text : {"Adresse", "Esclave"}) {
        HDITEM item{};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.pszText = const_cast<LPSTR>(text);
        item.cxy = 80;
        item.fmt = HDF_STRING | HDF_CENTER;
        Header_InsertItem(header, Header_GetItemCount(header), &item);
    }
    SetFocus(report);
    win32PumpMessages();

    std::filesystem::create_directories("test-output");
    ASSERT_TRUE(win32CaptureWindow(parent, "test-output/comctl_lists_gallery.png"));
    CapturedImage image("test-output/comctl_lists_gallery.png");
    ASSERT_TRUE(image.ok());
    std::set<COLORREF> seen;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 480; ++x) seen.insert(image.at(x, y));
    for (int colour : {COLOR_BTNFACE, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_WINDOW, COLOR_HIGHLIGHT,
                       COLOR_WINDOWTEXT, COLOR_3DDKSHADOW})
        EXPECT_TRUE(seen.count(GetSysColor(colour))) << "system colour " << colour;
    for (COLORREF image : {RGB(0, 0, 160), RGB(0, 150, 0), RGB(220, 200, 0), RGB(200, 0, 0)})
        EXPECT_TRUE(seen.count(image)) << "image colour " << image;
    EXPECT_FALSE(seen.count(RGB(255, 0, 255))) << "the key colour is transparent everywhere";
    DestroyWindow(tree);
    DestroyWindow(report); // destroys `small`, which it does not share
    DestroyWindow(icons);
    ImageList_Destroy(large);
}

} // namespace
