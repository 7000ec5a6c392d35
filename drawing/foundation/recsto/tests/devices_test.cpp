// Exchange devices: the stream header, typed values, strings, memory blocks and the
// older unsigned form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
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

// A write device's block goes on no larger than its stream rounded up to a kilobyte, zero
// past the stream, however large it grew or started: a large stream, then a small one
// written into a block that starts as large as the last (and may hold the large one's
// freed bytes), then more written after the block was handed on once.
TEST(DeviceStream, AHandedOnBlockIsCutToItsStreamAndZeroPastIt) {
    auto handedOn = [](WORD dev, size_t streamLength) {
        HGLOBAL block = DM_DevHandle(dev);
        const size_t size = GlobalSize(block);
        EXPECT_GE(size, streamLength);
        EXPECT_LE(size, (streamLength + 1023) / 1024 * 1024) << "stream of " << streamLength;
        const std::vector<unsigned char> bytes = bytesOf(block, size);
        EXPECT_EQ(std::count(bytes.begin() + long(streamLength), bytes.end(), 0), long(size - streamLength))
            << "stream of " << streamLength;
        return block;
    };
    const size_t head = 20;  // signature and format word
    std::vector<char> large(60000, char(0xAB));
    WORD dev = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    ASSERT_EQ(DM_DevValue(dev, int(large.size()), large.data()), 0);
    handedOn(dev, head + large.size());
    ASSERT_EQ(DM_DevRemove(TRUE, &dev), 0);

    dev = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    char small[10] = "tiny";
    ASSERT_EQ(DM_DevValue(dev, sizeof small, small), 0);
    handedOn(dev, head + sizeof small);
    ASSERT_EQ(DM_DevValue(dev, 3000, large.data()), 0);
    HGLOBAL block = handedOn(dev, head + sizeof small + 3000);
    ASSERT_EQ(DM_DevRemove(FALSE, &dev), 0);
    const std::vector<unsigned char> bytes = bytesOf(block, head + sizeof small + 3000);
    EXPECT_EQ(std::memcmp(bytes.data() + head, small, sizeof small), 0);
    EXPECT_EQ(std::count(bytes.begin() + long(head + sizeof small), bytes.end(), 0xAB), 3000);
    GlobalFree(block);
}

// Two file devices open at once each keep their own buffer; the files read back whole
// after both closed, through devices that take the buffers the first ones left.
TEST(DeviceStream, FileDevicesOpenTogetherKeepTheirOwnBuffers) {
    const std::string folder = std::string(getenv("BUSPLAN_WINDIR"));
    const std::string names[2] = {folder + "/first.dev", folder + "/second.dev"};
    std::vector<char> contents[2] = {std::vector<char>(400000, 'a'), std::vector<char>(70000, 'b')};
    contents[0][399999] = 'z';
    WORD devices[2];
    for (int i = 0; i < 2; ++i) devices[i] = DM_DevCreFil(DM_DEV_WRITE, names[i].c_str(), HFILE_ERROR);
    ASSERT_NE(devices[0], 0);
    ASSERT_NE(devices[1], 0);
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 2; ++i) {
            const size_t half = contents[i].size() / 2;
            ASSERT_EQ(DM_DevValue(devices[i], int(half), contents[i].data() + round * half), 0);
        }
    for (WORD& d : devices) ASSERT_EQ(DM_DevRemove(FALSE, &d), 0);
    for (int i = 0; i < 2; ++i) {
        WORD in = DM_DevCreFil(DM_DEV_READ, names[i].c_str(), HFILE_ERROR);
        std::vector<char> back(contents[i].size());
        ASSERT_EQ(DM_DevValue(in, int(back.size()), back.data()), 0);
        EXPECT_EQ(back, contents[i]) << names[i];
        DM_DevRemove(FALSE, &in);
    }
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

TEST(DeviceClipboard, StreamsRoundTripThroughTheClipboard) {
    const UINT format = RegisterClipboardFormat("RECSTO_TEST");
    WORD dev = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    int v = -1234;
    char text[] = "presse-papiers";
    ASSERT_EQ(DM_DevINT(dev, &v) | DM_DevString(dev, 0, text), 0);
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(DM_DevToClip(format, &dev), 0);
    EXPECT_EQ(dev, 0);
    ASSERT_TRUE(CloseClipboard());

    // Each reader gets its own device over the clipboard's block, which stays there.
    ASSERT_TRUE(OpenClipboard(nullptr));
    for (int reader = 0; reader < 2; ++reader) {
        WORD in = DM_ClipToDev(format);
        ASSERT_NE(in, 0);
        int back = 0;
        char got[32] = "";
        EXPECT_EQ(DM_DevINT(in, &back) | DM_DevString(in, sizeof got, got), 0);
        EXPECT_EQ(back, -1234);
        EXPECT_STREQ(got, "presse-papiers");
        EXPECT_EQ(DM_DevRemove(FALSE, &in), 0);
    }
    EXPECT_EQ(DM_ClipToDev(RegisterClipboardFormat("RECSTO_ABSENT")), 0) << "no data of that format";
    WORD reading = DM_ClipToDev(format);
    EXPECT_EQ(DM_DevToClip(format, &reading), 1) << "only a memory write device goes to the clipboard";
    EXPECT_EQ(reading, 0);
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_TRUE(CloseClipboard());
}

