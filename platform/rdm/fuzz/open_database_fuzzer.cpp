// Fuzz target: a database file from anywhere is opened and read through every kind of
// walk. Whatever its bytes, the engine must answer with statuses, never crash or overrun.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "rdm/rdm.h"
#include "busplan/scratch_folder.h"

namespace {

const std::string& scratchName() {
    static const busplan::ScratchFolder folder("rdm_fuzz_");
    static const std::string name = folder.file("fuzz");
    return name;
}

// Reads what a walk reaches, bounded so that a damaged chain that loops ends anyway.
void readAround(RdmTask* task) {
    std::vector<uint8_t> buffer(1 << 16);
    for (int type = 10000; type < 10016; ++type) {
        int steps = 0;
        for (int s = dt_firstoftype(type, task, -1); s == RDM_OKAY && steps < 64; s = dt_nextoftype(task, -1), ++steps) {
            dt_readrec(buffer.data(), task, -1);
            for (int set = 20000; set < 20008; ++set) {
                if (dt_setowner(set, task, -1) != RDM_OKAY) continue;
                int32_t count = 0;
                dt_countmembers(set, &count, task, -1);
                int members = 0;
                for (int m = dt_firstmember(set, task, -1); m == RDM_OKAY && members < 64; m = dt_nextmember(set, task, -1), ++members)
                    dt_readrec(buffer.data(), task, -1);
            }
            dt_settypepos(type, task, -1);
        }
        for (int field = (type - 10000) * 1000; field < (type - 10000) * 1000 + 8; ++field) {
            int keys = 0;
            for (int s = dt_keyfirst(field, task, -1); s == RDM_OKAY && keys < 64; s = dt_keynext(field, task, -1), ++keys)
                dt_readfield(field, buffer.data(), task, -1);
            dt_keyfind(field, buffer.data(), task, -1);
            dt_keyprev(field, task, -1);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name = scratchName();
    const std::string file = name + ".dbd";
    ::unlink((file + "-journal").c_str());
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    RdmTask task;
    dt_opentask(&task);
    dt_optionon(RDM_READACCESS, &task);
    if (dt_open(name.c_str(), "s", &task) == RDM_OKAY) readAround(&task);
    dt_closetask(&task);
    return 0;
}
