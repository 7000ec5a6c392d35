// The A/B master's front (see product_drawing.h).
#include "product_drawing.h"

#include <cstdio>

namespace install {
namespace {

struct Rectangle {
    double left, bottom, right, top;
};

struct Label {
    double x, y, height;
    const char* text;
};

// The module seen from the front: 45 mm wide, 120 mm high.
constexpr Rectangle kOutlines[] = {
    {0, 0, 45, 120},      // housing
    {7.5, 70, 37.5, 95},  // display window
    {5, 102, 40, 114},    // upper terminal block
    {5, 6, 40, 18},       // lower terminal block
};
constexpr Label kLabels[] = {{7.5, 56, 5, "Z2-M30"}, {7.5, 46, 3.5, "AS-i A/B"}};

std::string pair(int code, const std::string& value) { return std::to_string(code) + "\n" + value + "\n"; }

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string point(int code, double x, double y)
{
    return pair(code, number(x)) + pair(code + 10, number(y)) + pair(code + 20, number(0));
}

std::string line(double x1, double y1, double x2, double y2)
{
    return pair(0, "LINE") + pair(8, "0") + point(10, x1, y1) + point(11, x2, y2);
}

std::string header()
{
    return pair(0, "SECTION") + pair(2, "HEADER") + pair(9, "$ACADVER") + pair(1, "AC1009") + pair(9, "$INSBASE") +
           point(10, 0, 0) + pair(9, "$EXTMIN") + point(10, 0, 0) + pair(9, "$EXTMAX") + point(10, 45, 120) +
           pair(0, "ENDSEC");
}

// The tables a reader looks the entities' layer, line type and text style up in.
std::string tables()
{
    return pair(0, "SECTION") + pair(2, "TABLES") +
           pair(0, "TABLE") + pair(2, "LTYPE") + pair(70, "1") +
           pair(0, "LTYPE") + pair(2, "CONTINUOUS") + pair(70, "0") + pair(3, "Solid line") + pair(72, "65") +
           pair(73, "0") + pair(40, number(0)) + pair(0, "ENDTAB") +
           pair(0, "TABLE") + pair(2, "LAYER") + pair(70, "1") +
           pair(0, "LAYER") + pair(2, "0") + pair(70, "0") + pair(62, "7") + pair(6, "CONTINUOUS") +
           pair(0, "ENDTAB") +
           pair(0, "TABLE") + pair(2, "STYLE") + pair(70, "1") +
           pair(0, "STYLE") + pair(2, "STANDARD") + pair(70, "0") + pair(40, number(0)) + pair(41, number(1)) +
           pair(50, number(0)) + pair(71, "0") + pair(42, number(2.5)) + pair(3, "txt") + pair(4, "") +
           pair(0, "ENDTAB") + pair(0, "ENDSEC");
}

} // namespace

std::string MasterFrontDrawing()
{
    std::string entities = pair(0, "SECTION") + pair(2, "ENTITIES");
    for (const Rectangle& r : kOutlines)
        entities += line(r.left, r.bottom, r.right, r.bottom) + line(r.right, r.bottom, r.right, r.top) +
                    line(r.right, r.top, r.left, r.top) + line(r.left, r.top, r.left, r.bottom);
    for (const Label& l : kLabels)
        entities += pair(0, "TEXT") + pair(8, "0") + point(10, l.x, l.y) + pair(40, number(l.height)) +
                    pair(1, l.text) + pair(7, "STANDARD");
    entities += pair(0, "ENDSEC");
    return header() + tables() + entities + pair(0, "EOF");
}

} // namespace install
