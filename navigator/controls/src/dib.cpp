// Reading a bitmap file into one packed block, its palette and device bitmap, painting it,
// and the library's shared palette.
#include "cnavi/dib.h"

#include "dib_layout.h"

#include <cstdint>
#include <vector>

namespace cnavi {

namespace {

const WORD kBitmapMagic = 0x4D42;  // "BM"
const UINT kFileHeaderSize = 14;
const WORD kPaletteVersion = 0x300;

HPALETTE sharedPalette = nullptr;

// The block locked for the length of one operation, with its layout; `ok` only when the
// header is one this reader knows and lies inside the block.
class LockedDib {
public:
    explicit LockedDib(HGLOBAL block) : block_(block)
    {
        if (!block_) return;
        data_ = static_cast<const uint8_t*>(::GlobalLock(block_));
        size_ = data_ ? ::GlobalSize(block_) : 0;
        ok_ = data_ && readDibHeader(data_, size_, layout_);
    }
    ~LockedDib()
    {
        if (data_) ::GlobalUnlock(block_);
    }
    LockedDib(const LockedDib&) = delete;
    LockedDib& operator=(const LockedDib&) = delete;

    bool headerOk() const { return ok_; }
    bool tableOk() const { return ok_ && dibTableFits(layout_, size_); }
    bool wholeOk() const { return ok_ && dibFits(layout_, size_); }
    const DibLayout& layout() const { return layout_; }
    const uint8_t* data() const { return data_; }
    const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(data_); }
    const void* bits() const { return data_ + layout_.headerSize + layout_.tableSize; }

private:
    HGLOBAL block_;
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    DibLayout layout_;
    bool ok_ = false;
};

// The layout of a header alone: every field read lies inside the header's own size.
DibLayout headerLayout(const void* header)
{
    DibLayout layout;
    readDibHeader(static_cast<const uint8_t*>(header), SIZE_MAX, layout);
    return layout;
}

// Selects and realises `palette` (not forced to the background) for the life of the object.
class SelectedPalette {
public:
    SelectedPalette(HDC dc, HPALETTE palette) : dc_(dc)
    {
        if (!palette) return;
        previous_ = ::SelectPalette(dc_, palette, FALSE);
        ::RealizePalette(dc_);
    }
    ~SelectedPalette()
    {
        if (previous_) ::SelectPalette(dc_, previous_, FALSE);
    }
    SelectedPalette(const SelectedPalette&) = delete;
    SelectedPalette& operator=(const SelectedPalette&) = delete;

private:
    HDC dc_;
    HPALETTE previous_ = nullptr;
};

} // namespace

CDib::~CDib() { Free(); }

void CDib::Free()
{
    if (m_hDib) ::GlobalFree(m_hDib);
    m_hDib = nullptr;
    m_nWidth = 0;
    m_nHeight = 0;
}

void CDib::Attach(HGLOBAL block)
{
    Free();
    m_hDib = block;
    if (m_hDib) UpdateSize(nullptr);
}

HGLOBAL CDib::Read(HFILE file)
{
    Free();
    const LONG start = ::_llseek(file, 0, FILE_CURRENT);
    const LONG length = ::_llseek(file, 0, FILE_END);
    if (start == HFILE_ERROR || length == HFILE_ERROR || ::_llseek(file, start, FILE_BEGIN) == HFILE_ERROR) return nullptr;

    uint8_t fileHeader[kFileHeaderSize];
    if (::_lread(file, fileHeader, kFileHeaderSize) != kFileHeaderSize) return nullptr;
    if (WORD(fileHeader[0] | fileHeader[1] << 8) != kBitmapMagic) return nullptr;
    const LONG rest = length - start - LONG(kFileHeaderSize);
    if (rest <= 0) return nullptr;

    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(rest));
    if (!block) return nullptr;
    void* data = ::GlobalLock(block);
    const UINT read = data ? ::_lread(file, data, UINT(rest)) : 0;
    if (data) ::GlobalUnlock(block);
    if (read == 0 || read == UINT(HFILE_ERROR)) {
        ::GlobalFree(block);
        return nullptr;
    }
    // A header of a size this reader does not know is no picture at all.
    if (!LockedDib(block).headerOk()) {
        ::GlobalFree(block);
        return nullptr;
    }
    m_hDib = block;
    UpdateSize(nullptr);
    return m_hDib;
}

