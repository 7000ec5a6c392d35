// Any bytes as a format file: read by the engine over the standard format of an open
// catalogue, and loaded by the format dialog into its controls and grid over a field list
// of each kind (filter, text, money, time).
#include "format_dialog.h"
#include "scratch_catalogue.h"
#include "widgetry/data_grid_wnd.h"
#include "win32/msgbox.h"
#include "xtra/format_field.h"

namespace {

CFormatDlg* formatDialog(CObArray& fields)
{
    static CFormatDlg* dialog = nullptr;
    if (dialog == nullptr) {
        const struct {
            WORD kind, conversion;
            const char* name;
        } made[] = {{xtra::fieldFilter, xtra::convertFilter, "Filter"}, {xtra::fieldFabr, 0, "Manufacturer name"},
                    {xtra::fieldReference, xtra::convertMoney, "Price"}, {xtra::fieldReference, xtra::convertTime, "Labour"}};
        for (const auto& m : made) {
            CFormatField* field = new CFormatField(1, m.kind, xtra::classStandard, m.name, 10);
            field->m_nConversion = m.conversion;
            fields.Add(field);
        }
        win32SetMessageBoxHook([](HWND, LPCSTR, LPCSTR, UINT) { return IDOK; });
        dialog = new CFormatDlg(nullptr, FALSE, nullptr);
        dialog->m_pFields = &fields;
        if (!dialog->Create(138, nullptr) || dialog->GetGrid() == nullptr) __builtin_trap();
    }
    return dialog;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CAddCatalogue* catalogue = nullptr;
    static CObArray& fields = *new CObArray;
    const std::string folder = xtrascratch::scratchFolder();
    if (catalogue == nullptr) {
        catalogue = new CAddCatalogue;
        if (!xtrascratch::createCatalogue(folder + "/db") || !xtrascratch::open(*catalogue, folder + "/db")) __builtin_trap();
    }
    const std::string path = folder + "/format.fma";
    xtrascratch::writeFile(path, data, size);
    if (!catalogue->BuildStandardFormat()) __builtin_trap();
    const int count = int(catalogue->GetFormatFields().GetSize());
    catalogue->ReadFormatFile(path.c_str());
    if (catalogue->GetFormatFields().GetSize() != count || catalogue->GetLayoutKind() > 2) __builtin_trap();

    CFormatDlg* dialog = formatDialog(fields);
    dialog->LoadFormatFile(path.c_str());
    if (dialog->GetGrid()->GetRowCount() != fields.GetSize() + 1) __builtin_trap();
    return 0;
}
