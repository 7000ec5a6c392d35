// Dialogs and data exchange: a modal dialog's run from an in-memory template (values in,
// OK, values out), EndDialog during initialisation, modeless lifetime, command routing to
// the owner; DDX round trips across each type's range, refused texts with the standard
// prompt and the focus back on the field, range and length checks, radio groups.
#include "dialog_template.h"
#include "window_fixture.h"

#include <climits>
#include <string>

using mfctest::DialogTemplate;
using mfctest::WindowTest;

namespace {

std::vector<std::string> boxes;
std::vector<std::string> captions;

BOOL WINAPI dialogsEntry(HINSTANCE, DWORD, LPVOID) { return TRUE; }

int recordBox(HWND, LPCSTR text, LPCSTR caption, UINT)
{
    boxes.emplace_back(text);
    captions.emplace_back(caption != NULL ? caption : "(null)");
    return IDOK;
}

LRESULT CALLBACK fakeRadioProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETDLGCODE) return DLGC_RADIOBUTTON | DLGC_BUTTON;
    return mfctest::fakeControlProc(hWnd, message, wParam, lParam);
}

const char* kField = "MfcTestControl";

enum { IDC_NUMBER = 1001, IDC_NAME = 1002, IDC_RADIO1 = 1003, IDC_RADIO2 = 1004, IDC_RADIO3 = 1005, IDC_CHECK = 1006 };

DialogTemplate sampleTemplate(DWORD style = WS_POPUP | WS_CAPTION | DS_MODALFRAME)
{
    DialogTemplate t(style, 200, 100, "Sample");
    t.item(kField, IDC_NUMBER, WS_TABSTOP, 5, 5, 50, 12)
        .item(kField, IDC_NAME, WS_TABSTOP, 5, 20, 50, 12)
        .item("MfcTestRadio", IDC_RADIO1, WS_GROUP, 5, 35, 50, 12)
        .item("MfcTestRadio", IDC_RADIO2, 0, 5, 50, 50, 12)
        .item(kField, 1010, 0, 5, 60, 20, 10)  // not a radio button: skipped
        .item("MfcTestRadio", IDC_RADIO3, 0, 5, 65, 50, 12)
        .item(kField, IDC_CHECK, WS_GROUP, 5, 80, 50, 12);
    return t;
}

class SampleDialog : public CDialog {
public:
    int number = 42;
    CString name = "Bus\xE9";
    int radio = 1;
    int check = 2;
    int maxNumber = 400;
    int endInInit = 0;
    std::vector<std::string> steps;

    BOOL OnInitDialog() override
    {
        steps.push_back("OnInitDialog");
        BOOL result = CDialog::OnInitDialog();
        if (endInInit != 0) EndDialog(endInInit);
        return result;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        steps.push_back(pDX->m_bSaveAndValidate ? "save" : "load");
        DDX_Text(pDX, IDC_NUMBER, number);
        DDV_MinMaxInt(pDX, number, 0, maxNumber);
        DDX_Text(pDX, IDC_NAME, name);
        DDV_MaxChars(pDX, name, 8);
        DDX_Radio(pDX, IDC_RADIO1, radio);
        DDX_Check(pDX, IDC_CHECK, check);
    }
    void OnOK() override
    {
        steps.push_back("OnOK");
        CDialog::OnOK();
    }
};

struct Dialogs : WindowTest {
    MessageBoxHook previousHook = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        WNDCLASS wc = {};
        if (!::GetClassInfo(NULL, "MfcTestRadio", &wc)) {
            wc.style = CS_GLOBALCLASS;
            wc.lpfnWndProc = fakeRadioProc;
            wc.lpszClassName = "MfcTestRadio";
            ::RegisterClass(&wc);
        }
        boxes.clear();
        previousHook = win32SetMessageBoxHook(recordBox);
    }
    void TearDown() override
    {
        win32SetMessageBoxHook(previousHook);
        win32SetIdleHook(nullptr, nullptr);
        WindowTest::TearDown();
    }
};

// Answers the modal loop when it waits: sets the field texts, then presses OK.
struct Answer {
    SampleDialog* dialog;
    std::vector<std::pair<int, const char*>> texts;
    int presses = 0;
};

void pressOk(void* context)
{
    Answer* a = static_cast<Answer*>(context);
    if (a->dialog->m_hWnd == NULL || a->presses++ > 3) return;
    for (auto& [id, text] : a->texts) ::SetDlgItemText(a->dialog->m_hWnd, id, text);
    a->texts.clear();
    ::PostMessage(a->dialog->m_hWnd, WM_COMMAND, IDOK, 0);
}

} // namespace

