// Lines, selection and roots of a hierarchy list, and the count texts of the trees.
#include "cnavi/hier_lines.h"

#include "cnavi/nav_utils.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/program_start.h"
#include "tree_images.h"

namespace cnavi {

int LineOfKey(const CListHier& list, int key)
{
    // FindItem answers the lines shown before the item in its high word, 0xFFFF when the
    // item itself is not shown.
    const LONG found = list.FindItem(key, 0, 0);
    if (found < 0 || HIWORD(DWORD(found)) == 0xFFFF) return -1;
    return int(HIWORD(DWORD(found)));
}

int SelectedKey(const CListHier& list)
{
    if (list.GetSafeHwnd() == nullptr) return -1;
    const int line = list.GetCurSel();
    return line < 0 ? -1 : list.GetItemId(line);
}

int RootOfKey(const CListHier& list, int key)
{
    if (list.GetItemInfo(LHQ_LEVEL, key) < 0) return -1;
    // Each step goes one level up, so the walk ends at root level.
    for (int parent = list.GetItemInfo(LHQ_PARENT, key); parent >= 0; parent = list.GetItemInfo(LHQ_PARENT, key))
        key = parent;
    return key;
}

CString FormatCountText(UINT stringId, long count, int maxLength)
{
    CString format = LoadNavigatorString(stringId);
    for (int at = 0; at + 1 < format.GetLength(); ++at) {
        if (format[at] != '%') continue;
        if (format[at + 1] == 'd') format.SetAt(at + 1, 's');
        ++at;  // "%%" stays one character
    }
    CString number;
    number.Format("%ld", count);
    CString text = FormatResourceText(format, number);
    return text.GetLength() > maxLength ? text.Left(maxLength) : text;
}

int AddNavigatorImage(CListHier& list, UINT id)
{
    HINSTANCE resources = NavigatorResources();
    HBITMAP handle = resources != nullptr ? ::LoadBitmap(resources, MAKEINTRESOURCE(id)) : nullptr;
    if (handle == nullptr) return -1;
    CBitmap bitmap;
    bitmap.Attach(handle);
    return list.AddImage(int(id), &bitmap, kImageMask);
}

} // namespace cnavi
