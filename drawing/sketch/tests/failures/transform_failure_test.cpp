// Transformations of several objects that run out of memory part way. This program puts
// its own `_MEM_Alloc` and `_MEM_ReAlloc` in front of the memory guard's (the libraries
// find the program's definitions first), so that every allocation from a chosen one on
// fails; the transformation must then leave every object as it was.
#include <dlfcn.h>

#include <cstdio>

#include "bitmaps.h"
#include "dib.h"
#include "memguard/memguard.h"
#include "selection.h"
#include "sample_objects.h"
#include "sketch_fixture.h"
#include "symbols.h"
#include "texts.h"

using namespace sketch;

namespace {

// Allocations still allowed before they start failing; negative: none fails.
long allowedAllocations = -1;

bool allocationRefused() {
    if (allowedAllocations < 0) return false;
    if (allowedAllocations == 0) return true;
    --allowedAllocations;
    return false;
}

} // namespace

extern "C" HGLOBAL _MEM_Alloc(UINT flags, DWORD bytes, const char* file, int line) {
    static auto next = reinterpret_cast<decltype(&_MEM_Alloc)>(dlsym(RTLD_NEXT, "_MEM_Alloc"));
    return allocationRefused() ? nullptr : next(flags, bytes, file, line);
}

extern "C" HGLOBAL _MEM_ReAlloc(HGLOBAL h, DWORD bytes, UINT flags, const char* file, int line) {
    static auto next = reinterpret_cast<decltype(&_MEM_ReAlloc)>(dlsym(RTLD_NEXT, "_MEM_ReAlloc"));
    return allocationRefused() ? nullptr : next(h, bytes, flags, file, line);
}

namespace {

// Objects of every kind that a transformation changes differently, all selected, in this
// display order: the first ones need no memory to move, the bitmap (turned into a new
// block) and the symbol of a private generic symbol (its graphics rebuilt) do.
void fill(WORD drawing) {
    BYTE* h = headerOf(drawing);
    addSampleShapes(drawing, h, "turned");
    auto bytes = samplePicture(3, 2, -1);
    HGLOBAL dib = DIB_FromMemory(DWORD(bytes.size()), bytes.data(), FALSE);
    RECT where{200, 300, 260, 260};
    IG_BmpCreate(drawing, h, &where, &dib);
    WORD scratch = newDrawing(FALSE);
    IG_SegCreate(scratch, headerOf(scratch), kSamplePolyline);
    WORD block = WORD(EG_VCompactCreate(scratch, nullptr, 0));
    freeDrawing(scratch);
    POINT place{-300, 40};
    IG_SymbCreate(drawing, h, "", "private", &place, 1.0, 1.0, 0, block);
    DWORD handle = block;
    EG_VCompactFree(&handle);
    forEachObject(drawing, 0xFFFFFFFF, [&](DWORD, DWORD id) { return IG_ListSelPutObj(drawing, h, id, nullptr) == 0; });
}

std::string hex(const BYTE* p, size_t n) {
    std::string out;
    char two[3];
    for (size_t i = 0; i < n; ++i) std::snprintf(two, sizeof two, "%02x", p[i]), out += two;
    return out;
}

// Everything a transformation may change, without the handles of blocks (a restored
// bitmap or graphics block is a copy of the one before).
std::string describe(WORD drawing) {
    BYTE* h = headerOf(drawing);
    std::string out = hex(h + hdr::kSelectRect, 32) + " " + hex(h + hdr::kExtent, 32) + "\n";
    forEachObject(drawing, 0xFFFFFFFF, [&](DWORD, DWORD id) {
        BYTE image[kObjectBufferSize] = {};
        readRecord(drawing, id, image);
        int type = idType(id);
        if (type == kBmp) {
            HGLOBAL dib = dibHandle(getU32(image + kBmpMemory));
            putU32(image + kBmpMemory, 0);
            const BYTE* bits = static_cast<const BYTE*>(_MEM_Lock(dib, MEM_HERE));
            out += "bitmap " + hex(bits, _MEM_Size(dib, MEM_HERE)) + " ";
            _MEM_Unlock(dib, MEM_HERE);
        }
        if (type == kSym) {
            DWORD generic = 0;
            WORD graphics = 0;
            privateGraphicsOf(drawing, id, &generic, &graphics);
            const BYTE* p = static_cast<const BYTE*>(SG_GetBlkAdr(graphics, 1));
            out += "graphics " + (p ? hex(p + 4, getU32(p + 4) - 4) : std::string("none")) + " ";
            SG_UnlockSeg(graphics);
        }
        out += std::to_string(id) + " " + hex(image, kObjectBufferSize);
        std::vector<POINT> points;
        if ((type == kPll || type == kPgn) && readVertices(drawing, id, points))
            for (const POINT& p : points) out += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        out += "\n";
        return true;
    });
    DM_Unlock(drawing);
    return out;
}

struct Case {
    const char* name;
    int (*run)(WORD drawing);
};

const Case kCases[] = {
    {"rotated about a centre", [](WORD d) { POINT c{10, -20}; return EG_Rotate90SelectObject(d, nullptr, &c); }},
    {"resized about a point", [](WORD d) { POINT p{5, 5}; return EG_ResizeSelectObject(d, nullptr, &p, 2.0); }},
    {"mirrored, turned and moved",
     [](WORD d) { return EG_TransformSelectObject(d, nullptr, -1.0, 1.0, 2700, 100, -100, 0); }},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class TransformFailure : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(TransformFailure, LeavesEveryObjectAsItWasWhenMemoryRunsOut) {
    const Case& c = GetParam();
    std::string expected;
    {
        WORD drawing = newDrawing(FALSE);
        fill(drawing);
        ASSERT_EQ(c.run(drawing), 1) << c.name;
        expected = describe(drawing);
        freeDrawing(drawing);
    }
    int refused = 0;
    for (long allowed = 0; allowed < 400; ++allowed) {
        WORD drawing = newDrawing(FALSE);
        fill(drawing);
        std::string before = describe(drawing);
        allowedAllocations = allowed;
        int result = 0;
        tracesOf([&] { result = c.run(drawing); });
        allowedAllocations = -1;
        std::string after = describe(drawing);
        freeDrawing(drawing);
        if (result == 1) {
            EXPECT_EQ(after, expected) << c.name << ": succeeded after " << allowed << " allocations";
            break;
        }
        ++refused;
        ASSERT_EQ(after, before) << c.name << ": failed after " << allowed << " allocations";
    }
    // Failures at several points: before the first object moved and after some did.
    EXPECT_GE(refused, 3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TransformFailure, ::testing::ValuesIn(kCases));
