// The VS_VERSIONINFO tree of a version resource, walked without trusting it: every node's
// length, key and value are checked against its parent before they are read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kernel32 {

// Every node and value of a version resource starts on a four-byte boundary.
inline size_t alignedUp(size_t at) { return (at + 3) & ~size_t(3); }

struct VersionValue {
    size_t offset = 0;   // of the value, from the block's start
    size_t bytes = 0;    // its size in bytes, within its node
    bool isText = false;
};

// Finds the node that `path` names ("\\", "\\StringFileInfo\\040904E4\\CompanyName",
// segments separated by backslashes, keys compared without regard to ASCII case) in the
// `size` bytes at `block`. False when the path leads nowhere or the tree is malformed.
bool findVersionValue(const uint8_t* block, size_t size, std::string_view path, VersionValue& value);

} // namespace kernel32
