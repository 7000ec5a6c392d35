// The motor-starter scripts' property readers: any text, as "CHOIX_MEM" and as
// "CAR_DECLAS", must be read without a crash, a hang or a read past the text.
#include <string>

#include "cnavi/config/dpm_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    cnavi::ReadRememberedPositions(text.c_str());
    WORD caract = 0;
    BYTE value = 0;
    cnavi::ReadDeclassing(text.c_str(), caract, value);
    return 0;
}
