// The editor window through its exported functions and its messages: ordinals, content
// blocks, files, typing and the caret, the delete command, tables, pictures, painting and
// printing.
#include <noteedit/noteedit.h>

#include <busplan/outside_reader.h>
#include <busplan/scratch_folder.h>

#include <gtest/gtest.h>

#include "bmp_sample.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using busplan::fileText;

class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(NoteeditRegisterClass());
        WNDCLASS parentClass{};
        parentClass.lpfnWndProc = DefWindowProc;
        parentClass.lpszClassName = "NoteeditTestParent";
        RegisterClass(&parentClass);
        parent = CreateWindow("NoteeditTestParent", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(parent, nullptr);
        editor = CreateWindow(NOTEEDIT_CLASS_NAME, "", WS_CHILD | WS_VISIBLE | 0x49, 0, 0, 400, 300, parent,
                              reinterpret_cast<HMENU>(159), nullptr, nullptr);
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override { DestroyWindow(parent); }

    std::string content()
    {
        long size = -1;
        HGLOBAL block = NoteeditGetBuffer(editor, &size);
        EXPECT_NE(block, nullptr);
        std::string text(static_cast<const char*>(GlobalLock(block)), size_t(size));
        GlobalUnlock(block);
        GlobalFree(block);
        return text;
    }
    void setContent(const std::string& text)
    {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        ASSERT_TRUE(NoteeditSetBuffer(editor, block, long(text.size()), nullptr, TRUE));
    }
    std::vector<uint32_t> info()
    {
        std::vector<BYTE> record(NOTEEDIT_INFO_SIZE, 0xEE);
        EXPECT_TRUE(NoteeditGetInfo(editor, record.data()));
        auto at = [&](size_t o) { return uint32_t(record[o] | record[o + 1] << 8 | record[o + 2] << 16 | uint32_t(record[o + 3]) << 24); };
        return {at(4), at(8), at(NOTEEDIT_INFO_LINES), at(NOTEEDIT_INFO_COUNTS_END_MARK), at(12)};
    }
    // Caret line and column.
    std::pair<uint32_t, uint32_t> caret()
    {
        const std::vector<uint32_t> i = info();
        return {i[0], i[1]};
    }
    void type(const std::string& text)
    {
        for (char c : text) SendMessage(editor, WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 1);
    }
    void key(UINT vk) { SendMessage(editor, WM_KEYDOWN, vk, 1); }
    std::string at(const char* name) const { return (scratch.path() / name).string(); }

    busplan::ScratchFolder scratch{"noteedit_"};
    HWND parent = nullptr, editor = nullptr;
};

TEST(NoteeditExports, EveryFunctionIsBoundByItsOrdinal)
{
    HMODULE module = GetModuleHandle("noteedit");
    ASSERT_NE(module, nullptr);
    const std::pair<int, void*> table[] = {
        {10, (void*)&NoteeditInsertBuffer},   {11, (void*)&NoteeditSetCharStyle},  {14, (void*)&NoteeditSetMode},
        {15, (void*)&NoteeditInsertText},     {17, (void*)&NoteeditSetCaretPos},   {30, (void*)&NoteeditGetBuffer},
        {31, (void*)&NoteeditSetBuffer},      {32, (void*)&NoteeditGetInfo},       {33, (void*)&NoteeditRegisterClass},
        {34, (void*)&NoteeditInsertBreak},    {40, (void*)&NoteeditPrint},         {42, (void*)&NoteeditGetLineLength},
        {46, (void*)&NoteeditSetRedraw},      {47, (void*)&NoteeditContentStored}, {49, (void*)&NoteeditLoadFile},
        {50, (void*)&NoteeditSaveFile},       {55, (void*)&NoteeditSetOption},     {92, (void*)&NoteeditSetPrinter},
        {140, (void*)&NoteeditSetFont},       {143, (void*)&NoteeditAddTableCell}, {169, (void*)&NoteeditSetLanguage},
        {173, (void*)&NoteeditInsertPicture}, {194, (void*)&NoteeditSetEditorMode},
    };
    for (const auto& [ordinal, function] : table)
        EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCE(ordinal))), function) << "ordinal " << ordinal;
}

TEST(NoteeditExports, LanguagesEnglishAndFrenchOnly)
{
    EXPECT_TRUE(NoteeditSetLanguage("eng"));
    EXPECT_TRUE(NoteeditSetLanguage("fra"));
    EXPECT_FALSE(NoteeditSetLanguage("deu"));
    EXPECT_FALSE(NoteeditSetLanguage(""));
    EXPECT_FALSE(NoteeditSetLanguage(nullptr));
}

