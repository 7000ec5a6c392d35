// The hierarchy form of the part list management driven as a person would: the tree
// loaded at each expansion with its images, the buttons by level, items and part numbers
// created and deleted through their dialogs, the article base cleaned up after a
// deletion, the drag-and-drop rules and moves kept in the database in the order the list
// shows, and the list state kept across showings.
#include <functional>

#include "part_fixture.h"
#include "widgetry/list_hier.h"
#include "xtra/admin_dialogs.h"
#include "xtra/part_number_dialog.h"

using namespace xtratest;

namespace {

using Step = DialogSteps::Step;

CRefAdminHierDlg* form(HWND window) { return dynamic_cast<CRefAdminHierDlg*>(CWnd::FromHandlePermanent(window)); }

std::string lineText(CListHier* list, int line)
{
    char text[64] = {};
    list->GetText(line, text, sizeof text);
    return text;
}

// The lines of the list, indented by level.
std::vector<std::string> lines(CListHier* list)
{
    std::vector<std::string> out;
    for (int l = 0; l < list->GetCount(); ++l)
        out.push_back(std::string(size_t(2 * list->GetLineInfo(LHQ_LEVEL, l)), ' ') + lineText(list, l));
    return out;
}

int lineOf(CListHier* list, const char* text)
{
    for (int l = 0; l < list->GetCount(); ++l)
        if (lineText(list, l) == text) return l;
    return -1;
}

void select(HWND window, const char* text)
{
    CListHier* list = form(window)->GetList();
    const int line = lineOf(list, text);
    ASSERT_GE(line, 0) << text;
    list->SetCurSel(line);
    SendMessage(window, WM_COMMAND, MAKEWPARAM(CRefAdminHierDlg::listId, LBN_SELCHANGE), LPARAM(list->m_hWnd));
}

void expand(HWND window, const char* text)
{
    CListHier* list = form(window)->GetList();
    const int line = lineOf(list, text);
    ASSERT_GE(line, 0) << text;
    list->Expand(list->GetItemId(line), FALSE);
}

// A command that opens another dialog goes through the queue, so the next step meets it.
void post(HWND window, UINT id) { PostMessage(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

bool enabled(HWND window, UINT id) { return IsWindowEnabled(GetDlgItem(window, int(id))) != FALSE; }

std::string cell(CDataGridWnd* grid, UINT row, UINT col)
{
    CString text;
    grid->GetCellText(row, col, text);
    return std::string(text);
}

class AdminHierDialog : public PartCatalogue {
protected:
    int run(std::deque<Step> script)
    {
        script.push_back([](HWND d) { PostMessage(d, WM_SYSCOMMAND, SC_CLOSE, 0); });
        CRefAdminHierDlg dialog(catalogue().GetCaptionMap(), &caller);
        DialogSteps steps(std::move(script));
        return int(dialog.DoModal());
    }
    // Children names of `owner` in set order.
    std::vector<std::string> children(RdmAddr owner)
    {
        std::vector<std::string> names;
        CFabrRecord parent(db()), node(db());
        if (!parent.SetAddress(owner) || !parent.SetOwner(xtra::childNodesSet)) return names;
        for (BOOL found = node.FirstMember(xtra::childNodesSet); found; found = node.NextMember(xtra::childNodesSet))
            names.push_back(std::string(node.GetName()));
        return names;
    }
    RdmAddr addNode(RdmAddr owner, WORD kind, const char* name, const char* code)
    {
        CFabrRecord parent(db()), node(db());
        EXPECT_TRUE(parent.SetAddress(owner) && parent.SetOwner(xtra::childNodesSet));
        node.SetId(kind);
        node.SetName(name);
        node.SetText34(code);
        EXPECT_TRUE(node.CreateAtEnd(xtra::childNodesSet));
        return node.GetAddress();
    }
};

TEST_F(AdminHierDialog, TheTreeLoadsAtEachExpansionAndButtonsFollowTheLevel)
{
    part("P1");
    part("P2");
    part("Q1", "Other");
    const int result = run({[](HWND d) {
        CRefAdminHierDlg* dialog = form(d);
        CListHier* list = dialog->GetList();
        EXPECT_EQ(DialogSteps::text(d), "Part list management");
        EXPECT_EQ(lines(list), std::vector<std::string>{"User parts"});
        // The top item: Create only.
        EXPECT_TRUE(enabled(d, 1200));
        EXPECT_FALSE(enabled(d, 1201));
        EXPECT_FALSE(enabled(d, 1204));
        expand(d, "User parts");
        expand(d, "Maker");
        expand(d, "Group");
        EXPECT_EQ(lines(list), (std::vector<std::string>{"User parts", "  Maker", "    Group", "      Dir", "      Other"}));
        const int maker = lineOf(list, "Maker"), dir = lineOf(list, "Dir");
        EXPECT_EQ(list->GetItemInfo(LHQ_IMAGE, list->GetItemId(maker)), 308);
        EXPECT_EQ(list->GetItemInfo(LHQ_OPENIMAGE, list->GetItemId(maker)), 307);
        EXPECT_EQ(list->GetItemInfo(LHQ_IMAGE, list->GetItemId(lineOf(list, "Group"))), 304);
        EXPECT_EQ(list->GetItemInfo(LHQ_IMAGE, list->GetItemId(dir)), 303);
        EXPECT_NE(list->GetItemInfo(LHQ_LEAF, list->GetItemId(dir)), 0);
        // A group (level 2, below the part-number level): no part-number buttons.
        select(d, "Group");
        EXPECT_TRUE(enabled(d, 1200) && enabled(d, 1201) && enabled(d, 1202));
        EXPECT_FALSE(enabled(d, 1204) || enabled(d, 1205));
        // A directory holding part numbers: no child items, its part numbers in the grid.
        select(d, "Dir");
        EXPECT_FALSE(enabled(d, 1200));
        EXPECT_TRUE(enabled(d, 1204) && enabled(d, 1205) && enabled(d, 1206));
        CDataGridWnd* grid = dialog->GetGrid();
        EXPECT_EQ(cell(grid, 0, 1), "Part No.");
        EXPECT_EQ(cell(grid, 1, 1) + "," + cell(grid, 2, 1) + "," + cell(grid, 3, 1), "P1,P2,");
        EXPECT_EQ(cell(grid, 1, 2), "Part");
        // Collapsing forgets the children.
        list->Collapse(list->GetItemId(lineOf(list, "Maker")), FALSE);
        EXPECT_EQ(lines(list), (std::vector<std::string>{"User parts", "  Maker"}));
    }});
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(AdminHierDialog, ItemsAndPartNumbersAreCreatedAndDeletedThroughTheirDialogs)
{
    part("P1");
    const int result = run({
        [](HWND d) {
            expand(d, "User parts");
            expand(d, "Maker");
            expand(d, "Group");
            select(d, "Group");
            post(d, 1200);
        },
        [](HWND d) {  // the directory dialog
            EXPECT_EQ(DialogSteps::text(d), "Directory");
            SetDlgItemText(d, 1250, "Fresh");
            DialogSteps::click(d, IDOK);
        },
        [](HWND d) {
            EXPECT_EQ(lines(form(d)->GetList()),
                      (std::vector<std::string>{"User parts", "  Maker", "    Group", "      Dir", "      Fresh"}));
            select(d, "Fresh");
            post(d, 1204);
        },
        [](HWND d) {  // the part-number form
            EXPECT_EQ(DialogSteps::text(d), "Part No.");
            auto* partForm = dynamic_cast<CPartNumberDlg*>(CWnd::FromHandlePermanent(d));
            partForm->GetGrid()->SetCellText(1, 1, "NEW1", FALSE);
            DialogSteps::click(d, IDOK);
        },
        [](HWND d) {
            EXPECT_EQ(cell(form(d)->GetGrid(), 1, 1), "NEW1");
            EXPECT_EQ(LOWORD(form(d)->GetGrid()->GetCurrentCell()), 1);
            post(d, 1206);  // delete it: answered OK by the hook
        },
        [](HWND d) {
            EXPECT_EQ(cell(form(d)->GetGrid(), 1, 1), "");
            select(d, "Dir");
            post(d, 1202);  // delete the directory with its part number
        },
        [](HWND d) {
            EXPECT_EQ(lines(form(d)->GetList()),
                      (std::vector<std::string>{"User parts", "  Maker", "    Group", "      Fresh"}));
            EXPECT_EQ(form(d)->GetList()->GetCurSel(), 2);
        },
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Do you want to delete part No NEW1 ?",
                                                    "Do you want to delete directory Dir ?"}));
    EXPECT_EQ(children(group()), std::vector<std::string>{"Fresh"});
    EXPECT_TRUE(articleData("P1").empty());
    CRefRecord gone(db());
    gone.SetDataText("NEW1");
    gone.SetFabr("M1");
    EXPECT_FALSE(gone.Exists());
}

TEST_F(AdminHierDialog, DeletingTheLastManufacturerOfACodeDeletesItInTheArticleBase)
{
    part("P1");
    // A second manufacturer item of the same code elsewhere in the tree.
    addNode(catalogue().GetTopRecord(), 1, "Twin", "M1");
    char title[60] = {};
    const auto step = [](const char* name) {
        return [=](HWND d) {
            expand(d, "User parts");
            select(d, name);
            post(d, 1202);
        };
    };
    run({step("Maker")});
    EXPECT_EQ(PRDXADD_FabrInqTtl(number(), "M1", title), 0);  // Twin still carries M1
    run({step("Twin")});
    EXPECT_NE(PRDXADD_FabrInqTtl(number(), "M1", title), 0);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Do you want to delete manufacturor Maker ?",
                                                    "Do you want to delete manufacturor Twin ?"}));
    EXPECT_EQ(children(catalogue().GetTopRecord()), std::vector<std::string>{});
}

