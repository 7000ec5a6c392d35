// Name tables, the status record and the hook setters of the monitor's names.
#include "framework/named_functions.h"

#include <gtest/gtest.h>

namespace {

ActionStatus* premiere() { return ActionReussie(); }
ActionStatus* seconde() { return ActionEchouee(); }

const NamedFunction entries[] = {
    {"Ouvrir", AsNamedFunction<0>(premiere), 0},
    {"ouvrir", AsNamedFunction<0>(seconde), 0},
    {"Ouvrir", AsNamedFunction<0>(seconde), 0},
};
const NameTable table = {entries, std::size(entries)};

TEST(NameTable, FirstExactNameWinsWithCase) {
    struct Case {
        const char* name;
        FARPROC expected;
    } cases[] = {
        {"Ouvrir", AsNamedFunction<0>(premiere)},
        {"ouvrir", AsNamedFunction<0>(seconde)},
        {"OUVRIR", nullptr},
        {"Ouvri", nullptr},
        {"Ouvrirs", nullptr},
        {"", nullptr},
        {nullptr, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(FindNamedFunction(table, c.name), c.expected) << (c.name ? c.name : "null");
}

class StatusRecordTest : public ::testing::Test {
protected:
    void TearDown() override { OublierActionStatus(); }
    ActionStatus engine{7, 7, 7};
};

TEST_F(StatusRecordTest, InitialiseTakesTheEngineRecordAndAnswersSuccessInIt) {
    ActionStatus* answer = BaoInitialise(reinterpret_cast<MonitorCell>(&engine));
    EXPECT_EQ(answer, &engine);
    EXPECT_EQ(engine.result, 1);
    EXPECT_EQ(engine.hasValue, 0);
    EXPECT_EQ(GetActionStatus(), &engine);
}

TEST_F(StatusRecordTest, CallsBeforeInitialiseWriteTheFrameworksOwnRecord) {
    ActionStatus* own = GetActionStatus();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(ActionValeur(42), own);
    EXPECT_EQ(own->value, 42);
    // A null record handed to "__Initialise" leaves the framework's own in place.
    EXPECT_EQ(BaoInitialise(0), own);
}

TEST_F(StatusRecordTest, WordsOfEachForm) {
    BaoInitialise(reinterpret_cast<MonitorCell>(&engine));
    ActionEchouee();
    EXPECT_EQ(engine.result, 0);
    EXPECT_EQ(engine.hasValue, 0);
    // A value after a failure leaves word 0 at 0; the value is pointer-sized.
    MonitorCell address = reinterpret_cast<MonitorCell>(&engine);
    ActionValeur(address);
    EXPECT_EQ(engine.result, 0);
    EXPECT_EQ(engine.hasValue, 1);
    EXPECT_EQ(engine.value, address);
    ActionReussie();
    EXPECT_EQ(engine.result, 1);
    EXPECT_EQ(engine.hasValue, 0);
    ActionValeur(-5);
    EXPECT_EQ(engine.result, 1);
    EXPECT_EQ(engine.value, -5);
}

ActionStatus* hookA(MonitorCell) { return GetActionStatus(); }

TEST(MonitorFrameNames, EachSetterFillsItsOwnHook) {
    MonitorDocumentHooks& hooks = GetMonitorDocumentHooks();
    MonitorDocumentHooks saved = hooks;
    const char* names[] = {"SetPaint", "SetCreate", "SetDelete", "SetActivate", "SetNew",
                           "SetOpen", "SetSave", "SetClose", "SetSerialize", "SetIsClipboardEmpty"};
    auto slots = [&] {
        return std::vector<FARPROC>{
            reinterpret_cast<FARPROC>(hooks.paint),   reinterpret_cast<FARPROC>(hooks.create),
            reinterpret_cast<FARPROC>(hooks.destroy), reinterpret_cast<FARPROC>(hooks.activate),
            reinterpret_cast<FARPROC>(hooks.newDocument), reinterpret_cast<FARPROC>(hooks.open),
            reinterpret_cast<FARPROC>(hooks.save),    reinterpret_cast<FARPROC>(hooks.close),
            reinterpret_cast<FARPROC>(hooks.serialize), reinterpret_cast<FARPROC>(hooks.isClipboardEmpty)};
    };
    for (size_t i = 0; i < std::size(names); ++i) {
        hooks = {};
        auto setter = reinterpret_cast<MonitorActionFn<1>>(FindNamedFunction(MonitorFrameNames(), names[i]));
        ASSERT_NE(setter, nullptr) << names[i];
        ActionStatus* record = setter(reinterpret_cast<MonitorCell>(hookA));
        EXPECT_EQ(record->result, 1);
        std::vector<FARPROC> filled = slots();
        for (size_t j = 0; j < filled.size(); ++j)
            EXPECT_EQ(filled[j], j == i ? reinterpret_cast<FARPROC>(hookA) : nullptr) << names[i] << " slot " << j;
    }
    EXPECT_NE(FindNamedFunction(MonitorFrameNames(), "__Initialise"), nullptr);
    hooks = saved;
}

} // namespace
