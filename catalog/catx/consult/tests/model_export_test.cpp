// The "Get model" dialog as the export opens it and as it leaves the task: the model
// consultation that asks for another choice, the current codes put back at closing, the
// caption and labels, and a path deeper than the task keeps.
#include "model_fixture.h"

#include "model_logic_fake.h"
#include "scratch_folder.h"

#include "catx/catx_results.h"
#include "catx/catx_settings_exports.h"
#include "consult/task_codes.h"

#include <cstring>
#include <fstream>

using namespace consulttest;

namespace {

using ModelExport = ModelFixture;
using Lines = std::vector<std::string>;

// The line of the first item at a level, -1 when none.
int lineAtLevel(CModListHier& list, int level)
{
    for (int line = 0; line < list.CListBox::GetCount(); ++line)
        if (list.GetItemInfo(48, list.GetItemId(line)) == level) return line;
    return -1;
}

TEST_F(ModelExport, AConsultationAskingForAnotherChoiceReopensTheDialog)
{
    catx_test::FakeModelLogic logic;
    ASSERT_EQ(CATX_CstrSetWindowTtl(1280, "Choose a model"), 0);
    short capacities[CATX_MAKER_LISTS] = {}, out[CATX_MAKER_LISTS] = {};
    CatxModelBlock block{};
    auto getModRes = [&] {
        return CATX_CstrGetModRes(NULL, "", capacities, out, &block, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr);
    };
    // Quitting: 1, and no consultation.
    {
        DialogSteps steps({[] { ::PostMessage(::GetActiveWindow(), WM_COMMAND, IDCANCEL, 0); }});
        EXPECT_EQ(getModRes(), 1);
    }
    EXPECT_EQ(logic.starts, 0);

    logic.startAnswers = {3};
    DialogSteps steps({[&] {
                           HWND dialog = ::GetActiveWindow();
                           EXPECT_EQ(DialogSteps::text(dialog), "Choose a model");
                           auto* self = static_cast<CGetModelDlg*>(CWnd::FromHandle(dialog));
                           expandProduct(*self, "  Modules esclaves");
                           expandProduct(*self, "    Num\xE9rique");
                           selectProduct(*self, "      Esclave num\xE9rique");
                           self->GetProductPage().GetList().SendMessage(WM_CHAR, VK_RETURN);
                       },
                       [&] {
                           // Opened again, on the products as they were left.
                           auto* self = static_cast<CGetModelDlg*>(CWnd::FromHandle(::GetActiveWindow()));
                           EXPECT_EQ(selected(self->GetProductPage().GetList()), "Esclave num\xE9rique");
                           chooseContents(*self, "  Chapter 1");
                           expandProduct(*self, "  Chapter masters");
                           selectProduct(*self, "    Chapter master");
                           self->GetProductPage().GetList().SendMessage(WM_CHAR, VK_RETURN);
                       }});
    EXPECT_EQ(getModRes(), 300) << "the second consultation's result: nothing copied into empty lists";
    EXPECT_EQ(steps.remaining(), 0u);
    ASSERT_EQ(logic.starts, 2);
    EXPECT_EQ(logic.received[0][0], "header ASI [] 2 ihm 1 qty 1/1 help 2 vis 2 start 7/3 symb 0");
    EXPECT_EQ(logic.received[1][0], "header ASI [C1] 1 ihm 1 qty 1/1 help 2 vis 2 start 7/3 symb 0");
    EXPECT_EQ(task()->GetHierBloc(), nullptr) << "freed with the dialog";
}

TEST_F(ModelExport, ClosingPutsBackTheCodesOfTheOpening)
{
    const struct {
        const char* catalogue;
        const char* chapter;
        const char* line; // selected at opening
    } cases[] = {
        {"ASI", "C1", "  Chapter 1"},
        {"ASI", "MK2", "Second maker"},
        // Empty codes are put back empty, whatever an earlier dialog saved.
        {"", "", "Composants AS-Interface"},
    };
    for (const auto& c : cases) {
        catx::consult::setCurrentCatalogue(*task(), c.catalogue);
        catx::consult::setCurrentChapter(*task(), c.chapter);
        task()->SetOpenChapCode("C2");
        task()->SetOpenCatCode("ASI");
        for (UINT close : {UINT(VK_ESCAPE), UINT(IDCANCEL)}) {
            // The contents file names the first line: a current chapter code is found without it.
            writeBytes(tree + "/MK2.m02", std::string("\x01\x00\x00\x00", 4));
            CGetModelDlg dialog(nullptr);
            prepare(dialog);
            const int result = run(dialog, {[&] {
                                                EXPECT_EQ(selectedLine(dialog.GetContentsPage().GetList()), c.line)
                                                    << c.chapter;
                                                // The selection has made a current chapter code: the
                                                // products are shown.
                                                EXPECT_EQ(dialog.GetCurrentPage(), 1) << c.chapter;
                                                chooseContents(dialog, "  Chapter 3");
                                            },
                                            [&] {
                                                if (close == VK_ESCAPE)
                                                    dialog.GetProductPage().GetList().SendMessage(WM_CHAR, VK_ESCAPE);
                                                else
                                                    DialogSteps::click(dialog.GetContentsPage().m_hWnd, IDCANCEL);
                                            }});
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(std::string(catx::consult::currentCatalogue(*task())), c.catalogue) << c.chapter;
            EXPECT_EQ(std::string(catx::consult::currentChapter(*task())), c.chapter) << c.chapter;
        }
    }
}

TEST_F(ModelExport, CaptionAndLabelsComeFromTheTaskOrTheResourceFile)
{
    const struct {
        const char* title;
        const char* resources;
        const char* caption;
        const char* contentsTab;
        const char* open;
    } cases[] = {
        {"From the task", "TITLE_GETMODEL=From the file\nONG_SOMMAIRE=Summary\nBUT_OPEN=Take\n", "From the task",
         "Summary", "Take"},
        {"", "TITLE_GETMODEL=From the file\nONG_SOMMAIRE=\n", "From the file", "&Contents", "&Open"},
        {"", "TITLE_GETMODEL=\n", "Get model", "&Contents", "&Open"},
    };
    for (const auto& c : cases) {
        resources(std::string("[CATX]\nBUT_QUIT=Leave\nGRP_INFO=Details\n") + c.resources);
        CGetModelDlg dialog(nullptr);
        prepare(dialog, c.title);
        run(dialog, {[&] {
                         EXPECT_EQ(DialogSteps::text(dialog.m_hWnd), c.caption);
                         EXPECT_STREQ(dialog.m_pStrip->Page(0)->m_pszLabel, c.contentsTab);
                         // Without "ONG_PRODUCT" the products tab is the sub-catalogues' label.
                         EXPECT_STREQ(dialog.m_pStrip->Page(1)->m_pszLabel, "&SubCatalogues");
                         for (CWnd* page : {static_cast<CWnd*>(&dialog.GetContentsPage()),
                                            static_cast<CWnd*>(&dialog.GetProductPage())}) {
                             EXPECT_EQ(DialogSteps::text(page->m_hWnd, IDOK), c.open);
                             EXPECT_EQ(DialogSteps::text(page->m_hWnd, IDCANCEL), "Leave");
                             EXPECT_EQ(DialogSteps::text(page->m_hWnd, 1400), "Details");
                         }
                     },
                     [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL); }});
    }
}

