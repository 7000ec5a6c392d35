// Pictures turned into device-independent bitmaps: .BMP files read after their file
// header, old metafiles (with or without a placeable header) and enhanced ones rendered
// at a bounded resolution, the clipboard's pictures, and device-dependent bitmaps.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "dib.h"
#include "memguard/memguard.h"

namespace sketch {
namespace {

constexpr DWORD kPlaceableSignature = 0x9AC6CDD7;
constexpr int kPlaceableSize = 22, kMetaHeaderSize = 18, kFileHeaderSize = 14;
constexpr double kMostPixels = 40000, kFewestPixels = 1600;

class File {
public:
    explicit File(HFILE h) : h_(h) {}
    ~File() {
        if (h_ != HFILE_ERROR) _lclose(h_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    HFILE get() const { return h_; }
    bool ok() const { return h_ != HFILE_ERROR; }

private:
    HFILE h_;
};

struct WindowScan {
    POINT origin{};
    SIZE extent{};
    bool called = false;
};

int CALLBACK scanWindowRecords(HDC, HANDLETABLE*, METARECORD* record, int, LPARAM data) {
    auto* scan = reinterpret_cast<WindowScan*>(data);
    if (!scan) {
        MSG_Debug("EnumWmf : lpClientData=0!!!\n");
        return 0;
    }
    scan->called = true;
    if (record->rdSize >= 5 && (record->rdFunction == META_SETWINDOWEXT || record->rdFunction == META_SETWINDOWORG)) {
        short first = short(record->rdParm[0]), second = short(record->rdParm[1]);
        if (record->rdFunction == META_SETWINDOWEXT) scan->extent = SIZE{second, first};
        else scan->origin = POINT{second, first};
    }
    return 1;
}

} // namespace

HGLOBAL DIB_FromFile(LPCSTR path, double* scale) {
    OFSTRUCT info{};
    File file(OpenFile(path, &info, OF_READ));
    if (!file.ok()) {
        MSG_Debug("Ouverture %s impossible\n", path);
        return refuse("DIB_FromFile"), nullptr;
    }
    LONG start = _llseek(file.get(), 0, 1);
    BYTE fileHeader[kFileHeaderSize];
    bool bmp = _lread(file.get(), fileHeader, kFileHeaderSize) == kFileHeaderSize && getU16(fileHeader) == 0x4D42;
    if (!bmp) {
        _llseek(file.get(), start, 0);
        HGLOBAL dib = DIB_FromWmfFile(path, scale ? *scale : 1.0);
        if (!dib) {
            MSG_Debug("Fichier DESSIN (*.BMP,*.WMF) incorrect\n");
            return refuse("DIB_FromFile"), nullptr;
        }
        if (scale) *scale = 1.0;
        return dib;
    }
    // The declared size must hold the file header and a picture header, and the file
    // must hold what it declares; the picture is then checked whole before it is kept.
    DWORD declared = getU32(fileHeader + 2);
    LONG end = _llseek(file.get(), 0, 2);
    _llseek(file.get(), start + kFileHeaderSize, 0);
    if (declared < kFileHeaderSize + 12 || end < 0 || DWORD(end - start) < declared) {
        MSG_Debug("Err:lecture fichier\n");
        return refuse("DIB_FromFile"), nullptr;
    }
    DWORD size = declared - kFileHeaderSize;
    HGLOBAL dib = _MEM_Alloc(kDibFlags, size, MEM_HERE);
    if (!dib) return MSG_Debug("Allocation m\xe9moire refus\xe9" "e\n"), refuse("DIB_FromFile"), nullptr;
    BYTE* bytes = static_cast<BYTE*>(_MEM_Lock(dib, MEM_HERE));
    if (!bytes) {
        _MEM_Free(dib, MEM_HERE);
        return MSG_Debug("LOCK impossible\n"), refuse("DIB_FromFile"), nullptr;
    }
    bool ok = DIB_ReadHuge(file.get(), size, bytes) == 0 && dibLayout(bytes, size, nullptr);
    _MEM_Unlock(dib, MEM_HERE);
    if (!ok) {
        _MEM_Free(dib, MEM_HERE);
        return refuse("DIB_FromFile"), nullptr;
    }
    return dib;
}

HMETAFILE DIB_OldWinMeta(HDC, HFILE file, BYTE** placeable) {
    MSG_Debug("Sketch32 : READING MANUALLY AN OLD METAFILE\n");
    LONG start = _llseek(file, 0, 1);
    BYTE signature[4];
    if (_lread(file, signature, 4) != 4) return MSG_Debug("Lect. ALDUS HEADER impossible\n"), refuse("DIB_OldWinMeta"), nullptr;
    _llseek(file, start, 0);
    if (getU32(signature) == kPlaceableSignature) {
        if (!placeable || !*placeable || _lread(file, *placeable, kPlaceableSize) != UINT(kPlaceableSize))
            return MSG_Debug("ALDUS METAFILE incorrect\n"), refuse("DIB_OldWinMeta"), nullptr;
        MSG_Debug("Lecture ALDUS MF...\n");
    } else if (placeable) {
        *placeable = nullptr;
    }
    LONG metaStart = _llseek(file, 0, 1);
    BYTE header[kMetaHeaderSize];
    if (_lread(file, header, kMetaHeaderSize) != UINT(kMetaHeaderSize))
        return MSG_Debug("Lecture METAHEADER impossible\n"), refuse("DIB_OldWinMeta"), nullptr;
    _llseek(file, metaStart, 0);
    uint64_t bytes = uint64_t(getU32(header + 6)) * 2;
    // The declared size must be in the file before anything of that size is allocated.
    LONG end = _llseek(file, 0, 2);
    _llseek(file, metaStart, 0);
    if (bytes < uint64_t(kMetaHeaderSize) || end < metaStart || bytes > uint64_t(end - metaStart))
        return MSG_Debug("Lecture METAHEADER impossible\n"), refuse("DIB_OldWinMeta"), nullptr;
    std::vector<BYTE> data;
    try {
        data.resize(size_t(bytes));
    } catch (const std::bad_alloc&) {
        return MSG_Debug("Alloc.mem. imposs.\n"), refuse("DIB_OldWinMeta"), nullptr;
    }
    if (DIB_ReadHuge(file, DWORD(bytes), data.data()) != 0) return refuse("DIB_OldWinMeta"), nullptr;
    HMETAFILE metafile = SetMetaFileBitsEx(UINT(bytes), data.data());
    if (!metafile) return refuse("DIB_OldWinMeta"), nullptr;
    return metafile;
}

int DIB_WmfWindow16(HMETAFILE metafile, HDC dc, const BYTE* placeable, POINT* origin, SIZE* extent) {
    if (placeable) {
        MSG_Debug("Utilisation ALDUS...\n");
        short left = getI16(placeable + 6), top = getI16(placeable + 8);
        short right = getI16(placeable + 10), bottom = getI16(placeable + 12);
        *origin = POINT{left, top};
        *extent = SIZE{right - left, bottom - top};
        return 0;
    }
    WindowScan scan;
    if (!EnumMetaFile(dc, metafile, scanWindowRecords, reinterpret_cast<LPARAM>(&scan))) {
        MSG_Debug("Enumeration WMF impossible\n");
        return refuse("DIB_WmfWindow16");
    }
    MSG_Debug("Enumeration WMF OK\n");
    *origin = scan.origin, *extent = scan.extent;
    return 0;
}

int DIB_WmfWindow32(HENHMETAFILE metafile, const BYTE* placeable, POINT* origin, SIZE* extent) {
    if (placeable) {
        MSG_Debug("Utilisation ALDUS...\n");
        short left = getI16(placeable + 6), top = getI16(placeable + 8);
        *origin = POINT{left, top};
        *extent = SIZE{getI16(placeable + 10) - left, getI16(placeable + 12) - top};
        return 0;
    }
    ENHMETAHEADER header{};
    if (!GetEnhMetaFileHeader(metafile, sizeof header, &header)) return refuse("DIB_WmfWindow32");
    const RECTL& f = header.rclFrame;
    *origin = POINT{f.left / 10, f.top / 10};
    // The frame is the file's: its difference is taken wide, a tenth of it fits.
    *extent = SIZE{LONG((int64_t(f.right) - f.left) / 10), LONG((int64_t(f.bottom) - f.top) / 10)};
    return 0;
}

HGLOBAL DIB_FromMetafile(HDC given, HMETAFILE old, HENHMETAFILE enhanced, double scale, const BYTE* placeable) {
    MSG_Debug("DIB_FromMetafile...\n");
    HDC dc = given ? given : CreateCompatibleDC(nullptr);
    if (!dc) return refuse("DIB_FromMetafile"), nullptr;
    auto release = [&] {
        if (!given) DeleteDC(dc);
    };
    POINT origin{};
    SIZE extent{};
    int failed = old ? DIB_WmfWindow16(old, dc, placeable, &origin, &extent)
                     : DIB_WmfWindow32(enhanced, placeable, &origin, &extent);
    if (failed) return release(), refuse("DIB_FromMetafile"), nullptr;
    MSG_Debug("ptOrg.x=%d - ptOrg.y=%d\n", origin.x, origin.y);
    MSG_Debug("ptExt.x=%d - ptExt.y=%d\n", extent.cx, extent.cy);
    double w = std::fabs(extent.cx * scale), h = std::fabs(extent.cy * scale);
    // A window without area cannot be rendered.
    if (!(w * h > 0) || !std::isfinite(w * h)) return release(), refuse("DIB_FromMetafile"), nullptr;
    if (w * h > kMostPixels) {
        double f = std::sqrt(w * h / kMostPixels);
        w /= f, h /= f;
    } else if (w * h < kFewestPixels) {
        double f = std::sqrt(w * h / kFewestPixels);
        w /= f, h /= f;
    }
    int width = std::max(1, int(w)), height = std::max(1, int(h));
    int planes = GetDeviceCaps(dc, PLANES), bits = GetDeviceCaps(dc, BITSPIXEL);
    HBITMAP bitmap = CreateBitmap(width, height, UINT(planes), UINT(bits), nullptr);
    if (!bitmap) {
        MSG_Debug("Err. CreateBitmap (l=%d, h=%d, p=%d, b=%d)\n", width, height, planes, bits);
        return release(), refuse("DIB_FromMetafile"), nullptr;
    }
    HGDIOBJ previous = SelectObject(dc, bitmap);
    SaveDC(dc);
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr), SetWindowExtEx(dc, width, height, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr), SetViewportExtEx(dc, width, height, nullptr);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    HPEN none = CreatePen(PS_NULL, 0, RGB(255, 255, 255));
    HGDIOBJ oldBrush = SelectObject(dc, white), oldPen = SelectObject(dc, none);
    Rectangle(dc, 0, 0, width + 1, height + 1);
    SelectObject(dc, oldBrush), SelectObject(dc, oldPen);
    DeleteObject(white), DeleteObject(none);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, origin.x, origin.y, nullptr), SetWindowExtEx(dc, extent.cx, extent.cy, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr), SetViewportExtEx(dc, width, height, nullptr);
    RECT frame{origin.x, origin.y, origin.x + extent.cx, origin.y + extent.cy};
    BOOL played = old ? PlayMetaFile(dc, old) : PlayEnhMetaFile(dc, enhanced, &frame);
    RestoreDC(dc, -1);
    SelectObject(dc, previous);
    HGLOBAL dib = nullptr;
    if (!played) MSG_Debug("Can't play metafile\n");
    else dib = DIB_FromBitmap(bitmap, nullptr);
    DeleteObject(bitmap);
    release();
    if (!dib) return refuse("DIB_FromMetafile"), nullptr;
    return dib;
}

HGLOBAL DIB_FromWmfFile(LPCSTR path, double scale) {
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return refuse("DIB_FromWmfFile"), nullptr;
    HGLOBAL dib = nullptr;
    if (HENHMETAFILE enhanced = GetEnhMetaFile(path)) {
        dib = DIB_FromMetafile(dc, nullptr, enhanced, scale, nullptr);
        DeleteEnhMetaFile(enhanced);
    } else {
        OFSTRUCT info{};
        File file(OpenFile(path, &info, OF_READ));
        BYTE placeableBytes[kPlaceableSize] = {};
        BYTE* placeable = placeableBytes;
        HMETAFILE old = file.ok() ? DIB_OldWinMeta(dc, file.get(), &placeable) : nullptr;
        if (old) {
            dib = DIB_FromMetafile(dc, old, nullptr, scale, placeable);
            DeleteMetaFile(old);
        }
    }
    DeleteDC(dc);
    if (!dib) return refuse("DIB_FromWmfFile"), nullptr;
    return dib;
}

HGLOBAL DIB_FromClip(UINT format, double* scale) {
    HGLOBAL dib = nullptr;
    if (format == CF_DIB || format == CF_BITMAP) {
        HANDLE data = GetClipboardData(CF_DIB);
        const BYTE* bytes = data ? static_cast<const BYTE*>(GlobalLock(data)) : nullptr;
        if (bytes) {
            DWORD size = DWORD(GlobalSize(data));
            if (dibLayout(bytes, size, nullptr)) dib = DIB_FromMemory(size, bytes, FALSE);
            GlobalUnlock(data);
        }
    } else if (format == CF_ENHMETAFILE || format == CF_METAFILEPICT) {
        auto enhanced = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE));
        if (enhanced) dib = DIB_FromMetafile(nullptr, nullptr, enhanced, scale ? *scale : 1.0, nullptr);
        if (dib && scale) *scale = 1.0;
    } else {
        MSG_Debug("Format clipboard (%d) incorrect\n", format);
    }
    if (!dib) return refuse("DIB_FromClip"), nullptr;
    return dib;
}

