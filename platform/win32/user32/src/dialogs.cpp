// Dialog boxes: built from a template (dialog units turned into pixels with the base units
// of the template's font, or of the system font without one), modeless (CreateDialog...)
// or modal (DialogBox..., whose loop disables the owner, runs IsDialogMessage and sends
// WM_ENTERIDLE to the owner when the queue is empty, until EndDialog).
#include "dialog_state.h"

#include <cmath>
#include <strings.h>

#include "classes.h"
#include "display_port.h"
#include "template_reader.h"
#include "timers.h"

namespace user32 {
namespace {

const char* predefinedClass(WORD ordinal) {
    switch (ordinal) {
    case 0x0080: return "Button";
    case 0x0081: return "Edit";
    case 0x0082: return "Static";
    case 0x0083: return "ListBox";
    case 0x0084: return "ScrollBar";
    case 0x0085: return "ComboBox";
    }
    return nullptr;
}

// The template font and its base units: the average width of the 52 letters, rounded
// (the documented way for a dialog font), and the character height.
void chooseFont(const DialogTemplate& t, DialogState& d) {
    if (!t.hasFont) {
        DWORD units = GetDialogBaseUnits();
        d.baseX = LOWORD(units);
        d.baseY = HIWORD(units);
        return;
    }
    int height = -int(std::lround(t.pointSize * 96.0 / 72.0));
    d.font = CreateFont(height, 0, 0, 0, t.weight, t.italic, 0, 0, t.charset, 0, 0, 0, 0, t.face.c_str());
    d.ownsFont = d.font != nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, d.font ? static_cast<HGDIOBJ>(d.font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE size{0, 0};
    GetTextExtentPoint32(dc, letters, 52, &size);
    DeleteDC(dc);
    d.baseX = (size.cx / 26 + 1) / 2;
    d.baseY = tm.tmHeight;
}

RECT mapped(const DialogState& d, int x, int y, int cx, int cy) {
    return RECT{dialogUnitsToPixels(x, d.baseX, 4), dialogUnitsToPixels(y, d.baseY, 8),
                dialogUnitsToPixels(x + cx, d.baseX, 4), dialogUnitsToPixels(y + cy, d.baseY, 8)};
}

// The 3-D look every dialog of a Windows 95 program has (what DS_3DLOOK asked for
// before): a bordered edit or list box is sunken into the dialog, its border a client
// edge. Combo boxes draw their own sunken field.
void applyThreeDLook(const std::string& className, DWORD& style, DWORD& exStyle) {
    if (!(style & WS_BORDER) || (strcasecmp(className.c_str(), "Edit") && strcasecmp(className.c_str(), "ListBox")))
        return;
    style &= ~WS_BORDER;
    exStyle |= WS_EX_CLIENTEDGE;
}

bool createControl(HWND dialog, HINSTANCE instance, const DialogItemTemplate& item, const DialogState& d) {
    std::string className = item.className.isOrdinal ? (predefinedClass(item.className.ordinal) ? predefinedClass(item.className.ordinal) : "")
                                                      : item.className.text;
    std::string title = item.title.isOrdinal ? "#" + std::to_string(item.title.ordinal) : item.title.text;
    RECT r = mapped(d, item.x, item.y, item.cx, item.cy);
    const void* data = item.creationData.empty() ? nullptr : item.creationData.data();
    DWORD style = (item.style | WS_CHILD) & ~WS_POPUP, exStyle = item.exStyle | WS_EX_NOPARENTNOTIFY;
    applyThreeDLook(className, style, exStyle);
    HWND control = CreateWindowEx(exStyle, className.c_str(), title.c_str(), style, r.left, r.top, r.right - r.left,
                                  r.bottom - r.top, dialog, reinterpret_cast<HMENU>(UINT_PTR(item.id & 0xFFFF)),
                                  instance, const_cast<void*>(data));
    // The dialog's font reached the control as it was made (giveDialogFont).
    return control != nullptr;
}

} // namespace

int dialogUnitsToPixels(int units, int base, int divisor) { return MulDiv(units, base, divisor); }

// One dialog shows one face: a control of the template and one a program adds later to
// the dialog alike take the dialog's font, which is the template's unless WM_SETFONT
// changed it. A dialog made inside another (a page) keeps its own.
void giveDialogFont(Window* control) {
    if (!control || control->dialog || !(control->style & WS_CHILD)) return;
    Window* parent = control->parent;
    if (!parent || !parent->dialog || !parent->dialog->font) return;
    SendMessage(control->handle, WM_SETFONT, reinterpret_cast<WPARAM>(parent->dialog->font), FALSE);
}

bool dialogResource(HINSTANCE instance, LPCSTR name, ResourceBytes& out) {
    return name && resourceBytes(instance, name, RT_DIALOG, out);
}

HWND createDialogFromTemplate(HINSTANCE instance, const BYTE* data, size_t size, HWND parent, DLGPROC proc,
                              LPARAM param, bool modal) {
    std::optional<DialogTemplate> t = readDialogTemplate(data, size);
    if (!t) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    auto* d = new DialogState;
    d->proc = proc;
    d->modal = modal;
    chooseFont(*t, *d);
    DWORD style = t->style & ~WS_VISIBLE;
    // A system-modal dialog stays above every other window, as Windows places it.
    DWORD exStyle = t->exStyle | ((t->style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0) |
                    ((t->style & DS_SYSMODAL) ? WS_EX_TOPMOST : 0);
    bool child = (style & WS_CHILD) != 0;
    if (!child) style &= ~WS_CHILD;
    HMENU menu = nullptr;
    if (!t->menu.empty() && !child)
        menu = LoadMenu(instance, t->menu.isOrdinal ? MAKEINTRESOURCE(t->menu.ordinal) : t->menu.text.c_str());
    RECT r = mapped(*d, t->x, t->y, t->cx, t->cy);
    RECT frame{0, 0, r.right - r.left, r.bottom - r.top};
    AdjustWindowRectEx(&frame, style, menu != nullptr, exStyle);
    int width = frame.right - frame.left, height = frame.bottom - frame.top;
    int x = r.left, y = r.top;
    if (!child) {
        // Popup dialogs are placed from the owner's client area, or centred.
        POINT origin{0, 0};
        if (parent && !(t->style & DS_ABSALIGN)) ClientToScreen(parent, &origin);
        x += origin.x + frame.left;
        y += origin.y + frame.top;
        if (t->style & DS_CENTER) {
            RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
            if (parent) GetWindowRect(GetAncestor(parent, GA_ROOT), &area);
            x = area.left + (area.right - area.left - width) / 2;
            y = area.top + (area.bottom - area.top - height) / 2;
        }
    }
    std::string className = t->className.empty() ? kDialogClassName
                            : t->className.isOrdinal ? "#" + std::to_string(t->className.ordinal)
                                                     : t->className.text;
    LPCSTR classArg = t->className.isOrdinal ? MAKEINTATOM(t->className.ordinal) : className.c_str();
    Window* w = createWindow(exStyle, classArg, t->title.c_str(), style, x, y, width, height, parent, menu, instance,
                             reinterpret_cast<LPVOID>(param), d);
    if (!w) {
        // The dialog state went with the window (or its refusal): `d` is gone.
        if (menu) DestroyMenu(menu);
        return nullptr;
    }
    HWND dialog = w->handle;
    if (d->font) SendMessage(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(d->font), FALSE);
    for (const DialogItemTemplate& item : t->items) {
        if (!IsWindow(dialog)) return nullptr;
        if (!createControl(dialog, instance, item, *d) && !(t->style & DS_NOFAILCREATE)) {
            DestroyWindow(dialog);
            return nullptr;
        }
    }
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    if (SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param) && first && IsWindow(first)) {
        SendMessage(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    }
    if (!IsWindow(dialog)) return nullptr;
    if ((t->style & WS_VISIBLE) && !(findWindowQuiet(dialog)->dialog->ended)) {
        ShowWindow(dialog, SW_SHOWNORMAL);
        UpdateWindow(dialog);
    }
    return dialog;
}

} // namespace user32

using namespace user32;

HWND WINAPI CreateDialogIndirectParam(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND parent, DLGPROC proc,
                                      LPARAM param) {
    return createDialogFromTemplate(instance, reinterpret_cast<const BYTE*>(dialogTemplate), kUnsizedTemplateLimit,
                                    parent, proc, param, false);
}

HWND WINAPI CreateDialogIndirect(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND parent, DLGPROC proc) {
    return CreateDialogIndirectParam(instance, dialogTemplate, parent, proc, 0);
}

HWND WINAPI CreateDialogParam(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param) {
    ResourceBytes r;
    if (!dialogResource(instance, name, r)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return createDialogFromTemplate(instance, r.data, r.size, parent, proc, param, false);
}

HWND WINAPI CreateDialog(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc) {
    return CreateDialogParam(instance, name, parent, proc, 0);
}

namespace user32 {

// The modal loop: until EndDialog, or WM_QUIT (posted again for the loop outside).
INT_PTR runModalDialog(HWND dialog, HWND owner, const INT_PTR* answerWhenIdle, void (*whenIdle)(HWND, void*),
                       void* context) {
    if (!dialog) return -1;
    Window* w = findWindowQuiet(dialog);
    bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled) EnableWindow(owner, FALSE);
    if (w && !w->dialog->ended && !(w->style & WS_VISIBLE)) ShowWindow(dialog, SW_SHOWNORMAL);
    bool idleMessages = w && !(w->style & DS_NOIDLEMSG);
    ThreadState& t = currentThread();
    while ((w = findWindowQuiet(dialog)) && !w->dialog->ended) {
        MSG msg;
        if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                PostQuitMessage(int(msg.wParam));
                break;
            }
            if (!IsDialogMessage(dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
            continue;
        }
        if (idleMessages && owner) SendMessage(owner, WM_ENTERIDLE, 0 /* MSGF_DIALOGBOX */, reinterpret_cast<LPARAM>(dialog));
        if (whenIdle) {
            whenIdle(dialog, context);
            if (!(w = findWindowQuiet(dialog)) || w->dialog->ended) continue;
            if (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) continue;
        }
        if (answerWhenIdle && !displayAttached() && !idleHookSet()) {
            EndDialog(dialog, *answerWhenIdle);
            continue;
        }
        if ((w = findWindowQuiet(dialog)) && !w->dialog->ended) waitForWork(t);
    }
    INT_PTR result = (w = findWindowQuiet(dialog)) ? w->dialog->result : -1;
    if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
    if (owner && IsWindow(owner) && GetActiveWindow() == dialog) SetActiveWindow(owner);
    if (IsWindow(dialog)) DestroyWindow(dialog);
    return result;
}

// An owner given that is no window fails the call with 0, as documented (other failures
// answer -1).
static bool ownerIsInvalid(HWND parent) {
    if (!parent || IsWindow(parent)) return false;
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return true;
}

static HWND modalOwner(HWND parent) {
    if (!parent) return nullptr;
    HWND root = GetAncestor(parent, GA_ROOT);
    return root ? root : parent;
}

} // namespace user32

INT_PTR WINAPI DialogBoxIndirectParam(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND parent, DLGPROC proc,
                                      LPARAM param) {
    if (ownerIsInvalid(parent)) return 0;
    HWND owner = modalOwner(parent);
    HWND dialog = createDialogFromTemplate(instance, reinterpret_cast<const BYTE*>(dialogTemplate),
                                           kUnsizedTemplateLimit, owner, proc, param, true);
    return runModalDialog(dialog, owner);
}

INT_PTR WINAPI DialogBoxIndirect(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND parent, DLGPROC proc) {
    return DialogBoxIndirectParam(instance, dialogTemplate, parent, proc, 0);
}

INT_PTR WINAPI DialogBoxParam(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param) {
    if (ownerIsInvalid(parent)) return 0;
    ResourceBytes r;
    if (!dialogResource(instance, name, r)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return -1;
    }
    HWND owner = modalOwner(parent);
    HWND dialog = createDialogFromTemplate(instance, r.data, r.size, owner, proc, param, true);
    return runModalDialog(dialog, owner);
}

INT_PTR WINAPI DialogBox(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc) {
    return DialogBoxParam(instance, name, parent, proc, 0);
}

BOOL WINAPI EndDialog(HWND dialog, INT_PTR result) {
    Window* w = findWindow(dialog);
    if (!w || !w->dialog) return FALSE;
    w->dialog->ended = true;
    w->dialog->result = result;
    // The owner comes back before the dialog goes, so that activation returns to it. A
    // modeless dialog is hidden the same way; its owner stays as it was.
    if (w->dialog->modal && w->owner && (w->owner->style & WS_DISABLED)) EnableWindow(w->owner->handle, TRUE);
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect) {
    Window* w = findWindow(dialog);
    if (!w || !w->dialog || !rect) return FALSE;
    const DialogState& d = *w->dialog;
    rect->left = dialogUnitsToPixels(rect->left, d.baseX, 4);
    rect->right = dialogUnitsToPixels(rect->right, d.baseX, 4);
    rect->top = dialogUnitsToPixels(rect->top, d.baseY, 8);
    rect->bottom = dialogUnitsToPixels(rect->bottom, d.baseY, 8);
    return TRUE;
}
