// The monitor action library: its table of names, the shapes of its results, the engine's
// variables and the grammar's arrays, the tool and feedback actions and the view actions.
#include "action_caller.h"
#include "view_fixture.h"

#include "dlgwatch_testhost/manifest.h"
#include "dlgwatch_testhost/test_host.h"

#include <set>

namespace {

using frameworktest::callAction;
using frameworktest::cell;

TEST(MonitorActionTableTest, TheNamesComeInTheirOrderWithTheCountsTheProgramsGrammarDeclares) {
    const NameTable& table = MonitorFrameNames();
    // The library's 122 names and the one that traces an event no rule takes.
    ASSERT_EQ(table.count, 123u);
    EXPECT_STREQ(table.entries[0].name, "__Initialise");
    EXPECT_STREQ(table.entries[42].name, "Zoom");
    EXPECT_STREQ(table.entries[86].name, "CreerVariableVoid");
    EXPECT_STREQ(table.entries[121].name, "AjouterSeparateurOutilEnBas");
    EXPECT_STREQ(table.entries[122].name, "EvenementIgnore");
    std::set<std::string> names;
    for (size_t i = 0; i < table.count; ++i) {
        EXPECT_NE(table.entries[i].function, nullptr) << table.entries[i].name;
        EXPECT_TRUE(names.insert(table.entries[i].name).second) << table.entries[i].name;
    }
    EXPECT_NE(FindNamedFunction(table, "AjouterSeparateurOutilEnBas"), nullptr);
    EXPECT_EQ(FindNamedFunction(table, "__ActivationOutilSecours"), nullptr);
    EXPECT_EQ(FindNamedFunction(table, "zoom"), nullptr);
    // The program's grammar declares each name with its count and how it is called: a tool
    // callback's entry has the tool-callback form and gets the device context on top of its
    // grammar words (none of these serves an end slot).
    const auto declared = dlgwatch_testhost::readManifest(PROGRAM_MANIFEST);
    ASSERT_GT(declared.size(), 400u);
    int callbacks = 0;
    for (size_t i = 0; i < table.count; ++i) {
        const NamedFunction& entry = table.entries[i];
        auto found = declared.find(entry.name);
        if (found == declared.end()) continue;
        const bool callback = found->second.role != dlgwatch_testhost::Role::Action;
        callbacks += callback ? 1 : 0;
        EXPECT_EQ(entry.form, callback ? NameForm::ToolCallback : NameForm::Action) << entry.name;
        EXPECT_EQ(found->second.arguments + (callback ? 1 : 0), entry.argumentCount) << entry.name;
    }
    EXPECT_EQ(callbacks, 1) << "BoiteDynamique";
}

class MonitorActionsTest : public frameworktest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        win32SetCommonDialogHook(cancelDialog);
        view = openView();
        ASSERT_NE(view, nullptr);
        setClientSize(view, 400, 300);
    }
    void TearDown() override {
        win32SetCommonDialogHook(nullptr);
        ViewTest::TearDown();
    }
    static void cancelDialog(HWND dialog, UINT, void*) { win32AnswerCommonDialog(dialog, NULL, FALSE); }
    CBaoViewMoniteur* view = nullptr;
};

TEST_F(MonitorActionsTest, EveryNameTakesNullCellsAndAnswersTheStatusRecord) {
    const NameTable& table = MonitorFrameNames();
    for (size_t i = 0; i < table.count; ++i) {
        const NamedFunction& entry = table.entries[i];
        std::string name = entry.name;
        // These would end the test's document or frame.
        if (name == "Fermer" || name == "CreerFenetrePrincipale" || name == "FinMenuSansDoc") continue;
        ActionStatus* record = callAction(entry, {});
        EXPECT_EQ(record, GetActionStatus()) << name;
        // The arrays belong to the grammar, which deletes them.
        if (name.rfind("CreerTab", 0) == 0) callAction(("DetruireTab" + name.substr(8)).c_str(), {record->value});
    }
    EXPECT_NE(frame->MDIGetActive(), nullptr);
}

TEST_F(MonitorActionsTest, ValuesLeaveWordZeroAndTheEnginesVariablesAreMadeByTheirTypes) {
    dlgwatch_testhost::TestHost host;
    CMoniteur* monitor = host.createMonitor(VIEW_GRAMMAR);
    ASSERT_NE(monitor, nullptr);
    MO_ActiveMoniteur(monitor);
    ActionStatus* record = GetActionStatus();
    // A failure, then a value: word 0 stays 0.
    WORD zero = 0;
    callAction("CopierVariableVoid", {0, 0, 0});
    EXPECT_EQ(record->result, 0);
    record = callAction("CreerVariableStr", {cell(&zero)});
    EXPECT_EQ(record->result, 0);
    EXPECT_EQ(record->hasValue, 1);
    EXPECT_EQ(record->value, 0);
    WORD size = 12;
    record = callAction("CreerVariableStr", {cell(&size)});
    auto* text = reinterpret_cast<char*>(record->value);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text, 12), std::string(12, '\0'));
    // Int and Long make variables of the same kind, which copy into each other.
    auto* i = reinterpret_cast<LONG*>(callAction("CreerVariableInt")->value);
    auto* l = reinterpret_cast<LONG*>(callAction("CreerVariableLong")->value);
    ASSERT_NE(i, nullptr);
    ASSERT_NE(l, nullptr);
    *i = -70000;
    EXPECT_EQ(callAction("CopierVariableEx", {cell(l), cell(i)})->result, 1);
    EXPECT_EQ(*l, -70000);
    EXPECT_EQ(callAction("ComparerVariableEx", {cell(l), cell(i)})->result, 1);
    WORD four = 4;
    EXPECT_EQ(callAction("ComparerVariableVoid", {cell(l), cell(i), cell(&four)})->result, 1);
    EXPECT_EQ(callAction("ComparerVariableVoid", {cell(l), cell(i), 0})->result, 0);
    EXPECT_EQ(callAction("DetruireVariable", {cell(l)})->result, 1);
    EXPECT_EQ(callAction("DetruireVariable", {cell(l)})->result, 0);
    EXPECT_EQ(GetActionStatus()->hasValue, 0);
    MO_DetruireMoniteur(monitor);
}

