// The filtered edit: characters by class typed through the input driver, the range limit
// and the clamping when the field is left, the arrow steps at the bounds, pastes, and the
// arrow control's wrapper.
#include "widgetry_fixture.h"

#include "widgetry/filtered_edit.h"

namespace {
constexpr int kFieldID = 200;
constexpr int kOtherID = 201;

struct FilteredEditTest : widgetrytest::WidgetryTest {
    CWnd window;
    CFilteredEdit field;
    void SetUp() override
    {
        WidgetryTest::SetUp();
        ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), "Saisie", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 100),
                                    NULL, 0));
        for (int id : {kFieldID, kOtherID})
            ::CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10 + 30 * (id - kFieldID), 200,
                             20, window.m_hWnd, reinterpret_cast<HMENU>(INT_PTR(id)), NULL, NULL);
    }
    void TearDown() override
    {
        window.DestroyWindow();
        WidgetryTest::TearDown();
    }
    void attach(WORD mode) { ASSERT_TRUE(field.SubclassDlgItem(kFieldID, &window, mode)); }
    UINT beeps(UINT* type = nullptr) { return win32BeepCount(type); }
    CString text()
    {
        CString t;
        field.GetWindowText(t);
        return t;
    }
    // The field focused with `start` and the caret at its end, then `keys` typed.
    CString typed(const char* start, const char* keys)
    {
        field.SetWindowText(start);
        field.SetFocus();
        field.SetSel(int(strlen(start)), int(strlen(start)));
        win32TypeText(keys);
        win32PumpMessages();
        return text();
    }
    // A click into the other field (never a double click): the filtered one loses the focus.
    void leave()
    {
        win32AdvanceClock(1000);
        CRect r;
        window.GetDlgItem(kOtherID)->GetWindowRect(&r);
        win32MouseClick(Win32MouseButton::Left, r.CenterPoint().x, r.CenterPoint().y);
        win32PumpMessages();
    }
    void step(UINT code) { field.SendMessage(WM_VSCROLL, MAKEWPARAM(code, 0), 0); }
    CWnd& other() { return *window.GetDlgItem(kOtherID); }
};

TEST_F(FilteredEditTest, ModesTakeTheirClassesOfCharacters)
{
    struct Case {
        WORD mode;
        const char* start;
        const char* keys;
        const char* after;
        bool beeped;
    };
    const Case cases[] = {
        {0, "x", "a1-.", "x", true},
        {FILTER_DIGITS, "", "12-3.4", "1234", true},
        {FILTER_DIGITS, "", "0789", "0789", false},
        {FILTER_DIGITS | FILTER_LETTERS, "", "aZ09", "aZ09", false},
        {FILTER_DIGITS | FILTER_LETTERS, "", "-", "", true},
        {FILTER_DIGITS | FILTER_LETTERS, "", ".", "", true},
        {FILTER_DIGITS | FILTER_LETTERS, "", " ", "", true},
        {FILTER_DIGITS | FILTER_MINUS, "", "-7", "-7", false},
        {FILTER_POINT, "", "1.", ".", true},
        {FILTER_OTHERS, "", "a/\xE9", "/\xE9", true},
        {FILTER_ALL, "", "a-.9/ \xE9", "a-.9/ \xE9", false},
    };
    for (const Case& c : cases) {
        attach(c.mode);
        const UINT before = beeps();
        EXPECT_EQ(typed(c.start, c.keys), c.after) << c.mode << " " << c.keys;
        EXPECT_EQ(beeps() != before, c.beeped) << c.mode << " " << c.keys;
        field.UnsubclassWindow();
    }
    UINT type = 1;
    attach(FILTER_DIGITS);
    typed("", "a");
    beeps(&type);
    EXPECT_EQ(type, UINT(MB_OK)) << "the system's default beep";
}

TEST_F(FilteredEditTest, ControlCharactersGoInOnlyWithAMode)
{
    attach(0);
    UINT before = beeps();
    EXPECT_EQ(typed("12", ""), "12");
    win32KeyPress(VK_BACK);
    win32PumpMessages();
    EXPECT_EQ(text(), "12") << "mode 0 refuses backspace too";
    EXPECT_NE(beeps(), before);
    field.UnsubclassWindow();

    attach(FILTER_DIGITS);
    before = beeps();
    typed("12", "");
    win32KeyPress(VK_BACK);
    win32PumpMessages();
    EXPECT_EQ(text(), "1");
    EXPECT_EQ(beeps(), before);
    // Keys without a character (the arrows, Delete) take the control's own way.
    field.SetSel(0, 0);
    win32KeyPress(VK_DELETE);
    win32PumpMessages();
    EXPECT_EQ(text(), "");
}

