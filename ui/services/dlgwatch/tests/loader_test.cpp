// Loading ".d32" files written by the tests' own writer: file names, constants, tools,
// files without debug sections, the action library, and a table of damaged files, each
// refused with the load-failure message and nothing left loaded.
#include "monitor.h"
#include "monitor_fixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>

using namespace grammar_bytes;
using dlgwatch_tests::messageBoxes;
using Names = std::vector<std::string>;

namespace {

constexpr const char* kLibrary = "dlgwatch_test_actions";

// A grammar with something in every section: a global rule, a called rule with parameters,
// constants of both kinds, a set, two tools (with and without cursor fields), debug names.
Grammar richGrammar()
{
    Grammar g;
    g.rules = {{"start", {in(1), act(0), call(2), glob(0), p(';')}},
               {"global", {in(50), tool(1), p(';')}},
               {"callee", {act(1), cst(2), loc(0), act(2), glob(1), p(';'), kw(9), act(0), p(';')}, 1, 2}};
    g.library = kLibrary;
    g.globals = 3;
    g.actions = {{"LibAction", 0}, {"Shown", 2}, {"Box", 1}};
    g.numbers = {7, 9};
    g.strings = {"a", "b"};
    g.constantKinds = {0, 1, 0, 1};
    g.setMembers = {3, 4};
    g.setStarts = {0, 2};
    Tool picker;
    picker.kind = 1;
    picker.slots = {0xFFFF, 0xFFFF, 0xFFFF, 2, 0xFFFF, 0xFFFF};
    picker.cursorSource = 1;
    picker.cursorHasName = true;
    picker.cursorName = "CROIX";
    picker.args[3] = {{1, 2}};
    picker.name = "picker";
    Tool band;
    band.kind = 2;
    band.feedback = 0;
    band.slots = {0xFFFF, 1, 2, 2, 0xFFFF};
    band.args[1] = {{0, 3}, {1, 1}};
    band.args[2] = {{0, 1}};
    band.args[3] = {{1, 0}};
    band.name = "band";
    g.tools = {picker, band};
    g.inputs = {{"clic", 1}, {"drop", 50}};
    g.extra1 = {"x"};
    return g;
}

struct ActionLog {
    MonitorCell hostValue;
    void* data;
    MonitorStatusRecord* record;
    int initialised;
    int libraryActionCalls;
};

ActionLog* libraryLog()
{
    HMODULE library = GetModuleHandle(kLibrary);
    if (!library) return nullptr;
    auto get = reinterpret_cast<void* (*)()>(GetProcAddress(library, "testActionLog"));
    return get ? static_cast<ActionLog*>(get()) : nullptr;
}

class LoaderTest : public dlgwatch_tests::MonitorTest {
protected:
    void SetUp() override
    {
        MonitorTest::SetUp();
        host.addNames({{"Shown", 2}, {"Box", 1}, {"USE", 4}});
    }
    bool refused(CMoniteur* m, const std::string& file)
    {
        return m && !m->m_valid && messageBoxes().size() == 1 &&
               messageBoxes()[0].text == "Impossible de charger la grammaire " + file &&
               messageBoxes()[0].caption == "Moniteur - Fin de l'application";
    }
};

} // namespace

TEST_F(LoaderTest, TheExtensionIsAddedWhenTheLastComponentHasNone)
{
    struct Case { std::string given, file; };
    const Case cases[] = {
        {"plain", "plain.d32"},
        {"v1.2/plain", "v1.2/plain.d32"},
        {"v1.2\\plain", "v1.2/plain.d32"},
        {"named.gram", "named.gram"},
    };
    std::filesystem::create_directories(scratch("v1.2"));
    Grammar g = richGrammar();
    g.library.clear();
    host.addNames({{"LibAction", 0}});
    for (const Case& c : cases) {
        messageBoxes().clear();
        save(scratch(c.file), write(g));
        CMoniteur* m = track(host.createMonitor(scratch(c.given)));
        EXPECT_TRUE(m->m_valid) << c.given;
        std::filesystem::remove(scratch(c.file));
    }
    CMoniteur* missing = track(host.createMonitor(scratch("absent")));
    EXPECT_TRUE(refused(missing, scratch("absent") + ".d32"));
    EXPECT_EQ(dlgwatch::activeMonitor(), missing) << "an invalid monitor is returned and made active";
    const size_t callsBefore = host.calls.size();
    MO_LancerMoniteur(missing);
    EXPECT_EQ(host.calls.size(), callsBefore) << "launching an invalid monitor calls nothing";
}

