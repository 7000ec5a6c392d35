// The "Edit" class: typing through the input driver with its notifications, the
// character styles, the limit, keyboard and mouse selection, the clipboard, undo, the
// line messages of multi-line edits, the caret and focus, and painting.
#include "control_fixture.h"

#include <cstring>

using namespace testwin;

namespace {

std::string textOf(HWND w) {
    char buffer[256] = {};
    GetWindowText(w, buffer, sizeof buffer);
    return buffer;
}

std::pair<DWORD, DWORD> selection(HWND edit) {
    DWORD from = 0, to = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    return {from, to};
}

class EditTest : public ControlTest {
protected:
    HWND edit(DWORD style = ES_AUTOHSCROLL, const char* text = "", RECT r = {10, 10, 210, 34}) {
        HWND e = control("Edit", text, WS_BORDER | WS_TABSTOP | style, r);
        SetFocus(e);
        win32PumpMessages();
        notes.clear();
        return e;
    }
    void type(const char* text) {
        win32TypeText(text);
        win32PumpMessages();
    }
    void keys(std::initializer_list<UINT> held, UINT key) {
        for (UINT k : held) win32KeyDown(k);
        win32KeyPress(key);
        for (UINT k : held) win32KeyUp(k);
        win32PumpMessages();
    }
};

TEST_F(EditTest, TypedTextIsAnnouncedAndMarksTheEditModified) {
    HWND e = edit();
    EXPECT_EQ(SendMessage(e, EM_GETMODIFY, 0, 0), FALSE);
    type("Ab1");
    EXPECT_EQ(textOf(e), "Ab1");
    EXPECT_EQ(codes(e), (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    EXPECT_EQ(selection(e), std::make_pair(DWORD(3), DWORD(3)));
    EXPECT_EQ(SendMessage(e, EM_GETMODIFY, 0, 0), TRUE);
    press(VK_BACK);
    press(VK_HOME);
    press(VK_DELETE);
    EXPECT_EQ(textOf(e), "b");
    SetWindowText(e, "new");
    EXPECT_EQ(SendMessage(e, EM_GETMODIFY, 0, 0), FALSE) << "setting the text clears the flag";
    EXPECT_EQ(SendMessage(e, WM_GETTEXTLENGTH, 0, 0), 3);
}

TEST_F(EditTest, CharacterStylesShapeWhatIsTyped) {
    struct Case { DWORD style; const char* typed; const char* kept; bool beeps; };
    const Case cases[] = {
        {ES_NUMBER, "1a2", "12", true},
        {ES_UPPERCASE, "aBc", "ABC", false},
        {ES_LOWERCASE, "aBc", "abc", false},
        {ES_READONLY, "abc", "", true},
        {ES_PASSWORD, "pw", "pw", false}, // the text is kept, only shown as stars
    };
    for (const Case& c : cases) {
        HWND e = edit(ES_AUTOHSCROLL | c.style);
        UINT before = win32BeepCount(nullptr);
        type(c.typed);
        EXPECT_EQ(textOf(e), c.kept) << "style " << c.style;
        EXPECT_EQ(win32BeepCount(nullptr) > before, c.beeps) << "style " << c.style;
        DestroyWindow(e);
    }
    HWND password = edit(ES_PASSWORD);
    EXPECT_EQ(SendMessage(password, EM_GETPASSWORDCHAR, 0, 0), '*');
}

TEST_F(EditTest, TheLimitAndTheWidthStopTyping) {
    HWND limited = edit();
    SendMessage(limited, EM_LIMITTEXT, 3, 0);
    type("abcd");
    EXPECT_EQ(textOf(limited), "abc");
    EXPECT_EQ(codes(limited).back(), WORD(EN_MAXTEXT));
    EXPECT_EQ(SendMessage(limited, EM_GETLIMITTEXT, 0, 0), 3);

    HWND narrow = edit(0, "", {10, 50, 40, 74}); // no ES_AUTOHSCROLL: only what fits
    type("wwwwwwwwwwwwwwww");
    std::string kept = textOf(narrow);
    EXPECT_GT(kept.size(), 0u);
    EXPECT_LT(kept.size(), 16u);
    HWND scrolling = edit(ES_AUTOHSCROLL, "", {10, 80, 40, 104});
    type("wwwwwwwwwwwwwwww");
    EXPECT_EQ(textOf(scrolling).size(), 16u);
}

// The limit of a new edit, and what a limit of 0 means for each kind of edit.
TEST_F(EditTest, TheDefaultLimitAndLimitZeroAreTheDocumentedOnes) {
    struct Case { DWORD style; UINT message; LRESULT afterZero; };
    const Case cases[] = {
        {ES_AUTOHSCROLL, EM_LIMITTEXT, 0x7FFFFFFE},
        {ES_AUTOHSCROLL, EM_SETLIMITTEXT, 0x7FFFFFFE},
        {ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL, EM_LIMITTEXT, LRESULT(0xFFFFFFFFu)},
        {ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL, EM_SETLIMITTEXT, LRESULT(0xFFFFFFFFu)},
    };
    for (const Case& c : cases) {
        HWND e = edit(c.style);
        EXPECT_EQ(SendMessage(e, EM_GETLIMITTEXT, 0, 0), 32767) << "style " << c.style;
        const std::string pasted(40000, 'x');
        SendMessage(e, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(pasted.c_str()));
        EXPECT_EQ(GetWindowTextLength(e), 32767) << "style " << c.style;
        SendMessage(e, c.message, 0, 0);
        EXPECT_EQ(SendMessage(e, EM_GETLIMITTEXT, 0, 0), c.afterZero) << "style " << c.style;
        SendMessage(e, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(pasted.c_str()));
        EXPECT_EQ(GetWindowTextLength(e), 32767 + 40000) << "style " << c.style;
        DestroyWindow(e);
    }
}

TEST_F(EditTest, KeysAndMouseSelect) {
    HWND e = edit(ES_AUTOHSCROLL, "hello world");
    SendMessage(e, EM_SETSEL, 0, -1);
    EXPECT_EQ(selection(e), std::make_pair(DWORD(0), DWORD(11)));
    press(VK_END);
    keys({VK_SHIFT}, VK_LEFT);
    keys({VK_SHIFT, VK_CONTROL}, VK_LEFT);
    EXPECT_EQ(selection(e), std::make_pair(DWORD(6), DWORD(11)));
    type("there");
    EXPECT_EQ(textOf(e), "hello there");

    click(e, 1, 5);
    EXPECT_EQ(selection(e), std::make_pair(DWORD(0), DWORD(0))) << "a click at the left edge";
    win32AdvanceClock(1000); // no double click with the click before
    POINT from = screenPoint(e, 1, 5), to = screenPoint(e, 190, 5);
    win32MouseDown(Win32MouseButton::Left, from.x, from.y);
    win32MouseMove(to.x, to.y);
    win32MouseUp(Win32MouseButton::Left, to.x, to.y);
    win32PumpMessages();
    EXPECT_EQ(selection(e), std::make_pair(DWORD(0), DWORD(11))) << "dragged over everything";
    win32AdvanceClock(1000);
    POINT word = screenPoint(e, 3, 5);
    win32MouseClick(Win32MouseButton::Left, word.x, word.y);
    win32MouseClick(Win32MouseButton::Left, word.x, word.y);
    win32PumpMessages();
    EXPECT_EQ(selection(e), std::make_pair(DWORD(0), DWORD(5))) << "a double click takes the word";
}

TEST_F(EditTest, ClipboardAndUndo) {
    HWND e = edit(ES_AUTOHSCROLL, "copy me");
    SendMessage(e, EM_SETSEL, 0, 4);
    keys({VK_CONTROL}, VK_INSERT);
    press(VK_END);
    keys({VK_SHIFT}, VK_INSERT);
    EXPECT_EQ(textOf(e), "copy mecopy");
    SendMessage(e, EM_SETSEL, 0, 5);
    SendMessage(e, WM_CUT, 0, 0);
    EXPECT_EQ(textOf(e), "mecopy");
    EXPECT_TRUE(SendMessage(e, EM_CANUNDO, 0, 0));
    SendMessage(e, WM_UNDO, 0, 0);
    EXPECT_EQ(textOf(e), "copy mecopy");
    SendMessage(e, WM_UNDO, 0, 0);
    EXPECT_EQ(textOf(e), "mecopy") << "a second undo redoes";
    SendMessage(e, EM_SETSEL, 6, 6);
    type("xyz");
    SendMessage(e, EM_UNDO, 0, 0);
    EXPECT_EQ(textOf(e), "mecopy") << "a run of typing is undone at once";
    SendMessage(e, EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_FALSE(SendMessage(e, EM_CANUNDO, 0, 0));

    HWND secret = edit(ES_PASSWORD | ES_AUTOHSCROLL, "secret");
    OpenClipboard(parent);
    EmptyClipboard();
    CloseClipboard();
    SendMessage(secret, EM_SETSEL, 0, -1);
    SendMessage(secret, WM_COPY, 0, 0);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT)) << "passwords never reach the clipboard";
}

TEST_F(EditTest, MultiLineEditsAnswerTheLineMessages) {
    HWND e = edit(ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, "one\r\ntwo\r\nthree", {10, 10, 210, 110});
    EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessage(e, EM_LINEINDEX, 1, 0), 5);
    EXPECT_EQ(SendMessage(e, EM_LINEINDEX, 3, 0), -1);
    EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, 11, 0), 2);
    EXPECT_EQ(SendMessage(e, EM_LINELENGTH, 6, 0), 3);
    char line[16] = {};
    *reinterpret_cast<WORD*>(line) = sizeof line;
    EXPECT_EQ(SendMessage(e, EM_GETLINE, 2, reinterpret_cast<LPARAM>(line)), 5);
    EXPECT_EQ(std::string(line, 5), "three");
    SendMessage(e, EM_SETSEL, 3, 3);
    press(VK_RETURN);
    EXPECT_EQ(textOf(e), "one\r\n\r\ntwo\r\nthree") << "ES_WANTRETURN: Enter breaks the line";
    press(VK_DOWN);
    EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, -1, 0), 2);
    press(VK_LEFT);
    EXPECT_EQ(selection(e).first, 5u) << "left steps over the whole line break";
    MSG enter{e, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_TRUE(SendMessage(e, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTALLKEYS);
    SetWindowLong(e, GWL_STYLE, GetWindowLong(e, GWL_STYLE) & ~ES_WANTRETURN);
    EXPECT_FALSE(SendMessage(e, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTALLKEYS)
        << "without ES_WANTRETURN the dialog keeps Enter";
    SendMessage(e, EM_SETSEL, 0, 0);
    SendMessage(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("zero\r\n"));
    EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 5);
    EXPECT_TRUE(SendMessage(e, EM_CANUNDO, 0, 0));
}

TEST_F(EditTest, FocusCaretAndPainting) {
    HWND other = control("Button", "B", BS_PUSHBUTTON, {10, 100, 60, 120}, 5);
    HBRUSH pale = CreateSolidBrush(RGB(250, 240, 200));
    parentAnswer = [&](UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_CTLCOLOREDIT) return false;
        r = reinterpret_cast<LRESULT>(pale);
        return true;
    };
    HWND e = edit(ES_AUTOHSCROLL, "Selected");
    RECT caret{};
    bool visible = false;
    EXPECT_EQ(win32CaretState(&caret, &visible), e);
    EXPECT_TRUE(visible);
    SendMessage(e, EM_SETSEL, 0, -1);
    CapturedImage image = capture("edit_selected");
    RECT client;
    GetClientRect(e, &client);
    POINT origin{0, 0};
    MapWindowPoints(e, parent, &origin, 1);
    EXPECT_EQ(image.at(origin.x + client.right - 2, origin.y + 2), RGB(250, 240, 200)) << "WM_CTLCOLOREDIT brush";
    EXPECT_GT(image.count({origin.x, origin.y, origin.x + 40, origin.y + 12}, GetSysColor(COLOR_HIGHLIGHT)), 20)
        << "the selection is highlighted while focused";
    SetFocus(other);
    win32PumpMessages();
    EXPECT_EQ(codes(e), (std::vector<WORD>{EN_KILLFOCUS}));
    EXPECT_NE(win32CaretState(nullptr, nullptr), e);
    EXPECT_EQ(capture("edit_unfocused").count({origin.x, origin.y, origin.x + 40, origin.y + 12},
                                              GetSysColor(COLOR_HIGHLIGHT)),
              0)
        << "the selection hides without the focus";
    DeleteObject(pale);
}

} // namespace
