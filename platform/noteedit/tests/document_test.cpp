// The document model: text, breaks and blocks inserted where they are asked for, and the
// deletions the structure allows.
#include "document.h"

#include <gtest/gtest.h>

using namespace noteedit;

namespace {

Document lines(std::initializer_list<const char*> texts)
{
    Document d;
    for (const char* t : texts) {
        Paragraph p;
        if (*t) p.runs.push_back(noteedit::Run{t, false});
        d.paragraphs.push_back(p);
    }
    return d;
}

Paragraph row(std::initializer_list<const char*> cells)
{
    Paragraph p;
    p.kind = Paragraph::Kind::Row;
    for (const char* c : cells) {
        Cell cell;
        cell.widthTwips = 2000;
        if (*c) cell.runs.push_back(noteedit::Run{c, false});
        p.cells.push_back(cell);
    }
    return p;
}

Paragraph picture()
{
    Paragraph p;
    p.kind = Paragraph::Kind::Picture;
    p.picture.width = p.picture.height = 1;
    return p;
}

std::vector<std::string> texts(const Document& d)
{
    std::vector<std::string> out;
    for (int i = 0; i < d.lineCount(); ++i) out.push_back(d.lineText(i));
    return out;
}

TEST(Document, TextGoesInAtThePositionAndLineEndsSplitParagraphs)
{
    Document d = lines({"abef"});
    Position after = d.insertText({0, 2}, "cd", false);
    EXPECT_EQ(after, (Position{0, 4}));
    EXPECT_EQ(texts(d), std::vector<std::string>{"abcdef"});
    after = d.insertText({0, 3}, "1\r\n2\r3\n4", false);
    EXPECT_EQ(texts(d), (std::vector<std::string>{"abc1", "2", "3", "4def"}));
    EXPECT_EQ(after, (Position{3, 1}));
    // An empty document gets its first line.
    Document empty;
    EXPECT_EQ(empty.insertText({5, 5}, "x", false), (Position{0, 1}));
    EXPECT_EQ(texts(empty), std::vector<std::string>{"x"});
}

TEST(Document, BoldTextSplitsARunAndJoinsItsNeighbours)
{
    Document d = lines({"abcd"});
    d.insertText({0, 2}, "XY", true);
    ASSERT_EQ(d.paragraphs[0].runs.size(), 3u);
    EXPECT_EQ(d.paragraphs[0].runs[1], (noteedit::Run{"XY", true}));
    d.insertText({0, 4}, "Z", true);
    EXPECT_EQ(d.paragraphs[0].runs[1], (noteedit::Run{"XYZ", true}));
    Position at{0, 3};
    EXPECT_EQ(d.deleteBackward(at), EditResult::Done);
    d.deleteForward({0, 2});
    d.deleteForward({0, 2});
    ASSERT_EQ(d.paragraphs[0].runs.size(), 1u) << "plain neighbours join once the bold run is gone";
    EXPECT_EQ(d.paragraphs[0].runs[0], (noteedit::Run{"abcd", false}));
}

TEST(Document, DeletionsKeepPicturesRowsAndCellEnds)
{
    struct Case {
        const char* what;
        Position at;
        EditResult forward;
    };
    Document base = lines({"ab", "", "cd"});
    base.paragraphs.insert(base.paragraphs.begin() + 1, row({"x", ""}));
    base.paragraphs.insert(base.paragraphs.begin() + 3, picture());
    // Lines: 0 "ab", 1 row [x|], 2 "", 3 picture, 4 "cd"
    const Case cases[] = {
        {"a character of a text line", {0, 0}, EditResult::Done},
        {"the end of a line before a row", {0, 2}, EditResult::Refused},
        {"a character of a cell", {1, 0}, EditResult::Done},
        {"a cell's end mark", {1, 1}, EditResult::Refused},
        {"the end mark of an empty cell", {1, 2}, EditResult::Refused},
        {"an empty line before a picture", {2, 0}, EditResult::Done},
        {"a picture", {3, 0}, EditResult::Refused},
        {"the end of the document", {4, 2}, EditResult::Refused},
    };
    for (const Case& c : cases) {
        Document d = base;
        EXPECT_EQ(d.deleteForward(c.at), c.forward) << c.what;
        if (c.forward == EditResult::Refused) {
            EXPECT_EQ(d, base) << c.what << ": nothing changed";
        }
    }
}

TEST(Document, BackspaceJoinsTextLinesOnly)
{
    Document d = lines({"ab", "cd"});
    Position at{1, 0};
    EXPECT_EQ(d.deleteBackward(at), EditResult::Done);
    EXPECT_EQ(at, (Position{0, 2}));
    EXPECT_EQ(texts(d), std::vector<std::string>{"abcd"});
    d.paragraphs.insert(d.paragraphs.begin(), picture());
    at = Position{1, 0};
    EXPECT_EQ(d.deleteBackward(at), EditResult::Refused);
    EXPECT_EQ(at, (Position{1, 0}));
}

TEST(Document, InsertedBlocksJoinTheHalvesOfTheLine)
{
    struct Case {
        const char* what;
        Document block;
        Position at;
        std::vector<std::string> result;
        Position after;
    };
    Document withRow = lines({"T"});
    withRow.paragraphs.push_back(row({"a", "b"}));
    const Case cases[] = {
        {"one line into the middle", lines({"XY"}), {0, 2}, {"abXYcd"}, {0, 4}},
        {"two lines into the middle", lines({"X", "Y"}), {0, 2}, {"abX", "Ycd"}, {1, 1}},
        {"text and a row at the end", withRow, {0, 4}, {"abcdT", "a\tb\t", ""}, {2, 0}},
    };
    for (const Case& c : cases) {
        Document d = lines({"abcd"});
        EXPECT_EQ(d.insertDocument(c.at, c.block), c.after) << c.what;
        EXPECT_EQ(texts(d), c.result) << c.what;
    }
    // An empty line before a row is not kept: appended tables follow one another.
    Document d = lines({"abcd", ""});
    Document table;
    table.paragraphs.push_back(row({"r1"}));
    d.insertDocument(d.end(), table);
    d.insertDocument(d.end(), table);
    EXPECT_EQ(texts(d), (std::vector<std::string>{"abcd", "r1\t", "r1\t", ""}));
}

TEST(Document, TheEndIsAfterTheLastCharacter)
{
    EXPECT_EQ(Document{}.end(), (Position{0, 0}));
    EXPECT_EQ(lines({"ab", "cde"}).end(), (Position{1, 3}));
    EXPECT_EQ(lines({"ab", ""}).end(), (Position{1, 0}));
    EXPECT_EQ(lines({"ab"}).clamp({7, -3}), (Position{0, 0}));
}

TEST(Document, ABreakBeforeANewPageMarksTheNewLine)
{
    Document d = lines({"abcd"});
    EXPECT_EQ(d.insertBreak({0, 2}, true), (Position{1, 0}));
    EXPECT_EQ(texts(d), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_FALSE(d.paragraphs[0].pageBreakBefore);
    EXPECT_TRUE(d.paragraphs[1].pageBreakBefore);
}

} // namespace
