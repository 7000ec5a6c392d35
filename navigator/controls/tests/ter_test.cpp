// The rich-text editor control in a parent that records its notifications: keys, clicks
// and the refused Delete; creation's style and locale; archives with their framing; the
// end position; files; and the report's own sequence saved, read back and printed.
#include "cnavi/ter.h"

#include <noteedit/noteedit.h>

#include <busplan/outside_reader.h>
#include <busplan/scratch_folder.h>
#include <win32/user_hooks.h>

#include <gtest/gtest.h>

#include "bmp_sample.h"

#include <clocale>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace cnavi;

namespace {

struct Notification {
    WPARAM code;
    LPARAM value;
    bool operator==(const Notification&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Notification& n)
{
    return out << "{" << n.code << ", 0x" << std::hex << n.value << std::dec << "}";
}

std::vector<BYTE> archiveBytes(CMemFile& file)
{
    const ULONGLONG size = file.GetLength();
    std::vector<BYTE> bytes(static_cast<size_t>(size));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(size));
    return bytes;
}

class Ter : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent = new CFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(parent->Create(nullptr, "Rapport", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
        ASSERT_TRUE(CTer::InitLanguage("eng"));
        ASSERT_TRUE(editor.Create(0, CRect(0, 0, 500, 400), parent, 159));
    }
    void TearDown() override
    {
        editor.DestroyWindow();
        parent->DestroyWindow();
    }

    // The notifications posted to the parent since the last call, in order.
    std::vector<Notification> notifications()
    {
        std::vector<Notification> seen;
        MSG msg;
        const UINT message = TerNotificationMessage();
        while (::PeekMessage(&msg, parent->GetSafeHwnd(), message, message, PM_REMOVE))
            seen.push_back(Notification{msg.wParam, msg.lParam});
        return seen;
    }
    std::string content(CTer& ter)
    {
        DWORD size = 0;
        HGLOBAL block = ter.GetBuffer(size);
        std::string text(static_cast<const char*>(::GlobalLock(block)), size);
        ::GlobalUnlock(block);
        ::GlobalFree(block);
        return text;
    }
    void setText(CTer& ter, const std::string& text)
    {
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        memcpy(::GlobalLock(block), text.c_str(), text.size() + 1);
        ::GlobalUnlock(block);
        ASSERT_TRUE(ter.SetBuffer(block, DWORD(text.size()), nullptr, TRUE));
    }
    std::pair<long, long> caret()
    {
        BYTE record[NOTEEDIT_INFO_SIZE] = {};
        NoteeditGetInfo(editor.GetSafeHwnd(), record);
        auto at = [&](size_t o) { return long(record[o] | record[o + 1] << 8 | record[o + 2] << 16 | record[o + 3] << 24); };
        return {at(4), at(8)};
    }
    std::string at(const char* name) const { return (scratch.path() / name).string(); }
    // Content of exactly `size` bytes as the editor gives it: an empty editor gives none,
    // longer ones are one line of text padded to the size.
    void fillToSize(CTer& ter, DWORD size)
    {
        setText(ter, size == 0 ? "" : "x");
        if (size == 0) return;
        const size_t base = content(ter).size();
        ASSERT_GE(size, base);
        setText(ter, std::string(size - base + 1, 'x'));
    }

    CWinApp app{"Navigateur"};
    busplan::ScratchFolder scratch{"tertest_"};
    CFrameWnd* parent = nullptr;
    CTer editor;
};

TEST_F(Ter, IsARuntimeClassOverTheEditorWindowClass)
{
    EXPECT_TRUE(editor.IsKindOf(RUNTIME_CLASS(CTer)));
    EXPECT_STREQ(RUNTIME_CLASS(CTer)->m_pBaseClass->m_lpszClassName, "CWnd");
    char name[64] = {};
    ::GetClassName(editor.GetSafeHwnd(), name, sizeof name);
    EXPECT_STREQ(name, "Noteedit3_32Class");
    EXPECT_EQ(editor.GetStyle(), DWORD(0x50800049)) << "style 0 takes the default";
    EXPECT_EQ(editor.GetDefaultStyle(), DWORD(0x50800049));
    EXPECT_EQ(editor.GetDlgCtrlID(), 159);
    // Every editor is subclassed from one class-wide place holding the editor's procedure.
    CTer second;
    ASSERT_TRUE(second.Create(0x40000481, CRect(0, 0, 10, 10), parent, 160));
    EXPECT_EQ(editor.GetSuperWndProcAddr(), second.GetSuperWndProcAddr());
    WNDCLASS kind{};
    ASSERT_TRUE(::GetClassInfo(nullptr, "Noteedit3_32Class", &kind));
    EXPECT_EQ(*editor.GetSuperWndProcAddr(), kind.lpfnWndProc);
    EXPECT_EQ(::GetWindowLongPtr(second.GetSafeHwnd(), GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&AfxWndProc));
}

TEST_F(Ter, TheMessageIsRegisteredByName)
{
    EXPECT_EQ(TerNotificationMessage(), ::RegisterWindowMessage("TER_NOTIFICATION"));
    EXPECT_GE(TerNotificationMessage(), 0xC000u);
}

TEST_F(Ter, KeysAndClicksAreToldToTheParentInOrder)
{
    // Lines: "ab", a picture, "".
    const std::string bmp = at("bleu.bmp");
    writeSolidBmp(bmp, 4, 0, 0, 0xFF);
    NoteeditInsertText(editor.GetSafeHwnd(), "ab", 0);
    ASSERT_TRUE(editor.InsertPicture(bmp.c_str()));
    notifications();

    editor.SetCursorPos(0, 0, FALSE);
    editor.SendMessage(WM_KEYDOWN, VK_DELETE, 1);                  // a character goes: nothing told
    editor.SendMessage(WM_KEYDOWN, 'A', 1);                        // a letter: nothing
    editor.SendMessage(WM_KEYDOWN, VK_RIGHT, 3);                   // three by auto-repeat
    editor.SendMessage(WM_KEYDOWN, VK_DELETE, 1);                  // before the picture: refused
    editor.SendMessage(WM_KEYDOWN, VK_BACK, 1);
    editor.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(5, 5));
    const std::vector<Notification> expected = {
        {0, (3 << 16) | VK_RIGHT},
        {2, 0},
        {0, (1 << 16) | VK_BACK},
        {1, MK_LBUTTON | MK_SHIFT},
    };
    EXPECT_EQ(notifications(), expected);
    EXPECT_EQ(content(editor).find("{\\rtf1"), 0u);
    EXPECT_NE(content(editor).find("\\pard b\\par"), std::string::npos) << "the first Delete took the a";
}

