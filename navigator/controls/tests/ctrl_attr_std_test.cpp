// The standard-attribute inputs in a test dialog that answers the attribute values: the
// form each settings section gives, the label with its unit, the rows and the alignment
// right of the widest label, the values read back as text, and clearing.
#include "cnavi/ctrl_attr_std.h"

#include <busplan/scratch_folder.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace cnavi;

namespace {

// The dialog that holds the inputs and knows each attribute's values.
class ValuesDialog : public CWnd, public IStdAttrValues {
public:
    std::map<int, std::vector<std::string>> values;
    int GetStdValueCount(int attributeIndex) override { return int(values[attributeIndex].size()); }
    CString GetStdValueText(int attributeIndex, int index) override
    {
        return values[attributeIndex].at(size_t(index)).c_str();
    }
};

const char* const kSettings =
    "[SECTION]\nFORME=COMBO\nCU=Cuivre\nAL=Aluminium\nAG=Cuivre\n"
    "[LONGUEUR]\nFORME=EDIT\n"
    "[BLINDE]\nFORME=CHECK\n"
    "[MINUSCULE]\nFORME=Combo\n"
    "[SANSFORME]\nCU=Cuivre\n"
    "[AUTRE]\nFORME=LIST\n";

class CtrlAttrStd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ini = (scratch.path() / "cnavi.ini").string();
        std::ofstream(ini) << kSettings;
        ASSERT_TRUE(dialog.CreateEx(0, nullptr, "Tableau", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
        dialog.values[2] = {"CU", "AL", "AG", "FE"};
    }
    void TearDown() override { dialog.DestroyWindow(); }

    std::unique_ptr<CCtrlAttrStd> make(const char* section, int row, const char* label = "Conducteur", const char* unit = "",
                                       int index = 2)
    {
        auto input = std::make_unique<CCtrlAttrStd>(ini.c_str(), section, label, unit, index, 16);
        input->CreateControls(&dialog, row);
        return input;
    }
    CRect clientRect(CWnd* control) const
    {
        CRect rect;
        control->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        return rect;
    }

    CWinApp app{"Navigateur"};
    busplan::ScratchFolder scratch{"attrstd_"};
    std::string ini;
    ValuesDialog dialog;
};

TEST_F(CtrlAttrStd, TheSectionsFormChoosesTheInput)
{
    struct Case { const char* section; CCtrlAttrStd::Form form; BOOL created; const char* inputClass; };
    const Case cases[] = {
        {"SECTION", CCtrlAttrStd::kFormCombo, TRUE, "ComboBox"},
        {"LONGUEUR", CCtrlAttrStd::kFormEdit, TRUE, "Edit"},
        {"BLINDE", CCtrlAttrStd::kFormCheck, TRUE, "Button"},
        {"MINUSCULE", CCtrlAttrStd::kFormNone, FALSE, nullptr},  // the keyword's case counts
        {"SANSFORME", CCtrlAttrStd::kFormNone, FALSE, nullptr},
        {"AUTRE", CCtrlAttrStd::kFormNone, FALSE, nullptr},
    };
    int row = 0;
    for (const Case& c : cases) {
        CCtrlAttrStd input(ini.c_str(), c.section, "Conducteur", "", 2, 48);
        EXPECT_EQ(input.GetForm(), c.form) << c.section;
        EXPECT_EQ(input.CreateControls(&dialog, row++), c.created) << c.section;
        ASSERT_NE(input.GetLabelControl(), nullptr) << c.section << ": the label exists for every form";
        EXPECT_TRUE(::IsWindow(input.GetLabelControl()->GetSafeHwnd()));
        EXPECT_EQ(input.GetName(), CString(c.section));
        EXPECT_EQ(input.GetKind(), 48);
        CWnd* control = input.GetInputControl();
        if (!c.inputClass) {
            EXPECT_EQ(control, nullptr) << c.section;
            CString value = "inchange";
            EXPECT_FALSE(input.GetValue(value)) << c.section;
            EXPECT_EQ(value, "inchange");
            input.Clear();
            continue;
        }
        ASSERT_NE(control, nullptr) << c.section;
        char className[32] = {};
        ::GetClassName(control->GetSafeHwnd(), className, sizeof className);
        EXPECT_STRCASEEQ(className, c.inputClass) << c.section;
        EXPECT_TRUE(control->GetStyle() & WS_VISIBLE);
    }
}

TEST_F(CtrlAttrStd, TheLabelCarriesItsUnitBetweenParentheses)
{
    struct Case { const char* label; const char* unit; const char* shown; };
    const Case cases[] = {
        {"Section", "mm2", "Section ( mm2 )"},
        {"Section", "", "Section"},
    };
    for (const Case& c : cases) {
        auto input = make("LONGUEUR", 1, c.label, c.unit);
        CString text;
        input->GetLabelControl()->GetWindowText(text);
        EXPECT_EQ(text, c.shown);
    }
}

TEST_F(CtrlAttrStd, RowsStepBy28AndInputsAlignRightOfTheWidestLabel)
{
    auto shortLabel = make("LONGUEUR", 0, "L");
    auto longLabel = make("BLINDE", 3, "Une etiquette bien plus longue que l'autre");
    auto combo = make("SECTION", 5, "S");

    const CRect label = clientRect(longLabel->GetLabelControl());
    EXPECT_EQ(label.left, 5);
    EXPECT_EQ(label.top, 3 * 28 + 33);
    EXPECT_EQ(label.Height(), 20);
    EXPECT_GE(CCtrlAttrStd::LabelColumnWidth(), label.Width() - 5) << "the column is the widest label";

    const int comboHeight = clientRect(combo->GetInputControl()).Height();
    for (auto* input : {shortLabel.get(), longLabel.get(), combo.get()}) input->AlignControl();
    const int column = CCtrlAttrStd::LabelColumnWidth() + 10;
    struct Case { CCtrlAttrStd* input; int top; int height; };
    const Case cases[] = {{shortLabel.get(), 33, 20}, {longLabel.get(), 3 * 28 + 33, 20}, {combo.get(), 5 * 28 + 33, comboHeight}};
    for (const Case& c : cases) {
        int left = -1, top = -1, width = -1, height = -1;
        c.input->GetCtrlRect(left, top, width, height);
        EXPECT_EQ(left, column) << c.input->GetName();
        EXPECT_EQ(top, c.top) << c.input->GetName();
        EXPECT_EQ(width, 130) << c.input->GetName();
        EXPECT_EQ(height, c.height) << c.input->GetName() << ": aligning keeps the height";
    }

    // A later dialog with short labels still aligns as far right: the column only grows.
    const int widest = CCtrlAttrStd::LabelColumnWidth();
    auto later = make("LONGUEUR", 0, "X");
    later->AlignControl();
    EXPECT_EQ(CCtrlAttrStd::LabelColumnWidth(), widest);
    EXPECT_EQ(clientRect(later->GetInputControl()).left, widest + 10);

    // Without an input the rectangle's outputs stay as they were.
    auto none = make("SANSFORME", 6);
    int left = 7, top = 7, width = 7, height = 7;
    none->AlignControl();
    none->GetCtrlRect(left, top, width, height);
    EXPECT_EQ(left + top + width + height, 28);
}

TEST_F(CtrlAttrStd, TheComboShowsTheSectionsTextsAndAnswersTheCodes)
{
    auto input = make("SECTION", 0);
    auto* combo = static_cast<CComboBox*>(input->GetInputControl());
    ASSERT_EQ(combo->GetCount(), 4);
    const char* const shown[] = {"Cuivre", "Aluminium", "Cuivre", "FE"};  // FE has no text of its own
    for (int i = 0; i < 4; ++i) {
        CString text;
        combo->GetLBText(i, text);
        EXPECT_EQ(text, shown[i]) << i;
    }

    struct Case { const char* typed; BOOL hasValue; const char* value; };
    const Case cases[] = {
        {"Aluminium", TRUE, "AL"},
        {"Cuivre", TRUE, "CU"},   // two values share the text: the first wins
        {"FE", TRUE, "FE"},       // shown as itself, answered as itself
        {"cuivre", FALSE, ""},    // the text must be equal, case included
        {"Laiton", FALSE, ""},    // typed, not a value's text
        {"", FALSE, ""},
    };
    for (const Case& c : cases) {
        combo->SetWindowText(c.typed);
        CString value;
        EXPECT_EQ(input->GetValue(value), c.hasValue) << c.typed;
        if (c.hasValue) {
            EXPECT_EQ(value, c.value) << c.typed;
        }
    }

    combo->SetCurSel(1);
    CString value;
    EXPECT_TRUE(input->GetValue(value));
    EXPECT_EQ(value, "AL") << "a chosen entry";
    input->Clear();
    EXPECT_EQ(combo->GetCurSel(), CB_ERR);
    EXPECT_EQ(combo->GetWindowTextLength(), 0);
    EXPECT_FALSE(input->GetValue(value));
}

TEST_F(CtrlAttrStd, AParentWithoutValuesGivesAnEmptyCombo)
{
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0));
    CCtrlAttrStd input(ini.c_str(), "SECTION", "Section", "", 2, 16);
    EXPECT_TRUE(input.CreateControls(&plain, 0));
    EXPECT_EQ(static_cast<CComboBox*>(input.GetInputControl())->GetCount(), 0);
    plain.DestroyWindow();
}

