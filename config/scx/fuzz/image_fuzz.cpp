// Fuzz target: any bytes as a compiled script, loaded through SCX_ScriptInit with a host
// table of recording functions, and run over directions taken from the input. Whatever
// the bytes, the engine answers a status: nothing it loads runs off its code, its stacks
// or its tables, and every request a script makes is freed with it.
//
// Input: byte 0 the directions of up to eight runs (bit n: run n forward), then the image.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "busplan/scratch_folder.h"
#include "host_entry.h"
#include "scx/scx.h"

namespace {

using scxtest::hostEntry;

void* number(WORD, void**)
{
    static int32_t value = 3;
    return &value;
}
void* real(WORD, void**)
{
    static double value = 2.5;
    return &value;
}
void* characters(WORD count, void** arguments)
{
    static std::string value;
    value = count > 0 && arguments[0] ? "host" : "";
    return value.data();
}
void* nothing(WORD, void**) { return nullptr; }


const HostFunctionTable* hosts()
{
    static const HostFunctionTable table[] = {
        hostEntry(SCX_RETURN_DOUBLE, "#Rating", real),  hostEntry(SCX_RETURN_INT16, "#Flag", number),
        hostEntry(SCX_RETURN_INT16, "#Rules", number),  hostEntry(SCX_RETURN_TEXT, "#Name", characters),
        hostEntry(SCX_RETURN_NONE, "#Note", nothing),   hostEntry(SCX_RETURN_INT32, "#Count", number),
        hostEntry(SCX_RETURN_BOOL, "#Yes", number),     hostEntry(SCX_RETURN_DOUBLE, "#None", nothing),
        HostFunctionTable{},
    };
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static busplan::ScratchFolder folder("scx_image_fuzz_");
    static const std::string path = folder.path().string() + "/script.scb";
    if (size == 0) return 0;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);
    SCXENGINE engine = 0;
    SCXSCRIPT script = 0;
    char message[SCX_MESSAGE_SIZE];
    SCX_DllIn(&engine);
    if (SCX_ScriptInit(engine, path.c_str(), hosts(), &script, message) == 0) {
        Requete* request = nullptr;
        for (int run = 0; run < 8; ++run) {
            WORD end = 0;
            if (SCX_ScriptExec(engine, script, (data[0] >> run) & 1, &request, &end, message) != 0 || end) break;
        }
        ScxRequestList list{};
        if (SCX_ReqGet(engine, script, &list) == 0) SCX_ReqFree(engine, &list);
        SCX_ScriptDel(engine, &script);
    }
    SCX_DllOut(&engine);
    return 0;
}
