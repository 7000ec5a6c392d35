// A bill-of-materials file may be changed by hand before it is transformed: any bytes as
// the XML file through the text style sheet must give an output file or none, never a
// crash, and an answer of 0 leaves no file.
#include <filesystem>

#include "cnavi/grille_resultat.h"
#include "result_fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFrameWnd& frame = resultfuzz::frame();
    CConfigur settings;
    resultfuzz::writeSettings(settings, "");
    cnavi::CGrilleResultat grid;
    if (!grid.Create(&settings, &frame, cnavi::CGrilleResultat::kControlId, FALSE, FALSE)) return 0;
    const std::string xml = fuzzFile("bom.xml", data, size);
    const std::string output = fuzzFile("bom.out", nullptr, 0);
    std::filesystem::remove(output);
    const int answer = grid.TransformXml(xml.c_str(), CNAVI_BOM_SAMPLES "/bom_text.xsl", output.c_str());
    if (answer == 0 && std::filesystem::exists(output)) __builtin_trap();
    grid.DestroyWindow();
    return 0;
}
