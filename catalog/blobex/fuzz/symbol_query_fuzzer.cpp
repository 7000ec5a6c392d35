// Fuzz target: a symbol base database file from anywhere, registered as the symbol base of
// the sample maker catalogue and asked for symbol models (3000 and 3010, the plain and
// byBloc forms). Whatever its records, the queries answer with statuses and blocks that
// hold together, never crash, overrun or hang. One session serves every input (see
// fuzz_session.h).
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "blobex/blobex.h"
#include "fuzz_folder.h"
#include "fuzz_session.h"
#include "sample_catalogues.h"

namespace {

std::string windowsPath(std::string path)
{
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// The sample catalogues, built once, and a registry naming the maker catalogue with its
// symbol base.
const std::string& installation()
{
    static const std::string folder = [] {
        const std::string root = blobexfuzz::lowerCaseScratchFolder("blbx_symbol_fuzz_");
        ::setenv("BUSPLAN_WINDIR", root.c_str(), 1);
        std::string error;
        if (!blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA}, root,
                                                  error))
            std::fprintf(stderr, "%s\n", error.c_str());
        // Spelled as the catalogue layer names databases (in lower case), so that no
        // access searches a folder for them.
        std::rename((root + "/asi/QBRC.dbd").c_str(), (root + "/asi/qbrc.dbd").c_str());
        std::rename((root + "/asi/sym/QBRS.dbd").c_str(), (root + "/asi/sym/qbrs.dbd").c_str());
        std::ofstream(root + "/BLBX.INI")
            << "[GEN]\nTYPE=PC\nMODIF=1\nCSTRNB=1\nCSTR_1=ASI\n[QBRC]\nFILENB=1\nFILE_1=qbrc.dbd\n"
            << "[CSTR_ASI]\nPATH=" << windowsPath(root + "/asi") << "\nDB=QBRC\nWR=Y\nNAME=Sample\nVERS=2.1.0\n"
            << "SYMNB=1\nSYM_1=SYM\nSYMP_1=" << windowsPath(root + "/asi/sym") << "\nSYMDB_1=QBRS\n";
        return root;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    blobexfuzz::ReusedSession& reused = blobexfuzz::ReusedSession::on(installation());
    const BLBXSESSION session = reused.handle();
    if (!session) return 0;
    reused.reset();
    const std::string file = installation() + "/asi/sym/qbrs.dbd";
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    void* block = nullptr;
    DWORD blockSize = 0;
    auto release = [&] {
        BLBX_MemDelResPtr(block);
        block = nullptr;
    };
    for (WORD model = 0; model <= 3; ++model) {
        BLBX_SymbGetEpm(session, "ASI", nullptr, "SYM", model, 2, BLBX_ALLOCATE, &blockSize, &block);
        release();
        // The first query opens the input's database: when it could not, every later
        // query would only fail the same open again.
        if (model == 0 && !reused.isOpen("qbrs")) return 0;
        BLBX_SymbGetAcmbyBloc(session, "ASI", nullptr, "SYM", 99, "parent", WORD(model + 9), 3, 3, 0x80,
                              BLBX_ALLOCATE, &blockSize, &block);
        release();
    }
    BLBX_SymbGetEpmbyBloc(session, "", "ASI", "SYM", 1, 1, 0, BLBX_ALLOCATE, &blockSize, &block);
    release();
    BLBX_SymbGetAcm(session, "ASI", "ASI", "SYM", 10, "", 10, 5, 1, BLBX_ALLOCATE, &blockSize, &block);
    release();
    reused.reset();
    return 0;
}
