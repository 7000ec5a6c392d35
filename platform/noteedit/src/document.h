// The editor's document: a list of paragraphs, each a line of runs of text (plain or
// bold), a table row of cells, or a picture. Positions are (line, column): a line is a
// paragraph; a column counts the characters of a text line, the characters of a row's
// cells with one end mark after each cell, and one place for a picture. Every edit keeps
// the position it is given inside the document.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace noteedit {

struct Run {
    std::string text; // Windows-1252
    bool bold = false;
    bool operator==(const Run&) const = default;
};

struct Cell {
    int widthTwips = 0;
    int bottomBorderTwips = 0; // 0: no border under the cell
    std::vector<Run> runs;
    bool operator==(const Cell&) const = default;
};

// A picture as a packed device-independent bitmap (header, colours, bits), checked when
// it was made.
struct Picture {
    std::vector<uint8_t> packedDib;
    int width = 0, height = 0; // pixels
    bool operator==(const Picture&) const = default;
};

struct Paragraph {
    enum class Kind { Text, Row, Picture };
    Kind kind = Kind::Text;
    bool pageBreakBefore = false;
    std::vector<Run> runs;   // Text
    std::vector<Cell> cells; // Row
    Picture picture;         // Picture
    bool operator==(const Paragraph&) const = default;

    // Characters a column can stand before, end marks of cells included.
    int length() const;
};

struct Position {
    int line = 0, column = 0;
    bool operator==(const Position&) const = default;
};

// Why an edit was refused.
enum class EditResult { Done, Refused };

class Document {
public:
    std::vector<Paragraph> paragraphs;

    bool operator==(const Document&) const = default;
    bool empty() const { return paragraphs.empty(); }
    int lineCount() const { return int(paragraphs.size()); }
    // The nearest position inside the document (line 0, column 0 for an empty one).
    Position clamp(Position at) const;
    // The place after the last character.
    Position end() const;
    // The plain text of a line (cells joined by tabs, a picture as nothing).
    std::string lineText(int line) const;

    // Inserts text in one style at `at`; CR, LF and CR LF end paragraphs (inside a table
    // cell they become blanks). Returns the position after the text.
    Position insertText(Position at, std::string_view text, bool bold);
    // Starts a new paragraph at `at`, on a new page when `newPage`; returns its start.
    Position insertBreak(Position at, bool newPage);
    // Inserts the paragraphs of `other` at `at` (see document.cpp for the joins); returns
    // the position after them. The second form takes them over instead of copying them.
    Position insertDocument(Position at, const Document& other);
    Position insertDocument(Position at, Document&& other);
    Position insertPicture(Position at, Picture picture);
    // Starts a table row at `at` (a paragraph of its own) with one cell; returns the
    // row's line.
    int insertRow(Position at, Cell first);
    // The character after `at` goes; refused before a picture, a table row and a cell's
    // end mark (the structure stays as built).
    EditResult deleteForward(Position at);
    // The character before `at` goes; `at` moves back. Refused where deleteForward
    // would be refused from the position before.
    EditResult deleteBackward(Position& at);

private:
    template <class Iterator>
    Position insertParagraphs(Position at, Iterator first, Iterator last);
    void ensureLine();
    // Splits a text line at `column`; the new line follows and is returned.
    int splitText(int line, int column);
};

// Where a column of a row falls: the cell and the offset in it (the end mark is at the
// cell's text length).
struct CellPlace {
    int cell = 0, offset = 0;
};
CellPlace cellPlace(const Paragraph& row, int column);
int runsLength(const std::vector<Run>& runs);
// Inserts text into runs at a character offset, merging with a neighbour of the same style.
void insertIntoRuns(std::vector<Run>& runs, int offset, std::string_view text, bool bold);
// Appends one character at the end, the quick way for readers.
inline void appendToRuns(std::vector<Run>& runs, char c, bool bold)
{
    if (runs.empty() || runs.back().bold != bold) runs.push_back(Run{std::string(), bold});
    runs.back().text += c;
}
void eraseFromRuns(std::vector<Run>& runs, int offset, int count);
std::string runsText(const std::vector<Run>& runs);

// Reads a BMP file's bytes into a picture; false when they are no bitmap this editor
// shows (any size, count or offset out of place).
bool pictureFromBmp(const std::vector<uint8_t>& bytes, Picture& picture);
// Checks a packed DIB and takes its size; false when it is not one.
bool pictureFromPackedDib(std::vector<uint8_t> packedDib, Picture& picture);

} // namespace noteedit
