// What the configuration's files share inside the library.
#pragma once

namespace configuration {
// Deletes the shared default font and the clipboard-format table.
void ReleaseFontsAndFormats();
}  // namespace configuration
