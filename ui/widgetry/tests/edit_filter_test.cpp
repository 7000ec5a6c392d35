// The filtered edits: keystrokes and pastes against the text, the beep and the message
// that validation shows.
#include "widgetry_fixture.h"

#include "widgetry/edit_filter.h"

namespace {
constexpr int kEditID = 100;

std::vector<std::string>& shownMessages()
{
    static std::vector<std::string> texts;
    return texts;
}
int recordMessage(HWND, LPCSTR text, LPCSTR, UINT)
{
    shownMessages().push_back(text);
    return IDOK;
}

struct EditTest : widgetrytest::WidgetryTest {
    CWnd dialog;
    MessageBoxHook previousHook = nullptr;
    void SetUp() override
    {
        WidgetryTest::SetUp();
        ASSERT_TRUE(dialog.CreateEx(0, AfxRegisterWndClass(0), "Saisie", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 100),
                                    NULL, 0));
        for (int id : {kEditID, kEditID + 1})
            ::CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10 + 30 * (id - kEditID),
                             200, 20, dialog.m_hWnd, reinterpret_cast<HMENU>(INT_PTR(id)), NULL, NULL);
        previousHook = win32SetMessageBoxHook(recordMessage);
        shownMessages().clear();
    }
    void TearDown() override
    {
        win32SetMessageBoxHook(previousHook);
        dialog.DestroyWindow();
        WidgetryTest::TearDown();
    }
    UINT beeps() { return win32BeepCount(nullptr); }
    // Types `keys` into the edit with `text` and selection [from, to): the text after.
    CString type(CEditFilter& edit, const char* text, int from, int to, const char* keys)
    {
        edit.SetWindowText(text);
        edit.SetSel(from, to);
        for (const char* k = keys; *k != '\0'; ++k) edit.SendMessage(WM_CHAR, WPARAM(BYTE(*k)), 1);
        CString now;
        edit.GetWindowText(now);
        return now;
    }
    CString paste(CEditFilter& edit, const char* text, int from, int to, const char* clip)
    {
        if (::OpenClipboard(dialog.m_hWnd)) {
            ::EmptyClipboard();
            HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, strlen(clip) + 1);
            strcpy(static_cast<char*>(::GlobalLock(block)), clip);
            ::GlobalUnlock(block);
            ::SetClipboardData(CF_TEXT, block);
            ::CloseClipboard();
        }
        edit.SetWindowText(text);
        edit.SetSel(from, to);
        edit.SendMessage(WM_PASTE);
        CString now;
        edit.GetWindowText(now);
        return now;
    }
};

struct Keys {
    const char* text;
    int from, to;
    const char* keys;
    const char* after;
    bool beeped;
};
} // namespace

TEST_F(EditTest, IntegerKeystrokesAndPastes)
{
    CEditInt edit;
    edit.Attach(kEditID, &dialog, 6);
    EXPECT_EQ(edit.m_nMaxLength, 6);
    const Keys typed[] = {
        {"", 0, 0, "12a3", "123", true},
        {"12", 1, 1, "-", "12", true},    // a minus in the middle is undone
        {"-12", 3, 3, "-", "-12", true},  // a second minus
        {"-12", 0, 1, "-", "-12", false}, // replacing the selected minus
        {"45", 0, 0, "-", "-45", false},
        {"45", 2, 2, "\b", "4", false},
    };
    for (const Keys& k : typed) {
        UINT before = beeps();
        EXPECT_EQ(type(edit, k.text, k.from, k.to, k.keys), k.after) << k.text << " + " << k.keys;
        EXPECT_EQ(beeps() != before, k.beeped) << k.text << " + " << k.keys;
    }
    const Keys pasted[] = {
        {"12", 2, 2, "34", "1234", false},
        {"12", 2, 2, "3x", "12", true},
        {"12", 0, 0, "-3", "-312", false},
        {"12", 1, 1, "-3", "12", true},     // the minus would land in the middle
        {"-12", 3, 3, "-3", "-12", true},   // a second minus
        {"12", 0, 0, "3-", "12", true},
        {"12", 0, 2, "", "12", true},
    };
    for (const Keys& k : pasted) {
        UINT before = beeps();
        CString after = paste(edit, k.text, k.from, k.to, k.keys);
        EXPECT_EQ(after, k.after) << k.keys;
        EXPECT_EQ(beeps() != before, k.beeped) << k.text << " <- " << k.keys;
    }
    edit.SetMin(0);
    UINT before = beeps();
    EXPECT_EQ(type(edit, "5", 0, 0, "-"), "5");
    EXPECT_NE(beeps(), before) << "no minus when the minimum is not negative";
}

