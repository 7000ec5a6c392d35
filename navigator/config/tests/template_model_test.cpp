// The template model dialog over the recording choice guide: the chain walked with next,
// back and Cancel at each depth, and the layout from the template description file.
#include <gtest/gtest.h>

#include "cnavi/config/template_description.h"
#include "cnavi/config/template_model_dialog.h"
#include "dialog_driver.h"
#include "gdc_recorder.h"
#include "nav_test_folder.h"
#include "navres_config_ids.h"
#include "qryset/qryset.h"

using cnavi::CTemplateModelDialog;
using Step = DialogDriver::Step;

namespace {

constexpr BLBXSESSION kSession = 7;

const Step next = DialogDriver::press(ID_ASSISTANT_NEXT);
const Step back = DialogDriver::press(ID_ASSISTANT_BACK);
const Step cancel = DialogDriver::press(IDCANCEL);

gdcrec::Shape chain(std::initializer_list<SHORT> depths, WORD caracts = 3)
{
    gdcrec::Shape shape;
    for (SHORT d : depths) shape.models.push_back({d, caracts});
    return shape;
}

class TemplateModel : public NavFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(resources.handle(), nullptr);
        QREQ_InitRequete(&request);
        QREQ_SetModelInfo(request, "ASI", "ABC", 15, 2);
        context.SetTemplateFolder((scratch.path().string() + "/").c_str());
    }
    void TearDown() override { QREQ_FreeRequete(&request); }

    // Runs a root dialog on the steps; its end code.
    int run(std::deque<Step> steps, LPCSTR templateText = "")
    {
        DialogDriver driver(std::move(steps));
        int end = 0;
        EXPECT_EQ(cnavi::RunTemplateDialog(kSession, context, request, templateText, nullptr, end), 1);
        EXPECT_EQ(driver.remaining(), 0u);
        EXPECT_EQ(driver.overrun(), 0);
        return end;
    }

    NavigatorResources resources;
    Requete* request = nullptr;
    cnavi::CAssistantContext context;
};

const std::initializer_list<const char*> kWalk = {"InitModelHwnd", "OnNextModel", "OnPrevModel", "GetResultat",
                                                  "EndModel", "UpdateQteNomFonc"};

} // namespace

