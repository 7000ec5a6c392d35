// Reading RTF and plain text into the document. The RTF reader keeps text, bold,
// paragraphs, page breaks, table rows (cell widths and bottom borders; nested tables flatten
// into their outer cell) and device-independent-bitmap pictures; it passes over every
// other group and control word, so files of word processors (font, colour and style
// tables, document information, fields, \u escapes, pictures in other formats) read as
// their text. One pass, no recursion: any bytes end in a document.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include <codepage/windows1252.h>
#include "rtf.h"

namespace noteedit {

namespace {

constexpr int maxWordLetters = 32;
constexpr int maxDigits = 10;
constexpr int defaultCellTwips = 1440;
constexpr int defaultBorderTwips = 10;

struct GroupState {
    bool bold = false;
    bool skip = false;     // a destination whose text is not the document's
    bool picture = false;  // inside \pict
    int unicodeSkip = 1;   // \ucN: fallback characters after each \u
};

class RtfReader {
public:
    RtfReader(const char* data, size_t size) : p_(data), end_(data + size) {}
    Document read();

private:
    void controlWord(std::string_view name, bool hasNumber, long number);
    void controlSymbol(char c);
    void text(char c);
    // Plain characters [from, to) of the document's text, in the current style.
    void appendText(const char* from, const char* to);
    void endParagraph();
    void endCell();
    void endRow();
    void pushParagraph(Paragraph p);
    void endGroup();
    bool inTable() const { return inTable_; }