TEST_F(AdminHierDialog, DropRulesAndMovesKeepTheListOrder)
{
    part("P1", "D1");
    part("P2", "D2");
    part("P3", "D3");
    const RdmAddr otherMaker = addNode(catalogue().GetTopRecord(), 1, "Maker two", "M2");
    addNode(maker(), 2, "Group two", "G2");
    addNode(otherMaker, 2, "Group three", "G3");
    run({[](HWND d) {
        CRefAdminHierDlg* dialog = form(d);
        CListHier* list = dialog->GetList();
        expand(d, "User parts");
        expand(d, "Maker");
        expand(d, "Group");
        expand(d, "Maker two");
        auto l = [&](const char* t) { return lineOf(list, t); };
        const struct {
            const char* source;
            const char* target;
            BOOL allowed;
        } cases[] = {
            {"User parts", "Maker", FALSE},       // the top item
            {"D1", "D1", FALSE},              // itself
            {"D1", "Maker", FALSE},           // two levels away
            {"D1", "D2", TRUE},               // beside a sibling
            {"D1", "Group", TRUE},            // onto its own parent
            {"D1", "Group two", FALSE},       // another group of the same maker
            {"D1", "Group three", FALSE},     // under another maker
            {"Group", "Maker two", FALSE},    // another maker
            {"Group two", "Group", TRUE},     // beside
            {"Maker", "Maker two", TRUE},
        };
        for (const auto& c : cases)
            EXPECT_EQ(dialog->CanMove(l(c.source), l(c.target)), c.allowed) << c.source << " on " << c.target;
        // D3 beside D1: after it; D2 under Group: first.
        EXPECT_TRUE(dialog->DoMove(l("D3"), l("D1")));
        EXPECT_TRUE(dialog->DoMove(l("D2"), l("Group")));
        EXPECT_EQ(lines(list), (std::vector<std::string>{"User parts", "  Maker", "    Group", "      D2", "      D1",
                                                         "      D3", "    Group two", "  Maker two", "    Group three"}));
    }});
    EXPECT_EQ(children(group()), (std::vector<std::string>{"D2", "D1", "D3"}));
}

