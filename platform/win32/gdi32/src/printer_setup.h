// The PDF printer's settings: the device mode it reports by default, how a caller's device
// mode is merged into it, and the page geometry that follows from paper and orientation.
#pragma once

#include <windows.h>

#include "mapping.h"

namespace gdi32 {

// The printer's default device mode: A4 portrait, 300 dpi, one copy, colour.
DEVMODEA defaultDevMode();
// Takes over the settings `in` marks in dmFields that the printer can honour (a known
// paper, a paper length or width from 1 mm to 1 m, portrait or landscape); other fields
// are left as they were. A device mode shorter than its documented fields is ignored.
void mergeDevMode(DEVMODEA& settings, const void* in);
// The page of those settings: 300 dpi, the paper's size (its custom length and width when
// given), turned a quarter for landscape.
DeviceGeometry printerGeometry(const DEVMODEA& settings);

} // namespace gdi32
