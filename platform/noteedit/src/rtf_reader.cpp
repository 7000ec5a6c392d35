// Reading RTF and plain text into the document. The RTF reader keeps text, bold,
// paragraphs, page breaks, table rows (cell widths and bottom borders; nested tables flatten
// into their outer cell) and device-independent-bitmap pictures; it passes over every
// other group and control word, so files of word processors (font, colour and style
// tables, document information, fields, \u escapes, pictures in other formats) read as
// their text. One pass, no recursion: any bytes end in a document.
#include <algorithm>
#include <cctype>
#include <cstring>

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
    void controlWord(const std::string& word, bool hasNumber, long number);
    void controlSymbol(char c);
    void text(char c);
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

// Destinations whose content is not text of the document.
bool skippedDestination(const std::string& word)
{
    static const char* const names[] = {"fonttbl",  "colortbl", "stylesheet", "info",      "header",     "headerl",
                                        "headerr",  "headerf",  "footer",     "footerl",   "footerr",    "footerf",
                                        "footnote", "fldinst",  "object",     "nonshppict", "listtable", "listoverridetable",
                                        "rsidtbl",  "filetbl",  "revtbl",     "xmlnstbl",  "themedata",  "latentstyles",
                                        "datastore", "nonesttables", "pn", "pntext", "bkmkstart", "bkmkend"};
    for (const char* n : names)
        if (word == n) return true;
    return false;
}

// Starred destinations that hold the document's own content.
bool transparentStarred(const std::string& word) { return word == "shppict"; }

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
            if (std::isalpha(static_cast<unsigned char>(*p_))) {
                std::string word;
                while (p_ < end_ && std::isalpha(static_cast<unsigned char>(*p_)) && int(word.size()) < maxWordLetters) word += *p_++;
                bool negative = false, hasNumber = false;
                long number = 0;
                if (p_ < end_ && *p_ == '-') {
                    negative = true;
                    ++p_;
                }
                for (int digits = 0; p_ < end_ && std::isdigit(static_cast<unsigned char>(*p_)); ++digits, ++p_)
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

void RtfReader::controlWord(const std::string& word, bool hasNumber, long number)
{
    const bool opensGroup = groupJustOpened_;
    groupJustOpened_ = false;
    GroupState& s = state();
    if (opensGroup && (skippedDestination(word) || (starred_ && !transparentStarred(word)))) {
        s.skip = true;
        starred_ = false;
        return;
    }
    starred_ = false;
    if (word == "bin") {
        // Binary data of the given length follows; it is passed over whole.
        const size_t n = hasNumber && number > 0 ? size_t(number) : 0;
        p_ += std::min(n, size_t(end_ - p_));
        return;
    }
    if (word == "pict") {
        s.picture = true;
        pictureIsDib_ = false;
        pictureBytes_.clear();
        pictureNibble_ = -1;
        return;
    }
    if (s.picture) {
        if (word == "dibitmap") pictureIsDib_ = true;
        return;
    }
    if (word == "uc") {
        s.unicodeSkip = hasNumber ? int(std::clamp(number, 0L, 8L)) : 1;
        return;
    }
    if (word == "u") {
        if (!s.skip) {
            // A negative value is the upper half of the 16-bit range; a character the code
            // page lacks shows as a question mark.
            const long code = number < 0 ? number + 65536 : number;
            const int byte = codepage::windows1252Of(char32_t(std::clamp(code, 0L, 65535L)));
            text(byte < 0 ? '?' : char(byte));
        }
        pendingSkip_ = s.unicodeSkip;
        return;
    }
    if (s.skip) return;
    if (word == "b") s.bold = !hasNumber || number != 0;
    else if (word == "plain") s.bold = false;
    else if (word == "par" || word == "line") {
        if (afterPicture_ && paragraph_.runs.empty() && !inTable_) afterPicture_ = false;
        else endParagraph();
    } else if (word == "page") {
        if (!inTable_ && !paragraph_.runs.empty()) endParagraph();
        pendingPageBreak_ = true;
        paragraph_.pageBreakBefore = false;
    } else if (word == "tab") text('\t');
    else if (word == "intbl") inTable_ = true;
    else if (word == "pard") inTable_ = false;
    else if (word == "trowd") {
        cellRights_.clear();
        cellBorders_.clear();
        borderUnderNextCell_ = 0;
        borderIsBottom_ = false;
    } else if (word == "clbrdrb") {
        borderIsBottom_ = true;
        borderUnderNextCell_ = defaultBorderTwips;
    } else if (word == "clbrdrt" || word == "clbrdrl" || word == "clbrdrr") {
        borderIsBottom_ = false;
    } else if (word == "brdrw" && borderIsBottom_) {
        borderUnderNextCell_ = hasNumber ? int(std::clamp(number, 0L, 1000L)) : defaultBorderTwips;
    } else if (word == "brdrnone" && borderIsBottom_) {
        borderUnderNextCell_ = 0;
    } else if (word == "cellx") {
        cellRights_.push_back(int(std::clamp(number, 0L, 1L << 24)));
        cellBorders_.push_back(borderUnderNextCell_);
        borderUnderNextCell_ = 0;
        borderIsBottom_ = false;
    } else if (word == "cell") {
        if (inTable_ || !cells_.empty()) {
            inTable_ = true;
            endCell();
        }
    } else if (word == "nestcell" || word == "nestrow") {
        text(' ');
    } else if (word == "row") {
        endRow();
    } else if (word == "emdash") text(char(0x97));
    else if (word == "endash") text(char(0x96));
    else if (word == "lquote") text(char(0x91));
    else if (word == "rquote") text(char(0x92));
    else if (word == "ldblquote") text(char(0x93));
    else if (word == "rdblquote") text(char(0x94));
    else if (word == "bullet") text(char(0x95));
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
    case '\n': controlWord("par", false, 0); break;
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
