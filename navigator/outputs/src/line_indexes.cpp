// Indexes of sorted line arrays by their second tab field, and the object-array clean-up.
#include "cnavi/nav_utils.h"

namespace cnavi {

int DeleteArrayObjects(CObArray& array)
{
    int deleted = 0;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        if (CObject* object = array[i]) {
            delete object;
            ++deleted;
        }
    array.RemoveAll();
    return deleted;
}

void BuildLineIndexes(CObArray* arrays, CObArray& maps, IProgressGauge* progress)
{
    if (arrays == nullptr || arrays->GetSize() == 0) return;
    maps.RemoveAll();
    const INT_PTR count = arrays->GetSize();
    if (progress != nullptr) progress->SetRange(int(count), RGB(0, 0, 0xFF), RGB(0xFF, 0xFF, 0xFF));
    for (INT_PTR i = 0; i < count; ++i) {
        if (CStringArray* lines = static_cast<CStringArray*>(arrays->GetAt(i))) SortStringArray(*lines);
        maps.Add(new CMapStringToPtr(10));
        if (progress != nullptr) progress->SetPos(int(i), nullptr);
    }
    for (INT_PTR i = 0; i < count; ++i) {
        const CStringArray* lines = static_cast<const CStringArray*>(arrays->GetAt(i));
        if (lines == nullptr) continue;
        CMapStringToPtr* map = static_cast<CMapStringToPtr*>(maps[i]);
        map->InitHashTable(UINT(lines->GetSize() | 1));
        for (INT_PTR line = 0; line < lines->GetSize(); ++line) {
            CString key;  // a line without a tab is filed under the empty key
            GetSecondTabField(lines->GetAt(line), key);
            map->SetAt(key, reinterpret_cast<void*>(line));
        }
    }
}

} // namespace cnavi
