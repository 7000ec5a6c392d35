// Line objects, texts, attributes and symbol inserts as DXF entities.
#include <cmath>

#include "entities.h"
#include "translation_rules.h"

namespace cadxchg {

int EntityWriter::segment(const ObjectLook& look, POINT a, POINT b) {
    LineStyle style = lineStyle(c_, look.lineType);
    if (!style.drawn) return 0;
    std::string layer = layerName(c_, look.layerMask);
    RecordWriter w(c_, target_);
    if (w.line(layer, dxfColour(look.lineColour), dxf(a), dxf(b)) == 0) return 0;
    // A LINE that could not be written is tried once more as an open polyline.
    int failed = w.polyline(layer, style.dxfName, dxfColour(look.lineColour), 0, style.width);
    failed |= w.vertex(layer, dxf(a), 0);
    failed |= w.vertex(layer, dxf(b), 0);
    failed |= w.seqEnd(layer);
    if (!failed) return 0;
    count(c_, kSegments);
    MSG_Debug("%s : Error\n", "DXFENTS_Segment2");
    return 142;
}

int EntityWriter::polyline(const ObjectLook& look, const std::vector<POINT>& vertices, bool closed) {
    LineStyle style = lineStyle(c_, look.lineType);
    if (!style.drawn || vertices.size() < 2) return 0;
    if (vertices.size() == 2) {
        if (look.lineType == 6) {
            std::string layer = layerName(c_, look.layerMask);
            if (RecordWriter(c_, target_).line(layer, dxfColour(look.lineColour), dxf(vertices[0]), dxf(vertices[1])) == 0)
                return 0;
            count(c_, kSegments);
        } else {
            MSG_Debug("2 VERTEX mais trait (%d) au lieu de (%d)\n", look.lineType, 6);
        }
    }
    std::string layer = layerName(c_, look.layerMask);
    RecordWriter w(c_, target_);
    int failed = w.polyline(layer, style.dxfName, dxfColour(look.lineColour), closed ? 1 : 0, style.width);
    for (POINT p : vertices) failed |= w.vertex(layer, dxf(p), 0);
    failed |= w.seqEnd(layer);
    if (!failed) return 0;
    count(c_, kPolylines);
    MSG_Debug("%s : Error\n", "DXFENTS_Polyline");
    return 142;
}

int EntityWriter::arc(const ObjectLook& look, POINT start, POINT end, double bulge) {
    LineStyle style = lineStyle(c_, look.lineType);
    if (!style.drawn) return 0;
    std::string layer = layerName(c_, look.layerMask);
    RecordWriter w(c_, target_);
    int failed = w.polyline(layer, style.dxfName, dxfColour(look.lineColour), 0, style.width);
    failed |= w.vertex(layer, dxf(start), bulge);
    failed |= w.vertex(layer, dxf(end), bulge);
    failed |= w.seqEnd(layer);
    if (!failed) return 0;
    count(c_, kArcs);
    MSG_Debug("%s : Error\n", "DXFENTS_Arc");
    return 142;
}

namespace {

// The direction of a text's base line; exact for the quarter turns.
Point2 baseDirection(int angle) {
    switch (angle) {
    case 0: return {1, 0};
    case 900: return {0, 1};
    case 1800: return {-1, 0};
    case 2700: return {0, -1};
    default: return {std::cos(angle * 0.0017453292), std::sin(angle * 0.0017453292)};
    }
}

// The lines of a text go down by 5/3 of its height, the usual pitch of lines in drawings.
constexpr double kLinePitch = 5.0 / 3.0;

} // namespace

TextRecord EntityWriter::textRecord(const ObjectLook& look, const TextObject& t, int line) {
    TextRecord r;
    r.layer = layerName(c_, look.layerMask);
    r.colour = dxfColour(look.lineColour);
    r.style = "standard";
    r.widthFactor = 0.75;
    r.text = dxfTextString(t.text, oemTexts);
    r.height = t.height * c_.unitFactor;
    if (r.height == 0) r.height = 0.5;
    r.at = dxf(t.at);
    if (t.style & 0x100) r.controlCode = "%%u";
    if (t.style & 0x400) r.oblique = c_.unitFactor * 1.5;
    r.justification = t.style & 0x1000 ? 1 : t.style & 0x2000 ? 2 : 0;
    r.rotation = t.angle * 0.1;
    Point2 along = baseDirection(t.angle);
    if (line) {
        // Down from the first line, across the base line.
        double down = line * r.height * kLinePitch;
        r.at = {r.at.x + down * along.y, r.at.y - down * along.x};
    }
    if (r.justification) {
        // The alignment point is the line's point; the insertion point lies back along the
        // base line by the line's width (half of it when centred).
        double width = double(r.text.size()) * r.height * 0.75;
        if (r.justification == 1) width /= 2;
        r.alignment = r.at;
        r.at = {r.at.x - width * along.x, r.at.y - width * along.y};
    }
    return r;
}

int EntityWriter::text(const ObjectLook& look, const TextObject& t) {
    // A text of several lines is one TEXT per line; no control character reaches the file.
    bool cleaned = false;
    std::vector<std::string> lines = textLines(t.text, cleaned);
    if (cleaned) count(c_, kControlCharacters);
    TextObject line = t;
    for (size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].empty() && lines.size() > 1) continue;  // an empty line only takes its place
        line.text = lines[k];
        if (RecordWriter(c_, target_).text(TextKind::Text, textRecord(look, line, int(k))) == 0) continue;
        count(c_, kTexts);
        MSG_Debug("%s : Error\n", "DXFENTS_Texte");
        return 1;
    }
    return 0;
}

int EntityWriter::attribute(const ObjectLook& look, const AttributeText& a, bool definition) {
    // An attribute holds one value: the lines of a value of several are joined by a space.
    bool cleaned = false;
    std::vector<std::string> lines = textLines(a.text.text, cleaned);
    if (cleaned) count(c_, kControlCharacters);
    TextObject value = a.text;
    value.text.clear();
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (!value.text.empty()) value.text += ' ';
        value.text += line;
    }
    TextRecord r = textRecord(look, value, 0);
    r.tag = a.tag;
    r.prompt = definition ? a.prompt : "";
    r.attributeFlags = (a.characteristics & 0x10 ? 1 : 0) | (a.characteristics & 0x20 ? 2 : 0) |
                       (a.characteristics & 0x40 ? 4 : 0) | (a.characteristics & 0x80 ? 8 : 0);
    if (RecordWriter(c_, target_).text(definition ? TextKind::Attdef : TextKind::Attrib, r) == 0) return 0;
    count(c_, kAttributes);
    MSG_Debug("%s : Error\n", "DXFENTS_Attribut");
    return 151;
}

int EntityWriter::symbolInsert(const ObjectLook& look, const std::string& block, POINT at, double xScale,
                               double yScale, int angle, bool withAttributes) {
    // Whole degrees, towards zero, as the occurrence's angle is stored in tenths.
    return RecordWriter(c_, target_).insert(layerName(c_, look.layerMask), block, dxf(at), xScale, yScale,
                                            double(angle / 10), withAttributes) ? 142 : 0;
}

int EntityWriter::seqEnd(const ObjectLook& look) {
    return RecordWriter(c_, target_).seqEnd(layerName(c_, look.layerMask)) ? 142 : 0;
}

} // namespace cadxchg
