// Load of Cadxchg: the instance (texts, traces, folder of the templates), the font factors
// written once to the settings file, and the character set of the DXF texts.
#include <cstring>

#include "cadxchg_internal.h"

namespace cadxchg {

HINSTANCE instance = nullptr;
bool oemTexts = false;

} // namespace cadxchg

namespace {

HINSTANCE module;
const char kIniFile[] = "CIRQAL.INI";

// Writes each font factor that is absent or empty with its default, as "%d.%03d".
void writeFontFactorDefaults() {
    struct Factor { const char* key; int thousandths; };
    const Factor factors[] = {{"TXT", 1000}, {"ISO", 750}, {"ISO8", 600}};
    for (const Factor& f : factors) {
        char value[32] = "";
        GetPrivateProfileString("DXF_FONT_EXPFACTOR", f.key, "", value, sizeof value, kIniFile);
        if (value[0]) continue;
        char text[32];
        wsprintf(text, "%d.%03d", f.thousandths / 1000, f.thousandths % 1000);
        WritePrivateProfileString("DXF_FONT_EXPFACTOR", f.key, text, kIniFile);
    }
}

// "OEM" in any case turns the conversion on, "ANSI" off; anything else becomes "ANSI".
void readCharacterSet() {
    char value[10] = "";
    GetPrivateProfileString("DXF_FILES", "CHAR_SET", "ANSI", value, sizeof value, kIniFile);
    cadxchg::oemTexts = lstrcmpi(value, "OEM") == 0;
    if (!cadxchg::oemTexts && lstrcmpi(value, "ANSI") != 0) lstrcpy(value, "ANSI");
    WritePrivateProfileString("DXF_FILES", "CHAR_SET", value, kIniFile);
}

} // namespace

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        cadxchg::instance = h;
        writeFontFactorDefaults();
        readCharacterSet();
    }
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad() {
    module = win32RegisterModule((const void*)&libraryLoad, DllMain, nullptr, 0);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(module); }
