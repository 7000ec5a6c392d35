// Accelerator tables and TranslateAccelerator. A key message matches an entry by virtual
// key and the Shift, Ctrl and Alt state (FVIRTKEY entries), or a character message by its
// character (other entries; FALT matches WM_SYSCHAR). A match sends WM_COMMAND with
// HIWORD 1, after WM_INITMENU and WM_INITMENUPOPUP when the command is on the window's
// menu, and not at all when that item is disabled, as Windows does.
#include "window_manager.h"

#include <algorithm>
#include <mutex>

#include "handle_table.h"
#include "menus.h"
#include "resource_bytes.h"
#include "template_reader.h"

namespace user32 {
namespace {

constexpr auto kAcceleratorHandleKind = kernel32::HandleKind::Accelerator;

std::mutex tableLock;
kernel32::HandleTable<std::vector<ACCEL>*>& tables() {
    static auto* t = new kernel32::HandleTable<std::vector<ACCEL>*>(kAcceleratorHandleKind);
    return *t;
}

std::vector<ACCEL>* findTable(HACCEL handle) {
    std::lock_guard<std::mutex> guard(tableLock);
    auto** found = tables().find(kernel32::tableHandleOf(handle));
    return found ? *found : nullptr;
}

HACCEL addTable(std::vector<ACCEL> entries) {
    std::lock_guard<std::mutex> guard(tableLock);
    auto* table = new std::vector<ACCEL>(std::move(entries));
    uint32_t h = tables().add(table);
    if (!h) delete table;
    return reinterpret_cast<HACCEL>(kernel32::pointerHandleOf(h));
}

bool isKeyDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

bool acceleratorMatches(const ACCEL& a, const MSG& msg) {
    bool system = msg.message == WM_SYSKEYDOWN || msg.message == WM_SYSCHAR;
    if (a.fVirt & FVIRTKEY) {
        if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
        if (a.key != WORD(msg.wParam)) return false;
        return ((a.fVirt & FSHIFT) != 0) == isKeyDown(VK_SHIFT) && ((a.fVirt & FCONTROL) != 0) == isKeyDown(VK_CONTROL) &&
               ((a.fVirt & FALT) != 0) == isKeyDown(VK_MENU);
    }
    if (msg.message != WM_CHAR && msg.message != WM_SYSCHAR) return false;
    return a.key == WORD(msg.wParam & 0xFF) && ((a.fVirt & FALT) != 0) == system;
}

// The popup of `menu` that holds command `id`, for WM_INITMENUPOPUP.
HMENU popupHolding(HMENU menu, UINT id, int* index) {
    Menu* m = findMenu(menu);
    if (!m) return nullptr;
    for (size_t i = 0; i < m->items.size(); ++i) {
        HMENU sub = m->items[i].submenu;
        if (!sub) continue;
        HMENU owner = nullptr;
        if (menuItemOf(sub, id, MF_BYCOMMAND, &owner)) {
            *index = int(i);
            return sub;
        }
    }
    return nullptr;
}

} // namespace
} // namespace user32

using namespace user32;

HACCEL WINAPI CreateAcceleratorTable(LPACCEL entries, int count) {
    if (!entries || count <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return addTable(std::vector<ACCEL>(entries, entries + count));
}

BOOL WINAPI DestroyAcceleratorTable(HACCEL table) {
    std::lock_guard<std::mutex> guard(tableLock);
    auto** found = tables().find(kernel32::tableHandleOf(table));
    if (!found) return FALSE;
    delete *found;
    tables().remove(kernel32::tableHandleOf(table));
    return TRUE;
}

int WINAPI CopyAcceleratorTable(HACCEL table, LPACCEL entries, int count) {
    std::vector<ACCEL>* t = findTable(table);
    if (!t) return 0;
    if (!entries) return int(t->size());
    int n = std::min<int>(count, int(t->size()));
    for (int i = 0; i < n; ++i) entries[i] = (*t)[size_t(i)];
    return n;
}

HACCEL WINAPI LoadAccelerators(HINSTANCE instance, LPCSTR name) {
    ResourceBytes r;
    if (!name || !resourceBytes(instance, name, RT_ACCELERATOR, r)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    auto entries = readAcceleratorTable(r.data, r.size);
    if (!entries) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    return addTable(std::move(*entries));
}

int WINAPI TranslateAccelerator(HWND window, HACCEL table, LPMSG msg) {
    std::vector<ACCEL>* t = findTable(table);
    Window* w = findWindowQuiet(window);
    if (!t || !w || !msg) return 0;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN && msg->message != WM_CHAR &&
        msg->message != WM_SYSCHAR)
        return 0;
    for (const ACCEL& a : *t) {
        if (!acceleratorMatches(a, *msg)) continue;
        WindowHold hold(w);
        HMENU menu = !isChild(w) ? w->menu : nullptr;
        HMENU owner = nullptr;
        MenuItem* item = menu ? menuItemOf(menu, a.cmd, MF_BYCOMMAND, &owner) : nullptr;
        if (item && GetCapture() == nullptr && !(w->style & WS_MINIMIZE)) {
            sendTo(w, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
            int index = 0;
            if (HMENU popup = popupHolding(menu, a.cmd, &index); popup && !w->destroyed)
                sendTo(w, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(index, 0));
            if (w->destroyed) return 1;
            item = menuItemOf(menu, a.cmd, MF_BYCOMMAND);
            if (item && (item->state & (MF_GRAYED | MF_DISABLED))) return 1; // eaten, no command
        }
        sendTo(w, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
        return 1;
    }
    return 0;
}
