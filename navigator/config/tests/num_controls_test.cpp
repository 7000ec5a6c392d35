// The distance entry and the calibration dialog's numeric boxes, over the recording choice
// guide.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <cstdlib>
#include <memory>

#include "cnavi/config/num_caract_edit.h"
#include "cnavi/config/num_combo.h"
#include "dialog_driver.h"
#include "gdc_recorder.h"
#include "message_boxes.h"

using namespace cnavi;

namespace {

constexpr DWORD kSession = 7;
constexpr WORD kDistance = 30;  // the characteristic the entry is bound to

gdcrec::Shape distanceShape(std::vector<std::pair<WORD, std::string>> values, WORD current = 0)
{
    gdcrec::Shape shape;
    shape.caractValues[kDistance] = std::move(values);
    if (current) shape.currentValues[kSession][kDistance] = current;
    return shape;
}

const std::vector<std::pair<WORD, std::string>> kTwoRanges = {{1, "Sn <= 4"}, {2, "4 < Sn <= 8"}};

class DistanceEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(resources.handle(), nullptr);
        ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 300, 100), nullptr, 0));
        ASSERT_TRUE(entry.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 110, 32), &parent, 100));
        entry.Bind(kSession, kDistance);
        entry.SetApplyChoices([this] { ++choicesApplied; });
    }
    void TearDown() override
    {
        entry.DestroyWindow();
        parent.DestroyWindow();
    }
    void type(const char* text) { entry.SetWindowText(text); }

    NavigatorResources resources;
    CWnd parent;
    CNumCaractEdit entry;
    int choicesApplied = 0;
};

} // namespace

TEST_F(DistanceEntry, RulesOutEveryValueWhoseRangeDoesNotHoldTheDistance)
{
    const struct {
        const char* distance;
        const char* rules;  // as the recorder notes them: characteristic:value/kind/flag
        BOOL added;
    } cases[] = {
        {"4000", "RemoveRules() AddRules(30:2/1/9)", TRUE},
        {"4001", "RemoveRules() AddRules(30:1/1/9)", TRUE},
        {"4000.5", "RemoveRules() AddRules(30:1/1/9)", TRUE},
    };
    for (const auto& c : cases) {
        gdcrec::Recording recording(distanceShape(kTwoRanges));
        type(c.distance);
        choicesApplied = 0;
        EXPECT_EQ(entry.ApplyRules(), c.added) << c.distance;
        EXPECT_EQ(recording.only({"RemoveRules", "AddRules"}), c.rules) << c.distance;
        EXPECT_EQ(choicesApplied, 1) << c.distance;
        EXPECT_EQ(recording.calls().back(), "UpdateAllCompo()") << c.distance;
    }
}

TEST_F(DistanceEntry, ValuesThatAreNoRangeAreRuledOutAndNoValueIsKept)
{
    gdcrec::Recording recording(distanceShape({{1, "-"}, {2, "Sn <= 4"}, {3, "court"}}));
    type("2000");
    EXPECT_EQ(entry.ApplyRules(), TRUE);
    EXPECT_EQ(recording.only({"AddRules"}), "AddRules(30:3/1/9)");
}

TEST_F(DistanceEntry, ADistanceNoValueHoldsChangesNoRuleAndSaysWhyWhenTheChoiceRefusesIt)
{
    MessageBoxRecorder boxes;
    {
        gdcrec::Recording recording(distanceShape(kTwoRanges, 2));
        type("9000");
        EXPECT_EQ(entry.ApplyRules(), TRUE);
        EXPECT_EQ(recording.only({"RemoveRules", "AddRules", "UpdateAllCompo"}), "");
    }
    ASSERT_EQ(boxes.boxes().size(), 1u);
    CString refused, caption;
    refused.LoadString(1066);
    caption.LoadString(1062);
    ASSERT_FALSE(refused.IsEmpty());
    EXPECT_EQ(boxes.boxes()[0].text, std::string(refused) + "Sn <= 4\n4 < Sn <= 8\n");
    EXPECT_EQ(boxes.boxes()[0].caption, std::string(caption));
    EXPECT_EQ(boxes.boxes()[0].type, UINT(MB_OK | MB_ICONSTOP));
    EXPECT_EQ(choicesApplied, 0);
}

TEST_F(DistanceEntry, AnEmptyEntryChangesNothing)
{
    gdcrec::Recording recording(distanceShape(kTwoRanges));
    type("");
    EXPECT_EQ(entry.ApplyRules(), TRUE);
    EXPECT_TRUE(recording.calls().empty());
}

