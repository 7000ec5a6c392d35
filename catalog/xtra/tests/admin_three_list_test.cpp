// The three-list forms driven as a person would: lists that follow the selection on
// their left, the part-number grid of 500 rows with its limit message (brought back to 500
// rows after deletions), Modify on an empty row creating, refreshes after item commands,
// the selections kept after Quit and shared with the import management, and the import
// defaults taken as one path of the tree.
#include "exchange_dialog_set.h"
#include "part_fixture.h"
#include "xtra/admin_dialogs.h"
#include "xtra/part_number_dialog.h"

using namespace xtratest;

namespace {

using Step = DialogSteps::Step;

template <class Form>
Form* formOf(HWND window)
{
    return dynamic_cast<Form*>(CWnd::FromHandlePermanent(window));
}

std::vector<std::string> items(CListBox& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        out.push_back(std::string(text));
    }
    return out;
}

std::string selected(CListBox& list)
{
    CString text;
    if (list.GetCurSel() >= 0) list.GetText(list.GetCurSel(), text);
    return std::string(text);
}

void choose(HWND window, int level, const char* name)
{
    CListBox& list = formOf<CThreeListDlg>(window)->GetListBox(level);
    const int line = list.FindStringExact(-1, name);
    ASSERT_GE(line, 0) << name;
    list.SetCurSel(line);
    SendMessage(window, WM_COMMAND, MAKEWPARAM(CThreeListDlg::firstList + level - 1, LBN_SELCHANGE),
                LPARAM(list.m_hWnd));
}

void postCommand(HWND window, UINT id) { PostMessage(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

std::string listCell(CDataGridWnd* grid, UINT row, UINT col = 1)
{
    CString text;
    grid->GetCellText(row, col, text);
    return std::string(text);
}

class ThreeListForms : public PartCatalogue {
protected:
    template <class Form>
    int run(std::deque<Step> script)
    {
        script.push_back([](HWND d) { PostMessage(d, WM_SYSCOMMAND, SC_CLOSE, 0); });
        Form dialog(catalogue().GetCaptionMap(), &caller);
        DialogSteps steps(std::move(script));
        return int(dialog.DoModal());
    }
    // `count` part numbers R0001... added under `dir` in one transaction.
    void manyParts(RdmAddr dir, int count, int from = 1)
    {
        VistaTransaction transaction(dynamic_cast<VistaAppTask*>(db()->GetTask()));
        CFabrRecord owner(db());
        ASSERT_TRUE(owner.SetAddress(dir) && owner.SetOwner(xtra::nodeReferencesSet));
        for (int i = from; i < from + count; ++i) {
            CRefRecord ref(db());
            char name[16];
            std::snprintf(name, sizeof name, "R%04d", i);
            ref.SetDataText(name);
            ref.SetFabr("M1");
            ASSERT_TRUE(ref.CreateAtEnd(xtra::nodeReferencesSet));
        }
        transaction.Commit();
    }
};

TEST_F(ThreeListForms, ListsFollowTheSelectionOnTheirLeft)
{
    part("P1", "Dir");
    part("Q1", "Alpha dir");
    const XtraPathEntry path[3] = {pathEntry(XTRA_LEVEL_FABR, "Another", "AP", "M2"),
                                   pathEntry(XTRA_LEVEL_GROUP, "Second group", "SP"),
                                   pathEntry(XTRA_LEVEL_DIRECTORY, "Far", "FP")};
    XtraQuantityRules q{1, 10, 1, "pce", "SP"};
    XtraPartRecord p{1, "M2", "Z1", "Other part"};
    ASSERT_EQ(XTRA_RefCreate(0, 3, path, &q, &p), 0);
    EXPECT_EQ(run<CRefAdminDlg>({[](HWND d) {
                  auto* form = formOf<CRefAdminDlg>(d);
                  // Sorted lists, the first line of each selected.
                  EXPECT_EQ(items(form->GetListBox(1)), (std::vector<std::string>{"Another", "Maker"}));
                  EXPECT_EQ(selected(form->GetListBox(2)), "Second group");
                  EXPECT_EQ(listCell(form->GetGrid(), 1), "Z1");
                  choose(d, 1, "Maker");
                  EXPECT_EQ(items(form->GetListBox(2)), std::vector<std::string>{"Group"});
                  EXPECT_EQ(items(form->GetListBox(3)), (std::vector<std::string>{"Alpha dir", "Dir"}));
                  EXPECT_EQ(listCell(form->GetGrid(), 1), "Q1");
                  choose(d, 3, "Dir");
                  EXPECT_EQ(listCell(form->GetGrid(), 1), "P1");
                  EXPECT_EQ(listCell(form->GetGrid(), 2), "");
                  EXPECT_EQ(form->GetGrid()->GetRowCount(), 500);
                  for (UINT id = 1200; id <= 1211; ++id) EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, int(id)))) << id;
              }}),
              IDCANCEL);
}

