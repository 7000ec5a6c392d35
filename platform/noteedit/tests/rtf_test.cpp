// RTF written by the editor reads back as the same document, word processors' files read
// as their text, tables and pictures, and any bytes read without harm.
#include "rtf.h"

#include <busplan/outside_reader.h>
#include <busplan/scratch_folder.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace noteedit;

namespace {

using busplan::fileText;

Document read(const std::string& text) { return readContent(text.data(), text.size()); }

// A 2 x 2 picture of 24 bits per pixel.
Picture smallPicture()
{
    std::vector<uint8_t> dib(40 + 16, 0);
    const uint8_t header[] = {40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0};
    std::copy(std::begin(header), std::end(header), dib.begin());
    dib[40 + 2] = 0xFF;
    Picture p;
    EXPECT_TRUE(pictureFromPackedDib(dib, p));
    return p;
}

Document everyPart()
{
    Document d;
    d.insertText({0, 0}, "Titre { \\ } \x80 \xe9t\xe9\t" "tab", true);
    Position at = d.insertBreak(d.end(), false);
    at = d.insertText(at, "plain ", false);
    d.insertText(at, "bold", true);
    Paragraph r;
    r.kind = Paragraph::Kind::Row;
    r.cells = {Cell{2000, 0, {noteedit::Run{"R\xe9" "f", true}}}, Cell{5400, 10, {}}, Cell{600, 10, {noteedit::Run{"3", false}}}};
    d.paragraphs.push_back(r);
    Paragraph pic;
    pic.kind = Paragraph::Kind::Picture;
    pic.picture = smallPicture();
    pic.pageBreakBefore = true;
    d.paragraphs.push_back(pic);
    Paragraph last;
    last.pageBreakBefore = true;
    last.runs = {noteedit::Run{"fin", false}};
    d.paragraphs.push_back(last);
    d.paragraphs.push_back(Paragraph{});
    return d;
}

TEST(Rtf, WhatIsWrittenReadsBackTheSame)
{
    const Document d = everyPart();
    const std::string rtf = writeRtf(d);
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
    const Document back = read(rtf);
    EXPECT_EQ(back, d);
    EXPECT_EQ(writeRtf(back), rtf) << "a content block goes through the editor unchanged";
    EXPECT_EQ(writeRtf(Document{}), "") << "an empty document is an empty block";
    EXPECT_TRUE(read("").empty());
}

TEST(Rtf, PlainTextMakesOneParagraphPerLine)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\r", {""}},
        {"abc", {"abc"}},
        {"abc\r\ndef\n", {"abc", "def"}},
        {"a\rb\n\nc", {"a", "b", "", "c"}},
        {"t\tx\x01y", {"t\txy"}},
    };
    for (const Case& c : cases) {
        const Document d = read(c.text);
        std::vector<std::string> got;
        for (int i = 0; i < d.lineCount(); ++i) got.push_back(d.lineText(i));
        EXPECT_EQ(got, c.lines) << "text \"" << c.text << "\"";
    }
}

TEST(Rtf, AWordProcessorsFileReadsAsItsTextTablesAndPictures)
{
    const Document d = read(fileText(BUSPLAN_TEST_DATA_DIR "/word_processor.rtf"));
    ASSERT_EQ(d.lineCount(), 11);
    EXPECT_EQ(d.paragraphs[0].runs, (std::vector<noteedit::Run>{{"Dossier d'\xe9tude", true}}));
    EXPECT_EQ(d.paragraphs[1].runs,
              (std::vector<noteedit::Run>{{"Intensit\xe9 ", false}, {"nominale", true}, {" : 2,5\xa0" "A \x96 contr\xf4le", false}}));
    EXPECT_EQ(d.lineText(2), "Caract\xe8res \x80 et ? et 1") << "\\u escapes and their fallbacks, a field's result";
    EXPECT_EQ(d.lineText(3), "Tableau :");
    const Paragraph& title = d.paragraphs[4];
    ASSERT_EQ(title.kind, Paragraph::Kind::Row);
    ASSERT_EQ(title.cells.size(), 2u);
    EXPECT_EQ(title.cells[0].runs, (std::vector<noteedit::Run>{{"R\xe9" "f\xe9rence", true}}));
    EXPECT_EQ(title.cells[0].widthTwips, 2000);
    EXPECT_EQ(title.cells[1].widthTwips, 5400);
    EXPECT_EQ(title.cells[0].bottomBorderTwips, 15) << "the bottom border, not the top one";
    EXPECT_EQ(d.lineText(5), "3RK1 000\tModule int\xe9rieur A B \t") << "a nested table flattens into its cell";
    EXPECT_EQ(d.paragraphs[5].cells[1].bottomBorderTwips, 0);
    EXPECT_EQ(d.lineText(6), "Image :");
    EXPECT_EQ(d.lineText(7), "") << "a picture in a format the editor does not show leaves its line";
    ASSERT_EQ(d.paragraphs[8].kind, Paragraph::Kind::Picture);
    EXPECT_EQ(d.paragraphs[8].picture.width, 2);
    EXPECT_EQ(d.lineText(9), "Derni\xe8re page  visible");
    EXPECT_TRUE(d.paragraphs[9].pageBreakBefore);
    EXPECT_EQ(d.lineText(10), "") << "an embedded object shows nothing";
}

// An outside reader opens what the editor writes and finds its texts, in order.
TEST(Rtf, AnOutsideReaderOpensTheWrittenFile)
{
    busplan::ScratchFolder scratch{"rtfout_"};
    const std::string path = (scratch.path() / "report.rtf").string(), html = (scratch.path() / "report.html").string();
    std::ofstream(path, std::ios::binary) << writeRtf(everyPart());
    // The reader writes the pictures it finds into its current folder: the scratch one.
    const std::string command =
        "cd '" + scratch.path().string() + "' && unrtf --html '" + path + "' > '" + html + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string out = fileText(html);
    const size_t title = out.find("Titre"), bold = out.find("bold"), cell = out.find("R&eacute;f"), end = out.find("fin");
    ASSERT_NE(title, std::string::npos) << out;
    ASSERT_NE(bold, std::string::npos) << out;
    ASSERT_NE(cell, std::string::npos) << out;
    ASSERT_NE(end, std::string::npos) << out;
    EXPECT_LT(title, bold);
    EXPECT_LT(bold, cell);
    EXPECT_LT(cell, end);
    EXPECT_NE(out.find("<b>bold"), std::string::npos) << out;
}

TEST(Rtf, MalformedInputReadsWithoutHarm)
{
    const char* inputs[] = {
        "{\\rtf1",
        "{\\rtf1 }}}}}} text",
        "{\\rtf1 {{{{{{{{{{ deep",
        "{\\rtf1 \\'",
        "{\\rtf1 \\'4",
        "{\\rtf1 \\u",
        "{\\rtf1 \\bin99999 ab",
        "{\\rtf1 \\cell\\cell\\row\\row",
        "{\\rtf1 {\\pict\\dibitmap0 2800000002}",
        "{\\rtf1 {\\pict\\dibitmap0 zz}\\par}",
        "{\\rtf1 \\cellx-5\\cellx99999999999999\\intbl a\\cell\\row}",
        "{\\rtf1 \\averyveryveryveryveryveryveryverylongcontrolword123456789012345 x}",
    };
    for (const char* input : inputs) {
        const Document d = read(input);
        // Whatever came out writes and reads back the same.
        EXPECT_EQ(read(writeRtf(d)), d) << input;
    }
}

} // namespace
