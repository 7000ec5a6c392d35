// The calculation-variable window: switched on by the designation parameters, its lines,
// its placement and sizes, and closed for good by its button.
#include <gtest/gtest.h>

#include <filesystem>

#include "model_fixture.h"
#include "moddsp/var_calc_display.h"

using namespace moddsp_test;

namespace {

std::vector<std::string> lines(const CVarCalcDisplayDlg& d)
{
    std::vector<std::string> out;
    HWND list = ::GetDlgItem(d.GetSafeHwnd(), IDC_VARCALC_LIST);
    const int n = int(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char buffer[256] = {};
        SendMessage(list, LB_GETTEXT, WPARAM(i), LPARAM(buffer));
        out.push_back(buffer);
    }
    return out;
}

std::string text(HWND window)
{
    char buffer[64] = {};
    GetWindowText(window, buffer, sizeof buffer);
    return buffer;
}

const std::string separator(32, '=');

ModelBlockShape variablesShape()
{
    ModelBlockShape s;
    s.caracts = {{1, {"A", "B"}}};
    s.variables = {{40, "Slots"}};
    return s;
}

class VarCalcDisplay : public ModelFixture {
protected:
    // A model whose rule set holds variable 40 (named by the block) and 41 (named by none).
    void withModel(bool variables = true)
    {
        auto* model = new BlockModel(&session, nullptr, block);
        if (variables) {
            model->GetRegles().ObtenirVariable(40, 7, 0, 100);
            model->GetRegles().ObtenirVariable(41, -3, -10, 10);
        }
        session.SetModele(model);
    }
    std::vector<uint8_t> block = buildModelBlock(variablesShape());
};

} // namespace

TEST_F(VarCalcDisplay, TheDesignationParametersSwitchItOn)
{
    struct Case { std::vector<std::pair<std::string, std::string>> parameters; bool on; std::string close; };
    const Case cases[] = {
        {{}, false, ""},
        {{{"DEBUG_VARCALC", "N"}}, false, ""},
        {{{"DEBUG_VARCALC", "n"}}, true, "OK"},
        {{{"DEBUG_VARCALC", ""}}, true, "OK"},
        {{{"DEBUG_VARCALC", "Y"}, {"CLOSE", "Fermer"}}, true, "Fermer"},
    };
    for (const Case& c : cases) {
        CExtModelSession s;
        const ExtModelState state = builder.state();
        ASSERT_EQ(s.Preparer(handle, &state, 0), 0);
        const auto designation = buildDesignation(c.parameters);
        s.SetDesignation(designation.data());
        s.ActiverAffichage();
        ASSERT_EQ(s.GetAffichage() != nullptr, c.on) << c.parameters.size();
        if (!c.on) continue;
        EXPECT_TRUE(s.GetAffichage()->EstCree());
        EXPECT_TRUE(s.GetAffichage()->AjouterLigne("x", FALSE));
        EXPECT_EQ(text(::GetDlgItem(s.GetAffichage()->GetSafeHwnd(), IDOK)), c.close);
        EXPECT_EQ(text(s.GetAffichage()->GetSafeHwnd()), "Display variables");
    }
}

TEST_F(VarCalcDisplay, NamesAreRecordedWithoutAWindow)
{
    start();
    withModel();
    EXPECT_EQ(session.GetAffichage(), nullptr);
    EXPECT_FALSE(session.AfficherVarCalc());
    ASSERT_EQ(session.GetIdsVarCalc().GetSize(), 1);
    EXPECT_STREQ(session.GetNomsVarCalc()[0], "Slots");
}

TEST_F(VarCalcDisplay, EachDumpIsASeparatorAndOneLinePerVariable)
{
    start({{"DEBUG_VARCALC", "Y"}});
    session.ActiverAffichage();
    ASSERT_NE(session.GetAffichage(), nullptr);
    withModel();
    EXPECT_TRUE(session.AfficherVarCalc());
    session.GetModele()->GetRegles().FixerValeur(40, 9);
    EXPECT_TRUE(session.AfficherVarCalc());
    EXPECT_EQ(lines(*session.GetAffichage()),
              (std::vector<std::string>{separator, "Slots ( 40 ) : 7", "undefined ( 41 ) : -3", separator,
                                        "Slots ( 40 ) : 9", "undefined ( 41 ) : -3"}));
    std::filesystem::create_directories("test-output");
    EXPECT_TRUE(win32CaptureWindow(session.GetAffichage()->GetSafeHwnd(), "test-output/moddsp_var_calc_display.png"));
    HWND list = ::GetDlgItem(session.GetAffichage()->GetSafeHwnd(), IDC_VARCALC_LIST);
    EXPECT_GT(SendMessage(list, LB_GETHORIZONTALEXTENT, 0, 0), 0) << "the width of the last line";
    // A separator with a text is two lines; an empty text only the separator.
    session.AjouterLigneSeparee("End");
    session.AjouterLigneSeparee("");
    const auto all = lines(*session.GetAffichage());
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all[7], "End");
    EXPECT_EQ(all[8], separator);
    EXPECT_EQ(SendMessage(list, LB_GETHORIZONTALEXTENT, 0, 0), 0);
    // Past the list's height the last line stays in view.
    for (int i = 0; i < 20; ++i) session.GetAffichage()->AjouterLigne(std::to_string(i).c_str(), FALSE);
    RECT client;
    ::GetClientRect(list, &client);
    const int rows = int(client.bottom / SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    const int top = int(SendMessage(list, LB_GETTOPINDEX, 0, 0));
    EXPECT_GT(top, 0);
    EXPECT_GE(top + rows, 29);
}

