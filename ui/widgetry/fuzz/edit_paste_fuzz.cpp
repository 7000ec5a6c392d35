// Any bytes as clipboard text pasted into each filtered edit, with a selection and
// settings taken from the first bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "third_party_leaks.h"
#include "widgetry/edit_filter.h"

namespace {
int answerBox(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }

struct Dialog {
    CWnd window;
    Dialog()
    {
        win32SetMessageBoxHook(answerBox);
        window.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 300, 60), NULL, 0);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6) return 0;
    static Dialog dialog;
    HWND edit = ::CreateWindowEx(0, "EDIT", "", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 200, 20, dialog.window.m_hWnd,
                                 reinterpret_cast<HMENU>(100), NULL, NULL);
    std::string clip(reinterpret_cast<const char*>(data + 6), size - 6);
    clip = clip.substr(0, strnlen(clip.c_str(), clip.size()));
    if (::OpenClipboard(dialog.window.m_hWnd)) {
        ::EmptyClipboard();
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, clip.size() + 1);
        memcpy(::GlobalLock(block), clip.c_str(), clip.size() + 1);
        ::GlobalUnlock(block);
        ::SetClipboardData(CF_TEXT, block);
        ::CloseClipboard();
    }
    const char* starts[] = {"", "-12", "3,25", "abc", "-0.5", "99999"};
    CEditInt integer;
    CEditReal real;
    CEditString text;
    CEditFilter* edits[] = {&integer, &real, &text};
    CEditFilter* chosen = edits[data[0] % 3];
    if (chosen == &integer) integer.Attach(100, &dialog.window, 6);
    if (chosen == &real) {
        real.Attach(100, &dialog.window, 40);
        real.SetDecimalChar(data[3] & 1 ? ',' : '.');
        real.SetDecimals(int(int8_t(data[4])));
        if (data[3] & 2) real.SetMin(0);
    }
    if (chosen == &text) {
        text.Attach(100, &dialog.window, 20);
        text.SetMinLength(data[4] % 8);
        if (data[3] & 4) text.SetAllowedChars("abc-,.");
    }
    if (chosen == &integer && (data[3] & 2)) integer.SetMin(0);
    chosen->SetValidateOnChange(data[3] & 8);
    chosen->SetWindowText(starts[data[5] % 6]);
    chosen->SetSel(int(data[1] % 8) - 1, int(data[2] % 8) - 1);
    chosen->SendMessage(WM_PASTE);
    if (::IsWindow(edit)) ::DestroyWindow(edit);
    return 0;
}
