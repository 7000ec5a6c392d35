// Controls built in a caller's window and driven through the input driver: a list chosen,
// an accessory toggled, a picture clicked and double-clicked; the messages the notify
// window receives, in order and against the model's state; captures of each part.
#include <filesystem>

#include "model_ui_fixture.h"
#include "modcor/modcor.h"

using namespace modgui_test;

namespace {

void capture(HWND window, const char* name)
{
    std::filesystem::create_directories("test-output");
    win32PumpMessages();
    EXPECT_TRUE(win32CaptureWindow(window, (std::string("test-output/") + name).c_str())) << name;
}

void click(HWND control)
{
    const POINT p = centreOf(control);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
}

} // namespace

TEST_F(HandModel, AChoiceInAListReachesTheModelEveryPartThenTheNotifyWindow)
{
    open(2);
    CHostWnd host;
    RECT area{10, 10, 410, 110};
    ASSERT_EQ(IHM_CreateCaractInRect(id, host.GetSafeHwnd(), &area, host.GetSafeHwnd(), 0, -1, 1005, 2), 1u);
    RECT result{10, 120, 380, 210};
    ASSERT_EQ(IHM_CreateComposant(id, IHM_COMPO_RESULT, host.GetSafeHwnd(), &result, host.GetSafeHwnd(), 1101), 1u);
    HWND count = GetDlgItem(host.GetSafeHwnd(), 1102);
    auto now = [&] { return states(kSession, 10) + "|" + windowText(count); };
    host.snapshot = now;
    const std::vector<HWND> combos = childrenOf(host.GetSafeHwnd(), "ComboBox");
    ASSERT_EQ(combos.size(), 4u) << "30 is outside the table, a list too";
    // An empty line, then the values offered, the chosen one selected.
    auto shown = [&](HWND combo) {
        std::string s;
        for (LRESULT i = 0; i < SendMessage(combo, CB_GETCOUNT, 0, 0); ++i) {
            char line[64] = {};
            SendMessage(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(line));
            s += std::string(i == SendMessage(combo, CB_GETCURSEL, 0, 0) ? "*" : "") + line + ";";
        }
        return s;
    };
    EXPECT_EQ(shown(combos[0]), ";a;b;") << "a value the model only shows is no choice";
    EXPECT_EQ(shown(combos[1]), ";x;y;") << "z is forbidden and never offered";
    SetFocus(combos[0]);
    win32KeyPress(VK_END);
    win32PumpMessages();
    EXPECT_EQ(states(kSession, 10)[1], 'B');
    EXPECT_EQ(host.messages(), "IHM_CHANGE_CARACT(10,98)");
    ASSERT_EQ(host.snapshots.size(), 1u);
    EXPECT_EQ(host.snapshots[0], now()) << "model and parts changed before the message";
    EXPECT_EQ(shown(combos[0]), std::string(";") + (states(kSession, 10)[0] == '-' ? "" : "a;") + "*b;");
    // The empty line withdraws.
    win32KeyPress(VK_HOME);
    win32PumpMessages();
    EXPECT_EQ(host.messages(), "IHM_CHANGE_CARACT(10,98) IHM_CHANGE_CARACT(10,0)");
    EXPECT_EQ(host.snapshots[1], now());
    // A caller's change refreshes the list and sends nothing.
    std::vector<ChoixEntry> entries = {{10, 'a'}};
    ChoixGroup group{1, entries.data(), {}};
    ASSERT_EQ(IHM_AddChoix(kSession, id, &group), 1u);
    EXPECT_EQ(shown(combos[0]).substr(0, 4), ";*a;");
    EXPECT_EQ(host.received.size(), 2u);
    EXPECT_EQ(IHM_AreAllCarSelectedInRect(id, 0), IHM_AreAllCarSelected(id));
    capture(host.GetSafeHwnd(), "modgui_area.png");
}

