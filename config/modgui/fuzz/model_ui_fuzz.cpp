// Fuzz target: a model UI driven by IHM_ calls and control inputs taken from the input
// (choices, rules of any text, kind and type, indexes, areas, quantities, names), over
// hand-made models of every logic kind with groups, accessories, a characteristic outside
// the table and codes above 127. Whatever the calls, the model UI answers, hands out lists
// that hold together, and closes cleanly.
#include <afxwin.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../../modcor/tests/model_fixture.h"
#include "modcor/modcor.h"
#include "modgui/ihm.h"

namespace {

constexpr DWORD kSession = 0xF022;

struct Input {
    const uint8_t* next;
    const uint8_t* end;
    bool more() const { return next < end; }
    uint8_t take() { return more() ? *next++ : 0; }
    std::string text(size_t limit)
    {
        std::string s;
        const size_t n = take() % (limit + 1);
        for (size_t i = 0; i < n && more(); ++i) s += char(take());
        return s;
    }
    RECT rect()
    {
        const LONG x = take(), y = take();
        return RECT{x, y, x + take() * 3, y + take() * 2};
    }
};

modcor_test::ModelBuilder& model()
{
    static modcor_test::ModelBuilder b = [] {
        modcor_test::ModelBuilder m;
        m.caract(10, "ab").caract(20, "xyz").caract(30, "pq", false).caract(50, "", false, 3);
        m.caract(40, "\x81\x82\xC8", true, 2, {"-127", "-126", "-56"});
        m.line("ax\x81", "R1").line("ay\x82", "R2").line("az\x81", "R3").line("bx\xC8", "R4").line("b.\x81", "R5");
        m.accGroup(1, "ABC").accGroup(2, "D");
        m.tab(5, "First", 0, 0, 10, 10).tab(6, "Second", 0, 0, 10, 10);
        m.caracts[0].groupId = 5;
        m.caracts[1].groupId = 6;
        m.rule(0, 220, 2, 20, 'z');
        return m;
    }();
    return b;
}

CWnd& host()
{
    static CWnd* window = [] {
        win32SetMessageBoxHook([](HWND, LPCSTR, LPCSTR, UINT) { return IDOK; });
        auto* w = new CWnd;
        w->CreateEx(0, AfxRegisterWndClass(0), "fuzz", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600), nullptr, 0);
        return w;
    }();
    return *window;
}

// Reads every list the model UI hands out, to the end of each record.
size_t touchLists(DWORD id)
{
    size_t sum = 0;
    WORD n = 0;
    IhmCaractRecord* caracts = nullptr;
    if (IHM_GetAllCaract(id, &n, &caracts))
        for (WORD i = 0; i < n; ++i) sum += strnlen(caracts[i].name, 40);
    const std::vector<IhmCaractRecord> copied(caracts, caracts + (caracts ? n : 0));
    IhmValueRecord* values = nullptr;
    for (const IhmCaractRecord& c : copied)
        if (IHM_GetCaractVal(id, c.id, &n, &values))
            for (WORD i = 0; i < n; ++i) sum += values[i].code + strnlen(values[i].text, 40);
    IhmCombiRecord* combis = nullptr;
    if (IHM_GetAllCombi(id, &n, &combis))
        for (WORD i = 0; i < n; ++i) {
            for (WORD k = 0; k < combis[i].count; ++k) sum += combis[i].codes[k];
            sum += std::strlen(combis[i].reference);
        }
    IhmAccRecord* accs = nullptr;
    if (IHM_GetAllAccess(id, &n, &accs))
        for (WORD i = 0; i < n; ++i) sum += accs[i].state + strnlen(accs[i].groupTitle, 40);
    IhmRefRecord* refs = nullptr;
    if (IHM_GetCurReferences(id, &n, &refs))
        for (WORD i = 0; i < n; ++i) sum += strnlen(refs[i].reference, 20);
    ChoixGroup* choices = nullptr;
    if (IHM_GetChoix(id, &choices) && choices)
        for (WORD i = 0; i < choices->nbChoix; ++i) sum += choices->choix[i].value;
    WORD* ids = nullptr;
    WORD* codes = nullptr;
    if (IHM_GetCurrentValues(id, &n, &ids, &codes))
        for (WORD i = 0; i < n; ++i) sum += ids[i] + codes[i];
    return sum;
}

