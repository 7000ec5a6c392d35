// Windows-1252, the 8-bit character set of every string inside the system.
#pragma once

#include <cstdint>

namespace gdi32 {

// The Unicode code point of a Windows-1252 byte (undefined bytes map to themselves).
uint32_t cp1252ToUnicode(uint8_t c);
// The Windows-1252 byte of a code point, '?' when it has none.
uint8_t unicodeToCp1252(uint32_t u);

} // namespace gdi32
