// Creation, description and deletion of pens, brushes, fonts, palettes and the stock set.
#include <algorithm>
#include <cstring>

#include "dc.h"
#include "objects.h"

namespace gdi32 {

namespace {

std::unique_ptr<Pen> makePen(UINT style, int width, COLORREF colour) {
    auto p = std::make_unique<Pen>();
    p->style = style;
    p->width = std::max(0, width);
    p->colour = colour & 0xFFFFFF;
    return p;
}

std::unique_ptr<Brush> makeBrush(UINT style, COLORREF colour, int hatch) {
    auto b = std::make_unique<Brush>();
    b->style = style;
    b->colour = colour & 0xFFFFFF;
    b->hatch = hatch;
    return b;
}

std::unique_ptr<Font> makeFont(LONG height, LONG weight, const char* face, BYTE pitch) {
    auto f = std::make_unique<Font>();
    f->logFont.lfHeight = height;
    f->logFont.lfWeight = weight;
    f->logFont.lfPitchAndFamily = pitch;
    strncpy(f->logFont.lfFaceName, face, LF_FACESIZE - 1);
    return f;
}

HGDIOBJ makeStock(int index) {
    std::unique_ptr<Object> o;
    switch (index) {
    case WHITE_BRUSH: o = makeBrush(BS_SOLID, RGB(255, 255, 255), 0); break;
    case LTGRAY_BRUSH: o = makeBrush(BS_SOLID, RGB(192, 192, 192), 0); break;
    case GRAY_BRUSH: o = makeBrush(BS_SOLID, RGB(128, 128, 128), 0); break;
    case DKGRAY_BRUSH: o = makeBrush(BS_SOLID, RGB(64, 64, 64), 0); break;
    case BLACK_BRUSH: o = makeBrush(BS_SOLID, RGB(0, 0, 0), 0); break;
    case NULL_BRUSH: o = makeBrush(BS_NULL, 0, 0); break;
    case WHITE_PEN: o = makePen(PS_SOLID, 0, RGB(255, 255, 255)); break;
    case BLACK_PEN: o = makePen(PS_SOLID, 0, RGB(0, 0, 0)); break;
    case NULL_PEN: o = makePen(PS_NULL, 0, 0); break;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: o = makeFont(-13, FW_NORMAL, "Courier New", FIXED_PITCH | FF_MODERN); break;
    case ANSI_VAR_FONT: o = makeFont(-12, FW_NORMAL, "Arial", VARIABLE_PITCH | FF_SWISS); break;
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: o = makeFont(16, FW_BOLD, "Arial", VARIABLE_PITCH | FF_SWISS); break;
    case DEFAULT_GUI_FONT: o = makeFont(-11, FW_NORMAL, "Arial", VARIABLE_PITCH | FF_SWISS); break;
    case DEFAULT_PALETTE: {
        auto p = std::make_unique<Palette>();
        // The twenty static colours of the system palette.
        static const COLORREF colours[20] = {
            RGB(0, 0, 0), RGB(128, 0, 0), RGB(0, 128, 0), RGB(128, 128, 0), RGB(0, 0, 128),
            RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
            RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0), RGB(0, 255, 0),
            RGB(255, 255, 0), RGB(0, 0, 255), RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
        for (COLORREF c : colours) p->entries.push_back(PALETTEENTRY{GetRValue(c), GetGValue(c), GetBValue(c), 0});
        o = std::move(p);
        break;
    }
    default: return nullptr;
    }
    o->stock = true;
    return addObject(std::move(o));
}

} // namespace

HGDIOBJ stockObject(int index) {
    static HGDIOBJ made[DEFAULT_GUI_FONT + 1] = {};
    if (index < 0 || index > DEFAULT_GUI_FONT) return nullptr;
    if (!made[index]) made[index] = makeStock(index);
    return made[index];
}

HGDIOBJ defaultBitmap() {
    static HGDIOBJ bitmap = [] {
        auto b = makeBitmap(1, 1, 1);
        b->stock = true;
        return addObject(std::move(b));
    }();
    return bitmap;
}

std::vector<Recorder*>& openRecorders() {
    static std::vector<Recorder*> recorders;
    return recorders;
}

} // namespace gdi32

using namespace gdi32;

HGDIOBJ WINAPI GetStockObject(int index) { return stockObject(index); }

HPEN WINAPI CreatePen(int style, int width, COLORREF colour) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME) style = PS_SOLID;
    return static_cast<HPEN>(addObject(makePen(UINT(style), width, colour)));
}