TEST_F(Dialogs, ModalDialogLoadsRunsAndSaves)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, NULL, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), NULL, 0));
    DialogTemplate t = sampleTemplate();
    SampleDialog dlg;
    dlg.InitModalIndirect(t.get(), &owner);
    Answer answer{&dlg, {{IDC_NUMBER, " 400 "}, {IDC_NAME, "AS-i"}}};
    win32SetIdleHook(pressOk, &answer);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.steps, (std::vector<std::string>{"OnInitDialog", "load", "OnOK", "save"}));
    EXPECT_EQ(dlg.number, 400);
    EXPECT_EQ(dlg.name, "AS-i");
    EXPECT_EQ(dlg.radio, 1) << "loaded, then read back";
    EXPECT_EQ(dlg.check, 2);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_TRUE(owner.IsWindowEnabled()) << "the owner is enabled again";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Dialogs, RefusedFieldKeepsTheDialogOpen)
{
    DialogTemplate t = sampleTemplate();
    SampleDialog dlg;
    dlg.InitModalIndirect(t.get());
    // The first OK has a number out of range; the second a valid one.
    struct TwoTries {
        SampleDialog* dialog;
        int tries = 0;
        int focusAfterFailure = 0;
    } tries{&dlg};
    win32SetIdleHook(
        [](void* context) {
            TwoTries* t = static_cast<TwoTries*>(context);
            if (t->dialog->m_hWnd == NULL) return;
            if (t->tries == 1) t->focusAfterFailure = ::GetDlgCtrlID(::GetFocus());
            ::SetDlgItemText(t->dialog->m_hWnd, IDC_NUMBER, t->tries++ == 0 ? "401" : "-0");
            ::PostMessage(t->dialog->m_hWnd, WM_COMMAND, IDOK, 0);
        },
        &tries);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(tries.tries, 2);
    EXPECT_EQ(boxes, std::vector<std::string>{"Please enter an integer between 0 and 400."});
    EXPECT_EQ(tries.focusAfterFailure, IDC_NUMBER);
    EXPECT_EQ(dlg.number, 0);
}

TEST_F(Dialogs, EndDialogDuringInitialisationEndsAtOnce)
{
    DialogTemplate t = sampleTemplate();
    SampleDialog dlg;
    dlg.endInInit = 77;
    dlg.InitModalIndirect(t.get());
    EXPECT_EQ(dlg.DoModal(), 77);
    EXPECT_EQ(dlg.m_hWnd, nullptr);

    CDialog empty;
    EXPECT_EQ(empty.DoModal(), -1) << "no template";
}

namespace {
class OwnerWnd : public CWnd {
public:
    int commands = 0;
    afx_msg void OnToolsCommand() { ++commands; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(OwnerWnd, CWnd)
    ON_COMMAND(0x8123, OnToolsCommand)
END_MESSAGE_MAP()

class ModelessDialog : public SampleDialog {
public:
    bool* deleted;
    explicit ModelessDialog(bool* d) : deleted(d) {}
    ~ModelessDialog() override { *deleted = true; }
    void PostNcDestroy() override { delete this; }
};
} // namespace

TEST_F(Dialogs, ModelessDialogsLiveUntilDestroyedAndRouteCommandsToTheirOwner)
{
    OwnerWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, NULL, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), NULL, 0));
    DialogTemplate t = sampleTemplate(WS_POPUP | WS_VISIBLE);
    bool deleted = false;
    ModelessDialog* dlg = new ModelessDialog(&deleted);
    ASSERT_TRUE(dlg->CreateIndirect(t.get(), &owner));
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg->m_hWnd), dlg);
    CString text;
    dlg->GetDlgItemText(IDC_NUMBER, text);
    EXPECT_EQ(text, "42");
    EXPECT_EQ(dlg->IsDlgButtonChecked(IDC_RADIO2), 1u);
    EXPECT_EQ(dlg->IsDlgButtonChecked(IDC_RADIO3), 0u);

    dlg->SendMessage(WM_COMMAND, 0x8123, 0);
    EXPECT_EQ(owner.commands, 1) << "a command the dialog does not handle goes to its owner";
    dlg->SendMessage(WM_COMMAND, 0x0123, 0);
    EXPECT_EQ(owner.commands, 1) << "only command ids from 0x8000 are passed on";

    dlg->DestroyWindow();
    EXPECT_TRUE(deleted);
}

