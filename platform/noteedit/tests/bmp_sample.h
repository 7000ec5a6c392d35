// A BMP file of one colour for the editor's picture tests (24 bits per pixel, bottom-up).
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

inline void writeSolidBmp(const std::string& path, int side, uint8_t red, uint8_t green, uint8_t blue)
{
    const int stride = ((side * 24 + 31) / 32) * 4;
    std::vector<uint8_t> b(54 + size_t(stride * side), 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, uint32_t(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(side));
    put32(22, uint32_t(side));
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const size_t at = 54 + size_t(y * stride + x * 3);
            b[at] = blue;
            b[at + 1] = green;
            b[at + 2] = red;
        }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}
