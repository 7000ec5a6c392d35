// Pictures with numbers and texts: TBFFormatNumber, PICParseMask, PICFormatData and
// PICSetNumData on an edit window.
#include "fuzz_input.h"
#include "tbx_internal.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const double number = in.take<double>();
    const std::string picture = in.text(64);
    const std::string text = in.text(200);
    const std::string formatted = tbx::TBFFormatNumber(picture.c_str(), number);
    if (std::isfinite(number) && formatted.size() != picture.size()) __builtin_trap();
    WORD entries[32];
    const LONG flags = tbx::PICParseMask(entries, picture.c_str());
    char out[33];
    PICFormatData(entries, flags, in.take<char>(), text.c_str(), out);
    if (strlen(out) > 31) __builtin_trap();
    for (int position = -2; position < 40; ++position) tbx::PICCheckChar(entries, flags, position, in.take<uint8_t>());
    static HWND edit = CreateWindow("EDIT", "", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
    if (PICSetMask(edit, picture.c_str())) {
        PICSetNumData(edit, number);
        PICSetData(edit, text.c_str());
        char mask[40];
        PICGetMask(edit, mask, int(in.take<uint8_t>() % 40));
    }
    return 0;
}