HGLOBAL DIB_FromBitmap(HBITMAP bitmap, HPALETTE palette) {
    BITMAP description{};
    if (!GetObject(bitmap, sizeof description, &description)) return MSG_Debug("Err. GetObject\n"), refuse("DIB_FromBitmap"), nullptr;
    int depth = description.bmPlanes * description.bmBitsPixel;
    int bits = depth < 2 ? 1 : depth <= 4 ? 4 : depth <= 8 ? 8 : 24;
    LONG width = description.bmWidth, height = description.bmHeight;
    DWORD imageSize = DWORD((int64_t(bits) * width + 31) / 32 * 4 * height);
    DWORD table = bits == 24 ? 0 : (1u << bits) * 4;
    HGLOBAL dib = _MEM_Alloc(kDibFlags, 40 + table + imageSize, MEM_HERE);
    if (!dib) {
        MSG_Debug("Alloc. m\xe9moire (lSize=%ld) (biSizeImage=%lu) impossible\n", long(table), (unsigned long)imageSize);
        return refuse("DIB_FromBitmap"), nullptr;
    }
    BYTE* bytes = static_cast<BYTE*>(_MEM_Lock(dib, MEM_HERE));
    if (!bytes) {
        _MEM_Free(dib, MEM_HERE);
        return refuse("DIB_FromBitmap"), nullptr;
    }
    putU32(bytes, 40), putU32(bytes + 4, uint32_t(width)), putU32(bytes + 8, uint32_t(height));
    putU16(bytes + 12, 1), putU16(bytes + 14, uint32_t(bits)), putU32(bytes + 20, imageSize);
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HPALETTE oldPalette = palette && screen ? SelectPalette(screen, palette, FALSE) : nullptr;
    if (oldPalette) RealizePalette(screen);
    int lines = screen ? GetDIBits(screen, bitmap, 0, UINT(height), bytes + 40 + table,
                                   reinterpret_cast<BITMAPINFO*>(bytes), DIB_RGB_COLORS)
                       : 0;
    if (oldPalette) SelectPalette(screen, oldPalette, FALSE);
    if (screen) DeleteDC(screen);
    _MEM_Unlock(dib, MEM_HERE);
    if (lines == 0) {
        MSG_Debug("R\xe9" "cup. bits DIB impossible\n");
        _MEM_Free(dib, MEM_HERE);
        return refuse("DIB_FromBitmap"), nullptr;
    }
    return dib;
}

