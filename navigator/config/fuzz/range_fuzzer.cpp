// Range texts and command lines: any bytes, read as a range text and split as a command
// line, must be read without a crash, a hang or a read past the text.
#include <cstdint>
#include <string>
#include <vector>

#include "cnavi/config/numeric_range.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    cnavi::Interval range{};
    if (cnavi::ParseRange(text.c_str(), range)) cnavi::InRange(range.low, range);
    std::vector<std::string> words;
    cnavi::SplitList(text.c_str(), words);
    return 0;
}
