// Fuzz target: the choice guide driven by a sequence of QGDC_ calls taken from the input,
// over the scripted external logic and the recording model UIs (whose answers come from
// the input too), on a known and an unknown session, with request property texts
// ("SOLUTION", "Car_Sol_Id", "POSITION") from the input. Whatever the order, the exports
// answer with their results, and every chain and id stack is freed at the end.
//
// Input: three NUL-ended property texts, then the calls: one byte naming the call, the
// bytes it takes after it.
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "fake_tables.h"
#include "modlnk/gdc_app.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

namespace {

using namespace modlnk_test;

constexpr BLBXSESSION kKnown = 0x5150;
constexpr BLBXSESSION kUnknown = 0x5151;

class Input {
public:
    Input(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    bool empty() const { return p_ >= end_; }
    uint8_t byte() { return p_ < end_ ? *p_++ : 0; }
    WORD word() { return WORD(byte() | byte() << 8); }
    std::string text()
    {
        std::string s;
        while (p_ < end_ && *p_) s += char(*p_++);
        if (p_ < end_) ++p_;
        return s;
    }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

// Characteristics 1 to 5 with values, for the solutions the properties name.
struct LogicResult {
    LogicResult()
    {
        for (WORD id = 1; id <= 5; ++id) {
            ExtResCaract c{};
            c.hierarchy = "";
            c.id = id;
            c.name = "";
            c.value = "v";
            caracts.push_back(c);
        }
        result.header = &header;
        result.nbCaracts = WORD(caracts.size());
        result.caracts = caracts.data();
    }
    ExtResultHeader header{};
    std::vector<ExtResCaract> caracts;
    ExtModelResult result{};
};

void call(Input& in, Requete* request)
{
    const uint8_t op = in.byte();
    const BLBXSESSION session = (op & 0x80) ? kUnknown : kKnown;
    FakeScript& s = script();
    DWORD more = in.byte() & 1;
    WORD depth = 0;
    switch (op & 0x7F) {
    case 0: QGDC_InitModelHwnd(session, request, more, nullptr); break;
    case 1: QGDC_EndModel(session, more); break;
    case 2: QGDC_OnNextModel(session, &more, &depth); break;
    case 3: QGDC_OnPrevModel(session, &more); break;
    case 4: QGDC_ExitModel(session, more); break;
    case 5: QGDC_GetNextModel(session, request, &more); break;
    case 6: QGDC_ExecuteModelByStep(session, request, &more); break;
    case 7: QGDC_ExecuteModel(session, request); break;
    case 8: QGDC_GetResultat(session, request, more); break;
    case 9: {
        CStringList* list = nullptr;
        QGDC_GetSolution(request, &list);
        break;
    }
    case 10: QGDC_IsLastModel(request, &more); break;
    case 11: QREQ_SetModelPos(request, in.word()); QGDC_GetBtPrevState(0, request, &more); break;
    case 12: {
        const GdcChoicePair pair{in.word(), in.word()};
        QGDC_AddChoix(session, &pair);
        QGDC_AddChoixAccess(session, &pair);
        break;
    }
    case 13: {
        std::vector<GdcChoicePair> pairs(in.byte() % 9, GdcChoicePair{1, 2});
        QGDC_SetModelChoice(session, SHORT(pairs.size()), pairs.data());
        break;
    }
    case 14: {
        std::vector<RegleEntry> rules(in.byte() % 5, RegleEntry{});
        QGDC_AddRules(session, WORD(rules.size()), rules.data());
        break;
    }
    case 15: more ? QGDC_OnLastChoice(session) : QGDC_CancelChoice(session, in.byte()); break;
    case 16: {
        const WORD count = in.byte() % 70;
        s.caractCount = s.ongletCount = count;
        s.caracts.assign(size_t(count) * 44, BYTE(in.byte()));
        s.onglets.assign(size_t(count) * 42, BYTE(in.byte()));
        WORD n = 0;
        GdcCaractRecord* caracts = nullptr;
        GdcOngletRecord* onglets = nullptr;
        QGDC_GetAllCaract(session, &n, &caracts);
        QGDC_GetAllCaractGraph(session, &n, &caracts);
        QGDC_GetAllOnglet(session, &n, &onglets);
        break;
    }
    case 17: s.ok.push_back({short(in.byte() % 3 == 0), WORD(in.byte() % 16)}); break;
    case 18: s.next.push_back({short(in.byte() % 3 == 0), DWORD(in.byte() & 1)}); break;
    case 19: s.cancel.push_back(short(in.byte() % 3 == 0)); break;
    case 20: s.uiAnswer = in.byte() & 1; s.quantityValid = in.byte() & 1; break;
    case 21: s.initFlag = in.byte() & 1; s.initStatus = short(in.byte() % 3 == 0); break;
    case 22: QGDC_UpdateAllCompo(session); QGDC_BuildDialogModel(session); QGDC_SetQte(session, in.byte()); break;
    default: break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static LogicResult logicResult;
    FakeScript fake;
    fake.result = &logicResult.result;
    useScript(&fake);
    const modlnk::IhmCalls savedIhm = modlnk::ihm();
    const modlnk::ModdspCalls savedModdsp = modlnk::moddsp();
    modlnk::ihm() = fakeIhm();
    modlnk::moddsp() = fakeModdsp();

    Input in(data, size);
    Requete* request = nullptr;
    QREQ_InitRequete(&request);
    QREQ_SetModelInfo(request, "ASI", "", 15, 1);
    QREQ_InitRequeteFromModdsp(&logicResult.result, request);
    const char* names[] = {"SOLUTION", "Car_Sol_Id", "POSITION"};
    for (const char* name : names) {
        const std::string text = in.text();
        if (!text.empty()) QREQ_AddProperty(request, name, text.c_str());
    }
    for (int calls = 0; !in.empty() && calls < 4096; ++calls) call(in, request);

    modlnk::application()->DropSession(kKnown);
    modlnk::application()->DropSession(kUnknown);
    QREQ_FreeRequete(&request);
    modlnk::ihm() = savedIhm;
    modlnk::moddsp() = savedModdsp;
    useScript(nullptr);
    return 0;
}
