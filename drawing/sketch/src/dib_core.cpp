// The layout of packed device-independent bitmaps, and what is done with one in memory:
// measuring, drawing, copying, palettes and quarter-turn rotation.
#include <cstdint>
#include <cstring>
#include <vector>

#include "dib.h"
#include "memguard/memguard.h"

namespace sketch {
namespace {

constexpr int kDimensionLimit = 32768;

// A locked block, unlocked when it goes out of scope.
class Locked {
public:
    explicit Locked(HGLOBAL h) : h_(h), p_(h ? static_cast<BYTE*>(_MEM_Lock(h, MEM_HERE)) : nullptr) {}
    ~Locked() {
        if (p_) _MEM_Unlock(h_, MEM_HERE);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    BYTE* get() const { return p_; }
    DWORD size() const { return p_ ? _MEM_Size(h_, MEM_HERE) : 0; }

private:
    HGLOBAL h_;
    BYTE* p_;
};

int colourCountFor(int bits) {
    switch (bits) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    case 24: return 0;
    default: return -1;
    }
}

// Pixel index or RGB of one pixel of a bottom-up row layout.
DWORD getPixelValue(const BYTE* bits, DWORD stride, int bitCount, int x, int y) {
    const BYTE* row = bits + DWORD(y) * stride;
    switch (bitCount) {
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4: return (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
    case 8: return row[x];
    default: return DWORD(row[3 * x]) | DWORD(row[3 * x + 1]) << 8 | DWORD(row[3 * x + 2]) << 16;
    }
}

void setPixelValue(BYTE* bits, DWORD stride, int bitCount, int x, int y, DWORD v) {
    BYTE* row = bits + DWORD(y) * stride;
    switch (bitCount) {
    case 1: row[x / 8] = BYTE((row[x / 8] & ~(0x80 >> (x % 8))) | (v & 1) << (7 - x % 8)); break;
    case 4: row[x / 2] = x % 2 ? BYTE((row[x / 2] & 0xF0) | (v & 0xF)) : BYTE((row[x / 2] & 0x0F) | (v & 0xF) << 4); break;
    case 8: row[x] = BYTE(v); break;
    default: row[3 * x] = BYTE(v), row[3 * x + 1] = BYTE(v >> 8), row[3 * x + 2] = BYTE(v >> 16); break;
    }
}

DWORD strideOf(int bitCount, int width) { return DWORD((int64_t(bitCount) * width + 31) / 32 * 4); }

} // namespace

bool dibLayout(const BYTE* block, DWORD size, DibLayout* layout) {
    DibLayout l;
    if (!block || size < 12) return false;
    l.headerSize = getU32(block);
    if (l.headerSize == 40) {
        if (size < 40) return false;
        l.width = getI32(block + 4);
        int stored = getI32(block + 8);
        // A negative height stores the rows top down; the most negative one has no size.
        if (stored == INT32_MIN) return false;
        l.height = stored < 0 ? -stored : stored;
        l.bitCount = getU16(block + 14);
        DWORD used = getU32(block + 32);
        int natural = colourCountFor(l.bitCount);
        if (natural < 0) return false;
        if (used > (natural ? DWORD(natural) : 256u)) return false;
        l.colours = used ? int(used) : natural;
        l.tableSize = DWORD(l.colours) * 4;
    } else if (l.headerSize == 12) {
        l.width = getU16(block + 4);
        l.height = getU16(block + 6);
        l.bitCount = getU16(block + 10);
        l.colours = colourCountFor(l.bitCount);
        if (l.colours < 0) return false;
        l.tableSize = DWORD(l.colours) * 3;
    } else {
        return false;
    }
    if (l.width <= 0 || l.height <= 0 || l.width >= kDimensionLimit || l.height >= kDimensionLimit) return false;
    l.bitsOffset = l.headerSize + l.tableSize;
    uint64_t bitsSize = uint64_t(strideOf(l.bitCount, l.width)) * DWORD(l.height);
    if (l.headerSize == 40 && getU32(block + 16) != BI_RGB) {
        // Compressed bits: their stored size is what the block must hold.
        bitsSize = getU32(block + 20);
    }
    if (l.bitsOffset > size || bitsSize > size - l.bitsOffset) return false;
    l.bitsSize = DWORD(bitsSize);
    if (layout) *layout = l;
    return true;
}

int DIB_ReadHuge(HFILE file, DWORD count, void* buffer) {
    if (_lread(file, buffer, count) != count) {
        MSG_Debug("Err:lecture fichier\n");
        return refuse("DIB_ReadHuge");
    }
    return 0;
}

int DIB_NumColors(const BYTE* header) {
    if (!header) return refuse("DIB_NumColors"), -1;
    int count;
    if (getU32(header) == 40) {
        DWORD used = getU32(header + 32);
        int bits = getU16(header + 14);
        count = used ? int(used) : colourCountFor(bits);
        if (!used && count < 0) return MSG_Debug("Nombre de plans couleur incorrect(%u)\n", bits), refuse("DIB_NumColors"), -1;
    } else {
        int bits = getU16(header + 10);
        count = colourCountFor(bits);
        if (count < 0) return MSG_Debug("Nombre de plans couleur incorrect(%u)\n", bits), refuse("DIB_NumColors"), -1;
    }
    MSG_Debug("DIB_NumColors=%d\n", count);
    return count;
}

int DIB_PalSize(const BYTE* header) {
    int count = DIB_NumColors(header);
    if (count < 0) return refuse("DIB_PalSize"), -1;
    return count * (getU32(header) == 40 ? 4 : 3);
}

BYTE* DIB_FindBits(BYTE* header) {
    int table = DIB_PalSize(header);
    if (table < 0) return refuse("DIB_FindBits"), nullptr;
    return header + getU32(header) + DWORD(table);
}

int DIB_GetIntDim(const BYTE* header, int* width, int* height) {
    if (!header) return refuse("DIB_GetIntDim");
    int w, h;
    if (getU32(header) == 40) w = getI32(header + 4), h = getI32(header + 8);
    else w = getU16(header + 4), h = getU16(header + 6);
    if (h < 0 && h != INT32_MIN) h = -h;
    if (w < 0 || h < 0 || w >= kDimensionLimit || h >= kDimensionLimit) {
        MSG_Debug("Taille int d\xe9pass\xe9" "e\n");
        return refuse("DIB_GetIntDim");
    }
    *width = w, *height = h;
    return 0;
}

int DIB_GetBitRect(HGLOBAL dib, RECT* out) {
    Locked block(dib);
    DibLayout l;
    if (!block.get() || !dibLayout(block.get(), block.size(), &l)) return refuse("DIB_GetBitRect");
    *out = RECT{0, l.height, l.width, 0};
    return 0;
}

int DIB_DrawPtr(HDC dc, const BYTE* header, const RECT* rect) {
    int width = 0, height = 0;
    if (!header || !rect || DIB_GetIntDim(header, &width, &height) != 0) return refuse("DIB_DrawPtr");
    MSG_Debug("DIB : Larg=%d Haut=%d\n", width, height);
    const BYTE* bits = DIB_FindBits(const_cast<BYTE*>(header));
    if (!bits) return refuse("DIB_DrawPtr");
    // The rectangle comes from the drawing: corners far apart give a size no int holds.
    const int64_t destWidth = int64_t(rect->right) - rect->left, destHeight = int64_t(rect->bottom) - rect->top;
    if (destWidth != int(destWidth) || destHeight != int(destHeight)) return refuse("DIB_DrawPtr");
    if (StretchDIBits(dc, rect->left, rect->top, int(destWidth), int(destHeight), 0, 0, width,
                      height, bits, reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS, SRCCOPY) == 0)
        return refuse("DIB_DrawPtr");
    return 0;
}

int DIB_Draw(HDC dc, HGLOBAL dib, const RECT* rect) {
    Locked block(dib);
    if (!block.get() || !dibLayout(block.get(), block.size(), nullptr)) return refuse("DIB_Draw");
    return DIB_DrawPtr(dc, block.get(), rect) ? refuse("DIB_Draw") : 0;
}

HPALETTE DIB_CreatePal(HGLOBAL dib) {
    Locked block(dib);
    DibLayout l;
    if (!block.get() || !dibLayout(block.get(), block.size(), &l)) return refuse("DIB_CreatePal"), nullptr;
    if (l.colours == 0) return MSG_Debug("DIB avec trop de couleurs -> Pas de palette\n"), nullptr;
    std::vector<BYTE> bytes(8 + 4 * size_t(l.colours));
    auto* palette = reinterpret_cast<LOGPALETTE*>(bytes.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = WORD(l.colours);
    const DWORD entry = l.headerSize == 40 ? 4 : 3;
    for (int i = 0; i < l.colours; ++i) {
        const BYTE* c = block.get() + l.headerSize + DWORD(i) * entry;
        palette->palPalEntry[i] = PALETTEENTRY{c[2], c[1], c[0], 0};
    }
    MSG_Debug("Cr\xe9" "ation palette de %d couleurs\n", l.colours);
    HPALETTE created = CreatePalette(palette);
    if (!created) return refuse("DIB_CreatePal"), nullptr;
    return created;
}

HGLOBAL DIB_FromMemory(DWORD size, const void* bytes, BOOL from16bit) {
    if (from16bit) MSG_Debug("DIB_Duplicate : HOW TO GO FROM 16 TO 32 BITS???\n");
    if (!bytes || !size) return refuse("DIB_FromMemory"), nullptr;
    HGLOBAL h = _MEM_Alloc(kDibFlags, size, MEM_HERE);
    if (!h) return refuse("DIB_FromMemory"), nullptr;
    {
        Locked block(h);
        if (!block.get()) {
            _MEM_Free(h, MEM_HERE);
            return refuse("DIB_FromMemory"), nullptr;
        }
        std::memcpy(block.get(), bytes, size);
    }
    return h;
}

HGLOBAL DIB_Duplicate(HGLOBAL dib, BOOL from16bit) {
    Locked block(dib);
    if (!block.get()) return refuse("DIB_Duplicate"), nullptr;
    HGLOBAL copy = DIB_FromMemory(block.size(), block.get(), from16bit);
    if (!copy) return refuse("DIB_Duplicate"), nullptr;
    return copy;
}

namespace {

// The picture turned by q quarter turns into a new block, or null.
HGLOBAL rotatedCopy(HGLOBAL dib, int q) {
    Locked source(dib);
    DibLayout l;
    if (!source.get() || !dibLayout(source.get(), source.size(), &l) ||
        (l.headerSize == 40 && getU32(source.get() + 16) != BI_RGB))
        return nullptr;
    // The rotation works on the pixels themselves: the picture keeps its bit depth and
    // its colour table. (x, y) count y from the top row, as the picture is seen.
    const bool topDown = l.headerSize == 40 && getI32(source.get() + 8) < 0;
    const int w = l.width, h = l.height;
    const int newW = q % 2 ? h : w, newH = q % 2 ? w : h;
    const DWORD inStride = strideOf(l.bitCount, w), outStride = strideOf(l.bitCount, newW);
    const DWORD headerSize = 40, tableSize = DWORD(l.colours) * 4;
    const DWORD total = headerSize + tableSize + outStride * DWORD(newH);
    HGLOBAL rotated = _MEM_Alloc(kDibFlags, total, MEM_HERE);
    if (!rotated) return nullptr;
    Locked target(rotated);
    BYTE* out = target.get();
    if (!out) {
        _MEM_Free(rotated, MEM_HERE);
        return nullptr;
    }
    std::memset(out, 0, total);
    putU32(out, 40), putU32(out + 4, uint32_t(newW)), putU32(out + 8, uint32_t(newH));
    putU16(out + 12, 1), putU16(out + 14, uint32_t(l.bitCount));
    putU32(out + 20, outStride * DWORD(newH));
    putU32(out + 32, uint32_t(l.colours));
    const DWORD entry = l.headerSize == 40 ? 4 : 3;
    for (int i = 0; i < l.colours; ++i)
        std::memcpy(out + headerSize + 4 * DWORD(i), source.get() + l.headerSize + entry * DWORD(i), 3);
    const BYTE* inBits = source.get() + l.bitsOffset;
    BYTE* outBits = out + headerSize + tableSize;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            DWORD v = getPixelValue(inBits, inStride, l.bitCount, x, topDown ? y : h - 1 - y);
            int nx, ny;
            switch (q) {
            case 1: nx = y, ny = w - 1 - x; break;
            case 2: nx = w - 1 - x, ny = h - 1 - y; break;
            default: nx = h - 1 - y, ny = x; break;
            }
            setPixelValue(outBits, outStride, l.bitCount, nx, newH - 1 - ny, v);
        }
    return rotated;
}

} // namespace

int DIB_Rotate(int quarterTurns, HGLOBAL* inOut) {
    int q = int(short(quarterTurns)) % 4;
    if (q < 0) q += 4;
    if (!inOut || q == 0) return refuse("DIB_Rotate");
    HGLOBAL rotated = rotatedCopy(*inOut, q);
    if (!rotated) return refuse("DIB_Rotate");
    _MEM_Free(*inOut, MEM_HERE);
    *inOut = rotated;
    return 0;
}

} // namespace sketch
