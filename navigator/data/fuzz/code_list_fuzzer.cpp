// Fuzz target: any bytes as a code-list file, applied as both filters to a small base.
// Whatever the bytes, the filters answer with their codes and leave a consistent map.
#include <fstream>
#include <sstream>
#include <string>

#include "busplan/scratch_folder.h"
#include "navdata/lbdmm.h"
#include "rdm/dictionary.h"

namespace {

struct Base {
    Base() : folder("code_list_fuzz_") {
        std::ifstream in(QCGH_SCHEMA);
        std::ostringstream schema;
        schema << in.rdbuf();
        std::string error;
        rdm::createDatabase(schema.str(), folder.file("QCGH.dbd"), error);
        int32_t h = 0;
        if (LBDMM_OpenBase(folder.path().c_str(), 1, h) == LBDMM_OK) {
            LBDMM_CreateEntryNode(h, 102, "Products");
            int32_t group = 0, node = 0;
            CStringArray none;
            CMMNodeInfo info;
            info.nodeType = 102;
            info.label = "Group";
            LBDMM_CreateNode(h, info, none, 0, 0, group);
            for (const char* code : {"ABC", "ABD", "X Y"}) {
                info.nodeType = 5;
                info.code = code;
                LBDMM_CreateModelNode(h, info, none, node);
                LBDMM_AttachNode(h, code, group, 0);
            }
            LBDMM_CloseBase(h);
        }
        LBDMM_OpenBase(folder.path().c_str(), 0, handle);
        list = folder.file("codes.txt");
    }
    busplan::ScratchFolder folder;
    int32_t handle = 0;
    std::string list;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Base base;
    std::ofstream(base.list, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    for (bool show : {true, false}) {
        show ? LBDMM_ShowOnlyCodes(base.handle, base.list.c_str()) : LBDMM_HideCodes(base.handle, base.list.c_str());
        for (int32_t node = 0; node < 1010; node += node < 5 ? 1 : 995) LBDMM_NodeExists(base.handle, node);
    }
    return 0;
}