TEST_F(TemplateModel, TheChainEndsWithTheCodeItsCallerTests)
{
    gdcrec::Shape refusedLast = chain({0, 1});
    refusedLast.models[1].quantityRefusals = 1;
    const struct {
        const char* name;
        gdcrec::Shape shape;
        std::deque<Step> steps;
        int end;
        const char* walk;
    } cases[] = {
        {"one model: next completes", chain({0}), {next}, 4,
         "InitModelHwnd(7,1) OnNextModel(0,0) UpdateQteNomFonc(accepted) GetResultat(1) EndModel(1)"},
        {"three models: next on each", chain({0, 1, 2}), {next, next, next}, 4,
         "InitModelHwnd(7,1) OnNextModel(1,1) InitModelHwnd(7,0) OnNextModel(1,2) InitModelHwnd(7,0) OnNextModel(0,2) "
         "UpdateQteNomFonc(accepted) GetResultat(1) EndModel(0) EndModel(0) EndModel(1)"},
        {"back on the second model: the first stays open on its model", chain({0, 1}), {next, back, next, next}, 4,
         "InitModelHwnd(7,1) OnNextModel(1,1) InitModelHwnd(7,0) OnPrevModel(0) EndModel(0) OnNextModel(1,1) "
         "InitModelHwnd(7,0) OnNextModel(0,1) UpdateQteNomFonc(accepted) GetResultat(1) EndModel(0) EndModel(1)"},
        {"back on the root", chain({0, 1}), {back}, 8, "InitModelHwnd(7,1) OnPrevModel(0) EndModel(1)"},
        {"Cancel on the second model closes the chain", chain({0, 1}), {next, cancel}, IDCANCEL,
         "InitModelHwnd(7,1) OnNextModel(1,1) InitModelHwnd(7,0) OnPrevModel(0) EndModel(0) OnPrevModel(0) "
         "EndModel(1)"},
        {"a refused quantity on the last model keeps it open", refusedLast, {next, next, next}, 4,
         "InitModelHwnd(7,1) OnNextModel(1,1) InitModelHwnd(7,0) OnNextModel(0,1) UpdateQteNomFonc(refused) "
         "OnNextModel(0,1) UpdateQteNomFonc(accepted) GetResultat(1) EndModel(0) EndModel(1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gdcrec::Recording recording(c.shape);
        EXPECT_EQ(run(c.steps), c.end);
        EXPECT_EQ(recording.only(kWalk), c.walk);
    }
}

TEST_F(TemplateModel, BackOnTheRootDropsTheStepsValueRules)
{
    signed char value = 3;
    QREQ_SetValCaract(request, 101, &value, 1, 14);
    gdcrec::Recording recording(chain({0}));
    EXPECT_EQ(run({back}), 8);
    WORD type = 0;
    EXPECT_FALSE(QREQ_GetRegleValCaract(request, 101, &value, &type));
}

TEST_F(TemplateModel, WithoutATemplateFileFortyCharacteristicsGoOnThreeTabs)
{
    gdcrec::Recording recording(chain({0}, 40));
    CRect tabs;
    run({[&](HWND d) {
             CWnd* dialog = CWnd::FromHandle(d);
             auto* self = static_cast<CTemplateModelDialog*>(dialog);
             ASSERT_NE(self->GetTabDialog(), nullptr);
             EXPECT_EQ(self->GetTabDialog()->GetPageCount(), 3);
             self->GetTabDialog()->GetWindowRect(&tabs);
             dialog->ScreenToClient(&tabs);
             DialogDriver::press(IDCANCEL)(d);
         }});
    EXPECT_EQ(recording.only({"CreateCaractInRect", "EnableCaractInRect"}),
              "CreateCaractInRect(0,0,580,348,0,17,1005,3) EnableCaractInRect(0,1) "
              "CreateCaractInRect(0,0,580,348,18,35,1005,3) EnableCaractInRect(1,1) "
              "CreateCaractInRect(0,0,580,348,36,40,1005,3) EnableCaractInRect(2,1)");
    EXPECT_EQ(tabs.left, 5);
    EXPECT_EQ(tabs.top, 0) << "no graphics";
    EXPECT_EQ(tabs.Width(), 580);
    EXPECT_GT(tabs.Height(), 348) << "the pages and the tab strip";
}

TEST_F(TemplateModel, ATemplateWithGraphicsOneTabAReferenceAndAQuantityIsLaidOutByItsNumbers)
{
    write(at("model.ini"), "[General]\nTitre=Two pushes\n[Onglets]\nNombre=1\nTitre0=All\nDebut0=1\nFin0=9\n"
                           "[Caracteristique graphique]\nCaractGraph=102;999;100\n");
    gdcrec::Recording recording(chain({0}, 7));
    CRect window;
    std::string title;
    run({[&](HWND d) {
             ::GetWindowRect(d, &window);
             char text[64] = {};
             ::GetWindowText(d, text, sizeof text);
             title = text;
             DialogDriver::press(IDCANCEL)(d);
         }},
        "model.ini");
    EXPECT_EQ(title, "Two pushes");
    // Three ids on 595 pixels: (595 - 15 - 5) / 3 = 191 each; the second is not in the model.
    EXPECT_EQ(recording.only({"CreateCaractGraph"}), "CreateCaractGraph(5,5,196,145,2)");
    // One tab of 9 - 1 + 1 = 6 characteristics (Fin cut to 6): 2 rows of 58.
    EXPECT_EQ(recording.only({"CreateCaractInRect", "MoveCaractInRect", "MoveComposant"}),
              recording.only({"CreateCaractInRect"}) +
                  " MoveCaractInRect(0,10,150,580,116) MoveComposant(2,5,276,370,135) MoveComposant(7,395,276,185,110)");
    EXPECT_NE(recording.only({"CreateCaractInRect"}).find(",1,6,1005,3)"), std::string::npos);
    // Bottom line 271 + 117 = 388; the dialog is 600 by 388 + 55.
    EXPECT_EQ(window.Width(), 600);
    EXPECT_EQ(window.Height(), 443);
}

class TemplateDescription : public NavFolderTest {};

TEST_F(TemplateDescription, TabsAndGraphicsAreReadAsNumbersOrNotAtAll)
{
    const std::string path = at("t.ini");
    write(path, "[Onglets]\nNombre=4\nDebut0=0\nFin0=5\nTitre1=B\nDebut1=x\nFin1=9\nDebut2=7\nFin2=3\n"
                               "Debut3=8\nFin3=99\n[Caracteristique graphique]\nCaractGraph=1;;abc;70000; 12 \n");
    const cnavi::TemplateDescription d = cnavi::ReadTemplateDescription(path.c_str(), 20);
    ASSERT_EQ(d.tabs.size(), 2u) << "a non-number and an empty range are no tabs";
    EXPECT_EQ(d.tabs[0].first, 0);
    EXPECT_EQ(d.tabs[0].last, 5);
    EXPECT_EQ(d.tabs[1].first, 8);
    EXPECT_EQ(d.tabs[1].last, 19) << "cut to the count - 1";
    EXPECT_TRUE(d.hasGraphics);
    EXPECT_EQ(d.graphicIds, (std::vector<WORD>{1, 12}));
    EXPECT_EQ(cnavi::WidestTab(d.tabs), 12);
    const auto defaults = cnavi::DefaultTemplateTabs(40);
    ASSERT_EQ(defaults.size(), 3u);
    EXPECT_EQ(defaults[2].first, 36);
    EXPECT_EQ(defaults[2].last, 40);
    EXPECT_TRUE(cnavi::DefaultTemplateTabs(0).empty());
}

TEST_F(TemplateDescription, NamesFromCatalogueDataStayInTheirFolder)
{
    const struct {
        const char* name;
        const char* path;
    } cases[] = {{"model.ini", "C:\\tpl\\model.ini"}, {"..", ""}, {"..\\x.ini", ""}, {"a/b.ini", ""},
                 {"C:x.ini", ""},                    {"", ""},   {".", ""}};
    for (const auto& c : cases) EXPECT_STREQ(cnavi::PlainFileInFolder("C:\\tpl\\", c.name), c.path) << c.name;
}