TEST_F(ModelExport, APathDeeperThanTenLevelsKeepsTheFirstTenWithTextsCutToTheirFields)
{
    // Twelve levels under the chapter's title, the first with texts longer than the fields.
    const std::string file = install.folder("deep_hierarchy.txt");
    {
        std::ofstream text(file);
        text << "HIER|1|0|0|" << std::string(40, 'N') << "|" << std::string(15, 'C') << "|0|\n";
        for (int level = 2; level <= 12; ++level)
            text << "HIER|" << level << "|" << level - 1 << "|0|Level " << level << "|L" << level << "|0|\n";
        text << "HIER|13|12|2|Deep model|DM|0|\n";
    }
    CATX_CtrlCloseAllDB();
    std::string error;
    ASSERT_TRUE(blobexsamples::writeMakerHierarchy(install.folder("asi/c3/QBRC"), file, error)) << error;

    CGetModelDlg dialog(nullptr);
    prepare(dialog);
    std::deque<DialogSteps::Step> steps;
    steps.push_back([&] { chooseContents(dialog, "  Chapter 3"); });
    steps.push_back([&] {
        CModListHier& list = dialog.GetProductPage().GetList();
        for (int level = 1; level <= 12; ++level) {
            const int line = lineAtLevel(list, level);
            ASSERT_GE(line, 0) << level;
            list.SetCurSel(line);
            list.Expand(list.GetItemId(line), FALSE);
        }
        const int leaf = lineAtLevel(list, 13);
        ASSERT_GE(leaf, 0);
        list.SetCurSel(leaf);
    });
    steps.push_back([&] { dialog.GetProductPage().GetList().SendMessage(WM_CHAR, VK_RETURN); });
    ASSERT_EQ(run(dialog, std::move(steps)), IDOK);
    EXPECT_EQ(task()->GetModelNumber(), 2);
    EXPECT_EQ(std::string(task()->GetModelCode()), "C3");
    ASSERT_EQ(task()->ModelPathCount(), 10);
    const CAdminTask::ModelPathEntry* path = task()->GetModelPath();
    EXPECT_EQ(std::string(path[0].code, sizeof path[0].code), std::string(31, 'N') + '\0');
    EXPECT_EQ(std::string(path[0].designation, sizeof path[0].designation), std::string(11, 'C') + '\0');
    EXPECT_STREQ(path[9].code, "Level 10");
    EXPECT_STREQ(path[9].designation, "L10");
}

} // namespace
