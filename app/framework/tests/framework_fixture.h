// What the framework's tests share: a module context of the test's own with the component
// library initialised in it, the resource library loaded as the class library's resource
// handle, the manual clock, recorded message boxes and trace lines, a scratch folder, and the
// bytes an archive writes.
#pragma once

#include "afxwin.h"

#include "framework/trace.h"
#include "widgetry/widgetry_state.h"

#include "../../../platform/mfc/tests/archive_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace frameworktest {

struct Box {
    std::string text;
    UINT style;
};

inline std::vector<Box>& boxes() {
    static std::vector<Box> recorded;
    return recorded;
}

inline std::vector<int>& boxAnswers() {
    static std::vector<int> answers;
    return answers;
}

inline int recordBox(HWND, LPCSTR text, LPCSTR, UINT style) {
    boxes().push_back({text ? text : "", style});
    if (boxAnswers().empty()) return IDOK;
    int answer = boxAnswers().front();
    boxAnswers().erase(boxAnswers().begin());
    return answer;
}

// The application's start releases once a resource library already loaded under the name
// of its own (a copy an earlier start left) before it loads it. A test that runs the start
// first takes a reference of its own for it to release, so that the references the fixtures
// hold (the run-long one registered with the translation library among them) stay held.
inline void referenceForTheStartToRelease() { ::LoadLibrary(BPRES_LIBRARY); }

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32UseManualClock(true);
        context.m_hCurrentInstanceHandle = ::GetModuleHandle(NULL);
        widgetry = InitWidgetryDll();
        resources = ::LoadLibrary(BPRES_LIBRARY);
        ASSERT_NE(resources, nullptr);
        AfxSetResourceHandle(resources);
        previousBox = win32SetMessageBoxHook(recordBox);
        boxes().clear();
        boxAnswers().clear();
        traces.clear();
        framework::SetTraceSink([this](const std::string& line) { traces.push_back(line); });
        folder = std::filesystem::path(::testing::TempDir()) / ("framework_" + std::to_string(::getpid()) + "_" +
                                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        std::error_code unknown;
        startFolder = std::filesystem::current_path(unknown);
    }
    void TearDown() override {
        framework::SetTraceSink(nullptr);
        win32SetMessageBoxHook(previousBox);
        CWnd::DeleteTempMap();
        CGdiObject::DeleteTempMap();
        CDC::DeleteTempMap();
        CMenu::DeleteTempMap();
        win32PumpMessages();
        MSG quit;
        while (::PeekMessage(&quit, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        AfxSetResourceHandle(::GetModuleHandle(NULL));
        if (resources) ::FreeLibrary(resources);
        // Every library object joined to the test's module context (the component library's
        // above, those the start-up and the engine's run join) goes with the context: a
        // program keeps them for its whole run, a test's context ends with the test. Each
        // object unlinks itself when deleted.
        while (CDynLinkLibrary* library = context.m_pFirstLibrary) delete library;
        widgetry = nullptr;
        std::error_code ignored;
        // A file dialog makes the chosen file's folder the current one, as the system's does;
        // the test's folder goes below, so the current folder is put back first.
        if (!startFolder.empty()) std::filesystem::current_path(startFolder, ignored);
        std::filesystem::remove_all(folder, ignored);
    }
    std::string path(const char* name) const { return (folder / name).string(); }

    AFX_MODULE_STATE context{};
    AFX_MAINTAIN_STATE2 current{&context};
    CWidgetryDynLinkLibrary* widgetry = nullptr;
    HINSTANCE resources = nullptr;
    MessageBoxHook previousBox = nullptr;
    std::vector<std::string> traces;
    std::filesystem::path folder;
    std::filesystem::path startFolder;
};

// The bytes written into a fresh archive by `write`.
using mfctest::archiveBytes;

} // namespace frameworktest
