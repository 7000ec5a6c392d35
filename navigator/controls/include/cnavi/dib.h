// One picture read from a Windows bitmap file (.BMP), kept as the file holds it after its
// 14-byte file header (header, colour table, bits) and painted at its natural size or
// stretched. Also the library's one shared palette, which painters may use instead of a
// picture's own.
//
// Headers of 12 bytes are read as core headers (3-byte colour entries); 40 to 124 bytes
// as info headers (4-byte entries; 108 and 124 are what today's picture editors write);
// any other size is refused by Read. A picture whose header, colour table or bits need
// more bytes than the block holds makes no palette and no bitmap and paints nothing.
#pragma once

#include <afxwin.h>

namespace cnavi {

class CDib {
public:
    CDib() = default;
    ~CDib();
    CDib(const CDib&) = delete;
    CDib& operator=(const CDib&) = delete;

    void Free();
    // Takes ownership of a packed block (header, colour table, bits); null empties.
    void Attach(HGLOBAL block);
    CSize GetSize() const { return CSize(m_nWidth, m_nHeight); }
    // Reads a bitmap file from the start of the open file, which stays open; the block
    // (owned by the object), or null and an empty object.
    HGLOBAL Read(HFILE file);
    // Width and height from the header (null: the block's own), low 16 bits unsigned.
    void UpdateSize(const void* header);
    // Colour-table entries the header announces (used colours first, else by bit count).
    static WORD NumColors(const void* header);
    // Bytes of the colour table: entries x 4 (info header) or x 3 (core header).
    static DWORD PaletteSize(const void* header);
    // A new palette of the colour table, owned by the caller; null without block or table.
    HPALETTE CreatePalette() const;
    // A new device bitmap of the picture for `dc`, owned by the caller; null without block.
    HBITMAP CreateBitmap(HDC dc, HPALETTE palette) const;
    // Paints at (x, y): stretched to width x height, or at natural size when width is 0.
    void Paint(CDC* dc, BOOL useSharedPalette, int x, int y, int width, int height) const;

    // Builds the shared palette from the bitmap file at the handle's position (deleting
    // the one before) and returns it; null when the file gives none.
    static HPALETTE LoadSharedPalette(HFILE file);
    static HPALETTE GetSharedPalette();

    HGLOBAL GetHandle() const { return m_hDib; }

private:
    HGLOBAL m_hDib = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

} // namespace cnavi