void CDib::UpdateSize(const void* header)
{
    DibLayout layout;
    if (header) {
        layout = headerLayout(header);
    } else {
        LockedDib dib(m_hDib);
        if (!dib.headerOk()) return;
        layout = dib.layout();
    }
    // The low 16 bits of the fields, unsigned, as the header gives them.
    m_nWidth = int(layout.width & 0xFFFF);
    m_nHeight = int(layout.height & 0xFFFF);
}

WORD CDib::NumColors(const void* header) { return WORD(headerLayout(header).colourCount); }

DWORD CDib::PaletteSize(const void* header) { return headerLayout(header).tableSize; }

HPALETTE CDib::CreatePalette() const
{
    LockedDib dib(m_hDib);
    if (!dib.wholeOk() || dib.layout().colourCount == 0) return nullptr;
    const DibLayout& layout = dib.layout();
    const uint32_t count = layout.colourCount;
    std::vector<BYTE> description(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(description.data());
    palette->palVersion = kPaletteVersion;
    palette->palNumEntries = WORD(count);
    const uint8_t* table = dib.data() + layout.headerSize;
    const uint32_t entrySize = layout.core ? 3 : 4;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* entry = table + i * entrySize;  // blue, green, red
        palette->palPalEntry[i] = {entry[2], entry[1], entry[0], 0};
    }
    return ::CreatePalette(palette);
}

HBITMAP CDib::CreateBitmap(HDC dc, HPALETTE palette) const
{
    LockedDib dib(m_hDib);
    if (!dib.wholeOk()) return nullptr;
    SelectedPalette selected(dc, palette);
    return ::CreateDIBitmap(dc, reinterpret_cast<const BITMAPINFOHEADER*>(dib.data()), CBM_INIT, dib.bits(), dib.info(),
                            DIB_RGB_COLORS);
}

void CDib::Paint(CDC* dc, BOOL useSharedPalette, int x, int y, int width, int height) const
{
    if (!m_hDib) return;
    LockedDib dib(m_hDib);
    if (!dib.wholeOk()) return;
    HDC hdc = dc ? dc->GetSafeHdc() : nullptr;
    HPALETTE own = useSharedPalette ? nullptr : CreatePalette();
    {
        SelectedPalette selected(hdc, useSharedPalette ? sharedPalette : own);
        ::SetStretchBltMode(hdc, COLORONCOLOR);
        if (width != 0) {
            ::StretchDIBits(hdc, x, y, width, height, 0, 0, m_nWidth, m_nHeight, dib.bits(), dib.info(), DIB_RGB_COLORS,
                            SRCCOPY);
        } else {
            ::SetDIBitsToDevice(hdc, x, y, DWORD(m_nWidth), DWORD(m_nHeight), 0, 0, 0, UINT(m_nHeight), dib.bits(),
                                dib.info(), DIB_RGB_COLORS);
        }
    }
    if (own) ::DeleteObject(own);
}

HPALETTE CDib::LoadSharedPalette(HFILE file)
{
    CDib picture;
    HPALETTE palette = picture.Read(file) ? picture.CreatePalette() : nullptr;
    // The library holds one shared palette: the one it replaces goes.
    if (sharedPalette) ::DeleteObject(sharedPalette);
    sharedPalette = palette;
    return sharedPalette;
}

HPALETTE CDib::GetSharedPalette() { return sharedPalette; }

} // namespace cnavi
