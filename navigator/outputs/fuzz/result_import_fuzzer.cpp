// An imported file is any file the user picks: any bytes must import the part numbers of
// the chosen field, or nothing, without a crash. Input: byte 0 the field (1 to 4), the
// rest the file.
#include "cnavi/config/gest_result.h"
#include "cnavi/grille_resultat.h"
#include "cnavi/list_result.h"
#include "result_fuzz_env.h"

namespace {

class FixedFieldGrid : public cnavi::CGrilleResultat {
public:
    int field = 1;

protected:
    int ChooseImportField(const char*) override { return field; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    CFrameWnd& frame = resultfuzz::frame();
    cnavi::CatalogueCalls().findRefRes = resultfuzz::knowsEverything;
    CConfigur settings;
    resultfuzz::writeSettings(settings, "");
    cnavi::CGestResult builder(&settings, nullptr);
    FixedFieldGrid grid;
    if (!grid.Create(&settings, &frame, cnavi::CGrilleResultat::kControlId, FALSE, FALSE)) return 0;
    grid.SetGestResult(&builder);
    grid.field = data[0] % 4 + 1;
    const std::string path = fuzzFile("import.txt", data + 1, size - 1);
    const int count = grid.ImportText(path.c_str());
    if (count != 0 && count != settings.GetListResult()->GetCount()) __builtin_trap();
    grid.DestroyWindow();
    return 0;
}
