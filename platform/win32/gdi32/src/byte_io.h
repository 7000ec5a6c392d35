// The layer's little-endian reader and writer, under the names the GDI code uses.
#pragma once

#include "win32/byte_io.h"

namespace gdi32 {
using win32::ByteReader;
using win32::ByteWriter;
} // namespace gdi32