TEST_F(HandModel, AnAccessoryToggledByItsCheckBox)
{
    open(2);
    CHostWnd host;
    RECT r{10, 10, 380, 140};
    ASSERT_EQ(IHM_CreateComposant(id, IHM_COMPO_REFERENCES, host.GetSafeHwnd(), &r, host.GetSafeHwnd(), 1001), 1u);
    host.snapshot = [&] {
        LONG selected = 0, selectable = 0;
        MODCOR_GetEtatAcc(kSession, 'B', &selected, &selectable);
        return std::to_string(selected);
    };
    ASSERT_EQ(childrenOf(host.GetSafeHwnd(), "Button").size(), 4u) << "a group box and three check boxes";
    HWND b = nullptr;
    for (HWND button : childrenOf(host.GetSafeHwnd(), "Button"))
        if (windowText(button) == "acc B") b = button;
    ASSERT_NE(b, nullptr);
    click(b);
    EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), BST_CHECKED);
    click(b);
    EXPECT_EQ(host.messages(), "IHM_CHANGE_ACC(66,1) IHM_CHANGE_ACC(66,2)");
    EXPECT_EQ(host.snapshots, (std::vector<std::string>{"1", "0"}));
    click(b);
    IHM_EnableComposant(id, IHM_COMPO_REFERENCES, 0);
    EXPECT_FALSE(IsWindowEnabled(b));
    capture(host.GetSafeHwnd(), "modgui_component_2.png");
}

TEST_F(HandModel, QuantityLampAndResultPanels)
{
    open(3);
    CHostWnd host;
    RECT quantity{10, 10, 195, 120}, line{10, 130, 260, 175}, lamp{210, 10, 234, 34}, result{10, 185, 380, 275};
    ASSERT_EQ(IHM_CreateComposant(id, IHM_COMPO_QUANTITY, host.GetSafeHwnd(), &quantity, nullptr, 1001), 1u);
    ASSERT_EQ(IHM_CreateComposant(id, IHM_COMPO_QTE_LINE, host.GetSafeHwnd(), &line, nullptr, 1101), 1u);
    ASSERT_EQ(IHM_CreateComposant(id, IHM_COMPO_COHERENCE, host.GetSafeHwnd(), &lamp, nullptr, 1201), 1u);
    ASSERT_EQ(IHM_CreateComposant(id, IHM_COMPO_RESULT, host.GetSafeHwnd(), &result, nullptr, 1301), 1u);
    HWND light = GetDlgItem(host.GetSafeHwnd(), 1201);
    EXPECT_EQ(windowText(light), "Caract\xE9ristiques \xE0 choisir");
    std::vector<ChoixEntry> entries = {{10, 'a'}, {20, 'x'}, {30, 'p'}, {40, 0x81}};
    ChoixGroup group{4, entries.data(), {}};
    ASSERT_EQ(IHM_AddChoix(kSession, id, &group), 1u);
    EXPECT_EQ(windowText(light), "Complet");
    capture(host.GetSafeHwnd(), "modgui_components_7_8_10.png");
    entries = {{20, 0}};
    group.nbChoix = 1;
    ASSERT_EQ(IHM_AddChoix(kSession, id, &group), 1u);
    EXPECT_EQ(windowText(light), "Caract\xE9ristiques \xE0 choisir") << states(kSession, 20);
    RegleEntry rules[] = {{10, "a", 2, 9}, {10, "b", 2, 9}};
    ReglesGroup list{2, rules};
    ASSERT_EQ(IHM_AddRules(kSession, id, &list), 1u);
    EXPECT_EQ(windowText(light), "Aucune combinaison valide") << states(kSession, 10);
}

TEST_F(HandModel, ControlsWhoseWindowDiedCloseCleanly)
{
    open(2);
    auto host = std::make_unique<CHostWnd>();
    RECT r{10, 10, 410, 110};
    ASSERT_EQ(IHM_CreateCaractInRect(id, host->GetSafeHwnd(), &r, host->GetSafeHwnd(), 0, -1, 1005, 2), 1u);
    ASSERT_EQ(IHM_CreateComposant(id, IHM_COMPO_CARACTS, host->GetSafeHwnd(), &r, host->GetSafeHwnd(), 2001), 1u);
    ASSERT_EQ(IHM_CreateComposant(id, IHM_COMPO_REFERENCES, host->GetSafeHwnd(), &r, host->GetSafeHwnd(), 3001), 1u);
    host.reset();
    IHM_UpdateAllCompo(id, 0, 0);
    EXPECT_EQ(IHM_MoveCaractInRect(id, 0, 0, 0, 10, 10), 1u);
    EXPECT_EQ(IHM_CloseModel(id), 1u);
    id = 0;
}

