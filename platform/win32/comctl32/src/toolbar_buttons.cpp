// The toolbar's messages about its buttons, bitmaps and strings.
#include <algorithm>
#include <cstring>

#include "toolbar.h"

namespace comctl {
namespace {

constexpr size_t kMaxButtons = 10000;

int indexOfCommand(const ToolbarState& s, WPARAM command) {
    for (size_t i = 0; i < s.buttons.size(); ++i)
        if (s.buttons[i].command == int(command)) return int(i);
    return -1;
}

// Reads the caller's records spaced by TB_BUTTONSTRUCTSIZE (an older, shorter record
// leaves the fields it lacks at their defaults).
ToolbarButton readButton(const ToolbarState& s, const BYTE* at) {
    TBBUTTON record{};
    std::memcpy(&record, at, std::min<size_t>(s.structSize, sizeof record));
    ToolbarButton b;
    b.image = record.iBitmap;
    b.command = record.idCommand;
    b.state = record.fsState;
    b.style = record.fsStyle;
    b.data = record.dwData;
    b.string = record.iString;
    return b;
}

void writeButton(const ToolbarButton& b, TBBUTTON& out) {
    out = TBBUTTON{};
    out.iBitmap = b.image;
    out.idCommand = b.command;
    out.fsState = b.state;
    out.fsStyle = b.style;
    out.dwData = b.data;
    out.iString = b.string;
}

bool insertButtons(HWND toolbar, ToolbarState& s, size_t at, size_t count, const void* records) {
    if (!records || count == 0 || s.buttons.size() + count > kMaxButtons || s.structSize < 2 * sizeof(int))
        return false;
    const BYTE* bytes = static_cast<const BYTE*>(records);
    std::vector<ToolbarButton> added;
    for (size_t i = 0; i < count; ++i) added.push_back(readButton(s, bytes + i * s.structSize));
    at = std::min(at, s.buttons.size());
    s.buttons.insert(s.buttons.begin() + std::ptrdiff_t(at), added.begin(), added.end());
    toolbarChanged(toolbar, s, true);
    return true;
}

HBITMAP loadStrip(HINSTANCE instance, UINT_PTR id) {
    return reinterpret_cast<HBITMAP>(CreateMappedBitmap(instance, INT_PTR(id), 0, nullptr, 0));
}

// TB_ADDBITMAP: the index of the strip's first image, or -1.
LRESULT addBitmap(HWND toolbar, ToolbarState& s, int count, const TBADDBITMAP* add) {
    if (!add || count <= 0) return -1;
    // The system's standard button pictures are not offered.
    if (add->hInst == HINST_COMMCTRL) return -1;
    int first = 0;
    for (const ToolbarStrip& strip : s.strips) {
        // The same bitmap again gives the index it already has.
        if (strip.instance == add->hInst && strip.id == add->nID) return first;
        first += strip.count;
    }
    ToolbarStrip strip;
    strip.instance = add->hInst;
    strip.id = add->nID;
    strip.count = count;
    if (add->hInst) {
        strip.bitmap = loadStrip(add->hInst, add->nID);
        strip.owned = true;
        if (!strip.bitmap) return -1;
    } else {
        strip.bitmap = reinterpret_cast<HBITMAP>(add->nID);
    }
    s.strips.push_back(strip);
    toolbarChanged(toolbar, s, false);
    return first;
}

LRESULT replaceBitmap(HWND toolbar, ToolbarState& s, const TBREPLACEBITMAP* replace) {
    if (!replace) return FALSE;
    for (ToolbarStrip& strip : s.strips) {
        if (strip.instance != replace->hInstOld || strip.id != replace->nIDOld) continue;
        HBITMAP bitmap = replace->hInstNew ? loadStrip(replace->hInstNew, replace->nIDNew)
                                           : reinterpret_cast<HBITMAP>(replace->nIDNew);
        if (!bitmap) return FALSE;
        if (strip.owned) DeleteObject(strip.bitmap);
        strip.bitmap = bitmap;
        strip.owned = replace->hInstNew != nullptr;
        strip.instance = replace->hInstNew;
        strip.id = replace->nIDNew;
        if (replace->nButtons > 0) strip.count = replace->nButtons;
        toolbarChanged(toolbar, s, false);
        return TRUE;
    }
    return FALSE;
}

// TB_ADDSTRING: a string resource whose first character separates the strings, or a
// list of strings each ended by a NUL, the list by a second NUL.
LRESULT addStrings(ToolbarState& s, WPARAM instance, LPARAM strings) {
    LRESULT first = LRESULT(s.strings.size());
    if (instance) {
        char buffer[1024];
        int n = LoadString(reinterpret_cast<HINSTANCE>(instance), UINT(strings), buffer, int(sizeof buffer));
        if (n <= 0) return -1;
        char separator = buffer[0];
        std::string text(buffer + 1, size_t(n - 1));
        for (size_t start = 0; start < text.size();) {
            size_t end = std::min(text.find(separator, start), text.size());
            s.strings.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return first;
    }
    const char* at = reinterpret_cast<const char*>(strings);
    if (!at) return -1;
    for (size_t guard = 0; *at && guard < 10000; ++guard) {
        s.strings.emplace_back(at);
        at += std::strlen(at) + 1;
    }
    return first;
}

// Sets or clears `bit` of the button with command `command`.
LRESULT setStateBit(HWND toolbar, ToolbarState& s, WPARAM command, BYTE bit, bool on) {
    int index = indexOfCommand(s, command);
    if (index < 0) return FALSE;
    ToolbarButton& b = s.buttons[size_t(index)];
    BYTE state = on ? BYTE(b.state | bit) : BYTE(b.state & ~bit);
    if (state == b.state) return TRUE;
    b.state = state;
    if (bit == TBSTATE_ENABLED && !on && s.pressed == index) s.pressed = -1;
    // A checked button of a group unchecks the others of its group.
    if (bit == TBSTATE_CHECKED && on && (b.style & TBSTYLE_GROUP)) {
        for (int i = index - 1; i >= 0 && (s.buttons[size_t(i)].style & TBSTYLE_GROUP); --i)
            s.buttons[size_t(i)].state &= BYTE(~TBSTATE_CHECKED);
        for (size_t i = size_t(index) + 1; i < s.buttons.size() && (s.buttons[i].style & TBSTYLE_GROUP); ++i)
            s.buttons[i].state &= BYTE(~TBSTATE_CHECKED);
    }
    toolbarChanged(toolbar, s, bit == TBSTATE_HIDDEN);
    return TRUE;
}

LRESULT hasState(const ToolbarState& s, WPARAM command, BYTE bit) {
    int index = indexOfCommand(s, command);
    if (index < 0) return -1;
    return (s.buttons[size_t(index)].state & bit) ? TRUE : FALSE;
}

} // namespace

bool handleToolbarMessage(HWND toolbar, ToolbarState& s, UINT message, WPARAM wParam, LPARAM lParam,
                          LRESULT& result) {
    bool on = LOWORD(lParam) != 0;
    switch (message) {
    case TB_ENABLEBUTTON: result = setStateBit(toolbar, s, wParam, TBSTATE_ENABLED, on); return true;
    case TB_CHECKBUTTON: result = setStateBit(toolbar, s, wParam, TBSTATE_CHECKED, on); return true;
    case TB_PRESSBUTTON: result = setStateBit(toolbar, s, wParam, TBSTATE_PRESSED, on); return true;
    case TB_HIDEBUTTON: result = setStateBit(toolbar, s, wParam, TBSTATE_HIDDEN, on); return true;
    case TB_INDETERMINATE: result = setStateBit(toolbar, s, wParam, TBSTATE_INDETERMINATE, on); return true;
    case TB_ISBUTTONENABLED: result = hasState(s, wParam, TBSTATE_ENABLED); return true;
    case TB_ISBUTTONCHECKED: result = hasState(s, wParam, TBSTATE_CHECKED); return true;
    case TB_ISBUTTONPRESSED: result = hasState(s, wParam, TBSTATE_PRESSED); return true;
    case TB_ISBUTTONHIDDEN: result = hasState(s, wParam, TBSTATE_HIDDEN); return true;
    case TB_ISBUTTONINDETERMINATE: result = hasState(s, wParam, TBSTATE_INDETERMINATE); return true;
    case TB_SETSTATE: {
        int index = indexOfCommand(s, wParam);
        result = index >= 0;
        if (index < 0) return true;
        bool hiddenChanged = ((s.buttons[size_t(index)].state ^ BYTE(lParam)) & (TBSTATE_HIDDEN | TBSTATE_WRAP)) != 0;
        s.buttons[size_t(index)].state = BYTE(lParam);
        toolbarChanged(toolbar, s, hiddenChanged);
        return true;
    }
    case TB_GETSTATE: {
        int index = indexOfCommand(s, wParam);
        result = index >= 0 ? LRESULT(s.buttons[size_t(index)].state) : -1;
        return true;
    }
    case TB_ADDBITMAP:
        result = addBitmap(toolbar, s, int(wParam), reinterpret_cast<const TBADDBITMAP*>(lParam));
        return true;
    case TB_REPLACEBITMAP:
        result = replaceBitmap(toolbar, s, reinterpret_cast<const TBREPLACEBITMAP*>(lParam));
        return true;
    case TB_ADDBUTTONSA:
        result = insertButtons(toolbar, s, s.buttons.size(), wParam, reinterpret_cast<const void*>(lParam));
        return true;
    case TB_INSERTBUTTONA:
        result = insertButtons(toolbar, s, wParam, 1, reinterpret_cast<const void*>(lParam));
        return true;
    case TB_DELETEBUTTON:
        result = wParam < s.buttons.size();
        if (!result) return true;
        s.buttons.erase(s.buttons.begin() + std::ptrdiff_t(wParam));
        if (s.pressed == int(wParam)) s.pressed = -1;
        else if (s.pressed > int(wParam)) --s.pressed;
        toolbarChanged(toolbar, s, true);
        return true;
    case TB_GETBUTTON:
        result = wParam < s.buttons.size() && lParam;
        if (result) writeButton(s.buttons[wParam], *reinterpret_cast<TBBUTTON*>(lParam));
        return true;
    case TB_BUTTONCOUNT: result = LRESULT(s.buttons.size()); return true;
    case TB_COMMANDTOINDEX: result = indexOfCommand(s, wParam); return true;
    case TB_ADDSTRINGA: result = addStrings(s, wParam, lParam); toolbarChanged(toolbar, s, true); return true;
    case TB_GETITEMRECT:
        result = wParam < s.buttons.size() && lParam && !(s.buttons[wParam].state & TBSTATE_HIDDEN);
        if (result) *reinterpret_cast<RECT*>(lParam) = s.buttons[wParam].rect;
        return true;
    case TB_GETRECT: {
        int index = indexOfCommand(s, wParam);
        result = index >= 0 && lParam;
        if (result) *reinterpret_cast<RECT*>(lParam) = s.buttons[size_t(index)].rect;
        return true;
    }
    case TB_BUTTONSTRUCTSIZE: s.structSize = UINT(wParam); result = 0; return true;
    case TB_SETBUTTONSIZE:
        s.buttonSize = SIZE{std::max<LONG>(1, short(LOWORD(lParam))), std::max<LONG>(1, short(HIWORD(lParam)))};
        s.buttonSizeSet = true;
        toolbarChanged(toolbar, s, true);
        result = TRUE;
        return true;
    case TB_SETBITMAPSIZE:
        s.bitmapSize = SIZE{std::max<LONG>(1, short(LOWORD(lParam))), std::max<LONG>(1, short(HIWORD(lParam)))};
        toolbarChanged(toolbar, s, true);
        result = TRUE;
        return true;
    case TB_GETBUTTONSIZE: {
        SIZE size = effectiveButtonSize(toolbar, s);
        result = MAKELONG(WORD(size.cx), WORD(size.cy));
        return true;
    }
    case TB_SETCMDID:
        result = wParam < s.buttons.size();
        if (result) {
            s.buttons[wParam].command = int(lParam);
            toolbarChanged(toolbar, s, true);
        }
        return true;
    case TB_CHANGEBITMAP: {
        int index = indexOfCommand(s, wParam);
        result = index >= 0;
        if (result) {
            s.buttons[size_t(index)].image = int(LOWORD(lParam));
            toolbarChanged(toolbar, s, false);
        }
        return true;
    }
    case TB_GETBITMAP: {
        int index = indexOfCommand(s, wParam);
        result = index >= 0 ? s.buttons[size_t(index)].image : -1;
        return true;
    }
    case TB_GETBUTTONTEXTA: {
        int index = indexOfCommand(s, wParam);
        if (index < 0) {
            result = -1;
            return true;
        }
        std::string text = buttonText(s, s.buttons[size_t(index)]);
        if (lParam) std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
        result = LRESULT(text.size());
        return true;
    }
    case TB_SETINDENT: s.indent = int(wParam); toolbarChanged(toolbar, s, true); result = TRUE; return true;
    case TB_SETROWS: {
        // Wraps the buttons into about the rows asked for; the bar's new size in lParam.
        int wanted = std::max(1, int(LOWORD(wParam)));
        size_t perRow = (s.buttons.size() + size_t(wanted) - 1) / size_t(wanted);
        for (size_t i = 0; i < s.buttons.size(); ++i) {
            bool last = perRow && (i + 1) % perRow == 0 && i + 1 < s.buttons.size();
            s.buttons[i].state = last ? BYTE(s.buttons[i].state | TBSTATE_WRAP) : BYTE(s.buttons[i].state & ~TBSTATE_WRAP);
        }
        toolbarChanged(toolbar, s, true);
        if (lParam) {
            RECT* r = reinterpret_cast<RECT*>(lParam);
            *r = RECT{0, 0, 0, toolbarHeight(toolbar, s)};
            for (const ToolbarButton& b : s.buttons) r->right = std::max(r->right, b.rect.right);
        }
        result = 0;
        return true;
    }
    case TB_GETROWS: result = s.rows; return true;
    case TB_SETSTYLE: SetWindowLong(toolbar, GWL_STYLE, LONG(lParam)); toolbarChanged(toolbar, s, true); return true;
    case TB_GETSTYLE: result = GetWindowLong(toolbar, GWL_STYLE); return true;
    case TB_SETPARENT: {
        HWND old = toolbarNotifyWindow(toolbar, s);
        s.notify = reinterpret_cast<HWND>(wParam);
        result = reinterpret_cast<LRESULT>(old);
        return true;
    }
    case TB_SETIMAGELIST: {
        HIMAGELIST old = s.imageList;
        s.imageList = reinterpret_cast<HIMAGELIST>(lParam);
        int cx = 0, cy = 0;
        if (s.imageList && ImageList_GetIconSize(s.imageList, &cx, &cy)) s.bitmapSize = SIZE{cx, cy};
        toolbarChanged(toolbar, s, true);
        result = reinterpret_cast<LRESULT>(old);
        return true;
    }
    case TB_GETIMAGELIST: result = reinterpret_cast<LRESULT>(s.imageList); return true;
    case TB_GETTOOLTIPS: result = reinterpret_cast<LRESULT>(s.tooltip); return true;
    case TB_SETTOOLTIPS:
        if (s.ownsTooltip && s.tooltip && IsWindow(s.tooltip) && s.tooltip != reinterpret_cast<HWND>(wParam))
            DestroyWindow(s.tooltip);
        s.tooltip = reinterpret_cast<HWND>(wParam);
        s.ownsTooltip = false;
        syncToolbarTools(toolbar, s);
        result = 0;
        return true;
    }
    return false;
}

} // namespace comctl
