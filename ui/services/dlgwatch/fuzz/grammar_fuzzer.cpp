// Any bytes as a ".d32" grammar: read with its debug sections, then loaded without debug
// mode and run against the test host on an event script taken from the input's head.
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const size_t script = size < 16 ? size : 16;
    std::vector<WORD> events;
    for (size_t i = 0; i + 1 < script; i += 2) events.push_back(WORD(data[i] | data[i + 1] << 8));
    dlgwatch_fuzz::readWithDebug(data + script, size - script);
    dlgwatch_fuzz::runImage(std::vector<uint8_t>(data + script, data + size), events);
    return 0;
}
