// Helpers of the query tests: the sample installation with its maker catalogue (and its
// article base, symbol base and general hierarchy) and its standard catalogue connected
// to a session, the block delivery cases every query shares, and text lists of readers.
#pragma once

#include <afxcoll.h>

#include <functional>
#include <string>
#include <vector>

#include "blobex_fixture.h"
#include "foundation/byte_io.h"

namespace blobextest {

class QueryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { BLBX_End(&session); }

    SampleInstallation install;
    BLBXSESSION session = 0;
};

// A query with the delivery arguments left open: (size, outSize, target) -> status.
using Query = std::function<short(DWORD, DWORD*, void*)>;

// The block of a query into the library's heap, copied; the status of the call in `status`.
std::vector<uint8_t> allocatedBlock(const Query& query, short& status, DWORD* outSize = nullptr);

// Checks the delivery cases on a query that answers `expected` (its status) with a block:
// size 0 and one byte short (-9, exact size), the exact buffer (the same bytes as an
// allocated block), no buffer (-5), an occupied or missing slot (-28). A query whose size
// 0 asks for the size alone answers 1 there.
void checkDelivery(const Query& query, short expected = 0, bool zeroAsksForSize = false);

std::vector<std::string> strings(const CStringArray& a);
template <class A> std::vector<unsigned long> numbers(const A& a)
{
    std::vector<unsigned long> out;
    for (int i = 0; i < a.GetSize(); ++i) out.push_back(a[i]);
    return out;
}

inline uint16_t u16At(const std::vector<uint8_t>& b, size_t at)
{
    (void)b.at(at + 1);
    return foundation::loadU16(&b[at]);
}
inline uint32_t u32At(const std::vector<uint8_t>& b, size_t at)
{
    (void)b.at(at + 3);
    return foundation::loadU32(&b[at]);
}
// The NUL-terminated text at `at`.
inline std::string textAt(const std::vector<uint8_t>& b, size_t at)
{
    return std::string(reinterpret_cast<const char*>(&b.at(at)));
}

} // namespace blobextest
