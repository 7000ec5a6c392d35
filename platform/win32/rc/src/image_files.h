// ICON, CURSOR and BITMAP statements name files; these turn the files' bytes into the
// resources Windows keeps for them.
#pragma once

#include "script_error.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

// One image of an icon or cursor file: the RT_ICON or RT_CURSOR bytes (a cursor's start
// with its hot spot) and its entry of the group directory, less the image's id.
struct IconImage {
    std::vector<uint8_t> bytes;
    uint8_t width = 0, height = 0, colourCount = 0;
    uint16_t planes = 0, bitCount = 0;
};

// The images of an .ico (`cursor` false) or .cur file; throws ScriptError at `where` when
// the file is not one or a count, size or offset in it does not hold.
std::vector<IconImage> readIconFile(const std::string& file, bool cursor, const SourceLocation& where);

// RT_GROUP_ICON or RT_GROUP_CURSOR: the directory of `images`, whose ids run from `firstId`.
std::vector<uint8_t> groupDirectory(const std::vector<IconImage>& images, bool cursor, uint16_t firstId);

// RT_BITMAP: a .bmp file without its BITMAPFILEHEADER; throws ScriptError when the file
// is not a bitmap.
std::vector<uint8_t> bitmapResource(const std::string& file, const SourceLocation& where);

} // namespace rc
