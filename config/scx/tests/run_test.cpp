// Scripts compiled in the test and run over sequences of directions against the recording
// host table: end flags, requests handed back, the bytes host functions receive, messages,
// and the run-time errors with the budgets that bound a run.
#include "scx_fixture.h"

#include <cstring>

#include "qryset/qryset.h"

using namespace scxtest;

namespace {

class Run : public Engine {};

} // namespace

TEST_F(Run, DirectionsResumeAfterEachYieldAndTheEndIsAnsweredAgain)
{
    loadSource("var int32 runs = 0\n"
               "runs = runs + 1\n"
               "message \"first \" + text(direction)\n"
               "yield\n"
               "message \"second \" + text(direction)\n"
               "yield\n"
               "if direction == 0\n"
               "    message \"back\"\n"
               "    finish\n"
               "end\n"
               "message \"forward\"\n");
    struct Step {
        DWORD direction;
        const char* result;
        const char* message;
    };
    const Step steps[] = {{1, "0 0", "first 1"}, {0, "0 0", "second 0"}, {0, "0 1", "back"}, {1, "0 1", ""}, {0, "0 1", ""}};
    Requete* request = nullptr;
    for (const Step& s : steps) {
        EXPECT_EQ(run(s.direction, request), s.result);
        EXPECT_STREQ(message, s.message);
    }
    EXPECT_EQ(request, nullptr);
}

TEST_F(Run, FallingOffTheCodeEndsTheScript)
{
    loadSource("message \"once\"");
    Requete* request = nullptr;
    EXPECT_EQ(run(1, request), "0 1");
    EXPECT_STREQ(message, "once");
}

TEST_F(Run, HostFunctionsReceiveTheirArgumentsByTypeAndTheirResultsAreRead)
{
    loadSource(std::string(kHostDeclarations) +
               "local double d = 0.0\n"
               "d = #Rating(258)\n"
               "#Flag(-1, 2)\n"
               "#Rules(req)\n"
               "message #Name(\"abc\", 1.5, true) + \" \" + text(d) + \" \" + text(#Flag(0, -2)) + \" \" + "
               "text(#Count()) + \" \" + text(#Yes())\n"
               "#Note()\n");
    Requete* request = nullptr;
    QREQ_InitRequete(&request);
    EXPECT_EQ(run(1, request), "0 1");
    EXPECT_EQ(calls, "Rating(1:02010000) Flag(2:ffffffff,0200) Rules(1:R) Name(3:\"abc\",000000000000f83f,01000000) "
                     "Flag(2:00000000,feff) Count() Yes() Note(0) ");
    EXPECT_STREQ(message, "got abc 2.5 7 -5 true");
    QREQ_FreeRequete(&request);
}

TEST_F(Run, ARequestIsCreatedWhenTheVariableHoldsNoneAndStaysTheEngines)
{
    loadSource("request made\n"
               "made = newrequest()\n"
               "setmodel(made, \"ASI\", \"\", 15, 3)\n"
               "setprop(made, \"TABASSO\", \"T.SDC\")\n"
               "if not isnull(req)\n"
               "    message \"replaced\"\n"
               "end\n"
               "req = made\n"
               "yield\n"
               "message getprop(req, \"TABASSO\") + \" \" + text(hasprop(req, \"NONE\"))\n");
    Requete* request = nullptr;
    ASSERT_EQ(run(1, request), "0 0");
    ASSERT_NE(request, nullptr);
    WORD id = 0, logic = 0;
    ASSERT_TRUE(QREQ_GetModelInfo(request, nullptr, nullptr, &id, &logic));
    EXPECT_EQ(id, 15);
    EXPECT_EQ(logic, 3);
    ScxRequestList list{};
    ASSERT_EQ(SCX_ReqGet(engine, script, &list), 0);
    ASSERT_EQ(copyOf(list.count), 1);
    EXPECT_STREQ(list.items[0].name, "made");
    EXPECT_EQ(copyOf(list.items[0].request), request);
    EXPECT_EQ(SCX_ReqFree(engine, &list), 0);
    EXPECT_EQ(copyOf(list.items), nullptr);
    EXPECT_EQ(run(1, request), "0 1");
    EXPECT_STREQ(message, "T.SDC false");
    // The request stays valid after it was handed back, until the script is deleted.
    char* value = nullptr;
    EXPECT_TRUE(QREQ_GetProperty(request, "TABASSO", &value));
}

