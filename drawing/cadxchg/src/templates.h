// Copying a template into the DXF file with its marked places filled in.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cadxchg_internal.h"

namespace cadxchg {

// Answers the value of a marked place given its name and default lines, or nothing to
// keep the default.
using TemplateValues = std::function<std::optional<std::string>(const std::string& name, const std::string& fallback)>;

// Copies the template of `slot` into the DXF file; 0, or 1 (a marked place left open, a
// default of more than 255 characters, a read or write failure).
int copyTemplate(ExportContext& c, int slot, const TemplateValues& values);

// The header section's values for these limits (x1, y1, x2, y2 in drawing units).
std::optional<std::string> headerValue(const std::string& name, const RECT& limits);

} // namespace cadxchg