TEST_F(ThreeListForms, TheGridShows499PartNumbersAndComesBackTo500Rows)
{
    part("P0001");
    manyParts(directory(), 498, 2);
    EXPECT_EQ(run<CRefAdminDlg>({[](HWND d) {
                  CDataGridWnd* grid = formOf<CRefAdminDlg>(d)->GetGrid();
                  EXPECT_EQ(listCell(grid, 499), "R0499");
              }}),
              IDCANCEL);
    EXPECT_TRUE(messages().empty());
    manyParts(directory(), 1, 500);
    EXPECT_EQ(run<CRefAdminDlg>({
                  [](HWND d) {
                      CDataGridWnd* grid = formOf<CRefAdminDlg>(d)->GetGrid();
                      EXPECT_EQ(listCell(grid, 499), "R0499");
                      EXPECT_EQ(grid->GetRowCount(), 500);
                      grid->SetCurrentCell(3, 0, FALSE);
                      postCommand(d, CRefAdminDlg::deletePart);
                  },
                  [](HWND d) {
                      CDataGridWnd* grid = formOf<CRefAdminDlg>(d)->GetGrid();
                      EXPECT_EQ(grid->GetRowCount(), 499);
                      EXPECT_EQ(listCell(grid, 3), "R0004");
                      // A new filling: 500 rows again, the part number that was 500th now shown.
                      formOf<CRefAdminDlg>(d)->FillPartGrid(formOf<CRefAdminDlg>(d)->Selection(3), 0);
                      EXPECT_EQ(grid->GetRowCount(), 500);
                      EXPECT_EQ(listCell(grid, 499), "R0500");
                  },
              }),
              IDCANCEL);
    const std::string limit =
        "The part number limit on a chapter is 500. You can access all part number by Search Part Number";
    EXPECT_EQ(messages(), (std::vector<std::string>{limit, "Do you want to delete part No R0003 ?"}));
}

TEST_F(ThreeListForms, ModifyOnAnEmptyRowCreatesAndItemCommandsRefreshTheLists)
{
    part("P1");
    EXPECT_EQ(run<CRefAdminDlg>({
                  [](HWND d) {
                      formOf<CRefAdminDlg>(d)->GetGrid()->SetCurrentCell(4, 1, FALSE);
                      postCommand(d, CRefAdminDlg::modifyPart);
                  },
                  [](HWND d) {
                      auto* partForm = formOf<CPartNumberDlg>(d);
                      ASSERT_NE(partForm, nullptr);
                      EXPECT_EQ(partForm->GetRecord(), 0u);
                      partForm->GetGrid()->SetCellText(1, 1, "P2", FALSE);
                      DialogSteps::click(d, IDOK);
                  },
                  [](HWND d) {
                      auto* form = formOf<CRefAdminDlg>(d);
                      EXPECT_EQ(listCell(form->GetGrid(), 2), "P2");
                      EXPECT_EQ(LOWORD(form->GetGrid()->GetCurrentCell()), 2);
                      // A double click modifies the list's item.
                      PostMessage(d, WM_COMMAND, MAKEWPARAM(CThreeListDlg::firstList + 2, LBN_DBLCLK),
                                  LPARAM(GetDlgItem(d, CThreeListDlg::firstList + 2)));
                  },
                  [](HWND d) {
                      EXPECT_EQ(DialogSteps::text(d), "Directory");
                      EXPECT_EQ(DialogSteps::text(d, 1250), "Dir");
                      SetDlgItemText(d, 1250, "Renamed");
                      DialogSteps::click(d, IDOK);
                  },
                  [](HWND d) {
                      auto* form = formOf<CRefAdminDlg>(d);
                      EXPECT_EQ(items(form->GetListBox(3)), std::vector<std::string>{"Renamed"});
                      postCommand(d, 1206);  // a new directory
                  },
                  [](HWND d) {
                      SetDlgItemText(d, 1250, "Another");
                      DialogSteps::click(d, IDOK);
                  },
                  [](HWND d) {
                      auto* form = formOf<CRefAdminDlg>(d);
                      EXPECT_EQ(items(form->GetListBox(3)), (std::vector<std::string>{"Another", "Renamed"}));
                      EXPECT_EQ(selected(form->GetListBox(3)), "Another");
                      EXPECT_EQ(listCell(form->GetGrid(), 1), "");
                  },
              }),
              IDCANCEL);
}

