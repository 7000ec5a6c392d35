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

TextRecord EntityWriter::textRecord(const ObjectLook& look, const TextObject& t) {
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
    if (r.justification) {
        // The alignment point is the text's point; the insertion point lies back along the
        // base line by the text's width (half of it when centred).
        double cosine, sine;
        switch (t.angle) {
        case 0: cosine = 1, sine = 0; break;
        case 900: cosine = 0, sine = 1; break;
        case 1800: cosine = -1, sine = 0; break;
        case 2700: cosine = 0, sine = -1; break;
        default: cosine = std::cos(t.angle * 0.0017453292), sine = std::sin(t.angle * 0.0017453292);
        }
        double width = double(r.text.size()) * r.height * 0.75;
        if (r.justification == 1) width /= 2;
        r.alignment = r.at;
        r.at = {r.at.x - width * cosine, r.at.y - width * sine};
    }
    return r;
}

int EntityWriter::text(const ObjectLook& look, const TextObject& t) {
    if (RecordWriter(c_, target_).text(TextKind::Text, textRecord(look, t)) == 0) return 0;
    count(c_, kTexts);
    MSG_Debug("%s : Error\n", "DXFENTS_Texte");
    return 1;
}

int EntityWriter::attribute(const ObjectLook& look, const AttributeText& a, bool definition) {
    TextRecord r = textRecord(look, a.text);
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
