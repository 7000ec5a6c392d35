// The palette manager: palettes made from names, listed in menus, shown, hidden and
// arranged in the frame's corners, and the command states it answers.
#include "widgetry_fixture.h"

#include <afxext.h>

#include "test_ids.h"
#include "widgetry/bao_status_bar.h"
#include "widgetry/palette_manager.h"

namespace {
class Frame : public CFrameWnd {
public:
    void PostNcDestroy() override {}
};

// What an update request set.
class RecordedCheckUI : public CCmdUI {
public:
    int enabled = -1, checked = -1;
    void Enable(BOOL bOn) override { enabled = bOn; }
    void SetCheck(int nCheck) override { checked = nCheck; }
    void SetText(LPCTSTR) override {}
};

struct ManagerTest : widgetrytest::WidgetryTest {
    Frame frame;
    CBaoStatusBar status;
    CPaletteManager* manager = nullptr;
    void SetUp() override
    {
        WidgetryTest::SetUp();
        ASSERT_TRUE(frame.Create(NULL, "Cadre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 40, 650, 440)));
        ASSERT_TRUE(status.Create(&frame));
        const UINT indicators[] = {ID_SEPARATOR};
        status.SetIndicators(indicators, 1);
        frame.RecalcLayout();
        manager = new CPaletteManager;
    }
    void TearDown() override
    {
        delete manager;
        status.DestroyWindow();
        frame.DestroyWindow();
        WidgetryTest::TearDown();
    }
    // Palettes 0, 1 and 2 of 1, 3 and 5 buttons (30 x 42, 78 x 42 and 78 x 64 pixels).
    void threePalettes()
    {
        const int buttons[] = {1, 3, 5};
        for (int p = 0; p < 3; ++p) {
            ASSERT_TRUE(manager->CreerPalette(&frame, "Palette", 8, -1, 3, FALSE));
            for (int b = 0; b < buttons[p]; ++b) manager->CreerBoutonPalette(IDB_SQUARE, ID_TOOL_SQUARE, p, 0);
            manager->AfficherPalette(p, TRUE);
        }
    }
    RecordedCheckUI update(UINT nID)
    {
        RecordedCheckUI ui;
        ui.m_nID = nID;
        EXPECT_TRUE(manager->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &ui)) << nID;
        return ui;
    }
    CString menuText(CMenu& sub, int position)
    {
        CString text;
        sub.GetMenuString(position, text, MF_BYPOSITION);
        return text;
    }
};
} // namespace

TEST_F(ManagerTest, NamesGiveTheMenuTextAndTheCaption)
{
    const struct {
        const char* name;
        const char* menu;
        const char* caption;
    } cases[] = {
        {"Outils\nBo\xEEte \xE0 outils", "Outils", "Bo\xEEte \xE0 outils"},
        {"&Dessin", "&Dessin", "Dessin"},
        {"A&&B\n", "A&&B", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(manager->CreerPalette(&frame, c.name, 4, -1, 3, TRUE));
        int last = int(manager->m_palettes.GetSize()) - 1;
        EXPECT_EQ(manager->m_strMenuTexts[last], c.menu) << c.name;
        EXPECT_EQ(manager->GetPalette(-1)->GetCaption(), c.caption) << c.name;
        CString text;
        manager->GetPalette(-1)->GetWindowText(text);
        EXPECT_EQ(text, c.caption) << c.name;
        EXPECT_TRUE(manager->GetPalette(-1)->m_bThickFrame);
    }
    EXPECT_EQ(manager->GetPalette(3), nullptr);
    EXPECT_EQ(manager->AjouterSeparateurPalette(7), -1);
    EXPECT_FALSE(manager->AjouterControlePalette(NULL, 7, 500, 60));
}

// The corner of each palette that lies on the anchor, from the work area's corner.
TEST_F(ManagerTest, PalettesAreArrangedInEachMode)
{
    threePalettes();
    CRect area;
    frame.GetClientRect(&area);
    CRect bar;
    status.GetWindowRect(&bar);
    area.bottom -= bar.Height();
    frame.ClientToScreen(&area);
    const struct {
        int mode;
        CPoint corner[3];
    } cases[] = {
        {1, {{0, 0}, {-15, 15}, {-30, 30}}}, {2, {{0, 0}, {-15, -15}, {-30, -30}}},
        {3, {{0, 0}, {15, 15}, {30, 30}}},   {4, {{0, 0}, {15, -15}, {30, -30}}},
        {5, {{0, 0}, {-30, 0}, {-108, 0}}},  {6, {{0, 0}, {-30, 0}, {-108, 0}}},
        {7, {{0, 0}, {30, 0}, {108, 0}}},    {8, {{0, 0}, {30, 0}, {108, 0}}},
    };
    for (const auto& c : cases) {
        manager->PositionnerPalettes(&frame, c.mode, FALSE);
        bool right = c.mode == 1 || c.mode == 2 || c.mode == 5 || c.mode == 6;
        bool bottom = c.mode % 2 == 0;
        CPoint origin(right ? area.right : area.left, bottom ? area.bottom : area.top);
        for (int p = 0; p < 3; ++p) {
            CRect window;
            manager->GetPalette(p)->GetWindowRect(&window);
            CPoint corner(right ? window.right : window.left, bottom ? window.bottom : window.top);
            EXPECT_EQ(corner - origin, CSize(c.corner[p])) << "mode " << c.mode << " palette " << p;
        }
    }
    // Only the visible ones take part when asked.
    manager->AfficherPalette(0, FALSE);
    manager->PositionnerPalettes(&frame, 7, TRUE);
    CRect second;
    manager->GetPalette(1)->GetWindowRect(&second);
    EXPECT_EQ(second.TopLeft(), area.TopLeft());
}

TEST_F(ManagerTest, HidingAllRemembersTheVisibleOnes)
{
    threePalettes();
    manager->AfficherPalette(1, FALSE);
    manager->AfficherPalettes(FALSE, TRUE);
    for (int p = 0; p < 3; ++p) EXPECT_FALSE(manager->GetPalette(p)->IsWindowVisible()) << p;
    manager->AfficherPalettes(TRUE, TRUE);
    EXPECT_TRUE(manager->GetPalette(0)->IsWindowVisible());
    EXPECT_FALSE(manager->GetPalette(1)->IsWindowVisible());
    EXPECT_TRUE(manager->GetPalette(2)->IsWindowVisible());
    manager->AfficherPalettes(TRUE, FALSE);
    EXPECT_TRUE(manager->GetPalette(1)->IsWindowVisible());
    EXPECT_EQ(::GetActiveWindow(), frame.m_hWnd) << "palettes are shown without activation";
}

TEST_F(ManagerTest, MenusListThePalettesAndToggleThem)
{
    CMenu bar, sub;
    bar.CreateMenu();
    sub.CreatePopupMenu();
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.m_hMenu), "Fen\xEAtres");
    // Without a registered menu the palette ids are unknown commands.
    threePalettes();
    EXPECT_EQ(update(5001).enabled, TRUE);
    EXPECT_FALSE(manager->OnCmdMsg(5001, CN_COMMAND, NULL));
    manager->PositionnerMenuPalettes(bar.m_hMenu, 0, 5000);
    ASSERT_EQ(sub.GetMenuItemCount(), 3);
    EXPECT_EQ(sub.GetMenuItemID(2), 5002u);
    EXPECT_EQ(menuText(sub, 0), "Palette");
    RecordedCheckUI shown = update(5001);
    EXPECT_EQ(shown.enabled, TRUE);
    EXPECT_EQ(shown.checked, 1);
    EXPECT_TRUE(manager->OnCmdMsg(5001, CN_COMMAND, NULL));
    EXPECT_FALSE(manager->GetPalette(1)->IsWindowVisible());
    EXPECT_EQ(update(5001).checked, 0);
    EXPECT_TRUE(manager->OnCmdMsg(5001, CN_COMMAND, NULL));
    EXPECT_TRUE(manager->GetPalette(1)->IsWindowVisible());
    // A new palette joins the menu; one put in a taken slot replaces (and destroys) the
    // old one, and its entry is appended again.
    ASSERT_TRUE(manager->CreerPalette(&frame, "&Quatre\nQuatre", 4, -1, 3, FALSE));
    EXPECT_EQ(sub.GetMenuItemID(3), 5003u);
    EXPECT_EQ(menuText(sub, 3), "&Quatre");
    HWND old = manager->GetPalette(1)->m_hWnd;
    ASSERT_TRUE(manager->CreerPalette(&frame, "Rempla\xE7" "ante", 4, 1, 3, FALSE));
    EXPECT_FALSE(::IsWindow(old));
    EXPECT_EQ(sub.GetMenuItemID(4), 5001u);
    // A destroyed palette keeps its entry, enabled, doing nothing.
    manager->DetruirePalette(2);
    EXPECT_EQ(manager->GetPalette(2), nullptr);
    EXPECT_EQ(update(5002).enabled, TRUE);
    EXPECT_FALSE(manager->OnCmdMsg(5002, CN_COMMAND, NULL));
    bar.DestroyMenu();
}

