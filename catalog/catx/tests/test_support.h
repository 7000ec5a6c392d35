// Helpers shared by the reader tests: holders on a private copy of a golden block, so
// that a read past its end is caught by the sanitizers.
#pragma once

#include "golden_blocks.h"

#include <afxcoll.h>

#include <string>
#include <vector>

namespace catx_test {

// A holder of type H viewing its own copy of the block.
template <class H> struct Held {
    explicit Held(const Block& block) : bytes(block), holder(bytes.empty() ? nullptr : bytes.data(), DWORD(bytes.size())) {}
    Block bytes;
    H holder;
    H* operator->() { return &holder; }
};

inline std::vector<std::string> strings(const CStringArray& a)
{
    std::vector<std::string> out;
    for (int i = 0; i < a.GetSize(); ++i) out.emplace_back(LPCSTR(a[i]));
    return out;
}
template <class A> std::vector<unsigned long> numbers(const A& a)
{
    std::vector<unsigned long> out;
    for (int i = 0; i < a.GetSize(); ++i) out.push_back(a[i]);
    return out;
}

inline void put16(Block& b, size_t at, uint16_t v) { b[at] = uint8_t(v), b[at + 1] = uint8_t(v >> 8); }
inline void put32(Block& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}
inline uint16_t get16(const Block& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
inline uint32_t get32(const Block& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

} // namespace catx_test
