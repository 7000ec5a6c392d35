// The grammar compiler: its image equals the tests' own writer's for the same grammar, it
// refuses what the engine would refuse or misrun (with file:line:column), warns about loops
// that never wait, and what it writes loads and runs.
#include "grammar_compiler/grammar_compiler.h"
#include "monitor.h"
#include "monitor_fixture.h"

using namespace grammar_bytes;
using grammar_compiler::compileText;
using Names = std::vector<std::string>;

namespace {

class CompilerTest : public dlgwatch_tests::MonitorTest {};

std::string firstError(const std::string& source)
{
    auto r = compileText("g.dg", source);
    return r.errors.empty() ? std::string("(none)") : r.errors.front();
}

} // namespace

TEST_F(CompilerTest, TheImageEqualsTheSameGrammarWrittenCellByCell)
{
    const std::string source = R"(
        library "acts";
        input CLIC = 1;
        input DROP = 50;
        action A(0);
        action Montre(2);
        callback Boite(1);
        callback Fin(2);
        global g, h, k;
        set choix = { CLIC, 4 };
        tool picker event { cursor: host "CROIX"; down: Boite(k); }
        tool band rubberband tracking { end: Fin(9, h); cursor: Boite("b"); feedback: Boite(g); }
        start rule start { CLIC A callee(g) }
        global rule global { DROP #band }
        rule callee(p) local q { Montre("b", p) => p } onerror { A }
    )";
    auto r = compileText("g.dg", source);
    ASSERT_TRUE(r.ok) << r.errors.front();

    Grammar g;
    g.rules = {{"start", {in(1), act(0), call(2), glob(0), p(';')}},
               {"global", {in(50), tool(1), p(';')}},
               {"callee", {act(1), cst(2), loc(0), loc(0), p(';'), kw(9), act(0), p(';')}, 1, 2}};
    g.library = "acts";
    g.globals = 3;
    g.actions = {{"A", 0}, {"Montre", 2}, {"Boite", 1}, {"Fin", 2}};
    g.constantKinds = {0, 1, 0};
    g.strings = {"", "b"};
    g.numbers = {9};
    g.setMembers = {1, 4};
    g.setStarts = {0, 2};
    Tool picker;
    picker.kind = 1;
    picker.slots = {0xFFFF, 0xFFFF, 0xFFFF, 2, 0xFFFF, 0xFFFF};
    picker.cursorSource = 1, picker.cursorHasName = true, picker.cursorName = "CROIX";
    picker.args[3] = {{1, 2}};
    picker.name = "picker";
    Tool band;
    band.kind = 2;
    band.feedback = 0;
    band.slots = {0xFFFF, 3, 2, 2, 0xFFFF};
    band.args[1] = {{0, 1}, {1, 1}};
    band.args[2] = {{0, 2}};
    band.args[3] = {{1, 0}};
    band.name = "band";
    g.tools = {picker, band};
    g.inputs = {{"CLIC", 1}, {"DROP", 50}};
    EXPECT_EQ(r.image, write(g));
    EXPECT_EQ(r.manifest, "A 0 action\nMontre 2 action\nBoite 1 callback\nFin 2 end-callback\n");
    EXPECT_NE(r.listing.find("rule 2 callee:"), std::string::npos);
}

