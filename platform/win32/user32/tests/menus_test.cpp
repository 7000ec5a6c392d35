// Conformance of menus: the item calls, states, the system menu, the menu bar, menu
// templates, tracking (answered by the hook or driven by keys) and accelerators.
#include "window_fixture.h"
#include "template_writer.h"

using namespace testwin;
using Strings = std::vector<std::string>;

namespace {

enum : UINT { kOpenItem = 100, kSaveItem = 101, kExit = 102, kCopy = 200, kDeep = 300 };

// File (Open, Save, ---, Exit), Edit (Copy, More > Deep)
HMENU sampleBar() {
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, kOpenItem, "&Open...");
    AppendMenu(file, MF_STRING, kSaveItem, "&Save\tCtrl+S");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING, kExit, "E&xit");
    HMENU more = CreatePopupMenu();
    AppendMenu(more, MF_STRING, kDeep, "&Deep");
    HMENU edit = CreatePopupMenu();
    AppendMenu(edit, MF_STRING, kCopy, "&Copy");
    AppendMenu(edit, MF_POPUP, reinterpret_cast<UINT_PTR>(more), "&More");
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
    return bar;
}

bool menuMessages(UINT m) {
    return m == WM_ENTERMENULOOP || m == WM_EXITMENULOOP || m == WM_INITMENU || m == WM_INITMENUPOPUP ||
           m == WM_MENUSELECT || m == WM_COMMAND || m == WM_MENUCHAR || m == WM_SYSCOMMAND;
}

std::vector<UINT> commands(size_t from) {
    std::vector<UINT> out;
    for (size_t i = from; i < Recorder::get().log.size(); ++i)
        if (Recorder::get().log[i].message == WM_COMMAND) out.push_back(LOWORD(Recorder::get().log[i].wParam));
    return out;
}

TEST_F(WindowTest, ItemCallsByCommandAndPosition) {
    HMENU bar = sampleBar();
    HMENU file = GetSubMenu(bar, 0);
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetMenuItemID(bar, 0), UINT(-1)) << "a popup item has no command";
    EXPECT_EQ(GetMenuItemID(file, 1), UINT(kSaveItem));
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), UINT((4 << 8) | MF_POPUP)) << "popups give their item count";
    EXPECT_EQ(EnableMenuItem(bar, kDeep, MF_GRAYED), UINT(MF_ENABLED)) << "found in a nested popup";
    EXPECT_EQ(EnableMenuItem(bar, kDeep, MF_ENABLED), UINT(MF_GRAYED));
    EXPECT_EQ(CheckMenuItem(bar, kCopy, MF_CHECKED), DWORD(MF_UNCHECKED));
    EXPECT_TRUE(GetMenuState(bar, kCopy, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(bar, 999, MF_GRAYED), UINT(-1));
    char text[6];
    EXPECT_EQ(GetMenuString(file, kSaveItem, text, sizeof text, MF_BYCOMMAND), 5);
    EXPECT_STREQ(text, "&Save");
    EXPECT_EQ(GetMenuString(file, kSaveItem, nullptr, 0, MF_BYCOMMAND), 12);
    InsertMenu(file, kSaveItem, MF_BYCOMMAND | MF_STRING, 150, "&New");
    EXPECT_EQ(GetMenuItemID(file, 1), 150u) << "inserted before the item of that command";
    ModifyMenu(file, 150, MF_BYCOMMAND | MF_STRING | MF_GRAYED, 151, "Re&new");
    EXPECT_EQ(GetMenuState(file, 151, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));
    HMENU edit = GetSubMenu(bar, 1);
    HMENU more = GetSubMenu(edit, 1);
    RemoveMenu(edit, 1, MF_BYPOSITION);
    EXPECT_TRUE(IsMenu(more)) << "RemoveMenu keeps the popup";
    AppendMenu(edit, MF_POPUP, reinterpret_cast<UINT_PTR>(more), "&More");
    DeleteMenu(edit, 1, MF_BYPOSITION);
    EXPECT_FALSE(IsMenu(more)) << "DeleteMenu destroys it";
    DestroyMenu(bar);
    EXPECT_FALSE(IsMenu(file));
    EXPECT_EQ(GetMenuItemCount(bar), -1);
}

