// The calibration dialogs: the families' solvers on their fixed tables, the candidate
// lines the dialog lists, and what accepting stores.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <cfloat>
#include <cstdio>

#include "cnavi/config/calibration_dialog.h"
#include "dialog_driver.h"
#include "navres_config_ids.h"
#include "navres_expert_ids.h"

using namespace cnavi;
using Step = DialogDriver::Step;

namespace {

struct Line {
    std::string text;
    DWORD_PTR product;
    bool selected;
};

// The candidate lines a family's solver gives for x typed in one box, as the dialog
// writes them.
std::vector<Line> solve(const char* name, bool first, double x)
{
    const CalibrationFamily* family = FindCalibrationFamily(name);
    EXPECT_NE(family, nullptr) << name;
    if (!family) return {};
    const auto tables = ComputeCalibrationTables();
    std::vector<double> out1, out2;
    const int best = SolveCalibration(*family, tables->of(*family), first, x, out1, out2);
    std::vector<Line> lines;
    for (int i = 0; i < family->count; ++i) {
        if (out1[size_t(i)] == DBL_MAX && out2[size_t(i)] == DBL_MAX) continue;
        char text[128];
        std::snprintf(text, sizeof text, "[%.2lf ; %.2lf]  %s", out1[size_t(i)], out2[size_t(i)], i == best ? "***" : "");
        lines.push_back({text, DWORD_PTR(i), i == best});
    }
    return lines;
}

std::string describe(const std::vector<Line>& lines)
{
    std::string text;
    for (const Line& l : lines) text += "\n  \"" + l.text + "\" product " + std::to_string(l.product) + (l.selected ? " selected" : "");
    return text;
}

// Types a value into a box of the active calibration dialog as a user would.
Step typeInto(int box, const char* text)
{
    return [box, text](HWND dialog) {
        HWND combo = ::GetDlgItem(dialog, box);
        ::SetWindowText(combo, text);
        ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(box, CBN_EDITCHANGE), LPARAM(combo));
    };
}

// Notes the lines of a box of the active dialog.
Step readLines(int box, std::vector<Line>& lines)
{
    return [box, &lines](HWND dialog) {
        CComboBox* combo = static_cast<CComboBox*>(CWnd::FromHandle(::GetDlgItem(dialog, box)));
        lines.clear();
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString text;
            combo->GetLBText(i, text);
            lines.push_back({std::string(text), combo->GetItemData(i), combo->GetCurSel() == i});
        }
    };
}

} // namespace

TEST(CalibrationSolvers, GiveTheCandidatesOfEachFamilyDigitForDigit)
{
    const struct {
        const char* family;
        bool first;
        double x;
        std::vector<Line> lines;
    } cases[] = {
        {"PSWA", true, 5, {{"[4.50 ; 0.50]  ***", 3, true}, {"[4.47 ; 0.53]  ", 4, false},
                           {"[3.75 ; 1.25]  ", 5, false}, {"[2.00 ; 3.00]  ", 6, false}}},
        {"PSWA", true, -0.5, {{"[-0.74 ; 0.24]  ***", 10, true}}},
        {"PSWA", false, 0.5, {{"[0.53 ; -0.03]  ***", 0, true}, {"[0.63 ; -0.13]  ", 1, false},
                              {"[0.85 ; -0.35]  ", 2, false}, {"[1.00 ; -0.50]  ", 3, false},
                              {"[0.91 ; -0.41]  ", 4, false}, {"[1.75 ; -1.25]  ", 5, false}}},
        {"PSWETOR", true, 5, {{"[0.50 ; 4.80]  ***", 2, true}, {"[1.25 ; 4.50]  ", 3, false},
                              {"[3.00 ; 3.80]  ", 4, false}}},
        {"PSWETOR", false, -0.5, {{"[-0.48 ; -0.05]  ***", 0, true}}},
        {"PSWB", true, 1, {{"[0.25 ; 0.94]  ", 2, false}, {"[0.14 ; 0.82]  ***", 3, true},
                           {"[0.05 ; 0.79]  ", 4, false}, {"[0.13 ; 0.42]  ", 5, false},
                           {"[-1.00 ; 0.50]  ", 14, false}}},  // 14: no thresholds, the first formula
        {"PSWC", true, 1, {{"[0.30 ; 0.96]  ", 2, false}, {"[0.04 ; 0.84]  ***", 3, true},
                           {"[0.04 ; 0.84]  ", 4, false}, {"[0.20 ; 0.60]  ", 5, false},
                           {"[0.10 ; 0.40]  ", 6, false}}},
        {"PSWA", true, 1000, {}},  // no product holds it
    };
    for (const auto& c : cases) {
        const auto lines = solve(c.family, c.first, c.x);
        bool same = lines.size() == c.lines.size();
        for (size_t i = 0; same && i < lines.size(); ++i)
            same = lines[i].text == c.lines[i].text && lines[i].product == c.lines[i].product &&
                   lines[i].selected == c.lines[i].selected;
        EXPECT_TRUE(same) << c.family << (c.first ? " first " : " second ") << c.x << "\nexpected" << describe(c.lines)
                          << "\nactual" << describe(lines);
    }
    EXPECT_EQ(FindCalibrationFamily("PSWEANA"), nullptr);
    EXPECT_EQ(FindCalibrationFamily(""), nullptr);
}

class CalibrationDialogs : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(resources.handle(), nullptr); }

    int run(const char* name, std::deque<Step> steps)
    {
        DialogDriver driver(std::move(steps));
        const int end = RunCalibrationDialog(&context, name, nullptr);
        EXPECT_EQ(driver.remaining(), 0u) << name;
        EXPECT_EQ(driver.overrun(), 0) << name;
        return end;
    }

    NavigatorResources resources;
    CAssistantContext context;
};

