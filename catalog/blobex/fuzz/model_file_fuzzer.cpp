// Fuzz target: a maker catalogue database file from anywhere, registered as a catalogue
// and asked for model descriptions, accessory counts, reference information, searches and
// characteristic information. Whatever its records, the queries answer with statuses and
// blocks that hold together, never crash, overrun or hang. One session serves every input
// (see fuzz_session.h). The queries' arguments are fixed: model_query_fuzzer.cpp varies them
// on the sample catalogue.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "blobex/blobex.h"
#include "fuzz_folder.h"
#include "fuzz_session.h"

namespace {

const std::string& installation()
{
    static const std::string folder = [] {
        const std::string root = blobexfuzz::lowerCaseScratchFolder("blbx_fuzz_");
        std::string windows = root + "/cat";
        for (char& c : windows)
            if (c == '/') c = '\\';
        FILE* ini = std::fopen((root + "/BLBX.INI").c_str(), "wb");
        if (ini) {
            std::fprintf(ini,
                         "[GEN]\nTYPE=PC\nMODIF=1\nCSTRNB=1\nCSTR_1=FUZ\n[QBRC]\nFILENB=1\nFILE_1=qbrc.dbd\n"
                         "[CSTR_FUZ]\nPATH=%s\nDB=QBRC\nWR=Y\nNAME=Fuzzed\nVERS=1.0.0\n",
                         windows.c_str());
            std::fclose(ini);
        }
        ::mkdir((root + "/cat").c_str(), 0755);
        return root;
    }();
    return folder;
}

void release(void*& block)
{
    BLBX_MemDelResPtr(block);
    block = nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    blobexfuzz::ReusedSession& reused = blobexfuzz::ReusedSession::on(installation());
    // Spelled as the catalogue layer names it (in lower case), so that no access searches
    // the folder for it.
    if (!reused.takeFile(installation() + "/cat/qbrc.dbd", data, size)) return 0;
    const BLBXSESSION session = reused.handle();

    void* block = nullptr;
    DWORD blockSize = 0;
    for (WORD model = 1; model <= 4; ++model) {
        BLBX_CstrGetAcm(session, "FUZ", nullptr, model, "parent", model, 2, 2, BLBX_ALLOCATE, &blockSize, &block);
        release(block);
        // The first query opens the input's database: when it could not, every later
        // query would only fail the same open again.
        if (model == 1 && !reused.isOpen("qbrc")) return 0;
        BLBX_CstrGetAcm(session, "FUZ", nullptr, 0, "", model, 5, 2, BLBX_ALLOCATE, &blockSize, &block);
        release(block);
        WORD count = 0;
        BLBX_CstrGetModAcmNb(session, "FUZ", "", model, &count);
        BLBX_CstrGetCarInfo(session, "FUZ", nullptr, model, 0, nullptr, 1, BLBX_ALLOCATE, &blockSize, &block);
        release(block);
    }
    BLBX_SetModeInterface(session, 2);
    BLBX_CstrGetEpm(session, "FUZ", nullptr, 1, 2, BLBX_ALLOCATE, &blockSize, &block);
    release(block);
    BLBX_CstrSearchRef(session, "FUZ", nullptr, "Z", 0, 5, 0xFFFF, 1, BLBX_ALLOCATE, &blockSize, &block);
    release(block);
    BLBX_CstrSearchRefPart(session, "FUZ", nullptr, "*", "*A*", "", 0, 1, BLBX_ALLOCATE, &blockSize, &block);
    release(block);
    const char parts[36] = "ZD-4I\0\0\0\0\0\0\0\0\0\0\0\0\0ZM-2100-PB";
    BLBX_CstrGetRefInfo(session, "FUZ", "", 2, 2, parts, BLBX_ALLOCATE, &blockSize, &block);
    release(block);
    BLBX_CstrGetModRef(session, "FUZ", "ZD-4O", BLBX_ALLOCATE, &blockSize, &block);
    release(block);
    reused.reset();
    return 0;
}
