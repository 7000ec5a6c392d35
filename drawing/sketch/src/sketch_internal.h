// What every part of the graphics engine shares: the library's instance (for its own
// texts), the failure report convention, the drawing schema's indexes, the byte layout of
// the header and object records, and little-endian access to those records.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>

#include "foundation/byte_io.h"
#include "recsto/recsto.h"
#include "tracer/tracer.h"

namespace sketch {

// This library's instance handle, received at load: traces look its texts up with it.
extern HINSTANCE instance;

// Traces a failure under `title` with message `message` and its arguments; gives the
// failure status 1 that internal operations pass on.
template <class... Args>
inline int report(UINT title, UINT message, Args... args) {
    return MSG_Err_FRS(instance, title, message, args...);
}

// Traces "<name> : Refusé" (the refusal line of the picture and very-compact routines)
// and gives 1.
inline int refuse(const char* name) {
    MSG_Debug("%s : Refus\xe9\n", name);
    return 1;
}

// ---- Schema of a drawing ------------------------------------------------------------
enum : WORD {
    kHdr = 2,
    kSeg = 4,
    kPll = 5,
    kPgn = 6,
    kArc = 7,
    kEll = 8,
    kTxt = 9,
    kSym = 10,
    kBmp = 11,
    kSyg = 14,
    kAtg = 15,
    kVtx = 16,
    kCal = 17,
    kRelPllVtx = 20,
    kRelPgnVtx = 21,
    kRelSygSym = 22,
    kRelAtgTxt = 23,
    kRelSymTxt = 24,
    kChainLayer = 25,
    kChainSelection = 26,
};

constexpr DWORD kHeaderId = 0x00010002;
constexpr int kHeaderSize = 213;
constexpr int kLayerSize = 44;
constexpr int kVertexSize = 8;
// Large enough for any object record (the symbol's 64 bytes is the largest).
constexpr int kObjectBufferSize = 64;
constexpr int kLayerCount = 32;

inline WORD idType(DWORD id) { return WORD(id & 0xFFFF); }
inline int idOccurrence(DWORD id) { return int(id >> 16); }
inline DWORD layerId(int n) { return DWORD(n) << 16 | kCal; }
inline bool isObjectType(int type) { return type >= kSeg && type <= kBmp; }
// Record size of an object type, 0 for anything else.
int objectRecordSize(int type);

// ---- Header record offsets ----------------------------------------------------------
namespace hdr {
constexpr int kTag = 0;
constexpr int kObjectCounter = 10;
constexpr int kSizeTable = 14;
constexpr int kCurrentLayer = 22;
constexpr int kVisibleMask = 26;
constexpr int kWidths = 30; // solid line types 6..15
constexpr int kModes34 = 41;
constexpr int kSelectLook = 42;
constexpr int kSelectColour = 43;
constexpr int kSelectLineType = 44;
constexpr int kPickPixels = 45;
constexpr int kLineColour = 46;
constexpr int kLineType = 47;
constexpr int kFillColour = 48;
constexpr int kFillType = 49;
constexpr int kTextStyle = 50;
constexpr int kTextAngle = 54;
constexpr int kTextColour = 56;
constexpr int kMode5 = 57;
constexpr int kPickLogical = 78;
constexpr int kSelectRect = 80;
constexpr int kGraphSelectRect = 96;
constexpr int kWindowOrg = 112;
constexpr int kWindowExt = 120;
constexpr int kViewportOrg = 128;
constexpr int kViewportExt = 136;
constexpr int kRealWindowOrg = 144;
constexpr int kRealWindowExt = 152;
constexpr int kStringTable = 160;
constexpr int kExtent = 162;
constexpr int kGraphExtent = 178;
constexpr int kWorkArea = 194;
constexpr int kModified = 210;
constexpr int kWorkConstraint = 211;
constexpr int kMode2 = 212;
} // namespace hdr

// Whether the drawing works in mode 4 (second bit of the modes 3 and 4 byte).
inline bool mode4(const BYTE* header) { return (header[hdr::kModes34] & 2) != 0; }

// ---- Object record offsets ----------------------------------------------------------
constexpr int kHeadRect = 0;
constexpr int kHeadFlags = 16;
constexpr WORD kSelectedFlag = 0x8000;
constexpr int kLineColourAt = 18; // segments, polylines, polygons, arcs, ellipses
constexpr int kLineTypeAt = 19;
constexpr int kFillColourAt = 20; // polygons, ellipses
constexpr int kFillTypeAt = 21;
constexpr int kPllKind = 20;
constexpr int kPgnKind = 22;
constexpr int kSegPoint1 = 20, kSegPoint2 = 28;
constexpr int kArcStart = 20, kArcEnd = 28, kArcTangent = 36;
constexpr int kTxtAtom = 18, kTxtPoint = 20, kTxtStyle = 28, kTxtExpansion = 32, kTxtHeight = 36, kTxtAngle = 40,
              kTxtColour = 42;
constexpr int kSymPlacement = 18, kSymGraphRect = 48;
constexpr int kSygGraphics = 0;
constexpr int kAtgLabel = 40;
constexpr int kCalName = 0, kCalMask = 40;

// Polyline kind bits and polygon kinds.
constexpr BYTE kPllClosed = 1, kPllThreePoints = 2;
constexpr BYTE kPgnGeneral = 1, kPgnThree = 3, kPgnRectangle = 5;

// ---- Little-endian record fields ----------------------------------------------------
inline int32_t getI32(const BYTE* p) { return int32_t(foundation::loadU32(p)); }
inline uint32_t getU32(const BYTE* p) { return foundation::loadU32(p); }
inline uint16_t getU16(const BYTE* p) { return foundation::loadU16(p); }
inline int16_t getI16(const BYTE* p) { return int16_t(foundation::loadU16(p)); }
inline void putU32(BYTE* p, uint32_t v) { foundation::storeU32(p, v); }
inline void putU16(BYTE* p, uint32_t v) { foundation::storeU16(p, uint16_t(v)); }
double getDouble(const BYTE* p);
void putDouble(BYTE* p, double v);
float getFloat(const BYTE* p);
void putFloat(BYTE* p, float v);
inline RECT getRect(const BYTE* p) { return RECT{getI32(p), getI32(p + 4), getI32(p + 8), getI32(p + 12)}; }
inline void putRect(BYTE* p, const RECT& r) {
    putU32(p, uint32_t(r.left)), putU32(p + 4, uint32_t(r.top)), putU32(p + 8, uint32_t(r.right)),
        putU32(p + 12, uint32_t(r.bottom));
}
inline POINT getPoint(const BYTE* p) { return POINT{getI32(p), getI32(p + 4)}; }
inline void putPoint(BYTE* p, const POINT& pt) { putU32(p, uint32_t(pt.x)), putU32(p + 4, uint32_t(pt.y)); }

inline bool isSelected(const BYTE* record) { return getU16(record + kHeadFlags) & kSelectedFlag; }
inline bool rectIsEmpty(const RECT& r) { return !r.left && !r.top && !r.right && !r.bottom; }
// Grows `acc` by `add` the way every union of the engine does (an all-zero rectangle is empty).
void unite(RECT& acc, const RECT& add);
void uniteInto(RECT* acc, const RECT& add);
// Unites `add` into the rectangle stored at `field` of a record.
void uniteField(BYTE* field, const RECT& add);

// A coordinate computed in floating point, truncated and kept within the 32-bit range
// (what cannot be represented, NaN included, never reaches a record as undefined).
inline LONG clampLong(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return LONG(-2147483647 - 1);
    return LONG(v);
}

// Whether a layer mask names exactly one layer.
inline bool isSingleBit(DWORD mask) { return mask && !(mask & (mask - 1)); }

// ---- Drawings -----------------------------------------------------------------------
// The header record of a drawing, locked until the zone is unlocked; null after Recsto traced.
BYTE* headerOf(WORD zone);

// An export's hold on a drawing: its header while it runs, the zone released on every path.
class DrawingAccess {
public:
    explicit DrawingAccess(WORD zone) : zone_(zone), header_(headerOf(zone)) {}
    ~DrawingAccess() {
        if (header_) DM_Unlock(zone_);
    }
    DrawingAccess(const DrawingAccess&) = delete;
    DrawingAccess& operator=(const DrawingAccess&) = delete;
    explicit operator bool() const { return header_ != nullptr; }
    BYTE* header() const { return header_; }
    WORD zone() const { return zone_; }

private:
    WORD zone_;
    BYTE* header_;
};

// The transformation record: scales, then quarter turns about the origin, then translation.
struct EgTransform {
    double xScale = 1.0;
    double yScale = 1.0;
    short angle = 0; // tenths of a degree
    LONG dx = 0;
    LONG dy = 0;
};
constexpr int kTransformSize = 26;
EgTransform readTransform(const BYTE* p);
void writeTransform(BYTE* p, const EgTransform& t);

} // namespace sketch
