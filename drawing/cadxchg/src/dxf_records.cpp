// Entity records in DXF group codes, one "code\nvalue\n" pair at a time, with the number
// format of the export: a fixed count of decimals, values within the resolution written
// as 0, rounding to the nearest last decimal.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dxf_records.h"
#include "translation_rules.h"
#include "work_files.h"

namespace cadxchg {

void appendNumber(std::string& out, double v, int decimals, double resolution) {
    if (!(std::fabs(v) > resolution)) v = 0;  // NaN too
    static const double powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (decimals < 0) decimals = 0;
    double scaled = decimals <= 8 ? std::fabs(v) * powers[decimals] : INFINITY;
    if (!(scaled < 9e15)) {  // beyond exact integers: let the C library round
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals > 30 ? 30 : decimals, std::isfinite(v) ? v : 0.0);
        out += buffer;
        return;
    }
    uint64_t units = uint64_t(std::llround(scaled));
    if (v < 0 && units) out += '-';
    uint64_t whole = units, fraction = 0, divisor = 1;
    for (int i = 0; i < decimals; ++i) divisor *= 10;
    whole = units / divisor;
    fraction = units % divisor;
    char digits[24];
    int n = 0;
    do digits[n++] = char('0' + whole % 10); while (whole /= 10);
    while (n) out += digits[--n];
    if (decimals == 0) return;
    out += '.';
    char tail[16];
    for (int i = decimals - 1; i >= 0; --i, fraction /= 10) tail[i] = char('0' + fraction % 10);
    out.append(tail, decimals);
}

int RecordWriter::flush() {
    int result = DXFFILE_WriteText(c_, slot_, out_.data(), out_.size());
    out_.clear();
    return result;
}

void RecordWriter::group(const char* code, const std::string& value) {
    out_ += code;
    out_ += '\n';
    // A control character would end the value's line or be read as one: a reader would
    // take the rest for group codes. Texts come here already split into lines; a tag, a
    // prompt or a name that still holds one loses it, and the export says so.
    if (std::none_of(value.begin(), value.end(), isControlCharacter)) {
        out_ += value;
    } else {
        std::string kept = value;
        dropControlCharacters(kept);
        out_ += kept;
        count(c_, kControlCharacters);
    }
    out_ += '\n';
}

void RecordWriter::group(const char* code, int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    group(code, std::string(buffer));
}

void RecordWriter::number(const char* code, double v, int decimals) {
    out_ += code;
    out_ += '\n';
    appendNumber(out_, v, decimals, c_.resolution);
    out_ += '\n';
}

// Groups 1n and 2n: the n-th point (0 the first).
void RecordWriter::point(int n, Point2 p) {
    static const char* xs[] = {"10", "11", "12", "13"};
    static const char* ys[] = {"20", "21", "22", "23"};
    number(xs[n], p.x);
    number(ys[n], p.y);
}

int RecordWriter::block(const std::string& layer, const std::string& name, int flags, Point2 base) {
    out_ += "0\nBLOCK\n";
    group("8", layer);
    group("2", name);
    group("70", flags);
    point(0, base);
    return flush();
}

int RecordWriter::endBlock(const std::string& layer) {
    out_ += "0\nENDBLK\n";
    group("8", layer);
    return flush();
}

int RecordWriter::insert(const std::string& layer, const std::string& name, Point2 at, double xScale, double yScale,
                         double rotation, bool attributesFollow) {
    out_ += "0\nINSERT\n";
    group("8", layer);
    if (attributesFollow) out_ += "66\n1\n";
    group("2", name);
    point(0, at);
    number("41", xScale, 6);
    number("42", yScale, 6);
    number("50", rotation, 2);
    return flush();
}

int RecordWriter::line(const std::string& layer, int colour, Point2 a, Point2 b) {
    out_ += "0\nLINE\n";
    group("8", layer);
    group("62", colour);
    point(0, a);
    point(1, b);
    return flush();
}

int RecordWriter::circle(const std::string& layer, const std::string& lineType, int colour, Point2 centre,
                         double radius) {
    out_ += "0\nCIRCLE\n";
    group("8", layer);
    if (!lineType.empty()) group("6", lineType);
    group("62", colour);
    point(0, centre);
    number("40", radius);
    return flush();
}

int RecordWriter::polyline(const std::string& layer, const std::string& lineType, int colour, int flags,
                           double width) {
    out_ += "0\nPOLYLINE\n";
    group("8", layer);
    if (!lineType.empty()) group("6", lineType);
    group("62", colour);
    out_ += "66\n1\n";
    point(0, {0, 0});
    if (flags) group("70", flags);
    if (width != 0) {
        number("40", width, 2);
        number("41", width, 2);
    }
    return flush();
}

int RecordWriter::vertex(const std::string& layer, Point2 p, double bulge) {
    out_ += "0\nVERTEX\n";
    group("8", layer);
    point(0, p);
    if (bulge != 0) number("42", bulge, 6);
    return flush();
}

int RecordWriter::seqEnd(const std::string& layer) {
    out_ += "0\nSEQEND\n";
    group("8", layer);
    return flush();
}

int RecordWriter::solid(const std::string& layer, int colour, const Point2 corners[4]) {
    out_ += "0\nSOLID\n";
    group("8", layer);
    group("62", colour);
    for (int i = 0; i < 4; ++i) point(i, corners[i]);
    return flush();
}

int RecordWriter::text(TextKind kind, const TextRecord& t) {
    out_ += kind == TextKind::Text ? "0\nTEXT\n" : kind == TextKind::Attdef ? "0\nATTDEF\n" : "0\nATTRIB\n";
    group("8", t.layer);
    group("62", t.colour);
    point(0, t.at);
    number("40", t.height);
    number("50", t.rotation, 2);
    group("1", t.controlCode + t.text + t.controlCode);
    if (kind != TextKind::Text) {
        group("2", t.tag);
        if (kind == TextKind::Attdef) group("3", t.prompt);
        group("70", t.attributeFlags);
    }
    if (t.widthFactor != 1) number("41", t.widthFactor, 6);
    if (t.oblique != 0) number("51", t.oblique, 6);
    if (!t.style.empty()) group("7", t.style);
    if (t.justification) {
        group("72", t.justification);
        point(1, t.alignment);
    }
    return flush();
}

} // namespace cadxchg
