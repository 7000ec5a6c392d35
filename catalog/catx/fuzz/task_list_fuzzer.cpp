// Fuzz target: any catalogue-list block in the task's reader under every inquiry of the
// connected catalogues and the standard catalogues' list, with capacities from 0 upwards.
// The records lie in a buffer of exactly the capacity, so a record written past it is
// caught, and visibility setters change only the fuzzer's own copy.
#include "task_support.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace catx_fuzz;

namespace {

bool openTask()
{
    return prepareInstallation() && CATX_CtrlOpenTask("FUZZ") == 0 && CATX_CtrlActivDbms(1000) == 0;
}

template <class R> std::vector<R> records(WORD capacity) { return std::vector<R>(capacity); }

// The codes the inquiries are asked about: fixed ones and the first bytes of the block.
std::vector<std::string> codesOf(const uint8_t* data, size_t size)
{
    std::vector<std::string> codes = {"", "ASI", "C1", "NRM"};
    for (size_t at = 0; at + 3 <= size && codes.size() < 8; at += 97) codes.emplace_back(reinterpret_cast<const char*>(data + at), 3);
    return codes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool opened = openTask();
    if (!opened) abort();
    std::vector<uint8_t> block(data, data + size);
    CAdminTask* task = catxApp()->GetTask(0);
    task->ViewCatBloc(block.empty() ? nullptr : block.data(), DWORD(block.size()));

    const std::vector<std::string> codes = codesOf(data, size);
    WORD count = 0;
    CATX_CatInqNbConnect(&count);
    for (WORD capacity = 0; capacity <= 3; ++capacity) {
        auto groups = records<CatxGroupRecord>(capacity);
        CATX_CatInqGroup(capacity, &count, capacity ? groups.data() : nullptr);
        auto catalogues = records<CatxCatalogueRecord>(capacity);
        CATX_CatInqCatalog(capacity, &count, capacity ? catalogues.data() : nullptr);
        auto connections = records<CatxConnectRecord>(capacity);
        CATX_CatInqConnect(capacity, &count, capacity ? connections.data() : nullptr);
        auto standards = records<CatxStdCatalogueRecord>(capacity);
        short stdCount = 0;
        CATX_StdInqCatalog(short(capacity), &stdCount, capacity ? standards.data() : nullptr);
        for (const std::string& code : codes) {
            CATX_CatInqCatFromGroup(code.c_str(), capacity, &count, capacity ? catalogues.data() : nullptr);
            CATX_CatInqSubCat(code.c_str(), capacity, &count, capacity ? connections.data() : nullptr);
        }
    }
    for (const std::string& code : codes) {
        CATX_CatInqNbSubCat(code.c_str(), &count);
        char directory[CATX_DIRECTORY_SIZE];
        for (WORD type : {100, 101, 200, 201}) CATX_CatInqDir(type, code.c_str(), code.c_str(), directory);
        CString group;
        task->FindChapCat(code.c_str(), group);
        task->FindFirstChapter(code.c_str(), group);
        CATX_CatSetCatVis(code.c_str(), 0);
        CATX_CatSetGroupVis(code.c_str(), 1);
        CATX_CatSetCatGroupVis(code.c_str(), code.c_str(), 0);
    }
    CATX_CatSetCatVis(nullptr, 1);
    CATX_CatSetCatGroupVis("ASI", nullptr, 0);
    task->FreeCatBloc();
    return 0;
}