TEST_F(CompilerTest, RefusesWhatTheEngineWouldRefuseOrMisrun)
{
    const std::string decl = "input I = 1;\naction A(1);\ncallback C(10);\ncallback D(0);\nglobal g;\n";
    struct Case { std::string source, error; };
    const Case cases[] = {
        {"rule x { }", "g.dg:1:11: error: no start rule"},
        {decl + "start rule s { B }", "g.dg:6:16: error: undeclared name 'B'"},
        {decl + "start rule s { A }", "g.dg:6:16: error: 'A' takes 1 arguments, not 0"},
        {decl + "start rule s { A(1, 2) }", "g.dg:6:16: error: 'A' takes 1 arguments, not 2"},
        {decl + "start rule s { C }", "g.dg:6:16: error: 'C' is a tool callback, not an action"},
        {decl + "start rule s { A(D) }", "g.dg:6:18: error: a tool callback is not passed as an action"},
        {decl + "start rule s { A(I) }", "g.dg:6:18: error: 'I' cannot be an argument here"},
        {decl + "start rule s { } global rule h local x { }",
         "g.dg:6:30: error: the global rule has no parameters or locals: it runs inside any rule"},
        {decl + "start rule s { } global rule h { A(x) }", "g.dg:6:36: error: 'x' cannot be an argument here"},
        {"action B(11);", "g.dg:1:10: error: an argument count (0 to 10) out of range"},
        {decl + "tool t rubberband { end: C(1,2,3,4,5,6,7,8,9,10); }\nstart rule s { }",
         "g.dg:6:26: error: an end callback takes at most 9 arguments: the end flag comes first"},
        {decl + "action C(0);", "g.dg:6:8: error: 'C' is declared twice"},
        {decl + "start rule s { %affiche }", "g.dg:6:25: error: %affiche needs a text, a global or a local"},
        {decl + "start rule s { %affiche 3 }", "g.dg:6:25: error: %affiche shows a text: a text, a global or a local"},
        {decl + "tool t event { up: D; up: D; }\nstart rule s { }", "g.dg:6:23: error: slot 'up' given twice"},
        {decl + "tool t rubberband { up: D; }\nstart rule s { }", "g.dg:6:21: error: only an event tool has an up slot"},
        {decl + "start rule s { \"open }", "g.dg:6:16: error: text without closing quote"},
        {decl + "start rule s { #nothing }", "g.dg:6:17: error: undeclared tool 'nothing'"},
        // Texts are UTF-8 in the source and kept in Windows-1252: what it cannot hold is refused.
        {decl + "start rule s { A(\"\xC4\x80\") }", "g.dg:6:18: error: character U+0100 has no place in Windows-1252"},
        {decl + "start rule s { A(\"C\xE2" "ble\") }", "g.dg:6:18: error: the text is not valid UTF-8"},
        {decl + "tool t event { end: D; start: D; }\nstart rule s { }",
         "g.dg:6:31: error: 'D' serves both end slots and other slots"},
        {"include \"other.dg\";", "g.dg:1:1: error: cannot find include file 'other.dg'"},
        {decl + "start rule s { A(*I) }", "g.dg:6:19: error: '*' takes a global or a local"},
        {decl + "start rule s { A(*3) }", "g.dg:6:19: error: '*' takes a global or a local"},
        {decl + "start rule s { r(*g) } rule r(p) { }", "g.dg:6:18: error: only an action takes a variable's content"},
        // The device context last: only an action's last argument, never an end slot's.
        {decl + "tool t rubberband { feedback: D(dc); }\nstart rule s { }",
         "g.dg:6:31: error: 'D' is a tool callback: the device context comes first"},
        {decl + "tool t rubberband { end: A(dc); }\nstart rule s { }",
         "g.dg:6:26: error: an end slot's callback takes the end flag, not the device context last"},
        {decl + "tool t rubberband { feedback: A(g, dc); }\nstart rule s { }",
         "g.dg:6:31: error: 'A' takes 1 arguments, the device context last"},
        {decl + "tool t rubberband { feedback: A(dc, g); }\nstart rule s { }", "g.dg:6:35: error: ')' expected"},
        {decl + "tool t rubberband { feedback: A(g); }\nstart rule s { }",
         "g.dg:6:31: error: 'A' is an action, not a tool callback"},
    };
    for (const Case& c : cases) EXPECT_EQ(firstError(c.source), c.error) << c.source;

    EXPECT_NE(firstError(decl + "start rule s { " + std::string(300, '{') + std::string(300, '}') + " }")
                  .find("error: blocks and loops nested too deep"),
              std::string::npos);
    std::string many = decl + "start rule s {";
    for (int i = 0; i < 32766; ++i) many += " %rien";
    many += " }";
    EXPECT_NE(firstError(many).find("error: more than 32766 cells"), std::string::npos);
}

TEST_F(CompilerTest, AStarHandsAnActionTheContentOfAGlobalsOrALocalsVariable)
{
    auto r = compileText("g.dg", R"(
        action Donne(0);
        action Prend(2);
        global g;
        start rule s { Donne => g Prend(*g, g) r(g) }
        rule r(p) local q { Prend(*p, p) }
    )");
    ASSERT_TRUE(r.ok) << r.errors.front();
    EXPECT_NE(r.listing.find("*global\t0"), std::string::npos);
    EXPECT_NE(r.listing.find("*local\t0"), std::string::npos);
    host.addNames({{"Donne", 0}, {"Prend", 2}});
    save(scratch("g.d32"), r.image);
    CMoniteur* m = track(host.createMonitor(scratch("g.d32")));
    ASSERT_TRUE(m->m_valid);
    auto* variable = static_cast<MonitorCell*>(MO_CreerVariable(4, 0));
    ASSERT_NE(variable, nullptr);
    *variable = 0x5A5A;
    host.script("Donne", {{1, 1, reinterpret_cast<MonitorCell>(variable)}});
    MO_LancerMoniteur(m);
    ASSERT_EQ(callsAfterStart(), (Names{"Donne", "Prend", "Prend", "__DesactiveOutil"}));
    for (int call : {2, 3})
        EXPECT_EQ(host.calls[call].args, (std::vector<MonitorCell>{0x5A5A, reinterpret_cast<MonitorCell>(variable)}));
}