// A creation hook that changes the locale as an editor library might, and can refuse the
// window.
int hookAnswer = 0;
HHOOK localeHook = nullptr;
LRESULT CALLBACK changeLocaleOnCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        std::setlocale(LC_ALL, "C.UTF-8");
        if (hookAnswer != 0) return hookAnswer;
    }
    return ::CallNextHookEx(localeHook, code, wParam, lParam);
}

TEST_F(Ter, TheLocaleIsPutBackAfterCreationWhetherItSucceedsOrNot)
{
    std::setlocale(LC_ALL, "C");
    for (int refuse : {0, 1}) {
        hookAnswer = refuse;
        localeHook = ::SetWindowsHookEx(WH_CBT, changeLocaleOnCreation, nullptr, ::GetCurrentThreadId());
        CTer another;
        const BOOL created = another.Create(0, CRect(0, 0, 50, 50), parent, 170);
        ::UnhookWindowsHookEx(localeHook);
        EXPECT_EQ(created != FALSE, refuse == 0);
        EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C") << (refuse ? "refused creation" : "creation");
    }
}

TEST_F(Ter, ArchivesHoldTheByteCountAndTheContentInPieces)
{
    CTer other;
    ASSERT_TRUE(other.Create(0, CRect(0, 0, 100, 100), parent, 161));
    for (DWORD size : {0u, 16384u, 16385u, 100000u}) {
        fillToSize(editor, size);
        const std::string block = content(editor);
        ASSERT_EQ(block.size(), size);
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            editor.Serialize(ar);
        }
        const std::vector<BYTE> stored = archiveBytes(file);
        ASSERT_EQ(stored.size(), 4 + size_t(size));
        EXPECT_EQ(DWORD(stored[0] | stored[1] << 8 | stored[2] << 16 | DWORD(stored[3]) << 24), size);
        EXPECT_EQ(std::string(stored.begin() + 4, stored.end()), block) << size << " bytes";

        file.SeekToBegin();
        {
            CArchive ar(&file, CArchive::load);
            other.Serialize(ar);
        }
        EXPECT_EQ(content(other), block) << size << " bytes loaded into another editor";
    }
}

