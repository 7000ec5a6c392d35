// Any text through the escapes, and as a ".tlt" file through the import: every value fits
// its buffers, whatever its length and escapes.
#include "langset_internal.h"
#include "third_party_leaks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include "busplan/scratch_folder.h"

namespace {

struct Setup {
    busplan::ScratchFolder scratch{"langset_text_fuzz_"};
    std::string folder = scratch.path().string();
    Setup() {
        win32SetMessageBoxHook([](HWND, LPCSTR, LPCSTR, UINT) { return IDOK; });
        HINSTANCE sample = LoadLibrary("langset_sample");
        if (!sample || !NlsAddResourceInstance(sample)) abort();
        NlsSetAlsFileName((folder + "/text.als").c_str());
        NlsEnableTranslation();
        // One resource of each kind: every import stores each of them, which is the slow part.
        langset::State& s = langset::state();
        s.dialogs = {{sample, 300}};
        s.menus = {{sample, 200}};
        s.stringSets.erase(std::remove_if(s.stringSets.begin(), s.stringSets.end(),
                                          [&](const langset::StringSet& set) { return set.module != sample; }),
                           s.stringSets.end());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string line = text.substr(0, std::min(text.find('\0'), size_t(4096)));
    std::string escaped(2 * line.size() + 1, '\0'), plain(line.size() + 1, '\0');
    strAsciiToEscape(escaped.data(), line.c_str());
    strEscapeToAscii(plain.data(), escaped.c_str());
    if (std::strcmp(plain.c_str(), line.c_str()) != 0) abort();  // the escapes round-trip
    strEscapeToAscii(plain.data(), line.c_str());

    const std::string tlt = setup.folder + "/in.tlt";
    std::ofstream(tlt, std::ios::binary | std::ios::trunc) << text;
    langset::ExportImportAll(false, NLS_GENERIC_LANGUAGE, 0x040C, tlt.c_str());
    langset::ExportImportUntranslated(false, NLS_GENERIC_LANGUAGE, 0x0409, tlt.c_str());
    return 0;
}
