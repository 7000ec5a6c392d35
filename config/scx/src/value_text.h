// Conversions between texts and numbers as scripts see them: decimal, the first ","
// of a text read as ".", numbers out of range clamped, anything unreadable 0.
#pragma once

#include <cstdint>
#include <string>

namespace scx {

int32_t textToInt32(const std::string& text);
double textToDouble(const std::string& text);
std::string doubleToText(double value);
// A double truncated towards 0 and clamped to the 32-bit range; NaN gives 0.
int32_t doubleToInt32(double value);

} // namespace scx
