// Word wrap in multi-line edits without ES_AUTOHSCROLL: lines break after the last space
// that fits the client width (a longer word where it must), the line messages follow the
// wrapped lines, a new width wraps again, and EM_FMTLINES marks soft breaks with CR CR LF.
#include "control_fixture.h"

using namespace testwin;

namespace {

std::string lineOf(HWND edit, int line) {
    char buffer[256] = {};
    *reinterpret_cast<WORD*>(buffer) = sizeof buffer - 1;
    LRESULT n = SendMessage(edit, EM_GETLINE, line, reinterpret_cast<LPARAM>(buffer));
    return std::string(buffer, size_t(n));
}

int textWidth(HWND edit, const std::string& text) {
    HDC dc = GetDC(edit);
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessage(edit, WM_GETFONT, 0, 0));
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    SIZE size{};
    GetTextExtentPoint32(dc, text.c_str(), int(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    return size.cx;
}

const char kText[] = "Master and slaves share one cable\r\nRepeaters extend it";

TEST_F(ControlTest, LinesBreakAtWordsWithinTheWidth) {
    HWND edit = control("Edit", kText, ES_MULTILINE, {10, 10, 130, 150});
    RECT client;
    GetClientRect(edit, &client);
    int lines = int(SendMessage(edit, EM_GETLINECOUNT, 0, 0));
    ASSERT_GT(lines, 2) << "the first paragraph wraps";
    std::string text = kText;
    for (int i = 0; i < lines; ++i) {
        int start = int(SendMessage(edit, EM_LINEINDEX, i, 0));
        std::string line = lineOf(edit, i);
        EXPECT_EQ(text.compare(size_t(start), line.size(), line), 0) << "line " << i;
        EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, start, 0), LRESULT(line.size()));
        EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, start, 0), i);
        if (start > 0) {
            EXPECT_TRUE(text[size_t(start) - 1] == ' ' || text[size_t(start) - 1] == '\n') << "line " << i;
        }
        std::string shown = line.substr(0, line.find_last_not_of(' ') + 1);
        EXPECT_LE(textWidth(edit, shown), client.right - 2) << "line " << i << " '" << line << "'";
    }
    std::string last = lineOf(edit, lines - 1);
    EXPECT_EQ(text.substr(text.size() - last.size()), last) << "the last line ends the text";
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, lines, 0), -1);

    // Wider, fewer lines; with ES_AUTOHSCROLL, only the line breaks.
    MoveWindow(edit, 10, 10, 300, 140, TRUE);
    EXPECT_LT(SendMessage(edit, EM_GETLINECOUNT, 0, 0), lines);
    HWND scrolling = control("Edit", kText, ES_MULTILINE | ES_AUTOHSCROLL, {10, 160, 130, 230}, 101);
    EXPECT_EQ(SendMessage(scrolling, EM_GETLINECOUNT, 0, 0), 2);
}

TEST_F(ControlTest, AWordWiderThanTheLineBreaksWhereItMust) {
    HWND edit = control("Edit", "ASInterfaceFieldbusNetwork", ES_MULTILINE, {10, 10, 60, 100});
    int lines = int(SendMessage(edit, EM_GETLINECOUNT, 0, 0));
    ASSERT_GT(lines, 1);
    std::string joined;
    for (int i = 0; i < lines; ++i) {
        std::string line = lineOf(edit, i);
        EXPECT_FALSE(line.empty()) << "every line takes at least a character";
        joined += line;
    }
    EXPECT_EQ(joined, "ASInterfaceFieldbusNetwork");
}

TEST_F(ControlTest, FormatLinesMarksSoftBreaksInTheTextReadBack) {
    HWND edit = control("Edit", kText, ES_MULTILINE, {10, 10, 130, 150});
    int lines = int(SendMessage(edit, EM_GETLINECOUNT, 0, 0));
    EXPECT_TRUE(SendMessage(edit, EM_FMTLINES, TRUE, 0));
    std::string marked = windowText(edit);
    EXPECT_EQ(GetWindowTextLength(edit), int(marked.size()));
    size_t soft = 0;
    std::string restored = marked;
    for (size_t at; (at = restored.find("\r\r\n")) != std::string::npos; ++soft) restored.erase(at, 3);
    EXPECT_EQ(soft, size_t(lines - 2)) << "one mark per wrapped line, none at the real break";
    EXPECT_EQ(restored, kText);
    EXPECT_EQ(marked.find("\r\r\nRepeaters"), std::string::npos);
    EXPECT_FALSE(SendMessage(edit, EM_FMTLINES, FALSE, 0));
    EXPECT_EQ(windowText(edit), kText);
}

TEST_F(ControlTest, WrappedLinesArePaintedOneUnderAnother) {
    HWND edit = control("Edit", "aaaa bbbb cccc dddd eeee ffff", ES_MULTILINE, {10, 10, 70, 120});
    int lines = int(SendMessage(edit, EM_GETLINECOUNT, 0, 0));
    ASSERT_GE(lines, 3);
    win32PumpMessages();
    CapturedImage image = capture("edit_wrap");
    HDC dc = GetDC(edit);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    ReleaseDC(edit, dc);
    for (int i = 0; i < lines; ++i) {
        RECT band{10, 10 + i * int(tm.tmHeight), 70, 10 + (i + 1) * int(tm.tmHeight)};
        EXPECT_GT(image.count(band, GetSysColor(COLOR_WINDOWTEXT)), 5) << "line " << i;
    }
    RECT below{10, 10 + lines * int(tm.tmHeight), 70, 120};
    EXPECT_EQ(image.count(below, GetSysColor(COLOR_WINDOWTEXT)), 0);
}

} // namespace
