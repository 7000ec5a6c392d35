// The correspondences of the translation: line types to DXF line types and widths, colour
// indices to DXF colours, fill types to fills, layer masks to layer names, and the forms of
// texts and block names in a DXF file.
#pragma once

#include <string>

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
// Escapes of a text's string in group 1 (degree, percent, diameter), converted to OEM when
// asked, cut at 89 characters.
std::string dxfTextString(const std::string& text, bool oem);
// Block name of a symbol's generic from its name: "%s_G" for the graphics block, "%s" for
// the attribute-definition block, "GRP_%04x" with the name counter when the name is empty.
std::string symbolBlockName(ExportContext& c, const std::string& genericName, bool graphics, bool oem);

} // namespace cadxchg
