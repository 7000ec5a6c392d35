// The user tools: the editor's states and the section it writes, the menu built from the
// section, and the argument vectors the tools start with, their macros and list files.
#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/program_start.h"
#include "cnavi/requete.h"
#include "cnavi/tools_dialog.h"
#include "cnavi/tools_menu.h"
#include "document_list_fixture.h"
#include "modal_step.h"
#include "fake_result_grid.h"

#include <navres_viewer_ids.h>

#include <cstring>
#include <filesystem>

using namespace cnavi;

namespace {

class ToolsTest : public DocumentListTest {
protected:
    void SetUp() override
    {
        DocumentListTest::SetUp();
        std::filesystem::create_directories(at("tmp"));
        std::filesystem::create_directories(at("pdf docs"));
    }
    void writeTools(const std::string& tools)
    {
        write(settings, "[PATH]\nTMP=" + at("tmp") + "/\nPDF=" + at("pdf docs") + "/\nEXE32=" + at("exe/prog.exe") +
                            "\n[OUTILS]\n" + tools);
        configur.SetIniFile(settings.c_str());
    }
    std::string ini() const { return read(settings); }

    CConfigur configur;
};

// ---- The editor ----

struct ControlState {
    int line;
    bool edits, remove, up, down;
};

TEST_F(ToolsTest, TheEditorEnablesWhatTheSelectedEntryAllows)
{
    writeTools("NBOUTILS=4\nNOM1=Edit\nCOMMANDE1=/bin/ed\nARG1=$L\nNOM2=Locked\nCOMMANDE2=/bin/true\nPROTEGE2=1\n"
               "NOM3=-\nNOM4=Last\nCOMMANDE4=/bin/last\n");
    CToolsDialog dialog(&owner);
    dialog.SetSettingsFile(settings.c_str());
    ModalStep::Run(dialog, [&] {
        EXPECT_EQ(dialog.GetList().GetCount(), 4);
        CString line;
        dialog.GetList().GetText(2, line);
        EXPECT_STREQ(line, "______________________") << "a separator shows as 22 underscores";
        const ControlState states[] = {
            {0, true, true, false, true},
            {1, false, false, true, true},  // protected: moved, neither deleted nor edited
            {2, false, true, true, true},   // a separator: deleted and moved, not edited
            {3, true, true, true, false},
        };
        for (const ControlState& s : states) {
            dialog.GetList().SetCurSel(s.line);
            dialog.OnSelChange();
            EXPECT_EQ(dialog.GetDlgItem(IDC_NAV_TOOL_NAME)->IsWindowEnabled() != FALSE, s.edits) << s.line;
            EXPECT_EQ(dialog.GetDlgItem(IDC_NAV_TOOL_BROWSE)->IsWindowEnabled() != FALSE, s.edits) << s.line;
            EXPECT_EQ(dialog.GetDlgItem(IDC_NAV_TOOL_DELETE)->IsWindowEnabled() != FALSE, s.remove) << s.line;
            EXPECT_EQ(dialog.GetDlgItem(IDC_NAV_TOOL_UP)->IsWindowEnabled() != FALSE, s.up) << s.line;
            EXPECT_EQ(dialog.GetDlgItem(IDC_NAV_TOOL_DOWN)->IsWindowEnabled() != FALSE, s.down) << s.line;
        }
        CString name;
        dialog.GetDlgItem(IDC_NAV_TOOL_NAME)->GetWindowText(name);
        EXPECT_STREQ(name, "Last");
    });
}

TEST_F(ToolsTest, AnEmptySectionShowsNothingToEdit)
{
    writeTools("");
    CToolsDialog dialog(&owner);
    dialog.SetSettingsFile(settings.c_str());
    ModalStep::Run(dialog, [&] {
        EXPECT_EQ(dialog.GetList().GetCount(), 0);
        EXPECT_EQ(dialog.GetList().GetCurSel(), -1);
        for (UINT id : {IDC_NAV_TOOL_NAME, IDC_NAV_TOOL_COMMAND, IDC_NAV_TOOL_ARGUMENTS, IDC_NAV_TOOL_DELETE}) {
            EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowEnabled()) << id;
            CString text;
            dialog.GetDlgItem(id)->GetWindowText(text);
            if (id != IDC_NAV_TOOL_DELETE) {
                EXPECT_STREQ(text, "") << id;
            }
        }
        EXPECT_TRUE(dialog.GetDlgItem(IDC_NAV_TOOL_ADD)->IsWindowEnabled());
    });
}

