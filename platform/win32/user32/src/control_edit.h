// The "Edit" class's state and view: the text with its selection, the undo snapshot, the
// scroll position, and the pieces that measure, scroll and paint it.
#pragma once

#include "controls.h"

#include <string>

namespace user32 {

struct EditState : ControlState {
    std::string text;          // lines end in "\r\n" (or "\n") in a multi-line edit
    size_t anchor = 0, caret = 0; // the selection runs between them; the caret is where keys act
    size_t limit = 30000;      // characters (EM_LIMITTEXT)
    bool modified = false;
    // One level of undo, as Windows keeps it: the text before the last change; undoing
    // swaps it with the current text, so a second undo redoes.
    std::string undoText;
    size_t undoAnchor = 0, undoCaret = 0;
    bool canUndo = false, typing = false; // typing: the snapshot covers a run of typed keys
    int scrollX = 0;           // pixels scrolled off at the left
    size_t firstLine = 0;      // the top visible line (multi-line)
    char passwordChar = 0;
    bool tracking = false;     // mouse selection in progress
};

constexpr int kEditMargin = 1; // between the client edge and the text

bool isMultiLine(HWND edit);
size_t selectionStart(const EditState& s);
size_t selectionEnd(const EditState& s);

// Lines: where line `index` starts, which line holds `position`, the end of the line that
// starts at `start` (before its line break), and how many lines there are.
size_t lineCount(const std::string& text);
size_t lineStart(const std::string& text, size_t index);
size_t lineOf(const std::string& text, size_t position);
size_t lineEnd(const std::string& text, size_t start);

// The view (control_edit_view.cpp).
int editLineHeight(HWND edit, const EditState& s);
size_t editCharFromPoint(HWND edit, const EditState& s, POINT p);
POINT editPointOfChar(HWND edit, const EditState& s, size_t position);
void editScrollToCaret(HWND edit, EditState& s);
void editPlaceCaret(HWND edit, const EditState& s);
void editPaint(HWND edit, HDC dc, const EditState& s);

} // namespace user32
