// The interpreter against the test host: grammars written cell by cell, fed scripted
// events and action results, judged by the host's call log.
#include "monitor.h"
#include "monitor_fixture.h"

using namespace grammar_bytes;
using namespace dlgwatch_testhost;
using Names = std::vector<std::string>;
using dlgwatch_tests::messageBoxes;

namespace {

// Actions A to H (no arguments), then SET and USE (one argument each).
enum : uint16_t { A, B, C, D, E, F, G, H, SET, USE };

Grammar withRules(std::vector<Rule> rules)
{
    Grammar g;
    g.rules = std::move(rules);
    for (const char* n : {"A", "B", "C", "D", "E", "F", "G", "H"}) g.actions.push_back({n, 0});
    g.actions.push_back({"SET", 0});
    g.actions.push_back({"USE", 1});
    g.globals = 2;
    g.constantKinds = {0, 0};
    g.strings = {"", "Bonjour"};
    g.setMembers = {3, 4, 5};
    g.setStarts = {0, 2, 3};
    Tool plain;
    plain.kind = 1;
    plain.slots = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    g.tools = {plain, plain};
    return g;
}

Rule start(std::vector<Cell> cells) { return {"start", std::move(cells)}; }
Rule noGlobal() { return {"", {}, 0, 0, true}; }
Rule rule(std::string name, std::vector<Cell> cells, uint16_t parameters = 0, uint16_t locals = 0)
{
    return {std::move(name), std::move(cells), parameters, locals};
}

struct RunCase {
    const char* what;
    std::vector<Rule> rules;
    std::vector<WORD> events;
    std::vector<std::pair<std::string, std::vector<ScriptedResult>>> scripts;
    Names expected;
};

class InterpreterTest : public dlgwatch_tests::MonitorTest {
protected:
    void hostNames()
    {
        host.addNames({{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}, {"E", 0}, {"F", 0}, {"G", 0}, {"H", 0},
                       {"SET", 0}, {"USE", 1}});
    }
};

} // namespace

