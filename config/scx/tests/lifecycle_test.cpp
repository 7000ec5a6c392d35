// Engines, scripts and requests made, run and deleted in every order: whatever is left
// open is closed by what closes its owner, and the address sanitizer sees no leak.
#include "scx_fixture.h"

#include <algorithm>

#include "qryset/qryset.h"

using namespace scxtest;

TEST(Lifecycle, EveryOrderOfTheCallsLeavesNothingBehind)
{
    const std::string path = fileWith(compiled("request made\nmade = newrequest()\nreq = made\nyield\n"
                                               "req = copyrequest(made)\nyield\nnewrequest()\n"),
                                      "lifecycle.scb");
    // 0 load, 1 run, 2 run again, 3 list the requests, 4 free the list, 5 delete the script,
    // 6 close the engine, 7 a second engine loaded and run.
    std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7};
    int orders = 0, permutation = 0;
    do {
        // One order in eight of the 40,320, spread over every first call.
        if (permutation++ % 8 != 0) continue;
        SCXENGINE engine = 0, other = 0;
        SCXSCRIPT script = 0, otherScript = 0;
        ScxRequestList list{};
        bool listed = false;
        ASSERT_EQ(SCX_DllIn(&engine), 0);
        EXPECT_EQ(SCX_DllIn(&engine), SCX_ENGINE_PRESENT);
        for (int step : order) {
            Requete* request = nullptr;
            WORD end = 0;
            switch (step) {
            case 0: SCX_ScriptInit(engine, path.c_str(), nullptr, &script, nullptr); break;
            case 1:
            case 2: SCX_ScriptExec(engine, script, 1, &request, &end, nullptr); break;
            case 3: listed = SCX_ReqGet(engine, script, &list) == 0; break;
            case 4:
                // With its engine closed the list stays the caller's, freed below.
                if (listed && SCX_ReqFree(engine, &list) == 0) listed = false;
                break;
            case 5: SCX_ScriptDel(engine, &script); break;
            case 6: SCX_DllOut(&engine); break;
            case 7:
                SCX_DllIn(&other);
                SCX_ScriptInit(other, path.c_str(), nullptr, &otherScript, nullptr);
                SCX_ScriptExec(other, otherScript, 1, &request, &end, nullptr);
                break;
            }
        }
        // A list outlives its engine: it is the caller's memory until freed.
        if (listed) {
            SCXENGINE freer = 0;
            SCX_DllIn(&freer);
            SCX_ReqFree(freer, &list);
            SCX_DllOut(&freer);
        }
        if (engine) {
            EXPECT_EQ(SCX_DllOut(&engine), 0);
        }
        EXPECT_EQ(SCX_DllOut(&engine), SCX_NO_ENGINE);
        if (other) SCX_DllOut(&other);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 5040);
}

TEST(Lifecycle, TheExportsAreBoundByOrdinalsOneToSeven)
{
    HMODULE module = GetModuleHandle("SCX.DLL");
    ASSERT_NE(module, nullptr);
    const char* const names[] = {"SCX_DllIn", "SCX_DllOut", "SCX_ScriptInit", "SCX_ScriptExec",
                                 "SCX_ScriptDel", "SCX_ReqGet", "SCX_ReqFree"};
    for (WORD ordinal = 1; ordinal <= 7; ++ordinal) {
        FARPROC byOrdinal = GetProcAddress(module, MAKEINTRESOURCE(ordinal));
        EXPECT_NE(byOrdinal, nullptr) << ordinal;
        EXPECT_EQ(byOrdinal, GetProcAddress(module, names[ordinal - 1])) << names[ordinal - 1];
    }
    EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCE(8)), nullptr);
}