TEST_F(LoaderTest, ConstantsToolsAndTheLastCell)
{
    Grammar g = richGrammar();
    g.library.clear();
    host.addNames({{"LibAction", 0}});
    CMoniteur* m = load(g);
    ASSERT_TRUE(m->m_valid);
    ASSERT_EQ(m->m_constants.size(), 4u);
    EXPECT_EQ(m->m_constants[0], 0) << "entry 0 is null whatever it named";
    EXPECT_EQ(*reinterpret_cast<const LONG*>(m->m_constants[1]), 7);
    EXPECT_STREQ(reinterpret_cast<const char*>(m->m_constants[2]), "b");
    EXPECT_EQ(*reinterpret_cast<const LONG*>(m->m_constants[3]), 9);
    EXPECT_EQ(MO_ComparerVariable(reinterpret_cast<void*>(m->m_constants[2]), "b", 0), 0)
        << "an unregistered block compares with nothing";
    ASSERT_EQ(m->m_tools.size(), 2u);
    EXPECT_EQ(m->m_tools[0]->cursorName, "CROIX");
    EXPECT_EQ(m->m_tools[0]->arguments[3], (std::vector<const MonitorCell*>{&m->m_globals[2]}));
    EXPECT_TRUE(m->m_tools[1]->tracking);
    EXPECT_TRUE(m->m_tools[1]->cursorName.empty()) << "a tool drawing its own cursor has no cursor fields";
    EXPECT_EQ(m->m_tools[1]->arguments[1], (std::vector<const MonitorCell*>{&m->m_constants[3], &m->m_globals[1]}));
    EXPECT_EQ(m->m_kinds.back(), 2);
    EXPECT_EQ(m->m_values.back(), 2) << "the code ends with %rien";
    EXPECT_EQ(m->m_globalRule, 5);
    EXPECT_TRUE(m->m_ruleNames.empty()) << "debug names are read only in debug mode";
}

TEST_F(LoaderTest, AFileWithoutDebugSectionsServesAMonitorWithoutDebugMode)
{
    Grammar g = richGrammar();
    g.library.clear();
    g.debug = false;
    host.addNames({{"LibAction", 0}});
    EXPECT_TRUE(load(g)->m_valid);
}

TEST_F(LoaderTest, TheActionLibraryAnswersFirstAndIsFreedWithTheMonitor)
{
    ASSERT_EQ(GetModuleHandle(kLibrary), nullptr);
    host.addNames({{"LibAction", 0}});
    CMoniteur* m = load(richGrammar());
    ASSERT_TRUE(m->m_valid);
    ActionLog* log = libraryLog();
    ASSERT_NE(log, nullptr) << "the library named without extension is loaded as .dll";
    EXPECT_EQ(log->initialised, 1);
    EXPECT_EQ(log->record, &m->m_status);
    EXPECT_EQ(log->data, host.data);
    EXPECT_EQ(std::count(host.resolverAsked.begin(), host.resolverAsked.end(), "LibAction"), 0)
        << "an action the library answers is never asked of the host";
    EXPECT_EQ(host.resolverAsked.back(), "__AfficheBarreEtat");
    EXPECT_EQ(host.callNames().front(), "__Initialise") << "the host's hook before the library's own";
    MO_DetruireMoniteur(m);
    monitors_.clear();
    EXPECT_EQ(GetModuleHandle(kLibrary), nullptr) << "the monitor frees the library it loaded";
}

TEST_F(LoaderTest, OnlyABareLibraryNameIsLoaded)
{
    host.addNames({{"LibAction", 0}});
    for (std::string name : {std::string("sub/") + kLibrary, std::string("..\\") + kLibrary, std::string("c:") + kLibrary,
                             std::string("..")}) {
        Grammar g = richGrammar();
        g.library = name;
        host.resolverAsked.clear();
        CMoniteur* m = load(g);
        EXPECT_TRUE(m->m_valid) << name;
        EXPECT_EQ(GetModuleHandle(kLibrary), nullptr) << name;
        EXPECT_EQ(host.resolverAsked.front(), "LibAction") << name << ": every action is left to the host";
    }
}

// A grammar chooses code by naming a library and its functions: a library that only the
// system's search path finds (the C library, already loaded in every process) gives none.
TEST_F(LoaderTest, ALibraryOutsideTheProgramsFolderIsRefusedLikeAMissingOne)
{
    struct Case {
        const char* library;
        const char* action;
    };
    for (const Case& c : {Case{"libc.so.6", "system"}, Case{"libm.so.6", "cos"}, Case{"libc", "getenv"}}) {
        Grammar g;
        g.rules = {{"start", {act(0), kw(kRetour), p(';')}}};
        g.library = c.library;
        g.actions = {{c.action, 0}};
        host.addNames({{c.action, 0}});
        host.resolverAsked.clear();
        CMoniteur* m = load(g);
        ASSERT_TRUE(m->m_valid) << c.library;
        EXPECT_EQ(std::count(host.resolverAsked.begin(), host.resolverAsked.end(), c.action), 1)
            << c.library << " must not answer " << c.action << ": the action is left to the host";
    }
}