TEST_F(InterpreterTest, RunsRulesAsTheirCellsSay)
{
    const char end = ';';
    const std::vector<RunCase> cases = {
        {"an expected input, then an action",
         {start({in(100), act(A), p(end)}), noGlobal()}, {100}, {}, {"A"}},
        {"a block takes the alternative whose input came, and goes on after it",
         {start({p('{'), in(1), act(A), p('+'), in(2), act(B), p('}'), act(C), p(end)}), noGlobal()}, {2}, {},
         {"B", "C"}},
        {"a command loop tries its alternatives in order for every input",
         {start({p('*'), p('{'), in(1), act(A), p('+'), in(2), act(B), p('+'), in(3), act(C), p('}'), p(end)}),
          noGlobal()},
         {3, 1, 2, 3, 2}, {}, {"C", "A", "B", "C", "B"}},
        {"an alternative that does not begin with an input runs in its turn",
         {start({p('{'), in(1), act(A), p('+'), kw(kRien), act(B), p('+'), in(2), act(C), p('}'), in(2), act(D),
                 p(end)}),
          noGlobal()},
         {2}, {}, {"B", "D"}},
        {"an inner block that no input takes is false, and the outer block goes on",
         {start({p('{'), p('{'), in(1), act(A), p('+'), in(2), act(B), p('}'), p('+'), in(3), act(C), p('}'),
                 p(end)}),
          noGlobal()},
         {3}, {}, {"C"}},
        {"a star loop runs until a return",
         {start({p('*'), p('{'), in(1), act(A), p('+'), in(2), kw(kRetour), p('}'), p(end)}), noGlobal()},
         {1, 1, 2}, {}, {"A", "A"}},
        {"a star loop whose cell fails makes the rule an error: the caller goes no further",
         {start({call(2), act(B), p(end)}), noGlobal(), rule("r", {p('*'), in(1), p(end)})}, {1, 5}, {}, {}},
        {"%etoiletrue whose cell fails is true",
         {start({call(2), act(B), p(end)}), noGlobal(), rule("r", {kw(kEtoileTrue), in(1), p(end)})}, {1, 5}, {},
         {"B"}},
        {"%back restarts the current rule once",
         {start({call(2), act(C), p(end)}), noGlobal(),
          rule("r", {p('{'), in(1), act(A), kw(kBack), p('+'), in(2), act(B), p('}'), p(end)})},
         {1, 2}, {}, {"A", "B", "C"}},
        {"%repete restarts the current rule once",
         {start({call(2), act(C), p(end)}), noGlobal(),
          rule("r", {p('{'), in(1), act(A), kw(kRepete), p('+'), in(2), act(B), p('}'), p(end)})},
         {1, 2}, {}, {"A", "B", "C"}},
        {"%back 2 restarts the rule two levels up",
         {start({call(2), act(E), p(end)}), noGlobal(), rule("two", {in(1), act(A), call(3), p(end)}),
          rule("three", {p('{'), in(2), act(B), kw(kBack), num(2), p('+'), in(3), act(C), p('}'), p(end)})},
         {1, 2, 1, 3}, {}, {"A", "B", "A", "C", "E"}},
        {"%back 0 counts as 1",
         {start({call(2), act(C), p(end)}), noGlobal(),
          rule("r", {p('{'), in(1), act(A), kw(kBack), num(0), p('+'), in(2), act(B), p('}'), p(end)})},
         {1, 2}, {}, {"A", "B", "C"}},
        {"a back past the start rule ends the run",
         {start({in(1), act(A), kw(kBack), num(5), p(end)}), noGlobal()}, {1, 1}, {}, {"A"}},
        {"a failed sequence gives its inputs back in order before the host is asked again",
         {start({p('{'), seq(3), in(1), in(2), in(3), act(A), p('+'), in(1), act(B), p('}'), in(9), act(C), in(4),
                 act(D), p(end)}),
          noGlobal()},
         {1, 9, 4}, {}, {"B", "C", "D"}},
        {"a matched sequence runs its action",
         {start({seq(2), in(1), in(2), act(A), p(end)}), noGlobal()}, {1, 2}, {}, {"A"}},
        {"an unexpected input runs the global rule; its tool is saved and restored",
         {start({tool(0), in(1), act(A), p(end)}), rule("global", {in(50), tool(1), act(G), p(end)})}, {50, 1}, {},
         {"__DesactiveOutil", "__ActiveOutil", "__SauvegardeOutil", "__ActiveOutil", "G", "__DesactiveOutil",
          "__RestaureOutil", "A"}},
        {"an input the global rule does not take stays for the rule",
         {start({p('{'), in(1), act(A), p('+'), in(2), act(B), p('}'), p(end)}),
          rule("global", {in(50), act(G), p(end)})},
         {2}, {}, {"B"}},
        {"an action reached after a restart, before an input matched, is not called",
         {start({call(2), p(end)}), noGlobal(), rule("r", {act(A), in(1), act(B), p(end)})}, {5}, {}, {"A"}},
        {"the error handler runs, then the restarted rule accepts the pending input",
         {start({call(2), act(C), p(end)}), noGlobal(),
          rule("r", {in(1), in(2), act(B), p(end), kw(kHandler), act(H), p(end)})},
         {1, 1, 2}, {}, {"H", "B", "C"}},
        {"an error propagates through committed callers, each restarting",
         {start({call(2), act(D), p(end)}), noGlobal(),
          rule("outer", {in(7), call(3), p(end), kw(kHandler), act(G), p(end)}),
          rule("inner", {in(1), in(2), act(B), p(end), kw(kHandler), act(H), p(end)})},
         {7, 1, 7, 1, 2}, {}, {"H", "G", "B", "D"}},
        {"an action answering false after the first cell is an error",
         {start({call(2), act(C), p(end)}), noGlobal(), rule("r", {in(1), act(A), act(B), p(end)})}, {1},
         {{"A", {{0}}}}, {"A"}},
        {"an action answering false first makes the rule false",
         {start({p('{'), call(2), p('+'), in(1), act(C), p('}'), p(end)}), noGlobal(),
          rule("r", {act(A), act(B), p(end)})},
         {1}, {{"A", {{0}}}}, {"A", "C"}},
        {"%tout consumes whatever comes",
         {start({kw(kTout), act(A), p(end)}), noGlobal()}, {77}, {}, {"A"}},
        {"an input from a set",
         {start({p('{'), set(1), act(A), p('+'), set(0), act(B), p('}'), p(end)}), noGlobal()}, {4}, {}, {"B"}},
        {"a set outside the table is false",
         {start({p('{'), set(7), act(A), p('+'), in(4), act(B), p('}'), p(end)}), noGlobal()}, {4}, {}, {"B"}},
        {"re-emission makes the last input current again",
         {start({in(1), kw(kReEmit), in(1), act(A), p(end)}), noGlobal()}, {1}, {}, {"A"}},
        {"re-emission after a matched sequence gives its inputs back",
         {start({seq(2), in(1), in(2), kw(kReEmit), in(1), in(2), act(A), p(end)}), noGlobal()}, {1, 2}, {},
         {"A"}},
        {"a host without inputs ends the run",
         {start({p('*'), p('{'), in(1), act(A), p('}'), p(end)}), noGlobal()}, {1}, {}, {"A"}},
        {"a grammar that never waits for an input ends",
         {start({p('*'), kw(kRien), p(end)}), noGlobal()}, {}, {}, {}},
        {"calls nest at most 1000 deep",
         {start({call(2), act(A), p(end)}), noGlobal(), rule("self", {call(2), p(end)})}, {}, {}, {}},
        {"%false is false, %rien true",
         {start({p('{'), kw(kFalse), act(A), p('+'), kw(kRien), act(B), p('}'), p(end)}), noGlobal()}, {}, {},
         {"B"}},
        {"the status text keyword shows a constant",
         {start({kw(kAffiche), cst(1), act(A), p(end)}), noGlobal()}, {}, {}, {"__AfficheBarreEtat", "A"}},
        {"the status text keyword without a reference is an error, the hook not called",
         {start({kw(kAffiche), in(1), act(A), p(end)}), noGlobal()}, {1}, {}, {}},
        {"a tool number outside the table is ignored and true",
         {start({tool(9), act(A), p(end)}), noGlobal()}, {}, {}, {"A"}},
        {"the breakpoint is passed over without debug mode",
         {start({kw(kBreak), act(A), p(end)}), noGlobal()}, {}, {}, {"A"}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        dlgwatch_testhost::TestHost caseHost;
        caseHost.addNames({{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}, {"E", 0}, {"F", 0}, {"G", 0}, {"H", 0},
                           {"SET", 0}, {"USE", 1}});
        caseHost.postAll(c.events);
        for (const auto& [name, results] : c.scripts) caseHost.script(name, results);
        Grammar g = withRules(c.rules);
        grammar_bytes::save(scratch("case.d32"), grammar_bytes::write(g));
        CMoniteur* m = caseHost.createMonitor(scratch("case.d32"));
        ASSERT_TRUE(messageBoxes().empty()) << messageBoxes().front().text;
        MO_LancerMoniteur(m);
        Names calls;
        for (const std::string& n : caseHost.callNames())
            if (n != "__Initialise") calls.push_back(n);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), "__DesactiveOutil") << "the run ends with the tool ended";
        calls.pop_back();
        EXPECT_EQ(calls, c.expected);
        MO_DetruireMoniteur(m);
    }
}

