// Drawing where the lists and trees spend their time: one image drawn through its mask,
// blended or plain, and a whole paint of a tree view and of a report list view holding
// many items, into an off-screen DC as a parent drawing them would ask.
#include <commctrl.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

HIMAGELIST makeImages(int size) {
    HIMAGELIST images = ImageList_Create(size, size, ILC_MASK | ILC_COLOR24, 4, 4);
    HBITMAP strip = CreateBitmap(size * 4, size, 1, 32, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, strip);
    RECT all{0, 0, size * 4, size};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    SetPixel(dc, 0, 0, RGB(255, 0, 255));
    SelectObject(dc, old);
    DeleteDC(dc);
    ImageList_AddMasked(images, strip, RGB(255, 0, 255));
    DeleteObject(strip);
    return images;
}

// An off-screen DC of `width` x `height`.
struct Canvas {
    Canvas(int width, int height) : dc(CreateCompatibleDC(nullptr)), bitmap(CreateBitmap(width, height, 1, 32, nullptr)) {
        old = SelectObject(dc, bitmap);
    }
    ~Canvas() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

void imageDraw(benchmark::State& state, UINT style) {
    HIMAGELIST images = makeImages(int(state.range(0)));
    Canvas canvas(64, 64);
    for (auto _ : state) ImageList_Draw(images, 1, canvas.dc, 0, 0, style);
    ImageList_Destroy(images);
}

void BM_ImageListDrawTransparent(benchmark::State& state) { imageDraw(state, ILD_TRANSPARENT); }
void BM_ImageListDrawSelected(benchmark::State& state) { imageDraw(state, ILD_SELECTED); }
BENCHMARK(BM_ImageListDrawTransparent)->Arg(16)->Arg(32)->Arg(64);
BENCHMARK(BM_ImageListDrawSelected)->Arg(16)->Arg(32);

HWND parentWindow() {
    static HWND parent = [] {
        InitCommonControls();
        return CreateWindowEx(0, "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr, nullptr,
                              nullptr);
    }();
    return parent;
}

void BM_TreeViewPaint(benchmark::State& state) {
    HWND tree = CreateWindowEx(0, WC_TREEVIEW, "", WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT,
                               0, 0, 300, 400, parentWindow(), nullptr, nullptr, nullptr);
    HIMAGELIST images = makeImages(16);
    TreeView_SetImageList(tree, images, TVSIL_NORMAL);
    HTREEITEM parent = TVI_ROOT;
    for (int i = 0; i < state.range(0); ++i) {
        std::string text = "Element " + std::to_string(i);
        TVINSERTSTRUCT is{};
        is.hParent = i % 10 == 0 ? TVI_ROOT : parent;
        is.hInsertAfter = TVI_LAST;
        is.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        is.item.pszText = text.data();
        HTREEITEM item = TreeView_InsertItem(tree, &is);
        if (i % 10 == 0) parent = item;
        else TreeView_Expand(tree, parent, TVE_EXPAND);
    }
    TreeView_EnsureVisible(tree, TreeView_GetRoot(tree));
    Canvas canvas(300, 400);
    for (auto _ : state) SendMessage(tree, WM_PAINT, reinterpret_cast<WPARAM>(canvas.dc), 0);
    DestroyWindow(tree);
    ImageList_Destroy(images);
}
BENCHMARK(BM_TreeViewPaint)->Arg(100)->Arg(10000);

void BM_ListViewReportPaint(benchmark::State& state) {
    HWND list = CreateWindowEx(0, WC_LISTVIEW, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 300, 400, parentWindow(),
                               nullptr, nullptr, nullptr);
    for (int c = 0; c < 3; ++c) {
        LVCOLUMN column{};
        column.mask = LVCF_WIDTH | LVCF_SUBITEM;
        column.cx = 100;
        column.iSubItem = c;
        ListView_InsertColumn(list, c, &column);
    }
    for (int i = 0; i < state.range(0); ++i) {
        std::string text = "Article " + std::to_string(i);
        LVITEM item{};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = text.data();
        ListView_InsertItem(list, &item);
        ListView_SetItemText(list, i, 1, text.data());
        ListView_SetItemText(list, i, 2, text.data());
    }
    Canvas canvas(300, 400);
    for (auto _ : state) SendMessage(list, WM_PAINT, reinterpret_cast<WPARAM>(canvas.dc), 0);
    DestroyWindow(list);
}
BENCHMARK(BM_ListViewReportPaint)->Arg(100)->Arg(10000);

} // namespace
