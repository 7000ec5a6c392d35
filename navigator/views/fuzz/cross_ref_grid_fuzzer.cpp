// The cross-reference grid reads the stored table of a project folder and shows lines of
// users' text files: the first byte chooses which. Any bytes as crossref.bin are loaded
// (a damaged file reads as missing); any bytes as lines, of any length, fill the grid,
// whose rows then give their references.
#include "cnavi/grille_cross_ref.h"
#include "fuzz_file.h"

namespace {

CWnd* fuzzParent()
{
    static CWnd* parent = [] {
        auto* p = new CWnd;  // lives as long as the process
        p->CreateEx(0, nullptr, "fuzz", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0);
        return p;
    }();
    return parent;
}

void showLines(const uint8_t* data, size_t size)
{
    CStringArray lines;
    size_t start = 0;
    for (size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == '\n') {
            lines.Add(CString(reinterpret_cast<const char*>(data + start), int(i - start)));
            start = i + 1;
        }
    }
    cnavi::CGrilleCrossRef grid;
    if (!grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), fuzzParent(), 1009, FALSE, TRUE, FALSE)) return;
    grid.SetColCount(3);
    grid.Remplir(lines);
    CString reference;
    for (INT_PTR row = 0; row <= lines.GetSize() + 1; ++row) {
        grid.SetCurrentCell(UINT(row), 2, FALSE);
        grid.GetSelectedRef(reference);
    }
    grid.DestroyWindow();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    if (data[0] & 1) {
        showLines(data + 1, size - 1);
        return 0;
    }
    const std::string path = fuzzFile("crossref.bin", data + 1, size - 1);
    cnavi::CGrilleCrossRef grid;
    if (grid.LoadData(path.c_str())) {
        CStringArray found;
        grid.Search("A", found);
    }
    return 0;
}