TEST_F(DistanceEntry, TheCurrentValueMustHoldTheDistance)
{
    const struct {
        WORD current;  // 0: the choice guide cannot say
        const char* distance;
        BOOL admitted;
        size_t boxes;
    } cases[] = {
        {1, "4000", TRUE, 0},   // "Sn <= 4" holds 4 m
        {2, "4000", FALSE, 1},  // "4 < Sn <= 8" does not
        {3, "4000", TRUE, 0},   // "-": nothing chosen yet
        {4, "4000", FALSE, 0},  // a value that is no range: refused without a word
        {9, "4000", TRUE, 0},   // a value the list does not hold counts as "-"
        {0, "4000", FALSE, 0},
    };
    for (const auto& c : cases) {
        MessageBoxRecorder boxes;
        gdcrec::Recording recording(distanceShape({{1, "Sn <= 4"}, {2, "4 < Sn <= 8"}, {3, "-"}, {4, "loin"}}, c.current));
        type(c.distance);
        EXPECT_EQ(entry.CheckCurrentValue(TRUE), c.admitted) << "current " << c.current;
        EXPECT_EQ(boxes.boxes().size(), c.boxes) << "current " << c.current;
        EXPECT_EQ(entry.CurrentValueIsSet(), c.current == 1 || c.current == 2 || c.current == 4) << c.current;
    }
}

TEST_F(DistanceEntry, TheLargestDistanceAllowedIsTheHighestEndInMillimetres)
{
    const struct {
        std::vector<std::pair<WORD, std::string>> values;
        const char* max;
    } cases[] = {
        {kTwoRanges, "8000"},
        {{{1, "Sn <= 4"}, {2, "4 < Sn < 8"}}, "7999"},
        {{{1, "Sn <= 0,8"}, {2, "loin"}, {3, "-"}}, "800"},  // what is no range counts for no maximum
        {{{1, "Sn > 10"}}, "214748364"},                     // no high end: cut to nine characters
        {{}, "0"},
    };
    for (const auto& c : cases) {
        gdcrec::Recording recording(distanceShape(c.values));
        EXPECT_EQ(std::string(entry.GetMaxAllowed()), c.max);
    }
    gdcrec::Recording recording(distanceShape(kTwoRanges));
    EXPECT_EQ(std::string(entry.GetValueList()), "Sn <= 4\n4 < Sn <= 8\n");
}

TEST_F(DistanceEntry, OnlyDigitsPointAndBackspaceAreTyped)
{
    UINT type = 0;
    const UINT before = win32BeepCount(&type);
    for (char c : std::string("4a0.5x"))
        entry.SendMessage(WM_CHAR, WPARAM(c), 0);
    CString text;
    entry.GetWindowText(text);
    EXPECT_EQ(std::string(text), "40.5");
    EXPECT_EQ(win32BeepCount(&type), before + 2);
    EXPECT_EQ(type, 0xFFFFFFFFu);
    entry.SendMessage(WM_CHAR, '\b', 0);
    entry.GetWindowText(text);
    EXPECT_EQ(std::string(text), "40.");
    EXPECT_EQ(win32BeepCount(nullptr), before + 2);
}

TEST_F(DistanceEntry, SetValueWritesAWholeNumberOfAtMostTenCharacters)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{8000, "8000"}, {2.5, "2"}, {12345678901234.0, "1234567890"}, {0, "0"}};
    for (const auto& c : cases) {
        entry.SetValue(c.value);
        CString text;
        entry.GetWindowText(text);
        EXPECT_EQ(std::string(text), c.text);
    }
    entry.Clear();
    EXPECT_FALSE(entry.HasText());
    EXPECT_EQ(entry.GetValue(), 0);
}

TEST_F(DistanceEntry, LosingTheFocusAppliesTheRulesOnlyWhenShown)
{
    for (BOOL shown : {FALSE, TRUE}) {
        gdcrec::Recording recording(distanceShape(kTwoRanges));
        entry.Show(shown);
        type("4000");
        entry.SendMessage(WM_KILLFOCUS, 0, 0);
        EXPECT_EQ(recording.only({"AddRules"}), shown ? "AddRules(30:2/1/9)" : "") << "shown " << shown;
    }
}

TEST(NumCombo, KeepsOneNumberInItsEditPart)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    CNumCombo combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(5, 5, 200, 150), &parent, 2000));
    const struct {
        const char* typed;
        int caret;
        const char* kept;
        int caretAfter;
    } cases[] = {
        {"[4.50 ; 0.50]  ***7", 19, "7", 1},  // a key typed after a candidate line stays alone
        {"12.5", 4, "12.5", 4},
        {"-0.5", 4, "-0.5", 4},
        {"12a", 3, "12", 2},                   // a letter typed at the end goes
        {"1a23", 2, "123", 1},                 // and one typed inside
        {"[4.50 ; 0.50]  x", 16, "", 0},
    };
    for (const auto& c : cases) {
        combo.AddString("[1.00 ; 2.00]  ");
        combo.SetWindowText(c.typed);
        combo.SetEditSel(c.caret, c.caret);
        EXPECT_EQ(combo.FilterText(), TRUE);
        CString text;
        combo.GetWindowText(text);
        EXPECT_EQ(std::string(text), c.kept) << c.typed;
        EXPECT_EQ(int(LOWORD(combo.GetEditSel())), c.caretAfter) << c.typed;
        EXPECT_EQ(combo.GetCount(), 0) << c.typed;
        BOOL empty = FALSE;
        EXPECT_EQ(combo.GetValue(empty), std::atof(c.kept)) << c.typed;
        EXPECT_EQ(empty, *c.kept == '\0') << c.typed;
    }
    parent.DestroyWindow();
}
