// The explorer hook of a file dialog: a child dialog (the caller's template, or an empty
// one for a hook alone) whose procedure is the hook, placed under the standard controls;
// the CDN_ notifications it receives and the CDM_ messages it may send.
#include "file_dialog.h"

#include "dialog_state.h"
#include "win32/byte_io.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace comdlg {
namespace {

FileDialog* dialogOfChild(HWND child) {
    return reinterpret_cast<FileDialog*>(GetWindowLongPtr(GetParent(child), DWLP_USER));
}

INT_PTR CALLBACK hookProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    FileDialog* d = dialogOfChild(child);
    if (!d || !(d->ofn->Flags & OFN_ENABLEHOOK) || !d->ofn->lpfnHook) return message == WM_INITDIALOG;
    return INT_PTR(d->ofn->lpfnHook(child, message, wParam, lParam));
}

// The caller's template as a child of the dialog: a child is drawn inside the dialog,
// without a caption or frame of its own, whatever its CAPTION or frame styles say. Answers
// a copy with the styles changed; empty when the bytes are too short for a template head.
// Layout: a DLGTEMPLATE starts with its style and extended style (4 bytes each); a
// DLGTEMPLATEEX with 1, 0xFFFF, the help id, then the extended style and the style.
std::vector<BYTE> asChildTemplate(const BYTE* data, size_t size) {
    std::vector<BYTE> copy(data, data + size);
    win32::ByteReader head(data, size);
    uint16_t version = 0, signature = 0;
    if (!head.u16(version) || !head.u16(signature)) return {};
    const bool extended = version == 1 && signature == 0xFFFF;
    const size_t styleAt = extended ? 12 : 0, exStyleAt = extended ? 8 : 4;
    win32::ByteReader fields(data, size);
    uint32_t style = 0, exStyle = 0;
    if (!fields.skip(styleAt) || !fields.u32(style)) return {};
    win32::ByteReader exFields(data, size);
    if (!exFields.skip(exStyleAt) || !exFields.u32(exStyle)) return {};
    style &= ~DWORD(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | DS_MODALFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    style |= WS_CHILD;
    exStyle &= ~DWORD(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE);
    for (int i = 0; i < 4; ++i) {
        copy[styleAt + size_t(i)] = BYTE(style >> (8 * i));
        copy[exStyleAt + size_t(i)] = BYTE(exStyle >> (8 * i));
    }
    return copy;
}

// Copies `text` for a CDM_ query; answers the size it needs, its NUL included.
LRESULT copyOut(const std::string& text, WPARAM size, LPARAM buffer) {
    if (buffer && size > 0) lstrcpyn(reinterpret_cast<LPSTR>(buffer), text.c_str(), int(size > 0x7FFFFFFF ? 0x7FFFFFFF : size));
    return LRESULT(text.size() + 1);
}

} // namespace

bool createHookChild(FileDialog& d) {
    const OPENFILENAME& ofn = *d.ofn;
    if (!(ofn.Flags & (OFN_ENABLEHOOK | OFN_ENABLETEMPLATE))) return true;
    DialogTemplate empty(WS_CHILD | WS_VISIBLE | DS_CONTROL | DS_3DLOOK, 0, 0);
    const BYTE* bytes = reinterpret_cast<const BYTE*>(empty.get());
    size_t size = empty.size();
    HINSTANCE instance = nullptr;
    std::vector<BYTE> child;
    if (ofn.Flags & OFN_ENABLETEMPLATE) {
        user32::ResourceBytes resource;
        if (!user32::dialogResource(ofn.hInstance, ofn.lpTemplateName, resource)) {
            setExtendedError(CDERR_FINDRESFAILURE);
            return false;
        }
        child = asChildTemplate(resource.data, resource.size);
        if (child.empty()) {
            setExtendedError(CDERR_DIALOGFAILURE);
            return false;
        }
        bytes = child.data();
        size = child.size();
        instance = ofn.hInstance;
    }
    d.hookChild = user32::createDialogFromTemplate(instance, bytes, size, d.dialog, hookProc,
                                                   reinterpret_cast<LPARAM>(d.ofn), false);
    if (!d.hookChild) {
        setExtendedError(CDERR_DIALOGFAILURE);
        return false;
    }
    // The standard controls keep their place; the caller's controls come under them.
    RECT standard, extra;
    GetClientRect(d.dialog, &standard);
    GetWindowRect(d.hookChild, &extra);
    int width = std::max<int>(standard.right, extra.right - extra.left);
    int height = standard.bottom + (extra.bottom - extra.top);
    SetWindowPos(d.hookChild, nullptr, 0, standard.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLong(d.dialog, GWL_STYLE)), FALSE,
                       DWORD(GetWindowLong(d.dialog, GWL_EXSTYLE)));
    SetWindowPos(d.dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

LRESULT notifyHook(FileDialog& d, UINT code, const char* file) {
    if (!d.hookChild || !IsWindow(d.hookChild)) return 0;
    OFNOTIFY note{};
    note.hdr.hwndFrom = d.dialog;
    note.hdr.idFrom = 0;
    note.hdr.code = code;
    note.lpOFN = d.ofn;
    note.pszFile = const_cast<LPSTR>(file);
    SetWindowLongPtr(d.hookChild, DWLP_MSGRESULT, 0);
    SendMessage(d.hookChild, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&note));
    return GetWindowLongPtr(d.hookChild, DWLP_MSGRESULT);
}

bool answerHookMessage(FileDialog& d, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case CDM_GETSPEC: result = copyOut(itemText(d.dialog, edt1), wParam, lParam); return true;
    case CDM_GETFILEPATH: {
        std::string name = itemText(d.dialog, edt1);
        result = copyOut(name.empty() ? d.folder : resolvePath(d.folder, name), wParam, lParam);
        return true;
    }
    case CDM_GETFOLDERPATH: result = copyOut(d.folder, wParam, lParam); return true;
    case CDM_SETCONTROLTEXT:
        result = SetDlgItemText(d.dialog, int(wParam), reinterpret_cast<LPCSTR>(lParam));
        return true;
    case CDM_HIDECONTROL:
        if (HWND control = GetDlgItem(d.dialog, int(wParam))) ShowWindow(control, SW_HIDE);
        result = 0;
        return true;
    case CDM_SETDEFEXT:
        d.defaultExt = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
        if (!d.defaultExt.empty() && d.defaultExt[0] == '.') d.defaultExt.erase(0, 1);
        result = 0;
        return true;
    }
    return false;
}

} // namespace comdlg
