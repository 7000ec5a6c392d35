// Very-compact graphics: a versioned byte stream of graphic objects in one memory segment
// of 4-byte blocks (the segment handle is the block's handle). Its header (62 bytes in
// version 2) holds the allocated, used and current sizes, the version and the objects and
// graphic rectangles; then layer markers (0xFF, 32-bit mask) and objects (type byte, the
// type's fields). Internal operations return 0 on success and trace "<name> : Refusé".
#pragma once

#include <string>
#include <vector>

#include "sketch_internal.h"

namespace sketch {

constexpr int kVcptHeaderSize = 62, kVcptOldHeaderSize = 30;
constexpr DWORD kVcptStep = 1024, kVcptLimit = 64512;
constexpr int kVcptTextArea = 300; // the text with its terminator
constexpr BYTE kVcptLayerMarker = 0xFF;
constexpr const char* kVcptSegmentType = "VERYCOMPACT Sketch32";
constexpr const char* kVcptFlatTag = "H_VCOMPACT";

// Version flags: bit 0 older version, bit 1 unusable, bit 2 16-bit points.
constexpr int kVcptOlder = 1, kVcptUnusable = 2, kVcptShortPoints = 4;

// The object buffer through which objects are read and written.
struct VcptObject {
    int type = 0;
    DWORD layer = 0;      // the mask of the object's layer
    DWORD lastLayer = 0;  // the mask of the last marker written
    RECT rect{};
    WORD flags = 0;
    BYTE lineType = 0, lineColour = 0, fillType = 0, fillColour = 0;
    int penWidth = 0;
    POINT p1{}, p2{};     // segment ends, arc start and end
    BYTE kind = 0;        // polyline kind bits, polygon kind
    std::vector<POINT> points;
    double tangent = 0;
    POINT at{};           // text
    DWORD style = 0;
    float expansion = 0.75f;
    LONG height = 0;
    short angle = 0;
    BYTE colour = 0;
    DWORD characteristic = 0;
    std::string text;
    DWORD bitmap = 0;       // bitmap handle
    DWORD bitmapOffset = 0; // where the handle sits in the block (0 when not read from one)
};

// Block operations.
int IG_VCptVersion(int version, int* headerSize);
int IG_VCptIsVCpt(WORD block);
WORD IG_VCptNew();
int IG_VCptFree(WORD* block);
WORD IG_VCptCopy(WORD block);
int IG_VCptIdentical(WORD first, WORD second);
DWORD IG_VCptMove(WORD block, int mode, LONG offset);
int IG_VCptExchange(WORD block, int flags, int direction, DWORD size, void* bytes);
int IG_VCptInflate(WORD block, const RECT* rect, int width, RECT* objects, RECT* graphic);
int IG_VCptTranRcGra(WORD block, const EgTransform* transform, RECT* out);
BYTE* IG_VCptGetPtr(WORD block);
// The version word and header size of a block; false when it is not one.
bool vcptVersion(WORD block, int* version, int* headerSize, int* flags);

// Objects.
int IG_VCptNextObject(WORD block, const EgTransform* transform, int flags, VcptObject& object);
int IG_VCptAppend_Obj(WORD block, const EgTransform* transform, VcptObject& object);
int IG_VCptAppendToVCpt(WORD target, WORD source, const EgTransform* transform);
int IG_VCptTransform(WORD block, const EgTransform* transform, const BYTE* lineType, const BYTE* lineColour,
                     const BYTE* fillType, const BYTE* fillColour);
// Rewinds the block to its first object.
void vcptRewind(WORD block);
// Calls visit(object) for every object of the block read with the transformation; false
// when the walk stopped on an error.
template <class Visit> bool forEachVcptObject(WORD block, const EgTransform* transform, Visit visit);

// Drawings.
WORD IG_VCptCreate(WORD zone, BYTE* header, const int* gridStep, WORD mode);
int IG_VCptAppendSketch(WORD zone, BYTE* header, WORD block, const EgTransform* transform, BOOL select, RECT* out);
int IG_VCptDraw(HDC dc, BOOL metafile, const BYTE* header, WORD block, DWORD layerMask, BOOL ghost, BOOL selected,
                const RECT* clip, const EgTransform* transform);

// Flattened blocks.
int IG_VCptToFlat(WORD device, WORD block);
WORD IG_VCptFromFlat(WORD device);
int IG_VCptUpdate(int version, WORD* block);

template <class Visit> bool forEachVcptObject(WORD block, const EgTransform* transform, Visit visit) {
    vcptRewind(block);
    VcptObject object;
    int version = 0, headerSize = 0, flags = 0;
    if (!vcptVersion(block, &version, &headerSize, &flags)) return false;
    for (;;) {
        int read = IG_VCptNextObject(block, transform, flags, object);
        if (read == 0) return true;
        if (read < 0) return false;
        if (!visit(object)) return false;
    }
}

} // namespace sketch

namespace sketch {
// A record image of an object of the buffer (colour before type, as in a drawing).
void vcptRecordImage(const VcptObject& object, BYTE* image, bool selected);
// Places an object by the transformation (when given) and sets its rectangle; false when
// its geometry cannot follow.
bool vcptPlace(VcptObject& object, const EgTransform* transform);
} // namespace sketch
