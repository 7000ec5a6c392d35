#include "bitmap_file.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
DWORD le32(const BYTE* p) { return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24; }
WORD le16(const BYTE* p) { return WORD(p[0] | p[1] << 8); }
constexpr size_t kTailleMax = 64u * 1024 * 1024;

// Gives the whole pages of a buffer about to be written their memory in one call: the
// splash's picture read into fresh memory took a page fault per page (71 of them), each
// costing here about twice what the call takes for it. A kernel without the call leaves
// the pages to come one by one.
void pagesEnPlace(BYTE* debut, size_t taille) {
    const long page = ::sysconf(_SC_PAGESIZE);
    if (page <= 0 || !debut) return;
    const uintptr_t premier = (reinterpret_cast<uintptr_t>(debut) + page - 1) & ~uintptr_t(page - 1);
    const uintptr_t fin = (reinterpret_cast<uintptr_t>(debut) + taille) & ~uintptr_t(page - 1);
    if (fin > premier) ::madvise(reinterpret_cast<void*>(premier), fin - premier, MADV_POPULATE_WRITE);
}
} // namespace

namespace {

// The checks of a bitmap file's header, colour table and rows against its `size` bytes;
// the BITMAPINFO to draw it with (40-byte header, then the colour table) and the rows'
// offset when they hold.
bool verifierDib(const BYTE* bytes, size_t size, std::vector<BYTE>& header, size_t& offsetBits) {
    if (!bytes || size < 14 + 40 || size > kTailleMax || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const BYTE* info = bytes + 14;
    DWORD headerSize = le32(info), offBits = le32(bytes + 10);
    if (headerSize < 40 || headerSize > size - 14) return false;
    LONG width = LONG(le32(info + 4)), height = LONG(le32(info + 8));
    WORD planes = le16(info + 12), bitCount = le16(info + 14);
    DWORD compression = le32(info + 16), coloursUsed = le32(info + 32);
    if (planes != 1 || width <= 0 || width > 20000 || height == 0 || height < -20000 || height > 20000 ||
        compression != 0)
        return false;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) return false;
    DWORD colours = bitCount <= 8 ? (coloursUsed ? coloursUsed : 1u << bitCount) : 0;
    if (colours > 256) return false;
    size_t tableEnd = 14 + size_t(headerSize) + 4 * size_t(colours);
    size_t stride = ((size_t(width) * bitCount + 31) / 32) * 4;
    size_t rows = size_t(height < 0 ? -height : height);
    if (tableEnd > size || offBits < tableEnd || offBits > size || stride * rows > size - offBits) return false;
    header.assign(sizeof(BITMAPINFOHEADER) + 4 * colours, 0);
    std::memcpy(header.data(), info, sizeof(BITMAPINFOHEADER));
    reinterpret_cast<BITMAPINFOHEADER*>(header.data())->biSize = sizeof(BITMAPINFOHEADER);
    reinterpret_cast<BITMAPINFOHEADER*>(header.data())->biClrUsed = colours;
    std::memcpy(header.data() + sizeof(BITMAPINFOHEADER), info + headerSize, 4 * colours);
    offsetBits = offBits;
    return true;
}

HBITMAP bitmapOf(const BITMAPINFO* info, const BYTE* bits) {
    HDC screen = ::GetDC(NULL);
    HBITMAP bitmap = ::CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, bits, info, DIB_RGB_COLORS);
    ::ReleaseDC(NULL, screen);
    return bitmap;
}

} // namespace

bool LireDibOctets(std::vector<BYTE> octets, DibFichier& dib) {
    std::vector<BYTE> header;
    size_t offsetBits = 0;
    if (!verifierDib(octets.data(), octets.size(), header, offsetBits)) return false;
    dib.info = std::move(header);
    dib.octets = std::move(octets);
    dib.offsetBits = offsetBits;
    return true;
}

HBITMAP LireBitmapOctets(const BYTE* bytes, size_t size) {
    std::vector<BYTE> header;
    size_t offsetBits = 0;
    if (!verifierDib(bytes, size, header, offsetBits)) return nullptr;
    return bitmapOf(reinterpret_cast<const BITMAPINFO*>(header.data()), bytes + offsetBits);
}

bool LireDibFichier(LPCTSTR chemin, DibFichier& dib) {
    // Settings name the picture as a Windows path ("C:/..."): open the file it names here.
    std::FILE* file = chemin && chemin[0] ? std::fopen(win32HostPath(chemin).c_str(), "rb") : nullptr;
    if (!file) return false;
    // Read in one piece at the size the file gives (the splash picture is some 300 KB:
    // growing a buffer chunk by chunk copied and touched it several times); a file that
    // grows meanwhile is read on in chunks, up to the largest size taken.
    std::vector<BYTE> bytes;
    struct stat info {};
    if (::fstat(::fileno(file), &info) == 0 && info.st_size > 0) {
        const size_t taille = std::min<size_t>(size_t(info.st_size), kTailleMax + 1);
        bytes.reserve(taille);
        pagesEnPlace(bytes.data(), taille);
        bytes.resize(taille);
    }
    size_t have = 0;
    while (have <= kTailleMax) {
        if (have == bytes.size()) {
            // Full at the size taken: one byte more tells whether the file goes on.
            const int next = std::fgetc(file);
            if (next == EOF) break;
            bytes.resize(std::min<size_t>(std::max<size_t>(2 * have, 65536), kTailleMax + 1));
            bytes[have++] = BYTE(next);
            continue;
        }
        const size_t got = std::fread(bytes.data() + have, 1, bytes.size() - have, file);
        if (got == 0) break;
        have += got;
    }
    bytes.resize(have);
    std::fclose(file);
    return LireDibOctets(std::move(bytes), dib);
}

HBITMAP LireBitmapFichier(LPCTSTR chemin) {
    DibFichier dib;
    return LireDibFichier(chemin, dib) ? bitmapOf(dib.Info(), dib.Bits()) : nullptr;
}