TEST_F(ManagerTest, CommandStatesAndTheCurrentTool)
{
    manager->AutoriserEntree(ID_TOOL_PLAIN, FALSE);
    ASSERT_TRUE(manager->CreerPalette(&frame, "Palette", 4, -1, 3, FALSE));
    manager->CreerBoutonPalette(IDB_SQUARE, ID_TOOL_PLAIN, 0, 0);
    manager->CreerBoutonPalette(IDB_SQUARE, ID_TOOL_SQUARE, 0, 0);
    EXPECT_EQ(update(ID_TOOL_PLAIN).enabled, FALSE) << "the first registration wins";
    RecordedCheckUI square = update(ID_TOOL_SQUARE);
    EXPECT_EQ(square.enabled, TRUE);
    EXPECT_EQ(square.checked, 0);
    manager->CheckEntree(ID_TOOL_SQUARE, TRUE);
    EXPECT_EQ(update(ID_TOOL_SQUARE).checked, 1);
    manager->AutoriserEntree(ID_TOOL_SQUARE, FALSE);
    square = update(ID_TOOL_SQUARE);
    EXPECT_EQ(square.enabled, FALSE);
    EXPECT_EQ(square.checked, 1) << "disabling keeps the check";
    manager->CheckEntree(ID_TOOL_SQUARE, FALSE);
    manager->SetBoutonCourant(ID_TOOL_SQUARE);
    EXPECT_EQ(manager->GetBoutonCourant(), UINT(ID_TOOL_SQUARE));
    EXPECT_EQ(update(ID_TOOL_SQUARE).checked, 1) << "the current tool is checked";
    manager->CheckEntree(ID_TOOL_THIRD, TRUE);
    RecordedCheckUI third = update(ID_TOOL_THIRD);
    EXPECT_EQ(third.enabled, TRUE);
    EXPECT_EQ(third.checked, 1);
    // Registered commands go on to the application's handlers.
    EXPECT_FALSE(manager->OnCmdMsg(ID_TOOL_SQUARE, CN_COMMAND, NULL));
    EXPECT_FALSE(manager->OnCmdMsg(ID_TOOL_SQUARE, CN_UPDATE_COMMAND_UI, NULL));
    EXPECT_EQ(update(0x6543).enabled, TRUE);
}

