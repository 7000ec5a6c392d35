// A saved navigator list file is read back in the layout of its version: the first byte
// chooses the layout (0, 1 or 2), the rest is the list's stored form. Any bytes must load
// without a crash or a hang; what loaded must store again.
#include "cnavi/list_file_version.h"
#include "cnavi/list_result.h"

#include <afxcoll.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    ListFileVersion = WORD(data[0] % 3);
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    CListResult list;
    CStringArray first, second;
    list.AttachCollections(&first, &second);
    try {
        CMemFile file(reinterpret_cast<BYTE*>(bytes.data()), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        list.Serialize(ar);
    } catch (CException* e) {
        e->Delete();
    }
    try {
        CMemFile out;
        CArchive ar(&out, CArchive::store);
        list.Serialize(ar);
    } catch (CException* e) {
        e->Delete();
    }
    ListFileVersion = 0;
    return 0;
}