TEST_F(Run, TheCallersRequestStaysTheCallersAndIsForgottenAfterTheRun)
{
    loadSource("var request kept\n"
               "if isnull(kept)\n"
               "    message \"none kept\"\n"
               "end\n"
               "kept = req\n"
               "setprop(req, \"POSITION\", \"LastChoix\")\n"
               "addrule(req, 12, \"-3\", 1, 9)\n"
               "addrule(req, 13, \"Red\", 0, 14)\n"
               "addchoice(req, 4, 2)\n"
               "setquantity(req, 6)\n"
               "yield\n"
               "if isnull(kept)\n"
               "    message \"forgotten\"\n"
               "end\n"
               "removerules(req)\n");
    Requete* caller = nullptr;
    QREQ_InitRequete(&caller);
    Requete* request = caller;
    EXPECT_EQ(run(1, request), "0 0");
    EXPECT_EQ(request, caller);
    EXPECT_STREQ(message, "none kept");
    ReglesGroup* rules = nullptr;
    ASSERT_TRUE(QREQ_GetAllRules(caller, &rules));
    ASSERT_EQ(copyOf(rules->nbRegles), 2);
    EXPECT_STREQ(rules->regles[0].value, "-3");
    EXPECT_STREQ(rules->regles[1].value, "Red");
    LONG quantity = 0;
    QREQ_GetQte(caller, &quantity);
    EXPECT_EQ(quantity, 6);
    // The caller may free its request between runs: the script no longer holds it.
    Requete* second = nullptr;
    QREQ_InitRequete(&second);
    request = second;
    EXPECT_EQ(run(1, request), "0 1");
    EXPECT_STREQ(message, "forgotten");
    ASSERT_TRUE(QREQ_GetAllRules(caller, &rules));
    EXPECT_EQ(copyOf(rules->nbRegles), 2) << "the first request is not touched again";
    QREQ_FreeRequete(&caller);
    QREQ_FreeRequete(&second);
}

TEST_F(Run, ValuesOfTheRequestsCharacteristicsAndOperationsOnNoRequest)
{
    loadSource("request r\n"
               "message text(valuenumber(r, 1)) + \"/\" + valuetext(r, 1) + \"/\" + getprop(r, \"A\") + \"/\" + "
               "text(setprop(r, \"A\", \"B\")) + \"/\" + text(setmodel(r, \"A\", \"B\", 1, 1)) + \"/\" + "
               "text(isnull(copyrequest(r))) + \"/\" + text(setmodel(newrequest(), \"ASI\", \"\", 1, 2))");
    Requete* request = nullptr;
    EXPECT_EQ(run(1, request), "0 1");
    EXPECT_STREQ(message, "-1///false/false/false/false") << "logic type 2 is refused";
}

TEST_F(Run, ArithmeticAndConversionsKeepTheirWidths)
{
    loadSource("local int16 s = 32767\n"
               "local int32 i = -2147483648\n"
               "local double d = 0.1\n"
               "s = s + 1\n"
               "message text(s) + \" \" + text(i / -1) + \" \" + text(i % -1) + \" \" + text(i - 1) + \" \" + "
               "text(int32(\"  42x\") + int32(\"x\")) + \" \" + text(double(\"2,5\") * 2) + \" \" + "
               "text(int32(1000000000.0 * 1000000000.0)) + \" \" + text(int16(70000)) + \" \" + text(d + 0.2) + \" \" + "
               "text(\"abc\" < \"abd\") + text(7 / 2) + text(-7 % 3)");
    Requete* request = nullptr;
    EXPECT_EQ(run(1, request), "0 1");
    EXPECT_STREQ(message, "-32768 -2147483648 0 2147483647 42 5 2147483647 4464 0.3 true3-1");
}

TEST_F(Run, RunTimeErrorsStopTheScriptForGood)
{
    struct Case {
        const char* what;
        std::string source;
        short status;
    };
    const Case cases[] = {
        {"division by zero", "local int32 z = 0\nz = 5 / z", SCX_DIVISION_BY_ZERO},
        {"remainder by zero", "local int32 z = 0\nz = 5 % z", SCX_DIVISION_BY_ZERO},
        {"endless loop", "while true\nend", SCX_STEP_BUDGET_EXCEEDED},
        {"endless jump", "top: goto top", SCX_STEP_BUDGET_EXCEEDED},
        {"gosub without end", "down: gosub down", SCX_CALL_TOO_DEEP},
        {"return alone", "return", SCX_RETURN_WITHOUT_GOSUB},
        {"text doubled", "local text t = \"x\"\nwhile true\nt = t + t\nend", SCX_TEXT_TOO_LONG},
        {"requests without end", "while true\nnewrequest()\nend", SCX_TOO_MANY_REQUESTS},
    };
    for (const Case& c : cases) {
        loadSource(c.source);
        Requete* request = nullptr;
        EXPECT_EQ(run(1, request), std::to_string(c.status)) << c.what;
        EXPECT_STREQ(message, "?") << "the buffer is not written: " << c.what;
        EXPECT_EQ(run(1, request), std::to_string(c.status)) << "again: " << c.what;
    }
    loadSource(std::string(kHostDeclarations) + "message text(#Rating(1))");
    giveNoResult = true;
    Requete* request = nullptr;
    EXPECT_EQ(run(1, request), std::to_string(SCX_HOST_NO_RESULT));
}

