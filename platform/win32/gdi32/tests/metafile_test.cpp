// Metafiles: what is recorded plays back as the direct drawing did, bytes and files
// round-trip, and malformed bytes are refused.
#include "canvas.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// A drawing with the calls the drawing engine records: mapping, objects, shapes, text.
void drawScene(HDC dc) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, 1000, 1000, nullptr);
    SetViewportExtEx(dc, 100, 100, nullptr);
    HGDIOBJ pen = SelectObject(dc, CreatePen(PS_SOLID, 0, RGB(200, 0, 0)));
    HGDIOBJ brush = SelectObject(dc, CreateSolidBrush(RGB(0, 120, 0)));
    Rectangle(dc, 100, 100, 500, 400);
    DeleteObject(SelectObject(dc, CreateHatchBrush(HS_BDIAGONAL, RGB(0, 0, 200))));
    Ellipse(dc, 450, 450, 950, 900);
    const POINT tri[] = {{600, 100}, {900, 150}, {700, 350}};
    Polygon(dc, tri, 3);
    MoveToEx(dc, 50, 950, nullptr);
    LineTo(dc, 950, 600);
    HGDIOBJ font = SelectObject(dc, CreateFont(-120, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Arial"));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOut(dc, 100, 500, "Busplan", 7);
    DeleteObject(SelectObject(dc, font));
    DeleteObject(SelectObject(dc, brush));
    DeleteObject(SelectObject(dc, pen));
}

// Enhanced metafile bytes built record by record, on a device of 100 pixels per
// millimetre so that a frame in hundredths of millimetres is in pixels.
class EmfBytes {
public:
    EmfBytes& record(uint32_t type, const std::vector<int32_t>& fields) {
        put(type);
        put(uint32_t(8 + 4 * fields.size()));
        for (int32_t v : fields) put(uint32_t(v));
        ++records_;
        return *this;
    }
    // A pattern fill over a device rectangle (a bit-block transfer without a source).
    EmfBytes& patBlt(const RECT& r, DWORD rop) {
        return record(76, {r.left, r.top, r.right - 1, r.bottom - 1, r.left, r.top, r.right - r.left, r.bottom - r.top,
                           int32_t(rop), 0, 0, 0x3F800000, 0, 0, 0x3F800000, 0, 0, 0, 0, 0, 0, 0, 0});
    }
    std::vector<BYTE> finish(const RECT& frame) {
        record(14, {0, 16, 20});
        std::vector<BYTE> out;
        body_.swap(out);
        for (int32_t v : std::initializer_list<int32_t>{1, 88, frame.left, frame.top, frame.right - 1, frame.bottom - 1,
                                                        frame.left, frame.top, frame.right, frame.bottom, ENHMETA_SIGNATURE,
                                                        0x10000, int32_t(88 + out.size()), int32_t(records_ + 1), 1, 0, 0, 0,
                                                        1000, 1000, 10, 10})
            put(uint32_t(v));
        body_.insert(body_.end(), out.begin(), out.end());
        return body_;
    }

private:
    void put(uint32_t v) { for (int i = 0; i < 4; ++i) body_.push_back(BYTE(v >> (8 * i))); }
    std::vector<BYTE> body_;
    int records_ = 0;
};

int differingPixels(const Canvas& a, const Canvas& b) {
    std::vector<COLORREF> pa = a.pixels(), pb = b.pixels();
    int n = 0;
    for (size_t i = 0; i < pa.size(); ++i) n += pa[i] != pb[i];
    return n;
}

} // namespace

TEST(MetaFiles, WindowsMetafilePlaysBackLikeTheDirectDrawing) {
    Canvas direct(100, 100), played(100, 100);
    drawScene(direct.dc());
    HDC rec = CreateMetaFile(nullptr);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(GetObjectType(rec), DWORD(OBJ_METADC));
    drawScene(rec);
    HMETAFILE mf = CloseMetaFile(rec);
    ASSERT_NE(mf, nullptr);
    EXPECT_EQ(GetObjectType(rec), 0u) << "the recording DC is gone";
    ASSERT_TRUE(PlayMetaFile(played.dc(), mf));
    EXPECT_EQ(differingPixels(direct, played), 0);
    // Playing leaves the DC's objects as they were.
    EXPECT_EQ(GetCurrentObject(played.dc(), OBJ_PEN), GetStockObject(BLACK_PEN));
    DeleteMetaFile(mf);
}

