// Exchange devices inside the library: one channel that writes values to a file or a
// memory block, or reads them back in the same order. The DM_Dev exports keep a device
// in a segment block; saving, restoring and segment files use one on the stack.
#pragma once

#include "recsto_internal.h"

namespace recsto {

constexpr WORD kDeviceFile = 1;
constexpr WORD kDeviceMemory = 2;
constexpr WORD kDirectionRead = 0;
constexpr WORD kDirectionWrite = 1;
// A drawing of a megabyte goes to its file in four calls and comes back in five: system
// calls and the page cache's per-write work weighed more than the buffer's memory (the
// pair took 5 to 12 % less time than with 64 KB; a megabyte gained nothing more). Above
// the size the C allocator first maps on its own, which it raises to this size once the
// first buffer is freed, so later devices take theirs from the heap.
constexpr int kFileBufferSize = 262144;
constexpr int kMemoryStep = 1024;
constexpr size_t kDeviceRecordSize = 32;

// Markers of blocks and segments in a stream.
constexpr DWORD kMarkBlock = 0xF0F0F0F0;
constexpr DWORD kMarkNone = 0xF0F0F0FF;
constexpr DWORD kMarkSegment = 0xFF00FF00;

struct Device {
    WORD kind = 0;
    WORD direction = 0;
    DWORD wideInts = 0;
    DWORD handle = 0;        // file: HFILE; memory: the block's global handle
    HGLOBAL buffer = nullptr; // file: the buffer's global handle
    uint8_t* data = nullptr;  // file: locked buffer; memory: locked block
    uint32_t dataNumber = 0;  // number of `data` in the address table (handle-kept devices)
    DWORD size = 0;           // memory: block size
    DWORD position = 0;
    DWORD filled = 0;
    DWORD ownsFile = 0;
};

// Opens a device (title 2000 on failure): a file by name or an open file, or a memory
// block (null: a new block). Writing sends the stream header; reading checks it.
bool deviceOpen(Device& d, WORD kind, WORD direction, const char* fileName, HFILE file, HGLOBAL block);
// Flushes a file device and releases its buffer, closing an owned file; a memory device
// unlocks its block and frees it when asked. False when the flush failed.
bool deviceClose(Device& d, bool freeBlock);
// Readies a write device's memory block to be handed on (closing without freeing it,
// `DM_DevHandle`, the clipboard): cut to the stream's length rounded up to the growth
// step, as blocks were sized while they grew a step at a time, and zeroed past the stream,
// as the whole block goes on and no byte the writer did not write may carry what the
// process freed before.
void finishBlock(Device& d);
// Exchanges n raw bytes in the device's direction (traces under `title`).
bool deviceBytes(Device& d, void* bytes, size_t n, UINT title = 2040);

bool devINT(Device& d, int32_t& v);
bool devSHORT(Device& d, int16_t& v);
bool devWORD(Device& d, uint16_t& v);
bool devDWORD(Device& d, uint32_t& v);
// String form: SHORT length with NUL, then the bytes. Reading refuses more than maxLength.
bool devString(Device& d, int maxLength, char* text);
bool devMemory(Device& d, HGLOBAL& block);
// Segment form; reading creates a new segment into `segment` (0 when none).
bool devSegment(Device& d, WORD& segment);

// The segment stream form itself (after its marker).
bool writeSegmentStream(Device& d, WORD segment);
WORD readSegmentStream(Device& d);

// Devices kept in a segment block for the DM_Dev exports.
WORD deviceToHandle(Device& d);
bool deviceFromHandle(WORD handle, Device& d, UINT title);
bool deviceStore(WORD handle, const Device& d);
void deviceDiscardHandle(WORD handle);

} // namespace recsto
