// Query test helpers (see query_fixture.h).
#include "query_fixture.h"

#include <cstdlib>
#include <cstring>

namespace blobextest {

void QueryTest::SetUp()
{
    session = beginSession(install.path());
    ConnectBlock block;
    block.catalogue(1, install.folder("asi"));
    block.catalogue(4, install.folder("norm"));
    block.hierarchy("ASI", 0, install.folder("asi/gh"), "");
    ASSERT_EQ(connect(session, block), 0);
}

std::vector<uint8_t> allocatedBlock(const Query& query, short& status, DWORD* outSize)
{
    void* block = nullptr;
    DWORD size = 0;
    status = query(BLBX_ALLOCATE, &size, &block);
    if (outSize) *outSize = size;
    if (!block) return {};
    std::vector<uint8_t> copy(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + size);
    BLBX_MemDelResPtr(block);
    return copy;
}

void checkDelivery(const Query& query, short expected, bool zeroAsksForSize)
{
    short status = 0;
    const std::vector<uint8_t> allocated = allocatedBlock(query, status);
    ASSERT_EQ(status, expected);
    ASSERT_FALSE(allocated.empty());
    const DWORD exact = DWORD(allocated.size());

    DWORD needed = 7;
    if (!zeroAsksForSize) {
        EXPECT_EQ(query(0, &needed, nullptr), -9);
        EXPECT_EQ(needed, exact) << "the size for a second call";
    }
    std::vector<uint8_t> buffer(exact, 0xEE);
    needed = 0;
    EXPECT_EQ(query(exact - 1, &needed, buffer.data()), -9);
    EXPECT_EQ(needed, exact);
    EXPECT_EQ(buffer, std::vector<uint8_t>(exact, 0xEE)) << "nothing written into a buffer too small";
    EXPECT_EQ(query(exact, &needed, buffer.data()), expected);
    EXPECT_EQ(buffer, allocated);
    EXPECT_EQ(query(exact, &needed, nullptr), -5);

    void* occupied = &buffer;
    EXPECT_EQ(query(BLBX_ALLOCATE, &needed, &occupied), -28);
    EXPECT_EQ(occupied, &buffer) << "the slot is not touched";
    EXPECT_EQ(query(BLBX_ALLOCATE, &needed, nullptr), -28);
}

std::vector<std::string> strings(const CStringArray& a)
{
    std::vector<std::string> out;
    for (int i = 0; i < a.GetSize(); ++i) out.emplace_back(LPCSTR(a[i]));
    return out;
}

} // namespace blobextest
