// Speed of a user's choice in a model UI: a model of N characteristics with 20 values each
// (half in a table of 5,000 combinations, the table holding at most 32), shown in three
// areas with components 2 and 10. One iteration is a choice made in the first list (its
// notification, the model logic's work and the refresh of every part); its floor is the
// model logic's own work for it: the choice, then the value states of every
// characteristic. The model is sequential (logic kind 1): its first characteristic offers
// every value whatever is chosen after it.
#include <benchmark/benchmark.h>

#include <afxwin.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "modcor/modcor.h"
#include "modgui/ihm.h"

namespace {

constexpr int kValues = 20;
constexpr int kLines = 5000;
constexpr DWORD kSession = 0xB022;

struct Model {
    std::vector<ModelDescrCaract> caracts;
    std::vector<std::vector<ModelDescrValue>> values;
    std::vector<std::string> labels, names;
    std::vector<ModelDescrCombi> combis;
    std::vector<BYTE> matrix;
    std::vector<ModelDescrRef> refs;
    std::string pool;
    ModelDescrAccGroup group{};
    std::vector<ModelDescrAcc> accs;
    ModelDescr descr{};

    explicit Model(int count)
    {
        const int inTable = count / 2;
        for (int v = 0; v < kValues; ++v) labels.push_back("Value " + std::to_string(v + 1));
        for (int c = 0; c < count; ++c) names.push_back("Characteristic " + std::to_string(c + 1));
        values.resize(size_t(count));
        for (int c = 0; c < count; ++c) {
            for (int v = 0; v < kValues; ++v) values[c].push_back({BYTE('A' + v), labels[v].c_str(), 1});
            ModelDescrCaract caract{};
            caract.id = DWORD(c + 1);
            caract.name = names[size_t(c)].c_str();
            caract.type = 1;
            caract.outOfTable = c < inTable ? 0 : 1;
            caract.nbValues = kValues;
            caract.values = values[c].data();
            caracts.push_back(caract);
        }
        std::mt19937 random(12345);
        for (int i = 0; i < kLines; ++i) {
            for (int c = 0; c < inTable; ++c) matrix.push_back(BYTE('A' + random() % kValues));
            char text[32];
            std::snprintf(text, sizeof text, "REF%05d", i);
            const DWORD offset = DWORD(pool.size());
            pool += text;
            pool += '\0';
            refs.push_back({WORD(i), offset, offset});
            combis.push_back({0, WORD(i), WORD(i), WORD(i)});
        }
        for (char letter : std::string("ABCD")) accs.push_back({BYTE(letter), "Accessory", 0, 0, 0, 0, 10});
        group = {1, "Accessories", 0, WORD(accs.size()), 0, 0, 0, 0, accs.data()};
        descr.logicKind = 1;
        descr.nbCaracts = WORD(count);
        descr.caracts = caracts.data();
        descr.nbCombis = WORD(kLines);
        descr.combis = combis.data();
        descr.codeMatrix = matrix.data();
        descr.nbCodeRows = WORD(kLines);
        descr.refTable = refs.data();
        descr.nbRefs = WORD(kLines);
        descr.textPool = pool.data();
        descr.textPoolSize = DWORD(pool.size());
        descr.nbAccGroups = 1;
        descr.accGroups = &group;
    }
};

CWnd& host()
{
    static CWnd* window = [] {
        auto* w = new CWnd;
        w->CreateEx(0, AfxRegisterWndClass(0), "bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1200, 1400), nullptr, 0);
        return w;
    }();
    return *window;
}

// The model open with its model UI and parts; the first list's control id is 1001.
struct Opened {
    Model model;
    DWORD id = 0;
    explicit Opened(int count) : model(count)
    {
        MODCOR_InitModel(kSession, &model.descr, nullptr);
        id = IHM_GetNewIdIhm();
        IHM_InitModel(kSession, id, host().GetSafeHwnd());
        HWND h = host().GetSafeHwnd();
        const LONG third = LONG(count / 3);
        for (LONG a = 0; a < 3; ++a) {
            RECT r{10, 10 + a * 400, 1150, 400 + a * 400};
            IHM_CreateCaractInRect(id, h, &r, h, a * third, a == 2 ? -1 : (a + 1) * third - 1, 1000 + a * 500, 5);
        }
        RECT references{10, 1210, 380, 1340}, result{400, 1210, 1150, 1340};
        IHM_CreateComposant(id, IHM_COMPO_REFERENCES, h, &references, h, 3000);
        IHM_CreateComposant(id, IHM_COMPO_RESULT, h, &result, h, 3500);
    }
    ~Opened()
    {
        IHM_CloseModel(id);
        MODCOR_FreeAll(kSession);
    }
};

void UserChoice(benchmark::State& state)
{
    Opened opened(int(state.range(0)));
    HWND h = host().GetSafeHwnd();
    HWND combo = GetDlgItem(h, 1001);
    int turn = 0;
    // Lines 1 and 2 are the first two values offered; each choice is taken (checked once).
    auto choose = [&] {
        SendMessage(combo, CB_SETCURSEL, WPARAM(1 + (turn++ & 1)), 0);
        SendMessage(h, WM_COMMAND, MAKEWPARAM(1001, CBN_SELCHANGE), LPARAM(combo));
    };
    int taken = 0;
    for (int i = 0; i < 4; ++i) {
        const WORD line = WORD(1 + (turn & 1));
        choose();
        WORD after = 0;
        IHM_GetValCaractCur(opened.id, 1, &after);
        taken += after == BYTE('A' + line - 1);
    }
    if (taken != 4) state.SkipWithError("a choice was refused");
    for (auto _ : state) choose();
    state.SetComplexityN(state.range(0));
}

void ModelLogicFloor(benchmark::State& state)
{
    Opened opened(int(state.range(0)));
    int turn = 0;
    const int count = int(state.range(0));
    for (auto _ : state) {
        MODCOR_ModifCaract(kSession, 1, BYTE('A' + (turn++ & 1)));
        for (int c = 1; c <= count; ++c) {
            WORD n = 0;
            ModcorValueState* states = nullptr;
            MODCOR_GetValCaract(kSession, DWORD(c), &n, &states);
            benchmark::DoNotOptimize(states);
        }
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(UserChoice)->Arg(15)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(ModelLogicFloor)->Arg(15)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace
