// Fuzz target for the reader of broadcast datagrams, which come from other processes:
// whatever the bytes, the reader refuses them or takes a datagram that writes back to
// the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "broadcast_datagram.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    user32::BroadcastDatagram datagram;
    if (!user32::decodeBroadcast(data, size, datagram)) return 0;
    const std::vector<uint8_t> again = user32::encodeBroadcast(datagram);
    if (again.size() != size || std::memcmp(again.data(), data, size) != 0) __builtin_trap();
    return 0;
}