TEST_F(Editor, FunctionsRefuseAWindowThatIsNoEditor)
{
    EXPECT_FALSE(NoteeditInsertText(parent, "x", 0));
    EXPECT_EQ(NoteeditGetBuffer(parent, nullptr), nullptr);
    EXPECT_FALSE(NoteeditInsertText(nullptr, "x", 0));
    EXPECT_FALSE(NoteeditInsertText(editor, nullptr, 0));
    // An editor gone is no editor any more, nor is the next window made in its place.
    HWND gone = CreateWindow(NOTEEDIT_CLASS_NAME, "", WS_CHILD | 0x49, 0, 0, 100, 100, parent, nullptr, nullptr, nullptr);
    ASSERT_TRUE(NoteeditInsertText(gone, "x", 0));
    DestroyWindow(gone);
    EXPECT_FALSE(NoteeditInsertText(gone, "x", 0));
    HWND other = CreateWindow("NoteeditTestParent", "", WS_CHILD, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
    EXPECT_FALSE(NoteeditInsertText(other, "x", 0));
    DestroyWindow(other);
}

TEST_F(Editor, ContentBlocksComeBackUnchangedAndAnEmptyEditorGivesNone)
{
    EXPECT_EQ(content(), "");
    NoteeditSetCharStyle(editor, NOTEEDIT_STYLE_BOLD, TRUE, FALSE);
    NoteeditInsertText(editor, "Titre", 0);
    NoteeditSetCharStyle(editor, NOTEEDIT_STYLE_BOLD, FALSE, FALSE);
    NoteeditInsertText(editor, "\r\ntexte", 0);
    const std::string block = content();
    EXPECT_NE(block.find("{\\b Titre}\\par"), std::string::npos) << block;
    setContent(block);
    EXPECT_EQ(content(), block);
    EXPECT_EQ(info()[2], 2u);
    // A block inserted at the end joins the last line.
    ASSERT_TRUE(NoteeditInsertBuffer(editor, "{\\rtf1 suite\\par fin}", 21, -1, -1, FALSE));
    EXPECT_EQ(info()[2], 3u);
    EXPECT_EQ(NoteeditGetLineLength(editor, 1, 0, 0), int(strlen("textesuite")) + 1);
    EXPECT_EQ(NoteeditGetLineLength(editor, 9, 0, 0), 0);
}

// A block taken from one editor and given to another is what its bytes say, whatever the
// caller or the editor it came from did in between (the editor may hand over its document
// itself only while both are as they were when the block was taken).
TEST_F(Editor, ABlockGivenToAnEditorIsWhatItsBytesSay)
{
    auto make = [&] {
        return CreateWindow(NOTEEDIT_CLASS_NAME, "", WS_CHILD | 0x481, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr);
    };
    auto bytesOf = [](HWND w) {
        long size = -1;
        HGLOBAL block = NoteeditGetBuffer(w, &size);
        std::string text(static_cast<const char*>(GlobalLock(block)), size_t(size));
        GlobalUnlock(block);
        GlobalFree(block);
        return text;
    };
    // The document the bytes give when read, in an editor that has not seen them.
    auto read = [&](const std::string& before, const std::string& bytes) {
        HWND reader = make();
        NoteeditInsertBuffer(reader, before.data(), long(before.size()), -1, -1, FALSE);
        bytesOf(reader); // the last block handed out is now another one
        NoteeditInsertBuffer(reader, bytes.data(), long(bytes.size()), -1, -1, FALSE);
        const std::string text = bytesOf(reader);
        DestroyWindow(reader);
        return text;
    };
    enum class Between { Nothing, SourceChanged, BytesChanged, SourceGone, IntoItself, LargeBlock };
    const std::pair<Between, const char*> cases[] = {
        {Between::Nothing, "nothing"},
        {Between::SourceChanged, "the editor it came from changed"},
        {Between::BytesChanged, "the caller changed the block"},
        {Between::SourceGone, "the editor it came from is gone"},
        {Between::IntoItself, "given back to its own editor"},
        {Between::LargeBlock, "a block too large to be kept for its return"},
    };
    for (const auto& [between, what] : cases) {
        HWND work = make(), target = make();
        NoteeditInsertText(work, between == Between::LargeBlock ? std::string(300 << 10, 'x').c_str() : "Titre", 0);
        const int row = NoteeditAddTableCell(work, 1, -1, 2000, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0);
        NoteeditInsertText(work, "AAA", 0);
        NoteeditAddTableCell(work, 0, row, 5400, 10, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0);
        NoteeditInsertText(work, "cellule", 0);
        long size = -1;
        HGLOBAL block = NoteeditGetBuffer(work, &size);
        ASSERT_NE(block, nullptr);
        auto* bytes = static_cast<char*>(GlobalLock(block));
        const std::string handed(bytes, size_t(size));
        HWND into = target;
        switch (between) {
        case Between::Nothing: break;
        case Between::SourceChanged: NoteeditInsertText(work, "BBB", 0); break;
        case Between::BytesChanged: bytes[handed.find("AAA")] = 'Z'; break;
        case Between::SourceGone:
            DestroyWindow(work);
            work = nullptr;
            break;
        case Between::IntoItself: into = work; break;
        case Between::LargeBlock: break;
        }
        const std::string given(bytes, size_t(size));
        const std::string before = into == work ? handed : std::string();
        ASSERT_TRUE(NoteeditInsertBuffer(into, bytes, size, -1, -1, FALSE)) << what;
        GlobalUnlock(block);
        GlobalFree(block);
        const std::string arrived = bytesOf(into);
        EXPECT_EQ(arrived, read(before, given)) << what;
        EXPECT_EQ(arrived.find("BBB"), std::string::npos) << what;
        if (between == Between::BytesChanged) {
            EXPECT_NE(arrived.find("ZAA"), std::string::npos) << arrived;
        }
        if (between == Between::IntoItself) {
            EXPECT_NE(arrived.find("AAA", arrived.find("AAA") + 3), std::string::npos) << "the table twice: " << arrived;
        }
        if (work) DestroyWindow(work);
        DestroyWindow(target);
    }
}

// The paragraphs of a block given to another editor move there; the editor they came from
// still holds the same document whatever happens to them afterwards, through every call
// that reads it, and the same bytes given again arrive whole.
TEST_F(Editor, AnEditorWhoseBlockMovedAwayStillHoldsItsDocument)
{
    auto make = [&] {
        return CreateWindow(NOTEEDIT_CLASS_NAME, "", WS_CHILD | 0x481, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr);
    };
    auto bytesOf = [](HWND w) {
        long size = -1;
        HGLOBAL block = NoteeditGetBuffer(w, &size);
        std::string text(static_cast<const char*>(GlobalLock(block)), size_t(size));
        GlobalUnlock(block);
        GlobalFree(block);
        return text;
    };
    // What is asked of the giver once its block went: each reads its document.
    enum class Then { Bytes, LineCount, LineLength, Typing, Saving, GivenAgain };
    for (const Then then : {Then::Bytes, Then::LineCount, Then::LineLength, Then::Typing, Then::Saving, Then::GivenAgain}) {
        HWND work = make(), target = make();
        NoteeditInsertText(work, "Titre\r\n", 0);
        const int row = NoteeditAddTableCell(work, 1, -1, 2000, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0);
        NoteeditInsertText(work, "3RK1 0000-0AA + 3RK9 0000", 0);
        NoteeditAddTableCell(work, 0, row, 5400, 10, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0);
        NoteeditInsertText(work, "cellule", 0);
        const int rowLength = NoteeditGetLineLength(work, row, 0, 0);
        std::vector<BYTE> record(NOTEEDIT_INFO_SIZE);
        NoteeditGetInfo(work, record.data());
        const uint32_t lineCount = record[NOTEEDIT_INFO_LINES];
        long size = -1;
        HGLOBAL block = NoteeditGetBuffer(work, &size);
        const std::string handed(static_cast<const char*>(GlobalLock(block)), size_t(size));
        ASSERT_TRUE(NoteeditInsertBuffer(target, handed.data(), size, -1, -1, FALSE));
        // The moved paragraphs change in their new editor.
        NoteeditSetCaretPos(target, row, 2, FALSE);
        NoteeditInsertText(target, "ZZZ", 0);
        NoteeditSetCaretPos(target, 0, 0, FALSE);
        NoteeditInsertText(target, "Avant ", 0);
        ASSERT_NE(bytesOf(target).find("3RZZZK1"), std::string::npos);
        switch (then) {
        case Then::Bytes: EXPECT_EQ(bytesOf(work), handed); break;
        case Then::LineCount:
            std::fill(record.begin(), record.end(), BYTE(0));
            NoteeditGetInfo(work, record.data());
            EXPECT_EQ(record[NOTEEDIT_INFO_LINES], lineCount);
            EXPECT_EQ(bytesOf(work), handed);
            break;
        case Then::LineLength: EXPECT_EQ(NoteeditGetLineLength(work, row, 0, 0), rowLength); break;
        case Then::Typing: {
            NoteeditSetCaretPos(work, 0, 0, FALSE);
            NoteeditInsertText(work, "Nouveau ", 0);
            const std::string now = bytesOf(work);
            EXPECT_NE(now.find("Nouveau Titre"), std::string::npos) << now;
            EXPECT_NE(now.find("3RK1 0000-0AA + 3RK9 0000"), std::string::npos) << now;
            EXPECT_EQ(now.find("ZZZ"), std::string::npos) << now;
            break;
        }
        case Then::Saving:
            ASSERT_TRUE(NoteeditSaveFile(work, at("given.rtf").c_str()));
            EXPECT_EQ(fileText(at("given.rtf")), handed);
            break;
        case Then::GivenAgain: {
            HWND other = make();
            ASSERT_TRUE(NoteeditInsertBuffer(other, static_cast<const char*>(GlobalLock(block)), size, -1, -1, FALSE));
            GlobalUnlock(block);
            EXPECT_EQ(bytesOf(other), handed);
            DestroyWindow(other);
            EXPECT_EQ(bytesOf(work), handed);
            break;
        }
        }
        GlobalUnlock(block);
        GlobalFree(block);
        DestroyWindow(work);
        DestroyWindow(target);
    }
}

TEST_F(Editor, TheInformationRecordHoldsLinesAndTheEndMarkFlag)
{
    setContent("un\r\ndeux\r\n");
    const std::vector<uint32_t> i = info();
    EXPECT_EQ(i[2], 2u) << "lines";
    EXPECT_EQ(i[3], 1u) << "line lengths count the end mark";
    EXPECT_EQ(NoteeditGetLineLength(editor, 1, 0, 0), 5);
}

TEST_F(Editor, FilesLoadSaveAndAMissingFileChangesNothing)
{
    setContent("avant");
    const std::string before = content();
    EXPECT_FALSE(NoteeditLoadFile(editor, at("absent.rtf").c_str()));
    EXPECT_EQ(content(), before);
    ASSERT_TRUE(NoteeditSaveFile(editor, at("saved.rtf").c_str()));
    EXPECT_EQ(fileText(at("saved.rtf")), before);
    setContent("autre");
    ASSERT_TRUE(NoteeditLoadFile(editor, at("saved.rtf").c_str()));
    EXPECT_EQ(content(), before);
    ASSERT_TRUE(NoteeditLoadFile(editor, BUSPLAN_TEST_DATA_DIR "/word_processor.rtf"));
    EXPECT_EQ(info()[2], 11u);
    EXPECT_FALSE(NoteeditSaveFile(editor, at("no/such/folder/x.rtf").c_str()));
}

TEST_F(Editor, TypingBackspaceAndTheArrowsMoveTheCaret)
{
    SetFocus(editor);
    type("abc\rde");
    EXPECT_EQ(caret(), std::make_pair(1u, 2u));
    type("\b");
    EXPECT_EQ(caret(), std::make_pair(1u, 1u));
    key(VK_LEFT);
    key(VK_LEFT);
    EXPECT_EQ(caret(), std::make_pair(0u, 3u)) << "left from a line's start goes to the end of the one before";
    key(VK_HOME);
    EXPECT_EQ(caret(), std::make_pair(0u, 0u));
    key(VK_END);
    EXPECT_EQ(caret(), std::make_pair(0u, 3u));
    key(VK_DOWN);
    EXPECT_EQ(caret().first, 1u);
    key(VK_UP);
    EXPECT_EQ(caret().first, 0u);
    key(VK_NEXT);
    EXPECT_EQ(caret().first, 1u);
    key(VK_PRIOR);
    EXPECT_EQ(caret().first, 0u);
    key(VK_RIGHT);
    EXPECT_EQ(caret(), std::make_pair(0u, 2u)) << "the page keys keep the caret's x";
}

// Inserts lay nothing out: the caret they move is placed when the window is next painted.
TEST_F(Editor, TheShownCaretFollowsInsertsOnceTheWindowIsPainted)
{
    SetFocus(editor);
    UpdateWindow(editor);
    auto shownCaret = [&] {
        POINT p{-1, -1};
        GetCaretPos(&p);
        return p;
    };
    NoteeditInsertText(editor, "un", 0);
    UpdateWindow(editor);
    const POINT first = shownCaret();
    NoteeditInsertText(editor, "\r\ndeux\r\ntrois", 0);
    NoteeditSetCaretPos(editor, -1, -1, FALSE);
    UpdateWindow(editor);
    const POINT last = shownCaret();
    EXPECT_GT(last.y, first.y) << "two lines further down";
    NoteeditSetCaretPos(editor, 0, 0, TRUE);
    EXPECT_EQ(shownCaret().y, first.y) << "moved back with a repaint asked for";
}

TEST_F(Editor, AClickPlacesTheCaretNearestThePoint)
{
    setContent("aaaaaaaaaa\r\nbbbbbbbbbb");
    SendMessage(editor, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 40));
    EXPECT_EQ(caret(), std::make_pair(1u, 0u));
    SendMessage(editor, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(390, 6));
    EXPECT_EQ(caret(), std::make_pair(0u, 10u));
    SendMessage(editor, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 6));
    const auto [line, column] = caret();
    EXPECT_EQ(line, 0u);
    EXPECT_GT(column, 0u);
    EXPECT_LT(column, 10u);
}

