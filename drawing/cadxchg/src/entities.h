// Graphic objects as DXF entities: each object of the drawing, once read, is handed over
// in drawing units with its attributes and written by these rules. Objects that cannot be
// written count their warning; only failures to write fail the section.
#pragma once

#include <string>
#include <vector>

#include "cadxchg_internal.h"
#include "dxf_records.h"

namespace cadxchg {

// Attributes of an object: line type and colour, fill type and colour (codes of the
// drawing) and its layer mask.
struct ObjectLook {
    int lineType = 6, lineColour = 10, fillType = 2, fillColour = 10;
    DWORD layerMask = 1;
};

struct TextObject {
    POINT at{0, 0};
    int height = 0;      // drawing units
    int angle = 0;       // tenths of a degree
    DWORD style = 0;     // 0x100 underlined, 0x400 italic, 0x1000 centred, 0x2000 right-aligned
    std::string text;    // Windows-1252
};

struct AttributeText {
    TextObject text;
    int characteristics = 0;  // 0x10, 0x20, 0x40, 0x80 give the flags 1, 2, 4, 8
    std::string tag, prompt;
};

// Writes the entities of objects into one target slot (the entities file, or a symbol's
// block file); blocks of fills go to the DXF file.
class EntityWriter {
public:
    EntityWriter(ExportContext& c, int target) : c_(c), target_(target) {}

    // 0, or the error that fails the section (142 for lines and arcs, 1 for the others).
    int segment(const ObjectLook& look, POINT a, POINT b);
    int polyline(const ObjectLook& look, const std::vector<POINT>& vertices, bool closed);
    // bulge: the tangent of a quarter of the arc's included angle.
    int arc(const ObjectLook& look, POINT start, POINT end, double bulge);
    int polygon(const ObjectLook& look, std::vector<POINT> vertices);
    int rectangle(const ObjectLook& look, const RECT& r);
    int ellipse(const ObjectLook& look, const RECT& r);
    // One TEXT per line of the text, each line down from the one before.
    int text(const ObjectLook& look, const TextObject& t);
    // An ATTDEF into a block, or an ATTRIB (prompt left empty) after an INSERT; the lines of
    // a value of several are joined by a space.
    int attribute(const ObjectLook& look, const AttributeText& a, bool definition);
    // A symbol occurrence's INSERT; attributes follow it when `withAttributes`.
    int symbolInsert(const ObjectLook& look, const std::string& block, POINT at, double xScale, double yScale,
                     int angle, bool withAttributes);
    int seqEnd(const ObjectLook& look);

    Point2 dxf(POINT p) const { return {p.x * c_.unitFactor, p.y * c_.unitFactor}; }
    ExportContext& context() { return c_; }
    int target() const { return target_; }

private:
    int outline(const ObjectLook& look, const std::vector<Point2>& points, int flags, const std::string& layer);
    int filledOutline(const ObjectLook& look, const std::vector<Point2>& points);
    int solidFill(const ObjectLook& look, const std::vector<Point2>& points, const std::string& layer);
    int hatchBlock(const ObjectLook& look, const std::vector<Point2>* polygon, const struct EllipseShape* ellipse,
                   const std::string& layer);
    int circle(const ObjectLook& look, Point2 centre, double radius, const std::string& layer);
    int ellipseShape(const ObjectLook& look, const struct EllipseShape& e, const std::string& layer);
    // The record of line `line` (0 the first) of a text.
    TextRecord textRecord(const ObjectLook& look, const TextObject& t, int line);

    ExportContext& c_;
    int target_;
};

} // namespace cadxchg