    const char* p_;
    const char* end_;
    std::vector<GroupState> stack_{GroupState{}};
    GroupState& state() { return stack_.back(); }
    bool groupJustOpened_ = false; // the next control word may name a destination
    bool starred_ = false;         // "\*" before the destination's name
    int pendingSkip_ = 0;          // fallback characters of a \u still to pass over
    Document doc_;
    Paragraph paragraph_;
    bool pendingPageBreak_ = false, afterPicture_ = false;
    // Tables.
    bool inTable_ = false;
    std::vector<Cell> cells_;
    Cell cell_;
    std::vector<int> cellRights_, cellBorders_;
    int borderUnderNextCell_ = 0;
    bool borderIsBottom_ = false;
    // The picture being read: hex digits, then bytes.
    bool pictureIsDib_ = false;
    std::vector<uint8_t> pictureBytes_;
    int pictureNibble_ = -1;
};

// The control words the reader acts on; every other word is passed over.
enum class Word {
    Unknown, SkippedDestination, Shppict, Bin, Pict, Dibitmap, Uc, U, B, Plain, Par, Line, Page, Tab, Intbl, Pard,
    Trowd, Clbrdrb, ClbrdrOther, Brdrw, Brdrnone, Cellx, Cell, Nestcell, Nestrow, Row,
    Emdash, Endash, Lquote, Rquote, Ldblquote, Rdblquote, Bullet,
};

Word lookup(std::string_view word)
{
    static const std::unordered_map<std::string_view, Word> words = {
        // Destinations whose content is not text of the document.
        {"fonttbl", Word::SkippedDestination}, {"colortbl", Word::SkippedDestination},
        {"stylesheet", Word::SkippedDestination}, {"info", Word::SkippedDestination},
        {"header", Word::SkippedDestination}, {"headerl", Word::SkippedDestination},
        {"headerr", Word::SkippedDestination}, {"headerf", Word::SkippedDestination},
        {"footer", Word::SkippedDestination}, {"footerl", Word::SkippedDestination},
        {"footerr", Word::SkippedDestination}, {"footerf", Word::SkippedDestination},
        {"footnote", Word::SkippedDestination}, {"fldinst", Word::SkippedDestination},
        {"object", Word::SkippedDestination}, {"nonshppict", Word::SkippedDestination},
        {"listtable", Word::SkippedDestination}, {"listoverridetable", Word::SkippedDestination},
        {"rsidtbl", Word::SkippedDestination}, {"filetbl", Word::SkippedDestination},
        {"revtbl", Word::SkippedDestination}, {"xmlnstbl", Word::SkippedDestination},
        {"themedata", Word::SkippedDestination}, {"latentstyles", Word::SkippedDestination},
        {"datastore", Word::SkippedDestination}, {"nonesttables", Word::SkippedDestination},
        {"pn", Word::SkippedDestination}, {"pntext", Word::SkippedDestination},
        {"bkmkstart", Word::SkippedDestination}, {"bkmkend", Word::SkippedDestination},
        // A starred destination that holds the document's own pictures.
        {"shppict", Word::Shppict},
        {"bin", Word::Bin}, {"pict", Word::Pict}, {"dibitmap", Word::Dibitmap}, {"uc", Word::Uc}, {"u", Word::U},
        {"b", Word::B}, {"plain", Word::Plain}, {"par", Word::Par}, {"line", Word::Line}, {"page", Word::Page},
        {"tab", Word::Tab}, {"intbl", Word::Intbl}, {"pard", Word::Pard}, {"trowd", Word::Trowd},
        {"clbrdrb", Word::Clbrdrb}, {"clbrdrt", Word::ClbrdrOther}, {"clbrdrl", Word::ClbrdrOther},
        {"clbrdrr", Word::ClbrdrOther}, {"brdrw", Word::Brdrw}, {"brdrnone", Word::Brdrnone},
        {"cellx", Word::Cellx}, {"cell", Word::Cell}, {"nestcell", Word::Nestcell}, {"nestrow", Word::Nestrow},
        {"row", Word::Row}, {"emdash", Word::Emdash}, {"endash", Word::Endash}, {"lquote", Word::Lquote},
        {"rquote", Word::Rquote}, {"ldblquote", Word::Ldblquote}, {"rdblquote", Word::Rdblquote},
        {"bullet", Word::Bullet},
    };
    const auto found = words.find(word);
    return found == words.end() ? Word::Unknown : found->second;
}

// Bytes that end a stretch of plain text.
struct TextStops {
    bool stops[256] = {};
    constexpr TextStops()
    {
        for (char c : {'\\', '{', '}', '\r', '\n'}) stops[static_cast<unsigned char>(c)] = true;
    }
};
constexpr TextStops textStops;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

Document RtfReader::read()
{
    while (p_ < end_) {
        const char c = *p_++;
        if (c == '{') {
            stack_.push_back(stack_.back());
            groupJustOpened_ = true;
            starred_ = false;
            pendingSkip_ = 0;
            continue;
        }
        if (c == '}') {
            endGroup();
            continue;
        }
        if (c == '\\') {
            if (p_ >= end_) break;
            if (isLetter(*p_)) {
                const char* start = p_;
                while (p_ < end_ && isLetter(*p_) && p_ - start < maxWordLetters) ++p_;
                const std::string_view word(start, size_t(p_ - start));
                bool negative = false, hasNumber = false;
                long number = 0;
                if (p_ < end_ && *p_ == '-') {
                    negative = true;
                    ++p_;
                }
                for (int digits = 0; p_ < end_ && isDigit(*p_); ++digits, ++p_)
                    if (digits < maxDigits) {
                        number = number * 10 + (*p_ - '0');
                        hasNumber = true;
                    }
                if (negative) number = -number;
                if (p_ < end_ && *p_ == ' ') ++p_;
                controlWord(word, hasNumber, number);
            } else {
                controlSymbol(*p_++);
            }
            continue;
        }
        groupJustOpened_ = false;
        if (c == '\r' || c == '\n') continue;
        if (pendingSkip_ == 0 && !state().picture && !state().skip) {
            // A stretch of plain text goes in whole.
            const char* stop = p_;
            while (stop < end_ && !textStops.stops[static_cast<unsigned char>(*stop)]) ++stop;
            appendText(p_ - 1, stop);
            p_ = stop;
            continue;
        }
        text(c);
    }
    // Text after the last \par is a paragraph of its own; an empty rest is none.
    if (!cells_.empty() || !cell_.runs.empty()) endRow();
    if (!paragraph_.runs.empty()) endParagraph();
    if (pendingPageBreak_ && !doc_.paragraphs.empty()) {
        // A page break at the very end starts an empty last page.
        Paragraph last;
        last.pageBreakBefore = true;
        doc_.paragraphs.push_back(last);
    }
    return std::move(doc_);
}

void RtfReader::endGroup()
{
    const GroupState leaving = state();
    if (stack_.size() > 1) stack_.pop_back();
    groupJustOpened_ = false;
    pendingSkip_ = 0;
    if (leaving.picture && !state().picture) {
        Picture picture;
        if (!leaving.skip && pictureIsDib_ && !inTable_ && pictureFromPackedDib(std::move(pictureBytes_), picture)) {
            if (!paragraph_.runs.empty()) endParagraph();
            Paragraph p;
            p.kind = Paragraph::Kind::Picture;
            p.picture = std::move(picture);
            pushParagraph(std::move(p));
            afterPicture_ = true;
        }
        pictureBytes_.clear();
        pictureIsDib_ = false;
        pictureNibble_ = -1;
    }
}

void RtfReader::pushParagraph(Paragraph p)
{
    p.pageBreakBefore = p.pageBreakBefore || pendingPageBreak_;
    pendingPageBreak_ = false;
    doc_.paragraphs.push_back(std::move(p));
}

void RtfReader::endParagraph()
{
    if (inTable_) {
        // A cell holds one paragraph: its paragraphs join with blanks.
        if (!cell_.runs.empty()) appendToRuns(cell_.runs, ' ', state().bold);
        return;
    }
    Paragraph done = std::move(paragraph_);
    paragraph_ = Paragraph{};
    pushParagraph(std::move(done));
}

void RtfReader::endCell()
{
    cells_.push_back(std::move(cell_));
    cell_ = Cell{};
}

void RtfReader::endRow()
{
    if (!cell_.runs.empty()) endCell();
    Paragraph row;
    row.kind = Paragraph::Kind::Row;
    int left = 0;
    for (size_t i = 0; i < cells_.size(); ++i) {
        Cell& c = cells_[i];
        if (i < cellRights_.size()) {
            c.widthTwips = std::max(cellRights_[i] - left, 0);
            left = cellRights_[i];
            c.bottomBorderTwips = cellBorders_[i];
        } else {
            c.widthTwips = defaultCellTwips;
        }
        row.cells.push_back(std::move(c));
    }
    cells_.clear();
    inTable_ = false;
    if (!row.cells.empty()) pushParagraph(std::move(row));
}

void RtfReader::controlWord(std::string_view name, bool hasNumber, long number)
{
    const bool opensGroup = groupJustOpened_;
    groupJustOpened_ = false;
    GroupState& s = state();
    const Word word = lookup(name);
    if (opensGroup && (word == Word::SkippedDestination || (starred_ && word != Word::Shppict))) {
        s.skip = true;
        starred_ = false;
        return;
    }
    starred_ = false;
    switch (word) {
    case Word::Bin: {
        // Binary data of the given length follows; it is passed over whole.
        const size_t n = hasNumber && number > 0 ? size_t(number) : 0;
        p_ += std::min(n, size_t(end_ - p_));
        return;
    }
    case Word::Pict:
        s.picture = true;
        pictureIsDib_ = false;
        pictureBytes_.clear();
        pictureNibble_ = -1;
        return;
    case Word::Uc: s.unicodeSkip = hasNumber ? int(std::clamp(number, 0L, 8L)) : 1; return;
    case Word::U:
        if (s.picture) return; // hex digits follow, not fallback characters
        if (!s.skip) {
            // A negative value is the upper half of the 16-bit range; a character the code
            // page lacks shows as a question mark.
            const long code = number < 0 ? number + 65536 : number;
            const int byte = codepage::windows1252Of(char32_t(std::clamp(code, 0L, 65535L)));
            text(byte < 0 ? '?' : char(byte));
        }
        pendingSkip_ = s.unicodeSkip;
        return;
    default: break;
    }
    if (s.picture) {
        if (word == Word::Dibitmap) pictureIsDib_ = true;
        return;
    }
    if (s.skip) return;
    switch (word) {
    case Word::B: s.bold = !hasNumber || number != 0; break;
    case Word::Plain: s.bold = false; break;
    case Word::Par:
    case Word::Line:
        if (afterPicture_ && paragraph_.runs.empty() && !inTable_) afterPicture_ = false;
        else endParagraph();
        break;
    case Word::Page:
        if (!inTable_ && !paragraph_.runs.empty()) endParagraph();
        pendingPageBreak_ = true;
        paragraph_.pageBreakBefore = false;
        break;
    case Word::Tab: text('\t'); break;
    case Word::Intbl: inTable_ = true; break;
    case Word::Pard: inTable_ = false; break;
    case Word::Trowd:
        cellRights_.clear();
        cellBorders_.clear();
        borderUnderNextCell_ = 0;
        borderIsBottom_ = false;
        break;
    case Word::Clbrdrb:
        borderIsBottom_ = true;
        borderUnderNextCell_ = defaultBorderTwips;
        break;
    case Word::ClbrdrOther: borderIsBottom_ = false; break;
    case Word::Brdrw:
        if (borderIsBottom_) borderUnderNextCell_ = hasNumber ? int(std::clamp(number, 0L, 1000L)) : defaultBorderTwips;
        break;
    case Word::Brdrnone:
        if (borderIsBottom_) borderUnderNextCell_ = 0;
        break;
    case Word::Cellx:
        cellRights_.push_back(int(std::clamp(number, 0L, 1L << 24)));
        cellBorders_.push_back(borderUnderNextCell_);
        borderUnderNextCell_ = 0;
        borderIsBottom_ = false;
        break;
    case Word::Cell:
        if (inTable_ || !cells_.empty()) {
            inTable_ = true;
            endCell();
        }
        break;
    case Word::Nestcell:
    case Word::Nestrow: text(' '); break;
    case Word::Row: endRow(); break;
    case Word::Emdash: text(char(0x97)); break;
    case Word::Endash: text(char(0x96)); break;
    case Word::Lquote: text(char(0x91)); break;
    case Word::Rquote: text(char(0x92)); break;
    case Word::Ldblquote: text(char(0x93)); break;
    case Word::Rdblquote: text(char(0x94)); break;
    case Word::Bullet: text(char(0x95)); break;
    default: break;
    }
}

void RtfReader::controlSymbol(char c)
{
    const bool opensGroup = groupJustOpened_;
    groupJustOpened_ = false;
    if (c == '*') {
        starred_ = opensGroup;
        groupJustOpened_ = opensGroup;
        return;
    }
    if (c == '\'') {
        int value = 0, digits = 0;
        while (digits < 2 && p_ < end_ && std::isxdigit(static_cast<unsigned char>(*p_))) {
            const char h = *p_++;
            value = value * 16 + (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (std::tolower(h) - 'a' + 10));
            ++digits;
        }
        if (digits == 2) text(char(value));
        return;
    }
    switch (c) {
    case '\\':
    case '{':
    case '}': text(c); break;
    case '~': text(char(0xA0)); break;
    case '_': text('-'); break;
    case '\r':
    case '\n': controlWord("par", false, 0); break; // a paragraph, as \par
    default: break; // \- optional hyphen, \| and others: nothing to show
    }
}

void RtfReader::text(char c)
{
    if (pendingSkip_ > 0) {
        --pendingSkip_;
        return;
    }
    GroupState& s = state();
    if (s.picture) {
        if (s.skip) return;
        const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                      : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                               : -1;
        if (v < 0) return;
        if (pictureNibble_ < 0) pictureNibble_ = v;
        else {
            pictureBytes_.push_back(uint8_t(pictureNibble_ << 4 | v));
            pictureNibble_ = -1;
        }
        return;
    }
    if (s.skip) return;
    afterPicture_ = false;
    appendToRuns(inTable_ ? cell_.runs : paragraph_.runs, c, s.bold);
}

void RtfReader::appendText(const char* from, const char* to)
{
    afterPicture_ = false;
    std::vector<Run>& runs = inTable_ ? cell_.runs : paragraph_.runs;
    const bool bold = state().bold;
    if (runs.empty() || runs.back().bold != bold) runs.push_back(Run{std::string(), bold});
    runs.back().text.append(from, size_t(to - from));
}

} // namespace

Document readRtf(const char* data, size_t size) { return RtfReader(data, size).read(); }

Document readPlainText(const char* data, size_t size)
{
    Document doc;
    Paragraph p;
    bool open = false;
    for (size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
            doc.paragraphs.push_back(std::move(p));
            p = Paragraph{};
            open = false;
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') continue;
        appendToRuns(p.runs, c, false);
        open = true;
    }
    if (open) doc.paragraphs.push_back(std::move(p));
    return doc;
}

Document readContent(const char* data, size_t size)
{
    static const char rtfMark[] = "{\\rtf";
    if (size >= sizeof rtfMark - 1 && std::memcmp(data, rtfMark, sizeof rtfMark - 1) == 0) return readRtf(data, size);
    return readPlainText(data, size);
}

} // namespace noteedit
