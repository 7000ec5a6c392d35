// Memory the libraries under GDI keep for the whole process, which the leak check run
// after each input would otherwise report: fontconfig's from parsing its configuration,
// and Cairo's cache of scaled fonts (made while text is drawn, kept for reuse). The
// full stacks are unwound so that only those allocations are matched.
#pragma once

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:cairo_scaled_font_create\n";
}
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
