// Dialog templates built in memory for the tests: the library's builder, placed at
// (10, 10) without a font.
#pragma once

#include "../src/dialog_template_builder.h"

namespace mfctest {

class DialogTemplate : public mfc::DialogTemplateBuilder {
public:
    DialogTemplate(DWORD style, short cx, short cy, const char* title)
        : DialogTemplateBuilder(style, 10, 10, cx, cy, title)
    {
    }
};

} // namespace mfctest
