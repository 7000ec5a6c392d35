// The editor's window class: painting, the caret, clicks, keys and typing. The caret moves
// in positions of the document; up, down and the page keys go through the layout, so they
// follow the lines as they are shown.
#include <noteedit/noteedit.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>

#include "editor.h"
#include "rtf.h"

namespace noteedit {

namespace {

constexpr int textMargin = 4; // pixels between the window's edge and the text

// The editors by their windows, entered when the window is made and left when it goes:
// every call of the editor's interface names a window, and asking the window layer for
// its class and its extra bytes at each call cost more than most calls themselves.
// `generation` changes with every entry and exit, so a thread may keep the editors it
// found last for as long as it has not changed (see editorOf).
struct EditorTable {
    std::mutex mutex;
    std::unordered_map<HWND, Editor*> editors;
    std::atomic<uint64_t> generation{0};
};

EditorTable& editorTable()
{
    static EditorTable* table = new EditorTable; // never destroyed: windows may go at exit
    return *table;
}

void setEditorOf(HWND window, Editor* e)
{
    EditorTable& t = editorTable();
    const std::lock_guard lock(t.mutex);
    if (e) t.editors[window] = e;
    else t.editors.erase(window);
    t.generation.fetch_add(1, std::memory_order_release);
}

// The last two editors this thread found (a caller often alternates between two, as the
// report does between its work editor and the visible one), valid while the table's
// generation is the one they were found in.
struct RecentEditors {
    uint64_t generation = ~uint64_t(0);
    HWND window[2] = {};
    Editor* editor[2] = {};
    int next = 0;
};
// Initial-exec: the library is loaded with the program, and every call of the interface
// reads this; the general model asks the loader for the address at each read.
__attribute__((tls_model("initial-exec"))) constinit thread_local RecentEditors recentEditors;

Position stepLeft(const Document& d, Position at)
{
    if (at.column > 0) return Position{at.line, at.column - 1};
    if (at.line > 0) return Position{at.line - 1, d.paragraphs[size_t(at.line) - 1].length()};
    return at;
}

Position stepRight(const Document& d, Position at)
{
    if (d.empty()) return at;
    if (at.column < d.paragraphs[size_t(at.line)].length()) return Position{at.line, at.column + 1};
    if (at.line + 1 < d.lineCount()) return Position{at.line + 1, 0};
    return at;
}

// The start or end of the shown line the caret is on.
Position lineEdge(const Layout& layout, Position at, bool end)
{
    const Piece* here = nullptr;
    for (const Piece& p : layout.pieces)
        if (p.line == at.line && p.column <= at.column && at.column <= p.column + p.length()) {
            here = &p;
            break;
        }
    if (!here) return at;
    Position edge = at;
    for (const Piece& p : layout.pieces)
        if (p.line == at.line && p.y == here->y) {
            if (!end && p.column < edge.column) edge.column = p.column;
            if (end) edge.column = std::max(edge.column, p.column + p.length());
        }
    if (!end) edge.column = std::min(edge.column, here->column);
    return edge;
}

LRESULT onKeyDown(Editor& e, WPARAM key)
{
    const Document& d = e.document();
    Position to = d.clamp(e.caret);
    switch (key) {
    case VK_LEFT: to = stepLeft(d, to); break;
    case VK_RIGHT: to = stepRight(d, to); break;
    case VK_HOME: to = lineEdge(e.screenLayout(), to, false); break;
    case VK_END: to = lineEdge(e.screenLayout(), to, true); break;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
        const Layout& layout = e.screenLayout();
        HDC dc = GetDC(e.window);
        const RECT caret = caretRect(dc, layout, to);
        RECT client{};
        GetClientRect(e.window, &client);
        const int page = std::max<int>(client.bottom - layout.lineHeight, layout.lineHeight);
        int y = key == VK_UP ? caret.top - 1 : key == VK_DOWN ? caret.bottom : key == VK_PRIOR ? caret.top - page : caret.top + page;
        y = std::clamp(y, 0, std::max(layout.bottom - 1, 0));
        to = positionAt(dc, layout, POINT{caret.left, y});
        ReleaseDC(e.window, dc);
        break;
    }
    case VK_DELETE: e.deleteForward(); return 0;
    default: return 0;
    }
    e.moveCaret(to);
    return 0;
}

LRESULT onChar(Editor& e, WPARAM code)
{
    const unsigned char c = static_cast<unsigned char>(code);
    if (c == '\b') {
        Position at = e.caret;
        if (e.document().deleteBackward(at) == EditResult::Done) {
            e.caret = at;
            e.contentChanged();
        }
        return 0;
    }
    if (c == '\r') {
        e.caret = e.document().insertBreak(e.caret, false);
        e.contentChanged();
        return 0;
    }
    if (c < 0x20 && c != '\t') return 0;
    e.caret = e.document().insertText(e.caret, std::string(1, char(c)), e.typingBold);
    e.contentChanged();
    return 0;
}

// The client area as the window shows it, into any DC (its own, or one of WM_PRINTCLIENT).
void paintClient(Editor& e, HDC dc)
{
    RECT client{};
    GetClientRect(e.window, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    paintPage(dc, e.document(), e.screenLayout(), 0, POINT{0, -e.scrollY});
}

void onPaint(Editor& e)
{
    // The caret first: bringing it into view may scroll, which this paint then shows.
    if (e.caretPending) {
        e.caretPending = false;
        e.placeCaret();
    }
    e.paintPending = false;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(e.window, &ps);
    paintClient(e, dc);
    EndPaint(e.window, &ps);
}

LRESULT CALLBACK editorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* e = new Editor;
        e->window = window;
        e->style = DWORD(reinterpret_cast<CREATESTRUCT*>(lParam)->style);
        SetWindowLongPtr(window, 0, reinterpret_cast<LONG_PTR>(e));
        setEditorOf(window, e);
        return DefWindowProc(window, message, wParam, lParam);
    }
    Editor* e = editorOf(window);
    if (!e) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case WM_NCDESTROY:
        setEditorOf(window, nullptr);
        SetWindowLongPtr(window, 0, 0);
        delete e;
        return DefWindowProc(window, message, wParam, lParam);
    case WM_PAINT: onPaint(*e); return 0;
    case WM_PRINTCLIENT:
        if (wParam != 0) paintClient(*e, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND: return 1;
    case WM_SIZE:
        e->layoutValid = false;
        e->repaint();
        return 0;
    case WM_SETFOCUS:
        CreateCaret(window, nullptr, 1, std::max(e->screenLayout().lineHeight, 1));
        e->placeCaret();
        ShowCaret(window);
        return 0;
    case WM_KILLFOCUS: DestroyCaret(); return 0;
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: {
        SetFocus(window);
        HDC dc = GetDC(window);
        const POINT at{short(LOWORD(lParam)), short(HIWORD(lParam)) + e->scrollY};
        const Position to = positionAt(dc, e->screenLayout(), at);
        ReleaseDC(window, dc);
        e->moveCaret(to);
        return 0;
    }
    case WM_KEYDOWN: return onKeyDown(*e, wParam);
    case WM_CHAR: return onChar(*e, wParam);
    case WM_COMMAND:
        if (LOWORD(wParam) == NOTEEDIT_CMD_DELETE) return e->deleteForward();
        return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace

Editor* editorOf(HWND window)
{
    if (!window) return nullptr;
    EditorTable& t = editorTable();
    RecentEditors& recent = recentEditors;
    if (recent.generation == t.generation.load(std::memory_order_acquire)) {
        for (int i = 0; i < 2; ++i)
            if (recent.window[i] == window) return recent.editor[i];
    }
    const std::lock_guard lock(t.mutex);
    const uint64_t generation = t.generation.load(std::memory_order_relaxed);
    if (recent.generation != generation) recent = RecentEditors{generation};
    const auto found = t.editors.find(window);
    if (found == t.editors.end()) return nullptr;
    recent.window[recent.next] = window;
    recent.editor[recent.next] = found->second;
    recent.next ^= 1;
    return found->second;
}

uint64_t Editor::nextIdentity()
{
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Editor::replaceDocument(Document&& document)
{
    document_ = std::move(document);
    lent_ = false;
    lentRtf_.clear();
}

Document Editor::lend(std::string& rtf)
{
    Document moved = std::move(document());
    document_.paragraphs.clear();
    lentRtf_.swap(rtf);
    lent_ = true;
    // The layout, made of copies of the text, stays right: the document comes back the same.
    return moved;
}

void Editor::takeBack()
{
    lent_ = false;
    document_ = readRtf(lentRtf_.data(), lentRtf_.size());
    lentRtf_.clear();
}

void Editor::repaint()
{
    if (!redraw || !window) return;
    InvalidateRect(window, nullptr, FALSE);
    paintPending = true;
}

void Editor::contentChanged(bool markChanged)
{
    if (markChanged) changed = true;
    ++revision;
    layoutValid = false;
    // The layout is made again when the window is painted or the caret placed; an
    // invalidation already waiting for its paint covers this change too.
    if (!paintPending) repaint();
    placeCaretSoon();
}

void Editor::placeCaretSoon()
{
    // Placing the caret lays the document out; with a paint to come, that paint places
    // it, so a run of inserts lays out once and not at each insert.
    if (paintPending) caretPending = true;
    else placeCaret();
}

const Layout& Editor::screenLayout()
{
    if (!layoutValid) {
        RECT client{};
        GetClientRect(window, &client);
        HDC dc = GetDC(window);
        LayoutOptions options;
        options.left = textMargin;
        options.top = textMargin;
        options.width = std::max<int>(client.right - 2 * textMargin, 1);
        layout = layoutDocument(dc, document(), options);
        ReleaseDC(window, dc);
        layoutValid = true;
    }
    return layout;
}

void Editor::placeCaret()
{
    if (GetFocus() != window || !redraw) return;
    HDC dc = GetDC(window);
    const RECT r = caretRect(dc, screenLayout(), caret);
    ReleaseDC(window, dc);
    // The caret's line comes into view.
    RECT client{};
    GetClientRect(window, &client);
    const int before = scrollY;
    if (r.top - scrollY < 0) scrollY = r.top;
    else if (r.bottom - scrollY > client.bottom) scrollY = r.bottom - client.bottom;
    scrollY = std::max(scrollY, 0);
    if (scrollY != before) repaint();
    SetCaretPos(r.left, r.top - scrollY);
}

void Editor::moveCaret(Position to)
{
    caret = document().clamp(to);
    placeCaretSoon();
}

LRESULT Editor::deleteForward()
{
    Document& d = document();
    if (d.empty()) return 0;
    if (d.clamp(caret) == d.end()) return 0;
    if (d.deleteForward(caret) != EditResult::Done) return NOTEEDIT_REFUSED;
    contentChanged();
    return 0;
}

} // namespace noteedit

extern "C" BOOL WINAPI NoteeditRegisterClass(void)
{
    WNDCLASS existing{};
    if (GetClassInfo(nullptr, NOTEEDIT_CLASS_NAME, &existing)) return TRUE;
    WNDCLASS kind{};
    kind.style = CS_DBLCLKS;
    kind.lpfnWndProc = noteedit::editorProc;
    kind.cbWndExtra = sizeof(void*);
    kind.hCursor = LoadCursor(nullptr, IDC_IBEAM);
    kind.lpszClassName = NOTEEDIT_CLASS_NAME;
    return RegisterClass(&kind) != 0;
}
