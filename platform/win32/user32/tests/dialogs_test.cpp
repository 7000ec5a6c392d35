// Conformance of dialogs: templates in both layouts, dialog units and fonts, WM_INITDIALOG
// and the first focus, modal loops and EndDialog, the item calls, DWL_MSGRESULT, and
// IsDialogMessage navigation (Tab, arrows in groups, Enter, Escape, mnemonics).
#include "control_fixture.h"
#include "template_writer.h"

#include <cstring>

using namespace testwin;
using Strings = std::vector<std::string>;

namespace {

// Test controls: their class name says what WM_GETDLGCODE answers; buttons keep a check
// state and report clicks to the dialog as a button would.
LRESULT CALLBACK controlProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    char cls[32];
    GetClassName(w, cls, sizeof cls);
    std::string kind = cls;
    switch (m) {
    case WM_GETDLGCODE:
        if (kind == "TestDefault") return DLGC_DEFPUSHBUTTON | DLGC_BUTTON;
        if (kind == "TestButton") return DLGC_UNDEFPUSHBUTTON | DLGC_BUTTON;
        if (kind == "TestRadio") return DLGC_RADIOBUTTON | DLGC_BUTTON;
        if (kind == "TestStatic") return DLGC_STATIC;
        if (kind == "TestEdit") return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        return 0;
    case BM_SETCHECK: SetWindowLong(w, GWL_USERDATA, LONG_PTR(wp)); return 0;
    case BM_GETCHECK: return GetWindowLong(w, GWL_USERDATA);
    case BM_CLICK:
        if (kind == "TestRadio") SendMessage(w, BM_SETCHECK, BST_CHECKED, 0);
        SendMessage(GetParent(w), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(w), BN_CLICKED), reinterpret_cast<LPARAM>(w));
        return 0;
    }
    return recordingProc(w, m, wp, lp);
}

void registerControls() {
    static bool done = [] {
        for (const char* name : {"TestDefault", "TestButton", "TestRadio", "TestStatic", "TestEdit", "TestPlain"}) {
            WNDCLASS wc{};
            wc.lpfnWndProc = controlProc;
            wc.lpszClassName = name;
            RegisterClass(&wc);
        }
        return true;
    }();
    (void)done;
}

enum { kName = 10, kNameLabel = 11, kRadioA = 20, kRadioB = 21, kRadioC = 22, kApply = 30, kHidden = 40 };

// "Name" label and edit, a group of three radio buttons, Apply, OK (default), Cancel.
TemplateWriter sampleDialog(DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME) {
    TemplateWriter t;
    t.dialog(style, 10, 10, 10, 200, 120, "Sample");
    t.item(WS_VISIBLE, 5, 5, 40, 10, kNameLabel, "TestStatic", "&Name:");
    t.item(WS_VISIBLE | WS_TABSTOP | WS_GROUP, 50, 5, 100, 12, kName, "TestEdit", "");
    t.item(WS_VISIBLE | WS_TABSTOP | WS_GROUP, 5, 25, 60, 10, kRadioA, "TestRadio", "&Alpha");
    t.item(WS_VISIBLE, 5, 37, 60, 10, kRadioB, "TestRadio", "&Beta");
    t.item(WS_VISIBLE | WS_DISABLED, 5, 49, 60, 10, kRadioC, "TestRadio", "Gamma");
    t.item(WS_TABSTOP | WS_GROUP, 5, 61, 60, 10, kHidden, "TestButton", "Hidden");
    t.item(WS_VISIBLE | WS_TABSTOP, 80, 90, 40, 14, kApply, "TestButton", "A&pply");
    t.item(WS_VISIBLE | WS_TABSTOP, 125, 90, 30, 14, IDOK, "TestDefault", "OK");
    t.item(WS_VISIBLE | WS_TABSTOP, 160, 90, 30, 14, IDCANCEL, "TestButton", "Cancel");
    t.item(WS_VISIBLE, 0, 0, 1, 1, 99, "TestPlain", "");
    return t;
}

