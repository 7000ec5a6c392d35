// Any bytes as the exchange files of one level: the input is cut at 0xFF bytes into the
// exchange ini's own keys, the names file, the summary file and the general-information
// file, written into a scratch folder of this process, then read (and the summary and the
// general information written back) by the quotation link.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "framework/info_gen_exchange.h"
#include "framework/quotation_link.h"
#include "framework/upward_services.h"
#include "busplan/scratch_folder.h"

namespace {
struct Summary : ApplicationServices {
    CString GetTexteResume(CDocument*, int n) override {
        CString t;
        t.Format("r%d", n);
        return t;
    }
};

std::filesystem::path scratch() {
    static const busplan::ScratchFolder folder("exchange_fuzzer_");
    return folder.path();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    static Summary summary;
    framework::SetApplicationServices(&summary);
    std::string parts[4];
    int part = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF && part < 3) ++part;
        else parts[part] += char(data[i]);
    }
    std::filesystem::path folder = scratch();
    std::string ini = (folder / "echange.ini").string();
    std::ofstream(ini, std::ios::binary) << "[INTERFACE]\nDATA=" << folder.string() << "\nLEVEL=12\n" << parts[0];
    std::ofstream(folder / "12.NF", std::ios::binary) << parts[1];
    std::ofstream(folder / "12.DBC", std::ios::binary) << parts[2];
    std::ofstream(folder / "Affaire.DBA", std::ios::binary) << parts[3];
    {
        CLiaisonKev link(ini.c_str(), "asi", 0, 0);
        if (link.ReadInterfaceFile()) {
            link.ReadNomsFonctionnels();
            link.WriteResume();
            CInfoGenListe* infos = link.LoadGeneralInfo();
            CInfoGenExchange copy;
            static_cast<CInfoGenListe&>(copy) = *infos;
            copy.Write((folder / "Affaire.DBA").string().c_str());
            delete infos;
        }
    }
    framework::SetApplicationServices(nullptr);
    return 0;
}