TEST_F(EditTest, IntegerValidation)
{
    CEditInt edit;
    edit.Attach(kEditID, &dialog, 6);
    edit.SetMin(-5);
    edit.SetMax(300);
    short value = 0;
    const struct {
        const char* text;
        bool valid;
        short value;
    } cases[] = {{"-5", true, -5}, {"300", true, 300}, {"301", false, 0}, {"-6", false, 0},
                 {"0x10", true, 0}, {"12abc", true, 12}, {"99999999999", false, 0}};
    for (const auto& c : cases) {
        edit.SetWindowText(c.text);
        shownMessages().clear();
        EXPECT_EQ(edit.Validate(&value) != FALSE, c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(value, c.value) << c.text;
        } else {
            EXPECT_EQ(shownMessages(), std::vector<std::string>{"Valeur non comprise entre -5 et 300 !"}) << c.text;
        }
    }
    edit.SetValue(-32768);
    CString shown;
    edit.GetWindowText(shown);
    EXPECT_EQ(shown, "-32768");
    int from = -1, to = -1;
    edit.SetWindowText("400");
    edit.Validate(&value);
    edit.GetSel(from, to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 3) << "the text is selected after a failure";
}

TEST_F(EditTest, RealKeystrokesAndValidation)
{
    CEditReal edit;
    edit.Attach(kEditID, &dialog, 20);
    edit.SetDecimalChar(',');
    EXPECT_EQ(edit.m_strAllowed, "-0123456789,");
    const Keys typed[] = {
        {"3", 1, 1, ",25", "3,25", false},
        {"3,2", 3, 3, ",", "3,2", true},
        {"3,2", 1, 2, ",", "3,2", false},
        {"3", 1, 1, ".", "3", true},
    };
    for (const Keys& k : typed) {
        UINT before = beeps();
        EXPECT_EQ(type(edit, k.text, k.from, k.to, k.keys), k.after) << k.text << " + " << k.keys;
        EXPECT_EQ(beeps() != before, k.beeped) << k.text << " + " << k.keys;
    }
    EXPECT_EQ(paste(edit, "1,5", 3, 3, "2,5"), "1,5") << "a second decimal character";
    EXPECT_EQ(paste(edit, "1,5", 1, 2, "2,5"), "12,55");
    double value = 0;
    edit.SetWindowText("3,25");
    EXPECT_TRUE(edit.Validate(&value));
    EXPECT_DOUBLE_EQ(value, 3.25);
    edit.SetWindowText("3,255");
    shownMessages().clear();
    EXPECT_FALSE(edit.Validate(&value));
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Nombre de d\xE9" "cimales\ndiff\xE9rent de : 2 !"});
    // The default bounds are the largest doubles: their message is formatted in full.
    edit.SetWindowText("inf");
    EXPECT_TRUE(edit.Validate(&value)) << "only decimal numbers are read";
    EXPECT_EQ(value, 0.0);
    edit.SetMin(-1.5);
    edit.SetMax(2.25);
    edit.SetDecimals(-3);
    edit.SetWindowText("7");
    shownMessages().clear();
    EXPECT_FALSE(edit.Validate(&value));
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Valeur non comprise\nentre -2 et 2"})
        << "a negative count of decimals counts as 0; halves round away from zero";
    CEditReal wide;
    wide.Attach(kEditID + 1, &dialog, 400);
    wide.SetValue(1e300);
    CString shown;
    wide.GetWindowText(shown);
    EXPECT_EQ(shown.GetLength(), 301 + 3);
    EXPECT_EQ(shown.Right(3), ".00");
    wide.SetWindowText("1e309");
    wide.SetMin(-1e308);
    wide.SetMax(1e308);
    shownMessages().clear();
    EXPECT_FALSE(wide.Validate(&value));
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0].size(), std::string("Valeur non comprise\nentre  et ").size() + 313 + 312);
}

TEST_F(EditTest, StringsAndTheirMinimumLength)
{
    CEditString edit;
    edit.Attach(kEditID, &dialog, 10);
    edit.SetMinLength(3);
    edit.SetText("ab");
    CString text;
    shownMessages().clear();
    EXPECT_FALSE(edit.Validate(&text));
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Cha\xEEne inf\xE9rieure \xE0 3 caract\xE8res !"});
    edit.SetAllowedChars("abc");
    EXPECT_EQ(type(edit, "", 0, 0, "abxc"), "abc");
    edit.SetValidateOnChange(TRUE);
    shownMessages().clear();
    EXPECT_EQ(paste(edit, "abc", 3, 3, "ba"), "abcba");
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_EQ(paste(edit, "abc", 0, 3, "a"), "abc") << "a paste that fails validation is undone";
    EXPECT_EQ(shownMessages().size(), 1u);
    CEditString disabled;
    disabled.Attach(kEditID + 1, &dialog, 0);
    EXPECT_FALSE(disabled.IsWindowEnabled()) << "a length of 0 disables the control";
}