// A control of the host picked by the input gets a user's input.
void controlInput(Input& in)
{
    std::vector<HWND> children;
    for (HWND c = GetWindow(host().GetSafeHwnd(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
    if (children.empty()) return;
    HWND control = children[in.take() % children.size()];
    char kind[32] = {};
    GetClassName(control, kind, sizeof kind);
    const UINT id = UINT(GetDlgCtrlID(control));
    if (lstrcmpi(kind, "ComboBox") == 0) {
        const LRESULT count = SendMessage(control, CB_GETCOUNT, 0, 0);
        if (count > 0) SendMessage(control, CB_SETCURSEL, WPARAM(in.take() % count), 0);
        SendMessage(host().GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(control));
    } else if (lstrcmpi(kind, "Button") == 0) {
        const WORD code = in.take() & 1 ? BN_DOUBLECLICKED : BN_CLICKED;
        SendMessage(host().GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, code), LPARAM(control));
    } else if (lstrcmpi(kind, "Edit") == 0) {
        SetWindowText(control, in.text(12).c_str());
        SendMessage(host().GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), LPARAM(control));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in{data, data + size};
    ModelDescr& d = model().build(WORD(1 + in.take() % 5));
    ModelDescrQte qte{1, 1, in.take(), in.take(), 0, 1, "", 0, 1};
    d.qte = &qte;
    d.visQteNF = WORD(in.take() % 8);
    if (MODCOR_InitModel(kSession, &d, nullptr) != 0) return 0;
    DWORD id = IHM_GetNewIdIhm();
    IHM_InitModel(kSession, id, host().GetSafeHwnd());
    IHM_SetDialogModel(id, host().GetSafeHwnd());
    HWND h = host().GetSafeHwnd();
    size_t sum = 0;
    for (int step = 0; step < 64 && in.more(); ++step) {
        switch (in.take() % 18) {
        case 0: case 1: {
            std::vector<ChoixEntry> entries(in.take() % 6);
            for (ChoixEntry& e : entries) e = ChoixEntry{DWORD(in.take()) | DWORD(in.take() & 1) << 16, in.take()};
            ChoixGroup group{WORD(entries.size()), entries.empty() ? nullptr : entries.data(), {}};
            const std::string combi = in.text(12);
            std::memcpy(group.combi, combi.data(), combi.size());
            (in.take() & 1 ? IHM_AddChoix : IHM_AddChoixAccess)(kSession, id, &group);
            break;
        }
        case 2: {
            std::vector<RegleEntry> rules(in.take() % 5);
            for (RegleEntry& r : rules) {
                r = RegleEntry{};
                r.caractId = in.take();
                r.kind = in.take() % 3;
                r.flag = in.take() % 16;
                const std::string text = in.text(50);
                std::memcpy(r.value, text.data(), text.size());  // may fill the place unterminated
            }
            ReglesGroup group{WORD(rules.size()), rules.empty() ? nullptr : rules.data()};
            IHM_AddRules(kSession, id, &group);
            break;
        }
        case 3: IHM_RemoveRules(kSession); break;
        case 4: IHM_CancelLastChoice(kSession, in.take()); break;
        case 5: {
            DWORD value = in.take();
            IHM_GetLastChoice(id, &value);
            IHM_RemoveAllChoices(in.take() & 1 ? id : id + 1);
            break;
        }
        case 6: {
            const RECT r = in.rect();
            const LONG first = LONG(int8_t(in.take())), last = LONG(int8_t(in.take()));
            IHM_CreateCaractInRect(id, h, &r, h, first, last, 1000 + in.take() * 16, in.take() % 8);
            break;
        }
        case 7: {
            const RECT r = in.rect();
            IHM_CreateComposant(id, WORD(in.take() % 18), h, &r, h, 3000 + in.take() * 16);
            break;
        }
        case 8: {
            const RECT r = in.rect();
            IHM_CreateCaractGraph(id, h, &r, h, LONG(int8_t(in.take())));
            break;
        }
        case 9: {
            const RECT r = in.rect();
            IHM_MoveCaractInRect(id, in.take() % 4, r.left, r.top, r.right - r.left, r.bottom - r.top);
            IHM_MoveComposant(id, WORD(in.take() % 18), r.left, r.top, r.right - r.left, r.bottom - r.top);
            break;
        }
        case 10:
            IHM_EnableComposant(id, WORD(in.take() % 18), in.take() & 1);
            IHM_EnableCaractInRect(id, in.take() % 4, in.take() & 1);
            IHM_EnableCaractGraph(id, in.take() % 4, in.take() & 1);
            IHM_ShowDefaultCarInRect(id, in.take() % 4, in.take() & 1);
            IHM_ShowDefaultCarGraph(id, in.take() % 4, in.take() & 1);
            break;
        case 11: sum += touchLists(id); break;
        case 12:
            IHM_AddQte(kSession, in.take());
            IHM_SetQte(id, in.take());
            IHM_AreQuantNomfValid(id);
            break;
        case 13: controlInput(in); break;
        case 14:
            IHM_CloseModel(id);
            id = IHM_GetNewIdIhm();
            IHM_InitModel(kSession, id, h);
            IHM_SetDialogModel(id, h);
            break;
        case 15: IHM_AddChoixRef(kSession, id, in.text(24).c_str()); break;
        case 16:
            IHM_UpdateAllCompo(id, 0, 0);
            IHM_BuildDialogModelDiscover(id);
            sum += IHM_AreAllCarSelected(id) + IHM_AreAllCarSelectedInRect(id, in.take() % 4);
            break;
        case 17: {
            DWORD info[5] = {}, flag = 0;
            IHM_GetInfoQte(kSession, info, &flag);
            WORD code = 0;
            IHM_GetValCaractCur(id, in.take(), &code);
            sum += info[0] + flag + code;
            break;
        }
        }
    }
    IHM_CloseModel(id);
    MODCOR_FreeAll(kSession);
    // The host's children made by the managers are gone with them.
    return sum == size_t(-1);
}
