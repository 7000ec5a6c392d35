// What every standard control shares: its state object behind the window's extra bytes,
// the font it draws with, the colours its parent chooses (WM_CTLCOLOR*), and the
// WM_COMMAND notifications it sends.
#pragma once

#include <windows.h>

namespace user32 {

// Every control keeps a pointer to its state in the first extra bytes of its window.
constexpr int kControlExtraBytes = sizeof(void*);

// The fields each control's state starts with.
struct ControlState {
    virtual ~ControlState() = default;
    HFONT font = nullptr; // WM_SETFONT; null draws with the system font
};

template <class State>
State* controlState(HWND control) {
    return static_cast<State*>(reinterpret_cast<ControlState*>(GetWindowLongPtr(control, 0)));
}

// The control's style bits (GWL_STYLE).
inline LONG styleOf(HWND control) { return GetWindowLong(control, GWL_STYLE); }

// WM_NCCREATE and WM_NCDESTROY: the state is made and freed with the window.
void attachControlState(HWND control, ControlState* state);
void dropControlState(HWND control);

// Answers WM_SETFONT and WM_GETFONT; true when `message` was one of them.
bool handleFontMessage(HWND control, ControlState& state, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT& result);

// Asks the parent (WM_CTLCOLORBTN, WM_CTLCOLORSTATIC, ...) for the colours of `dc` and the
// background brush; the default colours when the parent gives no brush.
HBRUSH controlBrush(HWND control, HDC dc, UINT ctlColorMessage);
// The same, asking `asked` instead of the parent (a combo box's drop-down list asks its combo).
HBRUSH controlBrushFrom(HWND asked, HWND control, HDC dc, UINT ctlColorMessage);

// WM_COMMAND to the parent with the control's id and `code`.
void notifyParent(HWND control, WORD code);
// WM_COMMAND with the control's id and `code` to `to`.
void notifyWindow(HWND to, HWND control, WORD code);

// Selects the control's font into `dc`; gives the font that was there.
HGDIOBJ selectControlFont(HDC dc, const ControlState& state);
// The height of the control's font (tmHeight), at least 1.
int controlFontHeight(HWND control, const ControlState& state);

// The size of an icon (or cursor) or of a bitmap; zero for a handle that is neither.
SIZE controlImageSize(HANDLE image, bool icon);
// Draws the icon (DrawIcon) or bitmap at `area`'s top left, or centred in it.
void drawControlImage(HDC dc, HANDLE image, bool icon, RECT area, bool centred);

// The window procedures of the classes.
LRESULT CALLBACK buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK staticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK listBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK scrollBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK comboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK comboListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace user32
