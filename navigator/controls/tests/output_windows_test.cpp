// The output windows the main window embeds: the least stand-ins while no output library
// registered its own, and the registered factories taking over.
#include "cnavi/output_services.h"

#include "cnavi/configur.h"
#include "cnavi/list_result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace cnavi;

namespace {

class RecordingHost : public ResultGridHost {
public:
    void ModifyResult() override { calls.push_back("ModifyResult"); }
    void UpdateStatusTotals(LPCSTR) override { calls.push_back("UpdateStatusTotals"); }
    void ResetResultCommands() override { calls.push_back("ResetResultCommands"); }
    void RecordResult(int) override { calls.push_back("RecordResult"); }
    void SetStatusText(LPCSTR) override { calls.push_back("SetStatusText"); }
    CString GetTotalText() const override { return "0.00"; }

    std::vector<std::string> calls;
};

class OutputWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stand-ins: the outputs of the library register their own windows.
        registered = RegisteredOutputServices();
        RegisteredOutputServices() = OutputServices();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Vue", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    }
    void TearDown() override
    {
        parent.DestroyWindow();
        RegisteredOutputServices() = registered;
    }

    std::vector<std::string> lines(CWnd* window)
    {
        auto* box = static_cast<CListBox*>(window);
        std::vector<std::string> texts;
        for (int i = 0; i < box->GetCount(); ++i) {
            CString text;
            box->GetText(i, text);
            texts.emplace_back(LPCSTR(text));
        }
        return texts;
    }

    CWinApp app{"Navigateur"};
    CWnd parent;
    CConfigur settings;
    OutputServices registered;
};

TEST_F(OutputWindows, TheStandInResultGridListsALinePerResult)
{
    RecordingHost host;
    std::unique_ptr<ResultGrid> grid(CreateResultGrid());
    ASSERT_TRUE(grid->Create(&settings, &parent, 513, FALSE, FALSE, &host));
    ASSERT_NE(grid->GetWnd(), nullptr);
    EXPECT_EQ(grid->GetWnd()->GetDlgCtrlID(), 513);
    EXPECT_FALSE(grid->IsUpToDate(FALSE)) << "never filled";

    settings.GetListResult()->Add(new CResultReference(3, "AB12", "ASI"));
    settings.GetListResult()->Add(new CResultReference(1, "CD34", "ASI"));
    grid->Remplir();
    EXPECT_EQ(lines(grid->GetWnd()), (std::vector<std::string>{"3 AB12", "1 CD34"}));
    EXPECT_TRUE(grid->IsUpToDate(FALSE));
    EXPECT_FALSE(grid->IsUpToDate(TRUE)) << "filled without every reference line";
    settings.GetListResult()->Add(new CResultReference(2, "EF56", "ASI"));
    EXPECT_FALSE(grid->IsUpToDate(FALSE)) << "the list grew";

    EXPECT_EQ(grid->GetCurrentRow(), 0) << "no line selected: the title row";
    static_cast<CListBox*>(grid->GetWnd())->SetCurSel(1);
    EXPECT_EQ(grid->GetCurrentRow(), 2);
    grid->EditCurrentResult();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ResetResultCommands", "ModifyResult"}));

    // What the outputs do is not there: every file operation fails.
    EXPECT_EQ(grid->ImportText("list.txt"), 0);
    EXPECT_EQ(grid->ExportText("list.txt"), 0);
    EXPECT_EQ(grid->ExportXml("bom.xml"), 0);
    EXPECT_EQ(grid->TransformXml("bom.xml", "bom.xsl", "bom.txt"), 0);
    EXPECT_EQ(grid->Print(), 0);
}

TEST_F(OutputWindows, TheStandInPartNumberGridShowsACodesContentsAndFindsNothing)
{
    std::unique_ptr<ReferenceGrid> grid(CreateReferenceGrid());
    ASSERT_TRUE(grid->Create(&settings, FALSE, FALSE, &parent, 1045));
    CStringArray labels;
    labels.Add("ABC");
    labels.Add("ABC1");
    CWordArray kinds;
    kinds.Add(ReferenceRowCodeEntry);
    kinds.Add(ReferenceRowPartNumber);
    grid->FillFromCode(labels, kinds, 1);
    EXPECT_EQ(lines(grid->GetWnd()), (std::vector<std::string>{"ABC", "ABC1"}));
    EXPECT_STREQ(grid->GetRowCode(2), "ABC1");
    EXPECT_EQ(grid->GetRowKind(1), ReferenceRowCodeEntry);
    EXPECT_EQ(grid->GetRowBrandIndex(2), 1);
    // Rows beyond the contents, and the title row, hold nothing.
    for (int row : {0, 3, -1}) {
        EXPECT_STREQ(grid->GetRowCode(row), "") << row;
        EXPECT_EQ(grid->GetRowKind(row), ReferenceRowNone) << row;
        EXPECT_EQ(grid->GetRowBrandIndex(row), -1) << row;
    }
    EXPECT_EQ(grid->Search("ABC1", FALSE, FALSE), 0);
    EXPECT_TRUE(lines(grid->GetWnd()).empty());
    EXPECT_EQ(grid->GetRowKind(1), ReferenceRowNone);
}

TEST_F(OutputWindows, WithoutTheOutputsTheToolsMenuHoldsNothingAndTheDialogsAnswerCancel)
{
    CMenu menu;
    ToolsMenuCall call{45500, &settings, &menu, 5, &parent};
    std::unique_ptr<ToolsMenu> tools(CreateToolsMenu(call));
    EXPECT_EQ(tools->AddExtraTool("notepad.exe", "readme.txt"), 45550u);
    EXPECT_EQ(tools->AddExtraTool("calc.exe", ""), 45551u);
    EXPECT_FALSE(tools->RunTool(45550));
    EXPECT_EQ(tools->GetMenuPosition(), 5);
    tools->SetMenuPosition(6);
    EXPECT_EQ(tools->GetMenuPosition(), 6);

    DrawingViewerCall viewer{};
    EXPECT_EQ(RunDrawingViewer(viewer), IDCANCEL);
    EXPECT_EQ(RunEcadExportDialog("", settings, &parent, "cnavi.ini"), IDCANCEL);
    EXPECT_EQ(RunRangeAssistant(&parent, "CAT", "guide.gdc", settings.GetListResult(), settings), 0);
}

TEST_F(OutputWindows, RegisteredFactoriesTakeOverAndAreLeftAfter)
{
    static int made = 0;
    struct Scope {
        Scope()
        {
            RegisteredOutputServices().createToolsMenu = [](const ToolsMenuCall&) -> ToolsMenu* {
                ++made;
                return nullptr;  // a factory that fails leaves the stand-in
            };
            RegisteredOutputServices().runRangeAssistant = [](CWnd*, LPCSTR, LPCSTR, CListResult*, CConfigur&) {
                return 7;
            };
        }
        ~Scope()
        {
            RegisteredOutputServices().createToolsMenu = nullptr;
            RegisteredOutputServices().runRangeAssistant = nullptr;
        }
    };
    CMenu menu;
    {
        Scope scope;
        std::unique_ptr<ToolsMenu> tools(CreateToolsMenu(ToolsMenuCall{45500, &settings, &menu, 4, &parent}));
        ASSERT_NE(tools, nullptr);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(RunRangeAssistant(&parent, "CAT", "guide.gdc", nullptr, settings), 7);
    }
    EXPECT_EQ(RunRangeAssistant(&parent, "CAT", "guide.gdc", nullptr, settings), 0);
}

} // namespace