TEST_F(ToolsTest, ACountFarPastTheEntriesShowsOnlyThoseTheFileHolds)
{
    writeTools("NBOUTILS=2147483647\nNOM1=Edit\nCOMMANDE1=/bin/ed\nPROTEGE3=1\n");
    CToolsDialog dialog(&owner);
    dialog.SetSettingsFile(settings.c_str());
    ModalStep::Run(dialog, [&] { EXPECT_EQ(dialog.GetList().GetCount(), 3); });
}

TEST_F(ToolsTest, FiftyEntriesLeaveNoRoomUntilOneGoes)
{
    std::string tools = "NBOUTILS=50\n";
    for (int i = 1; i <= 50; ++i) tools += "NOM" + std::to_string(i) + "=T" + std::to_string(i) + "\n";
    writeTools(tools);
    CToolsDialog dialog(&owner);
    dialog.SetSettingsFile(settings.c_str());
    ModalStep::Run(dialog, [&] {
        EXPECT_FALSE(dialog.GetDlgItem(IDC_NAV_TOOL_ADD)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(IDC_NAV_TOOL_SEPARATOR)->IsWindowEnabled());
        dialog.OnDelete();
        EXPECT_TRUE(dialog.GetDlgItem(IDC_NAV_TOOL_ADD)->IsWindowEnabled());
        EXPECT_TRUE(dialog.GetDlgItem(IDC_NAV_TOOL_SEPARATOR)->IsWindowEnabled());
    });
}

