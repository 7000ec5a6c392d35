// The "Edit" class: single and multi-line text with a selection, typed and deleted by
// keys, selected by mouse and keys, cut, copied and pasted through the clipboard, with
// one level of undo, a text limit, the ES_ character styles and the EM_ messages. Every
// change is announced to the parent with EN_UPDATE (before it is drawn) and EN_CHANGE.
#include "control_edit.h"

#include "control_combobox.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace user32 {

bool isMultiLine(HWND edit) { return (GetWindowLong(edit, GWL_STYLE) & ES_MULTILINE) != 0; }
size_t selectionStart(const EditState& s) { return std::min(s.anchor, s.caret); }
size_t selectionEnd(const EditState& s) { return std::max(s.anchor, s.caret); }

namespace {

// Where a caret after `position` may stand: never between the "\r" and "\n" of a break.
size_t settle(const EditState& s, size_t position) {
    position = std::min(position, s.text.size());
    if (position > 0 && position < s.text.size() && s.text[position - 1] == '\r' && s.text[position] == '\n')
        --position;
    return position;
}

void refresh(HWND edit, EditState& s) {
    editScrollToCaret(edit, s);
    InvalidateRect(edit, nullptr, TRUE);
    editPlaceCaret(edit, s);
}

void selectText(HWND edit, EditState& s, size_t anchor, size_t caret) {
    s.anchor = settle(s, anchor);
    s.caret = settle(s, caret);
    s.typing = false;
    refresh(edit, s);
}

void snapshotForUndo(EditState& s) {
    s.undoText = s.text;
    s.undoAnchor = s.anchor;
    s.undoCaret = s.caret;
    s.canUndo = true;
}

// What typed or pasted text becomes under the control's styles; false when ES_NUMBER
// refuses it.
bool filterInput(HWND edit, std::string& text) {
    LONG style = styleOf(edit);
    if (!isMultiLine(edit)) {
        // A single-line edit keeps only the first line of what is pasted.
        size_t br = text.find_first_of("\r\n");
        if (br != std::string::npos) text.resize(br);
    }
    for (char& c : text) {
        if (style & ES_UPPERCASE) c = char(toupper(static_cast<unsigned char>(c)));
        else if (style & ES_LOWERCASE) c = char(tolower(static_cast<unsigned char>(c)));
    }
    if (style & ES_NUMBER)
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return true;
}

// Replaces the selection by `text` as far as the limit allows; announces the change.
bool replaceSelection(HWND edit, EditState& s, std::string text, bool canUndo, bool typed) {
    size_t from = selectionStart(s), to = selectionEnd(s);
    size_t room = s.limit - std::min(s.limit, s.text.size() - (to - from));
    bool truncated = text.size() > room;
    if (truncated) text.resize(room);
    if (text.empty() && from == to) {
        if (truncated) notifyParent(edit, EN_MAXTEXT);
        return false;
    }
    std::string before = s.text;
    if (canUndo && !(typed && s.typing)) snapshotForUndo(s);
    s.text.replace(from, to - from, text);
    // A single-line edit without ES_AUTOHSCROLL takes no more than it can show.
    if (!isMultiLine(edit) && !(styleOf(edit) & ES_AUTOHSCROLL)) {
        RECT r;
        GetClientRect(edit, &r);
        POINT end = editPointOfChar(edit, s, s.text.size());
        if (end.x + s.scrollX > r.right - kEditMargin) {
            s.text = before;
            MessageBeep(0);
            notifyParent(edit, EN_MAXTEXT);
            return false;
        }
    }
    s.anchor = s.caret = from + text.size();
    s.typing = typed;
    s.modified = true;
    if (truncated) notifyParent(edit, EN_MAXTEXT);
    notifyParent(edit, EN_UPDATE);
    refresh(edit, s);
    DefWindowProc(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.text.c_str()));
    notifyParent(edit, EN_CHANGE);
    return true;
}