TEST_F(Dialogs, TextExchangeAcrossTheRangeOfEachType)
{
    DialogTemplate t(WS_POPUP, 100, 50, "");
    t.item(kField, 1, 0, 0, 0, 10, 10);
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get()));
    HWND field = ::GetDlgItem(dlg.m_hWnd, 1);

    struct Case { const char* text; bool ok; const char* prompt; };
    auto run = [&](const char* kind, auto& value, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            boxes.clear();
            ::SetWindowText(field, c.text);
            CDataExchange dx(&dlg, TRUE);
            bool ok = true;
            try {
                DDX_Text(&dx, 1, value);
            } catch (CUserException* e) {
                e->Delete();
                ok = false;
            }
            EXPECT_EQ(ok, c.ok) << kind << " '" << c.text << "'";
            if (!c.ok) {
                EXPECT_EQ(boxes, std::vector<std::string>{c.prompt}) << kind << " '" << c.text << "'";
                EXPECT_EQ(::GetFocus(), field);
            }
            if (c.ok) {
                // Loading writes back a text that reads as the same value.
                CDataExchange load(&dlg, FALSE);
                auto before = value;
                DDX_Text(&load, 1, value);
                CDataExchange again(&dlg, TRUE);
                DDX_Text(&again, 1, value);
                EXPECT_EQ(value, before) << kind << " '" << c.text << "'";
            }
        }
    };
    BYTE byteValue = 0;
    run("BYTE", byteValue, {{"255", true, ""}, {"0", true, ""}, {"256", false, "Please enter an integer between 0 and 255."},
                            {"-1", false, "Please enter an integer between 0 and 255."}});
    short shortValue = 0;
    run("short", shortValue, {{"-32768", true, ""}, {"32767", true, ""}, {"32768", false, "Please enter an integer."}});
    int intValue = 0;
    run("int", intValue, {{" -2147483648\t", true, ""}, {"2147483647", true, ""},
                          {"2147483648", false, "Please enter an integer."}, {"", false, "Please enter an integer."},
                          {"12x", false, "Please enter an integer."}, {"1 2", false, "Please enter an integer."}});
    UINT uintValue = 0;
    run("UINT", uintValue, {{"4294967295", true, ""}, {"-1", false, "Please enter a positive integer."}});
    long longValue = 0;
    run("long", longValue, {{"-2147483648", true, ""}, {"4294967296", false, "Please enter an integer."}});
    double doubleValue = 0;
    run("double", doubleValue, {{"0.1", true, ""}, {"-1.7976931348623157e308", true, ""}, {"1e-320", true, ""},
                                {"1,5", false, "Please enter a number."}, {"", false, "Please enter a number."},
                                {"1e999", false, "Please enter a number."}});
    float floatValue = 0;
    run("float", floatValue, {{"3.4028235e38", true, ""}, {"0.3", true, ""}, {"x", false, "Please enter a number."},
                              {"3.5e38", false, "Please enter a number."}});
    // Ordinary values keep their short form.
    CDataExchange load(&dlg, FALSE);
    doubleValue = 0.1;
    DDX_Text(&load, 1, doubleValue);
    CString shown;
    dlg.GetDlgItemText(1, shown);
    EXPECT_EQ(shown, "0.1");
}

TEST_F(Dialogs, LengthAndRealRangeChecks)
{
    DialogTemplate t(WS_POPUP, 100, 50, "");
    t.item(kField, 1, 0, 0, 0, 10, 10);
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get()));
    auto fails = [&](auto check) {
        CDataExchange dx(&dlg, TRUE);
        dx.PrepareEditCtrl(1);
        try {
            check(&dx);
        } catch (CUserException* e) {
            e->Delete();
            return true;
        }
        return false;
    };
    EXPECT_FALSE(fails([](CDataExchange* dx) { DDV_MaxChars(dx, CString("12345678"), 8); }));
    EXPECT_TRUE(fails([](CDataExchange* dx) { DDV_MaxChars(dx, CString("123456789"), 8); }));
    EXPECT_FALSE(fails([](CDataExchange* dx) { DDV_MinMaxDouble(dx, -0.5, -0.5, 0.5); }));
    EXPECT_TRUE(fails([](CDataExchange* dx) { DDV_MinMaxDouble(dx, 0.5000001, -0.5, 0.5); }));
    EXPECT_TRUE(fails([](CDataExchange* dx) { DDV_MinMaxUInt(dx, 0u, 1u, UINT_MAX); }));
    EXPECT_EQ(boxes, (std::vector<std::string>{"Please enter no more than 8 characters.",
                                               "Please enter a number between -0.5 and 0.5.",
                                               "Please enter an integer between 1 and 4294967295."}));
}

