// Any bytes as a caption file: read without fault, every key found again, directly and as
// the caption file of a catalogue given through the export.
#include "scratch_catalogue.h"
#include "xtra/caption_table.h"
#include "xtra/xtra_app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr LONG key = 4343;
    const std::string folder = xtrascratch::scratchFolder();
    const std::string path = folder + "/captions.txt";
    xtrascratch::writeFile(path, data, size);
    CFileConfig table(path.c_str(), "XTRA");
    CCaptionTable copy(table.GetMap());
    POSITION position = table.GetMap()->GetStartPosition();
    while (position != NULL) {
        CString key, text, found;
        table.GetMap()->GetNextAssoc(position, key, text);
        if (!copy.GetText(key, found, 0) || found != text) __builtin_trap();
    }

    static bool opened = xtrascratch::createCatalogue(folder + "/db") && xtrascratch::openThroughExport(key, folder + "/db");
    if (!opened || XTRA_SetResource(key, path.c_str()) != 0) __builtin_trap();
    const CMapStringToString* held = xtraApp()->FindCatalogue(key)->GetCaptionMap();
    if (held == nullptr || held->GetCount() != table.GetMap()->GetCount()) __builtin_trap();
    return 0;
}
