// Any bytes as the language file: read, indexed, merged into and marked against the sample
// module's blocks, rebuilt and stored into. Nothing may crash or hang, and a file that
// Langset wrote must always read back whole.
#include "als_format.h"
#include "file_io.h"
#include "langset_internal.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include "busplan/scratch_folder.h"

namespace {

int answerQuietly(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }

struct Setup {
    busplan::ScratchFolder folder{"langset_als_fuzz_"};
    std::string path;
    HINSTANCE sample = nullptr;
    Setup() {
        path = folder.file("fuzz.als");
        win32SetMessageBoxHook(answerQuietly);
        sample = LoadLibrary("langset_sample");
        if (!sample || !NlsAddResourceInstance(sample)) abort();
        NlsSetAlsFileName(path.c_str());
        langset::readCatalogue();
    }
};

void expectWholeFile(const std::string& path) {
    const auto bytes = langset::readWholeFile(path);
    std::vector<langset::FileBlock> blocks;
    if (!bytes || langset::walkFile(bytes->data(), bytes->size(), blocks) != langset::FileCheck::Good) abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    std::ofstream(setup.path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    langset::clearCache();
    GlobalFree(langset::ReadLanguageList());
    const bool indexed = langset::IndexLanguageFile();
    for (WORD language : {WORD(0x040C), WORD(0x0409)}) {
        GlobalFree(langset::BuildDialogBlock(language, NLS_GENERIC_LANGUAGE, setup.sample, 300));
        GlobalFree(langset::BuildMenuBlock(language, language, setup.sample, 200));
        GlobalFree(langset::BuildStringSetMarkBlock(language, setup.sample, 150));
    }
    DWORD language = NLS_GENERIC_LANGUAGE;
    for (int step = 0; step < 64 && NlsGetLanguage(language, &language, nullptr, 0); ++step) {
    }
    if (indexed && langset::RebuildLanguageFile()) expectWholeFile(setup.path);
    HGLOBAL block = langset::BuildDialogBlock(0x040C, NLS_GENERIC_LANGUAGE, setup.sample, 300);
    if (langset::StoreBlock(block)) expectWholeFile(setup.path);
    GlobalFree(block);
    return 0;
}