// MF_GRAYED is its own state (it adds no MF_DISABLED), and EnableMenuItem answers one of
// the three documented previous states whatever bits the item held.
TEST_F(WindowTest, GrayedItemsKeepTheirOwnStateAndEnableMenuItemAnswersADocumentedOne) {
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING | MF_GRAYED | MF_CHECKED, 1, "Appended");
    InsertMenu(menu, 0, MF_BYPOSITION | MF_STRING | MF_GRAYED, 2, "Inserted");
    AppendMenu(menu, MF_STRING, 3, "Modified");
    ModifyMenu(menu, 3, MF_BYCOMMAND | MF_STRING | MF_GRAYED, 3, "Modified");
    AppendMenu(menu, MF_STRING | MF_DISABLED, 4, "Disabled");
    EXPECT_EQ(GetMenuState(menu, 1, MF_BYCOMMAND), 9u) << "checked and greyed";
    EXPECT_EQ(GetMenuState(menu, 2, MF_BYCOMMAND), UINT(MF_GRAYED));
    EXPECT_EQ(GetMenuState(menu, 3, MF_BYCOMMAND), UINT(MF_GRAYED));
    EXPECT_EQ(GetMenuState(menu, 4, MF_BYCOMMAND), UINT(MF_DISABLED));

    MENUITEMINFO info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE;
    info.fState = MFS_GRAYED; // both bits
    SetMenuItemInfo(menu, 4, FALSE, &info);
    struct Step { UINT enable; UINT previous; };
    const Step steps[] = {
        {MF_ENABLED, MF_GRAYED},  // from MFS_GRAYED
        {MF_DISABLED, MF_ENABLED},
        {MF_GRAYED | MF_DISABLED, MF_DISABLED},
        {MF_ENABLED, MF_GRAYED},
    };
    for (const Step& s : steps) EXPECT_EQ(EnableMenuItem(menu, 4, MF_BYCOMMAND | s.enable), s.previous) << s.enable;
    DestroyMenu(menu);
}

TEST_F(WindowTest, TheMenuBarTakesItsRowAndTheSystemMenuHasItsCommands) {
    HWND w = top("m", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    RECT before, after;
    GetClientRect(w, &before);
    ASSERT_TRUE(SetMenu(w, sampleBar()));
    GetClientRect(w, &after);
    EXPECT_EQ(before.bottom - after.bottom, GetSystemMetrics(SM_CYMENU));
    POINT onBar{20, 4 + 19 + 5};
    EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(onBar.x, onBar.y)), HTMENU);
    HMENU system = GetSystemMenu(w, FALSE);
    ASSERT_TRUE(system);
    EXPECT_NE(GetMenuState(system, SC_CLOSE, MF_BYCOMMAND), UINT(-1));
    EXPECT_EQ(GetSystemMenu(w, FALSE), system);
}

