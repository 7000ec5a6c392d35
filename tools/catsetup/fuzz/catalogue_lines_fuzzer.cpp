// CATX.INI is edited by installers and by hand: any section text must walk through
// ReadCatalogueLines, with the catalogue calls recorded, without a crash or a hang, and
// every connection must come in pairs of a disconnection and a connection.
#include "catsetup/connexion.h"

#include <cstdio>
#include <cstdlib>

namespace {

int calls = 0;

const catsetup::CatalogueCalls recorder = {
    [](LPCSTR) -> short { return 0; },
    [](short) -> short { return 0; },
    []() -> short { return 0; },
    []() -> short { return 0; },
    [](LPCSTR, LPCSTR, WORD) -> short { return 0; },
    [](HWND, WORD, LPCSTR code, WORD, LPCSTR directory, WORD, WORD) -> short {
        if (code == nullptr && directory == nullptr) std::abort();
        ++calls;
        return 0;
    },
    [](HWND, WORD, LPCSTR parent, LPCSTR base, LPCSTR, WORD) -> short {
        if (parent == nullptr || base == nullptr) std::abort();
        ++calls;
        return 0;
    },
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    char folder[4096];
    ::GetWindowsDirectory(folder, sizeof folder);
    const std::string ini = std::string(folder) + "/CATX.INI";
    std::FILE* out = std::fopen(ini.c_str(), "wb");
    if (out == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, out);
    std::fclose(out);
    calls = 0;
    catsetup::CTacheConnexion task(recorder, "TACHE");
    catsetup::ReadCatalogueLines(task, recorder, "TACHE K");
    if (calls % 2 != 0) std::abort();
    return 0;
}
