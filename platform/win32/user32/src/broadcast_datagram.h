// The datagram that carries a broadcast registered message to the other processes of the
// same user and session (broadcast_peers.cpp). A message travels by its registered NAME,
// since each process numbers registered messages its own way; its parameters travel as
// plain 64-bit numbers (an address means nothing in another process).
//
// Layout, little-endian: "BPWM", version 1, kind, name length, sender length, then the
// 64-bit request number, WPARAM and LPARAM, then the sender's endpoint name and the
// message name (neither NUL-terminated). A datagram comes from outside the process: the
// reader checks every length against the size received before it takes anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace user32 {

enum class BroadcastKind : uint8_t {
    Post = 1,   // posted to every top-level window
    Send = 2,   // sent to every top-level window, then answered
    Notify = 3, // sent to every top-level window, not answered
    Answer = 4, // a Send has been handled (no message name)
};

struct BroadcastDatagram {
    BroadcastKind kind = BroadcastKind::Post;
    uint64_t request = 0; // pairs a Send with its Answer
    uint64_t wParam = 0;
    uint64_t lParam = 0;
    std::string sender; // the sending endpoint's name (see isEndpointName)
    std::string name;   // the registered message name, 1 to 255 bytes without NUL
};

constexpr size_t kBroadcastHeaderSize = 32;
constexpr size_t kLongestMessageName = 255;
constexpr size_t kLongestEndpointName = 40;
constexpr size_t kLongestBroadcastDatagram = kBroadcastHeaderSize + kLongestEndpointName + kLongestMessageName;

// An endpoint is named "<process id>-<16 lowercase hexadecimal digits>".
bool isEndpointName(std::string_view name);

// Empty when the datagram cannot be made (a name outside its limits).
std::vector<uint8_t> encodeBroadcast(const BroadcastDatagram& datagram);
// False for anything but a whole, well-formed datagram of exactly `size` bytes.
bool decodeBroadcast(const uint8_t* data, size_t size, BroadcastDatagram& out);

} // namespace user32
