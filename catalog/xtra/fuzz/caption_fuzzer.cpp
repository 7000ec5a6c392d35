// Any bytes as a caption file: read without fault, every key found again.
#include "scratch_catalogue.h"
#include "xtra/caption_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = xtrascratch::scratchFolder() + "/captions.txt";
    xtrascratch::writeFile(path, data, size);
    CFileConfig table(path.c_str(), "XTRA");
    CCaptionTable copy(table.GetMap());
    POSITION position = table.GetMap()->GetStartPosition();
    while (position != NULL) {
        CString key, text, found;
        table.GetMap()->GetNextAssoc(position, key, text);
        if (!copy.GetText(key, found, 0) || found != text) __builtin_trap();
    }
    return 0;
}
