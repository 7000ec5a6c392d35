// The images a tree view makes itself: the drag image of an item and the check boxes of
// TVS_CHECKBOXES.
#include "treeview.h"

#include "label_edit.h"

namespace comctl {
namespace {

constexpr int kCheckImage = 16; // state images are small-icon sized; the box is 13 x 13

// Draws the 13 x 13 sunken check box at x, y, with its mark when checked.
void drawCheckBox(HDC dc, int x, int y, bool checked) {
    RECT box{x, y, x + 13, y + 13};
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
    if (!checked) return;
    // The mark: seven columns three pixels high, down to the third and up to the corner.
    static const int tops[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int column = 0; column < 7; ++column) {
        RECT stroke{box.left + 1 + column, box.top + 1 + tops[column], box.left + 2 + column, box.top + 4 + tops[column]};
        FillRect(dc, &stroke, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
}

} // namespace

HIMAGELIST createCheckBoxImages() {
    HIMAGELIST list = ImageList_Create(kCheckImage, kCheckImage, ILC_MASK | ILC_COLOR32, 3, 4);
    if (!list) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP image = CreateBitmap(kCheckImage * 3, kCheckImage, 1, 32, nullptr);
    HBITMAP mask = CreateBitmap(kCheckImage * 3, kCheckImage, 1, 32, nullptr);
    RECT all{0, 0, kCheckImage * 3, kCheckImage};
    HGDIOBJ old = SelectObject(dc, image);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    drawCheckBox(dc, kCheckImage + 1, 1, false);
    drawCheckBox(dc, 2 * kCheckImage + 1, 1, true);
    SelectObject(dc, mask);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    for (int i = 1; i <= 2; ++i) {
        RECT box{i * kCheckImage + 1, 1, i * kCheckImage + 14, 14};
        FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    ImageList_Add(list, image, mask);
    DeleteObject(image);
    DeleteObject(mask);
    return list;
}

void toggleCheck(HWND tree, TreeViewState& s, TreeItem* item) {
    UINT checked = ((item->state & TVIS_STATEIMAGEMASK) >> 12) == 2 ? 1 : 2;
    item->state = (item->state & ~UINT(TVIS_STATEIMAGEMASK)) | INDEXTOSTATEIMAGEMASK(checked);
    invalidateItem(tree, s, item);
}

HIMAGELIST createDragImage(HWND tree, TreeViewState& s, TreeItem* item) {
    RECT label;
    if (!item || !itemRect(tree, s, item, true, label)) return nullptr;
    int index = s.normalImages ? itemImage(tree, *item, (item->state & TVIS_SELECTED) != 0) : -1;
    return labelDragImage(s.normalImages, index, itemText(tree, *item), controlFont(s.font), s.itemHeight);
}

} // namespace comctl
