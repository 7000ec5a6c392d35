// Text and number conversions of the script language (value_text.h).
#include "value_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace scx {

int32_t textToInt32(const std::string& text)
{
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return int32_t(value);
}

double textToDouble(const std::string& text)
{
    std::string copy = text;
    const size_t comma = copy.find(',');
    if (comma != std::string::npos) copy[comma] = '.';
    return std::strtod(copy.c_str(), nullptr);
}

std::string doubleToText(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

int32_t doubleToInt32(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return int32_t(value);
}

} // namespace scx
