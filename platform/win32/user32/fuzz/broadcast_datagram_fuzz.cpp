// Fuzz target for the reader of broadcast datagrams, which come from other processes:
// whatever the bytes, the reader refuses them or takes a datagram that writes back to
// the very same bytes. Window lists, the answers that show other processes' windows,
// are read the same way.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "broadcast_datagram.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    user32::BroadcastDatagram datagram;
    std::vector<uint8_t> again;
    std::string sender;
    uint64_t request = 0;
    std::vector<user32::PeerWindowRecord> windows;
    if (user32::decodeBroadcast(data, size, datagram))
        again = user32::encodeBroadcast(datagram);
    else if (user32::decodeWindowList(data, size, sender, request, windows))
        again = user32::encodeWindowList(sender, request, windows);
    else
        return 0;
    if (again.size() != size || std::memcmp(again.data(), data, size) != 0) __builtin_trap();
    return 0;
}
