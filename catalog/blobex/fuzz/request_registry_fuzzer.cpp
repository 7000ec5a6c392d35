// Fuzz target: what callers and installations hand to Blobex. The first byte chooses the
// reader: 0 a connect request block, 1 a disconnect request block, 3 a string block, 4 a
// resource file, anything else a registry file (BLBX.INI) loaded by a session, whose
// tables then make a catalogue list.
// Whatever the bytes, the readers must refuse or accept, never crash, overrun or hang.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "catalogue_list.h"
#include "fuzz_folder.h"
#include "key_text_table.h"
#include "request_blocks.h"
#include "session.h"

namespace {

const std::string& scratchFolder()
{
    static const std::string folder = [] {
        const std::string path = blobexfuzz::lowerCaseScratchFolder("blbx_registry_fuzz_");
        ::setenv("BUSPLAN_WINDIR", path.c_str(), 1);
        return path;
    }();
    return folder;
}

std::string writeScratch(const char* name, const uint8_t* data, size_t size)
{
    const std::string file = scratchFolder() + "/" + name;
    if (FILE* out = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    return file;
}

void loadRegistry(const uint8_t* data, size_t size)
{
    writeScratch("BLBX.INI", data, size);
    blobex::CBlbxSession session("FUZZ");
    session.EnterExport("BLBX_Begin");
    if (session.Open(scratchFolder())) {
        const std::vector<uint8_t> block = blobex::buildCatalogueList(session.registry);
        if (block.size() > blobex::catalogueListNeededSize(session.registry)) abort();
    }
    session.LeaveExport();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    switch (data[0]) {
    case 0: blobex::readConnectRequest(data + 1, size - 1); break;
    case 1: blobex::readDeconnectRequest(data + 1, size - 1); break;
    case 3: {
        blobex::KeyTextTable table;
        blobex::CStringBlock::Read(data + 1, size - 1, table);
        break;
    }
    case 4: blobex::CFileConfig(writeScratch("res.ini", data + 1, size - 1), "BLBX"); break;
    default: loadRegistry(data + 1, size - 1); break;
    }
    return 0;
}
