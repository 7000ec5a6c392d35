// The datagram that carries a broadcast registered message to the other processes of the
// same user and session (broadcast_peers.cpp). A message travels by its registered NAME,
// since each process numbers registered messages its own way; its parameters travel as
// plain 64-bit numbers (an address means nothing in another process).
//
// Layout, little-endian: "BPWM", version 1, kind, name length, sender length, then the
// 64-bit request number, WPARAM and LPARAM, then the sender's endpoint name and the
// message name (neither NUL-terminated). A datagram comes from outside the process: the
// reader checks every length against the size received before it takes anything.
//
// The same datagrams let a process see and raise the top-level windows of the others
// (peer_windows.h): a ListWindows request is answered by a WindowList, whose header keeps
// the layout above with the record count in the WPARAM field and the records' byte count
// in the LPARAM field, followed by the sender's name and the records:
//
//   offset  size  meaning
//   0       4     the window's handle in its own process
//   4       4     the id of the thread that owns it
//   8       4     its style (WS_VISIBLE tells whether it is shown)
//   12      1     class name length (1 to 255)
//   13      1     title length (0 to 255; a longer title is cut)
//   14      ...   class name, then title (neither NUL-terminated)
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
    Answer = 4, // a Send, ListWindows or Raise has been handled (no message name); the
                // WPARAM of a Raise's answer is its result
    ListWindows = 5, // asks for a WindowList (no message name)
    Raise = 6,       // WPARAM: a window of the receiver; LPARAM: 1 to the foreground, 0 to the top
    WindowList = 7,  // the answer to ListWindows (encodeWindowList)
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

// Empty when the datagram cannot be made (a name outside its limits, a WindowList).
std::vector<uint8_t> encodeBroadcast(const BroadcastDatagram& datagram);
// False for anything but a whole, well-formed datagram of exactly `size` bytes (a
// WindowList is read by decodeWindowList).
bool decodeBroadcast(const uint8_t* data, size_t size, BroadcastDatagram& out);

// One top-level window in a WindowList.
struct PeerWindowRecord {
    uint32_t handle = 0;
    uint32_t thread = 0;
    uint32_t style = 0;
    std::string className; // 1 to 255 bytes
    std::string title;     // at most 255 bytes
};

constexpr size_t kMostListedWindows = 128;
constexpr size_t kLongestWindowRecord = 14 + 255 + 255;
constexpr size_t kLongestWindowList =
    kBroadcastHeaderSize + kLongestEndpointName + kMostListedWindows * kLongestWindowRecord;

// A WindowList answering `request`: the first kMostListedWindows records, titles cut to
// 255 bytes; records without a class name are left out. Empty when the sender's name is
// not an endpoint's.
std::vector<uint8_t> encodeWindowList(const std::string& sender, uint64_t request,
                                      const std::vector<PeerWindowRecord>& windows);
// False for anything but a whole, well-formed WindowList of exactly `size` bytes.
bool decodeWindowList(const uint8_t* data, size_t size, std::string& sender, uint64_t& request,
                      std::vector<PeerWindowRecord>& windows);

} // namespace user32
