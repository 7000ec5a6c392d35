// The "Edit" class's state and view: the text with its selection, the undo snapshot, the
// scroll position, and the pieces that measure, scroll and paint it.
#pragma once

#include "controls.h"

#include <string>
#include <vector>

namespace user32 {

// The starts of the lines as shown, and what they were laid out for.
struct EditLayout {
    std::string text;
    int width = -1;
    HFONT font = nullptr;
    std::vector<size_t> starts;
};

struct EditState : ControlState {
    std::string text;          // lines end in "\r\n" (or "\n") in a multi-line edit
    size_t anchor = 0, caret = 0; // the selection runs between them; the caret is where keys act
    size_t limit = 32767;      // characters (EM_LIMITTEXT)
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
    HWND combo = nullptr;      // the combo box whose field this edit is
    bool softBreaks = false;   // EM_FMTLINES: the text read back marks wrapped lines
    mutable EditLayout layout; // kept by the line functions
};

constexpr int kEditMargin = 1; // between the client edge and the text

bool isMultiLine(HWND edit);
size_t selectionStart(const EditState& s);
size_t selectionEnd(const EditState& s);

// Lines as shown (control_edit_lines.cpp): how many, where line `index` starts (the last
// line for an index past it), which line holds `position`, and where line `index` ends
// (before its line break; at the next line's start after a soft break).
size_t lineCount(HWND edit, const EditState& s);
size_t lineStart(HWND edit, const EditState& s, size_t index);
size_t lineOf(HWND edit, const EditState& s, size_t position);
size_t lineEnd(HWND edit, const EditState& s, size_t index);
// Whether the line starting at `start` follows a line break (else a soft break or none).
bool lineBreakBefore(const std::string& text, size_t start);
// The text with CR CR LF at every soft break (EM_FMTLINES).
std::string textWithSoftBreaks(HWND edit, const EditState& s);

// The view (control_edit_view.cpp).
int editLineHeight(HWND edit, const EditState& s);
size_t editCharFromPoint(HWND edit, const EditState& s, POINT p);
POINT editPointOfChar(HWND edit, const EditState& s, size_t position);
void editScrollToCaret(HWND edit, EditState& s);
void editPlaceCaret(HWND edit, const EditState& s);
void editPaint(HWND edit, HDC dc, const EditState& s);

} // namespace user32
