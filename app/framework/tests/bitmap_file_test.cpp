// Bitmap files of the splash window: the kinds read, and damaged headers refused.
#include "bitmap_file.h"

#include <gtest/gtest.h>

#include "busplan/sanitizers.h"
#include "busplan/scratch_folder.h"

#include <linux/perf_event.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// A 24-bit bitmap of 4 x 2 pixels, each row padded to 12 bytes.
std::vector<BYTE> goodBitmap() {
    std::vector<BYTE> b(14 + 40 + 24, 0);
    auto put32 = [&](size_t at, DWORD v) { std::memcpy(&b[at], &v, 4); };
    auto put16 = [&](size_t at, WORD v) { std::memcpy(&b[at], &v, 2); };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, DWORD(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 4);
    put32(22, 2);
    put16(26, 1);
    put16(28, 24);
    for (size_t i = 54; i < b.size(); ++i) b[i] = BYTE(i);
    return b;
}

TEST(BitmapFile, DamagedHeadersAreRefused) {
    struct Case {
        const char* what;
        size_t at;
        DWORD value;
        int width;  // of the field: 1, 2 or 4 bytes
    } cases[] = {
        {"no mark", 0, 'X', 1},           {"offset past the end", 10, 1000, 4}, {"offset inside the header", 10, 20, 4},
        {"header too small", 14, 12, 4},  {"header past the end", 14, 4000, 4}, {"width 0", 18, 0, 4},
        {"negative width", 18, 0xFFFFFFFF, 4}, {"huge width", 18, 1000000, 4}, {"height 0", 22, 0, 4},
        {"rows past the end", 22, 3, 4},  {"two planes", 26, 2, 2},             {"16 bits", 28, 16, 2},
        {"compressed", 30, 1, 4},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> b = goodBitmap();
        std::memcpy(&b[c.at], &c.value, size_t(c.width));
        EXPECT_EQ(LireBitmapOctets(b.data(), b.size()), nullptr) << c.what;
    }
    // An 8-bit bitmap whose colour table would hold more than 256 colours, or runs past the
    // pixels' offset.
    for (DWORD colours : {300u, 2u}) {
        std::vector<BYTE> b = goodBitmap();
        WORD eight = 8;
        std::memcpy(&b[28], &eight, 2);
        std::memcpy(&b[46], &colours, 4);
        EXPECT_EQ(LireBitmapOctets(b.data(), b.size()), nullptr) << colours;
    }
    std::vector<BYTE> b = goodBitmap();
    for (size_t cut = 0; cut < b.size(); ++cut) EXPECT_EQ(LireBitmapOctets(b.data(), cut), nullptr) << cut;
    EXPECT_EQ(LireBitmapOctets(nullptr, 100), nullptr);
}

TEST(BitmapFile, AGoodBitmapKeepsItsSizeAndPixels) {
    std::vector<BYTE> b = goodBitmap();
    HBITMAP bitmap = LireBitmapOctets(b.data(), b.size());
    ASSERT_NE(bitmap, nullptr);
    BITMAP shape{};
    ::GetObject(bitmap, sizeof shape, &shape);
    EXPECT_EQ(shape.bmWidth, 4);
    EXPECT_EQ(shape.bmHeight, 2);
    HDC dc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    // The first stored row is the bottom one; its first pixel is bytes 54, 55, 56 (BGR).
    EXPECT_EQ(::GetPixel(dc, 0, 1) & 0xFFFFFF, RGB(56, 55, 54));
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(bitmap);
    EXPECT_EQ(LireBitmapFichier("/nonexistent/splash.bmp"), nullptr);
    EXPECT_EQ(LireBitmapFichier(nullptr), nullptr);
}