// Windows paints a changed bar when the program asks (DrawMenuBar) or with the frame's next
// paint: a bar whose items are greyed one by one is painted once, not once an item.
TEST_F(WindowTest, ABarChangedItemByItemIsPaintedOnceWithTheNextPaint) {
    HWND w = top("m", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    HMENU bar = sampleBar();
    ASSERT_TRUE(SetMenu(w, bar));
    UpdateWindow(w);
    const size_t from = Recorder::get().log.size();
    auto framePaints = [&] {
        size_t n = 0;
        for (size_t i = from; i < Recorder::get().log.size(); ++i)
            n += Recorder::get().log[i].window == w && Recorder::get().log[i].message == WM_NCPAINT ? 1 : 0;
        return n;
    };
    for (UINT item = 0; item < 2; ++item) EnableMenuItem(bar, item, MF_BYPOSITION | MF_GRAYED);
    ModifyMenu(bar, 0, MF_BYPOSITION | MF_STRING | MF_GRAYED, 1, "&Fichier");
    EXPECT_EQ(framePaints(), 0u);
    UpdateWindow(w);
    EXPECT_EQ(framePaints(), 1u);
    ASSERT_TRUE(DrawMenuBar(w));
    EXPECT_EQ(GetMenuState(bar, 1, MF_BYPOSITION) & MF_GRAYED, UINT(MF_GRAYED));
}

UINT answer;
UINT CALLBACK answerWith(HMENU, HWND, void*) { return answer; }

TEST_F(WindowTest, TrackPopupMenuAnsweredByTheHookSendsTheDocumentedMessages) {
    HWND w = top("t", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HMENU bar = sampleBar();
    HMENU edit = GetSubMenu(bar, 1);
    win32SetMenuTrackHook(answerWith, nullptr);
    answer = kDeep;
    size_t from = mark();
    ASSERT_TRUE(TrackPopupMenu(edit, TPM_LEFTALIGN, 10, 10, 0, w, nullptr));
    win32PumpMessages();
    EXPECT_EQ(names({{w, "w"}}, from, menuMessages),
              (Strings{"WM_ENTERMENULOOP w", "WM_INITMENU w", "WM_INITMENUPOPUP w", "WM_MENUSELECT w",
                       "WM_INITMENUPOPUP w", "WM_MENUSELECT w", "WM_MENUSELECT w", "WM_EXITMENULOOP w", "WM_COMMAND w"}));
    EXPECT_EQ(commands(from), (std::vector<UINT>{kDeep}));
    from = mark();
    answer = kCopy;
    EXPECT_EQ(TrackPopupMenu(edit, TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, 0, w, nullptr), BOOL(kCopy));
    win32PumpMessages();
    EXPECT_TRUE(names({{w, "w"}}, from, menuMessages).empty()) << "no notices, no WM_COMMAND";
    EnableMenuItem(edit, kCopy, MF_GRAYED);
    EXPECT_EQ(TrackPopupMenu(edit, TPM_RETURNCMD, 0, 0, 0, w, nullptr), 0) << "a grayed item chooses nothing";
    answer = 0;
    EXPECT_EQ(TrackPopupMenu(edit, TPM_RETURNCMD, 0, 0, 0, w, nullptr), 0);
    win32SetMenuTrackHook(nullptr, nullptr);
    DestroyMenu(bar);
}

TEST_F(WindowTest, KeyboardMenuAccessOpensByMnemonicAndChoosesWithEnter) {
    HWND w = top("k", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    SetMenu(w, sampleBar());
    win32PumpMessages();
    size_t from = mark();
    win32KeyDown(VK_MENU);
    win32KeyPress('F');
    win32KeyUp(VK_MENU);
    win32KeyPress(VK_DOWN);
    win32KeyPress(VK_RETURN);
    win32PumpMessages();
    EXPECT_EQ(commands(from), (std::vector<UINT>{kSaveItem})) << "Alt+F opens File on Open; Down, Enter chooses Save";
    bool keyMenu = false;
    for (size_t i = from; i < Recorder::get().log.size(); ++i)
        keyMenu |= Recorder::get().log[i].message == WM_SYSCOMMAND && (Recorder::get().log[i].wParam & 0xFFF0) == SC_KEYMENU;
    EXPECT_TRUE(keyMenu);
    // Alt alone then arrows: the bar, then File's popup, Right to Edit, Enter on Copy.
    from = mark();
    win32KeyPress(VK_MENU);
    win32KeyPress(VK_DOWN);
    win32KeyPress(VK_RIGHT);
    win32KeyPress(VK_RETURN);
    win32PumpMessages();
    EXPECT_EQ(commands(from), (std::vector<UINT>{kCopy}));
    // A letter that is no mnemonic asks the window with WM_MENUCHAR, then beeps.
    UINT beeps = win32BeepCount(nullptr);
    from = mark();
    win32KeyDown(VK_MENU);
    win32KeyPress('Q');
    win32KeyUp(VK_MENU);
    win32PumpMessages();
    EXPECT_EQ(names({{w, "w"}}, from, [](UINT m) { return m == WM_MENUCHAR; }), (Strings{"WM_MENUCHAR w"}));
    EXPECT_EQ(win32BeepCount(nullptr), beeps + 1);
    EXPECT_TRUE(commands(from).empty());
}

TEST_F(WindowTest, AltAndAKeyWithOnlyASystemMenuAskTheWindow) {
    // No menu bar: the key goes through WM_SYSCOMMAND (SC_KEYMENU, the character), then
    // WM_MENUCHAR with MF_SYSMENU; MNC_CLOSE closes quietly, 0 beeps.
    HWND w = top("s", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    LRESULT answer = MAKELRESULT(0, MNC_CLOSE);
    Recorder::get().handlers[w] = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_MENUCHAR) return false;
        r = answer;
        return true;
    };
    win32PumpMessages();
    for (LRESULT given : {LRESULT(MAKELRESULT(0, MNC_CLOSE)), LRESULT(0)}) {
        answer = given;
        UINT beeps = win32BeepCount(nullptr);
        size_t from = mark();
        win32KeyDown(VK_MENU);
        win32KeyPress('G');
        win32KeyUp(VK_MENU);
        win32PumpMessages();
        std::vector<Logged> seen;
        for (size_t i = from; i < Recorder::get().log.size(); ++i)
            if (Recorder::get().log[i].message == WM_SYSCOMMAND || Recorder::get().log[i].message == WM_MENUCHAR)
                seen.push_back(Recorder::get().log[i]);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].message, UINT(WM_SYSCOMMAND));
        EXPECT_EQ(seen[0].wParam & 0xFFF0, WPARAM(SC_KEYMENU));
        EXPECT_EQ(seen[0].lParam, LPARAM('g'));
        EXPECT_EQ(seen[1].message, UINT(WM_MENUCHAR));
        EXPECT_EQ(seen[1].wParam, WPARAM(MAKEWPARAM('g', MF_SYSMENU)));
        EXPECT_EQ(win32BeepCount(nullptr), beeps + (given ? 0 : 1));
    }
    // Without a system menu either, the key only beeps.
    HWND plain = top("p", WS_POPUP | WS_VISIBLE);
    SetFocus(plain);
    win32PumpMessages();
    UINT beeps = win32BeepCount(nullptr);
    size_t from = mark();
    win32KeyDown(VK_MENU);
    win32KeyPress('G');
    win32KeyUp(VK_MENU);
    win32PumpMessages();
    EXPECT_EQ(names({{plain, "p"}}, from, [](UINT m) { return m == WM_MENUCHAR || m == WM_SYSCOMMAND; }), Strings{});
    EXPECT_EQ(win32BeepCount(nullptr), beeps + 1);
    Recorder::get().handlers.erase(w);
}

