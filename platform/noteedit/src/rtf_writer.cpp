// Writing the document as RTF. Other readers open it: a font table, a code page, tables
// as rows of cells with their right edges, pictures as device-independent bitmaps in hex.
// Reading what is written gives the same document back (rtf_reader.cpp keeps every part
// this writes), so a content block goes through the editor unchanged.
#include <cstdio>

#include "rtf.h"

namespace noteedit {

namespace {

constexpr const char* header =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
    "\\viewkind4\\uc1\\f0\\fs20\r\n";
constexpr size_t hexBytesPerLine = 64;
constexpr int twipsPerPixelAt96Dpi = 15;

void putText(std::string& out, const std::string& text)
{
    for (unsigned char c : text) {
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += char(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c < 0x20 || c >= 0x80) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
}

void putRuns(std::string& out, const std::vector<Run>& runs)
{
    for (const Run& r : runs) {
        if (r.bold) out += "{\\b ";
        putText(out, r.text);
        if (r.bold) out += "}";
    }
}

void putRow(std::string& out, const Paragraph& row)
{
    out += "\\trowd\\trgaph108";
    long right = 0;
    for (const Cell& c : row.cells) {
        if (c.bottomBorderTwips > 0) out += "\\clbrdrb\\brdrs\\brdrw" + std::to_string(c.bottomBorderTwips);
        right += c.widthTwips;
        out += "\\cellx" + std::to_string(right);
    }
    out += "\r\n\\pard\\intbl ";
    for (const Cell& c : row.cells) {
        putRuns(out, c.runs);
        out += "\\cell ";
    }
    out += "\\row\r\n\\pard ";
}

void putPicture(std::string& out, const Picture& picture)
{
    out += "{\\pict\\dibitmap0\\picw" + std::to_string(picture.width) + "\\pich" + std::to_string(picture.height) +
           "\\picwgoal" + std::to_string(picture.width * twipsPerPixelAt96Dpi) + "\\pichgoal" +
           std::to_string(picture.height * twipsPerPixelAt96Dpi) + "\r\n";
    static const char digits[] = "0123456789abcdef";
    for (size_t i = 0; i < picture.packedDib.size(); ++i) {
        out += digits[picture.packedDib[i] >> 4];
        out += digits[picture.packedDib[i] & 15];
        if (i % hexBytesPerLine == hexBytesPerLine - 1) out += "\r\n";
    }
    out += "}\\par\r\n";
}

} // namespace

std::string writeRtf(const Document& document)
{
    if (document.empty()) return {};
    std::string out = header;
    out += "\\pard ";
    for (const Paragraph& p : document.paragraphs) {
        if (p.pageBreakBefore) out += "\\page ";
        switch (p.kind) {
        case Paragraph::Kind::Text:
            putRuns(out, p.runs);
            out += "\\par\r\n";
            break;
        case Paragraph::Kind::Row: putRow(out, p); break;
        case Paragraph::Kind::Picture: putPicture(out, p.picture); break;
        }
    }
    out += "}\r\n";
    return out;
}

} // namespace noteedit