TEST_F(SampleModel, APictureClickedChoosesItsValueAndADoubleClickTellsTheNotifyWindow)
{
    CHostWnd host;
    WORD count = 0;
    IhmCaractRecord* caracts = nullptr;
    ASSERT_EQ(IHM_GetAllCaract(id, &count, &caracts), 1u);
    LONG index = -1;
    for (WORD i = 0; i < count; ++i)
        if (caracts[i].id == 1) index = i;
    ASSERT_GE(index, 0);
    RECT r{10, 10, 210, 70};
    ASSERT_EQ(IHM_CreateCaractGraph(id, host.GetSafeHwnd(), &r, host.GetSafeHwnd(), index), 1u);
    EXPECT_EQ(IHM_CreateCaractGraph(id, host.GetSafeHwnd(), &r, host.GetSafeHwnd(), count), 0u) << "past the end";
    host.snapshot = [&] {
        WORD code = 0;
        IHM_GetValCaractCur(id, 1, &code);
        return std::to_string(code);
    };
    std::vector<HWND> pictures = childrenOf(host.GetSafeHwnd(), "Button");
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(windowText(pictures[1]), "A/B") << "no picture and no text: the value's label";
    const POINT p = centreOf(pictures[1]);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    EXPECT_EQ(host.messages(), "IHM_CHANGE_CARACT(1,2) IHM_CARACT_GRAPHDBLCLK(1,2)");
    EXPECT_EQ(host.snapshots, (std::vector<std::string>{"2", "2"})) << "the first click chose, the second told";
    EXPECT_EQ(IHM_EnableCaractGraph(id, 0, 0), 1u);
    EXPECT_FALSE(IsWindowEnabled(pictures[0]));
    EXPECT_EQ(IHM_EnableCaractGraph(id, 0, 1), 1u);
    EXPECT_EQ(IHM_EnableCaractGraph(id, 1, 1), 0u) << "no graphic 1";
    capture(host.GetSafeHwnd(), "modgui_picture_row.png");
}

TEST_F(SampleModel, APictureAreaAppendsItsRowsToTheGraphicList)
{
    CHostWnd host;
    RECT r{10, 10, 400, 200};
    ASSERT_EQ(IHM_CreateCaractInRect(id, host.GetSafeHwnd(), &r, host.GetSafeHwnd(), 0, 5, 1007, IHM_AREA_PICTURES), 1u);
    // Both characteristics (the last index cut to the list) become graphics 0 and 1.
    EXPECT_EQ(IHM_EnableCaractGraph(id, 1, 1), 1u);
    EXPECT_EQ(IHM_EnableCaractGraph(id, 2, 1), 0u);
    EXPECT_EQ(IHM_ShowDefaultCarGraph(id, 1, 0), 1u);
    RECT components{10, 210, 570, 400};
    ASSERT_EQ(IHM_CreateComposant(id, IHM_COMPO_CARACTS, host.GetSafeHwnd(), &components, nullptr, 2001), 1u);
    capture(host.GetSafeHwnd(), "modgui_picture_area.png");
}

TEST_F(HandModel, EveryCharacteristicOnOneTabPerGroup)
{
    b.caracts[0].groupId = 5;
    b.caracts[1].groupId = 6;
    b.tab(5, "First", 0, 0, 10, 10).tab(6, "Second", 0, 0, 10, 10);
    open(2);
    CHostWnd host;
    RECT r{10, 10, 570, 150};
    ASSERT_EQ(IHM_CreateComposant(id, IHM_COMPO_CARACTS, host.GetSafeHwnd(), &r, host.GetSafeHwnd(), 2001), 1u);
    HWND tabs = GetDlgItem(host.GetSafeHwnd(), 2001);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0), 2);
    // 10 and the characteristics of no listed group on the first tab, 20 on the second.
    EXPECT_EQ(childrenOf(host.GetSafeHwnd(), "ComboBox").size(), 3u);
    RECT second{};
    SendMessage(tabs, TCM_GETITEMRECT, 1, LPARAM(&second));
    POINT p{(second.left + second.right) / 2, (second.top + second.bottom) / 2};
    ClientToScreen(tabs, &p);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    const std::vector<HWND> shown = childrenOf(host.GetSafeHwnd(), "ComboBox");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(SendMessage(shown[0], CB_GETCOUNT, 0, 0), 3) << "20: an empty line, x and y";
    capture(host.GetSafeHwnd(), "modgui_component_9.png");
}
