// Exchange devices: opening over a file or a memory block, the stream header, buffered
// byte exchange, flushing and closing.
#include "device.h"

#include <algorithm>

#include "address_table.h"
#include "segment_zone.h"

namespace recsto {
namespace {

const char kSignature[16] = {'%', 'Q', 'U', 'A', 'V', '%', '$', 'S', 'T', 'D', 'D', 'E', 'V', '$', '%', '%'};

// Reads bytes for the signature check without tracing a short stream: a stream shorter
// than the signature is simply one of the older unsigned form.
bool peekSignature(Device& d, uint8_t* out) {
    if (d.kind == kDeviceMemory) {
        if (d.size < sizeof kSignature) return false;
        std::memcpy(out, d.data, sizeof kSignature);
        d.position = sizeof kSignature;
        return true;
    }
    UINT got = _lread(HFILE(d.handle), d.data, kFileBufferSize);
    if (got == UINT(HFILE_ERROR)) got = 0;
    d.filled = got;
    d.position = 0;
    if (got < sizeof kSignature) return false;
    std::memcpy(out, d.data, sizeof kSignature);
    d.position = sizeof kSignature;
    return true;
}

// The size of the last memory block a write device handed on, and the most a new block
// starts with whatever the last one was.
DWORD lastBlockHandedOn = 0;
constexpr DWORD kLargestFirstBlock = 16 << 20;

// The buffer of the last file device closed, kept for the next one: a drawing saved or
// restored after another takes it at once, where the C allocator would give back a
// quarter megabyte at every close (its pages faulting in again at the next open).
HGLOBAL keptFileBuffer = nullptr;

uint8_t* takeFileBuffer(Device& d) {
    d.buffer = keptFileBuffer ? keptFileBuffer : RECSTO_ALLOC(GMEM_MOVEABLE, kFileBufferSize);
    keptFileBuffer = nullptr;
    return d.buffer ? static_cast<uint8_t*>(RECSTO_LOCK(d.buffer)) : nullptr;
}

void releaseFileBuffer(Device& d) {
    if (!d.buffer) return;
    RECSTO_UNLOCK(d.buffer);
    if (keptFileBuffer) RECSTO_FREE(d.buffer);
    else keptFileBuffer = d.buffer;
    d.buffer = nullptr;
}

// Gives a memory device's block the new size; false when it cannot (the block then kept).
bool resizeMemory(Device& d, DWORD size) {
    HGLOBAL block = handleFrom(d.handle);
    RECSTO_UNLOCK(block);
    HGLOBAL resized = RECSTO_REALLOC(block, size, GMEM_MOVEABLE);
    if (resized) block = resized;
    d.handle = handleValue(block);
    d.data = static_cast<uint8_t*>(RECSTO_LOCK(block));
    addressHandleSet(d.dataNumber, d.data);
    if (!resized || !d.data) return false;
    d.size = size;
    return true;
}

// Grows a memory device's block to hold `end` bytes, by half its size at least: a stream
// written in small pieces is then moved a few times, not once a kilobyte. The bytes past
// the stream are not zeroed here, where the next writes would cover them at once, but
// when the block is handed on (finishBlock).
bool growMemory(Device& d, uint64_t end) {
    constexpr uint64_t largest = 0x7FFFFFFF;
    if (end > largest) return false;
    const uint64_t step = std::max<uint64_t>(d.size / 2, kMemoryStep);
    return resizeMemory(d, DWORD(std::min(std::max<uint64_t>(uint64_t(d.size) + step, end), largest)));
}

void releaseOpened(Device& d, bool openedFile, bool allocatedData) {
    if (d.kind == kDeviceFile) {
        releaseFileBuffer(d);
        if (openedFile) _lclose(HFILE(d.handle));
    } else if (d.handle) {
        RECSTO_UNLOCK(handleFrom(d.handle));
        if (allocatedData) RECSTO_FREE(handleFrom(d.handle));
    }
    d.buffer = nullptr;
    d.data = nullptr;
}

} // namespace

bool deviceOpen(Device& d, WORD kind, WORD direction, const char* fileName, HFILE file, HGLOBAL block) {
    d = Device();
    if (direction != kDirectionRead && direction != kDirectionWrite) return report(2000, 2001), false;
    if (kind != kDeviceFile && kind != kDeviceMemory) return report(2000, 2002), false;
    d.kind = kind;
    d.direction = direction;
    bool openedFile = false, allocatedData = false;
    LONG fileStart = 0;
    if (kind == kDeviceFile) {
        if (fileName) {
            HFILE f = direction == kDirectionWrite ? _lcreat(fileName, 0) : _lopen(fileName, OF_READ);
            if (f == HFILE_ERROR) return report(2000, 2003, fileName), false;
            d.handle = DWORD(f);
            d.ownsFile = 1;
            openedFile = true;
        } else {
            d.handle = DWORD(file);
        }
        d.data = takeFileBuffer(d);
        if (!d.data) {
            releaseOpened(d, openedFile, false);
            return report(2000, 122), false;
        }
        fileStart = _llseek(HFILE(d.handle), 0, FILE_CURRENT);
    } else {
        if (block) {
            if (direction == kDirectionWrite) MSG_Debug("iDM_DevCreate : WARNING, accepting external mem for write...\n");
            d.size = DWORD(RECSTO_SIZE(block));
        } else {
            if (direction == kDirectionRead) MSG_Debug("iDM_DevCreate : WARNING, creating mem for READ ???\n");
            // Made at once as large as the last block handed on: the same kind of stream
            // is written again and again (a drawing's, a folio's, the clipboard's), and
            // grows to its length without being moved. What the writer leaves unwritten
            // is zeroed, and the block cut to its stream, when it is handed on.
            d.size = std::clamp<DWORD>(lastBlockHandedOn, kMemoryStep, kLargestFirstBlock);
            block = RECSTO_ALLOC(GMEM_MOVEABLE, d.size);
            if (!block) return report(2000, 122), false;
            allocatedData = true;
        }
        d.handle = handleValue(block);
        d.data = static_cast<uint8_t*>(RECSTO_LOCK(block));
        if (!d.data) {
            if (allocatedData) RECSTO_FREE(block);
            d.handle = 0;
            return report(2000, 123), false;
        }
    }
    if (direction == kDirectionWrite) {
        d.wideInts = 1;
        uint32_t format = 1;
        if (!deviceBytes(d, const_cast<char*>(kSignature), sizeof kSignature) || !devDWORD(d, format)) {
            releaseOpened(d, openedFile, allocatedData);
            return report(2000, 1), false;
        }
        return true;
    }
    uint8_t head[sizeof kSignature];
    if (peekSignature(d, head) && std::memcmp(head, kSignature, sizeof kSignature) == 0) {
        MSG_Debug("DEVICE : Lecture 32 bits...\n");
        uint32_t format = 0;
        if (!devDWORD(d, format)) {
            releaseOpened(d, openedFile, allocatedData);
            return report(2000, 1), false;
        }
        d.wideInts = format;
        return true;
    }
    MSG_Debug("DEVICE : Lecture 16 bits...\n");
    d.wideInts = 0;
    d.position = 0;
    if (kind == kDeviceFile) {
        _llseek(HFILE(d.handle), fileStart, FILE_BEGIN);
        d.filled = 0;
    }
    return true;
}

bool deviceBytes(Device& d, void* bytes, size_t n, UINT title) {
    if (d.direction != kDirectionRead && d.direction != kDirectionWrite) return report(title, 2001), false;
    // An empty exchange (a zero-size block) touches nothing, not even its null address.
    if (n == 0) return true;
    auto* p = static_cast<uint8_t*>(bytes);
    if (d.kind == kDeviceMemory) {
        uint64_t end = uint64_t(d.position) + n;
        if (d.direction == kDirectionRead) {
            if (end > d.size) return report(title, 2041), false;
            std::memcpy(p, d.data + d.position, n);
        } else {
            if (end > d.size && !growMemory(d, end)) return report(title, 2042), false;
            std::memcpy(d.data + d.position, p, n);
        }
        d.position = DWORD(end);
        return true;
    }
    if (d.kind != kDeviceFile) return report(title, 2002), false;
    // A value that lies within the bytes buffered (reading) or leaves the buffer short of
    // full (writing): most exchanges are a few bytes, and the loop below would do the same.
    if (d.direction == kDirectionRead ? n <= size_t(d.filled - std::min(d.position, d.filled))
                                      : n < size_t(kFileBufferSize - std::min<DWORD>(d.position, kFileBufferSize))) {
        std::memcpy(d.direction == kDirectionRead ? p : d.data + d.position,
                    d.direction == kDirectionRead ? d.data + d.position : p, n);
        d.position += DWORD(n);
        return true;
    }
    while (n > 0) {
        // A large exchange goes straight to or from the file once the buffer is empty
        // (written out, or its bytes taken): the same bytes in the same order, without the
        // copy and with fewer system calls. Writing, the buffer is filled up first and only
        // whole buffers go straight out, so that every write starts at a multiple of the
        // buffer size: the file system takes aligned writes much faster than the same bytes
        // cut at odd offsets.
        if (d.direction == kDirectionWrite && d.position == 0 && n >= kFileBufferSize) {
            size_t whole = std::min<size_t>(n, 0x7FFFFFFF);
            whole -= whole % kFileBufferSize;
            if (_lwrite(HFILE(d.handle), reinterpret_cast<LPCSTR>(p), UINT(whole)) != UINT(whole))
                return report(2060, 1), report(title, 1), false;
            p += whole;
            n -= whole;
            continue;
        }
        if (d.direction == kDirectionRead && n >= kFileBufferSize && n <= 0x7FFFFFFF && d.position >= d.filled) {
            if (_lread(HFILE(d.handle), p, UINT(n)) != UINT(n)) {
                d.position = d.filled = 0;
                return report(2060, 1), report(title, 2041), false;
            }
            d.position = d.filled = 0;
            return true;
        }
        if (d.direction == kDirectionWrite) {
            size_t room = kFileBufferSize - d.position;
            size_t take = std::min(room, n);
            std::memcpy(d.data + d.position, p, take);
            d.position += DWORD(take);
            p += take;
            n -= take;
            if (d.position == kFileBufferSize) {
                UINT wrote = _lwrite(HFILE(d.handle), reinterpret_cast<LPCSTR>(d.data), kFileBufferSize);
                if (wrote != UINT(kFileBufferSize)) return report(2060, 1), report(title, 1), false;
                d.position = 0;
            }
        } else {
            if (d.position >= d.filled) {
                UINT got = _lread(HFILE(d.handle), d.data, kFileBufferSize);
                if (got == 0 || got == UINT(HFILE_ERROR)) {
                    d.position = d.filled = 0;
                    return report(2060, 1), report(title, 2041), false;
                }
                d.filled = got;
                d.position = 0;
            }
            size_t take = std::min(size_t(d.filled - d.position), n);
            std::memcpy(p, d.data + d.position, take);
            d.position += DWORD(take);
            p += take;
            n -= take;
        }
    }
    return true;
}

bool deviceClose(Device& d, bool freeBlock) {
    bool ok = true;
    if (d.kind == kDeviceFile) {
        HFILE f = HFILE(d.handle);
        if (d.direction == kDirectionWrite) {
            if (d.position > 0 &&
                _lwrite(f, reinterpret_cast<LPCSTR>(d.data), d.position) != UINT(d.position))
                ok = (report(2070, 1), false);
        } else if (d.filled > d.position) {
            _llseek(f, -LONG(d.filled - d.position), FILE_CURRENT);
        }
        d.position = d.filled = 0;
        releaseFileBuffer(d);
        if (d.ownsFile) _lclose(f);
    } else if (d.kind == kDeviceMemory && d.handle) {
        if (!freeBlock) finishBlock(d);
        RECSTO_UNLOCK(handleFrom(d.handle));
        if (freeBlock) RECSTO_FREE(handleFrom(d.handle));
    }
    d.buffer = nullptr;
    d.data = nullptr;
    return ok;
}

void finishBlock(Device& d) {
    if (d.kind != kDeviceMemory || d.direction != kDirectionWrite || !d.data) return;
    const DWORD steps = DWORD((uint64_t(d.position) + kMemoryStep - 1) / kMemoryStep);
    const DWORD kept = std::max<DWORD>(steps, 1) * kMemoryStep;
    if (kept < d.size && !resizeMemory(d, kept) && !d.data) return;
    if (d.size > d.position) std::memset(d.data + d.position, 0, d.size - d.position);
    lastBlockHandedOn = d.size;
}

// Whether `size` bytes are left to read, so that a size read from a stream is checked
// before anything of that size is allocated. Sizes within the buffered bytes need no
// look at the file's end, nor do sizes no larger than the buffer: allocating that much
// for a read that then comes up short costs less than the three calls that ask the file
// (a drawing holds thousands of such blocks).
static bool bytesLeft(Device& d, uint64_t size) {
    if (d.kind == kDeviceMemory) return size <= (d.size > d.position ? d.size - d.position : 0);
    uint64_t buffered = d.filled - d.position;
    if (size <= buffered || size <= kFileBufferSize) return true;
    HFILE f = HFILE(d.handle);
    LONG here = _llseek(f, 0, FILE_CURRENT);
    LONG end = _llseek(f, 0, FILE_END);
    _llseek(f, here, FILE_BEGIN);
    if (here < 0 || end < here) return false;
    return size <= uint64_t(end - here) + buffered;
}

bool devINT(Device& d, int32_t& v) {
    uint8_t b[4];
    if (d.direction == kDirectionWrite) {
        put32(b, uint32_t(v));
        if (deviceBytes(d, b, 4)) return true;
    } else if (d.wideInts) {
        if (deviceBytes(d, b, 4)) return v = gets32(b), true;
    } else if (deviceBytes(d, b, 2)) {
        return v = gets16(b), true;
    }
    MSG_Debug("iDM_DevINT : Refus\xe9\n");
    return false;
}

bool devSHORT(Device& d, int16_t& v) {
    uint16_t w = uint16_t(v);
    if (!devWORD(d, w)) return MSG_Debug("iDM_DevSHORT : Refus\xe9\n"), false;
    v = int16_t(w);
    return true;
}

bool devWORD(Device& d, uint16_t& v) {
    uint8_t b[2];
    put16(b, v);
    if (!deviceBytes(d, b, 2)) return MSG_Debug("iDM_DevWORD : Refus\xe9\n"), false;
    v = get16(b);
    return true;
}

bool devDWORD(Device& d, uint32_t& v) {
    uint8_t b[4];
    put32(b, v);
    if (!deviceBytes(d, b, 4)) return MSG_Debug("iDM_DevDWORD : Refus\xe9\n"), false;
    v = get32(b);
    return true;
}

bool devString(Device& d, int maxLength, char* text) {
    if (d.direction == kDirectionWrite) {
        size_t len = std::strlen(text) + 1;
        if (len > 0x7FFF) return report(2050, 2051), false;
        int16_t n = int16_t(len);
        return devSHORT(d, n) && deviceBytes(d, text, len, 2050);
    }
    int16_t n = 0;
    if (!devSHORT(d, n)) return report(2050, 1), false;
    if (n < 0 || n > maxLength) return report(2050, 2051), false;
    if (n == 0) {
        if (maxLength > 0) text[0] = 0;
        return true;
    }
    if (!deviceBytes(d, text, size_t(n), 2050)) return false;
    // The stored length counts the NUL; a stream that lacks it must not leave the
    // caller with an unterminated string.
    text[n - 1] = 0;
    return true;
}

bool devMemory(Device& d, HGLOBAL& block) {
    if (d.direction == kDirectionWrite) {
        uint32_t mark = block ? kMarkBlock : kMarkNone;
        if (!devDWORD(d, mark)) return report(2080, 1), false;
        if (!block) return true;
        uint32_t size = uint32_t(RECSTO_SIZE(block));
        if (!devDWORD(d, size)) return report(2080, 1), false;
        void* p = RECSTO_LOCK(block);
        if (!p && size) return report(2080, 123), false;
        bool ok = deviceBytes(d, p, size, 2080);
        RECSTO_UNLOCK(block);
        return ok;
    }
    block = nullptr;
    uint32_t mark = 0, size = 0;
    if (!devDWORD(d, mark)) return report(2080, 1), false;
    if (mark == kMarkNone) return true;
    if (mark != kMarkBlock || !devDWORD(d, size)) return report(2080, 1), false;
    if (!bytesLeft(d, size)) return report(2080, 2041), false;
    HGLOBAL fresh = RECSTO_ALLOC(GMEM_MOVEABLE, size);
    if (!fresh) return report(2080, 122), false;
    // A block made here and filled before anyone else sees it: locked directly, without the
    // guard's bookkeeping (which would count the lock up and down again).
    void* p = GlobalLock(fresh);
    bool ok = (p || !size) && deviceBytes(d, p, size, 2080);
    GlobalUnlock(fresh);
    if (!ok) {
        RECSTO_FREE(fresh);
        return report(2080, 1), false;
    }
    block = fresh;
    return true;
}

bool devSegment(Device& d, WORD& segment) {
    if (d.direction == kDirectionWrite) {
        uint32_t mark = segment ? kMarkSegment : kMarkNone;
        if (!devDWORD(d, mark)) return report(2085, 1), false;
        if (segment && !writeSegmentStream(d, segment)) return report(2085, 1), false;
        return true;
    }
    segment = 0;
    uint32_t mark = 0;
    if (!devDWORD(d, mark)) return report(2085, 1), false;
    if (mark == kMarkNone) return true;
    if (mark == kMarkSegment) {
        segment = readSegmentStream(d);
        return segment ? true : (report(2085, 1), false);
    }
    if (mark != kMarkBlock) return report(2085, 1), false;
    // Older form: raw bytes become a fixed segment of one-byte blocks.
    uint32_t size = 0;
    if (!devDWORD(d, size)) return report(2085, 1), false;
    if (!bytesLeft(d, size)) return report(2085, 2041), false;
    WORD s = createSegment(false, 1, int(std::min<uint32_t>(size, 0x7FFFFFFF)), nullptr, true);
    if (!s) return report(2085, 1), false;
    uint8_t* p = size ? blockAddress(s, 1) : nullptr;
    if (size && (!p || !deviceBytes(d, p, size, 2085))) {
        deleteSegment(s);
        return report(2085, 1), false;
    }
    segment = s;
    return true;
}

} // namespace recsto