// The window menu greys, each time it opens, what the window's state and boxes do not
// allow: Restore of a normal window; Move, Size and Maximize of a maximized one; Size and
// Minimize of a minimized one; the boxes a window lacks. Close stays as the program set it.
std::vector<UINT> greyedWhenOpened;
UINT noteGreyed(HMENU popup, HWND, void*) {
    for (UINT command : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE})
        if (GetMenuState(popup, command, MF_BYCOMMAND) & MF_GRAYED) greyedWhenOpened.push_back(command);
    return 0;
}

TEST_F(WindowTest, TheWindowMenuGreysWhatTheWindowsStateDoesNotAllow) {
    using Commands = std::vector<UINT>;
    HWND sizable = top("s", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND fixed = top("f", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    win32SetMenuTrackHook(noteGreyed, nullptr);
    const auto openedMenu = [](HWND w) {
        greyedWhenOpened.clear();
        SendMessage(w, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        win32PumpMessages();
        return greyedWhenOpened;
    };
    EXPECT_EQ(openedMenu(sizable), (Commands{SC_RESTORE}));
    ShowWindow(sizable, SW_MAXIMIZE);
    EXPECT_EQ(openedMenu(sizable), (Commands{SC_MOVE, SC_SIZE, SC_MAXIMIZE}));
    ShowWindow(sizable, SW_MINIMIZE);
    EXPECT_EQ(openedMenu(sizable), (Commands{SC_SIZE, SC_MINIMIZE}));
    ShowWindow(sizable, SW_RESTORE);
    EnableMenuItem(GetSystemMenu(sizable, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    EXPECT_EQ(openedMenu(sizable), (Commands{SC_RESTORE, SC_CLOSE}));
    EXPECT_EQ(openedMenu(fixed), (Commands{SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}));
    win32SetMenuTrackHook(nullptr, nullptr);
}

TEST_F(WindowTest, MenuTemplatesOfBothLayoutsLoadAndBadOnesAreRefused) {
    TemplateWriter plain;
    plain.u16(0).u16(0);
    plain.u16(MF_POPUP).text("&File");
    plain.u16(0).u16(kOpenItem).text("&Open");
    plain.u16(MF_SEPARATOR).u16(0).text("");
    plain.u16(MF_END | MF_GRAYED).u16(kExit).text("E&xit");
    plain.u16(MF_END).u16(kCopy).text("&Copy");
    HMENU menu = LoadMenuIndirect(plain.data());
    ASSERT_TRUE(menu);
    EXPECT_EQ(GetMenuItemCount(menu), 2);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(menu, 0)), 3);
    EXPECT_TRUE(GetMenuState(menu, kExit, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(GetSubMenu(menu, 0), 1, MF_BYPOSITION) & MF_SEPARATOR);
    DestroyMenu(menu);

    TemplateWriter ex;
    ex.u16(1).u16(4).u32(0);
    ex.align().u32(MFT_STRING).u32(0).u32(0).u16(0x01).text("&Edit").align().u32(0);
    ex.align().u32(MFT_STRING).u32(MFS_CHECKED).u32(kCopy).u16(0x80).text("&Copy");
    ex.align().u32(MFT_STRING).u32(0).u32(70000).u16(0x80).text("&Big id");
    menu = LoadMenuIndirect(ex.data());
    ASSERT_TRUE(menu);
    EXPECT_TRUE(GetMenuState(menu, kCopy, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(GetMenuItemID(menu, 1), 70000u) << "MENUEX ids are 32 bits";
    DestroyMenu(menu);

    TemplateWriter bad;
    bad.u16(7).u16(0);
    EXPECT_EQ(LoadMenuIndirect(bad.data()), nullptr) << "unknown version";
}

TEST_F(WindowTest, AcceleratorsSendCommandsUnlessTheirMenuItemIsDisabled) {
    HWND w = top("a", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HMENU bar = sampleBar();
    SetMenu(w, bar);
    ACCEL entries[] = {{FVIRTKEY | FCONTROL, 'S', kSaveItem}, {0, 'x', 500}, {FVIRTKEY | FALT, VK_F2, 501}};
    HACCEL table = CreateAcceleratorTable(entries, 3);
    ASSERT_TRUE(table);
    EXPECT_EQ(CopyAcceleratorTable(table, nullptr, 0), 3);
    auto loop = [&] {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (TranslateAccelerator(w, table, &m)) continue;
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    };
    win32PumpMessages();
    size_t from = mark();
    win32KeyDown(VK_CONTROL);
    win32KeyPress('S');
    win32KeyUp(VK_CONTROL);
    win32KeyPress('S');    // without Ctrl: nothing
    win32TypeText("x");    // a character entry
    win32KeyDown(VK_MENU);
    win32KeyPress(VK_F2);
    win32KeyUp(VK_MENU);
    loop();
    EXPECT_EQ(commands(from), (std::vector<UINT>{kSaveItem, 500, 501}));
    for (size_t i = from; i < Recorder::get().log.size(); ++i)
        if (Recorder::get().log[i].message == WM_COMMAND) {
            EXPECT_EQ(HIWORD(Recorder::get().log[i].wParam), 1);
        }
    EnableMenuItem(bar, kSaveItem, MF_GRAYED);
    from = mark();
    win32KeyDown(VK_CONTROL);
    win32KeyPress('S');
    win32KeyUp(VK_CONTROL);
    loop();
    EXPECT_TRUE(commands(from).empty());
    EXPECT_EQ(names({{w, "w"}}, from, [](UINT m) { return m == WM_INITMENU || m == WM_INITMENUPOPUP; }),
              (Strings{"WM_INITMENU w", "WM_INITMENUPOPUP w"})) << "the window may enable the item first";
    EXPECT_TRUE(DestroyAcceleratorTable(table));
    EXPECT_FALSE(DestroyAcceleratorTable(table));
}

} // namespace

// A French File menu as the program has it: letters shared by two items ('e': Enregistrer
// and Envoyer) and an accented one ('ç'), and a letter ('q') that is only Quitter's.
TEST_F(WindowTest, MnemonicsFollowTheUnderlinedLetterAndSharedLettersCycle) {
    enum : UINT { kNew = 1, kOpen, kRecord, kSend, kPreview, kQuit };
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, kNew, "&Nouveau\tCtrl+N");
    AppendMenu(file, MF_STRING, kOpen, "&Ouvrir...\tCtrl+O");
    AppendMenu(file, MF_STRING, kRecord, "&Enregistrer\tCtrl+S");
    AppendMenu(file, MF_STRING, kSend, "&Envoyer");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING, kPreview, "Aper\xE7u avant &\xE7" "a"); // an accented mnemonic
    AppendMenu(file, MF_STRING, kQuit, "&Quitter");
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&Fichier");
    HWND w = top("k", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    SetMenu(w, bar);
    win32PumpMessages();
    struct Case {
        const char* keys; // after Alt+F; '\r' is Enter, other characters are typed
        std::vector<UINT> chosen;
    };
    const Case cases[] = {
        {"q", {kQuit}},                // the only item with 'q', not the first item
        {"Q", {kQuit}},                // either case
        {"e\r", {kRecord}},            // shared: the first press selects Enregistrer only
        {"ee\r", {kSend}},             // the second the next one
        {"eee\r", {kRecord}},          // and round again
        {"\xC7", {kPreview}},          // an accented capital finds its lower-case mnemonic
        {"o", {kOpen}},
    };
    for (const Case& c : cases) {
        size_t from = mark();
        win32KeyDown(VK_MENU);
        win32KeyPress('F');
        win32KeyUp(VK_MENU);
        for (const char* k = c.keys; *k; ++k) {
            if (*k == '\r') win32KeyPress(VK_RETURN);
            else if (*k >= 'a' && *k <= 'z') win32KeyPress(UINT(*k - 'a' + 'A'));
            else {
                const char text[2] = {*k, 0};
                win32TypeText(text);
            }
        }
        win32PumpMessages();
        EXPECT_EQ(commands(from), c.chosen) << "keys after Alt+F: " << c.keys;
        win32KeyPress(VK_ESCAPE); // whatever stayed open
        win32KeyPress(VK_ESCAPE);
        win32PumpMessages();
    }
}