TEST_F(AdminHierDialog, TheListStateIsKeptAfterQuitOnly)
{
    part("P1");
    part("P2");
    part("P3");
    EXPECT_EQ(run({[](HWND d) {
                  expand(d, "User parts");
                  expand(d, "Maker");
                  expand(d, "Group");
                  select(d, "Dir");
                  form(d)->GetGrid()->SetCurrentCell(2, 0, FALSE);
                  DialogSteps::click(d, IDOK);
              }}),
              IDOK);
    ASSERT_EQ(catalogue().GetHierList().GetSize(), 4);
    const auto reopened = [](HWND d) {
        CListHier* list = form(d)->GetList();
        EXPECT_EQ(lines(list), (std::vector<std::string>{"User parts", "  Maker", "    Group", "      Dir"}));
        EXPECT_EQ(list->GetCurSel(), 3);
        EXPECT_EQ(LOWORD(form(d)->GetGrid()->GetCurrentCell()), 2);
    };
    // The close box keeps the state of the last Quit.
    EXPECT_EQ(run({[&](HWND d) {
                  reopened(d);
                  CListHier* list = form(d)->GetList();
                  list->Collapse(list->GetItemId(0), FALSE);
              }}),
              IDCANCEL);
    EXPECT_EQ(run({reopened}), IDCANCEL);
}

TEST_F(AdminHierDialog, TheGridAsksForModifyInsteadOfEditing)
{
    part("P1");
    run({
        [](HWND d) {
            expand(d, "User parts");
            expand(d, "Maker");
            expand(d, "Group");
            select(d, "Dir");
            CRefAdminGrid* grid = form(d)->GetGrid();
            EXPECT_EQ(grid->GetCommandId(), 1205u);
            DWORD flags = 0, count = 0, index = 0;
            grid->OnSelChange(1, 1, &flags, &count, &index);
            EXPECT_EQ(flags, 0x40u);
            EXPECT_TRUE(grid->OnCellChange(1, 1, "x", -1));
        },
        [](HWND d) {  // the posted Modify opened the part-number form on P1
            EXPECT_EQ(DialogSteps::text(d), "Part No.");
            auto* partForm = dynamic_cast<CPartNumberDlg*>(CWnd::FromHandlePermanent(d));
            CString text;
            partForm->GetGrid()->GetCellText(1, 1, text);
            EXPECT_EQ(text, "P1");
            DialogSteps::click(d, IDCANCEL);
        },
    });
}

} // namespace
