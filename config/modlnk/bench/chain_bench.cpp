// A chain of models that need no user, advanced to its end through the choice guide over
// minimal fakes of the external logic and the model UIs, against its floor: the same tree
// of nodes built and walked depth first in a plain loop, and freed. Each model announces
// one sub-model until the last, so the chain is as deep as it is long.
#include <benchmark/benchmark.h>

#include <vector>

#include "modlnk/call_tables.h"
#include "modlnk/gdc_app.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

namespace {

constexpr BLBXSESSION kSession = 0x6000;
long remaining = 0;

short init(DWORD, const ExtModelState*, DWORD* flag, DWORD) { *flag = 0; return 0; }
short ok(DWORD, WORD* count) { *count = remaining-- > 0 ? 1 : 0; return 0; }
short next(DWORD, DWORD* flag) { *flag = 0; return 0; }
short cancel(DWORD) { return 0; }
short end(DWORD) { return 0; }
DWORD newId() { return 1; }
LONG one3(DWORD, DWORD, HWND) { return 1; }
LONG logique(DWORD, WORD) { return 1; }
LONG group(DWORD, DWORD, ChoixGroup*) { return 1; }
LONG rules(DWORD, DWORD, ReglesGroup*) { return 1; }
LONG reference(DWORD, DWORD, const char*) { return 1; }
LONG close(DWORD) { return 1; }

void useFakes()
{
    modlnk::ModdspCalls& logic = modlnk::moddsp();
    logic.Init = init; logic.Ok = ok; logic.GetNextMod = next; logic.Cancel = cancel; logic.End = end;
    modlnk::IhmCalls& ui = modlnk::ihm();
    ui.GetNewIdIhm = newId; ui.InitModel = one3; ui.SetLogique = logique; ui.AddChoix = group;
    ui.AddChoixAccess = group; ui.AddRules = rules; ui.AddChoixRef = reference; ui.CloseModel = close;
}

void ChainWithoutUser(benchmark::State& state)
{
    useFakes();
    Requete* request = nullptr;
    QREQ_InitRequete(&request);
    QREQ_SetModelInfo(request, "ASI", "", 15, 1);
    for (auto _ : state) {
        remaining = state.range(0) - 1;
        if (!QGDC_InitModelHwnd(kSession, request, 1, nullptr)) state.SkipWithError("the chain did not start");
        QGDC_EndModel(kSession, 1);
    }
    QREQ_FreeRequete(&request);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor: the same nodes in a plain tree, each found as the current one's first child,
// the end found by climbing to the root, and all of them freed.
struct PlainNode {
    PlainNode* firstChild = nullptr;
    PlainNode* nextSibling = nullptr;
    PlainNode* parent = nullptr;
    unsigned depth = 0;
};

void PlainTreeWalk(benchmark::State& state)
{
    for (auto _ : state) {
        PlainNode* root = new PlainNode;
        PlainNode* current = root;
        for (long i = 1; i < state.range(0); ++i) {
            PlainNode* child = new PlainNode;
            child->parent = current;
            child->depth = current->depth + 1;
            current->firstChild = child;
            current = child;
        }
        PlainNode* up = current;
        while (up && !up->nextSibling) up = up->parent;
        benchmark::DoNotOptimize(up);
        std::vector<PlainNode*> pending{root};
        while (!pending.empty()) {
            PlainNode* node = pending.back();
            pending.pop_back();
            if (node->firstChild) pending.push_back(node->firstChild);
            delete node;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(ChainWithoutUser)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(PlainTreeWalk)->Arg(1000)->Arg(10000)->Arg(100000);
