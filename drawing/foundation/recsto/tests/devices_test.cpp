// Exchange devices: the stream header, typed values, strings, memory blocks and the
// older unsigned form.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "recsto/recsto.h"

namespace {

std::vector<unsigned char> bytesOf(HGLOBAL block, size_t n) {
    auto* p = static_cast<unsigned char*>(GlobalLock(block));
    std::vector<unsigned char> v(p, p + n);
    GlobalUnlock(block);
    return v;
}

HGLOBAL blockWith(const std::vector<unsigned char>& bytes) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(h), bytes.data(), bytes.size());
    GlobalUnlock(h);
    return h;
}

} // namespace

TEST(DeviceStream, WriteDeviceStartsWithSignatureAndFormatWord) {
    WORD dev = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    ASSERT_NE(dev, 0);
    int v = 0x01020304;
    ASSERT_EQ(DM_DevINT(dev, &v), 0);
    HGLOBAL block = DM_DevHandle(dev);
    std::vector<unsigned char> expected = {'%', 'Q', 'U', 'A', 'V', '%', '$', 'S', 'T', 'D', 'D', 'E', 'V', '$', '%', '%',
                                           1, 0, 0, 0, 4, 3, 2, 1};
    EXPECT_EQ(bytesOf(block, 24), expected);
    ASSERT_EQ(DM_DevRemove(FALSE, &dev), 0);
    EXPECT_EQ(dev, 0);
    GlobalFree(block);
}

TEST(DeviceStream, ValuesReadBackInOrder) {
    WORD dev = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    short s = -2;
    WORD w = 0xBEEF;
    LONG l = -70000;
    DWORD d = 0xCAFEBABE;
    char text[] = "bonjour";
    HGLOBAL none = nullptr;
    std::vector<char> big(3000, 'x');
    ASSERT_EQ(DM_DevSHORT(dev, &s) | DM_DevWORD(dev, &w) | DM_DevLONG(dev, &l) | DM_DevDWORD(dev, &d) |
                  DM_DevString(dev, 0, text) | DM_DevMemory(dev, &none) | DM_DevValue(dev, 3000, big.data()),
              0);
    HGLOBAL block = DM_DevHandle(dev);
    EXPECT_GE(GlobalSize(block), 3000u);
    DM_DevRemove(FALSE, &dev);

    WORD in = DM_DevCreMem(DM_DEV_READ, block);
    short s2 = 0;
    WORD w2 = 0;
    LONG l2 = 0;
    DWORD d2 = 0;
    char t2[20] = "";
    HGLOBAL got = blockWith({1});
    EXPECT_EQ(DM_DevSHORT(in, &s2) | DM_DevWORD(in, &w2) | DM_DevLONG(in, &l2) | DM_DevDWORD(in, &d2) |
                  DM_DevString(in, sizeof t2, t2) | DM_DevMemory(in, &got),
              0);
    EXPECT_EQ(s2, -2);
    EXPECT_EQ(w2, 0xBEEF);
    EXPECT_EQ(l2, -70000);
    EXPECT_EQ(d2, 0xCAFEBABEu);
    EXPECT_STREQ(t2, "bonjour");
    EXPECT_EQ(got, nullptr) << "a null block reads back as null";
    DM_DevRemove(TRUE, &in);
}

TEST(DeviceStream, ShortStringBufferIsRefused) {
    WORD dev = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    char text[41];
    std::memset(text, 'a', 40);
    text[40] = 0;
    DM_DevString(dev, 0, text);
    HGLOBAL block = DM_DevHandle(dev);
    DM_DevRemove(FALSE, &dev);
    WORD in = DM_DevCreMem(DM_DEV_READ, block);
    char small[20];
    EXPECT_EQ(DM_DevString(in, sizeof small, small), 1);
    DM_DevRemove(TRUE, &in);
}

TEST(DeviceStream, UnsignedStreamReadsTwoByteInts) {
    HGLOBAL block = blockWith({0xFE, 0xFF, 0x05, 0x00});
    WORD in = DM_DevCreMem(DM_DEV_READ, block);
    int a = 0, b = 0, c = 0;
    EXPECT_EQ(DM_DevINT(in, &a), 0);
    EXPECT_EQ(DM_DevINT(in, &b), 0);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(DM_DevINT(in, &c), 1) << "nothing more to read";
    DM_DevRemove(TRUE, &in);
}

TEST(DeviceStream, SegmentsTravelWithTheirMarker) {
    WORD seg = SG_CreateSeg(FALSE, 2, 3);
    std::memcpy(SG_GetBlkAdr(seg, 1), "abcdef", 6);
    WORD dev = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    WORD none = 0;
    ASSERT_EQ(DM_DevSegmnt(dev, &seg) | DM_DevSegmnt(dev, &none), 0);
    HGLOBAL block = DM_DevHandle(dev);
    DM_DevRemove(FALSE, &dev);
    WORD in = DM_DevCreMem(DM_DEV_READ, block);
    WORD back = 0, empty = 1;
    ASSERT_EQ(DM_DevSegmnt(in, &back) | DM_DevSegmnt(in, &empty), 0);
    EXPECT_EQ(empty, 0);
    EXPECT_EQ(SG_GetNbrBlk(back), 3);
    EXPECT_EQ(std::memcmp(SG_GetBlkAdr(back, 1), "abcdef", 6), 0);
    DM_DevRemove(TRUE, &in);
    SG_DeleteSeg(seg);
    SG_DeleteSeg(back);
}