TEST_F(CtrlAttrStd, TheEditAndTheCheckBoxAnswerTheirState)
{
    auto edit = make("LONGUEUR", 0);
    auto check = make("BLINDE", 1);
    auto* button = static_cast<CButton*>(check->GetInputControl());

    CString value;
    edit->GetInputControl()->SetWindowText("12,5");
    EXPECT_TRUE(edit->GetValue(value));
    EXPECT_EQ(value, "12,5");
    edit->Clear();
    EXPECT_FALSE(edit->GetValue(value));

    check->Clear();
    EXPECT_EQ(button->GetCheck(), BST_INDETERMINATE) << "clearing leaves the third state";
    struct Case { int state; BOOL hasValue; const char* value; };
    const Case cases[] = {{BST_CHECKED, TRUE, "Y"}, {BST_UNCHECKED, TRUE, "N"}, {BST_INDETERMINATE, FALSE, ""}};
    for (const Case& c : cases) {
        button->SetCheck(c.state);
        value.Empty();
        EXPECT_EQ(check->GetValue(value), c.hasValue) << c.state;
        EXPECT_EQ(value, c.value) << c.state;
    }

    // The user's clicks walk the three states (on the aligned box: it is made 0 wide).
    check->AlignControl();
    button->SetCheck(BST_INDETERMINATE);
    button->SendMessage(BM_CLICK);
    EXPECT_EQ(button->GetCheck(), BST_UNCHECKED);
    button->SendMessage(BM_CLICK);
    EXPECT_EQ(button->GetCheck(), BST_CHECKED);
}

TEST_F(CtrlAttrStd, DestroyingTheInputRemovesItsWindows)
{
    auto input = make("SECTION", 0);
    const HWND label = input->GetLabelControl()->GetSafeHwnd();
    const HWND combo = input->GetInputControl()->GetSafeHwnd();
    input.reset();
    EXPECT_FALSE(::IsWindow(label));
    EXPECT_FALSE(::IsWindow(combo));
}

} // namespace
