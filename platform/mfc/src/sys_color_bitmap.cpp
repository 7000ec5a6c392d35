// Bitmap resources in the current button colours, for tool and status bars.
#include <cstring>
#include <vector>

#include "afxext.h"
#include "packed_dib.h"

namespace {
// The four standard colours of button pictures, as colour-table entries (blue, green,
// red, reserved), and the system colours that take their place.
struct ColourMap {
    BYTE blue, green, red;
    int sysColour;
};
const ColourMap kButtonColours[] = {
    {0x00, 0x00, 0x00, COLOR_BTNTEXT},
    {0x80, 0x80, 0x80, COLOR_BTNSHADOW},
    {0xC0, 0xC0, 0xC0, COLOR_BTNFACE},
    {0xFF, 0xFF, 0xFF, COLOR_BTNHIGHLIGHT},
};
} // namespace

// The resource is copied before its table is changed: it stays as it was.
HBITMAP AFXAPI AfxLoadSysColorBitmap(HINSTANCE hInst, HRSRC hRsrc, BOOL bMono)
{
    if (hRsrc == NULL) return NULL;
    HGLOBAL global = ::LoadResource(hInst, hRsrc);
    const void* data = global != NULL ? ::LockResource(global) : NULL;
    DWORD size = ::SizeofResource(hInst, hRsrc);
    if (data == NULL || size == 0) return NULL;
    user32::PackedDib dib;
    if (!user32::readPackedDib(data, size, -1, dib)) return NULL;
    std::vector<uint32_t> info = user32::infoWithHeight(dib, dib.height);
    const BITMAPINFOHEADER* header = reinterpret_cast<const BITMAPINFOHEADER*>(info.data());
    if (header->biSize >= sizeof(BITMAPINFOHEADER) && dib.bitCount <= 8) {
        size_t entries = (dib.headerBytes - std::min<size_t>(dib.headerBytes, header->biSize)) / sizeof(RGBQUAD);
        size_t used = header->biClrUsed != 0 ? header->biClrUsed : size_t(1) << dib.bitCount;
        entries = std::min<size_t>(std::min<size_t>(entries, used), 16);
        RGBQUAD* table = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(info.data()) + header->biSize);
        for (size_t i = 0; i < entries; ++i) {
            for (const ColourMap& map : kButtonColours) {
                if (table[i].rgbBlue != map.blue || table[i].rgbGreen != map.green || table[i].rgbRed != map.red)
                    continue;
                COLORREF colour = ::GetSysColor(map.sysColour);
                table[i].rgbRed = GetRValue(colour);
                table[i].rgbGreen = GetGValue(colour);
                table[i].rgbBlue = GetBValue(colour);
                break;
            }
        }
    }
    return user32::bitmapFromDib(info.data(), dib.bits, bMono != FALSE);
}
