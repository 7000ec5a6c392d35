// The tooltip control's tool list: adding, changing, finding and removing tools, their
// texts (stored, a string resource, or asked of the owner with TTN_GETDISPINFO), and the
// records handed back to callers.
#include <algorithm>
#include <cstring>

#include "tooltips.h"

namespace comctl {
namespace {

// What the tip shows at most; also the room callers' buffers are written with, since the
// messages that hand texts back carry no buffer size.
constexpr size_t kTextRoom = 80;

bool validInfo(const TOOLINFO* info) { return info && info->cbSize >= TTTOOLINFOA_V1_SIZE; }

void setToolText(Tool& tool, HINSTANCE instance, LPCSTR text) {
    tool.callback = text == LPSTR_TEXTCALLBACK;
    tool.resourceId = 0;
    tool.text.clear();
    tool.instance = instance;
    if (tool.callback || !text) return;
    if (IS_INTRESOURCE(text)) tool.resourceId = UINT(reinterpret_cast<UINT_PTR>(text));
    else tool.text = text;
}

Tool toolFrom(const TOOLINFO& info) {
    Tool tool;
    tool.flags = info.uFlags;
    tool.owner = info.hwnd;
    tool.id = info.uId;
    tool.rect = info.rect;
    setToolText(tool, info.hinst, info.lpszText);
    if (info.cbSize >= sizeof(TOOLINFO)) tool.data = info.lParam;
    return tool;
}

void copyToolText(const std::string& text, char* out) {
    if (!out || out == LPSTR_TEXTCALLBACK || IS_INTRESOURCE(out)) return;
    size_t n = std::min(text.size(), kTextRoom - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

std::string resourceString(HINSTANCE instance, UINT id) {
    char buffer[1024];
    int n = LoadString(instance, id, buffer, int(sizeof buffer));
    return std::string(buffer, size_t(std::max(n, 0)));
}

void fillInfo(const Tool& tool, TOOLINFO& info) {
    info.uFlags = tool.flags;
    info.hwnd = tool.owner;
    info.uId = tool.id;
    info.rect = tool.rect;
    info.hinst = tool.instance;
    if (tool.callback) info.lpszText = LPSTR_TEXTCALLBACK;
    else if (tool.resourceId && (!info.lpszText || IS_INTRESOURCE(info.lpszText)))
        info.lpszText = MAKEINTRESOURCE(tool.resourceId);
    else copyToolText(tool.resourceId ? resourceString(tool.instance, tool.resourceId) : tool.text, info.lpszText);
    if (info.cbSize >= sizeof(TOOLINFO)) info.lParam = tool.data;
}

bool windowUsedByOthers(const TooltipState& s, HWND window) {
    for (const Tool& t : s.tools)
        if ((t.flags & TTF_SUBCLASS) && t.window() == window) return true;
    return false;
}

void removeTool(HWND tooltip, TooltipState& s, size_t index) {
    if (int(index) == s.current || int(index) == s.tracking) hideTip(tooltip, s);
    HWND window = s.tools[index].window();
    bool subclassed = (s.tools[index].flags & TTF_SUBCLASS) != 0;
    s.tools.erase(s.tools.begin() + std::ptrdiff_t(index));
    if (s.current > int(index)) --s.current;
    if (s.tracking > int(index)) --s.tracking;
    if (subclassed && !windowUsedByOthers(s, window)) stopListening(window, tooltip);
}

} // namespace

int findTool(const TooltipState& s, const TOOLINFO& info) {
    for (size_t i = 0; i < s.tools.size(); ++i)
        if (s.tools[i].owner == info.hwnd && s.tools[i].id == info.uId) return int(i);
    return -1;
}

int toolAt(const TooltipState& s, HWND window, POINT p) {
    for (size_t i = 0; i < s.tools.size(); ++i) {
        const Tool& t = s.tools[i];
        if (t.flags & TTF_TRACK) continue;
        if (t.flags & TTF_IDISHWND) {
            if (reinterpret_cast<HWND>(t.id) == window) return int(i);
        } else if (t.owner == window && PtInRect(&t.rect, p)) {
            return int(i);
        }
    }
    return -1;
}

std::string toolText(HWND tooltip, TooltipState& s, int index) {
    if (index < 0 || size_t(index) >= s.tools.size()) return {};
    Tool& tool = s.tools[size_t(index)];
    if (!tool.callback) return tool.resourceId ? resourceString(tool.instance, tool.resourceId) : tool.text;
    NMTTDISPINFO info{};
    info.hdr.hwndFrom = tooltip;
    info.hdr.idFrom = tool.id;
    info.hdr.code = TTN_GETDISPINFO;
    info.lpszText = info.szText;
    info.uFlags = tool.flags;
    info.lParam = tool.data;
    SendMessage(tool.owner, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&info));
    // The owner's answer may have removed the tool.
    if (size_t(index) >= s.tools.size()) return {};
    std::string text;
    if (info.lpszText && IS_INTRESOURCE(info.lpszText)) {
        if (info.hinst) text = resourceString(info.hinst, UINT(reinterpret_cast<UINT_PTR>(info.lpszText)));
    } else if (info.lpszText == info.szText) {
        text.assign(info.szText, strnlen(info.szText, sizeof info.szText));
    } else if (info.lpszText && info.lpszText != LPSTR_TEXTCALLBACK) {
        text = info.lpszText;
    }
    if (info.uFlags & TTF_DI_SETITEM) {
        Tool& kept = s.tools[size_t(index)];
        kept.callback = false;
        kept.resourceId = 0;
        kept.text = text;
    }
    return text;
}

bool handleToolMessage(HWND tooltip, TooltipState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    TOOLINFO* info = reinterpret_cast<TOOLINFO*>(lParam);
    result = 0;
    switch (message) {
    case TTM_ADDTOOLA: {
        if (!validInfo(info)) return true;
        int existing = findTool(s, *info);
        if (existing >= 0) removeTool(tooltip, s, size_t(existing));
        s.tools.push_back(toolFrom(*info));
        const Tool& added = s.tools.back();
        if ((added.flags & TTF_SUBCLASS) && IsWindow(added.window()))
            listenTo(added.window(), tooltip, relayListener);
        result = TRUE;
        return true;
    }
    case TTM_DELTOOLA: {
        int index = validInfo(info) ? findTool(s, *info) : -1;
        if (index >= 0) removeTool(tooltip, s, size_t(index));
        return true;
    }
    case TTM_NEWTOOLRECTA: {
        int index = validInfo(info) ? findTool(s, *info) : -1;
        if (index >= 0) s.tools[size_t(index)].rect = info->rect;
        return true;
    }
    case TTM_GETTOOLINFOA: {
        int index = validInfo(info) ? findTool(s, *info) : -1;
        if (index >= 0) fillInfo(s.tools[size_t(index)], *info);
        result = index >= 0;
        return true;
    }
    case TTM_SETTOOLINFOA: {
        int index = validInfo(info) ? findTool(s, *info) : -1;
        if (index < 0) return true;
        bool wasSubclassed = (s.tools[size_t(index)].flags & TTF_SUBCLASS) != 0;
        s.tools[size_t(index)] = toolFrom(*info);
        if (!wasSubclassed && (info->uFlags & TTF_SUBCLASS))
            listenTo(s.tools[size_t(index)].window(), tooltip, relayListener);
        return true;
    }
    case TTM_HITTESTA: {
        TTHITTESTINFO* hit = reinterpret_cast<TTHITTESTINFO*>(lParam);
        if (!hit) return true;
        int index = toolAt(s, hit->hwnd, hit->pt);
        if (index >= 0 && hit->ti.cbSize >= TTTOOLINFOA_V1_SIZE) fillInfo(s.tools[size_t(index)], hit->ti);
        result = index >= 0;
        return true;
    }
    case TTM_GETTEXTA: {
        int index = validInfo(info) ? findTool(s, *info) : -1;
        if (index >= 0) copyToolText(toolText(tooltip, s, index), info->lpszText);
        return true;
    }
    case TTM_UPDATETIPTEXTA: {
        int index = validInfo(info) ? findTool(s, *info) : -1;
        if (index < 0) return true;
        setToolText(s.tools[size_t(index)], info->hinst, info->lpszText);
        if (s.shown && (index == s.current || index == s.tracking)) {
            s.shownText = toolText(tooltip, s, index);
            InvalidateRect(tooltip, nullptr, TRUE);
        }
        return true;
    }
    case TTM_GETTOOLCOUNT: result = LRESULT(s.tools.size()); return true;
    case TTM_ENUMTOOLSA:
        if (wParam < s.tools.size() && validInfo(info)) {
            fillInfo(s.tools[wParam], *info);
            result = TRUE;
        }
        return true;
    case TTM_GETCURRENTTOOLA: {
        int index = s.shown ? (s.tracking >= 0 ? s.tracking : s.current) : -1;
        if (index >= 0 && validInfo(info)) fillInfo(s.tools[size_t(index)], *info);
        result = index >= 0;
        return true;
    }
    }
    return false;
}

} // namespace comctl
