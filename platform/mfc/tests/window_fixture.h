// What the window-class tests share: a fake control class (the standard controls come
// later) that answers like a push button, keeps a check state and reports the messages
// it gets, and a fixture that sets the manual clock and cleans up windows and temporaries.
#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>

#include <vector>

namespace mfctest {

// The fake control's class name and what it keeps.
inline const char* fakeControlClass() { return "MfcTestControl"; }

struct FakeControlLog {
    std::vector<UINT> messages;
    static FakeControlLog& get()
    {
        static FakeControlLog log;
        return log;
    }
};

// A control that answers WM_GETDLGCODE with the code kept in its user data (DLGC_BUTTON
// by default), keeps a check state for BM_SETCHECK/BM_GETCHECK, and logs what it gets.
inline LRESULT CALLBACK fakeControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    FakeControlLog::get().messages.push_back(message);
    switch (message) {
    case WM_GETDLGCODE: {
        LONG_PTR code = ::GetWindowLongPtr(hWnd, GWL_USERDATA);
        return code != 0 ? code : DLGC_BUTTON;
    }
    case BM_SETCHECK: ::SetProp(hWnd, "check", reinterpret_cast<HANDLE>(wParam)); return 0;
    case BM_GETCHECK: return reinterpret_cast<LRESULT>(::GetProp(hWnd, "check"));
    default: return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
}

inline void registerFakeControl()
{
    WNDCLASS wc = {};
    if (::GetClassInfo(NULL, fakeControlClass(), &wc)) return;
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = fakeControlProc;
    wc.lpszClassName = fakeControlClass();
    ::RegisterClass(&wc);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win32UseManualClock(true);
        registerFakeControl();
        FakeControlLog::get().messages.clear();
    }
    void TearDown() override
    {
        for (HWND hWnd : rawWindows_)
            if (::IsWindow(hWnd)) ::DestroyWindow(hWnd);
        CWnd::DeleteTempMap();
        CGdiObject::DeleteTempMap();
        CDC::DeleteTempMap();
        CMenu::DeleteTempMap();
        win32PumpMessages();
    }

    // A window of the layer with no object of ours, destroyed after the test.
    HWND rawWindow(LPCSTR cls, DWORD style, HWND parent = NULL, int id = 0, int x = 0, int y = 0, int w = 100,
                   int h = 40)
    {
        HWND hWnd = ::CreateWindowEx(0, cls, "", style, x, y, w, h, parent,
                                     reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), NULL, NULL);
        rawWindows_.push_back(hWnd);
        return hWnd;
    }
    HWND fakeControl(HWND parent, int id, DWORD style = 0)
    {
        return rawWindow(fakeControlClass(), WS_CHILD | WS_VISIBLE | style, parent, id);
    }

private:
    std::vector<HWND> rawWindows_;
};

} // namespace mfctest
