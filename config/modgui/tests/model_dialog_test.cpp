// The model dialog run by the chain's driver over the sample catalogue, driven through the
// input driver as a person would: a value chosen, an accessory toggled, OK; and the
// dialog found by name when nothing registered it.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "blobex_fixture.h"
#include "model_dialog.h"
#include "model_fixture.h"
#include "modcor/modcor.h"
#include "moddsp/moddsp.h"
#include "modgui/modgui.h"

using namespace moddsp_test;

namespace {

// At each idle moment of a modal loop, the next step acts on the active dialog.
class Runner {
public:
    using Step = std::function<void(HWND dialog)>;
    explicit Runner(std::deque<Step> steps) : steps_(std::move(steps)) { previous_ = win32SetIdleHook(idle, this); }
    ~Runner() { win32SetIdleHook(previous_, nullptr); }
    size_t remaining() const { return steps_.size(); }

private:
    static void idle(void* context)
    {
        auto* self = static_cast<Runner*>(context);
        HWND dialog = GetActiveWindow();
        if (self->steps_.empty() || dialog == nullptr || self->busy_) return;
        self->busy_ = true;
        Step step = std::move(self->steps_.front());
        self->steps_.pop_front();
        step(dialog);
        self->busy_ = false;
    }
    std::deque<Step> steps_;
    Win32IdleHook previous_ = nullptr;
    bool busy_ = false;
};

std::string caption(HWND dialog)
{
    char buffer[256] = {};
    GetWindowText(dialog, buffer, sizeof buffer);
    return buffer;
}

std::string line(HWND dialog, int id, int index)
{
    HWND list = GetDlgItem(dialog, id);
    char buffer[256] = {};
    if (SendMessage(list, LB_GETTEXT, WPARAM(index), LPARAM(buffer)) == LB_ERR) return "<none>";
    return buffer;
}

int count(HWND dialog, int id) { return int(SendMessage(GetDlgItem(dialog, id), LB_GETCOUNT, 0, 0)); }

// The screen point in the middle of a list box's line.
POINT lineCentre(HWND dialog, int id, int index)
{
    HWND list = GetDlgItem(dialog, id);
    RECT r{};
    SendMessage(list, LB_GETITEMRECT, WPARAM(index), LPARAM(&r));
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(list, &p);
    return p;
}

void clickButton(HWND dialog, int id)
{
    RECT r;
    GetWindowRect(GetDlgItem(dialog, id), &r);
    win32MouseClick(Win32MouseButton::Left, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

class ModelDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = blobextest::beginSession(install.path());
        blobextest::ConnectBlock block;
        block.catalogue(1, install.folder("asi"));
        ASSERT_EQ(blobextest::connect(session, block), 0);
        builder.header.catCode = "ASI";
        builder.header.modelCode = nullptr;
        builder.header.modelId = 15;
        builder.header.modVis = 2;
        builder.header.modeIhm = 2;
    }
    void TearDown() override
    {
        QMAD_EndMod(session);
        MODCOR_FreeAll(session);
        BLBX_End(&session);
    }
    LONG run()
    {
        const ExtModelState s = builder.state();
        return QMAD_InitMod(session, nullptr, &s);
    }

    blobextest::SampleInstallation install;
    BLBXSESSION session = 0;
    StateBuilder builder;
};

} // namespace

TEST_F(ModelDialog, AValueChosenAnAccessoryToggledAndOkConfigureTheChain)
{
    std::string seen;
    Runner runner({
        [&](HWND d) {
            seen += caption(d) + "|" + line(d, IDC_CARACTS, 0) + "|" + line(d, IDC_ACCESSORIES, 0) + "|";
            const POINT p = lineCentre(d, IDC_CARACTS, 0);
            win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        },
        [&](HWND d) {
            // The values the model still allows for the address type; the next one chosen.
            seen += std::to_string(SendMessage(GetDlgItem(d, IDC_VALUES), CB_GETCOUNT, 0, 0)) + "|";
            SetFocus(GetDlgItem(d, IDC_VALUES));
            win32KeyPress(VK_DOWN);
        },
        [&](HWND d) {
            seen += line(d, IDC_CARACTS, 0) + "|";
            const POINT p = lineCentre(d, IDC_ACCESSORIES, 0);
            win32MouseClick(Win32MouseButton::Left, p.x, p.y);
            win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        },
        [&](HWND d) {
            seen += line(d, IDC_ACCESSORIES, 0) + "|" + std::to_string(count(d, IDC_REFERENCES)) + "|";
            std::filesystem::create_directories("test-output");
            EXPECT_TRUE(win32CaptureWindow(d, "test-output/modgui_model_dialog.png"));
            clickButton(d, IDOK);
        },
        // The accessory's own dialog opens from inside the OK, and its accessory's.
        [&](HWND d) {
            seen += caption(d) + "|";
            clickButton(d, IDOK);
        },
        [&](HWND d) {
            seen += caption(d);
            clickButton(d, IDOK);
        },
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(runner.remaining(), 0u);
    EXPECT_EQ(seen, "Rule slave|Address type: Standard|[ ] ZP-30-4A|2|Address type: A/B|[x] ZP-30-4A|2|"
                    "ZP-30-4A|ZR-REP");
    ExtModelResult* r = nullptr;
    ASSERT_EQ(QMAD_GetCurModRes(session, &r), 0);
    ASSERT_EQ(copyOf(r->nbModels), 3);
    EXPECT_STREQ(r->models[1].hierarchy, "F");
    EXPECT_STREQ(r->models[2].hierarchy, "FR");
    EXPECT_STREQ(r->caracts[0].value, "A/B");
}

TEST_F(ModelDialog, CancelAbandonsTheChainAndTheDialogIsFoundByNameWhenNothingRegisteredIt)
{
    QMAD_SetDialogOpener(nullptr);
    std::string seen;
    Runner runner({[&](HWND d) {
        seen = caption(d);
        clickButton(d, IDCANCEL);
    }});
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(seen, "Rule slave");
    QMAD_SetDialogOpener(CATXIHM_Init);
}
