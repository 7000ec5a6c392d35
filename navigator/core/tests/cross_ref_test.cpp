// The cross-reference table: its line reader, chunks, searches and "crossref.bin".
#include "cnavi/cross_ref.h"

#include "archive_bytes.h"

#include <busplan/scratch_folder.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

std::string text(const std::string& s) { return std::string(1, char(s.size())) + s; }
// A stored chunk: its lines, then its index as keys and positions.
std::string chunk(const Texts& lines, const Texts& keys, const std::vector<long>& positions)
{
    std::string bytes = le16(int(lines.size()));
    for (const std::string& line : lines) bytes += text(line);
    bytes += le16(int(keys.size()));
    for (const std::string& key : keys) bytes += text(key);
    bytes += le16(int(positions.size()));
    for (long position : positions) bytes += le32(position);
    return bytes;
}
// Two chunks, as two files give them: "A<tab>k1<tab>x" alone, then two lines of key k2
// (the later one is the one found).
const std::string kTwoChunks =
    le16(2) + chunk({"A\tk1\tx"}, {"k1"}, {0}) + chunk({"B\tk2\tfirst", "C\tk2\tsecond"}, {"k2"}, {1});

class CrossRefTest : public ::testing::Test {
protected:
    std::string write(const std::string& bytes)
    {
        const std::string path = (scratch.path() / ("cross" + std::to_string(++files) + ".txt")).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    busplan::ScratchFolder scratch{"crossref_"};
    int files = 0;
};

TEST_F(CrossRefTest, TheReaderGivesEveryLineOnce)
{
    struct Case {
        std::string file;
        Texts lines;
        const char* why;
    };
    const Case cases[] = {
        {"a\r\nb\n\n\rc\r", {"a", "b", "c"}, "CR, LF and their pairs end lines; empty lines give none"},
        {"a\nlast", {"a", "last"}, "a last line without its end is a line"},
        {"\r\n\r\n", {}, "only line ends"},
        {std::string(70000, 'x') + "\ny", {std::string(70000, 'x'), "y"}, "a line longer than the buffer"},
    };
    for (const Case& c : cases) {
        CTextLineReader reader;
        ASSERT_TRUE(reader.Open(write(c.file).c_str())) << c.why;
        Texts lines;
        CString line;
        while (reader.ReadLine(line)) lines.emplace_back(LPCSTR(line));
        EXPECT_EQ(lines, c.lines) << c.why;
    }
    CTextLineReader reader;
    EXPECT_FALSE(reader.Open((scratch.path() / "missing.txt").string().c_str()));
}

TEST_F(CrossRefTest, FilesFillSortedChunksThatNeverPassTheirLimit)
{
    CCrossRef table;
    ASSERT_EQ(table.LoadFile(write("// only a comment\n\n   \n").c_str(), TRUE), 1);
    ASSERT_EQ(table.GetChunkCount(), 1) << "comments and empty lines give one empty chunk";
    EXPECT_EQ(table.GetChunk(0)->GetSize(), 0);

    // Lines of 1,000 characters: 63 fit (63,000 + 4 x 62), the 64th opens a chunk.
    std::string file;
    for (int i = 0; i < 100; ++i) file += std::string(1000, char('a' + i % 26)) + "\n";
    ASSERT_EQ(table.LoadFile(write(file).c_str(), TRUE), 1);
    ASSERT_EQ(table.GetChunkCount(), 2);
    EXPECT_EQ(table.GetChunk(0)->GetSize(), 63);
    EXPECT_EQ(table.GetChunk(1)->GetSize(), 37);

    CStringArray paths;
    paths.Add(write(" B\tk2\n//x\nA\tk1\t h1 \th2\n").c_str());
    paths.Add(write("C\tk3").c_str());
    paths.Add((scratch.path() / "missing.txt").string().c_str());
    paths.Add(write("D\tk4\n").c_str());
    EXPECT_EQ(table.LoadFiles(paths), 0) << "a file did not open";
    ASSERT_EQ(table.GetChunkCount(), 2) << "the files after it are not loaded";
    EXPECT_EQ(texts(*table.GetChunk(0)), (Texts{"A\tk1\t h1 \th2", "B\tk2"})) << "sorted, blanks cut at the ends";
    EXPECT_EQ(texts(*table.GetChunk(1)), (Texts{"C\tk3"})) << "the last line without its end is loaded";
    CString line;
    EXPECT_EQ(table.Lookup("k3", line), 1);
    EXPECT_STREQ(line, "C\tk3");
    CString first = "x", second = "y";
    table.GetHeader(first, second);
    EXPECT_STREQ(first, "K1");
    EXPECT_STREQ(second, "H1");
}

TEST_F(CrossRefTest, SearchesFollowTheSortedChunks)
{
    CCrossRef table;
    CStringArray paths;
    paths.Add(write("1\tABC-1\n2\tabd-2\n3\tAB\n4\tABC-1\tlater\n").c_str());
    paths.Add(write("0\tZZZ\n9\tABX\n").c_str());
    ASSERT_EQ(table.LoadFiles(paths), 1);
    struct Case {
        const char* text;
        Texts found;
        const char* why;
    };
    const Case cases[] = {
        {"abc", {"1\tABC-1"}, "a longer key matches by its beginning in any case; ABD stops the scan"},
        {"ABC-1X", {}, "a shorter key never matches"},
        {"AB", {"1\tABC-1", "2\tabd-2", "3\tAB", "4\tABC-1\tlater"}, "every key of the prefix"},
        // The second chunk is sorted on whole lines: "0\tZZZ" comes first and stops the scan.
        {"ABX", {}, "a greater key first in the chunk hides what follows"},
    };
    for (const Case& c : cases) {
        CStringArray found;
        found.Add("emptied");
        EXPECT_EQ(table.FindByPrefix(c.text, found), 1);
        EXPECT_EQ(texts(found), c.found) << c.why;
    }
    CString line = "untouched";
    EXPECT_EQ(table.Lookup("ABC-1", line), 1);
    EXPECT_STREQ(line, "4\tABC-1\tlater") << "of two lines with the key, the later in sorted order";
    line = "untouched";
    EXPECT_EQ(table.Lookup("abc-1", line), 0) << "exact case";
    EXPECT_STREQ(line, "untouched");
}

TEST_F(CrossRefTest, TwoChunksReadAndWriteByteForByte)
{
    CCrossRef table;
    ASSERT_TRUE(cnavi::LoadCrossRef(write(kTwoChunks).c_str(), table));
    ASSERT_EQ(table.GetChunkCount(), 2);
    CString line;
    ASSERT_EQ(table.Lookup("k2", line), 1);
    EXPECT_STREQ(line, "C\tk2\tsecond");
    const std::string saved = (scratch.path() / "crossref.bin").string();
    ASSERT_TRUE(cnavi::SaveCrossRef(saved.c_str(), table));
    EXPECT_EQ(fileBytes(saved), kTwoChunks);

    CCrossRef loaded;
    CStringArray paths;
    paths.Add(write("A\tk1\tx\n").c_str());
    paths.Add(write("C\tk2\tsecond\nB\tk2\tfirst\n").c_str());
    ASSERT_EQ(loaded.LoadFiles(paths), 1);
    ASSERT_TRUE(cnavi::SaveCrossRef(saved.c_str(), loaded));
    EXPECT_EQ(fileBytes(saved), kTwoChunks) << "the text files give the same table";
    EXPECT_EQ(cnavi::CrossRefFile("C:\\X\\"), "C:\\X\\crossref.bin");
}

TEST_F(CrossRefTest, AFileThatDoesNotHoldTogetherIsNotRead)
{
    struct Case {
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {le16(1) + chunk({"B\tk", "A\tk"}, {"k"}, {0}), "lines out of order"},
        {le16(1) + chunk({"A\tk"}, {"k"}, {1}), "a position outside the chunk"},
        {le16(1) + chunk({"A\tk"}, {"j"}, {0}), "a key that is not its line's"},
        {le16(1) + chunk({"A\tk", "B\tk"}, {"k", "k"}, {0, 1}), "a key given twice"},
        {le16(1) + chunk({"A\tk"}, {"k"}, {}), "keys without positions"},
        {le16(3) + chunk({"A\tk"}, {"k"}, {0}), "a chunk count beyond the file"},
        {le16(1) + le16(0xFFFF) + le32(0x7FFFFFFF), "a line count beyond the file"},
    };
    for (const Case& c : cases) {
        CCrossRef table;
        EXPECT_FALSE(cnavi::LoadCrossRef(write(c.bytes).c_str(), table)) << c.why;
        EXPECT_EQ(table.GetChunkCount(), 0) << c.why;
    }
    CCrossRef table;
    EXPECT_FALSE(cnavi::SaveCrossRef((scratch.path() / "no" / "crossref.bin").string().c_str(), table));
}

} // namespace
