// Writing and reading the datagram of a broadcast registered message.
#include "broadcast_datagram.h"

#include <cstring>

namespace user32 {
namespace {

constexpr uint8_t kMagic[4] = {'B', 'P', 'W', 'M'};
constexpr uint8_t kVersion = 1;

void put64(uint8_t* at, uint64_t value) {
    for (int i = 0; i < 8; ++i) at[i] = uint8_t(value >> (8 * i));
}

uint64_t get64(const uint8_t* at) {
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= uint64_t(at[i]) << (8 * i);
    return value;
}

bool validName(std::string_view name) {
    return !name.empty() && name.size() <= kLongestMessageName && name.find('\0') == std::string_view::npos;
}

} // namespace

bool isEndpointName(std::string_view name) {
    const size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 10 || name.size() != dash + 17) return false;
    for (size_t i = 0; i < dash; ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    for (size_t i = dash + 1; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::vector<uint8_t> encodeBroadcast(const BroadcastDatagram& d) {
    const bool answer = d.kind == BroadcastKind::Answer;
    if (!isEndpointName(d.sender) || (answer ? !d.name.empty() : !validName(d.name))) return {};
    std::vector<uint8_t> bytes(kBroadcastHeaderSize + d.sender.size() + d.name.size());
    std::memcpy(bytes.data(), kMagic, 4);
    bytes[4] = kVersion;
    bytes[5] = uint8_t(d.kind);
    bytes[6] = uint8_t(d.name.size());
    bytes[7] = uint8_t(d.sender.size());
    put64(&bytes[8], d.request);
    put64(&bytes[16], d.wParam);
    put64(&bytes[24], d.lParam);
    std::memcpy(&bytes[kBroadcastHeaderSize], d.sender.data(), d.sender.size());
    if (!d.name.empty()) std::memcpy(&bytes[kBroadcastHeaderSize + d.sender.size()], d.name.data(), d.name.size());
    return bytes;
}

bool decodeBroadcast(const uint8_t* data, size_t size, BroadcastDatagram& out) {
    if (!data || size < kBroadcastHeaderSize || size > kLongestBroadcastDatagram) return false;
    if (std::memcmp(data, kMagic, 4) != 0 || data[4] != kVersion) return false;
    const uint8_t kind = data[5];
    if (kind < uint8_t(BroadcastKind::Post) || kind > uint8_t(BroadcastKind::Answer)) return false;
    const size_t nameLength = data[6], senderLength = data[7];
    if (size != kBroadcastHeaderSize + senderLength + nameLength) return false;
    const auto* text = reinterpret_cast<const char*>(data + kBroadcastHeaderSize);
    const std::string_view sender(text, senderLength), name(text + senderLength, nameLength);
    const bool answer = kind == uint8_t(BroadcastKind::Answer);
    if (!isEndpointName(sender) || (answer ? !name.empty() : !validName(name))) return false;
    out.kind = BroadcastKind(kind);
    out.request = get64(data + 8);
    out.wParam = get64(data + 16);
    out.lParam = get64(data + 24);
    out.sender.assign(sender);
    out.name.assign(name);
    return true;
}

} // namespace user32
