// The result page: post-it notes over several openings, the buttons stacked at the right
// edge, the document list and the assistant page's products, report and modification.
#include "cnavi/page_result.h"

#include "cnavi/assist_page.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/post_it_index.h"
#include "cnavi/prod_tables.h"
#include "cnavi/result_data.h"
#include "cnavi/tab_valid.h"
#include "recording_navigator.h"
#include "validation_fixture.h"

#include <navres_validation_ids.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace cnavi;
using navtest::MakeResult;

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A result builder whose modification always reports a change.
class RecordingBuilder : public ResultBuilder {
public:
    CResult* CreateFromReference(int, LPCSTR, LPCSTR) override { return nullptr; }
    int ModifyResult(CWnd*, CResult* result, int& confirmed) override
    {
        modified.push_back(result);
        confirmed = 1;
        return 1;
    }
    std::vector<CResult*> modified;
};

class PageResultTest : public navtest::DialogFixture {
protected:
    // Opens the dialog over the list, runs `body` on it while it is shown, then cancels.
    void withDialog(CTabValid& dialog, std::function<void()> body)
    {
        drive({body}, [&dialog] { dialog.PostMessage(WM_COMMAND, IDCANCEL); }, [&dialog] { return dialog.DoModal(); });
    }
};

TEST_F(PageResultTest, PostItNotesAreMadeOnceAndOpenedWithTheDesktopsOpener)
{
    const std::string notes = folder + "notes/";
    ::CreateDirectory(notes.c_str(), nullptr);
    writeSettings("[PATH]\nPOSTIT=" + notes.substr(0, notes.size() - 1) + "\n");
    navtest::Opener opener;
    CListResult results;
    results.Add(MakeResult({{"AB12", "Relay", 1}}));
    results.Add(MakeResult({{"CD-34", "Switch", 1}}));
    for (int opening = 0; opening < 2; ++opening) {
        CTabValid dialog(&settings, &results, &owner, FALSE, nullptr, nullptr, nullptr);
        withDialog(dialog, [&] {
            dialog.GetResultPage(0)->OpenPostIt();
            dialog.GetResultPage(1)->OpenPostIt();
        });
    }
    ASSERT_EQ(opener.calls().size(), 4u);
    const char* expected[] = {"pst0.txt", "pst1.txt", "pst0.txt", "pst1.txt"};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(opener.calls()[i].size(), 2u);
        const std::string& path = opener.calls()[i][1];
        EXPECT_EQ(path.substr(path.size() - 8), expected[i]) << i;
    }
    CPostItIndex index;
    index.Add("AB12", "pst0.txt");
    index.Add("CD-34", "pst1.txt");
    EXPECT_EQ(readFile(notes + "postit.bin"), index.Serialize());

    // A lost index: the notes already written keep their text.
    std::ofstream(notes + "pst0.txt") << "call the supplier";
    std::ofstream(notes + "postit.bin") << "damaged";
    CTabValid dialog(&settings, &results, &owner, FALSE, nullptr, nullptr, nullptr);
    withDialog(dialog, [&] { dialog.GetResultPage(1)->OpenPostIt(); });
    EXPECT_EQ(readFile(notes + "pst0.txt"), "call the supplier");
    const std::string& last = opener.calls().back()[1];
    EXPECT_EQ(last.substr(last.size() - 8), "pst2.txt");
    results.RemoveAll();
}

TEST_F(PageResultTest, ANoteNameThatLeavesTheNotesFolderOpensNothing)
{
    const std::string notes = folder + "shared_notes/";
    ::CreateDirectory(notes.c_str(), nullptr);
    writeSettings("[PATH]\nPOSTIT=" + notes.substr(0, notes.size() - 1) + "\n");
    std::ofstream(folder + "tool.sh") << "#!/bin/sh\n";
    navtest::Opener opener;
    CListResult results;
    results.Add(MakeResult({{"AB12", "Relay", 1}}));
    const std::string outside[] = {"../tool.sh", "..\\tool.sh", folder + "tool.sh", "C:tool.sh", ".."};
    for (const std::string& name : outside) {
        CPostItIndex index;
        index.Add("AB12", name.c_str());
        ASSERT_TRUE(index.Save((notes + "postit.bin").c_str()));
        CTabValid dialog(&settings, &results, &owner, FALSE, nullptr, nullptr, nullptr);
        withDialog(dialog, [&] { dialog.GetResultPage(0)->OpenPostIt(); });
        EXPECT_TRUE(opener.calls().empty()) << name;
    }
    results.RemoveAll();
}