// A drawing function whose device context comes after its values (as the sheet's standard
// list draws) serves a tool: the engine hands it the values, then the device context, and
// the manifest lists it once, as the action it is.
TEST_F(CompilerTest, AnActionTakingTheDeviceContextLastServesAToolSlot)
{
    auto r = compileText("g.dg", R"(
        action Dessine(2);
        tool t rubberband tracking { feedback: Dessine(7, dc); }
        tool u rubberband tracking { feedback: Dessine(8, dc); }
        start rule s { #t %retour }
    )");
    ASSERT_TRUE(r.ok) << r.errors.front();
    EXPECT_EQ(r.manifest, "Dessine 2 action\n");
    host.addNames({{"Dessine", 2}});
    save(scratch("dc.d32"), r.image);
    CMoniteur* m = track(host.createMonitor(scratch("dc.d32")));
    ASSERT_TRUE(m->m_valid);
    ASSERT_EQ(m->m_actionNames, (Names{"Dessine", "Dessine:dc"})) << "one marked entry for both tools";
    EXPECT_TRUE(m->unresolvedActions().empty());
    MO_LancerMoniteur(m);
    m->m_currentTool = m->m_tools[0].get();
    host.calls.clear();
    HDC d = CreateCompatibleDC(nullptr);
    MO_InitialiseOutil(nullptr, d, 4, 4);
    ASSERT_EQ(host.callNames(), (Names{"Dessine"}));
    ASSERT_EQ(host.calls[0].args.size(), 2u);
    EXPECT_EQ(*reinterpret_cast<const LONG*>(host.calls[0].args[0]), 7);
    EXPECT_EQ(host.calls[0].args[1], reinterpret_cast<MonitorCell>(d));
    MO_TermineOutil(d);
    DeleteDC(d);
}

TEST_F(CompilerTest, WarnsAboutLoopsThatNeverWait)
{
    const std::string decl = "input I = 1;\naction A(0);\n";
    struct Case { std::string body; size_t warnings; };
    const Case cases[] = {
        {"* { I A | %retour }", 1},
        {"* { I A | I %retour }", 0},
        {"* other", 0},
        {"%etoiletrue A", 1},
        {"A %back", 1},
        {"I A %repete", 0},
        {"%tout %back 2", 0},
    };
    for (const Case& c : cases) {
        auto r = compileText("g.dg", decl + "start rule s { " + c.body + " }\nrule other { I }");
        ASSERT_TRUE(r.ok) << c.body << ": " << r.errors.front();
        EXPECT_EQ(r.warnings.size(), c.warnings) << c.body;
    }
}

TEST_F(CompilerTest, IncludesAreSharedAndWhatIsCompiledRuns)
{
    auto reader = [](const std::string& path, std::string& text) {
        if (path != "codes.dg") return false;
        text = "input OUVRIR = 57601;\ninput FERMER = 57602;\naction Ouvrir(1);\n";
        return true;
    };
    const std::string source = R"(
        include "codes.dg";
        include "codes.dg";
        global nom;
        start rule s { * { OUVRIR Ouvrir("fichier") => nom Ouvrir(nom) | FERMER %retour } }
    )";
    auto r = compileText("g.dg", source, reader);
    ASSERT_TRUE(r.ok) << r.errors.front();
    EXPECT_EQ(r.sources, (Names{"g.dg", "codes.dg"}));
    host.addNames({{"Ouvrir", 1}});
    host.script("Ouvrir", {{1, 1, 77}});
    host.postAll({57601, 57602});
    save(scratch("g.d32"), r.image);
    CMoniteur* m = track(host.createMonitor(scratch("g.d32")));
    ASSERT_TRUE(m->m_valid);
    MO_LancerMoniteur(m);
    ASSERT_EQ(callsAfterStart(), (Names{"Ouvrir", "Ouvrir", "__DesactiveOutil"}));
    EXPECT_STREQ(reinterpret_cast<const char*>(host.calls[1].args[0]), "fichier");
    EXPECT_EQ(host.calls[2].args[0], 77);
}

// A grammar is written in UTF-8 like the resource scripts; its texts reach the actions in
// the system's code page, as every other text of the program.
TEST_F(CompilerTest, TextsReachTheActionsInTheSystemsCodePage)
{
    auto r = compileText("g.dg", "action Montre(1);\nstart rule s { Montre(\"C\u00e2ble plat \u00e0 d\u00e9rivation\") }");
    ASSERT_TRUE(r.ok) << r.errors.front();
    host.addNames({{"Montre", 1}});
    save(scratch("g.d32"), r.image);
    CMoniteur* m = track(host.createMonitor(scratch("g.d32")));
    ASSERT_TRUE(m->m_valid);
    MO_LancerMoniteur(m);
    ASSERT_EQ(callsAfterStart(), (Names{"Montre", "__DesactiveOutil"}));
    auto shown = std::find_if(host.calls.begin(), host.calls.end(), [](const dlgwatch_testhost::HostCall& c) { return c.name == "Montre"; });
    EXPECT_STREQ(reinterpret_cast<const char*>(shown->args[0]), "C\xE2""ble plat \xE0 d\xE9rivation");
}
