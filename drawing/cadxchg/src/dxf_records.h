// The group-code records of the entities the export writes, and their number format.
#pragma once

#include <string>

#include "cadxchg_internal.h"

namespace cadxchg {

// Appends v with `decimals` decimals; values within the context's resolution of 0 are 0.
void appendNumber(std::string& out, double v, int decimals, double resolution);

struct Point2 { double x, y; };

enum class TextKind { Text, Attdef, Attrib };

struct TextRecord {
    std::string layer;
    int colour = 7;
    Point2 at{0, 0};
    double height = 0, rotation = 0;
    std::string text, controlCode;
    double widthFactor = 1, oblique = 0;
    std::string style;
    int justification = 0;
    Point2 alignment{0, 0};
    std::string tag, prompt;  // attributes only
    int attributeFlags = 0;
};

// Each writer appends one record to a slot; 0, or 1 when the write failed.
class RecordWriter {
public:
    RecordWriter(ExportContext& c, int slot) : c_(c), slot_(slot) {}
    int block(const std::string& layer, const std::string& name, int flags, Point2 base);
    int endBlock(const std::string& layer);
    int insert(const std::string& layer, const std::string& name, Point2 at, double xScale, double yScale,
               double rotation, bool attributesFollow);
    int line(const std::string& layer, int colour, Point2 a, Point2 b);
    int circle(const std::string& layer, const std::string& lineType, int colour, Point2 centre, double radius);
    int polyline(const std::string& layer, const std::string& lineType, int colour, int flags, double width);
    int vertex(const std::string& layer, Point2 p, double bulge);
    int seqEnd(const std::string& layer);
    int solid(const std::string& layer, int colour, const Point2 corners[4]);
    int text(TextKind kind, const TextRecord& t);

private:
    int flush();
    void group(const char* code, const std::string& value);
    void group(const char* code, int value);
    void number(const char* code, double v, int decimals);
    void number(const char* code, double v) { number(code, v, c_.decimals); }
    void point(int n, Point2 p);

    ExportContext& c_;
    int slot_;
    std::string out_;
};

} // namespace cadxchg
