// The sample installation (see installation.h).
#include "installation.h"

#include <windows.h>

#include <catsetup/connexion.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "background_plans.h"
#include "mm_text_base.h"
#include "product_drawing.h"
#include "framework/network_objects.h"
#include "sample_installation.h"
#include "sample_library.h"
#include "symlib/symlib.h"

namespace install {
namespace {

namespace fs = std::filesystem;

bool readWholeText(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    text = all.str();
    return bool(in);
}

// Writes the text aside under a name of its own and puts it in place.
bool writeText(const std::string& path, const std::string& text)
{
    const std::string aside = path + ".new" + std::to_string(getpid());
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::error_code failed;
    fs::rename(aside, path, failed);
    if (failed) fs::remove(aside, failed);
    return !failed;
}

// A file of the sources with the installation's folder written in for @INSTALL@.
bool installText(const std::string& source, const std::string& target, const std::string& folder, std::string& error)
{
    std::string text;
    if (!readWholeText(source, text)) {
        error = "cannot read " + source;
        return false;
    }
    if (!writeText(target, ReplaceAll(text, "@INSTALL@", folder))) {
        error = "cannot write " + target;
        return false;
    }
    return true;
}

bool copyFile(const std::string& source, const std::string& target, std::string& error)
{
    std::error_code failed;
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, failed);
    if (failed) error = "cannot copy " + source;
    return !failed;
}

// The topology library as the program's libraries carry it: every attribute of every
// symbol mandatory and shown (bits 2, 4 and 8), so that each placed symbol gets its own
// visible "NOMFON" and "TYPFAM" attributes.
bool writeTopologyLibrary(const std::string& path)
{
    WORD library = symlib_samples::buildTopologyLibrary();
    if (library == 0) return false;
    bool modified = true;
    for (DWORD symbol = 0; modified && (symbol = BG_SymGetNxt(library, symbol)) != 0;)
        for (DWORD attribute = 0; modified && (attribute = BG_AttGetNxt(library, symbol, attribute)) != 0;) {
            BYTE bits = 0;
            DWORD style = 0;
            modified = BG_AttGetDef(library, attribute, nullptr, nullptr, &bits, &style) == 0;
            bits |= 2 | 4 | 8;
            modified = modified && BG_AttModify(library, attribute, &bits, style) == 0;
        }
    const bool saved = modified && BG_BibFicSav(library, path.c_str(), 0) == 0;
    BG_BibDelete(&library);
    return saved;
}

bool laySymbols(const std::string& folder, std::string& error)
{
    const std::string symbols = folder + "/symboles";
    fs::create_directories(symbols);
    if (!symlib_samples::writeAsiLibrary((symbols + "/asi.bib").c_str())) {
        error = "cannot write the AS-i symbol library";
        return false;
    }
    if (!writeTopologyLibrary(symbols + "/topologie.bib")) {
        error = "cannot write the topology symbol library";
        return false;
    }
    // The index the program reads at start instead of opening every library; it stays
    // valid while the libraries keep their times.
    const BOOL indexed = CBasicData::InitialiserIndex((symbols + "/").c_str(), (symbols + "/symboles.idx").c_str(), TRUE);
    CBasicData::LibererIndex();
    if (!indexed) {
        error = "cannot write the symbol index";
        return false;
    }
    fs::create_directories(folder + "/plans");
    if (!WriteBackgroundPlans(folder + "/plans/fonds.bib")) {
        error = "cannot write the background plans";
        return false;
    }
    return true;
}

// The catalogue tasks beside the navigator's: the program's own task BUSPLAN on the same
// catalogues, and PERSO with the user's additional catalogue USR and its article base UAR.
bool connectProgramTasks(const std::string& catalogues, std::string& error)
{
    const std::string catx = "CATX.INI";
    const std::string persoLines[] = {catalogues + "\\useradd;USR;;A", catalogues + "\\useradd\\art;UAR;USR;T"};
    bool written = true;
    for (const char* task : {"BUSPLAN", "PERSO"}) {
        written = written && WritePrivateProfileString(task, "PATH", catalogues.c_str(), catx.c_str());
        written = written && WritePrivateProfileString(task, "RESSOURCE", "catx.res", catx.c_str());
    }
    written = written && WritePrivateProfileString("PERSO", "NbCatN", "2", catx.c_str());
    for (size_t n = 0; n < std::size(persoLines); ++n)
        written = written && WritePrivateProfileString("PERSO", ("CATN" + std::to_string(n + 1)).c_str(),
                                                       persoLines[n].c_str(), catx.c_str());
    if (!written) {
        error = "cannot write CATX.INI";
        return false;
    }
    const catsetup::CatalogueCalls& calls = catsetup::CatalogueLibrary();
    catsetup::CTacheConnexion task(calls, "PERSO");
    catsetup::ReadCatalogueLines(task, calls, "PERSO N");
    return true;
}

// The navigator's market: its catalogue tree over the models of the catalogue ASI, the
// AS-i products of the network's rules among them, instead of the general hierarchy the
// navigator's own sample opens, whose nodes are documentation only (no model to choose).
// The market's product drawings lie in the catalogue's drawing folder, which the
// navigator's viewer finds through PATH/DXF; their files are named in lower case, as the
// viewer asks for them.
bool layNavigatorMarket(const std::string& catalogues, std::string& error)
{
    if (!MMBuildBaseFromText(MMSamplePath("market.txt"), catalogues + "/asi/mk", error)) return false;
    fs::create_directories(catalogues + "/asi/dxf");
    if (!writeText(catalogues + "/asi/dxf/maitre_ab.dxf", MasterFrontDrawing())) {
        error = "cannot write the A/B master's drawing";
        return false;
    }
    const char* settings = "CNAVI.INI";
    const std::string drawings = catalogues + "\\asi\\dxf\\";
    if (!WritePrivateProfileString("BASES", nullptr, nullptr, settings) ||
        !WritePrivateProfileString("BASES", "CODES", "MK", settings) ||
        !WritePrivateProfileString("BASES", "MK", "Produits AS-i", settings) ||
        !WritePrivateProfileString("PATH", "DXF", drawings.c_str(), settings)) {
        error = "cannot write the market of CNAVI.INI";
        return false;
    }
    return true;
}

} // namespace

std::string ReplaceAll(std::string text, const std::string& mark, const std::string& value)
{
    if (mark.empty()) return text;
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

bool LayInstallation(const InstallationSources& sources, const std::string& folder, std::string& error)
{
    const std::string windows = folder + "/windows";
    const std::string catalogues = folder + "/catalogues";
    fs::create_directories(windows);
    fs::create_directories(folder + "/configs");
    if (!installNavigatorSamples(catalogues, windows, error) || !connectProgramTasks(catalogues, error) ||
        !layNavigatorMarket(catalogues, error))
        return false;
    for (const char* name : {"busplan.ini", "WIN.INI", "REGISTRY.INI", "infocat.ini", "infocat_add.ini"})
        if (!installText(sources.templates + "/" + name, windows + "/" + name, folder, error)) return false;
    return installText(sources.data + "/fr.amc", folder + "/configs/fr.amc", folder, error) &&
           copyFile(sources.data + "/cartouche.ini", folder + "/cartouche.ini", error) &&
           copyFile(sources.data + "/splash.bmp", folder + "/splash.bmp", error) && laySymbols(folder, error);
}

} // namespace install
