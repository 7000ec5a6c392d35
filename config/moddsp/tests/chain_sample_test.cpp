// Chains over the sample catalogue driven through the model-chain entry points.
#include "chain_fixture.h"

#include <cstdio>
#include <cstdlib>

using namespace moddsp_test;

TEST_F(SampleChain, Explore)
{
    if (getenv("MID")) builder.header.modelId = WORD(atoi(getenv("MID")));
    if (getenv("ACC")) builder.acc("", 'F', 1).acc("F", 'R', 1);
    const ExtModelState s = state();
    DWORD show = 9;
    ASSERT_EQ(QMODEXT_Init(session, &s, &show, 1), 0);
    printf("show %u\n", show);
    for (int step = 0; step < 10; ++step) {
        WORD n = 99;
        short ok = QMODEXT_Ok(session, &n);
        printf("ok %d n %u\n", ok, n);
        DWORD sh = 9;
        short next = QMODEXT_GetNextMod(session, &sh);
        printf("next %d show %u\n", next, sh);
        if (next == 1) break;
    }
    ExtModelResult* r = nullptr;
    ASSERT_EQ(QMODEXT_GetRes(session, &r), 0);
    printf("%s--\n%s--\n%s--\n%s", models(*r).c_str(), caracts(*r).c_str(), accs(*r).c_str(), refs(*r).c_str());
    printf("var %u fam %u attr %u\n", r->nbVarCalc, r->nbStdFamilies, r->nbStdAttrs);
    for (WORD i = 0; i < r->nbVarCalc; ++i) printf("v %u %d %d %s\n", r->varCalc[i].id, r->varCalc[i].valBefore, r->varCalc[i].valAfter, r->varCalc[i].name);
    EXPECT_EQ(QMODEXT_End(session), 0);
}