TEST(MetaFiles, EnhancedMetafilePlaysIntoARectangle) {
    Canvas direct(100, 100), played(100, 100);
    drawScene(direct.dc());
    HDC rec = CreateEnhMetaFile(nullptr, nullptr, nullptr, "Busplan\0Scene\0");
    drawScene(rec);
    HENHMETAFILE emf = CloseEnhMetaFile(rec);
    ASSERT_NE(emf, nullptr);
    ENHMETAHEADER h;
    ASSERT_EQ(GetEnhMetaFileHeader(emf, sizeof h, &h), sizeof h);
    EXPECT_EQ(h.dSignature, DWORD(ENHMETA_SIGNATURE));
    EXPECT_EQ(h.rclBounds.left, 5);
    EXPECT_EQ(h.rclBounds.right, 95);
    // Played into the rectangle its bounds cover, it lands where it was drawn.
    RECT frame{h.rclBounds.left, h.rclBounds.top, h.rclBounds.right + 1, h.rclBounds.bottom + 1};
    ASSERT_TRUE(PlayEnhMetaFile(played.dc(), emf, &frame));
    EXPECT_LT(differingPixels(direct, played), 100 * 100 / 50) << "within rounding of the frame";
    EXPECT_EQ(played.at(30, 25), direct.at(30, 25));
    // Into a rectangle half the size, everything shrinks by half.
    Canvas half(100, 100);
    RECT small{0, 0, frame.right / 2, frame.bottom / 2};
    PlayEnhMetaFile(half.dc(), emf, &small);
    RECT ink = half.inkBox();
    EXPECT_LE(ink.right, 50);
    EXPECT_LE(ink.bottom, 50);
    EXPECT_EQ(GetMapMode(half.dc()), MM_TEXT) << "the DC's own mapping comes back";
    DeleteEnhMetaFile(emf);
}