TEST_F(FilteredEditTest, RangesLimitTheTextAndClampWhenTheFieldIsLeft)
{
    attach(FILTER_DIGITS);
    field.SetRange(1, 999, 1);
    EXPECT_EQ(field.GetLimitText(), 3u);
    EXPECT_EQ(text(), "1") << "an empty field read as 0 is brought into the range";
    EXPECT_EQ(typed("", "12345"), "123");

    struct Case {
        LONG min, max;
        const char* text;
        const char* left;
    };
    const Case cases[] = {
        {1, 999, "0", "1"},     {1, 999, "", "1"},          {1, 999, "abc", "1"},  {1, 999, "999", "999"},
        {1, 999, "12ab", "12ab"}, {-50, 50, "", ""},        {-50, 50, "-51", "-50"}, {-50, 50, "51", "50"},
        {-50, 50, "-", "-"},     {-50, 50, "0", "0"},
        // Texts beyond 32 bits and beyond the 19 characters read.
        {1, 99999999, "99999999999999999999999", "99999999"},
        {-2147483647 - 1, 2147483647, "-99999999999", "-2147483648"},
    };
    for (const Case& c : cases) {
        field.UnsubclassWindow();
        attach(c.min < 0 ? WORD(FILTER_DIGITS | FILTER_MINUS) : WORD(FILTER_DIGITS));
        field.SendMessage(EM_LIMITTEXT, 0);
        field.SetWindowText(c.text);
        field.m_nMin = c.min;
        field.m_nMax = c.max;
        field.SetFocus();
        win32PumpMessages();
        leave();
        EXPECT_EQ(text(), c.left) << c.min << ".." << c.max << " " << c.text;
    }
    // Mode 5, -50 to 50: "-50" is the longer bound.
    field.SetWindowText("");
    field.SetRange(-50, 50, 5);
    EXPECT_EQ(field.GetLimitText(), 3u);
    EXPECT_EQ(text(), "") << "0 lies in the range: the field stays empty";
}

TEST_F(FilteredEditTest, SetRangeOutsideTheNumericModesChangesNothing)
{
    for (WORD mode : {WORD(0), WORD(FILTER_DIGITS | FILTER_LETTERS), WORD(FILTER_ALL), WORD(FILTER_MINUS)}) {
        attach(mode);
        field.SetWindowText("abc");
        field.SetRange(5, 10, 2);
        EXPECT_EQ(field.m_nMin, 1) << mode;
        EXPECT_EQ(field.m_nMax, 99999999) << mode;
        EXPECT_EQ(field.m_nStep, 1) << mode;
        EXPECT_EQ(text(), "abc") << mode;
        field.SetFocus();
        leave();
        EXPECT_EQ(text(), "abc") << "no clamping in mode " << mode;
        field.SetFocus();
        step(SB_LINEUP);
        EXPECT_EQ(text(), "abc") << "no steps in mode " << mode;
        field.UnsubclassWindow();
    }
}