TEST_F(PageResultTest, WithoutAPostItFolderNotesGoToTheWindowsFolder)
{
    navtest::Opener opener;
    CListResult results;
    results.Add(MakeResult({{"AB12", "Relay", 1}}));
    CTabValid dialog(&settings, &results, &owner, FALSE, nullptr, nullptr, nullptr);
    withDialog(dialog, [&] { dialog.GetResultPage(0)->OpenPostIt(); });
    char windows[MAX_PATH] = {};
    ::GetWindowsDirectory(windows, sizeof windows);
    EXPECT_NE(::GetFileAttributes((std::string(windows) + "\\postit.bin").c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_EQ(opener.calls().size(), 1u);
    results.RemoveAll();
}

TEST_F(PageResultTest, ButtonsAreStackedAtTheRightEdgeInTheirOrder)
{
    const std::string table = folder + "complete.txt";
    std::ofstream(table) << "AB12+CD34\tStarter kit\n";
    CProdEnv products;
    ASSERT_EQ(products.LoadText(table.c_str(), TRUE), 1);
    RecordingBuilder builder;
    CListResult results;
    results.Add(MakeResult({{"AB12", "Relay", 1}, {"CD34", "Switch", 1}}, 1, "Starter"));
    CTabValid dialog(&settings, &results, &owner, FALSE, nullptr, nullptr, nullptr);
    dialog.SetMode(CTabValid::kModeModification);
    dialog.SetResultManager(&builder);
    dialog.SetProductTable(&products);
    std::vector<CRect> placed;
    CRect client;
    CString okText;
    withDialog(dialog, [&] {
        CPageResult* page = dialog.GetResultPage(0);
        page->GetClientRect(&client);
        page->GetDlgItemText(IDOK, okText);
        for (UINT id : {UINT(IDOK), UINT(IDCANCEL), UINT(IDC_NAV_REPORT), UINT(IDC_NAV_COMPLETE_PRODUCT),
                        UINT(IDC_NAV_POSTIT), UINT(IDC_NAV_MODIFY)}) {
            CWnd* button = page->GetDlgItem(id);
            if (!button->IsWindowVisible()) continue;
            CRect rect;
            button->GetWindowRect(&rect);
            page->ScreenToClient(&rect);
            placed.push_back(rect);
        }
        EXPECT_STREQ(page->GetCompleteProduct(), "Starter kit");
    });
    EXPECT_STREQ(okText, "Apply");
    ASSERT_EQ(placed.size(), 4u) << "OK, Cancel, complete product, Modify";
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].right, client.right - 5) << i;
        if (i > 0) {
            EXPECT_EQ(placed[i].top, placed[i - 1].bottom + 10) << i;
        }
    }
    results.RemoveAll();
}

TEST_F(PageResultTest, TheDocumentListComesFromTheOutputsServices)
{
    navtest::CallLog calls;
    navtest::RecordingOutputServices services(calls);
    CListResult results;
    results.Add(MakeResult({{"AB12", "Relay", 1}}));
    CTabValid dialog(&settings, &results, &owner, FALSE, nullptr, nullptr, nullptr);
    withDialog(dialog, [&] { dialog.GetResultPage(0)->SendMessage(WM_COMMAND, 1027); });
    EXPECT_EQ(calls, (navtest::CallLog{"CreateDocumentList", "DocumentList.Attach(1025)",
                                       "DocumentList.Init(" + ini + ")", "DocumentList.SetDragWnd(window)",
                                       "DocumentList.OnSaveAs"}));
    results.RemoveAll();
}

TEST_F(PageResultTest, TheAssistantPageListsEveryLineAndModifiesTheResultOfTheChosenOne)
{
    navtest::CallLog calls;
    navtest::RecordingOutputServices services(calls);
    settings.SetViewQty(TRUE);
    RecordingBuilder builder;
    CListResult results;
    CResult* first = MakeResult({{"AB12", "Relay", 2}, {"CD34", "Switch", 1}, {"EF56", "Lamp", 4}});
    CResult* second = MakeResult({{"GH78", "Contactor", 1}, {"IJ90", "Block", 3}});
    results.Add(first);
    results.Add(second);
    CStringArray names, values;
    names.Add("Power");
    values.Add("4 kW");
    CResultData data;
    data.SetArrays(names, values, nullptr);
    CTabValid dialog(&settings, &results, &owner, FALSE, nullptr, &data, "");
    dialog.SetResultManager(&builder);
    std::vector<std::string> references, quantities;
    int rows = 0;
    withDialog(dialog, [&] {
        CAssistPage* page = dialog.GetAssistPage();
        ASSERT_NE(page, nullptr);
        for (int i = 0; i < page->GetReferences().GetSize(); ++i) {
            references.push_back(LPCSTR(page->GetReferences()[i]));
            quantities.push_back(LPCSTR(page->GetQuantities()[i]));
        }
        rows = page->GetProductGrid().GetRowCount();
        page->GetProductGrid().SetCurrentCell(5, 1, FALSE);
        page->SendMessage(WM_COMMAND, CGrilleImage::kDoubleClickCommand);
        page->SendMessage(WM_COMMAND, IDC_NAV_REPORT);
    });
    EXPECT_EQ(references, (std::vector<std::string>{"AB12", "CD34", "EF56", "GH78", "IJ90"}));
    EXPECT_EQ(quantities, (std::vector<std::string>{"2", "1", "4", "1", "3"}));
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(builder.modified, (std::vector<CResult*>{second}));
    EXPECT_EQ(calls.back(), "RunReportDialog(results, data, 1)");
    results.RemoveAll();

    // Without lines the current row stands for no line (the title row, or the grid's first
    // row, which holds nothing).
    CListResult noLines;
    noLines.Add(MakeResult({}));
    CTabValid empty(&settings, &noLines, &owner, FALSE, nullptr, &data, "");
    empty.SetResultManager(&builder);
    builder.modified.clear();
    withDialog(empty, [&] {
        CAssistPage* page = empty.GetAssistPage();
        page->SendMessage(WM_COMMAND, CGrilleImage::kDoubleClickCommand);
    });
    EXPECT_TRUE(builder.modified.empty());
    noLines.RemoveAll();
}

} // namespace
