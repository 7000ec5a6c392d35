// The part tree's hierarchy list: its style and its pictures, loaded from the library's
// resources with blue as the transparent colour.
#include "part_tree_list.h"

#include "widgetry/list_hier.h"
#include "xtra_module.h"

namespace {
constexpr COLORREF imageMask = 0xFF0000;
constexpr UINT listStyle = 24;
} // namespace

bool xtra::createPartTreeList(CListHier& list, CWnd* dialog, UINT listId)
{
    list.SubclassDlgItem(listId, dialog);
    list.Init(listStyle);
    if (!list.CreateImageList(16, 15, TRUE)) return false;
    for (int id = topImage; id <= fabrImage; ++id) {
        CBitmap bitmap;
        if (bitmap.Attach(::LoadBitmap(moduleInstance(), MAKEINTRESOURCE(id)))) list.AddImage(id, &bitmap, imageMask);
    }
    return true;
}