std::vector<std::pair<int, int>> commandsSeen;

INT_PTR CALLBACK sampleProc(HWND dialog, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case WM_INITDIALOG: SetWindowLong(dialog, DWL_USER, lp); return TRUE;
    case WM_COMMAND: commandsSeen.push_back({LOWORD(wp), HIWORD(wp)}); return TRUE;
    case WM_USER + 100: // above the DM_ messages
        SetWindowLong(dialog, DWL_MSGRESULT, 77);
        return TRUE;
    }
    return FALSE;
}

// Dialog units follow the template font as Windows measures it: the system's 8-point
// dialog font gives 6 x 13 (230 units across are 345 pixels), other faces their own.
TEST(DialogUnits, FollowTheTemplateFont) {
    struct Case { const char* face; WORD points; int width, height; };
    const Case cases[] = {
        {"MS Sans Serif", 8, 345, 163},  // 6 x 13
        {"MS Sans Serif", 10, 460, 200}, // 8 x 16
    };
    for (const Case& c : cases) {
        TemplateWriter t;
        t.dialog(WS_POPUP, 0, 0, 0, 230, 100, "Units", c.points, c.face);
        HWND d = CreateDialogIndirect(nullptr, t.dialogTemplate(), nullptr, sampleProc);
        ASSERT_NE(d, nullptr) << c.face << " " << c.points;
        RECT client;
        GetClientRect(d, &client);
        EXPECT_EQ(client.right, c.width) << c.face << " " << c.points;
        EXPECT_EQ(client.bottom, c.height) << c.face << " " << c.points;
        DestroyWindow(d);
    }
}

class DialogTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        registerControls();
        commandsSeen.clear();
    }
    HWND modeless(TemplateWriter t, HWND owner = nullptr) {
        HWND d = CreateDialogIndirectParam(nullptr, t.dialogTemplate(), owner, sampleProc, 1234);
        made.push_back(d);
        return d;
    }
    int focusId() { return GetDlgCtrlID(GetFocus()); }
};

