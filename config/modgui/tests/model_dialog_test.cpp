// The model dialog run by the chain's driver over the sample catalogue, driven through the
// input driver as a person would: a value chosen, an accessory toggled, OK; and the
// dialog found by name when nothing registered it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "blobex_fixture.h"
#include "busplan/png_pixels.h"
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
    EXPECT_EQ(seen, "Esclave \xE0 r\xE8gles|<none>|A/B|0|1|ZP-30-4A|ZR-REP");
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
    EXPECT_EQ(seen, "ZP-30-4A|11|Esclave \xE0 r\xE8gles|1|0|ZP-30-4A|ZR-REP");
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
    EXPECT_EQ(seen, "Esclave \xE0 r\xE8gles");
    QMAD_SetDialogOpener(CATXIHM_Init);
}

namespace {

// What a dialog of the chain shows, checked on its windows and its pixels.
struct DialogLook {
    std::string caption, lamp, count;
    int emptyLists = 0;
    int top = INT_MAX; // the highest control's top edge in the client area
};

// Every control in the dialog's face; each value button as wide as its label in that face,
// its text centred both ways, the chosen one pushed in over the dithered face; lists and
// edits sunken, with a horizontal scroll bar reaching the widest line; one default border.
DialogLook lookAt(HWND d)
{
    DialogLook look;
    look.caption = caption(d);
    SCOPED_TRACE(look.caption);
    const HFONT font = HFONT(SendMessage(d, WM_GETFONT, 0, 0));
    EXPECT_TRUE(font);
    win32PumpMessages();
    RedrawWindow(d, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    HDC measure = GetDC(d);
    HGDIOBJ oldFont = SelectObject(measure, font);
    int defaults = 0;
    for (HWND c = GetWindow(d, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char kind[32] = {};
        GetClassName(c, kind, sizeof kind);
        const std::string text = modgui_test::windowText(c);
        const LONG style = GetWindowLong(c, GWL_STYLE), exStyle = GetWindowLong(c, GWL_EXSTYLE);
        if (style & WS_VISIBLE) {
            RECT place;
            GetWindowRect(c, &place);
            MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&place), 2);
            look.top = std::min<int>(look.top, place.top);
        }
        // The arrows of a quantity show no text.
        if (lstrcmpi(kind, UPDOWN_CLASS) == 0 && (style & WS_VISIBLE)) {
            RECT arrows;
            GetClientRect(c, &arrows);
            EXPECT_GE(arrows.right, GetSystemMetrics(SM_CXVSCROLL)) << "the quantity's arrows as wide as a scroll bar";
        }
        if (lstrcmpi(kind, UPDOWN_CLASS) != 0) {
            EXPECT_EQ(HFONT(SendMessage(c, WM_GETFONT, 0, 0)), font) << kind << " \"" << text << "\"";
        }
        const bool button = lstrcmpi(kind, "Button") == 0;
        if (button && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && (style & WS_VISIBLE)) ++defaults;
        if (lstrcmpi(kind, "Edit") == 0 || lstrcmpi(kind, "ListBox") == 0) {
            EXPECT_TRUE(exStyle & WS_EX_CLIENTEDGE) << kind << " sunken";
            EXPECT_FALSE(style & WS_BORDER) << kind << " without the flat border";
        }
        if (lstrcmpi(kind, "ListBox") == 0) {
            const LRESULT lines = SendMessage(c, LB_GETCOUNT, 0, 0);
            look.emptyLists += lines == 0;
            int widest = 0;
            for (LRESULT i = 0; i < lines; ++i) {
                char line[512] = {};
                if (SendMessage(c, LB_GETTEXTLEN, WPARAM(i), 0) >= LRESULT(sizeof line)) continue;
                SendMessage(c, LB_GETTEXT, WPARAM(i), LPARAM(line));
                SIZE size{};
                GetTextExtentPoint32(measure, line, int(strlen(line)), &size);
                widest = std::max<int>(widest, size.cx);
            }
            EXPECT_GE(SendMessage(c, LB_GETHORIZONTALEXTENT, 0, 0), widest) << "every line can be scrolled to";
        }
        if (button && (style & BS_TYPEMASK) == BS_OWNERDRAW) {
            EXPECT_FALSE(text.empty()) << "a value button without a picture shows its label";
            SIZE size{};
            GetTextExtentPoint32(measure, text.c_str(), int(text.size()), &size);
            RECT r;
            GetClientRect(c, &r);
            EXPECT_GE(r.right, size.cx + 6) << "\"" << text << "\" whole between the edges";
        }
    }
    // What lies in a group box starts below its title.
    TEXTMETRIC metrics{};
    GetTextMetrics(measure, &metrics);
    auto placeOf = [&](HWND c) {
        RECT r;
        GetWindowRect(c, &r);
        MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    for (HWND group : modgui_test::childrenOf(d, "Button")) {
        if ((GetWindowLong(group, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX) continue;
        const RECT g = placeOf(group);
        for (HWND c = GetWindow(d, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            const RECT r = placeOf(c);
            if (c == group || !IsWindowVisible(c) || r.left < g.left || r.right > g.right || r.top < g.top ||
                r.bottom > g.bottom)
                continue;
            EXPECT_GE(r.top, g.top + metrics.tmHeight + 3)
                << "\"" << modgui_test::windowText(c) << "\" clear of the title \"" << modgui_test::windowText(group) << "\"";
        }
    }
    SelectObject(measure, oldFont);
    ReleaseDC(d, measure);
    EXPECT_EQ(defaults, 1) << "one default border";
    if (HWND lamp = GetDlgItem(d, IDC_FIRST_LAMP)) look.lamp = modgui_test::windowText(lamp);
    if (HWND count = GetDlgItem(d, IDC_FIRST_RESULT + 1)) look.count = modgui_test::windowText(count);

    // The value buttons' pixels: the label's ink centred; the chosen one dithered.
    std::filesystem::create_directories("test-output");
    std::string name = look.caption;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    const std::string path = "test-output/modgui_dialog_" + name + ".png";
    EXPECT_TRUE(win32CaptureWindow(d, path.c_str()));
    const busplan::PngPixels pixels(path);
    EXPECT_TRUE(pixels.ok());
    RECT frame;
    GetWindowRect(d, &frame);
    const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    for (HWND c : modgui_test::childrenOf(d, "Button")) {
        if ((GetWindowLong(c, GWL_STYLE) & BS_TYPEMASK) != BS_OWNERDRAW) continue;
        RECT r;
        GetWindowRect(c, &r);
        OffsetRect(&r, -frame.left, -frame.top);
        int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1, lights = 0, faces = 0;
        for (int y = r.top + 3; y < r.bottom - 3; ++y)
            for (int x = r.left + 3; x < r.right - 3; ++x) {
                const COLORREF p = pixels.at(x, y);
                lights += p == light;
                faces += p == face;
                if (p == face || p == light) continue;
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
        const std::string text = modgui_test::windowText(c);
        if (bottom >= 0) {
            EXPECT_LE(std::abs((top + bottom) - (r.top + r.bottom)), 6) << "\"" << text << "\" centred top to bottom";
            EXPECT_LE(std::abs((left + right) - (r.left + r.right)), 6) << "\"" << text << "\" centred left to right";
        }
        // A value chosen in its list is chosen among the buttons too.
        const std::vector<HWND> combos = modgui_test::childrenOf(d, "ComboBox");
        const bool chosen = std::any_of(combos.begin(), combos.end(), [&](HWND combo) { return comboText(combo) == text; });
        if (chosen) {
            EXPECT_GT(lights, faces / 2) << "\"" << text << "\" pushed in over the dithered face";
        }
    }
    return look;
}

} // namespace

// The sample master's Gateway takes one of three named values: the dialog offers them as a
// choice, not as an empty box for a number.
TEST_F(ModelDialog, TheMastersGatewayIsAChoiceOfItsThreeValues)
{
    builder.header.modelId = 1;
    std::string control;
    std::vector<std::string> items;
    Runner runner({[&](HWND d) {
        if (HWND label = child(d, "Static", "Passerelle")) {
            HWND field = GetWindow(label, GW_HWNDNEXT);
            char name[64] = {};
            GetClassName(field, name, sizeof name);
            control = name;
            const LRESULT count = SendMessage(field, CB_GETCOUNT, 0, 0);
            for (LRESULT i = 0; control == "ComboBox" && i < count; ++i) {
                char text[256] = {};
                SendMessage(field, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
                items.push_back(text);
            }
        }
        clickButton(d, IDCANCEL);
    }});
    run();
    EXPECT_EQ(runner.remaining(), 0u);
    EXPECT_EQ(control, "ComboBox") << "the field beside the Gateway label";
    EXPECT_EQ(items, (std::vector<std::string>{"", "Bus de terrain", "Ethernet", "Automate"})) << "the empty line: no choice";
}

TEST_F(ModelDialog, EveryDialogOfTheChainShowsOneFaceWholeValuesAndAConfigurableModel)
{
    std::vector<DialogLook> looks;
    auto lookAndOk = [&](HWND d) {
        looks.push_back(lookAt(d));
        clickButton(d, IDOK);
    };
    Runner runner({
        [&](HWND d) {
            SetFocus(child(d, "ComboBox"));
            win32KeyPress(VK_END);
        },
        [&](HWND d) { clickWindow(child(d, "Button", "ZP-30-4A")); },
        lookAndOk,
        lookAndOk,
        lookAndOk,
    });
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(looks.size(), 3u);
    for (const DialogLook& look : looks) {
        EXPECT_NE(look.lamp, "Aucune combinaison valide") << look.caption;
        EXPECT_NE(look.count, "Combinaisons valides : 0") << look.caption;
        EXPECT_EQ(look.emptyLists, 0) << look.caption << ": every list shows the model's references";
        EXPECT_LE(look.top, 12) << look.caption << ": no empty band at the top";
    }
    EXPECT_EQ(looks.back().caption, "ZR-REP");
}
