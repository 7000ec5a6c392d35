// Any bytes as a catalogue database: opened read-only, its tree walked, listed and
// counted, its part numbers located and exported; then opened through the export and shown
// by the selection and management dialogs, whose fills walk it (every line of the
// hierarchy lists expanded). Every operation ends with a status, every walk ends.
#include "scratch_catalogue.h"
#include "widgetry/list_hier.h"
#include "xtra/admin_dialogs.h"
#include "xtra/select_dialogs.h"

namespace {

// The open of a database of `folder` read-only (the scratch helper opens writable).
bool openReadOnly(CAddCatalogue& catalogue, const std::string& folder)
{
    std::vector<BYTE> request(524, 0);
    auto put = [&](size_t at, const std::string& text) {
        std::memcpy(&request[at], text.data(), std::min<size_t>(text.size(), 127));
    };
    put(0, "USR");
    put(4, "FUZ");
    put(12, folder);
    put(140, folder + "/");
    return catalogue.Open(request.data(), 0, nullptr, "r", 0) == 0;
}

// Shows `dialog` without its modal loop: its initialisation fills it from the database.
template <class Dialog>
void show(UINT resource, CWnd* parent, void (*walk)(Dialog&) = nullptr)
{
    Dialog dialog(nullptr, parent);
    if (!dialog.Create(resource, parent)) return;
    if (walk != nullptr) walk(dialog);
    dialog.DestroyWindow();
}

// Expands every line of a hierarchy list, a bounded number of them.
void expandAll(CListHier* list)
{
    constexpr int mostLines = 300;
    for (int line = 0; list != nullptr && line < list->GetCount() && line < mostLines; ++line)
        list->Expand(list->GetItemId(line), FALSE);
}

void showDialogs(const std::string& folder)
{
    static CWnd* parent = [] {
        auto* window = new CWnd;
        window->CreateEx(0, AfxRegisterWndClass(0), "Fuzz", WS_POPUP, CRect(0, 0, 600, 600), NULL, 0);
        return window;
    }();
    XtraOpenRecord record{};
    std::memcpy(record.code, "USR", 3);
    std::memcpy(record.taskName, "FUZ", 3);
    std::memcpy(record.databaseFolder, folder.data(), std::min<size_t>(folder.size(), 127));
    const std::string taskFile = folder + "/";
    std::memcpy(record.taskFile, taskFile.data(), std::min<size_t>(taskFile.size(), 127));
    if (XTRA_OpenActivCat(0, &record, 0, nullptr, XTRA_MODE_READ, "Fuzz") != 0) return;
    show<CPartSelect3Dlg>(147, parent);
    show<CPartSelectDlg>(114, parent, [](CPartSelectDlg& d) { expandAll(d.GetList()); });
    show<CRefAdminDlg>(143, parent);
    show<CRefAdminHierDlg>(107, parent, [](CRefAdminHierDlg& d) { expandAll(d.GetList()); });
    XTRA_CloseActivCat(0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string folder = xtrascratch::scratchFolder() + "/damaged";
    std::filesystem::create_directories(folder);
    xtrascratch::writeFile(folder + "/QBRA.dbd", data, size);
    CAddCatalogue catalogue;
    if (!openReadOnly(catalogue, folder)) return 0;
    const RdmAddr root = catalogue.GetTopRecord();
    LONG count = 0;
    WORD kind = 0, listed = 0;
    char names[16][32] = {};
    catalogue.WalkHierPath(root, 0, 0, names[0], &count, &kind);
    catalogue.ListHierLevel(root, 16, &listed, names[0]);
    catalogue.WalkHierPath(root, 0, 1, names[0], &count, &kind);
    catalogue.CountNodeRefs(root, &count);
    std::vector<BYTE> quantities(64 * 22), parts(64 * 84);
    catalogue.ListNodeRefs(root, 64, &listed, quantities.data(), parts.data());
    for (WORD i = 0; i < listed && i < 8; ++i) {
        BYTE located[116] = {};
        std::memcpy(located + 2, &parts[size_t(i) * 84 + 2], 4);
        std::memcpy(located + 38, &parts[size_t(i) * 84 + 6], 18);
        WORD depth = 0;
        char path[10][32];
        catalogue.LocatePart(located, 10, &depth, path[0]);
    }
    LONG matches = 0;
    CFabrRecord(catalogue.GetDb()).CountRefsInDirs("FP", "MOD", &matches);
    catalogue.BuildStandardFormat();
    catalogue.ExportFile(NULL, (folder + "/out.qma").c_str());
    catalogue.Close();
    showDialogs(folder);
    return 0;
}