void setEditText(HWND edit, EditState& s, LPCSTR text) {
    s.text = text ? text : "";
    s.anchor = s.caret = 0;
    s.scrollX = 0;
    s.firstLine = 0;
    s.modified = false;
    s.canUndo = false;
    s.typing = false;
    refresh(edit, s);
    DefWindowProc(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.text.c_str()));
    // A multi-line edit announces only what the user changes.
    if (!isMultiLine(edit)) {
        notifyParent(edit, EN_UPDATE);
        notifyParent(edit, EN_CHANGE);
    }
}

bool copySelection(HWND edit, const EditState& s) {
    size_t from = selectionStart(s), to = selectionEnd(s);
    if (from == to || (styleOf(edit) & ES_PASSWORD)) return false;
    if (!OpenClipboard(edit)) return false;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, to - from + 1);
    if (memory) {
        char* p = static_cast<char*>(GlobalLock(memory));
        memcpy(p, s.text.data() + from, to - from);
        p[to - from] = 0;
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
    return true;
}

void paste(HWND edit, EditState& s) {
    if ((styleOf(edit) & ES_READONLY) || !OpenClipboard(edit)) return;
    std::string text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        const char* p = static_cast<const char*>(GlobalLock(data));
        if (p) text.assign(p, strnlen(p, GlobalSize(data)));
        GlobalUnlock(data);
    }
    CloseClipboard();
    if (!filterInput(edit, text)) {
        MessageBeep(0);
        return;
    }
    replaceSelection(edit, s, text, true, false);
}

void undo(HWND edit, EditState& s) {
    if (!s.canUndo) return;
    std::swap(s.text, s.undoText);
    std::swap(s.anchor, s.undoAnchor);
    std::swap(s.caret, s.undoCaret);
    s.typing = false;
    s.modified = true;
    notifyParent(edit, EN_UPDATE);
    refresh(edit, s);
    DefWindowProc(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.text.c_str()));
    notifyParent(edit, EN_CHANGE);
}

bool isWordChar(char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; }

size_t previousWord(const EditState& s, size_t p) {
    while (p > 0 && !isWordChar(s.text[p - 1])) --p;
    while (p > 0 && isWordChar(s.text[p - 1])) --p;
    return p;
}

size_t nextWord(const EditState& s, size_t p) {
    while (p < s.text.size() && isWordChar(s.text[p])) ++p;
    while (p < s.text.size() && !isWordChar(s.text[p])) ++p;
    return p;
}

// One character (or line break) before or after `p`.
size_t stepLeft(const EditState& s, size_t p) {
    if (p >= 2 && s.text[p - 1] == '\n' && s.text[p - 2] == '\r') return p - 2;
    return p ? p - 1 : 0;
}
size_t stepRight(const EditState& s, size_t p) {
    if (p + 1 < s.text.size() && s.text[p] == '\r' && s.text[p + 1] == '\n') return p + 2;
    return std::min(p + 1, s.text.size());
}

// The caret one line up or down, at the same horizontal place.
size_t editLineStep(HWND edit, const EditState& s, int lines) {
    POINT p = editPointOfChar(edit, s, s.caret);
    p.y += lines * editLineHeight(edit, s);
    size_t line = lineOf(edit, s, s.caret);
    if ((lines < 0 && line == 0) || (lines > 0 && line + 1 >= lineCount(edit, s))) return s.caret;
    return editCharFromPoint(edit, s, p);
}

