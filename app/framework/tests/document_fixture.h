// What the tests of the document half of the framework add to the framework's fixture: an
// application object of the test's own (the profile, the message box's caption), the
// resource library registered with the translation library as start-up does, the dialog
// runner and archives in memory.
#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include <langset/langset.h>

#include "../../../ui/services/infoform/tests/dialog_runner.h"
#include "framework_fixture.h"

namespace frameworktest {

using infoformtest::DialogRunner;

// The resource library held for the whole run, so that its handle stays the same while
// the fixtures load and free it, and registered once with the translation library.
inline HINSTANCE translatedResources() {
    static HINSTANCE module = [] {
        HINSTANCE loaded = ::LoadLibrary(BPRES_LIBRARY);
        if (loaded) NlsAddResourceInstance(loaded);
        return loaded;
    }();
    return module;
}

// Runs steps at the idle moments of modal loops, each on the active window once that
// window is the one the step waits for (a dialog opened from another one may not be
// active at the first idle moment of its loop).
class WaitingRunner {
public:
    struct Step {
        std::function<bool(HWND)> ready;
        std::function<void(HWND)> act;
    };
    explicit WaitingRunner(std::deque<Step> steps) : steps_(std::move(steps)) {
        previous_ = win32SetIdleHook(idle, this);
    }
    ~WaitingRunner() { win32SetIdleHook(previous_, nullptr); }
    WaitingRunner(const WaitingRunner&) = delete;
    WaitingRunner& operator=(const WaitingRunner&) = delete;
    size_t remaining() const { return steps_.size(); }

    // A command posted to the dialog: it runs once the step has returned, so a dialog it
    // opens in turn meets the next step.
    static void post(HWND dialog, int id) {
        ::PostMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
    }
    // A step for the window that holds control `id`.
    static Step on(int id, std::function<void(HWND)> act) {
        return {[id](HWND w) { return ::GetDlgItem(w, id) != NULL; }, std::move(act)};
    }

private:
    static void idle(void* context) {
        auto* self = static_cast<WaitingRunner*>(context);
        HWND window = ::GetActiveWindow();
        if (self->steps_.empty() || !window || self->busy_ || !::IsWindowVisible(window)) return;
        if (self->steps_.front().ready && !self->steps_.front().ready(window)) return;
        self->busy_ = true;
        Step step = std::move(self->steps_.front());
        self->steps_.pop_front();
        step.act(window);
        self->busy_ = false;
    }
    std::deque<Step> steps_;
    Win32IdleHook previous_ = nullptr;
    bool busy_ = false;
};

class DocumentTest : public FrameworkTest {
protected:
    void SetUp() override {
        ASSERT_NE(translatedResources(), nullptr);
        FrameworkTest::SetUp();
        NlsSetDefaultResourceInstance(translatedResources());
    }
    CWinApp& theApp() { return application; }

    CWinApp application{"framework_tests"};
};

// Runs `read` over an archive of the bytes.
template <class Read>
void readArchive(std::vector<BYTE> bytes, Read read) {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

}  // namespace frameworktest
