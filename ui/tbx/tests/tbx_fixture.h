// What the table-field tests share: a dialog holding a table control between an edit
// box and two push buttons, the notifications the dialog receives from the table, input
// at table points, and pixels read back from a PNG capture.
#pragma once

#include "control_fixture.h"
#include "template_writer.h"
#include "tbx/tbx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tbxtest {

constexpr WORD kTableId = 480;
constexpr WORD kEditId = 101;
constexpr WORD kButtonId = 102;

// Notifications a dialog received from its controls, code by code.
inline std::vector<WORD>& dialogCodes() {
    static std::vector<WORD> codes;
    return codes;
}

inline INT_PTR CALLBACK dialogProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && lParam && LOWORD(wParam) == kTableId) dialogCodes().push_back(HIWORD(wParam));
    return FALSE;
}

class TableTest : public testwin::WindowTest {
protected:
    void SetUp() override {
        testwin::WindowTest::SetUp();
        dialogCodes().clear();
    }
    void TearDown() override {
        if (dialog && IsWindow(dialog)) DestroyWindow(dialog);
        for (HTBF t : tables) TBFDelete(t);
        testwin::WindowTest::TearDown();
    }
    // A dialog with an edit box, the table (with the template style given) and a button;
    // the dialog uses pixel-sized units close enough for the tests (size set afterwards).
    HWND makeDialog(DWORD tableStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP, int width = 500, int height = 300) {
        testwin::TemplateWriter w;
        w.dialog(WS_POPUP | WS_VISIBLE, 3, 0, 0, 400, 300, "Table");
        w.item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 0, 40, 12, kEditId, "EDIT", "");
        w.item(tableStyle, 0, 20, 200, 100, kTableId, "TbxTableField", "");
        w.item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 130, 40, 14, kButtonId, "BUTTON", "OK");
        dialog = CreateDialogIndirect(nullptr, w.dialogTemplate(), nullptr, dialogProc);
        EXPECT_NE(dialog, nullptr);
        MoveWindow(dialog, 0, 0, width + 200, height + 200, TRUE);
        grid = GetDlgItem(dialog, kTableId);
        MoveWindow(grid, 10, 40, width, height, TRUE);
        table = TBFGetHandle(grid);
        win32PumpMessages();
        dialogCodes().clear();
        return grid;
    }
    // A free table (no window) deleted at the end of the test.
    HTBF freeTable() {
        HTBF t = TBFNew();
        tables.push_back(t);
        return t;
    }
    // A single click: the clock moves on first, so two clicks never make a double click.
    void clickAt(int x, int y) {
        win32AdvanceClock(2 * GetDoubleClickTime());
        POINT p{x, y};
        ClientToScreen(grid, &p);
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        win32PumpMessages();
    }
    void press(UINT key) {
        win32KeyPress(key);
        win32PumpMessages();
    }
    void type(const char* text) {
        win32TypeText(text);
        win32PumpMessages();
    }
    testwin::CapturedImage capture(const char* name) {
        win32PumpMessages();
        const std::string path = testing::TempDir() + "tbx_" + name + ".png";
        EXPECT_TRUE(win32CaptureWindow(dialog, path.c_str()));
        return testwin::CapturedImage(path);
    }
    // A point of the table's client area in the dialog's capture.
    POINT inDialog(int x, int y) {
        POINT p{x, y};
        MapWindowPoints(grid, dialog, &p, 1);
        RECT frame, client;
        GetWindowRect(dialog, &frame);
        POINT origin{0, 0};
        ClientToScreen(dialog, &origin);
        (void)client;
        return {p.x + origin.x - frame.left, p.y + origin.y - frame.top};
    }
    // The notifications received, without the focus ones (editing moves the focus).
    static std::vector<WORD> codesWithoutFocus() {
        std::vector<WORD> out;
        for (WORD c : dialogCodes())
            if (c != TBFN_SETFOCUS && c != TBFN_KILLFOCUS) out.push_back(c);
        return out;
    }
    std::string cellText(int row, int col) {
        char buffer[256] = {};
        TBFGetCellValue(table, row, col, buffer, sizeof buffer);
        return buffer;
    }
    HWND dialog = nullptr;
    HWND grid = nullptr;
    HTBF table = nullptr;
    std::vector<HTBF> tables;
};

} // namespace tbxtest