TEST_F(FilteredEditTest, ArrowStepsStayInTheRangeAndBeepAtItsBounds)
{
    attach(FILTER_DIGITS);
    field.SetRange(1, 999, 1);
    struct Case {
        const char* start;
        UINT code;
        const char* after;
        bool beeped;
    };
    const Case cases[] = {
        {"998", SB_LINEUP, "999", false}, {"999", SB_LINEUP, "999", true}, {"2", SB_LINEDOWN, "1", false},
        {"1", SB_LINEDOWN, "1", true},    {"", SB_LINEUP, "1", false},     {"7", SB_PAGEUP, "7", false},
        {"7", SB_THUMBPOSITION, "7", false},
    };
    for (const Case& c : cases) {
        other().SetFocus();
        field.SetWindowText(c.start);
        const UINT before = beeps();
        step(c.code);
        EXPECT_EQ(text(), c.after) << c.start << " " << c.code;
        EXPECT_EQ(beeps() != before, c.beeped) << c.start << " " << c.code;
        if (c.code == SB_LINEUP || c.code == SB_LINEDOWN) {
            EXPECT_EQ(::GetFocus(), field.m_hWnd) << "the field takes the focus";
            int from = -1, to = -1;
            field.GetSel(from, to);
            EXPECT_EQ(from, 0);
            EXPECT_EQ(to, text().GetLength()) << "the whole text selected";
        }
    }
    // Steps in 64 bits: nothing wraps at the ends of the 32-bit values.
    field.UnsubclassWindow();
    attach(FILTER_DIGITS | FILTER_MINUS);
    field.SetRange(-2147483647 - 1, 2147483647, 2147483647);
    field.SetWindowText("1");
    const UINT before = beeps();
    step(SB_LINEUP);
    EXPECT_EQ(text(), "1");
    EXPECT_NE(beeps(), before);
    field.SetWindowText("-1");
    step(SB_LINEDOWN);
    EXPECT_EQ(text(), "-2147483648");
}

TEST_F(FilteredEditTest, PastesTakeTheControlsWayAndAreClampedOnLeaving)
{
    attach(FILTER_DIGITS);
    field.SetRange(1, 999, 1);
    auto paste = [&](const char* clip) {
        ASSERT_TRUE(::OpenClipboard(window.m_hWnd));
        ::EmptyClipboard();
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, strlen(clip) + 1);
        strcpy(static_cast<char*>(::GlobalLock(block)), clip);
        ::GlobalUnlock(block);
        ::SetClipboardData(CF_TEXT, block);
        ::CloseClipboard();
        field.SetWindowText("");
        field.SetFocus();
        field.SendMessage(WM_PASTE);
    };
    paste("4567");
    EXPECT_EQ(text(), "456") << "the text limit holds for pastes";
    paste("abc");
    EXPECT_EQ(text(), "abc");
    leave();
    EXPECT_EQ(text(), "1");
}

TEST_F(FilteredEditTest, CreateSplitsModeAndStyle)
{
    CFilteredEdit made;
    ASSERT_TRUE(made.Create(WS_CHILD | WS_VISIBLE | FILTER_DIGITS | FILTER_MINUS, CRect(10, 70, 100, 90), &window, 300));
    EXPECT_EQ(made.m_nMode, FILTER_DIGITS | FILTER_MINUS);
    EXPECT_TRUE(made.IsNumeric());
    EXPECT_EQ(DWORD(made.GetStyle()) & 0xFFFFu, 0u) << "no edit-specific style bits";
    EXPECT_EQ(DWORD(made.GetStyle()) & (WS_CHILD | WS_VISIBLE), DWORD(WS_CHILD | WS_VISIBLE));
    char name[16] = {};
    ::GetClassName(made.m_hWnd, name, sizeof name);
    EXPECT_STRCASEEQ(name, "EDIT");
    EXPECT_EQ(made.GetDlgCtrlID(), 300);
    EXPECT_FALSE(field.SubclassDlgItem(999, &window, FILTER_DIGITS)) << "no such control";
    EXPECT_EQ(field.m_nMode, FILTER_DIGITS) << "the mode is set first";
}

TEST_F(FilteredEditTest, TheSpinControlIsAMicroScrollWindow)
{
    CSpinControl spin;
    EXPECT_STREQ(spin.GetRuntimeClass()->m_lpszClassName, "CSpinControl");
    EXPECT_FALSE(spin.Create(WS_CHILD | WS_VISIBLE, CRect(220, 10, 236, 30), &window, 301))
        << "nothing registers the class";
    WNDCLASS wc = {};
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = ::GetModuleHandle(NULL);
    wc.lpszClassName = "MicroScroll";
    ASSERT_NE(::RegisterClass(&wc), 0);
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE, CRect(220, 10, 236, 30), &window, 301));
    char name[16] = {};
    ::GetClassName(spin.m_hWnd, name, sizeof name);
    EXPECT_STREQ(name, "MicroScroll");
    EXPECT_EQ(spin.GetWindowTextLength(), 0);
    spin.DestroyWindow();
    ::UnregisterClass("MicroScroll", ::GetModuleHandle(NULL));
}

} // namespace
