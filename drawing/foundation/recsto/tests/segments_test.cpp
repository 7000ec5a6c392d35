// Memory segments: block addressing, sub-block allocation, the size rule, packing and
// the stream form through a file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <cstring>
#include <vector>

#include "recsto/recsto.h"

TEST(SegmentBlocks, FixedSegmentGivesZeroedBlocksAndRefusesOutOfRange) {
    WORD seg = SG_CreateSeg(FALSE, 48, 1);
    ASSERT_NE(seg, 0);
    auto* p = static_cast<unsigned char*>(SG_GetBlkAdr(seg, 1));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::vector<unsigned char>(p, p + 48), std::vector<unsigned char>(48, 0));
    EXPECT_EQ(SG_GetBlkAdr(seg, 2), nullptr);
    int grown = 0;
    EXPECT_NE(SG_ForBlkAdr(seg, 5, &grown), nullptr);
    EXPECT_EQ(grown, 1);
    EXPECT_EQ(SG_GetNbrBlk(seg), 5);
    EXPECT_EQ(SG_GetBlkSiz(seg), 48);
    EXPECT_EQ(SG_DeleteSeg(seg), 0);
    EXPECT_EQ(SG_DeleteSeg(seg), 1) << "a deleted segment is no longer known";
    EXPECT_EQ(SG_GetBlkAdr(0, 1), nullptr) << "segment 0 is the zone's own table";
}

TEST(SegmentBlocks, SubBlocksAreAllocatedLowestFirstAndWalked) {
    WORD seg = SG_CreateSeg(TRUE, 8, 0);
    int block = 0, grown = 0;
    ASSERT_EQ(SG_CreSegBlk(seg, &block, &grown), 0);
    EXPECT_EQ(block, 1);
    EXPECT_EQ(grown, 1);
    EXPECT_EQ(SG_GetNbrBlk(seg), 10);
    for (int i = 2; i <= 7; ++i) ASSERT_EQ(SG_CreSegBlk(seg, &block, nullptr), 0);
    for (int b : {2, 4, 5, 6}) SG_DelSegBlk(seg, b);
    std::vector<int> seen;
    for (int next = 0, at = 0; SG_BlockNext(seg, at, &next) == 0 && next; at = next) seen.push_back(next);
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 7}));
    ASSERT_EQ(SG_CreSegBlk(seg, &block, nullptr), 0);
    EXPECT_EQ(block, 2) << "a freed number is reused first";
    EXPECT_EQ(SG_BlockTest(seg, 4), 0);
    EXPECT_EQ(SG_BlockNext(seg, 4, &block), 1) << "walking from a free block is refused";
    EXPECT_EQ(SG_ResizeSeg(seg, 3), 1) << "a sub-block segment never shrinks";
    EXPECT_EQ(SG_GetNbrBlk(seg), 10);
    SG_DeleteSeg(seg);
}

TEST(SegmentSizeRule, RefusesWhatTheLimitsForbid) {
    struct Case { bool subBlocks; int blockSize, blockCount; bool allowed; };
    const Case cases[] = {
        {false, 4, 64000, true},   // exactly 256,000 bytes
        {false, 4, 64001, false},  // one block too many bytes
        {true, 99, 2560, true},    // map byte included: 100 x 2560
        {true, 100, 2560, false},
        {false, 1, 65535, false},  // block count limit
    };
    for (const Case& c : cases) {
        WORD seg = SG_CreateSeg(c.subBlocks, WORD(c.blockSize), 0);
        ASSERT_NE(seg, 0);
        EXPECT_EQ(SG_CanResize(seg, c.blockCount), c.allowed ? 1 : 0) << c.blockSize << " x " << c.blockCount;
        EXPECT_EQ(SG_ResizeSeg(seg, c.blockCount), c.allowed ? 0 : 1) << c.blockSize << " x " << c.blockCount;
        SG_DeleteSeg(seg);
    }
}

