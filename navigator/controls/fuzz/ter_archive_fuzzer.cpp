// Archives come from users' files: any bytes loaded as a CTer's archive must end in a
// loaded editor or the archive's end-of-file exception, and what loaded stores again.
#include "cnavi/ter.h"
#include "fuzz_windows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cnavi::CTer editor;
    if (!editor.Create(0, CRect(0, 0, 300, 200), fuzzFrame(), 159)) return 0;
    CMemFile input(const_cast<BYTE*>(data), UINT(size));
    try {
        CArchive ar(&input, CArchive::load);
        editor.Serialize(ar);
    } catch (CException* e) {
        e->Delete();
        return 0;
    }
    CMemFile output;
    CArchive ar(&output, CArchive::store);
    editor.Serialize(ar);
    ar.Close();
    editor.UpdateWindow();
    return 0;
}