TEST_F(ManagerTest, ToolBarsTopAndBottom)
{
    EXPECT_EQ(manager->CreerBoutonOutil(IDB_SQUARE, ID_TOOL_SQUARE, 0, FALSE), -1);
    EXPECT_EQ(manager->AjouterSeparateurOutil(), -1);
    ASSERT_TRUE(manager->CreerBarreOutils(&frame, "", 4, FALSE));
    ASSERT_TRUE(manager->CreerBarreOutils(&frame, "", 4, TRUE));
    EXPECT_EQ(manager->GetBarreOutils()->GetButtonCount(), 4) << "empty slots until the first button";
    EXPECT_EQ(manager->CreerBoutonOutil(IDB_SQUARE, ID_TOOL_SQUARE, 0, FALSE), 0);
    EXPECT_EQ(manager->AjouterSeparateurOutil(), 1);
    EXPECT_EQ(manager->GetBarreOutils()->GetButtonCount(), 2);
    EXPECT_EQ(manager->AjouterSeparateurOutilEnBas(), 0);
    CPaletteToolBar* kept = manager->GetBarreOutils();
    EXPECT_FALSE(manager->CreerBarreOutils(NULL, "", 4, FALSE)) << "a bar without a window is refused";
    EXPECT_EQ(manager->GetBarreOutils(), kept);
    manager->AfficherBarreOutils(FALSE, TRUE);
    EXPECT_FALSE(manager->GetBarreOutilsEnBas()->IsWindowVisible());
    manager->DetruireBarresOutils();
    EXPECT_EQ(manager->GetBarreOutils(), nullptr);
}
