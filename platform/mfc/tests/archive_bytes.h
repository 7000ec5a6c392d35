// Test helper: the bytes a storing archive writes. `write` is handed an archive over a
// memory file; what it wrote comes back as a byte vector. Shared by the tests and
// benchmarks of the libraries that save through archives.
#pragma once

#include <afx.h>

#include <cstdlib>
#include <vector>

namespace mfctest {

template <class Write> std::vector<BYTE> archiveBytes(Write write) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    const DWORD length = DWORD(file.GetLength());
    BYTE* data = file.Detach();
    std::vector<BYTE> bytes(data, data + length);
    free(data);
    return bytes;
}

} // namespace mfctest
