// The navigator's sample installation (see sample_installation.h).
#include "sample_installation.h"

#include <catsetup/connexion.h>
#include <sample_catalogues.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The authored file with the installation folder written in.
bool installFile(const std::string& source, const std::string& target, const std::string& install, std::string& error)
{
    std::string text = readText(source);
    if (text.empty()) {
        error = "cannot read " + source;
        return false;
    }
    const std::string mark = "@INSTALL@";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + install.size()))
        text.replace(at, mark.size(), install);
    std::ofstream(target, std::ios::binary) << text;
    return true;
}

} // namespace

bool installNavigatorSamples(const std::string& install, const std::string& windowsFolder, std::string& error)
{
    if (!blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA}, install,
                                              error))
        return false;
    std::filesystem::create_directories(install + "/std");
    std::filesystem::create_directories(install + "/tmp");
    std::filesystem::copy_file(std::string(CNAVI_SAMPLES) + "/std/CABLES.TXT", install + "/std/CABLES.TXT");
    std::filesystem::copy_file(std::string(CNAVI_DATA_SAMPLES) + "/asi_slaves.txt", install + "/std/ASI_SLAVES.TXT");
    // The caption file of the catalogue tasks: the catalogue access reads its section CATX,
    // the additional catalogue its section XTRA, whose keys alone title the level lists of
    // its three-list forms (directory, then the manufacturer's and the group's level).
    std::ofstream(install + "/catx.res", std::ios::binary) << "[CATX]\nTITLE_CONNECT=Connect\n"
                                                              "[XTRA]\n"
                                                              "IDS_STRING57 = \"Directory\"\n"
                                                              "IDS_STRING22 = \"Manufacturer\"\n"
                                                              "IDS_STRING39 = \"Group\"\n";
    if (!installFile(std::string(CNAVI_SAMPLES) + "/CNAVI.INI", windowsFolder + "/CNAVI.INI", install, error) ||
        !installFile(std::string(CNAVI_SAMPLES) + "/CATX_CNAVI.INI", windowsFolder + "/CATX.INI", install, error))
        return false;
    const catsetup::CatalogueCalls& calls = catsetup::CatalogueLibrary();
    catsetup::CTacheConnexion task(calls, "CNAVI");
    catsetup::ReadCatalogueLines(task, calls, "CNAVI N");
    return true;
}
