// Bitmap files written by the tests: any header size (12 core, 40, 108, 124 info), bit
// count 1, 4, 8 or 24, a colour table of any length and the pixels given top row first.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace bmp_samples {

struct BmpLayout {
    uint32_t headerSize = 40;
    int32_t width = 1;
    int32_t height = 1;           // positive: rows stored bottom-up
    uint16_t bitCount = 8;
    uint32_t usedColours = 0;     // the info header's field
    std::vector<uint32_t> table;  // 0xRRGGBB, written as the header's entries
    std::vector<uint32_t> pixels; // top row first: indices, or 0xRRGGBB at 24 bits
};

inline void put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
inline void put32(std::vector<uint8_t>& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The packed picture: header, colour table and bits, as a file holds it after its file header.
inline std::vector<uint8_t> packedDib(const BmpLayout& s)
{
    std::vector<uint8_t> out;
    put32(out, s.headerSize);
    if (s.headerSize == 12) {
        put16(out, uint32_t(s.width));
        put16(out, uint32_t(s.height));
        put16(out, 1);
        put16(out, s.bitCount);
    } else {
        put32(out, uint32_t(s.width));
        put32(out, uint32_t(s.height));
        put16(out, 1);
        put16(out, s.bitCount);
        put32(out, 0);  // BI_RGB
        put32(out, 0);
        put32(out, 2835);
        put32(out, 2835);
        put32(out, s.usedColours);
        put32(out, 0);
        out.resize(s.headerSize, 0);
    }
    for (uint32_t c : s.table) {
        out.push_back(uint8_t(c));
        out.push_back(uint8_t(c >> 8));
        out.push_back(uint8_t(c >> 16));
        if (s.headerSize != 12) out.push_back(0);
    }
    const int rows = s.height < 0 ? -s.height : s.height;
    const size_t stride = (size_t(s.width) * s.bitCount + 31) / 32 * 4;
    for (int stored = 0; stored < rows; ++stored) {
        const int y = s.height < 0 ? stored : rows - 1 - stored;
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < s.width; ++x) {
            const size_t at = size_t(y) * size_t(s.width) + size_t(x);
            const uint32_t v = at < s.pixels.size() ? s.pixels[at] : 0;
            switch (s.bitCount) {
            case 1: row[size_t(x) / 8] |= uint8_t((v & 1) << (7 - x % 8)); break;
            case 4: row[size_t(x) / 2] |= uint8_t((v & 15) << (x % 2 ? 0 : 4)); break;
            case 8: row[size_t(x)] = uint8_t(v); break;
            default:
                row[size_t(x) * 3] = uint8_t(v);
                row[size_t(x) * 3 + 1] = uint8_t(v >> 8);
                row[size_t(x) * 3 + 2] = uint8_t(v >> 16);
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

inline std::vector<uint8_t> bmpFile(const BmpLayout& s)
{
    const std::vector<uint8_t> dib = packedDib(s);
    std::vector<uint8_t> out = {'B', 'M'};
    put32(out, uint32_t(dib.size() + 14));
    put32(out, 0);
    put32(out, uint32_t(14 + s.headerSize + s.table.size() * (s.headerSize == 12 ? 3 : 4)));
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

inline void writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The 16 colours of the mode pictures, in their order.
inline std::vector<uint32_t> sixteenColours()
{
    return {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
            0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
}

} // namespace bmp_samples