TEST_F(ToolsTest, OkWritesTheSectionInListOrder)
{
    writeTools("NBOUTILS=3\nNOM1=First\nCOMMANDE1=/bin/a\nARG1=$L\nNOM2=Second\nCOMMANDE2=/bin/b\nPROTEGE2=1\n"
               "NOM3=Third\nCOMMANDE3=/bin/c\nARG3=x y\n[OTHER]\nKEEP=1\n");
    CToolsDialog dialog(&owner);
    dialog.SetSettingsFile(settings.c_str());
    const INT_PTR answer = ModalStep::Run(dialog, [&] {
        dialog.GetList().SetCurSel(2);
        dialog.OnSelChange();
        dialog.OnMoveUp();
        dialog.GetDlgItem(IDC_NAV_TOOL_NAME)->SetWindowText("Renamed");
        dialog.GetList().SetCurSel(0);
        dialog.OnSelChange();
        dialog.OnDelete();
        dialog.OnInsertSeparator();
        ModalStep::Ended();
        dialog.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(ini(), "[PATH]\nTMP=" + at("tmp") + "/\nPDF=" + at("pdf docs") + "/\nEXE32=" + at("exe/prog.exe") +
                         "\n[OTHER]\nKEEP=1\n\n[OUTILS]\nNBOUTILS=3\nNOM1=-\nCOMMANDE1=\nARG1=\nPROTEGE1=0\n"
                         "NOM2=Renamed\nCOMMANDE2=/bin/c\nARG2=x y\nPROTEGE2=0\nNOM3=Second\nCOMMANDE3=/bin/b\n"
                         "ARG3=\nPROTEGE3=1\n");
}

// ---- The menu ----

std::vector<std::string> menuItems(CMenu& popup)
{
    std::vector<std::string> items;
    for (int i = 0; i < int(popup.GetMenuItemCount()); ++i) {
        CString text;
        popup.GetMenuString(UINT(i), text, MF_BYPOSITION);
        const UINT id = popup.GetMenuItemID(i);
        items.push_back(id == 0 ? "----" : std::string(text) + " " + std::to_string(id));
    }
    return items;
}

TEST_F(ToolsTest, TheMenuHoldsTheToolsAfterASeparatorAndIsRebuilt)
{
    writeTools("NBOUTILS=3\nNOM1=\"Edit\"\nCOMMANDE1=/bin/ed\nNOM2=-\nNOM3=Mail\nCOMMANDE3=/bin/mail\n");
    CMenu bar, popup;
    bar.CreateMenu();
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, 100, "Own");
    bar.AppendMenu(MF_POPUP, UINT_PTR(popup.Detach()), "Tools");
    CToolsMenu tools(45500, &configur, &bar, 0, &owner);
    CMenu* shown = bar.GetSubMenu(0);
    EXPECT_EQ(menuItems(*shown), (std::vector<std::string>{"Own 100", "----", "Edit 45500", "----", "Mail 45502"}));
    writeTools("NBOUTILS=1\nNOM1=Only\nCOMMANDE1=/bin/only\n");
    tools.BuildMenu();
    EXPECT_EQ(menuItems(*shown), (std::vector<std::string>{"Own 100", "----", "Only 45500"}));
    writeTools("");
    tools.BuildMenu();
    EXPECT_EQ(menuItems(*shown), (std::vector<std::string>{"Own 100"}));
}

// ---- Running ----

CResult* resultOf(const char* code, long quantity)
{
    auto* request = new CRequete(FALSE);
    short counts[8] = {0, 0, 0, 0, 0, 1, 0, 0};
    request->SetCounts(counts);
    request->AllocateLists();
    std::strcpy(request->GetPartModel(0)->code, code);
    request->GetPartModel(0)->globalQuantity = quantity;
    auto* result = new CResult;
    result->SetRequest(request);
    return result;
}

TEST_F(ToolsTest, ToolsStartWithTheirArgumentsAndMacrosInPlace)
{
    std::filesystem::create_directories(at("exe"));
    write(at("exe/LAUNCH32.EXE"), "");
    write(at("tools/prog"), "");
    std::filesystem::create_directories(at("tools"));
    write(at("tools/prog"), "#!/bin/sh\n");
    std::filesystem::permissions(at("tools/prog"), std::filesystem::perms::owner_all);
    writeTools("NBOUTILS=6\nCOMMANDE1=" + at("tools/prog") + "\nARG1=$b -opt \"two words\"\nCOMMANDE2=Viewer.Exe\n"
               "ARG2=--file=$l\nCOMMANDE3=" + at("notes.txt") + "\nARG3=$r x$Q\nCOMMANDE4=" + at("tools/prog") +
               "\nARG4=Sheet.pdf plain\nCOMMANDE5=" + at("tools/prog") + "\nARG5=$R\nCOMMANDE6=\nARG6=x\n");
    CListResult* results = configur.GetListResult();
    ASSERT_NE(results, nullptr);
    CMenu bar;
    bar.CreateMenu();
    CToolsMenu tools(45500, &configur, &bar, 0, &owner);
    FakeResultGrid grid;
    tools.SetResultGrid(&grid);

    EXPECT_TRUE(tools.RunTool(45500));
    EXPECT_TRUE(tools.RunTool(45500));
    EXPECT_TRUE(tools.RunTool(45501));
    EXPECT_TRUE(tools.RunTool(45502)) << "no results: $R and $Q are removed";
    EXPECT_TRUE(tools.RunTool(45503));
    const std::vector<RecordedStart> expected = {
        {at("tools/prog"), {at("tmp/list0.bin"), "-opt", "two words"}},
        {at("tools/prog"), {at("tmp/list1.bin"), "-opt", "two words"}},
        {"Viewer.Exe", {"--file=" + at("tmp/list2.txt")}},
        {at("exe/LAUNCH32.EXE"), {at("notes.txt"), "", "x"}},
        {at("tools/prog"), {at("pdf docs/Sheet.pdf"), "plain"}},
    };
    EXPECT_EQ(recordedStarts(), expected);
    EXPECT_EQ(read(at("tmp/list2.txt")), "1\tREF-1\tDesignation\t12.50\r\n");
    EXPECT_FALSE(tools.RunTool(45505)) << "a tool without command";
    EXPECT_FALSE(tools.RunTool(45506)) << "no such tool";
    EXPECT_FALSE(tools.RunTool(45499));
    EXPECT_FALSE(tools.RunTool(45601));

    recordedStarts().clear();
    results->Add(resultOf("AB-12 C", 3));
    grid.row = 0;
    EXPECT_FALSE(tools.RunTool(45504)) << "results but no current row";
    EXPECT_TRUE(recordedStarts().empty());
    grid.row = 1;
    EXPECT_TRUE(tools.RunTool(45502));
    EXPECT_EQ(recordedStarts()[0].arguments, (std::vector<std::string>{at("notes.txt"), "AB-12 C", "x3"}));

    // A part number that fills its field, as a result file may hold it: the macro takes
    // the field, not what lies behind it.
    const std::string fullCode(sizeof(CatxRefEntry::code), 'C');
    CResult* full = resultOf("", 1);
    std::memcpy(full->GetRequete()->GetPartModel(0)->code, fullCode.data(), fullCode.size());
    std::strcpy(full->GetRequete()->GetPartModel(0)->letter, "L");
    results->Add(full);
    grid.row = 2;
    recordedStarts().clear();
    EXPECT_TRUE(tools.RunTool(45504));
    EXPECT_EQ(recordedStarts()[0].arguments, std::vector<std::string>{fullCode});
    grid.row = 1;

    EXPECT_EQ(tools.AddExtraTool(at("tools/prog").c_str(), "$Q"), 45550u);
    recordedStarts().clear();
    EXPECT_TRUE(tools.RunTool(45550));
    EXPECT_EQ(recordedStarts()[0].arguments, std::vector<std::string>{"3"});
}

TEST_F(ToolsTest, ListFilesTakeFreeNumbersAndEachMenuDeletesOnlyItsOwn)
{
    write(at("tools/prog"), "");
    std::filesystem::create_directories(at("tools"));
    write(at("tools/prog"), "#!/bin/sh\n");
    std::filesystem::permissions(at("tools/prog"), std::filesystem::perms::owner_all);
    writeTools("NBOUTILS=1\nCOMMANDE1=" + at("tools/prog") + "\nARG1=$B\n");
    write(at("tmp/list0.txt"), "another window's");
    CMenu bar;
    bar.CreateMenu();
    {
        CToolsMenu first(45500, &configur, &bar, 0, &owner);
        {
            CToolsMenu second(45500, &configur, &bar, 0, &owner);
            EXPECT_TRUE(first.RunTool(45500));
            EXPECT_TRUE(second.RunTool(45500));
            EXPECT_TRUE(first.RunTool(45500));
        }
        EXPECT_TRUE(std::filesystem::exists(at("tmp/list1.bin")));
        EXPECT_FALSE(std::filesystem::exists(at("tmp/list2.bin"))) << "the second menu's";
        EXPECT_TRUE(std::filesystem::exists(at("tmp/list3.bin")));
    }
    EXPECT_EQ(recordedStarts().size(), 3u);
    EXPECT_EQ(recordedStarts()[1].arguments, std::vector<std::string>{at("tmp/list2.bin")});
    EXPECT_FALSE(std::filesystem::exists(at("tmp/list1.bin")));
    EXPECT_FALSE(std::filesystem::exists(at("tmp/list3.txt")));
    EXPECT_EQ(read(at("tmp/list0.txt")), "another window's") << "never this object's to delete";
}

} // namespace