TEST_F(InterpreterTest, BlocksNestedTooDeepAreAnError)
{
    hostNames();
    std::vector<Cell> cells;
    for (int i = 0; i < 10000; ++i) cells.push_back(p('{'));
    cells.push_back(act(A));
    for (int i = 0; i < 10000; ++i) cells.push_back(p('}'));
    cells.push_back(p(';'));
    MO_LancerMoniteur(load(withRules({start(cells), noGlobal()})));
    EXPECT_EQ(callsAfterStart(), (Names{"__DesactiveOutil"})) << "the innermost action is never reached";
}

TEST_F(InterpreterTest, ParametersAreCopiedInAndBack)
{
    hostNames();
    // start: SET (answers 7) into global 0; call r(global 0); USE(global 0)
    // r(p): USE(p); SET (answers 42) into local 0 (the parameter)
    Grammar g = withRules({start({act(SET), glob(0), call(2), glob(0), act(USE), glob(0), p(';')}), noGlobal(),
                           rule("r", {act(USE), loc(0), act(SET), loc(0), p(';')}, 1, 2)});
    host.script("SET", {{1, 1, 7}, {1, 1, 42}});
    MO_LancerMoniteur(load(g));
    ASSERT_EQ(callsAfterStart(), (Names{"SET", "USE", "SET", "USE", "__DesactiveOutil"}));
    EXPECT_EQ(host.calls[2].args, (std::vector<MonitorCell>{7})) << "the parameter's value copied in";
    EXPECT_EQ(host.calls[4].args, (std::vector<MonitorCell>{42})) << "the local copied back into the global";
}