TEST_F(Run, AGosubReturnsAndAYieldInsideItResumesThere)
{
    loadSource("gosub step\n"
               "message \"after\"\n"
               "finish\n"
               "step:\n"
               "message \"in\"\n"
               "yield\n"
               "return\n");
    Requete* request = nullptr;
    EXPECT_EQ(run(1, request), "0 0");
    EXPECT_STREQ(message, "in");
    EXPECT_EQ(run(1, request), "0 1");
    EXPECT_STREQ(message, "after");
}

TEST_F(Run, MessagesAreCutTo255Characters)
{
    loadSource("message \"" + std::string(300, 'm') + "\"");
    Requete* request = nullptr;
    EXPECT_EQ(run(1, request), "0 1");
    EXPECT_EQ(strlen(message), 255u);
}

TEST_F(Run, LocalsStartAgainAtEachRunAndScriptVariablesKeepTheirValues)
{
    loadSource("local int32 l = 1\nvar int32 v = 1\nl = l + 1\nv = v + 1\nmessage text(l) + text(v)\nyield\n"
               "l = l + 1\nv = v + 1\nmessage text(l) + text(v)");
    Requete* request = nullptr;
    EXPECT_EQ(run(1, request), "0 0");
    EXPECT_STREQ(message, "22");
    EXPECT_EQ(run(1, request), "0 1");
    EXPECT_STREQ(message, "23");
}

TEST_F(Run, BadHandlesAndArguments)
{
    loadSource("yield");
    Requete* request = nullptr;
    WORD end = 0;
    EXPECT_EQ(SCX_ScriptExec(engine + 100, script, 1, &request, &end, message), SCX_NO_ENGINE);
    EXPECT_EQ(SCX_ScriptExec(engine, script + 100, 1, &request, &end, message), SCX_UNKNOWN_SCRIPT);
    EXPECT_EQ(SCX_ScriptExec(engine, script, 1, nullptr, &end, message), SCX_BAD_ARGUMENT);
    EXPECT_EQ(SCX_ScriptExec(engine, script, 1, &request, nullptr, message), SCX_BAD_ARGUMENT);
    EXPECT_EQ(SCX_ScriptExec(engine, script, 1, &request, &end, nullptr), 0) << "no message buffer";
    ScxRequestList list{};
    EXPECT_EQ(SCX_ReqGet(engine, script + 100, &list), SCX_UNKNOWN_SCRIPT);
    EXPECT_EQ(SCX_ReqGet(engine, script, nullptr), SCX_BAD_ARGUMENT);
    EXPECT_EQ(SCX_ReqGet(engine, script, &list), 0);
    EXPECT_EQ(copyOf(list.count), 0);
    EXPECT_EQ(SCX_ReqFree(engine + 100, &list), SCX_NO_ENGINE);
    SCXSCRIPT none = script + 100;
    EXPECT_EQ(SCX_ScriptDel(engine, &none), SCX_UNKNOWN_SCRIPT);
    EXPECT_EQ(SCX_ScriptDel(engine + 100, &script), SCX_NO_ENGINE);
}

namespace {

SCXENGINE reenteredEngine = 0;
SCXSCRIPT reenteredScript = 0;
short reentryStatus = 0;

void* reenter(WORD, void**)
{
    Requete* request = nullptr;
    WORD end = 0;
    reentryStatus = SCX_ScriptExec(reenteredEngine, reenteredScript, 1, &request, &end, nullptr);
    SCXSCRIPT copy = reenteredScript;
    if (reentryStatus == SCX_BUSY) reentryStatus = SCX_ScriptDel(reenteredEngine, &copy);
    if (reentryStatus == SCX_BUSY) {
        SCXENGINE engineCopy = reenteredEngine;
        reentryStatus = SCX_DllOut(&engineCopy);
    }
    return nullptr;
}

} // namespace

TEST_F(Run, AHostFunctionCannotRunDeleteOrCloseTheScriptThatCallsIt)
{
    HostFunctionTable table[2] = {};
    table[0].returnType = SCX_RETURN_NONE;
    strcpy(table[0].name, "#Reenter");
    table[0].function = reenter;
    ASSERT_EQ(load(compiled("host none #Reenter()\n#Reenter()\nmessage \"done\""), table), 0);
    reenteredEngine = engine;
    reenteredScript = script;
    Requete* request = nullptr;
    EXPECT_EQ(run(1, request), "0 1");
    EXPECT_EQ(reentryStatus, SCX_BUSY) << "exec, delete and close all refused";
    EXPECT_STREQ(message, "done");
}
