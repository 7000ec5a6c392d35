// In-place label editing and item drag images for the list and tree views.
#include "label_edit.h"

#include <map>

#include "parent_notify.h"

namespace comctl {
namespace {

struct EditHook {
    HWND owner;
    LabelEditEnded ended;
    WNDPROC original;
    bool done = false;
};

std::map<HWND, EditHook>& hooks() {
    static std::map<HWND, EditHook> map;
    return map;
}

LRESULT CALLBACK labelEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    auto found = hooks().find(edit);
    if (found == hooks().end()) return DefWindowProc(edit, message, wParam, lParam);
    EditHook hook = found->second;
    auto finish = [&](bool cancelled) {
        auto again = hooks().find(edit);
        if (again == hooks().end() || again->second.done) return;
        again->second.done = true;
        hook.ended(hook.owner, cancelled);
    };
    switch (message) {
    case WM_GETDLGCODE: return CallWindowProc(hook.original, edit, message, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
            finish(wParam == VK_ESCAPE);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == '\r' || wParam == 27) return 0;
        break;
    case WM_KILLFOCUS: {
        LRESULT result = CallWindowProc(hook.original, edit, message, wParam, lParam);
        finish(false);
        return result;
    }
    case WM_NCDESTROY:
        hooks().erase(edit);
        return CallWindowProc(hook.original, edit, message, wParam, lParam);
    }
    return CallWindowProc(hook.original, edit, message, wParam, lParam);
}

} // namespace

HWND createLabelEdit(HWND owner, RECT where, const std::string& text, HFONT font, LabelEditEnded ended) {
    HWND edit = CreateWindowEx(0, "Edit", text.c_str(), WS_CHILD | WS_BORDER | ES_AUTOHSCROLL | ES_LEFT, where.left,
                               where.top, where.right - where.left, where.bottom - where.top, owner, nullptr, nullptr,
                               nullptr);
    if (!edit) return nullptr;
    SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtr(edit, GWLP_WNDPROC));
    hooks()[edit] = EditHook{owner, ended, original};
    SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(labelEditProc));
    return edit;
}

void showLabelEdit(HWND edit) {
    ShowWindow(edit, SW_SHOW);
    SendMessage(edit, EM_SETSEL, 0, -1);
    SetFocus(edit);
}

std::string labelEditText(HWND edit) {
    char buffer[260] = {};
    GetWindowText(edit, buffer, int(sizeof buffer));
    return buffer;
}

HIMAGELIST labelDragImage(HIMAGELIST images, int index, const std::string& text, HFONT font, int height) {
    int imageWidth = 0, imageHeight = 0;
    if (images) ImageList_GetIconSize(images, &imageWidth, &imageHeight);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32(dc, text.c_str(), int(text.size()), &extent);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    int width = imageWidth + extent.cx + 4;
    HIMAGELIST list = ImageList_Create(width, height, ILC_MASK | ILC_COLOR32, 1, 1);
    HBITMAP image = CreateBitmap(width, height, 1, 32, nullptr);
    HBITMAP mask = CreateBitmap(width, height, 1, 32, nullptr);
    RECT all{0, 0, width, height};
    RECT label{imageWidth, 0, width, height};
    int imageTop = (height - imageHeight) / 2;

    HGDIOBJ old = SelectObject(dc, image);
    FillRect(dc, &all, GetSysColorBrush(COLOR_WINDOW));
    if (index >= 0) ImageList_Draw(images, index, dc, 0, imageTop, ILD_TRANSPARENT);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    TextOut(dc, imageWidth + 2, (height - tm.tmHeight) / 2, text.c_str(), int(text.size()));
    SelectObject(dc, mask);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (index >= 0) ImageList_Draw(images, index, dc, 0, imageTop, ILD_MASK);
    FillRect(dc, &label, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SelectObject(dc, old);
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    if (list) ImageList_Add(list, image, mask);
    DeleteObject(image);
    DeleteObject(mask);
    return list;
}

} // namespace comctl
