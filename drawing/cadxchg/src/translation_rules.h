// The correspondences of the translation: line types to DXF line types and widths, colour
// indices to DXF colours, fill types to fills, layer masks to layer names, and the forms of
// texts and block names in a DXF file.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "cadxchg_internal.h"

namespace cadxchg {

struct LineStyle {
    bool drawn;            // false: the object is not written at all
    const char* dxfName;   // group 6, "" for none
    double width;          // POLYLINE width
};

LineStyle lineStyle(const ExportContext& c, int lineType);
int dxfColour(int colourIndex);
// 0 no fill, 1 solid, 2..7 hatch kinds.
int fillKind(int fillType);
// The layer name of an object whose layer mask has one bit set.
std::string layerName(const ExportContext& c, DWORD layerMask);
// Windows-1252 to the OEM code page of the DXF readers of the time (850).
std::string oemText(const std::string& ansi);
// Control characters (below 0x20, and 0x7F) end a DXF value's line or are read as one:
// none may reach a group value.
bool isControlCharacter(char ch);
// Leaves the control characters out of `value`; true when there were any.
bool dropControlCharacters(std::string& value);
// The lines of a text, split at its line breaks (CR LF, LF or CR), other control characters
// left out; `cleaned` tells whether the text held any. A break at the end opens no line.
std::vector<std::string> textLines(const std::string& text, bool& cleaned);
// Escapes of a text's string in group 1 (degree, percent, diameter), converted to OEM when
// asked, cut at 89 characters.
std::string dxfTextString(const std::string& text, bool oem);

// The names of the blocks of one export, so that no two blocks share a name: a name already
// taken (compared without regard to case, as readers compare them) or of the form of the
// fill and hatch blocks ("$G%d", "*X%d") gets a counter suffix "-2", "-3"... before its
// ending, the stem cut so that the whole stays within `room` characters.
class BlockNames {
public:
    std::string claim(const std::string& stem, const std::string& ending, size_t room);

private:
    std::unordered_set<std::string> taken_;  // in upper case
};

// Block name of a symbol's generic from its name: "%s_G" for the graphics block, "%s" for
// the attribute-definition block, "GRP_%04x" with the name counter when the name is empty;
// control characters are left out (and counted), spaces become "_" first and "$" elsewhere;
// at most 19 characters, unique among `names`.
std::string symbolBlockName(ExportContext& c, BlockNames& names, const std::string& genericName, bool graphics,
                            bool oem);

} // namespace cadxchg