// Loading takes exactly the count's bytes, read in pieces, whatever they are.
TEST_F(Ter, LoadingReadsTheCountedBytesOfAnyArchive)
{
    for (DWORD size : {0u, 1u, 16384u, 16385u, 100000u}) {
        std::vector<BYTE> golden = {BYTE(size), BYTE(size >> 8), BYTE(size >> 16), BYTE(size >> 24)};
        std::string text(size, 'y');
        if (size > 1) text[size - 1] = 'z';
        golden.insert(golden.end(), text.begin(), text.end());
        golden.push_back('!');  // whatever follows stays unread
        CMemFile file(golden.data(), UINT(golden.size()));
        {
            CArchive ar(&file, CArchive::load);
            editor.Serialize(ar);
            BYTE next = 0;
            ar >> next;
            EXPECT_EQ(next, '!') << size;
        }
        CTer direct;
        ASSERT_TRUE(direct.Create(0, CRect(0, 0, 10, 10), parent, 162));
        setText(direct, text);
        EXPECT_EQ(content(editor), content(direct)) << size << " bytes";
    }
}

TEST_F(Ter, ACountBeyondTheArchiveThrowsBeforeAnythingIsAllocated)
{
    setText(editor, "garder");
    const std::string before = content(editor);
    for (DWORD count : {0xFFFFFFFFu, 11u, 1000000u}) {
        BYTE bytes[14] = {BYTE(count), BYTE(count >> 8), BYTE(count >> 16), BYTE(count >> 24), 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'};
        CMemFile file(bytes, sizeof bytes);
        CArchive ar(&file, CArchive::load);
        int cause = -1;
        try {
            editor.Serialize(ar);
        } catch (CArchiveException* e) {
            cause = e->m_cause;
            e->Delete();
        }
        EXPECT_EQ(cause, int(CArchiveException::endOfFile)) << "count " << count;
        EXPECT_EQ(content(editor), before);
    }
}

TEST_F(Ter, TheEndPositionIsAfterTheLastCharacter)
{
    struct Case {
        const char* text;
        std::pair<long, long> end;
        const char* what;
    };
    const Case cases[] = {
        {"ab\r\ncde", {1, 3}, "the flag takes the end mark off the last line's length"},
        {"ab\r\n\r\n", {1, 0}, "an empty last line stays at column 0"},
        {"", {0, 0}, "an editor without lines ends at line 0, column 0"},
    };
    for (const Case& c : cases) {
        setText(editor, c.text);
        editor.SetCursorPos(0, 0, FALSE);
        editor.SetCursorPos(-1, -1, FALSE);
        EXPECT_EQ(caret(), c.end) << c.what;
    }
}

TEST_F(Ter, InsertFileOfAMissingFileChangesNothing)
{
    setText(editor, "avant");
    const std::string before = content(editor);
    EXPECT_FALSE(editor.InsertFile(at("absent.rtf").c_str(), -1, -1));
    EXPECT_EQ(content(editor), before);
    EXPECT_TRUE(editor.InsertFile(BUSPLAN_TEST_DATA_DIR "/bottom.rtf", -1, -1));
    EXPECT_NE(content(editor).find("avantDocument non contractuel"), std::string::npos) << content(editor);
    EXPECT_EQ(editor.GetWindow(GW_CHILD), nullptr) << "the work editor is gone";
}

TEST_F(Ter, ClearLeavesOneEmptyLine)
{
    setText(editor, "un\r\ndeux");
    EXPECT_TRUE(editor.Clear());
    BYTE record[NOTEEDIT_INFO_SIZE] = {};
    NoteeditGetInfo(editor.GetSafeHwnd(), record);
    EXPECT_EQ(record[NOTEEDIT_INFO_LINES], 1);
    EXPECT_EQ(NoteeditGetLineLength(editor.GetSafeHwnd(), 0, 0, 0), 1);
}

// The RTF report's own sequence: top part, a bold heading, text, a break, a references
// table and a characteristics table built in a work editor and copied to the end, a
// picture, the bottom part; then saved, read back, judged by an outside reader, printed.
TEST_F(Ter, TheReportsSequenceSavesAndPrintsItsTextsInOrder)
{
    CTer work;
    ASSERT_TRUE(work.Create(0x40000481, CRect(0, 0, 0, 0), parent, 160));
    const HWND visible = editor.GetSafeHwnd();
    NoteeditSetEditorMode(visible, 1, 72);
    editor.Clear();
    editor.SetMode(8, 0);
    ASSERT_TRUE(editor.InsertFile(BUSPLAN_TEST_DATA_DIR "/top.rtf", -1, -1));
    editor.SetCursorPos(-1, -1, 0);
    editor.SetCharStyle(2, 1, 0);
    NoteeditInsertText(visible, "\r\nGroupe de produits\r\n", 0);
    editor.SetCharStyle(2, 0, 0);
    NoteeditInsertText(visible, "D\xe9part moteur direct\r\n", 0);
    editor.InsertBreak(0);

    // A table built row by row in the work editor, then copied to the end.
    auto table = [&](const std::vector<std::vector<const char*>>& rows, const std::vector<int>& widths) {
        work.Clear();
        work.SetMode(8, 0);
        const HWND w = work.GetSafeHwnd();
        int previous = -1;
        for (size_t r = 0; r < rows.size(); ++r) {
            const int border = r + 1 == rows.size() ? 10 : 0;
            work.SetCharStyle(2, r == 0, 0);
            for (size_t c = 0; c < rows[r].size(); ++c) {
                previous = NoteeditAddTableCell(w, c == 0, previous, widths[c], border, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0);
                NoteeditInsertText(w, rows[r][c], 0);
            }
        }
        work.SetCharStyle(2, 0, 0);
        DWORD size = 0;
        HGLOBAL block = work.GetBuffer(size);
        editor.SetCursorPos(-1, -1, 0);
        editor.InsertBuffer(::GlobalLock(block), size, -1, -1, 0);
        ::GlobalUnlock(block);
        ::GlobalFree(block);
    };
    table({{"R\xe9" "f\xe9rence", "D\xe9signation", "Qt\xe9"}, {"3RK1 000-0AA", "Module AS-i", "2"}}, {2000, 5400, 600});
    table({{"Caract\xe9ristique", "Valeur"}, {"Tension", "24 V"}, {"Sans valeur"}}, {2000, 5400});
    const std::string bmp = at("produit.bmp");
    writeSolidBmp(bmp, 16, 0, 0, 0xFF);
    editor.SetCursorPos(-1, -1, 0);
    ASSERT_TRUE(editor.InsertPicture(bmp.c_str()));
    ASSERT_TRUE(editor.InsertFile(BUSPLAN_TEST_DATA_DIR "/bottom.rtf", -1, -1));
    editor.SetOption(1);
    editor.SetCursorPos(0, 0, 0);

    const std::string saved = at("rapport.rtf");
    ASSERT_TRUE(editor.SaveFile(saved.c_str()));
    // Our reader gives the same content back.
    CTer reader;
    ASSERT_TRUE(reader.Create(0x40000481, CRect(0, 0, 0, 0), parent, 163));
    ASSERT_TRUE(reader.LoadFile(saved.c_str()));
    EXPECT_EQ(content(reader), content(editor));

    // An outside reader finds the texts in order, the heading bold and the cells.
    const std::string html = busplan::commandOutput("cd '" + scratch.path().string() + "' && unrtf --html '" + saved + "' 2>/dev/null");
    const std::vector<std::string> order = {"Rapport de s&eacute;lection", "Groupe de produits", "D&eacute;part moteur",
                                            "R&eacute;f&eacute;rence", "3RK1 000-0AA", "Module AS-i", "Tension",
                                            "24 V", "Sans valeur", "Document non contractuel"};
    size_t from = 0;
    for (const std::string& text : order) {
        const size_t found = html.find(text, from);
        ASSERT_NE(found, std::string::npos) << "\"" << text << "\" after byte " << from << " of\n" << html;
        from = found;
    }
    EXPECT_NE(html.find("<b>Groupe de produits"), std::string::npos) << html;
    EXPECT_NE(html.find("<td"), std::string::npos) << "table cells\n" << html;

    // Printed through the layer's PDF printer: every text, two pages (the break).
    const std::string pdf = at("rapport.pdf");
    ASSERT_TRUE(editor.SetPrinter("PDF", "WINSPOOL", pdf.c_str(), nullptr));
    ASSERT_TRUE(editor.Print(0));
    const std::string text = busplan::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    from = 0;
    for (const char* printed : {"Rapport de s\xc3\xa9lection", "Groupe de produits", "3RK1 000-0AA", "24 V", "Document non contractuel"}) {
        const size_t found = text.find(printed, from);
        ASSERT_NE(found, std::string::npos) << "\"" << printed << "\" in\n" << text;
        from = found;
    }
    EXPECT_EQ(busplan::pdfPageCount(pdf), 2);
}

} // namespace
