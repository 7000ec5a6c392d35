// Any bytes as an article data file: the characteristics of a catalogue whose article base
// describes part numbers of several type codes take their labels and value lists from it,
// build their grid rows, show the defaults and hand back their values. Lists keep display
// texts and stored values paired, a preselection within its list, and the values one
// record per description.
#include <fstream>
#include <sstream>

#include "article_base_builder.h"
#include "scratch_catalogue.h"
#include "widgetry/data_grid_wnd.h"
#include "xtra/part_number_dialog.h"
#include "prdx/prdx.h"
#include "xtra/xtra_app.h"

namespace {

constexpr LONG key = 0;

bool setUp(const std::string& folder)
{
    std::ifstream schemaFile(XTRA_ARTICLE_SCHEMA);
    std::stringstream schema;
    schema << schemaFile.rdbuf();
    std::string error;
    std::filesystem::create_directories(folder + "/art");
    const std::vector<xtrascratch::ArticleType> types = {
        {1, "Length", 0}, {2, "Weight", 2}, {3, "Grade", 30}, {4, "Colour", 45, "Blue"}, {5, "Code", 31}};
    if (!xtrascratch::createCatalogue(folder + "/db") ||
        !xtrascratch::createArticleBase(schema.str(), folder + "/art", types, error))
        return false;
    XtraOpenRecord record{};
    std::memcpy(record.code, "USR", 3);
    std::memcpy(record.taskName, "FUZ", 3);
    const std::string db = folder + "/db", taskFile = folder + "/db/";
    std::memcpy(record.databaseFolder, db.data(), std::min<size_t>(db.size(), 127));
    std::memcpy(record.taskFile, taskFile.data(), std::min<size_t>(taskFile.size(), 127));
    XtraArticleBaseRecord base{};
    std::memcpy(base.code, "ART", 3);
    const std::string art = folder + "/art", artTask = folder + "/art/";
    std::memcpy(base.folder, art.data(), std::min<size_t>(art.size(), 127));
    std::memcpy(base.taskFile, artTask.data(), std::min<size_t>(artTask.size(), 127));
    return XTRA_OpenActivCat(key, &record, 1, &base, XTRA_MODE_WRITE, "Fuzz") == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string folder = xtrascratch::scratchFolder();
    static const bool ready = setUp(folder);
    if (!ready) __builtin_trap();
    static CWnd* parent = [] {
        auto* window = new CWnd;
        window->CreateEx(0, AfxRegisterWndClass(0), "Fuzz", WS_POPUP, CRect(0, 0, 400, 400), NULL, 0);
        return window;
    }();
    const std::string path = folder + "/data.ini";
    xtrascratch::writeFile(path, data, size);
    const LONG number = xtraApp()->FindCatalogue(key)->GetNumber();

    CPartCharacteristics characteristics;
    if (characteristics.Describe(number) != 0) __builtin_trap();
    characteristics.ReadDataFile(path.c_str(), "USR", "ART");
    for (WORD i = 0; i < characteristics.Count(); ++i) {
        const INT_PTR entries = characteristics.DisplayTexts(i).GetSize();
        if (entries != characteristics.StoredValues(i).GetSize() || entries > 100) __builtin_trap();
        const int preselected = characteristics.Preselected(i);
        if (preselected < -1 || (entries > 0 && preselected >= entries)) __builtin_trap();
        if (characteristics.LabelOf(i).GetLength() > 59) __builtin_trap();
    }
    CDataGridWnd grid;
    if (!grid.Create(WS_CHILD, CRect(0, 0, 300, 300), parent, 800, TRUE, TRUE, FALSE)) __builtin_trap();
    grid.SetRowCount(8 + characteristics.Shown());
    grid.SetColCount(2);
    characteristics.BuildRows(grid, 8);
    characteristics.FillDefaults(grid, 8);
    std::vector<BYTE> values;
    UINT badRow = 0;
    if (characteristics.Collect(grid, 8, number, values, badRow) &&
        values.size() != size_t(characteristics.Count()) * PRDX_DATA_ENTRY_SIZE)
        __builtin_trap();
    grid.DestroyWindow();
    return 0;
}
