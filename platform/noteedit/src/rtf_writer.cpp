// Writing the document as RTF. Other readers open it: a font table, a code page, tables
// as rows of cells with their right edges, pictures as device-independent bitmaps in hex.
// Reading what is written gives the same document back (rtf_reader.cpp keeps every part
// this writes), so a content block goes through the editor unchanged.

#include "rtf.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace noteedit {

namespace {

constexpr const char* header =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
    "\\viewkind4\\uc1\\f0\\fs20\r\n";
constexpr size_t hexBytesPerLine = 64;
constexpr int twipsPerPixelAt96Dpi = 15;

// Bytes written as they are: printable ASCII other than the three RTF gives a meaning.
struct PlainBytes {
    bool plain[256] = {};
    constexpr PlainBytes()
    {
        for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '\\' && c != '{' && c != '}';
    }
};
constexpr PlainBytes plainBytes;

// Text with the characters RTF gives a meaning escaped; runs of plain characters are
// appended whole.
void putText(std::string& out, const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* plainFrom = begin;
    for (const char* p = begin; p < end; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (plainBytes.plain[c]) continue;
        out.append(plainFrom, size_t(p - plainFrom));
        plainFrom = p + 1;
        if (c == '\\' || c == '{' || c == '}') {
            const char escaped[2] = {'\\', char(c)};
            out.append(escaped, 2);
        } else if (c == '\t') {
            out += "\\tab ";
        } else {
            const char hex[4] = {'\\', '\'', digits[c >> 4], digits[c & 15]};
            out.append(hex, 4);
        }
    }
    out.append(plainFrom, size_t(end - plainFrom));
}

void putRuns(std::string& out, const std::vector<Run>& runs)
{
    for (const Run& r : runs) {
        if (r.bold) out.append("{\\b ", 4);
        putText(out, r.text);
        if (r.bold) out += '}';
    }
}

// A row's control words, gathered on the stack and appended to the text a few cells at a
// time: appending each word and number to the text on its own cost more than the row's
// text itself.
class ControlWords {
public:
    void word(std::string_view w)
    {
        std::memcpy(buffer_ + size_, w.data(), w.size());
        size_ += w.size();
    }
    void number(long value) { size_ = size_t(std::to_chars(buffer_ + size_, buffer_ + sizeof buffer_, value).ptr - buffer_); }
    // Room for one more cell's words (border, width and right edge: under 64 characters).
    void makeRoom(std::string& out)
    {
        if (size_ + 64 > sizeof buffer_) appendTo(out);
    }
    void appendTo(std::string& out)
    {
        out.append(buffer_, size_);
        size_ = 0;
    }

private:
    char buffer_[512];
    size_t size_ = 0;
};

void putRow(std::string& out, const Paragraph& row)
{
    ControlWords words;
    words.word("\\trowd\\trgaph108");
    long right = 0;
    for (const Cell& c : row.cells) {
        words.makeRoom(out);
        if (c.bottomBorderTwips > 0) {
            words.word("\\clbrdrb\\brdrs\\brdrw");
            words.number(c.bottomBorderTwips);
        }
        right += c.widthTwips;
        words.word("\\cellx");
        words.number(right);
    }
    words.word("\r\n\\pard\\intbl ");
    words.appendTo(out);
    for (const Cell& c : row.cells) {
        putRuns(out, c.runs);
        out.append("\\cell ", 6);
    }
    out.append("\\row\r\n\\pard ", 12);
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

void writeRtf(const Document& document, std::string& out)
{
    out.clear();
    if (document.empty()) return;
    // Room for the text and a line of control words per paragraph, so the text is
    // not copied as it grows.
    size_t estimate = 256;
    for (const Paragraph& p : document.paragraphs)
        estimate += 64 + size_t(p.length()) * 2 + 48 * p.cells.size() + p.picture.packedDib.size() * 2;
    out.reserve(estimate);
    out += header;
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
}

std::string writeRtf(const Document& document)
{
    std::string out;
    writeRtf(document, out);
    return out;
}

} // namespace noteedit