// Settings give the picture's path as a Windows path; the file it names is read.
TEST(BitmapFile, AWindowsPathReadsTheFileItNames) {
    busplan::ScratchFolder folder("bitmap_file_");
    const std::string host = folder.file("splash.bmp");
    std::vector<BYTE> b = goodBitmap();
    std::FILE* out = std::fopen(host.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(std::fwrite(b.data(), 1, b.size(), out), b.size());
    std::fclose(out);
    for (const std::string& given : {"C:" + host, host}) {
        SCOPED_TRACE(given);
        HBITMAP bitmap = LireBitmapFichier(given.c_str());
        ASSERT_NE(bitmap, nullptr);
        ::DeleteObject(bitmap);
    }
}

// A file whose size is not known before it is read (a pipe) is read to its end all the
// same, through more than one growth of the buffer; one that ends early is refused.
TEST(BitmapFile, AFileOfUnknownSizeIsReadToItsEnd) {
    busplan::ScratchFolder folder("bitmap_file_");
    // 300 x 100 pixels: 90,000 bytes of rows, more than the first buffer of 64 KiB.
    const DWORD width = 300, height = 100, rowBytes = width * 3;
    std::vector<BYTE> b = goodBitmap();
    b.resize(54 + size_t(rowBytes) * height);
    std::memcpy(&b[18], &width, 4);
    std::memcpy(&b[22], &height, 4);
    for (size_t i = 54; i < b.size(); ++i) b[i] = BYTE(i * 7);
    for (size_t length : {b.size(), b.size() - 1}) {
        SCOPED_TRACE(length);
        const std::string pipe = folder.file("splash" + std::to_string(length) + ".bmp");
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        std::thread writer([&] {
            std::FILE* out = std::fopen(pipe.c_str(), "wb");
            if (!out) return;
            std::fwrite(b.data(), 1, length, out);
            std::fclose(out);
        });
        HBITMAP bitmap = LireBitmapFichier(pipe.c_str());
        writer.join();
        if (length < b.size()) {
            EXPECT_EQ(bitmap, nullptr);
            continue;
        }
        ASSERT_NE(bitmap, nullptr);
        HDC dc = ::CreateCompatibleDC(NULL);
        HGDIOBJ old = ::SelectObject(dc, bitmap);
        // The last byte of the file is the top row's last pixel's red.
        const size_t last = b.size() - 3;
        EXPECT_EQ(::GetPixel(dc, int(width) - 1, 0) & 0xFFFFFF, RGB(b[last + 2], b[last + 1], b[last]));
        ::SelectObject(dc, old);
        ::DeleteDC(dc);
        ::DeleteObject(bitmap);
    }
}

// The page faults the processor raised in this thread from its creation to now, counted
// by the system's performance events; -1 where the system does not let a program count
// its own (a fault taken in the read's copy counts as well as one in the program's code).
struct TrappedFaults {
    int fd = -1;
    TrappedFaults() {
        perf_event_attr attr{};
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_SOFTWARE;
        attr.config = PERF_COUNT_SW_PAGE_FAULTS;
        attr.exclude_hv = 1;
        fd = int(::syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~TrappedFaults() {
        if (fd >= 0) ::close(fd);
    }
    long long count() const {
        long long n = -1;
        return fd >= 0 && ::read(fd, &n, sizeof n) == sizeof n ? n : -1;
    }
};

// The splash's picture (some 300 KB) is read without a page fault for each page of it: on
// this virtual machine each fault costs about twice what giving the pages in one call does.
TEST(BitmapFile, ASplashSizedFileIsReadWithoutAFaultPerPage) {
    busplan::ScratchFolder folder("bitmap_file_");
    const DWORD width = 320, height = 300, rowBytes = width * 3;
    std::vector<BYTE> b = goodBitmap();
    b.resize(54 + size_t(rowBytes) * height);
    std::memcpy(&b[18], &width, 4);
    std::memcpy(&b[22], &height, 4);
    for (size_t i = 54; i < b.size(); ++i) b[i] = BYTE(i * 13);
    const std::string host = folder.file("splash.bmp");
    std::FILE* out = std::fopen(host.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(std::fwrite(b.data(), 1, b.size(), out), b.size());
    std::fclose(out);
    DibFichier dib;
    TrappedFaults faults;
    const long long before = faults.count();
    ASSERT_TRUE(LireDibFichier(host.c_str(), dib));
    const long long after = faults.count();
    EXPECT_EQ(dib.Largeur(), LONG(width));
    EXPECT_EQ(dib.Hauteur(), LONG(height));
    EXPECT_EQ(std::memcmp(dib.Bits(), b.data() + 54, b.size() - 54), 0);
    if (before < 0 || after < 0) GTEST_SKIP() << "this system does not let a program count its page faults";
    if (busplan::kAddressSanitizer) GTEST_SKIP() << "the sanitizer's shadow of the buffer takes faults of its own";
    EXPECT_LT(after - before, 16) << "page faults reading " << b.size() << " bytes (" << b.size() / 4096 << " pages)";
}

} // namespace
