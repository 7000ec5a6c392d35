// The sample catalogues built into a folder of the test's own and connected to the
// catalogue task TEST, with the catalogue-information file of their AS-i rules level beside
// them, loaded by the network's catalogue-information layer.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "catx/catx_exports.h"
#include "network/catalogue_info.h"
#include "sample_catalogues.h"

namespace networktest {

class SampleInstallation {
public:
    // An empty text when everything is in place, else what failed.
    std::string Build() {
        std::string pattern = std::filesystem::current_path().string() + "/netcatx_XXXXXX";
        if (!mkdtemp(pattern.data())) return "no folder";
        folder = pattern;
        std::string error;
        if (!blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA}, folder,
                                                  error))
            return error;
        std::ofstream(folder + "/catx.res") << "[CATX]\r\n";
        std::ofstream(windowsFolder() + "/CATX.INI") << "[TEST]\r\nPATH=" << folder << "\r\nRESSOURCE=catx.res\r\n";
        if (CATX_CtrlOpenTask("TEST") != 0) return "task TEST";
        const bool connected = CATX_CtrlActivDbms(1001) == 0 &&
                               CATX_CatConnectInt(NULL, 1140, "", 102, (folder + "/asi").c_str(), 1120, 0) == 0;
        CATX_CtrlDesactivDbms();
        CATX_CtrlCloseTask();
        if (!connected) return "connection of asi";
        infoCat = folder + "/infocat.ini";
        std::filesystem::copy_file(std::filesystem::path(NETWORK_TEST_DATA) / "infocat_sample.ini", infoCat);
        CInfoCat::Init(infoCat.c_str(), nullptr);
        return "";
    }
    void Remove() {
        CInfoCat::Exit();
        std::remove((windowsFolder() + "/CATX.INI").c_str());
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    std::string folder, infoCat;

private:
    static std::string windowsFolder() {
        char path[MAX_PATH] = {};
        GetWindowsDirectory(path, sizeof path);
        return path;
    }
};

}  // namespace networktest