void editKeyDown(HWND edit, EditState& s, WPARAM key) {
    bool shift = GetKeyState(VK_SHIFT) & 0x8000, control = GetKeyState(VK_CONTROL) & 0x8000;
    size_t to = s.caret;
    switch (key) {
    case VK_LEFT: to = control ? previousWord(s, s.caret) : (!shift && s.anchor != s.caret) ? selectionStart(s)
                                                                                         : stepLeft(s, s.caret);
        break;
    case VK_RIGHT: to = control ? nextWord(s, s.caret) : (!shift && s.anchor != s.caret) ? selectionEnd(s)
                                                                                        : stepRight(s, s.caret);
        break;
    case VK_HOME: to = control ? 0 : lineStart(edit, s, lineOf(edit, s, s.caret)); break;
    case VK_END: to = control ? s.text.size() : lineEnd(edit, s, lineOf(edit, s, s.caret)); break;
    case VK_UP: if (!isMultiLine(edit)) return editKeyDown(edit, s, VK_LEFT); to = editLineStep(edit, s, -1); break;
    case VK_DOWN: if (!isMultiLine(edit)) return editKeyDown(edit, s, VK_RIGHT); to = editLineStep(edit, s, 1); break;
    case VK_DELETE:
        if (styleOf(edit) & ES_READONLY) return;
        if (shift) {
            SendMessage(edit, WM_CUT, 0, 0);
        } else {
            if (s.anchor == s.caret) s.caret = stepRight(s, s.caret);
            replaceSelection(edit, s, "", true, false);
        }
        return;
    case VK_INSERT:
        if (shift) SendMessage(edit, WM_PASTE, 0, 0);
        else if (control) SendMessage(edit, WM_COPY, 0, 0);
        return;
    default: return;
    }
    selectText(edit, s, shift ? s.anchor : to, to);
}

void typeChar(HWND edit, EditState& s, char c) {
    LONG style = styleOf(edit);
    switch (c) {
    case 3: SendMessage(edit, WM_COPY, 0, 0); return;   // Ctrl+C
    case 24: SendMessage(edit, WM_CUT, 0, 0); return;   // Ctrl+X
    case 22: SendMessage(edit, WM_PASTE, 0, 0); return; // Ctrl+V
    case 26: SendMessage(edit, WM_UNDO, 0, 0); return;  // Ctrl+Z
    }
    if (style & ES_READONLY) {
        MessageBeep(0);
        return;
    }
    if (c == '\b') {
        if (s.anchor == s.caret) s.caret = stepLeft(s, s.caret);
        replaceSelection(edit, s, "", true, true);
        return;
    }
    if (c == '\r' || c == '\n') {
        if (isMultiLine(edit)) replaceSelection(edit, s, "\r\n", true, false);
        return;
    }
    if (static_cast<unsigned char>(c) < ' ' && c != '\t') return;
    if (c == '\t' && !isMultiLine(edit)) return;
    std::string text(1, c);
    if (!filterInput(edit, text)) {
        MessageBeep(0);
        return;
    }
    replaceSelection(edit, s, text, true, true);
}

LRESULT editDialogCode(HWND edit, LPARAM lParam) {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (!isMultiLine(edit)) return code;
    code |= DLGC_WANTALLKEYS;
    // Without ES_WANTRETURN the dialog keeps Enter (its default button) and Escape.
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_ESCAPE ||
                                              (msg->wParam == VK_RETURN && !(styleOf(edit) & ES_WANTRETURN))))
        code &= ~DLGC_WANTALLKEYS;
    return code;
}

// EM_GETLINE: the line into the caller's buffer, whose first word gives its size.
LRESULT getLine(const EditState& s, HWND edit, WPARAM index, LPARAM lParam) {
    char* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer) return 0;
    size_t size = *reinterpret_cast<WORD*>(buffer);
    if (!isMultiLine(edit)) index = 0;
    if (index >= lineCount(edit, s)) return 0;
    size_t start = lineStart(edit, s, index), end = lineEnd(edit, s, index);
    size_t n = std::min(size, end - start);
    memcpy(buffer, s.text.data() + start, n);
    return LRESULT(n); // not terminated, as Windows leaves it
}

LRESULT lineIndex(HWND edit, const EditState& s, WPARAM index) {
    if (index == WPARAM(-1)) return LRESULT(lineStart(edit, s, lineOf(edit, s, s.caret)));
    if (index >= lineCount(edit, s)) return -1;
    return LRESULT(lineStart(edit, s, index));
}