TEST_F(DialogTest, TheTemplateBuildsTheDialogInDialogUnitsOfItsFont) {
    HWND d = modeless(sampleDialog(WS_POPUP | WS_CAPTION | WS_VISIBLE));
    ASSERT_TRUE(d);
    char title[16];
    GetWindowText(d, title, sizeof title);
    EXPECT_STREQ(title, "Sample");
    RECT units{0, 0, 4, 8};
    MapDialogRect(d, &units);
    EXPECT_GE(units.right, 4);
    EXPECT_LE(units.right, 10) << "average width of an 8-point font";
    EXPECT_GE(units.bottom, 10);
    EXPECT_LE(units.bottom, 16);
    RECT expected{50, 5, 150, 17};
    MapDialogRect(d, &expected);
    RECT r;
    HWND name = GetDlgItem(d, kName);
    GetWindowRect(name, &r);
    MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_TRUE(EqualRect(&r, &expected)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    RECT client, size{0, 0, 200, 120};
    GetClientRect(d, &client);
    MapDialogRect(d, &size);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(GetWindowLong(d, DWL_USER), 1234) << "WM_INITDIALOG got the parameter";
    EXPECT_EQ(focusId(), kName) << "TRUE from WM_INITDIALOG focuses the first tab stop";
    EXPECT_TRUE(SendMessage(d, WM_GETFONT, 0, 0)) << "the template font";
    EXPECT_EQ(HIWORD(SendMessage(d, DM_GETDEFID, 0, 0)), DC_HASDEFID);
    EXPECT_EQ(LOWORD(SendMessage(d, DM_GETDEFID, 0, 0)), IDOK);
}

TEST_F(DialogTest, WithoutAFontTheSystemBaseUnitsApply) {
    TemplateWriter t;
    t.u32(WS_POPUP).u32(0).u16(0).u16(0).u16(0).u16(40).u16(16).u16(0).u16(0).text("");
    HWND d = modeless(t);
    ASSERT_TRUE(d);
    RECT units{0, 0, 4, 8};
    MapDialogRect(d, &units);
    DWORD base = GetDialogBaseUnits();
    EXPECT_EQ(units.right, LOWORD(base));
    EXPECT_EQ(units.bottom, HIWORD(base));
}

TEST_F(DialogTest, ExtendedTemplatesAndRefusedTemplates) {
    TemplateWriter ex;
    ex.u16(1).u16(0xFFFF).u32(0).u32(0).u32(WS_POPUP | DS_SETFONT).u16(1).u16(0).u16(0).u16(100).u16(50);
    ex.u16(0).u16(0).text("Ex").u16(9).u16(FW_BOLD).u8(0).u8(0).text("Arial");
    ex.align().u32(0).u32(0).u32(WS_VISIBLE).u16(1).u16(2).u16(30).u16(10).u32(70000);
    ex.text("TestPlain").text("item").u16(0);
    HWND d = modeless(ex);
    ASSERT_TRUE(d);
    EXPECT_TRUE(GetDlgItem(d, 70000 & 0xFFFF)) << "the 32-bit id, kept as a control id";

    TemplateWriter unknownClass;
    unknownClass.dialog(WS_POPUP, 1, 0, 0, 50, 50, "x").item(WS_VISIBLE, 0, 0, 5, 5, 1, "NoSuchClass", "");
    EXPECT_EQ(CreateDialogIndirect(nullptr, unknownClass.dialogTemplate(), nullptr, sampleProc), nullptr)
        << "a control that cannot be made fails the dialog";
}

TEST_F(DialogTest, SystemModalDialogsAreCreatedTopmost) {
    struct Case { DWORD style; bool topmost; };
    const Case cases[] = {
        {WS_POPUP | DS_SYSMODAL, true},
        {WS_POPUP | DS_SYSMODAL | DS_MODALFRAME | WS_CAPTION, true},
        {WS_POPUP | DS_MODALFRAME | WS_CAPTION, false},
    };
    for (const Case& c : cases) {
        HWND d = modeless(sampleDialog(c.style));
        ASSERT_TRUE(d);
        EXPECT_EQ((GetWindowLong(d, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, c.topmost) << std::hex << c.style;
    }
    HWND later = top("later");
    SetWindowPos(later, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    HWND sysModal = modeless(sampleDialog(WS_POPUP | DS_SYSMODAL));
    HWND plain = top("plain");
    SetWindowPos(plain, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), sysModal) << "a window brought to the top stays below it";
}

TEST_F(DialogTest, ModalDialogsDisableTheirOwnerUntilEndDialog) {
    HWND owner = top("owner");
    static HWND seenDialog;
    static bool ownerDisabled;
    seenDialog = nullptr;
    Recorder::get().handlers[owner] = [](HWND o, UINT m, WPARAM, LPARAM l, LRESULT&) {
        if (m != WM_ENTERIDLE) return false;
        seenDialog = reinterpret_cast<HWND>(l);
        ownerDisabled = !IsWindowEnabled(o);
        EndDialog(seenDialog, 42);
        return true;
    };
    TemplateWriter t = sampleDialog();
    EXPECT_EQ(DialogBoxIndirectParam(nullptr, t.dialogTemplate(), owner, sampleProc, 0), 42);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(IsWindow(seenDialog)) << "the loop destroys the dialog";
    EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(DialogTest, EndDialogHidesAModelessDialogAndLeavesItAlive) {
    HWND owner = top("owner");
    HWND d = modeless(sampleDialog(WS_POPUP | WS_CAPTION | WS_VISIBLE), owner);
    ASSERT_TRUE(d);
    ASSERT_TRUE(IsWindowVisible(d));
    EXPECT_TRUE(EndDialog(d, IDOK));
    EXPECT_FALSE(IsWindowVisible(d)) << "hidden as a modal dialog is";
    EXPECT_TRUE(IsWindow(d)) << "destroying it stays its owner's business";
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// A dialog opened from a dialog ("Choix" from "Options"), ended the way the class library
// ends its modal dialogs: the dialog hidden while its owner is still disabled, then the
// owner enabled and activated if the hidden dialog is still the active one. The owner gets
// the focus back on the control that had it, so that its keys (Escape) work again.
TEST_F(DialogTest, AnOwnerDialogGetsItsFocusBackWhenTheDialogItOpenedEnds) {
    HWND options = modeless(sampleDialog(WS_POPUP | WS_CAPTION | WS_VISIBLE));
    SetActiveWindow(options);
    SetFocus(GetDlgItem(options, kApply));
    win32PumpMessages();
    ASSERT_EQ(GetFocus(), GetDlgItem(options, kApply));
    HWND choice = modeless(sampleDialog(WS_POPUP | WS_CAPTION), options);
    EnableWindow(options, FALSE);
    ShowWindow(choice, SW_SHOW);
    SetFocus(GetDlgItem(choice, kName));
    win32PumpMessages();
    ASSERT_EQ(GetActiveWindow(), choice);

    EndDialog(choice, IDOK);
    SetWindowPos(choice, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    EnableWindow(options, TRUE);
    if (GetActiveWindow() == choice) SetActiveWindow(options);
    DestroyWindow(choice);
    win32PumpMessages();
    EXPECT_EQ(GetActiveWindow(), options);
    EXPECT_EQ(GetFocus(), GetDlgItem(options, kApply)) << "focus on " << focusId();
    commandsSeen.clear();
    MSG escape{GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    EXPECT_TRUE(IsDialogMessage(options, &escape));
    EXPECT_EQ(commandsSeen, (std::vector<std::pair<int, int>>{{IDCANCEL, BN_CLICKED}})) << "Escape cancels Options";
}

// An owner that is no window: 0, as documented, and no dialog is made; -1 stays for the
// other failures.
TEST_F(DialogTest, ModalDialogsWithAnInvalidOwnerAnswerZero) {
    HWND gone = CreateWindow("Static", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    static int initialised;
    initialised = 0;
    auto proc = [](HWND d, UINT m, WPARAM, LPARAM) -> INT_PTR {
        if (m != WM_INITDIALOG) return FALSE;
        ++initialised;
        EndDialog(d, 5);
        return FALSE;
    };
    TemplateWriter t = sampleDialog();
    EXPECT_EQ(DialogBoxIndirectParam(nullptr, t.dialogTemplate(), gone, proc, 0), 0);
    EXPECT_EQ(DialogBoxIndirect(nullptr, t.dialogTemplate(), gone, proc), 0);
    EXPECT_EQ(DialogBoxParam(nullptr, "NoSuchDialog", gone, proc, 0), 0);
    EXPECT_EQ(DialogBox(nullptr, "NoSuchDialog", gone, proc), 0);
    EXPECT_EQ(initialised, 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(DialogBoxParam(nullptr, "NoSuchDialog", nullptr, proc, 0), -1) << "no such template";
    EXPECT_EQ(DialogBoxIndirectParam(nullptr, t.dialogTemplate(), nullptr, proc, 0), 5) << "no owner at all is fine";
    EXPECT_EQ(initialised, 1);
}

TEST_F(DialogTest, ModalLoopsAreDrivenByKeysFromTheQueue) {
    HWND owner = top("owner");
    static int keysSent;
    keysSent = 0;
    win32SetIdleHook([](void*) {
        if (keysSent++ == 0) win32KeyPress(VK_ESCAPE);
    }, nullptr);
    TemplateWriter t = sampleDialog();
    auto proc = [](HWND d, UINT m, WPARAM wp, LPARAM) -> INT_PTR {
        if (m == WM_COMMAND && LOWORD(wp) == IDCANCEL) EndDialog(d, IDCANCEL);
        return m == WM_INITDIALOG;
    };
    EXPECT_EQ(DialogBoxIndirect(nullptr, t.dialogTemplate(), owner, proc), IDCANCEL);
}

TEST_F(DialogTest, TabAndArrowsMoveTheFocusAsTheStylesSay) {
    HWND d = modeless(sampleDialog(WS_POPUP | WS_VISIBLE));
    ASSERT_EQ(focusId(), kName);
    struct Step { UINT key; bool shift; int focus; };
    const Step steps[] = {
        {VK_TAB, false, kRadioA},  // the edit does not want Tab
        {VK_DOWN, false, kRadioB}, // arrows stay in the radio group
        {VK_DOWN, false, kRadioA}, // Gamma is disabled: round to Alpha
        {VK_TAB, false, kApply},   // the hidden button is skipped
        {VK_TAB, false, IDOK},     {VK_TAB, false, IDCANCEL},
        {VK_TAB, false, kName},    // round to the first tab stop
        {VK_TAB, true, IDCANCEL},  // Shift+Tab goes back
    };
    for (const Step& s : steps) {
        if (s.shift) win32KeyDown(VK_SHIFT);
        win32KeyPress(s.key);
        if (s.shift) win32KeyUp(VK_SHIFT);
        win32PumpMessages();
        EXPECT_EQ(focusId(), s.focus) << "key " << s.key;
    }
    EXPECT_EQ(IsDlgButtonChecked(d, kRadioA), UINT(BST_CHECKED)) << "arrows click radio buttons";
}

TEST_F(DialogTest, EnterEscapeAndMnemonics) {
    HWND d = modeless(sampleDialog(WS_POPUP | WS_VISIBLE));
    win32KeyPress(VK_RETURN);
    win32PumpMessages();
    SendMessage(d, DM_SETDEFID, kApply, 0);
    win32KeyPress(VK_RETURN);
    win32KeyPress(VK_ESCAPE);
    win32PumpMessages();
    EXPECT_EQ(commandsSeen, (std::vector<std::pair<int, int>>{{IDOK, BN_CLICKED}, {kApply, BN_CLICKED}, {IDCANCEL, BN_CLICKED}}));
    commandsSeen.clear();
    SetFocus(GetDlgItem(d, IDOK));
    win32TypeText("b"); // a plain letter is a mnemonic where the focus takes no characters
    win32PumpMessages();
    EXPECT_EQ(focusId(), kRadioB);
    EXPECT_EQ(IsDlgButtonChecked(d, kRadioB), UINT(BST_CHECKED));
    win32KeyDown(VK_MENU);
    win32KeyPress('N'); // the label's mnemonic focuses the control after it
    win32KeyUp(VK_MENU);
    win32PumpMessages();
    EXPECT_EQ(focusId(), kName);
    size_t from = mark();
    win32TypeText("p"); // the edit wants characters: no mnemonic
    win32PumpMessages();
    EXPECT_EQ(focusId(), kName);
    EXPECT_EQ(names({{GetDlgItem(d, kName), "edit"}}, from, [](UINT m) { return m == WM_CHAR; }), (Strings{"WM_CHAR edit"}));
    PostMessage(d, WM_CLOSE, 0, 0);
    win32PumpMessages();
    EXPECT_EQ(commandsSeen.back(), (std::pair<int, int>{IDCANCEL, BN_CLICKED})) << "WM_CLOSE is Cancel";
}

TEST_F(DialogTest, ItemCallsAndTheMessageResult) {
    HWND d = modeless(sampleDialog());
    struct Case { const char* text; BOOL isSigned; UINT value; BOOL ok; };
    const Case cases[] = {
        {" -12 ", TRUE, UINT(-12), TRUE}, {"+5", TRUE, 5, TRUE},         {"12a", TRUE, 0, FALSE},
        {"", FALSE, 0, FALSE},            {"4294967295", FALSE, 4294967295u, TRUE},
        {"4294967296", FALSE, 0, FALSE},  {"-2147483648", TRUE, 0x80000000u, TRUE},
        {"-2147483649", TRUE, 0, FALSE},  {"2147483648", TRUE, 0, FALSE}, {"-1", FALSE, 0, FALSE},
    };
    for (const Case& c : cases) {
        SetDlgItemText(d, kName, c.text);
        BOOL ok = -1;
        EXPECT_EQ(GetDlgItemInt(d, kName, &ok, c.isSigned), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    SetDlgItemInt(d, kName, UINT(-7), TRUE);
    char text[8];
    EXPECT_EQ(GetDlgItemText(d, kName, text, sizeof text), 2u);
    EXPECT_STREQ(text, "-7");
    CheckRadioButton(d, kRadioA, kRadioC, kRadioC);
    EXPECT_EQ(IsDlgButtonChecked(d, kRadioA), UINT(BST_UNCHECKED));
    EXPECT_EQ(IsDlgButtonChecked(d, kRadioC), UINT(BST_CHECKED));
    EXPECT_EQ(GetDlgItem(d, 555), nullptr);
    EXPECT_EQ(SendMessage(d, WM_USER + 100, 0, 0), 77) << "a handled message answers with DWL_MSGRESULT";
    EXPECT_EQ(SendDlgItemMessage(d, kRadioC, BM_GETCHECK, 0, 0), BST_CHECKED);
}

// One dialog shows one face: the template's controls and a control a program adds to the
// dialog afterwards take the dialog's font (the current one, after WM_SETFONT); a control
// of an ordinary window, or a popup the dialog owns, keeps the system face.
TEST_F(DialogTest, EveryControlOfADialogTakesTheDialogsFont) {
    TemplateWriter t;
    t.dialog(WS_POPUP | WS_VISIBLE, 2, 0, 0, 200, 100, "Fonts", 8, "MS Sans Serif");
    t.item(WS_VISIBLE, 5, 5, 60, 10, 1, "Static", "Label");
    t.item(WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 5, 20, 50, 14, IDOK, "Button", "OK");
    HWND d = modeless(t);
    ASSERT_TRUE(d);
    const LRESULT font = SendMessage(d, WM_GETFONT, 0, 0);
    ASSERT_TRUE(font);
    auto add = [](const char* cls, DWORD style, HWND parent) {
        return CreateWindow(cls, "x", style, 0, 60, 50, 20, parent, reinterpret_cast<HMENU>(UINT_PTR(50)), nullptr,
                            nullptr);
    };
    HWND plain = top("Plain", WS_POPUP, {0, 0, 100, 100});
    HFONT other = CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    struct Case { const char* what; std::function<HWND()> make; LRESULT font; };
    const Case cases[] = {
        {"template static", [&] { return GetDlgItem(d, 1); }, font},
        {"template button", [&] { return GetDlgItem(d, IDOK); }, font},
        {"edit added by code", [&] { return add("Edit", WS_CHILD | WS_VISIBLE | WS_BORDER, d); }, font},
        {"list added by code", [&] { return add("ListBox", WS_CHILD | WS_VISIBLE, d); }, font},
        {"combo added by code", [&] { return add("ComboBox", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, d); }, font},
        {"control of an ordinary window", [&] { return add("Static", WS_CHILD, plain); }, 0},
        {"popup owned by the dialog", [&] { return add("Static", WS_POPUP, d); }, 0},
        {"added after WM_SETFONT",
         [&] {
             SendMessage(d, WM_SETFONT, reinterpret_cast<WPARAM>(other), FALSE);
             return add("Button", WS_CHILD | BS_PUSHBUTTON, d);
         },
         reinterpret_cast<LRESULT>(other)},
    };
    for (const Case& c : cases) {
        HWND control = c.make();
        ASSERT_TRUE(control) << c.what;
        EXPECT_EQ(SendMessage(control, WM_GETFONT, 0, 0), c.font) << c.what;
    }
    DestroyWindow(d);
    DeleteObject(other);
}

// One push button at a time wears the default border: the focused push button, else the
// dialog's default one, which DM_SETDEFID moves. Read from the buttons' styles and from
// the black frame in a capture.
TEST_F(DialogTest, OnePushButtonAtATimeWearsTheDefaultBorder) {
    enum { kEdit = 10, kStep = 11 };
    TemplateWriter t;
    t.dialog(WS_POPUP | WS_VISIBLE, 4, 0, 0, 220, 60, "Default", 8, "MS Sans Serif");
    t.item(WS_VISIBLE | WS_TABSTOP | WS_BORDER, 5, 5, 100, 12, kEdit, "Edit", "");
    t.item(WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 5, 30, 60, 14, IDOK, "Button", "OK");
    t.item(WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 75, 30, 60, 14, IDCANCEL, "Button", "Cancel");
    t.item(WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 145, 30, 60, 14, kStep, "Button", "Step");
    HWND d = modeless(t);
    ASSERT_TRUE(d);
    HWND edit = GetDlgItem(d, kEdit);
    auto click = [&](int id) {
        RECT r;
        GetWindowRect(GetDlgItem(d, id), &r);
        win32MouseClick(Win32MouseButton::Left, r.left + 5, r.top + 5);
        win32PumpMessages();
    };
    struct Step { const char* what; std::function<void()> act; int wearer; int defaultId; };
    const Step steps[] = {
        {"the template's default", [] {}, IDOK, IDOK},
        {"a push button focused", [&] { SetFocus(GetDlgItem(d, kStep)); }, kStep, IDOK},
        {"the edit focused again", [&] { SetFocus(edit); }, IDOK, IDOK},
        {"DM_SETDEFID", [&] { SendMessage(d, DM_SETDEFID, IDCANCEL, 0); }, IDCANCEL, IDCANCEL},
        {"a push button clicked", [&] { click(kStep); }, kStep, IDCANCEL},
        {"Tab round to the edit", [&] { win32KeyPress(VK_TAB); }, IDCANCEL, IDCANCEL},
        {"Tab to OK", [&] { win32KeyPress(VK_TAB); }, IDOK, IDCANCEL},
        {"the edit clicked", [&] { click(kEdit); }, IDCANCEL, IDCANCEL},
    };
    int n = 0;
    for (const Step& s : steps) {
        s.act();
        win32PumpMessages();
        const std::string path = testing::TempDir() + "default_border_" + std::to_string(n++) + ".png";
        ASSERT_TRUE(win32CaptureWindow(d, path.c_str()));
        CapturedImage image(path);
        RECT frame;
        GetWindowRect(d, &frame);
        for (int id : {int(IDOK), int(IDCANCEL), int(kStep)}) {
            HWND b = GetDlgItem(d, id);
            const bool wears = id == s.wearer;
            EXPECT_EQ(GetWindowLong(b, GWL_STYLE) & BS_TYPEMASK, wears ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)
                << s.what << ", button " << id;
            RECT r;
            GetWindowRect(b, &r);
            const COLORREF corner = image.at(r.left - frame.left, r.top - frame.top);
            EXPECT_EQ(corner, GetSysColor(wears ? COLOR_WINDOWFRAME : COLOR_BTNHIGHLIGHT)) << s.what << ", button " << id;
        }
        EXPECT_EQ(LOWORD(SendMessage(d, DM_GETDEFID, 0, 0)), s.defaultId) << s.what;
    }
}

} // namespace