TEST(MetaFiles, ColoursAcrossTheWholeRangeKeepEveryBit) {
    // High bytes in each channel: a green of 128 or more once came back as a clamped word.
    const COLORREF colours[] = {RGB(0, 128, 0), RGB(255, 255, 255), RGB(192, 192, 192), RGB(255, 255, 0),
                                RGB(0, 127, 0), RGB(255, 0, 0), RGB(0, 0, 255), RGB(0x12, 0x80, 0xFF),
                                RGB(0x7F, 0xFF, 0x80), RGB(0xFF, 0x7F, 0xFE), RGB(1, 0x81, 1), RGB(0, 0, 0)};
    const int n = int(std::size(colours));
    // Column i, in rows: 0 SetPixel, 1 pen, 2-3 brush, 4-5 background of opaque text,
    // 6-17 text ink.
    auto draw = [&](HDC dc) {
        HGDIOBJ font = SelectObject(dc, CreateFont(-14, 0, 0, 0, 900, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Arial"));
        SetBkMode(dc, TRANSPARENT);
        for (int i = 0; i < n; ++i) {
            COLORREF c = colours[i];
            int x = 12 * i;
            SetPixel(dc, x, 0, c);
            HGDIOBJ pen = SelectObject(dc, CreatePen(PS_SOLID, 0, c));
            MoveToEx(dc, x, 1, nullptr);
            LineTo(dc, x + 12, 1);
            DeleteObject(SelectObject(dc, GetStockObject(NULL_PEN)));
            HGDIOBJ brush = SelectObject(dc, CreateSolidBrush(c));
            Rectangle(dc, x, 2, x + 13, 5);
            DeleteObject(SelectObject(dc, brush));
            SelectObject(dc, pen);
            SetBkColor(dc, c);
            RECT cell{x, 4, x + 12, 6};
            ExtTextOut(dc, x, 4, ETO_OPAQUE, &cell, "", 0, nullptr);
            SetTextColor(dc, c);
            TextOut(dc, x, 6, "W", 1);
        }
        DeleteObject(SelectObject(dc, font));
    };
    HDC rec = CreateMetaFile(nullptr);
    draw(rec);
    HMETAFILE mf = CloseMetaFile(rec);
    ASSERT_NE(mf, nullptr);

    // The colour words are the colour's own bits, as any reader of the format takes them.
    std::vector<COLORREF> pixelColours;
    MFENUMPROC collect = [](HDC, HANDLETABLE*, METARECORD* r, int, LPARAM data) -> int {
        if (r->rdFunction == 0x041F) // SETPIXEL
            reinterpret_cast<std::vector<COLORREF>*>(data)->push_back(r->rdParm[0] | DWORD(r->rdParm[1]) << 16);
        return 1;
    };
    EnumMetaFile(nullptr, mf, collect, reinterpret_cast<LPARAM>(&pixelColours));
    EXPECT_EQ(pixelColours, std::vector<COLORREF>(std::begin(colours), std::end(colours)));

    Canvas played(12 * n, 24), direct(12 * n, 24);
    played.clear(RGB(1, 2, 3));
    direct.clear(RGB(1, 2, 3));
    ASSERT_TRUE(PlayMetaFile(played.dc(), mf));
    draw(direct.dc());
    for (int i = 0; i < n; ++i) {
        int x = 12 * i;
        EXPECT_EQ(played.at(x, 0), colours[i]) << "SetPixel, colour " << i;
        EXPECT_EQ(played.at(x + 5, 1), colours[i]) << "pen, colour " << i;
        EXPECT_EQ(played.at(x + 5, 3), colours[i]) << "brush, colour " << i;
        EXPECT_EQ(played.at(x + 5, 5), colours[i]) << "background, colour " << i;
        int ink = 0;
        for (int y = 6; y < 24; ++y)
            for (int dx = 0; dx < 12; ++dx) ink += played.at(x + dx, y) == colours[i];
        EXPECT_GT(ink, 10) << "text, colour " << i;
    }
    EXPECT_EQ(differingPixels(direct, played), 0);
    DeleteMetaFile(mf);
}

TEST(MetaFiles, EnhancedBoundsHoldTheWholeTextCell) {
    // A text-only picture recorded without a frame: its bounds and frame are the cell of
    // the text wherever the alignment puts it against the reference point (20, 40).
    struct Case { UINT align; int left; int top; }; // in widths and heights of the text, halved
    const Case cases[] = {{TA_LEFT | TA_TOP, 0, 0}, {TA_RIGHT | TA_BASELINE, -2, -1}, {TA_CENTER | TA_BOTTOM, -1, -2}};
    for (const Case& k : cases) {
        Canvas measure(8, 8);
        HFONT font = CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        HGDIOBJ old = SelectObject(measure.dc(), font);
        SIZE size;
        GetTextExtentPoint32(measure.dc(), "Busplan", 7, &size);
        TEXTMETRIC tm;
        GetTextMetrics(measure.dc(), &tm);
        SelectObject(measure.dc(), old);

        HDC rec = CreateEnhMetaFile(nullptr, nullptr, nullptr, nullptr);
        SelectObject(rec, font);
        SetTextAlign(rec, k.align);
        TextOut(rec, 20, 40, "Busplan", 7);
        SelectObject(rec, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
        HENHMETAFILE emf = CloseEnhMetaFile(rec);
        ENHMETAHEADER h;
        ASSERT_EQ(GetEnhMetaFileHeader(emf, sizeof h, &h), sizeof h);
        int left = 20 + (k.left == -1 ? -size.cx / 2 : k.left == -2 ? -size.cx : 0);
        int top = 40 + (k.top == -1 ? -tm.tmAscent : k.top == -2 ? -tm.tmHeight : 0);
        EXPECT_EQ(h.rclBounds.left, left) << "align " << k.align;
        EXPECT_EQ(h.rclBounds.right, left + size.cx - 1) << "align " << k.align;
        EXPECT_EQ(h.rclBounds.top, top) << "align " << k.align;
        EXPECT_EQ(h.rclBounds.bottom, top + tm.tmHeight - 1) << "align " << k.align;
        // 381 mm over 1440 pixels on the screen that recorded it.
        EXPECT_NEAR(h.rclFrame.bottom - h.rclFrame.top, tm.tmHeight * 38100 / 1440, 30) << "align " << k.align;
        DeleteEnhMetaFile(emf);
    }
}

TEST(MetaFiles, EnumerationShowsTheRecordsAndTheirParameters) {
    HDC rec = CreateMetaFile(nullptr);
    SetWindowOrgEx(rec, -10, 20, nullptr);
    SetMapMode(rec, MM_ANISOTROPIC);
    SetWindowExtEx(rec, 300, -200, nullptr);
    HMETAFILE mf = CloseMetaFile(rec);
    struct Seen { std::vector<WORD> functions; POINT ext{}, org{}; } seen;
    MFENUMPROC collect = [](HDC, HANDLETABLE*, METARECORD* r, int, LPARAM data) -> int {
        Seen& s = *reinterpret_cast<Seen*>(data);
        s.functions.push_back(r->rdFunction);
        if (r->rdFunction == META_SETWINDOWEXT) s.ext = POINT{SHORT(r->rdParm[1]), SHORT(r->rdParm[0])};
        if (r->rdFunction == META_SETWINDOWORG) s.org = POINT{SHORT(r->rdParm[1]), SHORT(r->rdParm[0])};
        return 1;
    };
    ASSERT_TRUE(EnumMetaFile(nullptr, mf, collect, reinterpret_cast<LPARAM>(&seen)));
    EXPECT_EQ(seen.functions, (std::vector<WORD>{META_SETWINDOWORG, 0x0103, META_SETWINDOWEXT}));
    EXPECT_EQ(seen.ext.x, 300);
    EXPECT_EQ(seen.ext.y, -200);
    EXPECT_EQ(seen.org.x, -10);
    EXPECT_EQ(seen.org.y, 20);
    DeleteMetaFile(mf);
}

TEST(MetaFiles, BytesAndFilesRoundTrip) {
    std::string folder = scratchFolder("metafiles");
    std::string wmfPath = folder + "/scene.wmf", emfPath = folder + "/scene.emf", apmPath = folder + "/placeable.wmf";
    HDC rec = CreateMetaFile(wmfPath.c_str());
    drawScene(rec);
    HMETAFILE mf = CloseMetaFile(rec);
    ASSERT_NE(mf, nullptr);
    UINT size = GetMetaFileBitsEx(mf, 0, nullptr);
    std::vector<BYTE> bytes(size);
    ASSERT_EQ(GetMetaFileBitsEx(mf, size, bytes.data()), size);
    HMETAFILE again = SetMetaFileBitsEx(size, bytes.data());
    ASSERT_NE(again, nullptr);
    HMETAFILE fromFile = GetMetaFile(wmfPath.c_str());
    ASSERT_NE(fromFile, nullptr);
    Canvas a(100, 100), b(100, 100);
    PlayMetaFile(a.dc(), again);
    PlayMetaFile(b.dc(), fromFile);
    EXPECT_EQ(differingPixels(a, b), 0);

    // The placeable header: key, bounding box, units per inch and the XOR checksum.
    RECT box{0, 0, 1000, 1000};
    ASSERT_TRUE(win32WritePlaceableMetaFile(mf, apmPath.c_str(), &box, 1440));
    std::ifstream in(apmPath, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(file.size(), 22u + size);
    EXPECT_EQ(file[0] | file[1] << 8 | file[2] << 16 | uint32_t(file[3]) << 24, 0x9AC6CDD7u);
    EXPECT_EQ(file[10] | file[11] << 8, 1000);
    uint16_t sum = 0;
    for (int i = 0; i < 20; i += 2) sum ^= uint16_t(file[i] | file[i + 1] << 8);
    EXPECT_EQ(sum, uint16_t(file[20] | file[21] << 8));
    EXPECT_EQ(GetMetaFile(apmPath.c_str()), nullptr) << "the placeable header is the caller's to strip";
    HMETAFILE stripped = SetMetaFileBitsEx(UINT(file.size() - 22), file.data() + 22);
    EXPECT_NE(stripped, nullptr);

    HDC erec = CreateEnhMetaFile(nullptr, emfPath.c_str(), nullptr, nullptr);
    drawScene(erec);
    HENHMETAFILE emf = CloseEnhMetaFile(erec);
    ASSERT_NE(emf, nullptr);
    HENHMETAFILE emfFile = GetEnhMetaFile(emfPath.c_str());
    ASSERT_NE(emfFile, nullptr);
    EXPECT_EQ(GetEnhMetaFileBits(emf, 0, nullptr), GetEnhMetaFileBits(emfFile, 0, nullptr));
    // Nothing but the finished files is left in the folder.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(folder)) files += e.is_regular_file();
    EXPECT_EQ(files, 3);
    for (HMETAFILE h : {mf, again, fromFile, stripped}) DeleteMetaFile(h);
    DeleteEnhMetaFile(emf);
    DeleteEnhMetaFile(emfFile);
}

TEST(MetaFiles, MalformedBytesAreRefused) {
    HDC rec = CreateMetaFile(nullptr);
    Rectangle(rec, 0, 0, 10, 10);
    HMETAFILE mf = CloseMetaFile(rec);
    std::vector<BYTE> good(GetMetaFileBitsEx(mf, 0, nullptr));
    GetMetaFileBitsEx(mf, UINT(good.size()), good.data());
    DeleteMetaFile(mf);
    struct Case { const char* what; size_t offset; std::vector<BYTE> bytes; size_t cut; };
    const Case cases[] = {
        {"short header", 0, {}, 10},
        {"header size", 2, {8, 0}, 0},
        {"version", 4, {0, 2}, 0},
        {"record size zero", 18, {0, 0, 0, 0}, 0},
        {"record past the end", 18, {0xFF, 0xFF, 0, 0}, 0},
        {"no end record", 0, {}, good.size() - 6},
    };
    for (const Case& k : cases) {
        std::vector<BYTE> bad = good;
        std::copy(k.bytes.begin(), k.bytes.end(), bad.begin() + long(k.offset));
        if (k.cut) bad.resize(k.cut);
        EXPECT_EQ(SetMetaFileBitsEx(UINT(bad.size()), bad.data()), nullptr) << k.what;
    }

    HDC erec = CreateEnhMetaFile(nullptr, nullptr, nullptr, nullptr);
    Rectangle(erec, 0, 0, 10, 10);
    HENHMETAFILE emf = CloseEnhMetaFile(erec);
    std::vector<BYTE> egood(GetEnhMetaFileBits(emf, 0, nullptr));
    GetEnhMetaFileBits(emf, UINT(egood.size()), egood.data());
    DeleteEnhMetaFile(emf);
    const Case ecases[] = {
        {"signature", 40, {0, 0, 0, 0}, 0},
        {"header type", 0, {2, 0, 0, 0}, 0},
        {"record size not a multiple of 4", 88 + 4, {9, 0, 0, 0}, 0},
        {"truncated", 0, {}, egood.size() - 4},
        {"no end record", 0, {}, egood.size() - 20},
    };
    for (const Case& k : ecases) {
        std::vector<BYTE> bad = egood;
        std::copy(k.bytes.begin(), k.bytes.end(), bad.begin() + long(k.offset));
        if (k.cut) bad.resize(k.cut);
        EXPECT_EQ(SetEnhMetaFileBits(UINT(bad.size()), bad.data()), nullptr) << k.what;
    }
}

TEST(MetaFiles, ClipRegionOfManyRectanglesIsTheirUnion) {
    // A checkerboard of one-pixel rectangles over the top 64 rows, then one pixel a row
    // down to row 4095 (a band each), listed bottom row first and right to left, every
    // one twice, plus a rectangle given right to left: 12,289 rectangles that took hours
    // when each was combined into the region one by one.
    const int width = 64, height = 4096;
    auto inBoard = [](int x, int y) { return y < 64 ? (x + y) % 2 == 0 : x == (y * 7) % 64; };
    std::vector<int32_t> rgn;
    for (int y = height - 1; y >= 0; --y)
        for (int x = width - 1; x >= 0; --x)
            if (inBoard(x, y))
                for (int twice = 0; twice < 2; ++twice) rgn.insert(rgn.end(), {x, y, x + 1, y + 1});
    rgn.insert(rgn.end(), {width, 10, 10, 11});
    int32_t count = int32_t(rgn.size() / 4);
    std::vector<int32_t> fields{32 + 16 * count, RGN_COPY, 32, 1, count, 16 * count, 0, 0, width, height};
    fields.insert(fields.end(), rgn.begin(), rgn.end());
    EmfBytes emf;
    emf.record(75, fields).patBlt(RECT{0, 0, width, height}, BLACKNESS).record(75, {0, RGN_COPY});
    emf.patBlt(RECT{0, height - 1, 1, height}, BLACKNESS); // after the clip is taken off again
    std::vector<BYTE> bytes = emf.finish(RECT{0, 0, width, height});
    HENHMETAFILE h = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    ASSERT_NE(h, nullptr);
    Canvas c(width, height);
    RECT target{0, 0, width, height};
    ASSERT_TRUE(PlayEnhMetaFile(c.dc(), h, &target));
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool inside = inBoard(x, y) || (y == 10 && x >= 10) || (x == 0 && y == height - 1);
            wrong += c.at(x, y) != (inside ? black : white);
        }
    EXPECT_EQ(wrong, 0);
    DeleteEnhMetaFile(h);
}

TEST(MetaFiles, RegionOfAForeignWindowsMetafileClipsToItsScans) {
    // A region of two scans, the first with two spans: [2,5) and [8,12) over rows [1,4),
    // then [3,10) over rows [4,6). It is selected as an object or as the clip region,
    // then the whole picture is filled black.
    const std::vector<int16_t> region{0, 6, 0, 0, 0, 2, 4, 2, 1, 12, 6,
                                      4, 1, 4, 2, 5, 8, 12, 4,
                                      2, 4, 6, 3, 10, 2};
    for (uint16_t select : {uint16_t(0x012D), uint16_t(0x012C)}) {
        std::vector<int16_t> words{1, 9, 0x0300, 0, 0, 1, 0, 0, 0}; // header; sizes filled in below
        auto record = [&](uint16_t function, const std::vector<int16_t>& params) {
            uint32_t size = uint32_t(3 + params.size());
            words.insert(words.end(), {int16_t(size & 0xFFFF), int16_t(size >> 16), int16_t(function)});
            words.insert(words.end(), params.begin(), params.end());
        };
        record(0x06FF, region);
        record(select, {0});
        record(0x061D, {0x0042, 0x0000, 16, 16, 0, 0}); // PATBLT BLACKNESS
        record(0, {});
        words[3] = int16_t(words.size() & 0xFFFF);
        words[6] = int16_t(3 + region.size());
        std::vector<BYTE> bytes(words.size() * 2);
        memcpy(bytes.data(), words.data(), bytes.size());
        HMETAFILE mf = SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
        ASSERT_NE(mf, nullptr);
        Canvas c(16, 8);
        ASSERT_TRUE(PlayMetaFile(c.dc(), mf));
        int wrong = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                bool inside = (y >= 1 && y < 4 && ((x >= 2 && x < 5) || (x >= 8 && x < 12))) || (y >= 4 && y < 6 && x >= 3 && x < 10);
                wrong += c.at(x, y) != (inside ? black : white);
            }
        EXPECT_EQ(wrong, 0) << "selected by record " << std::hex << select;
        DeleteMetaFile(mf);
    }
}

// Playing leaves the DC as it found it, whatever the records changed: mapping, modes,
// colours, an unmatched SaveDC, and the clip region, which later drawing shows.
TEST(MetaFiles, PlayingLeavesTheDcAsItFoundIt) {
    HDC rec = CreateMetaFile(nullptr);
    SaveDC(rec);
    SetMapMode(rec, MM_ANISOTROPIC);
    SetBkMode(rec, TRANSPARENT);
    SetTextColor(rec, RGB(0, 0, 255));
    ExcludeClipRect(rec, 0, 0, 8, 8);
    IntersectClipRect(rec, 0, 0, 12, 12);
    Rectangle(rec, 0, 0, 16, 16);
    HMETAFILE mf = CloseMetaFile(rec);
    ASSERT_NE(mf, nullptr);

    Canvas c(16, 16);
    IntersectClipRect(c.dc(), 2, 2, 14, 14);
    SetTextColor(c.dc(), RGB(255, 0, 0));
    ASSERT_TRUE(PlayMetaFile(c.dc(), mf));
    EXPECT_EQ(GetMapMode(c.dc()), MM_TEXT);
    EXPECT_EQ(GetBkMode(c.dc()), OPAQUE);
    EXPECT_EQ(GetTextColor(c.dc()), RGB(255, 0, 0));
    RECT box;
    GetClipBox(c.dc(), &box);
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.bottom, 14);
    c.clear(white);
    PatBlt(c.dc(), 0, 0, 16, 16, BLACKNESS);
    EXPECT_EQ(c.count(black), 12 * 12) << "the DC's own clip region, nothing of the metafile's";
    EXPECT_FALSE(RestoreDC(c.dc(), -1)) << "no level left behind";
    DeleteMetaFile(mf);
}

// A text record counting more than 32,767 characters plays its text when the record
// holds it; recording one refuses it, since the format counts in a signed word.
TEST(MetaFiles, TextsOverTheSignedCountPlayOrAreRefused) {
    const std::string wide(40000, 'W');
    HDC rec = CreateMetaFile(nullptr);
    EXPECT_FALSE(TextOut(rec, 0, 0, wide.c_str(), int(wide.size())));
    EXPECT_FALSE(ExtTextOut(rec, 0, 0, 0, nullptr, wide.c_str(), UINT(wide.size()), nullptr));
    EXPECT_TRUE(TextOut(rec, 0, 0, wide.c_str(), 0x7FFF));
    DeleteMetaFile(CloseMetaFile(rec));

    for (uint16_t function : {uint16_t(0x0521), uint16_t(0x0A32)}) {
        const size_t count = 0x8002;
        std::vector<int16_t> params;
        if (function == 0x0521) params.push_back(int16_t(count));
        else params.insert(params.end(), {0, 0, int16_t(count), 0}); // y, x, count, options
        params.insert(params.end(), count / 2, int16_t(0x5757));      // "WW"
        if (function == 0x0521) params.insert(params.end(), {0, 0}); // y, x
        std::vector<int16_t> words{1, 9, 0x0300, 0, 0, 0, 0, 0, 0};
        uint32_t size = uint32_t(3 + params.size());
        words.insert(words.end(), {int16_t(size & 0xFFFF), int16_t(size >> 16), int16_t(function)});
        words.insert(words.end(), params.begin(), params.end());
        words.insert(words.end(), {3, 0, 0});
        words[3] = int16_t(words.size() & 0xFFFF);
        words[4] = int16_t(words.size() >> 16);
        words[6] = int16_t(size & 0xFFFF);
        std::vector<BYTE> bytes(words.size() * 2);
        memcpy(bytes.data(), words.data(), bytes.size());
        HMETAFILE mf = SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
        ASSERT_NE(mf, nullptr);
        Canvas c(60, 30);
        ASSERT_TRUE(PlayMetaFile(c.dc(), mf));
        EXPECT_GT(c.count(black), 20) << "record " << std::hex << function << " played empty";
        DeleteMetaFile(mf);
    }
}

// A Windows metafile DC only records: the window extent given without a mapping mode of
// its own is in the metafile, and the viewport of the DC it plays into scales it.
TEST(MetaFiles, WindowExtentIsRecordedWhateverTheRecordingMode) {
    struct Case { int recordingMode; const char* what; };
    const Case cases[] = {
        {0, "no mapping mode set while recording (MM_TEXT)"},
        {MM_ANISOTROPIC, "MM_ANISOTROPIC set while recording"},
    };
    for (const Case& c : cases) {
        HDC rec = CreateMetaFile(nullptr);
        if (c.recordingMode != 0) SetMapMode(rec, c.recordingMode);
        SetWindowOrgEx(rec, 0, 0, nullptr);
        EXPECT_TRUE(SetWindowExtEx(rec, 1000, 1000, nullptr)) << c.what;
        SelectObject(rec, GetStockObject(BLACK_BRUSH));
        Rectangle(rec, 0, 500, 500, 1000);
        HMETAFILE mf = CloseMetaFile(rec);
        ASSERT_NE(mf, nullptr);
        Canvas canvas(200, 200);
        SetMapMode(canvas.dc(), MM_ANISOTROPIC);
        SetViewportOrgEx(canvas.dc(), 0, 0, nullptr);
        SetViewportExtEx(canvas.dc(), 200, 200, nullptr);
        ASSERT_TRUE(PlayMetaFile(canvas.dc(), mf));
        const RECT ink = canvas.inkBox();
        EXPECT_EQ(ink.left, 0) << c.what;
        EXPECT_EQ(ink.top, 100) << c.what;
        EXPECT_EQ(ink.right, 100) << c.what;
        EXPECT_EQ(ink.bottom, 200) << c.what;
        EXPECT_EQ(canvas.count(black), 100 * 100) << c.what;
        DeleteMetaFile(mf);
    }
}
