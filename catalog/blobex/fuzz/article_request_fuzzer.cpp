// Fuzz target: the article base requests a caller hands to Blobex, each in a global
// memory block of the input's size. The first byte chooses the export: even a search
// (request 1300), odd a write of values (requests 1200 to 1202) in write mode, both on the
// sample article base. Whatever the bytes, a request is refused or answered inside its
// block, never read past it.
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>

#include "blobex/blobex.h"
#include "foundation/byte_io.h"
#include "fuzz_folder.h"
#include "sample_catalogues.h"

namespace {

// A session on the sample installation with its maker catalogue connected.
BLBXSESSION sampleSession()
{
    static const BLBXSESSION session = [] {
        const std::string path = blobexfuzz::lowerCaseScratchFolder("blbx_article_fuzz_");
        ::setenv("BUSPLAN_WINDIR", path.c_str(), 1);
        std::string error;
        blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA}, path,
                                             error);
        BLBXSESSION s = 0;
        BLBX_Begin(path.c_str(), "FUZZ", &s);
        const std::string folder = path + "/asi";
        std::vector<uint8_t> block(32 + 4 + 1 + folder.size() + 1, 0);
        foundation::storeU16(&block[0], 2100);
        foundation::storeU16(&block[2], 100);
        foundation::storeU16(&block[4], 1);
        foundation::storeU16(&block[16], uint16_t(folder.size() + 2));
        foundation::storeU16(&block[18], 32);
        for (int i = 1; i < 7; ++i) foundation::storeU16(&block[18 + 2 * i], 36);
        foundation::storeU16(&block[32], 1);
        foundation::storeU16(&block[34], 1);
        std::memcpy(&block[37], folder.c_str(), folder.size());
        HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, block.size());
        std::memcpy(GlobalLock(handle), block.data(), block.size());
        BLBX_Connect(s, GlobalLock(handle));
        GlobalFree(handle);
        BLBX_SetAccessMode(s, 2);
        return s;
    }();
    return session;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const BLBXSESSION session = sampleSession();
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE, size - 1);
    if (!handle) return 0;
    void* request = GlobalLock(handle);
    std::memcpy(request, data + 1, size - 1);
    if (data[0] % 2 == 0) {
        void* block = nullptr;
        DWORD blockSize = 0;
        BLBX_AdsFindRef(session, 1, "ASI", nullptr, "ART", request, BLBX_ALLOCATE, &blockSize, &block);
        BLBX_MemDelResPtr(block);
    } else {
        BLBX_AdsModifyRef(session, 1, "ASI", nullptr, "ART", request);
    }
    GlobalUnlock(handle);
    GlobalFree(handle);
    return 0;
}