TEST_F(Dialogs, MessageBoxesShowStandardAndOwnTexts)
{
    // The application object is named as its profile is; the boxes carry the program's
    // title string (this test program's strings, found as a library's are), as its frame
    // does.
    static HINSTANCE instance = win32RegisterModule((const void*)&dialogsEntry, dialogsEntry, nullptr, 0);
    CWinApp app("planner");
    AfxWinInit(instance, NULL, (LPTSTR) "", SW_SHOW);
    captions.clear();
    AfxMessageBox("Texte \xE0 afficher");
    AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
    EXPECT_EQ(captions, (std::vector<std::string>{"Planner", "Planner"}));
    CString text;
    AfxFormatString2(text, AFX_IDP_PARSE_INT_RANGE, "-5", "5");
    EXPECT_EQ(text, "Please enter an integer between -5 and 5.");
    EXPECT_EQ(boxes, (std::vector<std::string>{"Texte \xE0 afficher", "Command failed."}));
}

TEST_F(Dialogs, WaitCursorShowsWhileItLives)
{
    CWinApp app("wait");
    HCURSOR before = ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    {
        CWaitCursor outer;
        EXPECT_EQ(::GetCursor(), ::LoadCursor(NULL, IDC_WAIT));
        {
            CWaitCursor inner;
            ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
            inner.Restore();
            EXPECT_EQ(::GetCursor(), ::LoadCursor(NULL, IDC_WAIT));
        }
        EXPECT_EQ(::GetCursor(), ::LoadCursor(NULL, IDC_WAIT)) << "still counted once";
    }
    EXPECT_EQ(::GetCursor(), ::LoadCursor(NULL, IDC_ARROW));
    ::SetCursor(before);
}

namespace {

TEST_F(Dialogs, DialogColoursPaintDialogsTextsAndButtonsButNotEdits)
{
    DialogTemplate t(WS_POPUP, 100, 50, "");
    t.item(kField, 1, 0, 0, 0, 10, 10);
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get()));
    HWND field = ::GetDlgItem(dlg.m_hWnd, 1);
    HDC dc = ::GetDC(dlg.m_hWnd);
    auto request = [&](UINT message) {
        ::SetTextColor(dc, RGB(1, 1, 1));
        return reinterpret_cast<HBRUSH>(::SendMessage(dlg.m_hWnd, message, WPARAM(dc), LPARAM(field)));
    };
    auto colourOf = [](HBRUSH brush) {
        LOGBRUSH logBrush = {};
        return brush != nullptr && ::GetObject(brush, sizeof logBrush, &logBrush) == sizeof logBrush
                   ? logBrush.lbColor : COLORREF(-1);
    };
    EXPECT_NE(colourOf(request(WM_CTLCOLORDLG)), RGB(10, 20, 30)) << "no colours before they are set";

    CWinApp app("Colours");
    app.SetDialogBkColor(RGB(10, 20, 30), RGB(200, 0, 0));
    struct Case {
        UINT message;
        bool coloured;
    } cases[] = {
        {WM_CTLCOLORDLG, true}, {WM_CTLCOLORSTATIC, true}, {WM_CTLCOLORBTN, true},
        {WM_CTLCOLORMSGBOX, true}, {WM_CTLCOLOREDIT, false}, {WM_CTLCOLORLISTBOX, false},
    };
    for (const Case& c : cases) {
        const COLORREF brush = colourOf(request(c.message));
        EXPECT_EQ(brush == RGB(10, 20, 30), c.coloured) << "message " << c.message;
        EXPECT_EQ(::GetTextColor(dc) == RGB(200, 0, 0), c.coloured) << "message " << c.message;
    }
    ::ReleaseDC(dlg.m_hWnd, dc);
    dlg.DestroyWindow();
}

} // namespace

// The texts go in for %1 to %9; other % sequences, a % at the end and the text around stay.
TEST(FormatStrings, ReplacesNumberedPlacesOnly)
{
    const LPCTSTR two[] = {"a", "bc"};
    const LPCTSTR withNull[] = {NULL, "x"};
    struct Case {
        LPCTSTR format;
        const LPCTSTR* texts;
        int count;
        const char* expected;
    };
    const Case cases[] = {
        {"%1 et %2", two, 2, "a et bc"},
        {"%2%1%2", two, 2, "bcabc"},
        {"100% de %1", two, 2, "100% de a"},
        {"%3 ou %9", two, 2, " ou "},      // no text given for them
        {"%1-%2", withNull, 2, "-x"},      // a null text is nothing
        {"fin %", two, 2, "fin %"},
        {"%%1%0", two, 2, "%a%0"},
        {"", two, 2, ""},
        {NULL, two, 2, ""},
        {"%1", NULL, 0, ""},
    };
    for (const Case& c : cases) {
        CString out = "avant";
        AfxFormatStrings(out, c.format, c.texts, c.count);
        EXPECT_EQ(out, c.expected) << (c.format != NULL ? c.format : "(null)");
    }
}