HPEN WINAPI CreatePenIndirect(const LOGPEN* pen) {
    if (!pen) return nullptr;
    return CreatePen(int(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HPEN WINAPI ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD*) {
    if (!brush || styleCount != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Cosmetic pens are one pixel wide; only solid-coloured pens are kept.
    bool cosmetic = (style & PS_TYPE_MASK) == PS_COSMETIC;
    if (cosmetic && width != 1) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto p = makePen(style, cosmetic ? 0 : int(width), brush->lbColor);
    if (brush->lbStyle == BS_NULL) p->style = (style & ~PS_STYLE_MASK) | PS_NULL;
    p->extended = true;
    p->type = OBJ_EXTPEN;
    return static_cast<HPEN>(addObject(std::move(p)));
}

HBRUSH WINAPI CreateSolidBrush(COLORREF colour) {
    return static_cast<HBRUSH>(addObject(makeBrush(BS_SOLID, colour, 0)));
}

HBRUSH WINAPI CreateHatchBrush(int hatch, COLORREF colour) {
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return static_cast<HBRUSH>(addObject(makeBrush(BS_HATCHED, colour, hatch)));
}

HBRUSH WINAPI CreatePatternBrush(HBITMAP bitmap) {
    Bitmap* bm = findBitmap(bitmap);
    if (!bm) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    bm->pullFromDib();
    // The brush keeps a copy: the bitmap may be deleted while the brush lives.
    auto image = std::make_shared<PixelImage>();
    image->width = bm->width;
    image->height = bm->height;
    cairo_surface_flush(bm->surface);
    const uint8_t* data = cairo_image_surface_get_data(bm->surface);
    int stride = cairo_image_surface_get_stride(bm->surface);
    for (int y = 0; y < bm->height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < bm->width; ++x) image->pixels.push_back(row[x] & 0xFFFFFF);
    }
    auto b = makeBrush(BS_PATTERN, 0, 0);
    b->pattern = std::move(image);
    return static_cast<HBRUSH>(addObject(std::move(b)));
}

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) return nullptr;
    switch (brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(brush->lbColor);
    case BS_NULL: return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    case BS_HATCHED: return CreateHatchBrush(int(brush->lbHatch), brush->lbColor);
    case BS_PATTERN: return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

HFONT WINAPI CreateFontIndirect(const LOGFONT* font) {
    if (!font) return nullptr;
    auto f = std::make_unique<Font>();
    f->logFont = *font;
    f->logFont.lfFaceName[LF_FACESIZE - 1] = 0;
    return static_cast<HFONT>(addObject(std::move(f)));
}

HFONT WINAPI CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                        DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                        DWORD quality, DWORD pitchAndFamily, LPCSTR face) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = BYTE(italic);
    lf.lfUnderline = BYTE(underline);
    lf.lfStrikeOut = BYTE(strikeOut);
    lf.lfCharSet = BYTE(charSet);
    lf.lfOutPrecision = BYTE(outPrecision);
    lf.lfClipPrecision = BYTE(clipPrecision);
    lf.lfQuality = BYTE(quality);
    lf.lfPitchAndFamily = BYTE(pitchAndFamily);
    if (face) strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

HPALETTE WINAPI CreatePalette(const LOGPALETTE* palette) {
    if (!palette || palette->palVersion != 0x300) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto p = std::make_unique<Palette>();
    p->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return static_cast<HPALETTE>(addObject(std::move(p)));
}

// Our surfaces hold true colour, so a palette only names colours: selecting and
// realising it change nothing on the pixels.
HPALETTE WINAPI SelectPalette(HDC hdc, HPALETTE palette, BOOL) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !findPalette(palette)) return nullptr;
    return static_cast<HPALETTE>(selectInto(*dc, palette));
}

UINT WINAPI RealizePalette(HDC hdc) { return findDC(hdc) ? 0 : GDI_ERROR; }

UINT WINAPI GetPaletteEntries(HPALETTE palette, UINT start, UINT count, LPPALETTEENTRY entries) {
    Palette* p = findPalette(palette);
    if (!p) return 0;
    if (!entries) return UINT(p->entries.size());
    if (start >= p->entries.size()) return 0;
    UINT n = std::min<UINT>(count, UINT(p->entries.size()) - start);
    std::copy_n(p->entries.begin() + start, n, entries);
    return n;
}

DWORD WINAPI GetObjectType(HGDIOBJ object) {
    Object* o = findObject(object);
    if (!o) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return o->type;
}

int WINAPI GetObject(HGDIOBJ object, int size, LPVOID buffer) {
    Object* o = findObject(object);
    if (!o) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    auto give = [&](const void* what, int whole) {
        if (!buffer) return whole;
        int n = std::min(size, whole);
        if (n <= 0) return 0;
        memcpy(buffer, what, size_t(n));
        return n;
    };
    switch (o->type) {
    case OBJ_PEN: {
        Pen* p = static_cast<Pen*>(o);
        LOGPEN lp{p->style, POINT{p->width, 0}, p->colour};
        return give(&lp, sizeof lp);
    }
    case OBJ_BRUSH: {
        Brush* b = static_cast<Brush*>(o);
        LOGBRUSH lb{b->style, b->colour, ULONG_PTR(b->hatch)};
        return give(&lb, sizeof lb);
    }
    case OBJ_FONT: return give(&static_cast<Font*>(o)->logFont, sizeof(LOGFONT));
    case OBJ_PAL: {
        WORD count = WORD(static_cast<Palette*>(o)->entries.size());
        return give(&count, sizeof count);
    }
    case OBJ_BITMAP: {
        Bitmap* b = static_cast<Bitmap*>(o);
        LONG widthBytes = ((b->width * b->bitsPixel + 15) / 16) * 2;
        BITMAP bm{0, b->width, b->height, widthBytes, 1, WORD(b->bitsPixel), b->dibBits};
        return give(&bm, sizeof bm);
    }
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
}

BOOL WINAPI DeleteObject(HGDIOBJ object) {
    Object* o = findObject(object);
    if (!o || o->type == OBJ_DC || o->type == OBJ_MEMDC || o->type == OBJ_METADC || o->type == OBJ_ENHMETADC ||
        o->type == OBJ_METAFILE || o->type == OBJ_ENHMETAFILE) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (o->stock) return TRUE;   // stock objects stay
    if (o->selectedCount > 0) return FALSE;
    for (Recorder* r : openRecorders()) r->deleteObject(object);
    return removeObject(object);
}