TEST_F(Editor, TheDeleteCommandAnswers512BeforeAPictureOrACellsEnd)
{
    const std::string bmp = at("red.bmp");
    writeSolidBmp(bmp, 8, 0xFF, 0, 0);
    NoteeditInsertText(editor, "ab", 0);
    ASSERT_TRUE(NoteeditInsertPicture(editor, bmp.c_str(), 1, 0, 1));
    EXPECT_FALSE(NoteeditInsertPicture(editor, at("absent.bmp").c_str(), 1, 0, 1));
    // Lines: "ab", the picture, "".
    NoteeditSetCaretPos(editor, 0, 0, FALSE);
    EXPECT_EQ(SendMessage(editor, WM_COMMAND, NOTEEDIT_CMD_DELETE, 0), 0) << "a character goes";
    NoteeditSetCaretPos(editor, 1, 0, FALSE);
    EXPECT_EQ(SendMessage(editor, WM_COMMAND, NOTEEDIT_CMD_DELETE, 0), NOTEEDIT_REFUSED) << "the picture stays";
    const int row = NoteeditAddTableCell(editor, 1, -1, 2000, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0);
    ASSERT_GE(row, 0);
    EXPECT_EQ(NoteeditAddTableCell(editor, 0, row, 5400, 10, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0), row);
    NoteeditInsertText(editor, "x", 0);
    EXPECT_EQ(SendMessage(editor, WM_COMMAND, NOTEEDIT_CMD_DELETE, 0), NOTEEDIT_REFUSED) << "the cell's end stays";
    EXPECT_NE(content().find("\\clbrdrb\\brdrs\\brdrw10\\cellx7400"), std::string::npos) << content();
    EXPECT_EQ(NoteeditAddTableCell(editor, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0), -1) << "line 0 is no row";
}