TEST(DeviceStream, FileExchangesAcrossTheBufferKeepTheirBytesAndPosition) {
    // Sizes below, at and above the file buffer (256 KB), starting at and off its
    // boundaries; a large one that does not fit in what is left of a filled buffer.
    const std::vector<size_t> sizes = {3,      150000, 5,      65536,  70000,  1,      65535,  131072, 8192,
                                       100,    65536,  65437,  70000,  262144, 262143, 1,      262145, 600000,
                                       262144, 524288, 200000, 262144, 7};
    std::vector<std::vector<char>> blocks;
    for (size_t i = 0; i < sizes.size(); ++i) {
        std::vector<char> b(sizes[i]);
        for (size_t k = 0; k < b.size(); ++k) b[k] = char((k * 31 + i * 7) & 0xFF);
        blocks.push_back(b);
    }
    std::string path = ::testing::TempDir() + "recsto_device_large.bin";
    OFSTRUCT info{};
    HFILE out = OpenFile(path.c_str(), &info, OF_CREATE | OF_WRITE);
    ASSERT_NE(out, HFILE_ERROR);
    WORD dev = DM_DevCreFil(DM_DEV_WRITE, nullptr, out);
    ASSERT_NE(dev, 0);
    for (auto& b : blocks) ASSERT_EQ(DM_DevValue(dev, int(b.size()), b.data()), 0);
    ASSERT_EQ(DM_DevRemove(TRUE, &dev), 0);
    ASSERT_EQ(_lwrite(out, "TAIL", 4), 4u);
    _lclose(out);

    HFILE in = OpenFile(path.c_str(), &info, OF_READ);
    dev = DM_DevCreFil(DM_DEV_READ, nullptr, in);
    ASSERT_NE(dev, 0);
    for (auto& b : blocks) {
        std::vector<char> got(b.size());
        ASSERT_EQ(DM_DevValue(dev, int(got.size()), got.data()), 0);
        EXPECT_EQ(got, b) << b.size() << " bytes";
    }
    ASSERT_EQ(DM_DevRemove(TRUE, &dev), 0);
    char tail[5] = "";
    EXPECT_EQ(_lread(in, tail, 4), 4u) << "the file is left just after the stream";
    EXPECT_STREQ(tail, "TAIL");

    // Cut inside the large block: its read fails, never reads past the end.
    _llseek(in, 0, FILE_BEGIN);
    std::vector<char> head(20 + 3 + 10000);
    ASSERT_EQ(_lread(in, head.data(), UINT(head.size())), UINT(head.size()));
    _lclose(in);
    std::string cut = ::testing::TempDir() + "recsto_device_cut.bin";
    HFILE c = OpenFile(cut.c_str(), &info, OF_CREATE | OF_WRITE);
    _lwrite(c, head.data(), UINT(head.size()));
    _lclose(c);
    in = OpenFile(cut.c_str(), &info, OF_READ);
    dev = DM_DevCreFil(DM_DEV_READ, nullptr, in);
    std::vector<char> got(150000);
    EXPECT_EQ(DM_DevValue(dev, 3, got.data()), 0);
    EXPECT_NE(DM_DevValue(dev, 150000, got.data()), 0);
    DM_DevRemove(TRUE, &dev);
    _lclose(in);
    std::remove(path.c_str());
    std::remove(cut.c_str());
}

TEST(DeviceStream, AFileBlockLongerThanTheFileIsRefusedWithoutABlock) {
    // A block whose stored size runs past the file's end, small (read and found short) or
    // beyond the buffer (refused before anything is allocated): no block either way, and
    // the device can still be closed.
    const std::string path = ::testing::TempDir() + "recsto_device_short_block.bin";
    for (DWORD claimed : {DWORD(100), DWORD(262144), DWORD(300000), DWORD(0x7FFFFFF0)}) {
        OFSTRUCT info{};
        HFILE out = OpenFile(path.c_str(), &info, OF_CREATE | OF_WRITE);
        ASSERT_NE(out, HFILE_ERROR);
        WORD dev = DM_DevCreFil(DM_DEV_WRITE, nullptr, out);
        DWORD mark = 0xF0F0F0F0, size = claimed;  // the mark of a block, then its size
        char few[10] = "123456789";
        ASSERT_EQ(DM_DevDWORD(dev, &mark) | DM_DevDWORD(dev, &size) | DM_DevValue(dev, sizeof few, few), 0);
        ASSERT_EQ(DM_DevRemove(TRUE, &dev), 0);
        _lclose(out);

        HFILE in = OpenFile(path.c_str(), &info, OF_READ);
        dev = DM_DevCreFil(DM_DEV_READ, nullptr, in);
        ASSERT_NE(dev, 0);
        HGLOBAL got = HGLOBAL(1);
        EXPECT_NE(DM_DevMemory(dev, &got), 0) << claimed;
        EXPECT_EQ(got, nullptr) << claimed;
        EXPECT_EQ(DM_DevRemove(TRUE, &dev), 0);
        _lclose(in);
    }
    std::remove(path.c_str());
}
