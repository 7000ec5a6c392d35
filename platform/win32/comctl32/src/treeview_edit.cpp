// In-place label editing of the tree view: an "Edit" child over the item's label, made
// before TVN_BEGINLABELEDIT so the parent can limit it (TVM_GETEDITCONTROL), ended by
// Enter (kept), Escape (cancelled) or the loss of focus (kept), with TVN_ENDLABELEDIT
// deciding whether the item takes the new text.
#include "treeview.h"

#include <algorithm>
#include <vector>

namespace comctl {
namespace {

constexpr int kMaxLabel = 260;

LRESULT CALLBACK labelEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND tree = GetParent(edit);
    TreeViewState* s = treeState(tree);
    WNDPROC original = s && s->editProc ? s->editProc : DefWindowProc;
    if (!s || s->edit != edit) return CallWindowProc(original, edit, message, wParam, lParam);
    switch (message) {
    case WM_GETDLGCODE: return CallWindowProc(original, edit, message, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
            endLabelEdit(tree, *s, wParam == VK_ESCAPE);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == '\r' || wParam == 27) return 0;
        break;
    case WM_KILLFOCUS: {
        LRESULT result = CallWindowProc(original, edit, message, wParam, lParam);
        endLabelEdit(tree, *s, false);
        return result;
    }
    }
    return CallWindowProc(original, edit, message, wParam, lParam);
}

NMTVDISPINFO describeForEdit(TreeItem& item, char* text) {
    NMTVDISPINFO record{};
    record.item.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM | TVIF_TEXT;
    record.item.hItem = item.handle();
    record.item.state = item.state;
    record.item.lParam = item.lParam;
    record.item.pszText = text;
    record.item.cchTextMax = kMaxLabel;
    return record;
}

} // namespace

HWND beginLabelEdit(HWND tree, TreeViewState& s, TreeItem* item) {
    if (!item) return nullptr;
    if (s.edit) endLabelEdit(tree, s, false);
    ensureVisible(tree, s, item);
    RECT label;
    if (!itemRect(tree, s, item, true, label)) return nullptr;
    std::string text = itemText(tree, *item);
    RECT client;
    GetClientRect(tree, &client);
    int width = std::max<int>(label.right - label.left + 24, 64);
    width = std::max<int>(std::min<int>(width, client.right - label.left), 16);
    HWND edit = CreateWindowEx(0, "Edit", text.c_str(), WS_CHILD | WS_BORDER | ES_AUTOHSCROLL | ES_LEFT, label.left - 1,
                               label.top, width, label.bottom - label.top, tree, nullptr, nullptr, nullptr);
    if (!edit) return nullptr;
    SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont(s.font)), FALSE);
    s.editProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(labelEditProc)));
    s.edit = edit;
    s.editing = item;
    std::vector<char> buffer(kMaxLabel, '\0');
    text.copy(buffer.data(), kMaxLabel - 1);
    NMTVDISPINFO record = describeForEdit(*item, buffer.data());
    uintptr_t id = item->id;
    if (notifyParent(tree, TVN_BEGINLABELEDIT, &record.hdr) || !findItem(s, reinterpret_cast<HTREEITEM>(id)) ||
        s.edit != edit) {
        if (s.edit == edit) {
            s.edit = nullptr;
            s.editing = nullptr;
            DestroyWindow(edit);
        }
        return nullptr;
    }
    ShowWindow(edit, SW_SHOW);
    SendMessage(edit, EM_SETSEL, 0, -1);
    SetFocus(edit);
    return edit;
}

bool endLabelEdit(HWND tree, TreeViewState& s, bool cancel) {
    if (!s.edit) return false;
    HWND edit = s.edit;
    TreeItem* item = s.editing;
    s.edit = nullptr; // the loss of focus below must not end the edit twice
    s.editing = nullptr;
    std::vector<char> buffer(kMaxLabel, '\0');
    GetWindowText(edit, buffer.data(), kMaxLabel);
    if (item) {
        uintptr_t id = item->id;
        NMTVDISPINFO record = describeForEdit(*item, cancel ? nullptr : buffer.data());
        LRESULT accepted = notifyParent(tree, TVN_ENDLABELEDIT, &record.hdr);
        item = findItem(s, reinterpret_cast<HTREEITEM>(id));
        if (item && !cancel && accepted) {
            if (item->textCallback) {
                record.item.pszText = buffer.data();
                notifyParent(tree, TVN_SETDISPINFO, &record.hdr);
            } else {
                item->text = buffer.data();
            }
            shapeChanged(tree, s);
        }
    }
    if (GetFocus() == edit) SetFocus(tree);
    DestroyWindow(edit);
    return true;
}

} // namespace comctl