TEST_F(InterpreterTest, ArgumentsAreConstantsGlobalsLocalsAndActions)
{
    Grammar g = withRules({start({act(SET), glob(1), act(USE), cst(1), act(USE), glob(1), act(USE), act(A),
                                  act(USE), cst(0), act(USE), loc(3), p(';')}),
                           noGlobal()});
    hostNames();
    host.script("SET", {{1, 1, -5}});
    MO_LancerMoniteur(load(g));
    const Names calls = callsAfterStart();
    ASSERT_EQ(calls, (Names{"SET", "USE", "USE", "USE", "USE", "__DesactiveOutil"}))
        << "a local outside the running call's stops the rule";
    EXPECT_STREQ(reinterpret_cast<const char*>(host.calls[2].args[0]), "Bonjour");
    EXPECT_EQ(host.calls[3].args[0], -5);
    EXPECT_EQ(host.calls[4].args[0], reinterpret_cast<MonitorCell>(host.resolve("A")));
    EXPECT_EQ(host.calls[5].args[0], 0) << "constant 0 is null";
}

TEST_F(InterpreterTest, AnActionIsHandedTheCellTheVariableOfAGlobalOrALocalHolds)
{
    hostNames();
    // start: SET (the variable) into global 0; USE(*global 0); r(global 0)
    // r(p): USE(*p); USE(*local 1), a local outside the call's
    Grammar g = withRules({start({act(SET), glob(0), act(USE), globContent(0), call(2), glob(0), p(';')}), noGlobal(),
                           rule("r", {act(USE), locContent(0), act(USE), locContent(2), p(';')}, 1, 2)});
    CMoniteur* m = load(g);
    ASSERT_TRUE(m->m_valid);
    // An address is wider than the 32-bit variable the grammar made for it.
    auto* variable = static_cast<MonitorCell*>(MO_CreerVariable(4, 0));
    ASSERT_NE(variable, nullptr);
    const MonitorCell record = reinterpret_cast<MonitorCell>(this) | (MonitorCell(1) << 40);
    *variable = record;
    host.script("SET", {{1, 1, reinterpret_cast<MonitorCell>(variable)}});
    MO_LancerMoniteur(m);
    ASSERT_EQ(callsAfterStart(), (Names{"SET", "USE", "USE", "__DesactiveOutil"}))
        << "a local outside the running call's stops the rule";
    EXPECT_EQ(host.calls[2].args[0], record);
    EXPECT_EQ(host.calls[3].args[0], record) << "through a parameter";
}

TEST_F(InterpreterTest, OnlyALiveVariableIsReadThroughElseTheActionGetsNull)
{
    hostNames();
    CMoniteur* m = load(withRules({start({act(SET), glob(0), act(USE), globContent(0), p(';')}), noGlobal()}));
    auto* freed = MO_CreerVariable(4, 0);
    ASSERT_EQ(MO_DetruireVariable(freed), 1);
    const MonitorCell holders[] = {0, 12345, reinterpret_cast<MonitorCell>(freed), m->m_constants[1]};
    for (MonitorCell holder : holders) {
        host.calls.clear();
        host.script("SET", {{1, 1, holder}});
        MO_LancerMoniteur(m);
        ASSERT_EQ(callsAfterStart(), (Names{"SET", "USE", "__DesactiveOutil"})) << holder;
        for (const HostCall& c : host.calls) {
            if (c.name == "USE") {
                EXPECT_EQ(c.args[0], 0) << holder;
            }
        }
    }
}

TEST_F(InterpreterTest, ASecondLaunchStartsAfresh)
{
    hostNames();
    CMoniteur* m = load(withRules({start({in(1), act(A), p(';')}), noGlobal()}));
    host.postAll({1, 1});
    MO_LancerMoniteur(m);
    MO_LancerMoniteur(m);
    EXPECT_EQ(callsAfterStart(), (Names{"A", "__DesactiveOutil", "A", "__DesactiveOutil"}));
}