TEST_F(ThreeListForms, SelectionsAreKeptAfterQuitAndSharedWithTheImportManagement)
{
    part("P1", "Dir");
    part("P2", "Second");
    part("P3", "Second");
    EXPECT_EQ(run<CRefAdminDlg>({[](HWND d) {
                  choose(d, 3, "Second");
                  formOf<CRefAdminDlg>(d)->GetGrid()->SetCurrentCell(2, 1, FALSE);
                  DialogSteps::click(d, IDOK);
              }}),
              IDOK);
    ASSERT_EQ(catalogue().GetHierList().GetSize(), 3);
    EXPECT_EQ(run<CRefAdminDlg>({[](HWND d) {
                  auto* form = formOf<CRefAdminDlg>(d);
                  EXPECT_EQ(selected(form->GetListBox(3)), "Second");
                  EXPECT_EQ(LOWORD(form->GetGrid()->GetCurrentCell()), 2);
                  choose(d, 3, "Dir");
              }}),
              IDCANCEL);
    EXPECT_EQ(run<CImportMgmtDlg>({[](HWND d) {
                  EXPECT_EQ(selected(formOf<CImportMgmtDlg>(d)->GetListBox(3)), "Second");
              }}),
              IDCANCEL);
}

TEST_F(ThreeListForms, ImportDefaultsAreOnePathOfTheTree)
{
    part("P1", "Dir");
    const struct {
        std::vector<UINT> buttons;
        std::vector<std::string> shown;  // 1250, 1251, 1252
    } cases[] = {
        {{CImportMgmtDlg::selectFam}, {"Maker", "Group", ""}},
        {{CImportMgmtDlg::selectChap}, {"Maker", "Group", "Dir"}},
        {{CImportMgmtDlg::selectChap, CImportMgmtDlg::selectFabr}, {"Maker", "", ""}},
    };
    for (const auto& c : cases) {
        CString defaults[5];
        std::vector<std::string> shown;
        DialogSteps steps({[&](HWND d) {
            for (UINT id : c.buttons) DialogSteps::press(d, int(id));
            for (int id : {1250, 1251, 1252}) shown.push_back(DialogSteps::text(d, id));
            PostMessage(d, WM_SYSCOMMAND, SC_CLOSE, 0);
        }});
        // The import's question goes to the import management; the close box still answers.
        EXPECT_EQ(xtra::exchangeDialogs().AskImportDefaults(caller.m_hWnd, defaults), IDOK);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(std::string(defaults[0]), c.shown[0]);
        EXPECT_EQ(std::string(defaults[1]), c.shown[1]);
        EXPECT_EQ(std::string(defaults[2]), "M1");
        EXPECT_EQ(std::string(defaults[3]), "");  // the group has no code
        EXPECT_EQ(std::string(defaults[4]), c.shown[2]);
    }
    // A directory selected nowhere: manufacturer and group taken, the directory emptied.
    CFabrRecord dir(db());
    ASSERT_TRUE(dir.SetAddress(directory()));
    CRefRecord ref(db());
    ref.SetDataText("P1");
    ref.SetFabr("M1");
    ASSERT_TRUE(ref.Exists());
    ASSERT_TRUE(ref.Disconnect(xtra::nodeReferencesSet) && ref.Delete());
    ASSERT_TRUE(dir.Disconnect(xtra::childNodesSet) && dir.Delete());
    EXPECT_EQ(run<CImportMgmtDlg>({[](HWND d) {
                  DialogSteps::press(d, CImportMgmtDlg::selectChap);
                  EXPECT_EQ(DialogSteps::text(d, 1251), "Group");
                  EXPECT_EQ(DialogSteps::text(d, 1252), "");
              }}),
              IDCANCEL);
}

} // namespace

namespace {

TEST_F(ThreeListForms, TheAdministrationExportOpensTheFormOfTheCatalogue)
{
    EXPECT_EQ(XTRA_RefSetAdmin(0, NULL), XTRA_ERR_WINDOW);
    EXPECT_EQ(XTRA_RefSetAdmin(7, caller.m_hWnd), XTRA_ERR_NOT_OPEN);
    const struct {
        bool quit;
        short result;
    } cases[] = {{true, 0}, {false, 1}};
    for (const auto& c : cases) {
        bool threeLists = false;
        DialogSteps steps({[&](HWND d) {
            threeLists = formOf<CRefAdminDlg>(d) != nullptr;
            if (c.quit) DialogSteps::click(d, IDOK);
            else PostMessage(d, WM_SYSCOMMAND, SC_CLOSE, 0);
        }});
        EXPECT_EQ(XTRA_RefSetAdmin(0, caller.m_hWnd), c.result);
        EXPECT_TRUE(threeLists);
    }
}

} // namespace
