// Hand-built drawing streams of the 16-bit generations: the stream forms of the 16-bit
// record store (INT and SHORT both 2 bytes, 16-bit tables) and the 16-bit object head.
#pragma once

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "data_model.h"
#include "sketch_internal.h"
#include "strtab/strtab.h"

namespace stream16 {

using namespace sketch;

using Bytes = std::vector<BYTE>;

struct Stream16 {
    Bytes b;
    Stream16& u16(int v) { b.push_back(BYTE(v)), b.push_back(BYTE(v >> 8)); return *this; }
    Stream16& u32(DWORD v) { return u16(int(v & 0xFFFF)).u16(int(v >> 16)); }
    Stream16& raw(const Bytes& bytes) { b.insert(b.end(), bytes.begin(), bytes.end()); return *this; }
    Stream16& str(const char* s) {
        u16(int(std::strlen(s)) + 1);
        b.insert(b.end(), s, s + std::strlen(s) + 1);
        return *this;
    }
    // A segment of `count` blocks of `blockSize` bytes; with sub-blocks every block is used.
    Stream16& segment(int count, int blockSize, const Bytes& data, bool subBlocks) {
        EXPECT_EQ(data.size(), size_t(count) * size_t(blockSize));
        u16(count);
        b.push_back(BYTE(blockSize)), b.push_back(subBlocks), b.push_back(BYTE(blockSize >> 8));
        raw(data);
        if (subBlocks) u16(0), b.insert(b.end(), size_t(count), 1);
        return *this;
    }
    Stream16& words(int count, int blockSize, std::initializer_list<int> values) {
        Stream16 w;
        for (int v : values) w.u16(v);
        return segment(count, blockSize, w.b, false);
    }
    Stream16& typeHead(int index, int kind, const char* name) { return u16(index).u16(kind).str(name); }
    // A record type and its occurrences, numbered from 1 (an empty type keeps one free block).
    Stream16& record(int index, int kind, const char* name, int size, const std::vector<Bytes>& occurrences) {
        typeHead(index, kind, name).u16(int(occurrences.size()));
        if (occurrences.empty()) {
            u16(1), b.push_back(BYTE(size)), b.push_back(1), b.push_back(BYTE(size >> 8));
            b.insert(b.end(), size_t(size), 0);
            u16(1), b.push_back(0);
        } else {
            Bytes data;
            for (Bytes o : occurrences) {
                o.resize(size_t(size)); // a shorter record type cuts its occurrences
                data.insert(data.end(), o.begin(), o.end());
            }
            segment(int(occurrences.size()), size, data, true);
        }
        return u16(0); // no shared arrival table, keys or additional data
    }
    Stream16& field(int index, int kind, const char* name, int record, int offset, int length) {
        return typeHead(index, kind, name).u16(record).u16(offset).u16(length);
    }
};

inline void put16(Bytes& b, size_t at, int v) {
    if (b.size() < at + 2) b.resize(at + 2);
    putU16(b.data() + at, uint32_t(uint16_t(v)));
}

inline void put32(Bytes& b, size_t at, DWORD v) {
    if (b.size() < at + 4) b.resize(at + 4);
    putU32(b.data() + at, v);
}

// A 16-bit object head: rectangle of four 16-bit values, then the flags word.
inline Bytes head16(int left, int top, int right, int bottom, size_t size) {
    Bytes r(size);
    put16(r, 0, left), put16(r, 2, top), put16(r, 4, right), put16(r, 6, bottom);
    return r;
}

// "Sketch2", the string table of `texts` (their atoms in `atoms`), then the head of a zone
// of structure version 3.1.
inline Stream16 streamStart(const std::vector<const char*>& texts, std::vector<int>& atoms) {
    int table = ST_CreStrTab();
    for (const char* text : texts) atoms.push_back(ST_AddStrTab(table, text));
    HGLOBAL image = ST_WriteMemStrTab(table);
    ST_FreeStrTab(table);
    const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(image));
    Bytes strings(bytes, bytes + GlobalSize(image));
    GlobalUnlock(image);
    GlobalFree(image);

    Stream16 s;
    s.raw(Bytes{'S', 'k', 'e', 't', 'c', 'h', '2'});
    s.u32(0xF0F0F0F0).u32(DWORD(strings.size())).raw(strings);
    Bytes info(DM_INFO_SIZE);
    put16(info, 0, 3), put16(info, 2, 1);
    std::strcpy(reinterpret_cast<char*>(info.data() + 4), "Sketch");
    s.str("$$$RECSTO$$$").u16(100).str("ZDM").u16(1).segment(DM_INFO_SIZE, 1, info, false);
    return s;
}

// The 16-bit header: bytes 0 to 69 as today, the rest at their 16-bit places.
inline Bytes header16(const BYTE* defaults) {
    Bytes h(defaults, defaults + 70);
    h.resize(141);
    std::memcpy(h.data(), "Sketch16", 8);
    put32(h, hdr::kCurrentLayer, layerId(1));
    put16(h, 70, 12);                                                        // logical pick distance
    put16(h, 72, 1), put16(h, 74, 2), put16(h, 76, 3), put16(h, 78, 4);     // selection rectangle
    put16(h, 88, -7), put16(h, 90, 8);                                       // window origin
    put16(h, 92, 32000), put16(h, 94, 32000);                                // window extent
    put16(h, 96, 0), put16(h, 98, 500);                                      // viewport origin
    put16(h, 100, 500), put16(h, 102, -500);                                 // viewport extent
    put16(h, 130, -100), put16(h, 132, 2000), put16(h, 134, 3000), put16(h, 136, -50); // work area
    h[139] = 1;                                                              // work constraint
    return h;
}

// The header of header16 after the widening: each field at its 32-bit place.
inline void expectWidenedHeader(const BYTE* h) {
    EXPECT_STREQ(reinterpret_cast<const char*>(h), "SKTCH32");
    EXPECT_EQ(getU16(h + hdr::kPickLogical), 12u);
    EXPECT_EQ(getRect(h + hdr::kSelectRect).right, 3);
    EXPECT_EQ(getPoint(h + hdr::kWindowOrg).x, -7);
    EXPECT_EQ(getPoint(h + hdr::kWindowExt).x, 32000);
    EXPECT_EQ(getPoint(h + hdr::kViewportExt).y, -500);
    RECT work = getRect(h + hdr::kWorkArea);
    EXPECT_EQ(work.left, -100);
    EXPECT_EQ(work.top, 2000);
    EXPECT_EQ(work.right, 3000);
    EXPECT_EQ(work.bottom, -50);
    EXPECT_EQ(h[hdr::kWorkConstraint], 1);
    EXPECT_EQ(getU32(h + hdr::kCurrentLayer), layerId(1));
}

inline HGLOBAL blockOf(const Bytes& bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
}

inline std::vector<DWORD> idsOf(WORD zone, WORD type) {
    std::vector<DWORD> ids;
    for (DWORD id = 0; DM_RECNxt(zone, type, id, &id) == 0 && id;) ids.push_back(id);
    return ids;
}

} // namespace stream16
