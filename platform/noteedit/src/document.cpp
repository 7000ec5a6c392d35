// Edits of the document model. Positions given from outside are clamped first, so that no
// edit reads or writes past a line or a run.
#include "document.h"

#include <algorithm>
#include <cstring>

namespace noteedit {

int runsLength(const std::vector<Run>& runs)
{
    int n = 0;
    for (const Run& r : runs) n += int(r.text.size());
    return n;
}

std::string runsText(const std::vector<Run>& runs)
{
    std::string text;
    for (const Run& r : runs) text += r.text;
    return text;
}

void insertIntoRuns(std::vector<Run>& runs, int offset, std::string_view text, bool bold)
{
    if (text.empty()) return;
    size_t i = 0;
    for (; i < runs.size(); ++i) {
        const int size = int(runs[i].text.size());
        if (offset <= size) break;
        offset -= size;
    }
    if (i == runs.size()) {
        if (!runs.empty() && runs.back().bold == bold) runs.back().text += text;
        else runs.push_back(Run{std::string(text), bold});
        return;
    }
    Run& run = runs[i];
    if (run.bold == bold) {
        run.text.insert(size_t(offset), text);
        return;
    }
    // At a run's start the previous run may take it.
    if (offset == 0 && i > 0 && runs[i - 1].bold == bold) {
        runs[i - 1].text += text;
        return;
    }
    if (offset == int(run.text.size()) && i + 1 < runs.size() && runs[i + 1].bold == bold) {
        runs[i + 1].text.insert(0, text);
        return;
    }
    Run tail{run.text.substr(size_t(offset)), run.bold};
    run.text.resize(size_t(offset));
    std::vector<Run> middle;
    middle.push_back(Run{std::string(text), bold});
    if (!tail.text.empty()) middle.push_back(tail);
    runs.insert(runs.begin() + std::ptrdiff_t(i) + 1, middle.begin(), middle.end());
    if (runs[i].text.empty()) runs.erase(runs.begin() + std::ptrdiff_t(i));
}

void eraseFromRuns(std::vector<Run>& runs, int offset, int count)
{
    for (size_t i = 0; i < runs.size() && count > 0;) {
        const int size = int(runs[i].text.size());
        if (offset >= size) {
            offset -= size;
            ++i;
            continue;
        }
        const int taken = std::min(count, size - offset);
        runs[i].text.erase(size_t(offset), size_t(taken));
        count -= taken;
        offset = 0;
        if (runs[i].text.empty()) runs.erase(runs.begin() + std::ptrdiff_t(i));
        else ++i;
    }
    // Neighbours left with the same style become one run.
    for (size_t i = 1; i < runs.size();) {
        if (runs[i - 1].bold == runs[i].bold) {
            runs[i - 1].text += runs[i].text;
            runs.erase(runs.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

int Paragraph::length() const
{
    switch (kind) {
    case Kind::Text: return runsLength(runs);
    case Kind::Picture: return 1;
    case Kind::Row: {
        int n = 0;
        for (const Cell& c : cells) n += runsLength(c.runs) + 1;
        return n;
    }
    }
    return 0;
}

CellPlace cellPlace(const Paragraph& row, int column)
{
    for (int i = 0; i < int(row.cells.size()); ++i) {
        const int size = runsLength(row.cells[size_t(i)].runs);
        if (column <= size) return CellPlace{i, column};
        column -= size + 1;
    }
    if (row.cells.empty()) return CellPlace{0, 0};
    return CellPlace{int(row.cells.size()) - 1, runsLength(row.cells.back().runs)};
}

Position Document::clamp(Position at) const
{
    if (paragraphs.empty()) return Position{};
    at.line = std::clamp(at.line, 0, lineCount() - 1);
    // A line's length is counted only when the column could pass it.
    if (at.column <= 0) at.column = 0;
    else at.column = std::min(at.column, paragraphs[size_t(at.line)].length());
    return at;
}

Position Document::end() const
{
    if (paragraphs.empty()) return Position{};
    return Position{lineCount() - 1, paragraphs.back().length()};
}

std::string Document::lineText(int line) const
{
    if (line < 0 || line >= lineCount()) return {};
    const Paragraph& p = paragraphs[size_t(line)];
    if (p.kind == Paragraph::Kind::Text) return runsText(p.runs);
    std::string text;
    for (const Cell& c : p.cells) text += runsText(c.runs) + "\t";
    return text;
}

void Document::ensureLine()
{
    if (paragraphs.empty()) paragraphs.emplace_back();
}

int Document::splitText(int line, int column)
{
    Paragraph& p = paragraphs[size_t(line)];
    Paragraph tail;
    int offset = column;
    for (size_t i = 0; i < p.runs.size(); ++i) {
        const int size = int(p.runs[i].text.size());
        if (offset >= size) {
            offset -= size;
            continue;
        }
        tail.runs.push_back(Run{p.runs[i].text.substr(size_t(offset)), p.runs[i].bold});
        tail.runs.insert(tail.runs.end(), p.runs.begin() + std::ptrdiff_t(i) + 1, p.runs.end());
        p.runs[i].text.resize(size_t(offset));
        p.runs.erase(p.runs.begin() + std::ptrdiff_t(i) + (offset > 0 ? 1 : 0), p.runs.end());
        break;
    }
    paragraphs.insert(paragraphs.begin() + line + 1, std::move(tail));
    return line + 1;
}

// The first CR or LF from `from` on, npos when none (the library's find_first_of
// searches the set once for every character; memchr goes through a text many at a time).
static size_t lineEndFrom(std::string_view text, size_t from)
{
    if (from >= text.size()) return std::string_view::npos;
    const char* const begin = text.data();
    const size_t rest = text.size() - from;
    const void* lf = std::memchr(begin + from, '\n', rest);
    // A CR counts only before the first LF.
    const size_t beforeLf = lf ? size_t(static_cast<const char*>(lf) - (begin + from)) : rest;
    if (const void* cr = std::memchr(begin + from, '\r', beforeLf)) return size_t(static_cast<const char*>(cr) - begin);
    return lf ? size_t(static_cast<const char*>(lf) - begin) : std::string_view::npos;
}

// Where a new empty paragraph goes beside a line that is not text: before a picture or
// row when the position is at its start, after it otherwise.
static int placeBeside(Document& d, Position at)
{
    const int line = at.column == 0 ? at.line : at.line + 1;
    d.paragraphs.insert(d.paragraphs.begin() + line, Paragraph{});
    return line;
}

Position Document::insertText(Position at, std::string_view text, bool bold)
{
    ensureLine();
    at = clamp(at);
    Paragraph* p = &paragraphs[size_t(at.line)];
    if (p->kind == Paragraph::Kind::Row) {
        const CellPlace place = cellPlace(*p, at.column);
        std::vector<Run>& runs = p->cells[size_t(place.cell)].runs;
        if (lineEndFrom(text, 0) == std::string_view::npos) {
            insertIntoRuns(runs, place.offset, text, bold);
        } else {
            std::string flat(text);
            for (char& c : flat)
                if (c == '\r' || c == '\n') c = ' ';
            insertIntoRuns(runs, place.offset, flat, bold);
        }
        return Position{at.line, at.column + int(text.size())};
    }
    if (p->kind == Paragraph::Kind::Picture) at = Position{placeBeside(*this, at), 0};
    size_t from = 0;
    while (from <= text.size()) {
        size_t stop = lineEndFrom(text, from);
        const std::string_view piece = text.substr(from, stop == std::string_view::npos ? std::string_view::npos : stop - from);
        insertIntoRuns(paragraphs[size_t(at.line)].runs, at.column, piece, bold);
        at.column += int(piece.size());
        if (stop == std::string_view::npos) break;
        from = stop + 1;
        if (text[stop] == '\r' && from < text.size() && text[from] == '\n') ++from;
        at = Position{splitText(at.line, at.column), 0};
    }
    return at;
}

Position Document::insertBreak(Position at, bool newPage)
{
    ensureLine();
    at = clamp(at);
    int line;
    if (paragraphs[size_t(at.line)].kind == Paragraph::Kind::Text) line = splitText(at.line, at.column);
    else line = placeBeside(*this, at);
    if (newPage) paragraphs[size_t(line)].pageBreakBefore = true;
    return Position{line, 0};
}

// The inserted paragraphs go between the two halves of a text line at `at`: a first text
// paragraph joins the first half, the second half joins a last text paragraph. An empty
// first half before a row or picture is dropped, so appending blocks to a document that
// ends with an empty line leaves no blank lines between them. Beside a row or picture the
// paragraphs go before it (column 0) or after it, unjoined.
template <class Iterator>
Position Document::insertParagraphs(Position at, Iterator first, Iterator last)
{
    if (first == last) return clamp(at);
    ensureLine();
    at = clamp(at);
    const int count = int(last - first);
    if (paragraphs[size_t(at.line)].kind != Paragraph::Kind::Text) {
        const int where = at.column == 0 ? at.line : at.line + 1;
        paragraphs.insert(paragraphs.begin() + where, first, last);
        const int end = where + count - 1;
        return Position{end, paragraphs[size_t(end)].length()};
    }
    const Paragraph& lead = *first;
    const bool joinsHead = lead.kind == Paragraph::Kind::Text && !lead.pageBreakBefore;
    // At the end of the document's last line, text already there is the head and nothing
    // follows to be joined: no half is split off and merged back.
    const bool atEnd = at.line + 1 == lineCount() && at.column == paragraphs.back().length();
    int head = at.line;
    if (!atEnd) splitText(head, at.column);
    if (joinsHead) {
        Paragraph& h = paragraphs[size_t(head)];
        for (const Run& r : lead.runs) insertIntoRuns(h.runs, runsLength(h.runs), r.text, r.bold);
        ++first;
    } else if (paragraphs[size_t(head)].runs.empty() && !paragraphs[size_t(head)].pageBreakBefore) {
        paragraphs.erase(paragraphs.begin() + head);
        --head;
    }
    const int added = int(last - first);
    paragraphs.insert(paragraphs.begin() + head + 1, first, last);
    const int end = head + added;
    Paragraph& before = paragraphs[size_t(end)];
    if (atEnd) {
        // The empty line that followed at the end in the joined case is made here.
        if (before.kind != Paragraph::Kind::Text) {
            paragraphs.emplace_back();
            return Position{end + 1, 0};
        }
        return Position{end, runsLength(before.runs)};
    }
    const int second = end + 1;
    if (before.kind != Paragraph::Kind::Text) return Position{second, 0};
    const Position after{end, runsLength(before.runs)};
    std::vector<Run> tail = std::move(paragraphs[size_t(second)].runs);
    for (const Run& r : tail) insertIntoRuns(before.runs, runsLength(before.runs), r.text, r.bold);
    paragraphs.erase(paragraphs.begin() + second);
    return after;
}

// The inserted paragraphs go between the two halves of a text line at `at`: a first text
// paragraph joins the first half, the second half joins a last text paragraph. An empty
// first half before a row or picture is dropped, so appending blocks to a document that
// ends with an empty line leaves no blank lines between them. Beside a row or picture the
// paragraphs go before it (column 0) or after it, unjoined.
Position Document::insertDocument(Position at, const Document& other)
{
    return insertParagraphs(at, other.paragraphs.begin(), other.paragraphs.end());
}

Position Document::insertDocument(Position at, Document&& other)
{
    return insertParagraphs(at, std::make_move_iterator(other.paragraphs.begin()),
                            std::make_move_iterator(other.paragraphs.end()));
}

Position Document::insertPicture(Position at, Picture picture)
{
    Paragraph p;
    p.kind = Paragraph::Kind::Picture;
    p.picture = std::move(picture);
    return insertParagraphs(at, std::make_move_iterator(&p), std::make_move_iterator(&p + 1));
}

int Document::insertRow(Position at, Cell first)
{
    Paragraph row;
    row.kind = Paragraph::Kind::Row;
    // Rows are built a cell at a time: room for a few, so the first cells added do not
    // move the others.
    row.cells.reserve(4);
    row.cells.push_back(std::move(first));
    const Position after = insertParagraphs(at, std::make_move_iterator(&row), std::make_move_iterator(&row + 1));
    // After a text line the position is the start of the line that follows the row.
    const bool followsRow = paragraphs[size_t(after.line)].kind == Paragraph::Kind::Text;
    return followsRow ? after.line - 1 : after.line;
}

EditResult Document::deleteForward(Position at)
{
    if (paragraphs.empty()) return EditResult::Refused;
    at = clamp(at);
    Paragraph& p = paragraphs[size_t(at.line)];
    switch (p.kind) {
    case Paragraph::Kind::Picture: return EditResult::Refused;
    case Paragraph::Kind::Row: {
        const CellPlace place = cellPlace(p, at.column);
        Cell& cell = p.cells[size_t(place.cell)];
        if (place.offset >= runsLength(cell.runs)) return EditResult::Refused;
        eraseFromRuns(cell.runs, place.offset, 1);
        return EditResult::Done;
    }
    case Paragraph::Kind::Text:
        if (at.column < runsLength(p.runs)) {
            eraseFromRuns(p.runs, at.column, 1);
            return EditResult::Done;
        }
        if (at.line + 1 >= lineCount()) return EditResult::Refused;
        if (paragraphs[size_t(at.line) + 1].kind != Paragraph::Kind::Text) {
            // An empty line before a picture or row may go; the picture or row stays.
            if (!p.runs.empty()) return EditResult::Refused;
            const bool pageBreak = p.pageBreakBefore;
            paragraphs.erase(paragraphs.begin() + at.line);
            paragraphs[size_t(at.line)].pageBreakBefore |= pageBreak;
            return EditResult::Done;
        }
        for (const Run& r : paragraphs[size_t(at.line) + 1].runs) insertIntoRuns(p.runs, runsLength(p.runs), r.text, r.bold);
        paragraphs.erase(paragraphs.begin() + at.line + 1);
        return EditResult::Done;
    }
    return EditResult::Refused;
}

EditResult Document::deleteBackward(Position& at)
{
    if (paragraphs.empty()) return EditResult::Refused;
    at = clamp(at);
    Position before = at;
    if (at.column > 0) {
        --before.column;
    } else {
        if (at.line == 0) return EditResult::Refused;
        before = Position{at.line - 1, paragraphs[size_t(at.line) - 1].length()};
    }
    const Paragraph& p = paragraphs[size_t(before.line)];
    if (before.line != at.line && p.kind != Paragraph::Kind::Text) return EditResult::Refused;
    if (deleteForward(before) != EditResult::Done) return EditResult::Refused;
    at = before;
    return EditResult::Done;
}

} // namespace noteedit
