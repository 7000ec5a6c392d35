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
#include "model_ui_fixture.h"
#include "modcor/modcor.h"
#include "moddsp/moddsp.h"
#include "modgui/ihm.h"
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

// The first visible child of a class, or with that text.
HWND child(HWND dialog, const char* className, const char* text = nullptr)
{
    for (HWND c : modgui_test::childrenOf(dialog, className))
        if (!text || modgui_test::windowText(c) == text) return c;
    return nullptr;
}

std::string comboText(HWND combo)
{
    const LRESULT line = SendMessage(combo, CB_GETCURSEL, 0, 0);
    char buffer[256] = {};
    if (line < 0 || SendMessage(combo, CB_GETLBTEXT, WPARAM(line), LPARAM(buffer)) == CB_ERR) return "<none>";
    return buffer;
}

void clickButton(HWND dialog, int id)
{
    RECT r;
    GetWindowRect(GetDlgItem(dialog, id), &r);
    win32MouseClick(Win32MouseButton::Left, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// A step that notes the dialog's caption and a separator, then presses OK.
std::function<void(HWND)> noteAndOk(std::string& seen, const char* separator)
{
    return [&seen, separator](HWND d) {
        seen += caption(d) + separator;
        clickButton(d, IDOK);
    };
}

// Whether a model-UI id names a live model UI.
bool live(DWORD id)
{
    WORD count = 0;
    IhmCaractRecord* list = nullptr;
    return IHM_GetAllCaract(id, &count, &list) == 1;
}

void clickWindow(HWND window)
{
    const POINT p = modgui_test::centreOf(window);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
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
            HWND combo = child(d, "ComboBox");
            seen += caption(d) + "|" + comboText(combo) + "|";
            // The last value the model allows for the address type.
            SetFocus(combo);
            win32KeyPress(VK_END);
        },
        [&](HWND d) {
            seen += comboText(child(d, "ComboBox")) + "|";
            HWND accessory = child(d, "Button", "ZP-30-4A");
            seen += std::to_string(SendMessage(accessory, BM_GETCHECK, 0, 0)) + "|";
            clickWindow(accessory);
        },
        [&](HWND d) {
            seen += std::to_string(SendMessage(child(d, "Button", "ZP-30-4A"), BM_GETCHECK, 0, 0)) + "|";
            std::filesystem::create_directories("test-output");
            EXPECT_TRUE(win32CaptureWindow(d, "test-output/modgui_model_dialog.png"));
            clickButton(d, IDOK);
        },
        // The accessory's own dialog opens from inside the OK, and its accessory's.
        noteAndOk(seen, "|"),
        noteAndOk(seen, ""),
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(runner.remaining(), 0u);
    EXPECT_EQ(seen, "Rule slave|<none>|A/B|0|1|ZP-30-4A|ZR-REP");
    ExtModelResult* r = nullptr;
    ASSERT_EQ(QMAD_GetCurModRes(session, &r), 0);
    ASSERT_EQ(copyOf(r->nbModels), 3);
    EXPECT_STREQ(r->models[1].hierarchy, "F");
    EXPECT_STREQ(r->models[2].hierarchy, "FR");
    EXPECT_STREQ(r->caracts[0].value, "A/B");
}

TEST_F(ModelDialog, AChainWalkedForwardAndBackKeepsOneModelUiPerLevel)
{
    std::string seen;
    DWORD parentId = 0, childId = 0;
    Runner runner({
        [&](HWND d) {
            clickWindow(child(d, "Button", "ZP-30-4A"));
        },
        [&](HWND d) { clickButton(d, IDOK); },
        // The sub-model abandoned: back to the first model, shown again. Meanwhile each
        // level has its model UI.
        [&](HWND d) {
            const DWORD next = IHM_GetNewIdIhm();
            childId = next - 1, parentId = next - 2;
            seen += caption(d) + "|" + std::to_string(live(parentId)) + std::to_string(live(childId)) + "|";
            clickButton(d, IDCANCEL);
        },
        [&](HWND d) {
            seen += caption(d) + "|" + std::to_string(SendMessage(child(d, "Button", "ZP-30-4A"), BM_GETCHECK, 0, 0)) +
                    "|";
            seen += std::to_string(live(childId)) + "|";
            clickButton(d, IDOK);
        },
        noteAndOk(seen, "|"),
        noteAndOk(seen, ""),
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(runner.remaining(), 0u);
    EXPECT_EQ(seen, "ZP-30-4A|11|Rule slave|1|0|ZP-30-4A|ZR-REP");
    // Every level's model UI was closed with its dialog.
    EXPECT_FALSE(live(parentId));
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