HBITMAP DIB_ToBitmap(HGLOBAL dib, HPALETTE palette) {
    BYTE* bytes = dib ? static_cast<BYTE*>(_MEM_Lock(dib, MEM_HERE)) : nullptr;
    DibLayout l;
    if (!bytes || !dibLayout(bytes, _MEM_Size(dib, MEM_HERE), &l)) {
        if (bytes) _MEM_Unlock(dib, MEM_HERE);
        return refuse("DIB_ToBitmap"), nullptr;
    }
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    if (!screen) {
        _MEM_Unlock(dib, MEM_HERE);
        return MSG_Debug("Impossible d'obtenir le DC\n"), refuse("DIB_ToBitmap"), nullptr;
    }
    HPALETTE oldPalette = palette ? SelectPalette(screen, palette, FALSE) : nullptr;
    if (oldPalette) RealizePalette(screen);
    HBITMAP bitmap = CreateDIBitmap(screen, reinterpret_cast<const BITMAPINFOHEADER*>(bytes), CBM_INIT,
                                    bytes + l.bitsOffset, reinterpret_cast<const BITMAPINFO*>(bytes), DIB_RGB_COLORS);
    if (oldPalette) SelectPalette(screen, oldPalette, FALSE);
    DeleteDC(screen);
    _MEM_Unlock(dib, MEM_HERE);
    if (!bitmap) return MSG_Debug("Impossible de cr\xe9" "er la bitmap\n"), refuse("DIB_ToBitmap"), nullptr;
    return bitmap;
}

} // namespace sketch
