// The assistant dialog base over the recording choice guide: the model opened with the
// run's pending rules, the help button from the index files, the toolbar's places; and the
// characteristic page that swallows every command.
#include <gtest/gtest.h>

#include "cnavi/config/assistant_dialog.h"
#include "cnavi/config/caract_group_page.h"
#include "dialog_driver.h"
#include "gdc_recorder.h"
#include "nav_test_folder.h"
#include "navres_config_ids.h"
#include "qryset/qryset.h"

namespace {

constexpr BLBXSESSION kSession = 7;

// The least assistant dialog: its step is opened, built and laid out at initialisation,
// and every check runs there, before the dialog is cancelled.
class ProbeDialog : public cnavi::CAssistantDialog {
public:
    ProbeDialog(Requete* request, cnavi::CAssistantContext* context, std::function<void(ProbeDialog&)> check)
        : CAssistantDialog(kSession, request, IDD_CNAVI_TEMPLATE_MODEL, "", context, nullptr), check_(std::move(check))
    {
    }
    int CreateStepControls() override { return 1; }
    int LayoutControls() override
    {
        MoveWindow(0, 0, 600, 300);
        return 1;
    }
    BOOL OnInitDialog() override
    {
        CAssistantDialog::OnInitDialog();
        check_(*this);
        EndDialog(IDCANCEL);
        return TRUE;
    }

private:
    std::function<void(ProbeDialog&)> check_;
};

class AssistantDialog : public NavFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(resources.handle(), nullptr);
        QREQ_InitRequete(&request);
        QREQ_SetModelInfo(request, "ASI", "ABC", 15, 2);
    }
    void TearDown() override { QREQ_FreeRequete(&request); }

    void run(std::function<void(ProbeDialog&)> check)
    {
        ProbeDialog dialog(request, &context, std::move(check));
        dialog.DoModal();
    }

    NavigatorResources resources;
    Requete* request = nullptr;
    cnavi::CAssistantContext context;
};

UINT helpButton(ProbeDialog& d)
{
    UINT id = 99, style = 99;
    int image = -1;
    d.GetToolBar().GetButtonInfo(6, id, style, image);
    return style == TBBS_SEPARATOR ? 0 : id * 10 + UINT(image);
}

} // namespace

TEST_F(AssistantDialog, PendingRulesReachTheRequestBeforeTheModelOpens)
{
    gdcrec::Shape shape;
    shape.databaseFolder = "C:\\cat";
    gdcrec::Recording recording(shape);
    context.PendingRules() = {{101, 3}, {102, 4}, {103, 7}};
    int begun = 0;
    run([&](ProbeDialog& d) { begun = d.BeginModel(kSession, request, 1, 0); });
    EXPECT_EQ(begun, 1);
    EXPECT_TRUE(context.PendingRules().empty());
    for (const auto& [caract, value] : {std::pair{101, 3}, std::pair{102, 4}, std::pair{103, 7}}) {
        signed char got = 0;
        WORD type = 0;
        ASSERT_TRUE(QREQ_GetRegleValCaract(request, WORD(caract), &got, &type)) << caract;
        EXPECT_EQ(got, value);
        EXPECT_EQ(type, 14);
    }
    WORD mode = 0, number = 0;
    char *catalogue = nullptr, *model = nullptr;
    QREQ_GetModelInfo(request, &catalogue, &model, &number, &mode);
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(recording.only({"InitModelHwnd", "GetDataBasePath"}), "InitModelHwnd(7,1) GetDataBasePath(ASI)");
    EXPECT_TRUE(context.IsHelpResolved(0));
    EXPECT_STREQ(context.GetIdrFile(0), "C:\\cat\\.idr");
}

TEST_F(AssistantDialog, TheHelpButtonShowsWhenAnIndexFileHasTheModelsKey)
{
    write(at("general.idr"), "[]\nm_ABC_15=12\n");
    write(at("models.idr"), "[]\nm_XYZ_2=14\n");
    write(at("none.idr"), "[]\nm_OTHER_1=1\n");
    const struct {
        const char* name;
        std::string first, second;
        UINT button;
    } cases[] = {
        {"found in the first", at("general.hlp"), at("none.hlp"), ID_ASSISTANT_HELP * 10 + 3},
        {"found in the second", at("none.hlp"), at("general.hlp"), ID_ASSISTANT_HELP * 10 + 3},
        {"in neither", at("none.hlp"), at("models.hlp"), 0},
        {"no index file of the general help", "", at("general.hlp"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cnavi::CAssistantContext fresh;
        fresh.SetHelpFileName(0, c.first.empty() ? "" : c.first.c_str());
        fresh.SetHelpFileName(1, c.second.c_str());
        if (!c.first.empty()) fresh.ResolveHelpFiles(0, "");
        fresh.ResolveHelpFiles(1, "");
        UINT button = 1;
        gdcrec::Recording recording({});
        ProbeDialog dialog(request, &fresh, [&](ProbeDialog& d) {
            d.UpdateHelpButton();
            button = helpButton(d);
        });
        dialog.DoModal();
        EXPECT_EQ(button, c.button);
    }
}

TEST_F(AssistantDialog, TheToolbarGoesAgainstItsMarkerOrAtTheBottomCentre)
{
    gdcrec::Recording recording({});
    CRect onMarker, marker, atBottom, client, buttons;
    int placed = 0;
    run([&](ProbeDialog& d) {
        d.LayoutControls();
        placed = d.PlaceToolbar(IDC_TEMPLATE_TOOLBAR_PLACE);
        d.GetToolBar().GetWindowRect(&onMarker);
        d.ScreenToClient(&onMarker);
        for (int i = 0; i < int(d.GetToolBar().SendMessage(TB_BUTTONCOUNT)); ++i) {
            CRect r;
            d.GetToolBar().SendMessage(TB_GETITEMRECT, WPARAM(i), LPARAM(&r));
            buttons.UnionRect(&buttons, &r);
        }
        d.GetDlgItem(IDC_TEMPLATE_TOOLBAR_PLACE)->GetWindowRect(&marker);
        d.ScreenToClient(&marker);
        d.PlaceToolbar(0);
        d.GetToolBar().GetWindowRect(&atBottom);
        d.ScreenToClient(&atBottom);
        d.GetClientRect(&client);
    });
    EXPECT_EQ(placed, 1);
    // Against the marker, 7 pixels above it, as large as its buttons: every button whole in
    // the bar, no empty width past the marker's own.
    EXPECT_EQ(onMarker.TopLeft(), CPoint(marker.left, marker.top - 7));
    ASSERT_FALSE(buttons.IsRectEmpty());
    EXPECT_GE(onMarker.Width(), buttons.right);
    EXPECT_GE(onMarker.Height(), buttons.bottom);
    EXPECT_LE(onMarker.Width(), buttons.right + buttons.left);
    EXPECT_LE(onMarker.right, marker.right + 20);
    EXPECT_EQ(atBottom, CRect((client.Width() - 160) / 2, client.Height() - 28, (client.Width() - 160) / 2 + 160,
                              client.Height() - 28 + 27));
}

TEST_F(AssistantDialog, ThePageOfCharacteristicsKeepsEnterAndEscape)
{
    gdcrec::Recording recording({});
    bool open = false;
    run([&](ProbeDialog& d) {
        cnavi::CCaractGroupPage page;
        ASSERT_TRUE(page.Create(IDD_CNAVI_CARACT_PAGE, &d));
        page.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        open = ::IsWindow(page.m_hWnd) && ::IsWindowVisible(d.m_hWnd) >= 0;
        page.DestroyWindow();
    });
    EXPECT_TRUE(open);
}