// What the window paints: the text's ink inside the editor.
TEST_F(Editor, ThePaintedWindowShowsTheText)
{
    UpdateWindow(editor);
    auto inked = [&] {
        HDC dc = GetDC(editor);
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x) n += GetPixel(dc, x, y) != RGB(255, 255, 255);
        ReleaseDC(editor, dc);
        return n;
    };
    EXPECT_EQ(inked(), 0);
    NoteeditInsertText(editor, "Rapport de s\xe9lection", 0);
    UpdateWindow(editor);
    EXPECT_GT(inked(), 50);
}

TEST_F(Editor, PrintingMakesOnePageMoreForEachPageBreak)
{
    NoteeditInsertText(editor, "Page un", 0);
    NoteeditInsertBreak(editor, 0);
    NoteeditInsertText(editor, "Page deux", 0);
    const std::string pdf = at("printed.pdf");
    ASSERT_TRUE(NoteeditSetPrinter(editor, "PDF", "WINSPOOL", pdf.c_str(), nullptr));
    ASSERT_TRUE(NoteeditPrint(editor, 0));
    const std::string text = busplan::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    const size_t one = text.find("Page un"), two = text.find("Page deux");
    ASSERT_NE(one, std::string::npos) << text;
    ASSERT_NE(two, std::string::npos) << text;
    EXPECT_NE(text.find('\f', one), std::string::npos) << "a page ends between them";
    EXPECT_LT(text.find('\f', one), two);
    EXPECT_EQ(busplan::pdfPageCount(pdf), 2);
}

} // namespace
