// Every catalogue script compiled at build binds to the host table it runs with: the
// motor-starter scripts to the assistant's table, the expert scripts to the expert
// assistant's. A script that declares a host function otherwise than the table has it is
// refused by the engine, and the assistant then runs without its script.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "cnavi/config/dpm_host_functions.h"
#include "cnavi/config/expert_dialog.h"
#include "scx/scx.h"

namespace {

// Each compiled script of the build's scripts folder and the table it runs with.
struct ScriptTable {
    const char* script;
    const HostFunctionTable* table;
};

std::vector<ScriptTable> scriptsAndTheirTables()
{
    static const std::vector<HostFunctionTable> expert = cnavi::ExpertHostTable();
    return {
        {"dpmasi.scb", cnavi::DPMAssistHostTable()},
        {"motor_starter.scb", cnavi::DPMAssistHostTable()},
        {"expasi.scb", expert.data()},
        {"expert.scb", expert.data()},
        {"solutions.scb", nullptr},  // calls no host function: bound with no table
    };
}

} // namespace

TEST(SampleScriptBinding, EverySampleBindsToTheHostTableItRunsWith)
{
    SCXENGINE engine = 0;
    ASSERT_EQ(SCX_DllIn(&engine), SCX_OK);
    std::set<std::string> covered;
    for (const ScriptTable& c : scriptsAndTheirTables()) {
        const std::string path = std::string(CNAVI_SAMPLE_SCRIPTS) + "/" + c.script;
        SCXSCRIPT script = 0;
        char message[256] = {};
        EXPECT_EQ(SCX_ScriptInit(engine, path.c_str(), c.table, &script, message), SCX_OK) << c.script << ": " << message;
        if (script != 0) SCX_ScriptDel(engine, &script);
        covered.insert(c.script);
    }
    EXPECT_EQ(SCX_DllOut(&engine), SCX_OK);
    // A sample added to the build without a line above is a sample nobody binds.
    for (const auto& entry : std::filesystem::directory_iterator(CNAVI_SAMPLE_SCRIPTS)) {
        if (entry.path().extension() != ".scb") continue;
        EXPECT_TRUE(covered.count(entry.path().filename().string())) << entry.path() << " has no host table here";
    }
}
