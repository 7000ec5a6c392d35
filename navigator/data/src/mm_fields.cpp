// Fields of the multi-brand records in their fixed areas (include/navdata/mm_records.h).
#include "navdata/mm_records.h"

#include <cstring>

namespace mmfield {

uint16_t u16(const unsigned char* data, size_t offset) { return uint16_t(data[offset] | data[offset + 1] << 8); }

int32_t i32(const unsigned char* data, size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | data[offset + size_t(i)];
    return int32_t(v);
}

void setU16(unsigned char* data, size_t offset, uint16_t value) {
    data[offset] = uint8_t(value);
    data[offset + 1] = uint8_t(value >> 8);
}

void setI32(unsigned char* data, size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i) data[offset + size_t(i)] = uint8_t(uint32_t(value) >> (8 * i));
}

CString text(const unsigned char* data, size_t offset, size_t width) {
    // A file may hold an area without terminator: the text ends with the area.
    const char* start = reinterpret_cast<const char*>(data + offset);
    return CString(start, int(strnlen(start, width)));
}

void setText(unsigned char* data, size_t offset, size_t width, const char* text) {
    std::memset(data + offset, 0, width);
    if (text) std::memcpy(data + offset, text, strnlen(text, width - 1));
}

} // namespace mmfield
