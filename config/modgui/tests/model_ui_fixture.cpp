// The model-UI test fixtures (see model_ui_fixture.h).
#include "model_ui_fixture.h"

#include "modcor/modcor.h"
#include "moddsp/moddsp.h"
#include "sample_session.h"

namespace modgui_test {

namespace {

const char* const kMessageNames[] = {IHM_MSG_CHANGE_CARACT, IHM_MSG_CHANGE_ACC, IHM_MSG_GRAPHDBLCLK,
                                     IHM_MSG_PRECEDENT, IHM_MSG_SUIVANT};

} // namespace

CHostWnd::CHostWnd(int width, int height)
{
    CreateEx(0, AfxRegisterWndClass(0), "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, width, height), nullptr,
             0);
}

CHostWnd::~CHostWnd()
{
    if (m_hWnd) DestroyWindow();
}

LRESULT CHostWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    for (const char* name : kMessageNames)
        if (message == RegisterWindowMessage(name)) {
            received.push_back({name, wParam, lParam});
            snapshots.push_back(snapshot ? snapshot() : "");
            return 0;
        }
    return CWnd::WindowProc(message, wParam, lParam);
}

std::string CHostWnd::messages() const
{
    std::string s;
    for (const Received& r : received)
        s += (s.empty() ? "" : " ") + r.name + "(" + std::to_string(r.wParam) + "," + std::to_string(r.lParam) + ")";
    return s;
}

void HandModel::SetUp()
{
    b.caract(10, "ab").caract(20, "xyz").caract(30, "pq", false);
    b.caract(40, "\x81\x82\xC8", true, 2, {"-127", "-126", "-56"});
    b.line("ax\x81", "R1").line("ay\x82", "R2").line("az\x81", "R3").line("bx\xC8", "R4").line("by\x81", "R5");
    b.accGroup(1, "ABC");
    b.rule(0, 220, 2, 20, 'z');
}

void HandModel::TearDown()
{
    if (id) IHM_CloseModel(id);
    MODCOR_FreeAll(kSession);
}

void HandModel::open(WORD kind)
{
    ModelDescr& d = b.build(kind);
    if (adjust) adjust(d);
    ASSERT_EQ(MODCOR_InitModel(kSession, &d, nullptr), 0u);
    id = IHM_GetNewIdIhm();
    ASSERT_EQ(IHM_InitModel(kSession, id, nullptr), 1u);
}

void SampleModel::SetUp()
{
    moddsp_test::beginSampleSession(install, session, builder);
    const ExtModelState s = builder.state();
    DWORD show = 0;
    ASSERT_EQ(QMODEXT_Init(session, &s, &show, 1), 0);
    id = IHM_GetNewIdIhm();
    ASSERT_EQ(IHM_InitModel(session, id, nullptr), 1u);
}

void SampleModel::TearDown()
{
    if (id) IHM_CloseModel(id);
    QMODEXT_End(session);
    MODCOR_FreeAll(session);
    BLBX_End(&session);
}

std::string states(DWORD session, DWORD caractId) { return modcor_test::stateString(session, caractId); }

std::string offered(DWORD session, DWORD caractId)
{
    std::string s = states(session, caractId);
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

POINT centreOf(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::vector<HWND> childrenOf(HWND parent, const char* className)
{
    std::vector<HWND> out;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassName(child, name, sizeof name);
        if (lstrcmpi(name, className) == 0 && IsWindowVisible(child)) out.push_back(child);
    }
    return out;
}

std::string windowText(HWND window)
{
    char buffer[256] = {};
    GetWindowText(window, buffer, sizeof buffer);
    return buffer;
}

} // namespace modgui_test
