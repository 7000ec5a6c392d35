// The glyph library's character set, asked afresh on every call.
#include "widgetry/system_charset.h"

namespace widgetry {
BYTE SystemCharset()
{
    BYTE charset = DEFAULT_CHARSET;
    HMODULE library = ::LoadLibrary("Glyphs32.DLL");
    if (library == NULL) return charset;
    typedef int(WINAPI * GetSysCharset)();
    if (FARPROC function = ::GetProcAddress(library, "GLY_GetSysCharset"))
        charset = BYTE(reinterpret_cast<GetSysCharset>(function)() & 0xFF);
    ::FreeLibrary(library);
    return charset;
}
} // namespace widgetry
