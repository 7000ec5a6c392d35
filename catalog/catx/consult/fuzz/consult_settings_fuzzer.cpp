// Bad input: any bytes as each kind of consultation settings file (word and double-word
// arrays, the part-number dialog's string and word), read as the pages read them.
#include "consult/consult_settings.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CWordArray words;
    if (catx::consult::ParseWordArray(bytes, words) && size_t(words.GetSize()) * 2 > size) __builtin_trap();
    CDWordArray dwords;
    if (catx::consult::ParseDWordArray(bytes, dwords) && size_t(dwords.GetSize()) * 4 > size) __builtin_trap();
    CString reference;
    WORD row = 0;
    bool hasRow = false;
    if (catx::consult::ParsePageMark(bytes, reference, row, hasRow) && size_t(reference.GetLength()) > size)
        __builtin_trap();
    return 0;
}
