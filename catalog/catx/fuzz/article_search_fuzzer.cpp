// Fuzz target: any value bytes of every value type through the reference search of the
// sample article base. The input's first bytes choose the value type, the qualifier, the
// data item and the capacity; the rest is the value, in a zero-filled buffer of the
// largest value's size.
#include "task_support.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace catx_fuzz;

namespace {

bool openTask()
{
    std::string error;
    if (scratch().empty() ||
        !blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA}, scratch(),
                                              error))
        return false;
    writeFile(scratch() + "/res.txt", "[CATX]\n");
    writeFile(windowsFolder() + "/CATX.INI", "[FUZZ]\nPATH=" + scratch() + "\nRESSOURCE=res.txt\n");
    return CATX_CtrlOpenTask("FUZZ") == 0 && CATX_CtrlActivDbms(1000) == 0 &&
           CATX_CatConnectInt(NULL, 1140, "", 102, (scratch() + "/asi").c_str(), 1120, 0) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool opened = openTask();
    if (!opened) abort();
    if (size < 4) return 0;
    const WORD type = data[0] % 11, qualifier = data[1] % 10, index = WORD(9 + data[2] % 8), capacity = data[3] % 4;
    uint8_t value[40] = {};
    memcpy(value, data + 4, std::min(size - 4, sizeof value));
    std::vector<CatxSearchResultRecord> records(capacity);
    WORD count = 0;
    CATX_ArtSearchRefData("ASI", "ART", index, type, qualifier, value, 1, capacity,
                          capacity ? records.data() : nullptr, &count);
    return 0;
}
