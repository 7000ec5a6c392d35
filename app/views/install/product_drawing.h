// The product drawing of the sample installation: the A/B master's front, which the
// navigator's document pane lists for the master's node and its drawing viewer saves.
#pragma once

#include <string>

namespace install {

// The drawing as the text of a DXF file of release 12, in millimetres: the housing, the
// display window, the two terminal blocks and the part number.
std::string MasterFrontDrawing();

} // namespace install