TEST_F(MonitorActionsTest, ArraysAreMadeEmptiedAndDeleted) {
    auto* words = reinterpret_cast<CWordArray*>(callAction("CreerTabWord")->value);
    auto* texts = reinterpret_cast<CStringArray*>(callAction("CreerTabString")->value);
    auto* dwords = reinterpret_cast<CDWordArray*>(callAction("CreerTabDWord")->value);
    ASSERT_TRUE(words && texts && dwords);
    words->Add(3);
    texts->Add("x");
    dwords->Add(0xFFFFFFFF);
    callAction("InitTabWord", {cell(words)});
    callAction("InitTabString", {cell(texts)});
    callAction("InitTabDWord", {cell(dwords)});
    EXPECT_EQ(words->GetSize() + texts->GetSize() + dwords->GetSize(), 0);
    EXPECT_EQ(callAction("DetruireTabWord", {cell(words)})->result, 1);
    EXPECT_EQ(callAction("DetruireTabString", {cell(texts)})->result, 1);
    EXPECT_EQ(callAction("DetruireTabDWord", {cell(dwords)})->result, 1);
    EXPECT_EQ(callAction("DetruireTabString", {0})->result, 1);
}

TEST_F(MonitorActionsTest, ZoomNormalisesTheGrammarsCornersAndGridActionsReachTheDocument) {
    LONG x1 = 100, y1 = 0, x2 = 0, y2 = 50;
    EXPECT_EQ(callAction("Zoom", {cell(&x1), cell(&y1), cell(&x2), cell(&y2)})->result, 1);
    EXPECT_EQ((std::vector<LONG>{x1, y1, x2, y2}), (std::vector<LONG>{0, 50, 100, 0}));
    ASSERT_EQ(view->GetNombreEspaces(), 1);
    const EspaceVue& asked = view->GetEspace(1);
    EXPECT_EQ((std::vector<LONG>{asked.x, asked.y, asked.cx, asked.cy}), (std::vector<LONG>{0, 50, 100, -50}));
    EXPECT_EQ(callAction("IsCentPourCent")->result, 0);
    EXPECT_EQ(callAction("EspacePrecedentPresent")->result, 1);
    // Fitting the frame is for the whole document only.
    CRect before;
    view->GetParentFrame()->GetWindowRect(&before);
    callAction("AjusterFenetre");
    CRect after;
    view->GetParentFrame()->GetWindowRect(&after);
    EXPECT_EQ(before, after);
    EXPECT_EQ(callAction("EspacePrecedent")->result, 1);
    EXPECT_EQ(callAction("IsCentPourCent")->result, 1);
    LONG gx = 40, gy = 25;
    callAction("SetGrille", {cell(&gx), cell(&gy)});
    EXPECT_EQ(documentOf(view)->GetPasGrilleX(), 40);
    WORD on = 1;
    callAction("SetGrilleVisible", {cell(&on)});
    EXPECT_EQ(callAction("GetGrilleVisible")->result, 1);
    EXPECT_EQ(callAction("GetAxesVisibles")->result, 0);
    short pixels = 10, logical = 0;
    callAction("GetPixelSize", {cell(&pixels), cell(&logical)});
    EXPECT_GT(logical, 10);
    // Without a document the getters leave the variables and the tests answer false.
    view->GetParentFrame()->DestroyWindow();
    LONG a = 7, b = 8;
    EXPECT_EQ(callAction("GetGrille", {cell(&a), cell(&b)})->result, 1);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 8);
    EXPECT_EQ(callAction("GetGrilleVisible")->result, 0);
    EXPECT_EQ(callAction("EspacePrecedent")->result, 0);
}

TEST_F(MonitorActionsTest, TheEventsCoordinatesAndTheCursorClip) {
    *BaoGetX1() = 10;
    *BaoGetY1() = -20;
    *BaoGetX2() = 30;
    *BaoGetY2() = 70000;
    LONG a = 0, b = 0, c = 0, d = 0;
    callAction("GetCoordBoite", {cell(&a), cell(&b), cell(&c), cell(&d)});
    EXPECT_EQ((std::vector<LONG>{a, b, c, d}), (std::vector<LONG>{10, -20, 30, 70000}));
    a = b = 0;
    callAction("GetCoordPoint", {cell(&a), cell(&b)});
    EXPECT_EQ((std::vector<LONG>{a, b}), (std::vector<LONG>{10, -20}));
    // Clipping on a view not engaged: clipped to the work rectangle and one move posted.
    win32PumpMessages();
    WORD on = 1;
    callAction("ClipCurseur", {cell(&on)});
    EXPECT_TRUE(view->GetCurseurBloque());
    RECT clip;
    ::GetClipCursor(&clip);
    EXPECT_LT(clip.right - clip.left, ::GetSystemMetrics(SM_CXSCREEN));
    MSG move;
    int moves = 0;
    while (::PeekMessage(&move, view->GetSafeHwnd(), WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) ++moves;
    EXPECT_EQ(moves, 1);
    WORD off = 0;
    callAction("ClipCurseur", {cell(&off)});
    EXPECT_FALSE(view->GetCurseurBloque());
    ::GetClipCursor(&clip);
    EXPECT_EQ(clip.right - clip.left, ::GetSystemMetrics(SM_CXSCREEN));
}

} // namespace