TEST_F(LoaderTest, DamagedFilesAreRefusedLikeMissingOnes)
{
    host.addNames({{"LibAction", 0}});
    struct Case {
        const char* what;
        std::function<void(Sections&)> damage;
    };
    const Case cases[] = {
        {"values shorter than kinds", [](Sections& s) { s.values.pop_back(); }},
        {"no code", [](Sections& s) { s.kinds.clear(), s.values.clear(); }},
        {"the start rule outside the code", [](Sections& s) { s.starts[0] = uint16_t(s.kinds.size()); }},
        {"a called rule without start", [](Sections& s) { s.starts[2] = 0xFFFF; }},
        {"a rule begins in another's operands", [](Sections& s) { s.starts[2] = 3; }},
        {"more parameters than locals", [](Sections& s) { s.locals[2] = 0; }},
        {"rule tables of different lengths", [](Sections& s) { s.locals.pop_back(); }},
        {"an action with 11 arguments", [](Sections& s) { s.argumentCounts[1] = 11; }},
        {"names and counts of actions differ", [](Sections& s) { s.argumentCounts.push_back(0); }},
        {"constant kinds claim a third number", [](Sections& s) { s.constantKinds.push_back(1); }},
        {"set starts falling", [](Sections& s) { s.setStarts = {2, 0}; }},
        {"set starts past the members", [](Sections& s) { s.setStarts = {0, 3}; }},
        {"a call of a rule that does not exist", [](Sections& s) { s.values[2] = 9; }},
        {"an action index outside the table", [](Sections& s) { s.values[1] = 3; }},
        {"a global outside the table", [](Sections& s) { s.values[3] = 3; }},
        {"a constant outside the table", [](Sections& s) { s.values[9] = 4; }},
        {"an argument that is no reference", [](Sections& s) { s.kinds[9] = 5; }},
        {"a variable's content through a global outside the table", [](Sections& s) { s.kinds[9] = 13, s.values[9] = 3; }},
        {"a variable's content as a rule's parameter", [](Sections& s) { s.kinds[3] = 14; }},
        {"a sequence past the end", [](Sections& s) { s.kinds.back() = 12, s.values.back() = 4; }},
        {"a call whose parameters run past the end", [](Sections& s) { s.kinds.back() = 1, s.values.back() = 2; }},
        {"a sequence member that is no input", [](Sections& s) {
             s.kinds.insert(s.kinds.begin(), {12, 4}), s.values.insert(s.values.begin(), {1, 1});
             for (uint16_t& start : s.starts) if (start != 0xFFFF && start != 0) start += 2;
         }},
        {"input names and codes differ", [](Sections& s) { s.inputCodes.pop_back(); }},
        {"too many cells", [](Sections& s) {
             s.kinds.resize(32767, 2), s.values.resize(32767, 2);
         }},
        {"a wide library name", [](Sections& s) { s.library = std::string(300, 'x'); }},
        {"a tool slot naming no action", [](Sections& s) { s.tools.bytes[10] = 7; }},
        {"a refresh callback with 10 arguments", [](Sections& s) { s.argumentCounts[1] = 10; }},
        {"a tool argument outside the globals", [](Sections& s) { s.tools.bytes.at(s.tools.bytes.size() - 2) = 9; }},
        // Its function takes one cell more than a rule's call passes.
        {"a rule calling a callback that takes the device context last",
         [](Sections& s) { s.actionNames[0] += ":dc"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messageBoxes().clear();
        host.resolverAsked.clear();
        Sections s = sectionsOf(richGrammar());
        c.damage(s);
        std::vector<uint8_t> bytes = write(s);
        if (std::string(c.what) == "a wide library name") {
            // 0xFF, then 0xFFFE: the marker of a wide string.
            const size_t at = 4 + 2 * 2 * s.kinds.size();
            bytes[at + 1] = 0xFE, bytes[at + 2] = 0xFF;
        }
        save(scratch("damaged.d32"), bytes);
        CMoniteur* m = track(host.createMonitor(scratch("damaged.d32"), true));
        EXPECT_TRUE(refused(m, scratch("damaged.d32")));
        EXPECT_TRUE(host.resolverAsked.empty()) << "nothing of a refused file is bound";
        EXPECT_EQ(GetModuleHandle(kLibrary), nullptr) << "nothing of a refused file stays loaded";
    }
}

TEST_F(LoaderTest, AFileCutAnywhereIsRefused)
{
    host.addNames({{"LibAction", 0}});
    const std::vector<uint8_t> whole = write(richGrammar());
    for (size_t length = 0; length < whole.size(); ++length) {
        messageBoxes().clear();
        save(scratch("cut.d32"), std::vector<uint8_t>(whole.begin(), whole.begin() + long(length)));
        CMoniteur* m = host.createMonitor(scratch("cut.d32"), true);
        EXPECT_TRUE(refused(m, scratch("cut.d32"))) << "cut at " << length << " of " << whole.size();
        MO_DetruireMoniteur(m);
    }
    EXPECT_EQ(GetModuleHandle(kLibrary), nullptr);
}
