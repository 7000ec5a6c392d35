// Widening a drawing carried over by names from a 16-bit data zone: every 16-bit
// rectangle and point landed in the first half of its 32-bit field and is widened in
// place (signed), and the header's fields move from their 16-bit to their 32-bit places.
#include <cstring>

#include "data_model.h"
#include "old_format.h"
#include "objects.h"

namespace sketch {
namespace {

LONG signed16(const BYTE* p) { return int16_t(getU16(p)); }

void widenPoint(BYTE* p) {
    LONG x = signed16(p), y = signed16(p + 2);
    putU32(p, DWORD(x)), putU32(p + 4, DWORD(y));
}

void widenRect(BYTE* p) {
    LONG v[4] = {signed16(p), signed16(p + 2), signed16(p + 4), signed16(p + 6)};
    for (int i = 0; i < 4; ++i) putU32(p + 4 * i, DWORD(v[i]));
}

// A 16-bit point or rectangle at `from` written as 32 bits at `to` (the header's moves,
// whose source and target may overlap).
void movePoint(BYTE* h, int from, int to) {
    BYTE p[8] = {};
    std::memcpy(p, h + from, 4);
    widenPoint(p);
    std::memcpy(h + to, p, 8);
}

void moveRect(BYTE* h, int from, int to) {
    BYTE r[16] = {};
    std::memcpy(r, h + from, 8);
    widenRect(r);
    std::memcpy(h + to, r, 16);
}

struct Widening {
    int type;
    int rects[2];  // offsets, -1 for none
    int points[2]; // offsets, -1 for none
};

// In the order the record types are walked.
constexpr Widening kWidenings[] = {
    {kSeg, {0, -1}, {20, 28}}, {kPll, {0, -1}, {-1, -1}}, {kPgn, {0, -1}, {-1, -1}}, {kArc, {0, -1}, {20, 28}},
    {kEll, {0, -1}, {-1, -1}}, {kTxt, {0, -1}, {20, -1}}, {kSym, {0, 48}, {36, -1}}, {kVtx, {-1, -1}, {0, -1}},
    {kBmp, {0, -1}, {-1, -1}},
};

bool widenRecords(WORD zone, const Widening& w) {
    BYTE image[kObjectBufferSize];
    DWORD id = 0;
    // Bounded by the count of records: a walk that does not end is a damaged zone.
    for (long left = DM_RECNbr(zone, WORD(w.type)); left >= 0; --left) {
        if (DM_RECNxt(zone, WORD(w.type), id, &id) != 0) return false;
        if (!id) return true;
        if (!readRecord(zone, id, image)) return false;
        for (int at : w.rects)
            if (at >= 0) widenRect(image + at);
        for (int at : w.points)
            if (at >= 0) widenPoint(image + at);
        if (!writeRecord(zone, id, image)) return false;
    }
    return false;
}

void moveHeader(BYTE* h) {
    h[210] = h[138], h[211] = h[139], h[212] = h[140];
    moveRect(h, 130, 194), moveRect(h, 122, 178), moveRect(h, 114, 162);
    BYTE word[2] = {h[112], h[113]};
    std::memset(h + 160, 0, 2), std::memcpy(h + 160, word, 2);
    const int points[][2] = {{108, 152}, {104, 144}, {100, 136}, {96, 128}, {92, 120}, {88, 112}};
    for (const auto& p : points) movePoint(h, p[0], p[1]);
    moveRect(h, 80, 96), moveRect(h, 72, 80);
    word[0] = h[70], word[1] = h[71];
    std::memcpy(h + 78, word, 2);
    std::memcpy(h + hdr::kTag, "SKTCH32", 8);
}

} // namespace

int IG_CommSkt16to32(WORD zone) {
    MSG_Debug("Sketch32 : Upgrading data to 32 bits...\n");
    bool ok = true;
    for (const Widening& w : kWidenings) ok = ok && widenRecords(zone, w);
    BYTE* header = ok ? headerOf(zone) : nullptr;
    if (header) {
        moveHeader(header);
        DM_Unlock(zone);
    }
    if (!header) {
        MSG_Debug("IG_CommSkt16to32 : Failed\n");
        return 0;
    }
    return 1;
}

} // namespace sketch