LRESULT lineLength(HWND edit, const EditState& s, WPARAM position) {
    if (position == WPARAM(-1)) {
        // Characters on the selection's lines that are not selected.
        size_t first = lineStart(edit, s, lineOf(edit, s, selectionStart(s)));
        size_t last = lineEnd(edit, s, lineOf(edit, s, selectionEnd(s)));
        return LRESULT((selectionStart(s) - first) + (last - selectionEnd(s)));
    }
    size_t line = lineOf(edit, s, position);
    return LRESULT(lineEnd(edit, s, line) - lineStart(edit, s, line));
}

void mouseSelect(HWND edit, EditState& s, LPARAM lParam, bool extend) {
    POINT p{short(LOWORD(lParam)), short(HIWORD(lParam))};
    size_t at = editCharFromPoint(edit, s, p);
    selectText(edit, s, extend ? s.anchor : at, at);
}

LRESULT handleEdit(HWND edit, EditState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const CREATESTRUCT* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        s.text = cs && cs->lpszName ? cs->lpszName : "";
        if (styleOf(edit) & ES_PASSWORD) s.passwordChar = '*';
        return 0;
    }
    case WM_NCDESTROY:
        dropControlState(edit);
        return DefWindowProc(edit, message, wParam, lParam);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(edit, &ps);
        editPaint(edit, dc, s);
        if (!wParam) EndPaint(edit, &ps);
        return 0;
    }
    case WM_GETDLGCODE: return editDialogCode(edit, lParam);
    case WM_SETTEXT: setEditText(edit, s, reinterpret_cast<LPCSTR>(lParam)); return TRUE;
    case WM_GETTEXTLENGTH: return LRESULT(s.softBreaks ? textWithSoftBreaks(edit, s).size() : s.text.size());
    case WM_GETTEXT: {
        if (!lParam || !wParam) return 0;
        const std::string text = s.softBreaks ? textWithSoftBreaks(edit, s) : s.text;
        size_t n = std::min(text.size(), size_t(wParam) - 1);
        memcpy(reinterpret_cast<char*>(lParam), text.data(), n);
        reinterpret_cast<char*>(lParam)[n] = 0;
        return LRESULT(n);
    }
    case WM_ENABLE: InvalidateRect(edit, nullptr, TRUE); return 0;
    case WM_SETFOCUS:
        CreateCaret(edit, nullptr, 1, editLineHeight(edit, s));
        editPlaceCaret(edit, s);
        ShowCaret(edit);
        InvalidateRect(edit, nullptr, TRUE);
        notifyParent(edit, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        DestroyCaret();
        s.typing = false;
        InvalidateRect(edit, nullptr, TRUE);
        notifyParent(edit, EN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(edit);
        SetCapture(edit);
        s.tracking = true;
        mouseSelect(edit, s, lParam, (wParam & MK_SHIFT) != 0);
        return 0;
    case WM_MOUSEMOVE:
        if (s.tracking && GetCapture() == edit) mouseSelect(edit, s, lParam, true);
        return 0;
    case WM_LBUTTONUP:
        if (s.tracking && GetCapture() == edit) ReleaseCapture();
        s.tracking = false;
        return 0;
    case WM_CAPTURECHANGED: s.tracking = false; return 0;
    case WM_LBUTTONDBLCLK: {
        POINT p{short(LOWORD(lParam)), short(HIWORD(lParam))};
        size_t at = editCharFromPoint(edit, s, p), from = at, to = at;
        while (from > 0 && isWordChar(s.text[from - 1])) --from;
        while (to < s.text.size() && isWordChar(s.text[to])) ++to;
        selectText(edit, s, from, to);
        return 0;
    }
    case WM_KEYDOWN: editKeyDown(edit, s, wParam); return 0;
    case WM_CHAR: typeChar(edit, s, char(wParam)); return 0;
    case WM_COPY: copySelection(edit, s); return 0;
    case WM_CUT:
        if (!(styleOf(edit) & ES_READONLY) && copySelection(edit, s)) replaceSelection(edit, s, "", true, false);
        return 0;
    case WM_CLEAR:
        if (!(styleOf(edit) & ES_READONLY)) replaceSelection(edit, s, "", true, false);
        return 0;
    case WM_PASTE: paste(edit, s); return 0;
    case WM_UNDO: case EM_UNDO: undo(edit, s); return s.canUndo;
    case EM_CANUNDO: return s.canUndo;
    case EM_EMPTYUNDOBUFFER: s.canUndo = false; s.typing = false; return 0;
    case EM_GETSEL: {
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = DWORD(selectionStart(s));
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = DWORD(selectionEnd(s));
        return MAKELONG(std::min<size_t>(selectionStart(s), 0xFFFF), std::min<size_t>(selectionEnd(s), 0xFFFF));
    }
    case EM_SETSEL: {
        // -1 as the start removes the selection; -1 as the end (or past it) reaches the end.
        long from = long(int(wParam)), to = long(int(lParam));
        if (from < 0) {
            selectText(edit, s, s.caret, s.caret);
            return 0;
        }
        size_t end = to < 0 ? s.text.size() : std::min(size_t(to), s.text.size());
        selectText(edit, s, std::min(size_t(from), s.text.size()), end);
        return 0;
    }
    case EM_REPLACESEL: {
        std::string text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
        if (!isMultiLine(edit)) filterInput(edit, text);
        replaceSelection(edit, s, text, wParam != 0, false);
        return 0;
    }
    case EM_LIMITTEXT:
        s.limit = DWORD(wParam) ? size_t(DWORD(wParam)) : isMultiLine(edit) ? 0xFFFFFFFFu : 0x7FFFFFFEu;
        return 0;
    case EM_GETLIMITTEXT: return LRESULT(s.limit);
    case EM_GETLINE: return getLine(s, edit, wParam, lParam);
    case EM_GETLINECOUNT: return isMultiLine(edit) ? LRESULT(lineCount(edit, s)) : 1;
    case EM_LINEINDEX: return lineIndex(edit, s, wParam);
    case EM_LINEFROMCHAR:
        return LRESULT(lineOf(edit, s, wParam == WPARAM(-1) ? selectionStart(s) : size_t(wParam)));
    case EM_LINELENGTH: return lineLength(edit, s, wParam);
    case EM_GETFIRSTVISIBLELINE: return LRESULT(s.firstLine);
    case EM_GETMODIFY: return s.modified;
    case EM_SETMODIFY: s.modified = wParam != 0; return 0;
    case EM_SETREADONLY: {
        LONG style = styleOf(edit);
        SetWindowLong(edit, GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~ES_READONLY));
        InvalidateRect(edit, nullptr, TRUE);
        return TRUE;
    }
    case EM_FMTLINES:
        if (isMultiLine(edit)) s.softBreaks = wParam != 0;
        return wParam != 0;
    case EM_SCROLLCARET: refresh(edit, s); return TRUE;
    case EM_SETPASSWORDCHAR:
        s.passwordChar = char(wParam);
        refresh(edit, s);
        return 0;
    case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(s.passwordChar);
    }
    return DefWindowProc(edit, message, wParam, lParam);
}

} // namespace

LRESULT CALLBACK editProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) attachControlState(edit, new EditState);
    EditState* s = controlState<EditState>(edit);
    if (!s) return DefWindowProc(edit, message, wParam, lParam);
    LRESULT result = 0;
    if (handleFontMessage(edit, *s, message, wParam, lParam, result)) return result;
    if (s->combo) {
        // The field of a combo box: the combo takes the keys that work its list.
        if (comboEditForward(s->combo, message, wParam, lParam)) return 0;
        if (message == WM_GETDLGCODE)
            return editDialogCode(edit, lParam) | (comboIsDropped(s->combo) ? DLGC_WANTALLKEYS : 0);
    }
    return handleEdit(edit, *s, message, wParam, lParam);
}

} // namespace user32
