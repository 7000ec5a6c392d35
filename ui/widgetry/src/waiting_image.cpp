// The waiting box's image: a packed bitmap checked against its resource's size before any
// of it is read, and the text colour its pixels call for.
#include "widgetry/info_boxes.h"

#include <cstdint>

namespace widgetry {
namespace {
constexpr LONG kLargestSide = 32767;
constexpr int kProbeColumn = 414;
constexpr int kProbeRowFromTop = 6;
} // namespace

BOOL ReadPackedDib(const void* data, DWORD size, DibLayout& layout)
{
    layout = DibLayout();
    if (data == nullptr || size < sizeof(BITMAPINFOHEADER)) return FALSE;
    const auto* header = static_cast<const BITMAPINFOHEADER*>(data);
    if (header->biSize != sizeof(BITMAPINFOHEADER) || header->biPlanes != 1 || header->biCompression != BI_RGB)
        return FALSE;
    if (header->biWidth <= 0 || header->biHeight <= 0 || header->biWidth > kLargestSide ||
        header->biHeight > kLargestSide)
        return FALSE;
    WORD bits = header->biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return FALSE;
    uint64_t colours = bits <= 8 ? (header->biClrUsed != 0 ? header->biClrUsed : (1u << bits)) : header->biClrUsed;
    if (bits <= 8 && colours > (1u << bits)) return FALSE;
    uint64_t stride = (uint64_t(header->biWidth) * bits + 31) / 32 * 4;
    uint64_t needed = sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD) + stride * uint64_t(header->biHeight);
    if (needed > size) return FALSE;
    const BYTE* base = static_cast<const BYTE*>(data);
    layout.header = header;
    layout.colours = reinterpret_cast<const RGBQUAD*>(base + sizeof(BITMAPINFOHEADER));
    layout.colourCount = DWORD(colours);
    layout.bits = base + sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD);
    layout.stride = DWORD(stride);
    return TRUE;
}

COLORREF WaitingTextColour(const DibLayout& layout)
{
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    if (layout.header == nullptr) return white;
    LONG width = layout.header->biWidth, height = layout.header->biHeight;
    if (width <= kProbeColumn || height < kProbeRowFromTop) return white;
    const BYTE* row = layout.bits + size_t(height - kProbeRowFromTop) * layout.stride;
    DWORD index;
    switch (layout.header->biBitCount) {
    case 1: index = (row[kProbeColumn / 8] >> (7 - kProbeColumn % 8)) & 1; break;
    case 4: index = row[kProbeColumn / 2] >> 4; break;
    case 8: index = row[kProbeColumn]; break;
    default: return white;
    }
    if (index >= layout.colourCount) return white;
    const RGBQUAD& colour = layout.colours[index];
    return colour.rgbRed + colour.rgbGreen + colour.rgbBlue > 384 ? black : white;
}
} // namespace widgetry
