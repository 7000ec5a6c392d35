// Any bytes as a bitmap: the first bytes choose its size (1 to 64 x 1 to 64), the mask
// colour and a list size; the rest are its pixels. The bitmap goes into a masked and an
// unmasked image list of any image size, both drawn transparently into a memory DC.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "widgetry/img_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6) return 0;
    int w = data[0] % 64 + 1, h = data[1] % 64 + 1;
    COLORREF mask = RGB(data[2], data[3], data[4]);
    int listSize = data[5] % 80; // 0: the list takes the first bitmap's size
    data += 6;
    size -= 6;
    HDC screen = ::GetDC(NULL);
    HBITMAP picture = ::CreateCompatibleBitmap(screen, w, h);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP target = ::CreateCompatibleBitmap(screen, 160, 160);
    HDC out = ::CreateCompatibleDC(screen);
    ::ReleaseDC(NULL, screen);
    HGDIOBJ old = ::SelectObject(dc, picture);
    for (int y = 0, i = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, i += 3) {
            size_t at = size ? size_t(i) % size : 0;
            uint8_t r = size ? data[at] : 0, g = size > 1 ? data[(at + 1) % size] : 0, b = size > 2 ? data[(at + 2) % size] : 0;
            ::SetPixel(dc, x, y, RGB(r, g, b));
        }
    ::SelectObject(dc, old);
    HGDIOBJ oldOut = ::SelectObject(out, target);
    for (BOOL masked : {TRUE, FALSE}) {
        CImgList list;
        if (listSize > 0) list.Create(listSize, std::max(1, listSize / 2), masked, 1, 1);
        CBitmap* bitmap = CBitmap::FromHandle(picture);
        for (int id = 0; id < 3; ++id) {
            int index = masked ? list.Add(id, bitmap, mask) : list.AddWithMask(id, bitmap, NULL);
            if (index >= 0) list.Draw(index, out, -5 + 40 * id, 3, 1);
        }
        list.Draw(-1, out, 0, 0, 1);
        list.Draw(list.GetImageCount(), out, 0, 0, 1);
        (void)list.GetIdOfIndex(1);
    }
    ::SelectObject(out, oldOut);
    ::DeleteObject(target);
    ::DeleteDC(out);
    ::DeleteDC(dc);
    ::DeleteObject(picture);
    CGdiObject::DeleteTempMap();
    return 0;
}
