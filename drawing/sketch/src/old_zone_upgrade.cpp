// Drawings of 16-bit data zones: a compact zone first gets the field descriptors of its
// 16-bit layout so that it can be carried over by names; after the carry-over every
// 16-bit rectangle and point landed in the first half of its 32-bit field and is widened
// in place (signed), and the header's fields move from their 16-bit to their 32-bit places.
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

// Where each field of the extended form sits in a 16-bit record: the object head is a
// rectangle of four 16-bit values and the flags word (10 bytes), a point is 4 bytes.
struct Placement16 {
    const char* name;
    WORD offset, length;
};

constexpr Placement16 kPlacements16[] = {
    {"sEgNom", 0, 10},   {"etSeTet", 0, 10},  {"bySeCTr", 10, 1},  {"bySeTTr", 11, 1},  {"hpSePt1", 12, 4},
    {"hpSePt2", 16, 4},  {"etPlTet", 0, 10},  {"byPlCTr", 10, 1},  {"byPlTTr", 11, 1},  {"byPlTyp", 12, 1},
    {"etPgTet", 0, 10},  {"byPgCTr", 10, 1},  {"byPgTTr", 11, 1},  {"byPgCBr", 12, 1},  {"byPgTBr", 13, 1},
    {"byPgTyp", 14, 1},  {"etArTet", 0, 10},  {"byArCTr", 10, 1},  {"byArTTr", 11, 1},  {"hpArDeb", 12, 4},
    {"hpArFin", 16, 4},  {"doArTg4", 20, 8},  {"etElTet", 0, 10},  {"byElCTr", 10, 1},  {"byElTTr", 11, 1},
    {"byElCBr", 12, 1},  {"byElTBr", 13, 1},  {"etTxTet", 0, 10},  {" wTxTxt", 10, 2},  {"hpTxPnt", 12, 4},
    {"dwTxSty", 16, 4},  {"flTxExp", 20, 4},  {" lTxHgt", 24, 4},  {"shTxAng", 28, 2},  {"byTxCol", 30, 1},
    {"dwTxCar", 31, 4},  {"etSyTet", 0, 10},  {"doSyAlx", 10, 8},  {"doSyAly", 18, 8},  {"shSyRot", 26, 2},
    {"hpSyPnt", 28, 4},  {"dwSyCar", 32, 4},  {"hrSyGra", 36, 8},  {"hlSgGra", 0, 2},   {" wSgLib", 42, 2},
    {" wAgLib", 40, 2},  {"hpVxPnt", 0, 4},   {" sCaNom", 0, 40},  {"hgBmMem", 10, 4},
};

const Placement16* placement16(const char* name) {
    for (const Placement16& p : kPlacements16)
        if (std::strcmp(p.name, name) == 0) return &p;
    return nullptr;
}

// The 16-bit object head keeps its flags word after the rectangle; the 32-bit one after
// the wider rectangle.
constexpr int kHeadFlags16 = 8;

struct Widening {
    int type;
    bool head;     // starts with an object head (rectangle and flags word)
    int rects[2];  // offsets, -1 for none
    int points[2]; // offsets, -1 for none
};

// In the order the record types are walked.
constexpr Widening kWidenings[] = {
    {kSeg, true, {0, -1}, {20, 28}},   {kPll, true, {0, -1}, {-1, -1}},  {kPgn, true, {0, -1}, {-1, -1}},
    {kArc, true, {0, -1}, {20, 28}},   {kEll, true, {0, -1}, {-1, -1}},  {kTxt, true, {0, -1}, {20, -1}},
    {kSym, true, {0, 48}, {36, -1}},   {kVtx, false, {-1, -1}, {0, -1}}, {kBmp, true, {0, -1}, {-1, -1}},
};

bool widenRecords(WORD zone, const Widening& w) {
    BYTE image[kObjectBufferSize];
    DWORD id = 0;
    // Bounded by the count of records: a walk that does not end is a damaged zone.
    for (long left = DM_RECNbr(zone, WORD(w.type)); left >= 0; --left) {
        if (DM_RECNxt(zone, WORD(w.type), id, &id) != 0) return false;
        if (!id) return true;
        if (!readRecord(zone, id, image)) return false;
        // The flags word (the selection mark) came over inside the head's field, where the
        // wider rectangle will lie: it moves to its own place first.
        if (w.head) putU16(image + kHeadFlags, getU16(image + kHeadFlags16));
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

int IG_ConvCpt16toEtd32(WORD zone) {
    FieldDecl fields[kExtendedFieldCount];
    for (int i = 0; i < kExtendedFieldCount; ++i) {
        const Placement16* p = placement16(kExtendedFields[i].name);
        if (!p) return report(5000, 1), 0;
        fields[i] = kExtendedFields[i];
        fields[i].offset = p->offset, fields[i].length = p->length;
    }
    if (declareExtendedFields(zone, fields) != 0) return report(5000, 1), 0;
    return 1;
}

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
