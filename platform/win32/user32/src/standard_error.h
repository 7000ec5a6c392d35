// Whole lines to standard error, for what the layer reports to a person or a test's log
// (message boxes, the script player's steps).
#pragma once

#include <string>

namespace user32 {

// Writes the text whole, retrying short writes; a text that cannot be written is dropped
// (nothing more can be done about it).
void writeStandardError(const std::string& text);

} // namespace user32