TEST_F(VarCalcDisplay, AModelWithoutVariablesWritesNothing)
{
    start({{"DEBUG_VARCALC", "Y"}});
    session.ActiverAffichage();
    withModel(false);
    EXPECT_TRUE(session.AfficherVarCalc());
    EXPECT_TRUE(lines(*session.GetAffichage()).empty());
    EXPECT_FALSE(::IsWindowVisible(session.GetAffichage()->GetSafeHwnd())) << "shown with its first line";
}

TEST_F(VarCalcDisplay, TheFirstLinePlacesTheWindowAndTheSizeLaysItOut)
{
    start({{"DEBUG_VARCALC", "Y"}});
    session.ActiverAffichage();
    CVarCalcDisplayDlg& d = *session.GetAffichage();
    HWND list = ::GetDlgItem(d.GetSafeHwnd(), IDC_VARCALC_LIST);
    HWND button = ::GetDlgItem(d.GetSafeHwnd(), IDOK);
    RECT l, b, w;
    ::GetWindowRect(list, &l);
    ::GetWindowRect(button, &b);
    ASSERT_TRUE(d.AjouterLigne("first", FALSE));
    EXPECT_TRUE(::IsWindowVisible(d.GetSafeHwnd()));
    ::GetWindowRect(d.GetSafeHwnd(), &w);
    EXPECT_EQ(w.left, 0);
    EXPECT_EQ(w.top, 0);
    EXPECT_EQ(w.right - w.left, l.right - l.left + 10);
    EXPECT_EQ(w.bottom - w.top, (b.bottom - b.top) + (l.bottom - l.top) + 15);

    // A client area of 301 x 200: the button centred (odd width rounds down), 5 from the
    // bottom; the list fills the rest with a margin of 5.
    const int bw = b.right - b.left, bh = b.bottom - b.top;
    ::SendMessage(d.GetSafeHwnd(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(301, 200));
    RECT nb, nl;
    ::GetWindowRect(button, &nb);
    ::GetWindowRect(list, &nl);
    POINT bo{nb.left, nb.top}, lo{nl.left, nl.top};
    ::ScreenToClient(d.GetSafeHwnd(), &bo);
    ::ScreenToClient(d.GetSafeHwnd(), &lo);
    EXPECT_EQ(bo.x, (301 - bw) / 2);
    EXPECT_EQ(bo.y, 200 - bh - 5);
    EXPECT_EQ(nb.right - nb.left, bw);
    EXPECT_EQ(lo.x, 5);
    EXPECT_EQ(lo.y, 5);
    EXPECT_EQ(nl.right - nl.left, 291);
    EXPECT_EQ(nl.bottom - nl.top, 200 - bh - 15);
}

TEST_F(VarCalcDisplay, AClosedWindowNeverComesBack)
{
    start({{"DEBUG_VARCALC", "Y"}});
    session.ActiverAffichage();
    withModel();
    ASSERT_TRUE(session.AfficherVarCalc());
    CVarCalcDisplayDlg& d = *session.GetAffichage();
    ::SendMessage(d.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(::GetDlgItem(d.GetSafeHwnd(), IDOK)));
    EXPECT_FALSE(::IsWindowVisible(d.GetSafeHwnd()));
    EXPECT_FALSE(d.EstCree());
    EXPECT_FALSE(session.AfficherVarCalc());
    EXPECT_FALSE(d.AjouterLigne("late", FALSE));
    EXPECT_EQ(lines(d).size(), 3u);
    EXPECT_FALSE(::IsWindowVisible(d.GetSafeHwnd()));
}
