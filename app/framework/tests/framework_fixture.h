// What the framework tests share: the program's application object, the resource library
// of the main program loaded and made the resource module, every system message box
// answered and recorded, and archives in memory.
#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <langset/langset.h>

#include "../../../ui/services/infoform/tests/dialog_runner.h"

namespace frameworktest {

using infoformtest::DialogRunner;

inline CWinApp theApplication("framework_tests");
inline CWinApp& theApp() { return theApplication; }

// The resource library of the main program, loaded once and registered with the
// translation library, as start-up does.
inline HINSTANCE resourceLibrary() {
    static HINSTANCE module = [] {
        HINSTANCE loaded = LoadLibrary("bpres");
        if (loaded) NlsAddResourceInstance(loaded);
        return loaded;
    }();
    return module;
}

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32UseManualClock(true);
        ASSERT_NE(resourceLibrary(), nullptr);
        previousResources_ = AfxGetResourceHandle();
        AfxSetResourceHandle(resourceLibrary());
        NlsSetDefaultResourceInstance(resourceLibrary());
        messages().clear();
        previousHook_ = win32SetMessageBoxHook(record);
    }
    void TearDown() override {
        win32SetMessageBoxHook(previousHook_);
        AfxSetResourceHandle(previousResources_);
        CWnd::DeleteTempMap();
        CGdiObject::DeleteTempMap();
        CDC::DeleteTempMap();
        CMenu::DeleteTempMap();
        win32PumpMessages();
    }
    static std::vector<std::string>& messages() {
        static std::vector<std::string> seen;
        return seen;
    }

private:
    static int record(HWND, LPCSTR text, LPCSTR, UINT) {
        messages().push_back(text);
        return IDOK;
    }
    MessageBoxHook previousHook_ = nullptr;
    HINSTANCE previousResources_ = nullptr;
};

// The bytes written into a fresh archive by `write`.
template <class Write>
std::vector<BYTE> archiveBytes(Write write) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    const DWORD length = file.GetLength();
    BYTE* data = file.Detach();
    std::vector<BYTE> bytes(data, data + length);
    free(data);
    return bytes;
}

// Runs `read` over an archive of the bytes.
template <class Read>
void readArchive(std::vector<BYTE> bytes, Read read) {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

}  // namespace frameworktest