TEST_F(CalibrationDialogs, AcceptingTheBestLineStoresItsProductsRating)
{
    std::vector<Line> lines;
    context.SetCalibration(0);
    EXPECT_EQ(run("PSWA", {typeInto(IDC_CALIBRATION_FIRST_COMBO, "5"), readLines(IDC_CALIBRATION_SECOND_COMBO, lines),
                           DialogDriver::press(ID_ASSISTANT_NEXT)}),
              4);
    EXPECT_EQ(describe(lines), describe(solve("PSWA", true, 5)));
    EXPECT_EQ(context.GetCalibration(), 10);

    EXPECT_EQ(run("PSWA", {typeInto(IDC_CALIBRATION_FIRST_COMBO, "-0.5"), readLines(IDC_CALIBRATION_SECOND_COMBO, lines),
                           DialogDriver::press(ID_ASSISTANT_NEXT)}),
              4);
    EXPECT_EQ(describe(lines), "\n  \"[-0.74 ; 0.24]  ***\" product 10 selected");
    EXPECT_EQ(context.GetCalibration(), -1);
    EXPECT_FALSE(CCalibrationDialog::TablesExist()) << "the last dialog frees the shared tables";
}

TEST_F(CalibrationDialogs, TheSecondBoxFillsTheFirst)
{
    std::vector<Line> lines;
    EXPECT_EQ(run("PSWETOR", {typeInto(IDC_CALIBRATION_SECOND_COMBO, "-0.5"), readLines(IDC_CALIBRATION_FIRST_COMBO, lines),
                              DialogDriver::press(ID_ASSISTANT_NEXT)}),
              4);
    EXPECT_EQ(describe(lines), describe(solve("PSWETOR", false, -0.5)));
    EXPECT_EQ(context.GetCalibration(), -1);
}

TEST_F(CalibrationDialogs, AValueNoProductHoldsListsNothingAndAcceptWaits)
{
    std::vector<Line> lines{{"stale", 0, false}};
    context.SetCalibration(3);
    EXPECT_EQ(run("PSWA", {typeInto(IDC_CALIBRATION_FIRST_COMBO, "1000"), readLines(IDC_CALIBRATION_SECOND_COMBO, lines),
                           DialogDriver::press(ID_ASSISTANT_NEXT), DialogDriver::press(ID_ASSISTANT_BACK)}),
              8);
    EXPECT_TRUE(lines.empty()) << describe(lines);
    EXPECT_EQ(context.GetCalibration(), 3);
}

TEST_F(CalibrationDialogs, EndCodesOfTheToolbarAndOfCancel)
{
    const struct {
        const char* name;
        std::deque<Step> steps;
        int end;
    } cases[] = {
        {"PSWB", {DialogDriver::press(ID_ASSISTANT_BACK)}, 8},
        {"PSWB", {DialogDriver::press(IDCANCEL)}, IDCANCEL},
        {"PSWC", {DialogDriver::press(ID_ASSISTANT_NEXT), DialogDriver::press(ID_ASSISTANT_BACK)}, 8},  // no line yet
        {"NOFAMILY", {typeInto(IDC_CALIBRATION_FIRST_COMBO, "5")}, 8},  // a name of no family ends at the first edit
        {"PSWEANA", {DialogDriver::press(IDCANCEL), DialogDriver::press(IDOK), DialogDriver::press(ID_ASSISTANT_BACK)}, 8},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.name, c.steps), c.end) << c.name;
}

TEST_F(CalibrationDialogs, AnEmptyNameGoesBackWithoutADialog)
{
    // An earlier dialog's "accepted" must not pass for this one's answer.
    EXPECT_EQ(run("PSWEANA", {DialogDriver::press(ID_ASSISTANT_NEXT)}), 4);
    EXPECT_EQ(RunCalibrationDialog(&context, "", nullptr), 8);
    EXPECT_EQ(RunCalibrationDialog(&context, nullptr, nullptr), 8);
}

TEST_F(CalibrationDialogs, AnalogLinesStoreTheirRatings)
{
    const auto select = [](int line) {
        return [line](HWND dialog) {
            ::SendMessage(::GetDlgItem(dialog, IDC_ANALOG_RANGE_COMBO), CB_SETCURSEL, WPARAM(line), 0);
        };
    };
    const struct {
        std::deque<Step> steps;
        double rating;
    } cases[] = {
        {{DialogDriver::press(ID_ASSISTANT_NEXT)}, -1},  // line 0 is selected at the start
        {{select(1), DialogDriver::press(ID_ASSISTANT_NEXT)}, 1},
        {{select(2), DialogDriver::press(ID_ASSISTANT_NEXT)}, 10},
        {{select(7), DialogDriver::press(ID_ASSISTANT_RESET), DialogDriver::press(ID_ASSISTANT_NEXT)}, -1},
    };
    for (const auto& c : cases) {
        context.SetCalibration(99);
        EXPECT_EQ(run("PSWEANA", c.steps), 4);
        EXPECT_EQ(context.GetCalibration(), c.rating);
    }
    std::vector<std::string> texts;
    EXPECT_EQ(run("PSWEANA", {[&](HWND dialog) {
                                  HWND box = ::GetDlgItem(dialog, IDC_ANALOG_RANGE_COMBO);
                                  for (int i = 0; i < int(::SendMessage(box, CB_GETCOUNT, 0, 0)); ++i) {
                                      char text[64] = {};
                                      ::SendMessage(box, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
                                      texts.push_back(text);
                                  }
                              },
                              DialogDriver::press(ID_ASSISTANT_BACK)}),
              8);
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0], "[-1 ;   0]  , [20 ;  4]");
    EXPECT_EQ(texts[7], "[ 0 ; 600]  , [ 4 ; 20]");
}
