// Fuzz target: a symbol base database file from anywhere, registered as the symbol base of
// the sample maker catalogue and asked for symbol models (3000 and 3010, the plain and
// byBloc forms). Whatever its records, the queries answer with statuses and blocks that
// hold together, never crash, overrun or hang. One session serves every input (see
// fuzz_session.h). The queries' arguments are fixed: symbol_query_fuzzer.cpp varies them on
// the sample symbol base.
#include <cstdint>
#include <cstdio>
#include <string>

#include "blobex/blobex.h"
#include "fuzz_session.h"
#include "sample_installation.h"

namespace {

const std::string& installation()
{
    static const std::string folder = blobexfuzz::buildSampleInstallation("blbx_symbol_file_fuzz_");
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    blobexfuzz::ReusedSession& reused = blobexfuzz::ReusedSession::on(installation());
    if (!reused.takeFile(installation() + "/asi/sym/qbrs.dbd", data, size)) return 0;
    const BLBXSESSION session = reused.handle();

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
