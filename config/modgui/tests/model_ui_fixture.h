// Model UIs for the tests: one over a hand-made model opened in the model logic under a
// handle of the test's own, one over the sample catalogue's model 15 opened by the
// external model logic; a host window whose controls reflect their notifications and
// which records the model UI's messages.
#pragma once

#include <gtest/gtest.h>

#include <afxwin.h>

#include <functional>
#include <string>
#include <vector>

#include "blobex_fixture.h"
#include "../../modcor/tests/model_fixture.h"
#include "model_fixture.h"
#include "modgui/ihm.h"

namespace modgui_test {

// A top-level window that records the registered model-UI messages sent to it, with the
// model's state at the moment each arrives.
class CHostWnd : public CWnd {
public:
    struct Received {
        std::string name;
        WPARAM wParam;
        LPARAM lParam;
    };
    explicit CHostWnd(int width = 600, int height = 400);
    ~CHostWnd() override;
    std::vector<Received> received;
    // Called as each message arrives; what it answers is kept beside the message.
    std::function<std::string()> snapshot;
    std::vector<std::string> snapshots;
    // "name(w,l)" of each message received, joined by spaces.
    std::string messages() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The hand-made model: characteristics 10 (a b), 20 (x y z), 30 (p q, outside the table)
// and 40 (codes 0x81 0x82 0xC8, labelled "-127" "-126" "-56", type 2), accessories A to C
// in one group "Options", lines of references, and a description rule that excludes
// 20 z.
class HandModel : public ::testing::Test {
protected:
    static constexpr DWORD kSession = 0x4D47;
    void SetUp() override;
    void TearDown() override;
    // Opens the model in logic kind `kind` (after `adjust` changed its description) and a
    // model UI on it.
    void open(WORD kind);

    modcor_test::ModelBuilder b;
    std::function<void(ModelDescr&)> adjust;
    DWORD id = 0;
};

// The sample catalogue's rule slave (model 15) opened by the external model logic.
class SampleModel : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    blobextest::SampleInstallation install;
    BLBXSESSION session = 0;
    moddsp_test::StateBuilder builder;
    DWORD id = 0;
};

// The value states of a characteristic as stateString writes them.
std::string states(DWORD session, DWORD caractId);
// The same, chosen or not: the values offered (lower case) and excluded ('-').
std::string offered(DWORD session, DWORD caractId);
// The screen centre of a window.
POINT centreOf(HWND window);
// The visible children of a window of a class ("ComboBox", "Button"...), in z-order.
std::vector<HWND> childrenOf(HWND parent, const char* className);
std::string windowText(HWND window);

} // namespace modgui_test
