// The main frame's own names: the table in its order, each name resolved by the main frame
// and called with and without an active project frame, and what the main ones do.
#include "split_frame_fixture.h"

#include "framework/main_frame.h"

#include <cstring>
#include <set>

namespace {

const NamedFunction* entry(const char* name) {
    const NameTable& table = framework::MainFrameNames();
    for (size_t i = 0; i < table.count; ++i)
        if (std::strcmp(table.entries[i].name, name) == 0) return &table.entries[i];
    return nullptr;
}

ActionStatus* call(const NamedFunction& e, std::vector<MonitorCell> cells) {
    cells.resize(size_t(e.argumentCount), 0);
    const MonitorCell* c = cells.data();
    switch (e.argumentCount) {
    case 0: return reinterpret_cast<MonitorActionFn<0>>(e.function)();
    case 1: return reinterpret_cast<MonitorActionFn<1>>(e.function)(c[0]);
    case 2: return reinterpret_cast<MonitorActionFn<2>>(e.function)(c[0], c[1]);
    case 3: return reinterpret_cast<MonitorActionFn<3>>(e.function)(c[0], c[1], c[2]);
    default: return nullptr;
    }
}

ActionStatus* call(const char* name, std::vector<MonitorCell> cells = {}) {
    const NamedFunction* e = entry(name);
    EXPECT_NE(e, nullptr) << name;
    return e ? call(*e, std::move(cells)) : nullptr;
}

template <class T> MonitorCell cell(T* address) { return reinterpret_cast<MonitorCell>(address); }

// Names that open a modal dialog of their own whatever the arguments.
const std::set<std::string> modal = {"ApminDlgParamAutoSave"};

class ApminNamesTest : public frameworktest::SplitFrameTest {
protected:
    // Every name with null arguments: none may fail to return its record.
    void callAll() {
        const NameTable& table = framework::MainFrameNames();
        for (size_t i = 0; i < table.count; ++i) {
            if (modal.count(table.entries[i].name)) continue;
            EXPECT_EQ(call(table.entries[i], {}), GetActionStatus()) << table.entries[i].name;
        }
    }
};

TEST_F(ApminNamesTest, EightyOneNamesInOrderResolvedByTheMainFrame) {
    const NameTable& table = framework::MainFrameNames();
    ASSERT_EQ(table.count, 81u);
    EXPECT_STREQ(table.entries[0].name, "ApminFocusMagasin");
    EXPECT_STREQ(table.entries[36].name, "SetFactorWmf");
    EXPECT_STREQ(table.entries[68].name, "GetNomOuvrirDefaultDir");
    EXPECT_STREQ(table.entries[80].name, "ApminDisableChiffrage");
    std::set<std::string> names;
    for (size_t i = 0; i < table.count; ++i) {
        names.insert(table.entries[i].name);
        EXPECT_EQ(frame->GetAction(table.entries[i].name), table.entries[i].function) << table.entries[i].name;
    }
    EXPECT_EQ(names.size(), 81u);
}

TEST_F(ApminNamesTest, WithoutAnActiveFrame) {
    callAll();
    double factor = 0;
    EXPECT_EQ(call("SetFactorWmf", {cell(&factor)})->result, 1);
    EXPECT_EQ(factor, 20.0);
    factor = 0;
    EXPECT_EQ(call("SetFactorBmp", {cell(&factor)})->result, 1);
    EXPECT_EQ(factor, 20.0);
    EXPECT_EQ(call("SetFactorBmp", {})->result, 0);
    EXPECT_EQ(call("ApminAfficherMenuContextuel")->result, 0);
    EXPECT_EQ(call("ApminCatalogueAdditionnel")->result, 0);
    // A value keeps word 0 of the failed action before it.
    ActionStatus* status = call("ApminGetDefaultGraphisme", {0});
    EXPECT_EQ(status->result, 0);
    EXPECT_EQ(status->hasValue, 1);
    EXPECT_EQ(status->value, 0);
    LONG page = 7;
    EXPECT_EQ(call("ApminGetPageCourante", {cell(&page)})->result, 1);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(call("ApminGetPageCourante", {0})->result, 0);
    LONG layers = 0;
    EXPECT_EQ(call("ApminGetCalques", {cell(&layers)})->result, 1);
    EXPECT_EQ(layers, -1);
}

TEST_F(ApminNamesTest, WithAnActiveFrameAndItsPages) {
    CSplitFrame* split = openFrame();
    ASSERT_NE(split, nullptr);
    callAll();
    CWorkingView* working = split->GetWorkingView();
    ASSERT_NE(working, nullptr);
    LONG mode = 3;
    call("ApminInitIhm", {cell(&mode)});
    EXPECT_EQ(split->m_nMode, 3);
    call("ApminSwitchModeRefs", {});
    EXPECT_EQ(working->GetPageCourante(), working->GetView(1));
    EXPECT_EQ(call("ApminCanGraf")->result, 0);
    call("ApminSwitchModeFaceAvant", {});
    EXPECT_EQ(call("ApminCanGraf")->result, 1);
    LONG page = 0;
    EXPECT_EQ(call("ApminGetPageCourante", {cell(&page)})->result, 1);
    EXPECT_EQ(page, static_cast<CDezorodoView*>(working->GetView(0))->GetPage());
    MonitorCell selection = 0;
    EXPECT_EQ(call("ApminGetSelectionObjet", {cell(&selection), 0})->result, 1);
    EXPECT_EQ(selection, cell(split->GetSelection()));
    LONG flag = 1;
    // The owner must be a monitor view when the flag is set.
    split->GetSelection()->SetOwner(working->GetView(0), 0);
    EXPECT_EQ(call("ApminGetSelectionObjet", {cell(&selection), cell(&flag)})->result, 1);
    split->GetSelection()->SetOwner(split, 0);
    EXPECT_EQ(call("ApminGetSelectionObjet", {cell(&selection), cell(&flag)})->result, 0);
    LONG on = 1, minutes = 1;
    call("ApminActiveAutoSave", {cell(&on), cell(&minutes)});
    EXPECT_NE(split->m_nTimerSauvegarde, 0u);
    app.evenements();
    win32AdvanceClock(60000);
    win32PumpMessages();
    std::vector<LONG> events = app.evenements();
    EXPECT_NE(std::find(events.begin(), events.end(), 5123), events.end());
    LONG mask = 0, cls = 5;
    EXPECT_EQ(call("ApminGetSelectionCaps", {cell(&mask), cell(&cls)})->result, 1);
    // The automatic-save settings come from the profile when not integrated... but the
    // framework application is not this test's: without one the action fails.
    EXPECT_EQ(call("ApminGetParamAutoSave", {cell(&on), cell(&minutes)})->result, 0);
    EXPECT_EQ(call("ApminAfficherMenuContextuel")->result, 0);
}

} // namespace
