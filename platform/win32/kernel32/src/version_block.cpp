// Walking VS_VERSIONINFO nodes: wLength, wValueLength, wType, the UTF-16 key, padding to a
// DWORD, the value (wValueLength characters of text or bytes of binary), then children on
// DWORD boundaries up to wLength.
#include "version_block.h"

#include <win32/byte_io.h>

#include <algorithm>
#include <cctype>

namespace kernel32 {
namespace {

constexpr size_t nodeHeaderSize = 6;

struct Node {
    size_t start = 0, end = 0;
    size_t keyStart = 0, keyLength = 0;  // in characters
    VersionValue value;
    size_t childrenStart = 0;
};

// The node at `at`, which must end by `limit`.
bool readNode(const uint8_t* block, size_t limit, size_t at, Node& node) {
    if (at > limit || limit - at < nodeHeaderSize) return false;
    win32::ByteReader header(block + at, limit - at);
    uint16_t length = 0, valueLength = 0, type = 0;
    header.u16(length);
    header.u16(valueLength);
    header.u16(type);
    if (length < nodeHeaderSize || length > limit - at) return false;
    node.start = at;
    node.end = at + length;
    node.keyStart = at + nodeHeaderSize;
    size_t cursor = node.keyStart;
    for (;;) {
        if (node.end - cursor < 2) return false;  // the key has no NUL inside the node
        if (block[cursor] == 0 && block[cursor + 1] == 0) break;
        cursor += 2;
    }
    node.keyLength = (cursor - node.keyStart) / 2;
    node.value.offset = std::min(alignedUp(cursor + 2), node.end);
    node.value.isText = type == 1;
    size_t wanted = type == 1 ? size_t(valueLength) * 2 : valueLength;
    node.value.bytes = std::min(wanted, node.end - node.value.offset);  // never past the node
    node.childrenStart = std::min(alignedUp(node.value.offset + node.value.bytes), node.end);
    return true;
}

bool keyMatches(const uint8_t* block, const Node& node, std::string_view segment) {
    if (node.keyLength != segment.size()) return false;
    for (size_t i = 0; i < segment.size(); ++i) {
        size_t at = node.keyStart + 2 * i;
        unsigned c = block[at] | unsigned(block[at + 1]) << 8;
        unsigned wanted = static_cast<unsigned char>(segment[i]);
        if (c > 0x7F || wanted > 0x7F) {
            if (c != wanted) return false;
        } else if (std::tolower(int(c)) != std::tolower(int(wanted))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool findVersionValue(const uint8_t* block, size_t size, std::string_view path, VersionValue& value) {
    Node node;
    if (!block || !readNode(block, size, 0, node)) return false;
    size_t at = 0;
    while (at < path.size()) {
        while (at < path.size() && path[at] == '\\') ++at;
        if (at >= path.size()) break;
        size_t end = path.find('\\', at);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(at, end - at);
        at = end;
        // Each child is at least a header long, so the walk of a node ends.
        bool found = false;
        for (size_t child = node.childrenStart; child < node.end;) {
            Node next;
            if (!readNode(block, node.end, child, next)) return false;
            if (keyMatches(block, next, segment)) {
                node = next;
                found = true;
                break;
            }
            child = alignedUp(next.end);
        }
        if (!found) return false;
    }
    value = node.value;
    return true;
}

} // namespace kernel32