TEST(SegmentPack, MovesBlocksDownAndGivesTheRenumbering) {
    WORD seg = SG_CreateSeg(TRUE, 4, 6);
    int allocated = 0;
    for (int b : {2, 5}) {
        ASSERT_EQ(SG_ForSegBlk(seg, b, &allocated, nullptr), 0);
        *static_cast<int*>(SG_GetBlkAdr(seg, b)) = b * 100;
    }
    int count = 0;
    WORD renumbering = 0;
    ASSERT_EQ(SG_BlockPack(seg, &count, &renumbering), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(SG_GetNbrBlk(seg), 2);
    EXPECT_EQ(*static_cast<int*>(SG_GetBlkAdr(seg, 1)), 200);
    EXPECT_EQ(*static_cast<int*>(SG_GetBlkAdr(seg, 2)), 500);
    EXPECT_EQ(*static_cast<int*>(SG_GetBlkAdr(renumbering, 1)), 2);
    EXPECT_EQ(*static_cast<int*>(SG_GetBlkAdr(renumbering, 2)), 5);
    SG_DeleteSeg(renumbering);
    SG_DeleteSeg(seg);
}

TEST(SegmentStream, FileRoundTripKeepsBlocksMapAndStopsAfterTheData) {
    std::string path = ::testing::TempDir() + "seg.bin";
    std::remove(path.c_str());
    WORD seg = SG_CreateSeg(TRUE, 3, 4);
    int allocated = 0;
    SG_ForSegBlk(seg, 3, &allocated, nullptr);
    std::memcpy(SG_GetBlkAdr(seg, 3), "abc", 3);
    HFILE f = _lcreat(path.c_str(), 0);
    ASSERT_NE(f, HFILE_ERROR);
    ASSERT_EQ(SG_FicEcrSeg(f, 0, seg), 0);
    _lwrite(f, "TAIL", 4);
    _lclose(f);
    f = _lopen(path.c_str(), OF_READ);
    WORD back = SG_FicLirSeg(f);
    ASSERT_NE(back, 0);
    char tail[5] = "";
    EXPECT_EQ(_lread(f, tail, 4), 4u);
    EXPECT_STREQ(tail, "TAIL") << "the file stands just after the segment";
    _lclose(f);
    EXPECT_EQ(SG_GetNbrBlk(back), 4);
    EXPECT_EQ(SG_BlockTest(back, 3), 1);
    EXPECT_EQ(SG_BlockTest(back, 1), 0);
    EXPECT_EQ(std::memcmp(SG_GetBlkAdr(back, 3), "abc", 3), 0);
    SG_DeleteSeg(seg);
    SG_DeleteSeg(back);
}

// The free count stored after a sub-block segment's blocks must agree with its allocation
// map: a count taken as read would overflow on the next deletion (0x7FFFFFFF) or make the
// next allocation fail instead of growing the segment (a count above the free slots).
TEST(SegmentStream, FreeCountThatDisagreesWithTheMapFailsTheRead) {
    const std::string path = std::string(getenv("BUSPLAN_WINDIR")) + "/free_count.bin";
    WORD seg = SG_CreateSeg(TRUE, 3, 4);
    int allocated = 0;
    SG_ForSegBlk(seg, 3, &allocated, nullptr);
    HFILE f = _lcreat(path.c_str(), 0);
    ASSERT_NE(f, HFILE_ERROR);
    ASSERT_EQ(SG_FicEcrSeg(f, 0, seg), 0);
    _lclose(f);
    SG_DeleteSeg(seg);

    // The device's signature (16 bytes) and format (4), then the segment: block count (4),
    // kind (3), four blocks of 3 bytes, the free count (three of four blocks are free).
    const long freeCountAt = 16 + 4 + 4 + 3 + 4 * 3;
    {
        FILE* raw = std::fopen(path.c_str(), "rb");
        ASSERT_NE(raw, nullptr);
        uint8_t written[4] = {};
        std::fseek(raw, freeCountAt, SEEK_SET);
        ASSERT_EQ(std::fread(written, 1, 4, raw), 4u);
        std::fclose(raw);
        ASSERT_EQ(written[0] | written[1] << 8 | written[2] << 16 | written[3] << 24, 3);
    }
    struct Case { int32_t freeCount; bool accepted; };
    const Case cases[] = {{3, true}, {0x7FFFFFFF, false}, {4, false}, {2, false}, {-1, false},
                          {int32_t(0x80000000u), false}};
    for (const Case& c : cases) {
        FILE* raw = std::fopen(path.c_str(), "r+b");
        ASSERT_NE(raw, nullptr);
        std::fseek(raw, freeCountAt, SEEK_SET);
        const uint8_t le[4] = {uint8_t(c.freeCount), uint8_t(c.freeCount >> 8), uint8_t(c.freeCount >> 16),
                               uint8_t(uint32_t(c.freeCount) >> 24)};
        std::fwrite(le, 1, 4, raw);
        std::fclose(raw);
        f = _lopen(path.c_str(), OF_READ);
        WORD back = SG_FicLirSeg(f);
        _lclose(f);
        EXPECT_EQ(back != 0, c.accepted) << "free count " << c.freeCount;
        if (!back) continue;
        // An accepted segment keeps allocating and freeing sensibly.
        int block = 0;
        EXPECT_EQ(SG_CreSegBlk(back, &block, nullptr), 0);
        EXPECT_EQ(block, 1);
        SG_DeleteSeg(back);
    }
}

// The free count is checked against every byte of the map, whatever the byte holds (a
// stream may mark a block in use with any value but 0) and wherever it lies in the map:
// maps of 1 to 19 blocks, each with a pattern of zero and non-zero bytes.
TEST(SegmentStream, FreeCountIsCheckedAgainstEveryMapByte) {
    const std::string path = std::string(getenv("BUSPLAN_WINDIR")) + "/map_bytes.bin";
    const uint8_t used[] = {0x01, 0x80, 0x7F, 0xFF, 0x10};
    for (int blocks = 1; blocks <= 19; ++blocks) {
        WORD seg = SG_CreateSeg(TRUE, 1, blocks);
        HFILE f = _lcreat(path.c_str(), 0);
        ASSERT_NE(f, HFILE_ERROR);
        ASSERT_EQ(SG_FicEcrSeg(f, 0, seg), 0);
        _lclose(f);
        SG_DeleteSeg(seg);
        // Signature and format (20 bytes), block count (4), kind (3), the blocks, then the
        // free count and the map.
        const long freeCountAt = 20 + 4 + 3 + blocks;
        std::vector<uint8_t> map(size_t(blocks), 0);
        int32_t zeros = 0;
        for (int i = 0; i < blocks; ++i) {
            if ((i * 7 + blocks) % 3 != 0) map[size_t(i)] = used[size_t(i) % sizeof used];
            zeros += map[size_t(i)] == 0;
        }
        for (int32_t stated : {zeros, zeros + 1, zeros - 1}) {
            FILE* raw = std::fopen(path.c_str(), "r+b");
            ASSERT_NE(raw, nullptr);
            std::fseek(raw, freeCountAt, SEEK_SET);
            const uint8_t le[4] = {uint8_t(stated), uint8_t(stated >> 8), uint8_t(stated >> 16),
                                   uint8_t(uint32_t(stated) >> 24)};
            std::fwrite(le, 1, 4, raw);
            std::fwrite(map.data(), 1, map.size(), raw);
            std::fclose(raw);
            f = _lopen(path.c_str(), OF_READ);
            WORD back = SG_FicLirSeg(f);
            _lclose(f);
            EXPECT_EQ(back != 0, stated == zeros) << blocks << " blocks, free count " << stated << " for " << zeros;
            if (back) SG_DeleteSeg(back);
        }
    }
}
