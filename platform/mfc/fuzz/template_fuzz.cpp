// Reads any bytes as a dialog template's header, as the property sheet reads its pages'.
#include <cstddef>
#include <cstdint>

#include "dialog_template_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    mfc::DialogTemplateInfo info;
    mfc::readDialogTemplateInfo(data, size, info);
    return 0;
}
