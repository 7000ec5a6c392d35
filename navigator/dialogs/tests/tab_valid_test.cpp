// The validation dialog: tab widths and captions, results moved on OK in each mode, the
// caller's list on Cancel and without an output list, the quantity's range, the window's
// place, the totals refresh and the core's factory.
#include "cnavi/tab_valid.h"

#include "cnavi/navigator_parts.h"
#include "cnavi/page_result.h"
#include "cnavi/nav_utils.h"
#include "recording_navigator.h"
#include "validation_fixture.h"

#include <navres_validation_ids.h>

#include <gtest/gtest.h>

using namespace cnavi;
using navtest::MakeResult;

namespace {

class TabValidTest : public navtest::DialogFixture {
protected:
    // Runs the dialog with the steps, then `end` (Cancel when none).
    INT_PTR run(CTabValid& dialog, std::vector<std::function<void()>> steps, std::function<void()> end = {})
    {
        if (!end) end = [&dialog] { dialog.PostMessage(WM_COMMAND, IDCANCEL); };
        return drive(std::move(steps), end, [&dialog] { return dialog.DoModal(); });
    }
    std::function<void()> press(CTabValid& dialog, UINT id)
    {
        return [&dialog, id] { dialog.PostMessage(WM_COMMAND, id); };
    }
};

TEST_F(TabValidTest, CaptionsThatFitShrinkTheTabsToTheWidestPlusTwenty)
{
    CListResult results;
    results.Add(MakeResult({{"AB12", "Relay", 1}}, 1, "Relay"));
    results.Add(MakeResult({{"CD34", "Switch", 1}}, 1, "Switch"));
    results.Add(MakeResult({{"EF56", "Contactor", 1}}));
    CTabValid dialog(&settings, &results, &owner, FALSE, nullptr, nullptr, nullptr);
    int widest = 0, tabHeight = 0, pages = 0;
    std::vector<std::string> labels;
    run(dialog, {[&] {
        CClientDC dc(&dialog);
        CFont* previous = dc.SelectObject(dialog.GetFont());
        for (const char* caption : {"Relay", "Switch", "Contactor"}) widest = std::max(widest, int(dc.GetTextExtent(caption).cx));
        dc.SelectObject(previous);
        tabHeight = dialog.GetTabHeight();
        pages = dialog.m_nPages;
        for (int i = 0; i < pages; ++i) labels.push_back(dialog.m_pStrip->Page(i)->m_pszLabel);
    }});
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(dialog.GetTabWidth(), widest + 20);
    EXPECT_EQ(tabHeight, 20);
    // The third takes its part model's designation.
    EXPECT_EQ(labels, (std::vector<std::string>{"Relay", "Switch", "Contactor"}));
}

TEST_F(TabValidTest, CaptionsTooWideAreWrappedAndTheTabsShareTheWidth)
{
    CListResult results;
    CStringArray captions;
    for (int i = 0; i < 4; ++i) {
        results.Add(MakeResult({{"AB12", "Relay", 1}}));
        captions.Add("Thermal magnetic motor circuit breaker with auxiliary contacts");
    }
    CTabValid dialog(&settings, &results, &owner, FALSE, &captions, nullptr, nullptr);
    int windowWidth = 0, tabHeight = 0, lineHeight = 0;
    std::string label;
    run(dialog, {[&] {
        CRect window;
        dialog.GetWindowRect(&window);
        windowWidth = window.Width();
        tabHeight = dialog.GetTabHeight();
        label = dialog.m_pStrip->Page(0)->m_pszLabel;
        CClientDC dc(&dialog);
        CFont* previous = dc.SelectObject(dialog.GetFont());
        lineHeight = dc.GetTextExtent(captions[0]).cy;
        dc.SelectObject(previous);
    }});
    EXPECT_EQ(dialog.GetTabWidth(), (windowWidth - 20) / 4);
    EXPECT_EQ(tabHeight, 2 * lineHeight);
    // Two lines, every word after a blank.
    ASSERT_NE(label.find('\n'), std::string::npos);
    EXPECT_EQ(label.find('\n', label.find('\n') + 1), std::string::npos);
    EXPECT_EQ(label[0], ' ');
    EXPECT_EQ(label[label.find('\n') + 1], ' ');
}

TEST_F(TabValidTest, OkMovesTheResultsToTheOutputListWithTheirLabels)
{
    settings.SetUseFctLabel(1);
    CListResult results, output;
    CResult* first = MakeResult({{"AB12", "Relay", 1}});
    CResult* second = MakeResult({{"CD34", "Switch", 1}});
    results.Add(first);
    results.Add(second);
    CTabValid dialog(&settings, &results, &owner, FALSE, nullptr, nullptr, nullptr);
    dialog.SetOutputList(&output);
    const INT_PTR answer = run(dialog, {[&] { dialog.GetResultPage(0)->SetDlgItemText(IDC_NAV_LABEL_EDIT, "  Q1  "); },
                                        [&] { dialog.GetResultPage(1)->SetDlgItemText(IDC_NAV_LABEL_EDIT, "Q2"); },
                                        [&] { dialog.GetResultPage(0)->SendMessage(WM_COMMAND, IDOK); }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(results.GetCount(), 0);
    ASSERT_EQ(output.GetCount(), 2);
    EXPECT_EQ(output.GetAt(0), first);
    EXPECT_EQ(output.GetAt(1), second);
    EXPECT_STREQ(first->GetLabel(), "Q1");
    EXPECT_STREQ(second->GetLabel(), "Q2");
}

TEST_F(TabValidTest, ModificationAndRunsWithoutOutputListLeaveTheCallersListWhole)
{
    struct Case {
        WORD mode;
        bool withOutput;
    };
    for (const Case& c : {Case{CTabValid::kModeModification, true}, Case{CTabValid::kModeModification, false},
                          Case{CTabValid::kModeValidation, false}}) {
        CListResult results, output;
        CResult* result = MakeResult({{"AB12", "Relay", 1}});
        results.Add(result);
        {
            CTabValid dialog(&settings, &results, &owner, FALSE, nullptr, nullptr, nullptr);
            dialog.SetMode(c.mode);
            if (c.withOutput) dialog.SetOutputList(&output);
            EXPECT_EQ(run(dialog, {press(dialog, IDOK)}), IDOK);
        }
        EXPECT_EQ(output.GetCount(), 0) << c.mode;
        EXPECT_EQ(results.GetCount(), c.withOutput ? 0 : 1) << c.mode << c.withOutput;
        if (!c.withOutput) {
            EXPECT_EQ(results.GetAt(0), result);
        }
        if (c.withOutput) delete result;
    }
}

TEST_F(TabValidTest, CancelOnTheSingleResultDialogLeavesTheResultToTheCaller)
{
    CResult* result = MakeResult({{"AB12", "Relay", 3}});
    CListResult output;
    {
        CTabValid dialog(&settings, result, &owner, FALSE);
        dialog.SetOutputList(&output);
        EXPECT_EQ(run(dialog, {}), IDCANCEL);
    }
    EXPECT_EQ(output.GetCount(), 0);
    EXPECT_EQ(result->GetRequete()->GetPartModel(0)->globalQuantity, 3);
    delete result;
}

TEST_F(TabValidTest, QuantitiesOutsideOneTo9999AreRefusedAndCancelPutsTheOpeningOneBack)
{
    settings.SetViewQty(TRUE);
    struct Case {
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {{"0", false}, {"1", true}, {"9999", true}, {"10000", false}};
    for (const Case& c : cases) {
        navtest::MessageBoxes boxes;
        CResult* result = MakeResult({{"AB12", "Relay", 5}});
        CListResult output;
        CString shownAfter;
        INT_PTR answer;
        {
            CTabValid dialog(&settings, result, &owner, FALSE);
            dialog.SetOutputList(&output);
            std::vector<std::function<void()>> steps = {
                [&] { dialog.GetResultPage(0)->SetDlgItemText(IDC_NAV_QUANTITY, c.typed); },
                [&] { dialog.GetResultPage(0)->SendMessage(WM_COMMAND, IDOK); }};
            if (!c.accepted) steps.push_back([&] { dialog.GetResultPage(0)->GetDlgItemText(IDC_NAV_QUANTITY, shownAfter); });
            answer = run(dialog, steps);
        }
        if (c.accepted) {
            EXPECT_EQ(answer, IDOK) << c.typed;
            EXPECT_TRUE(boxes.texts().empty()) << c.typed;
            EXPECT_EQ(result->GetRequete()->GetPartModel(0)->globalQuantity, atol(c.typed));
            EXPECT_EQ(output.GetCount(), 1);
            output.Extract(0);
        } else {
            EXPECT_EQ(answer, IDCANCEL) << c.typed;
            EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"Quantity: The quantity must lie between 1 and 9999."}));
            EXPECT_STREQ(shownAfter, "1") << c.typed;
            // Neither the typed value nor the "1" put back stays after Cancel.
            EXPECT_EQ(result->GetRequete()->GetPartModel(0)->globalQuantity, 5) << c.typed;
        }
        delete result;
    }
}

TEST_F(TabValidTest, TheWindowPlaceIsReadWithinTheScreenAndWrittenOnEveryWayOut)
{
    writeSettings("[POSVALID]\nX=5000\nY=10\nCX=500\nCY=420\n");
    for (UINT end : {UINT(IDOK), UINT(IDCANCEL)}) {
        CListResult results;
        results.Add(MakeResult({{"AB12", "Relay", 1}}));
        CRect shown;
        {
            CTabValid dialog(&settings, &results, &owner, FALSE, nullptr, nullptr, nullptr);
            run(dialog, {[&] { dialog.GetWindowRect(&shown); }, press(dialog, end)});
        }
        EXPECT_EQ(shown.left, 0);
        EXPECT_EQ(shown.top, 10);
        EXPECT_EQ(shown.Width(), 500);
        EXPECT_EQ(IniGetInt(ini.c_str(), "POSVALID", "X", -1), 0) << end;
        EXPECT_EQ(IniGetInt(ini.c_str(), "POSVALID", "CX", -1), 500) << end;
        EXPECT_EQ(IniGetInt(ini.c_str(), "POSVALID", "CY", -1), 420) << end;
        results.RemoveAll();
    }
}

TEST_F(TabValidTest, WithoutResultsTheDialogOpensAndClosesWithoutTabs)
{
    CListResult results;
    CTabValid dialog(&settings, &results, &owner, FALSE, nullptr, nullptr, nullptr);
    int pages = -1;
    EXPECT_EQ(run(dialog, {[&] { pages = dialog.m_nPages; }}), IDCANCEL);
    EXPECT_EQ(pages, 0);
    EXPECT_GT(dialog.GetTabWidth(), 0);
}

TEST_F(TabValidTest, OkAsksTheSessionsWindowToRefreshItsTotals)
{
    navtest::CallLog calls;
    navtest::RecordingNavigatorWindow window(calls);
    settings.SetSessionNumber(12);
    navtest::SessionWindowScope session(12, &window);
    CListResult results, output;
    results.Add(MakeResult({{"AB12", "Relay", 1}}));
    CTabValid dialog(&settings, &results, &owner, FALSE, nullptr, nullptr, nullptr);
    dialog.SetOutputList(&output);
    run(dialog, {[&] { EXPECT_TRUE(calls.empty()); }, press(dialog, IDOK)});
    EXPECT_EQ(calls, (navtest::CallLog{"UpdateStatusTotals"}));
    output.RemoveAll();
}

// The core and the configurator reach the dialog through the core's factory.
TEST_F(TabValidTest, TheCoresValidationFactoryRunsThisDialog)
{
    ASSERT_NE(RegisteredParts().runValidationDialog, nullptr);
    CListResult results, output;
    results.Add(MakeResult({{"AB12", "Relay", 1}}));
    const ValidationDialogCall call{&settings, &results, &owner, 1, "Information", &output, TRUE};
    std::string title;
    const INT_PTR answer = drive(
        {[&] {
            CWnd* dialog = CWnd::GetActiveWindow();
            ASSERT_NE(dialog, nullptr);
            CString text;
            dialog->GetWindowText(text);
            title = text;
            dialog->PostMessage(WM_COMMAND, IDOK);
        }},
        {}, [&] { return RunValidationDialog(call); });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(title, "Information");
    EXPECT_EQ(output.GetCount(), 1);
}

TEST(PageResultPrices, PricesInHundredthsPerUnit)
{
    struct Case {
        LONG price;
        WORD unit;
        const char* onRequest;
        const char* shown;
    };
    const Case cases[] = {{1250, 1, "", "12.50"}, {1250, 5, "", "2.50"},  {0, 1, "POA", "POA"},
                          {0, 1, "", "0.00"},     {-100, 1, "POA", ""},  {1250, 0, "", "12.50"}};
    for (const Case& c : cases)
        EXPECT_STREQ(CPageResult::FormatPrice(c.price, c.unit, c.onRequest), c.shown) << c.price << "/" << c.unit;
}

} // namespace
