// Writing and reading the datagram of a broadcast registered message.
#include "broadcast_datagram.h"

#include <algorithm>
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

uint32_t get32(const uint8_t* at) { return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24; }

void put32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(value >> (8 * i));
}

// Post, Send and Notify carry a message name; the other kinds none.
bool carriesName(uint8_t kind) { return kind <= uint8_t(BroadcastKind::Notify); }

void putHeader(uint8_t* bytes, BroadcastKind kind, size_t nameLength, size_t senderLength, uint64_t request,
               uint64_t wParam, uint64_t lParam) {
    std::memcpy(bytes, kMagic, 4);
    bytes[4] = kVersion;
    bytes[5] = uint8_t(kind);
    bytes[6] = uint8_t(nameLength);
    bytes[7] = uint8_t(senderLength);
    put64(&bytes[8], request);
    put64(&bytes[16], wParam);
    put64(&bytes[24], lParam);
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
    const uint8_t kind = uint8_t(d.kind);
    if (kind < uint8_t(BroadcastKind::Post) || kind >= uint8_t(BroadcastKind::WindowList)) return {};
    if (!isEndpointName(d.sender) || (carriesName(kind) ? !validName(d.name) : !d.name.empty())) return {};
    std::vector<uint8_t> bytes(kBroadcastHeaderSize + d.sender.size() + d.name.size());
    putHeader(bytes.data(), d.kind, d.name.size(), d.sender.size(), d.request, d.wParam, d.lParam);
    std::memcpy(&bytes[kBroadcastHeaderSize], d.sender.data(), d.sender.size());
    if (!d.name.empty()) std::memcpy(&bytes[kBroadcastHeaderSize + d.sender.size()], d.name.data(), d.name.size());
    return bytes;
}

bool decodeBroadcast(const uint8_t* data, size_t size, BroadcastDatagram& out) {
    if (!data || size < kBroadcastHeaderSize || size > kLongestBroadcastDatagram) return false;
    if (std::memcmp(data, kMagic, 4) != 0 || data[4] != kVersion) return false;
    const uint8_t kind = data[5];
    if (kind < uint8_t(BroadcastKind::Post) || kind >= uint8_t(BroadcastKind::WindowList)) return false;
    const size_t nameLength = data[6], senderLength = data[7];
    if (size != kBroadcastHeaderSize + senderLength + nameLength) return false;
    const auto* text = reinterpret_cast<const char*>(data + kBroadcastHeaderSize);
    const std::string_view sender(text, senderLength), name(text + senderLength, nameLength);
    if (!isEndpointName(sender) || (carriesName(kind) ? !validName(name) : !name.empty())) return false;
    out.kind = BroadcastKind(kind);
    out.request = get64(data + 8);
    out.wParam = get64(data + 16);
    out.lParam = get64(data + 24);
    out.sender.assign(sender);
    out.name.assign(name);
    return true;
}

std::vector<uint8_t> encodeWindowList(const std::string& sender, uint64_t request,
                                      const std::vector<PeerWindowRecord>& windows) {
    if (!isEndpointName(sender)) return {};
    std::vector<uint8_t> records;
    size_t count = 0;
    for (const PeerWindowRecord& w : windows) {
        if (count == kMostListedWindows) break;
        if (w.className.empty() || w.className.size() > 255) continue;
        const size_t titleLength = std::min<size_t>(w.title.size(), 255);
        const size_t at = records.size();
        records.resize(at + 14 + w.className.size() + titleLength);
        put32(&records[at], w.handle);
        put32(&records[at + 4], w.thread);
        put32(&records[at + 8], w.style);
        records[at + 12] = uint8_t(w.className.size());
        records[at + 13] = uint8_t(titleLength);
        std::memcpy(&records[at + 14], w.className.data(), w.className.size());
        if (titleLength) std::memcpy(&records[at + 14 + w.className.size()], w.title.data(), titleLength);
        ++count;
    }
    std::vector<uint8_t> bytes(kBroadcastHeaderSize + sender.size());
    putHeader(bytes.data(), BroadcastKind::WindowList, 0, sender.size(), request, count, records.size());
    std::memcpy(&bytes[kBroadcastHeaderSize], sender.data(), sender.size());
    bytes.insert(bytes.end(), records.begin(), records.end());
    return bytes;
}

bool decodeWindowList(const uint8_t* data, size_t size, std::string& sender, uint64_t& request,
                      std::vector<PeerWindowRecord>& windows) {
    if (!data || size < kBroadcastHeaderSize || size > kLongestWindowList) return false;
    if (std::memcmp(data, kMagic, 4) != 0 || data[4] != kVersion || data[5] != uint8_t(BroadcastKind::WindowList) ||
        data[6] != 0)
        return false;
    const size_t senderLength = data[7];
    const uint64_t count = get64(data + 16), recordBytes = get64(data + 24);
    if (kBroadcastHeaderSize + senderLength > size || count > kMostListedWindows ||
        recordBytes != size - kBroadcastHeaderSize - senderLength)
        return false;
    const std::string_view name(reinterpret_cast<const char*>(data + kBroadcastHeaderSize), senderLength);
    if (!isEndpointName(name)) return false;
    std::vector<PeerWindowRecord> records;
    const uint8_t* p = data + kBroadcastHeaderSize + senderLength;
    const uint8_t* end = data + size;
    for (uint64_t i = 0; i < count; ++i) {
        if (end - p < 14) return false;
        const size_t classLength = p[12], titleLength = p[13];
        if (classLength == 0 || size_t(end - p) < 14 + classLength + titleLength) return false;
        PeerWindowRecord w;
        w.handle = get32(p);
        w.thread = get32(p + 4);
        w.style = get32(p + 8);
        w.className.assign(reinterpret_cast<const char*>(p + 14), classLength);
        w.title.assign(reinterpret_cast<const char*>(p + 14 + classLength), titleLength);
        records.push_back(std::move(w));
        p += 14 + classLength + titleLength;
    }
    if (p != end) return false;
    sender.assign(name);
    request = get64(data + 8);
    windows = std::move(records);
    return true;
}

} // namespace user32
