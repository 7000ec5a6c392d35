// Monitors: creation (load, unresolved actions, initialisation, trace window), the table of
// registered monitors, the active monitor, launch and destruction. Every monitor that
// creation returned, valid or not, is live until destroyed; the exports ignore any other
// address.
#include "calling_form.h"
#include "monitor.h"
#include "trace_windows.h"

#include <afxwin.h>

#include <set>

namespace {

constexpr int kTableSize = 256;
constexpr int kNeverGiven = 255;

struct MonitorTable {
    CMoniteur* slots[kTableSize] = {};
    int count = 0;
    CMoniteur* active = nullptr;
    std::set<const CMoniteur*> live;
};

MonitorTable& table()
{
    static MonitorTable& t = *new MonitorTable;
    return t;
}

void registerMonitor(CMoniteur* monitor)
{
    MonitorTable& t = table();
    int slot = 0;
    while (slot < t.count && t.slots[slot] != nullptr) ++slot;
    if (slot == kNeverGiven) return;
    t.slots[slot] = monitor;
    monitor->m_slot = BYTE(slot);
    if (slot == t.count) ++t.count;
}

void unregisterMonitor(const CMoniteur* monitor)
{
    MonitorTable& t = table();
    for (int slot = 0; slot < t.count; ++slot)
        if (t.slots[slot] == monitor) {
            t.slots[slot] = nullptr;
            if (slot == t.count - 1) --t.count;
            return;
        }
}

void showLoadFailure(const std::string& fileName)
{
    CString text;
    text.Format("Impossible de charger la grammaire %s", fileName.c_str());
    MessageBox(nullptr, text, "Moniteur - Fin de l'application", MB_OK);
}

} // namespace

namespace dlgwatch {
CMoniteur* activeMonitor() { return table().active; }
void setActiveMonitor(CMoniteur* monitor) { table().active = monitor; }
bool isRegistered(const CMoniteur* monitor)
{
    const MonitorTable& t = table();
    for (int slot = 0; slot < t.count; ++slot)
        if (monitor && t.slots[slot] == monitor) return true;
    return false;
}
bool isLive(const CMoniteur* monitor) { return monitor && table().live.count(monitor) != 0; }
} // namespace dlgwatch

CMoniteur::CMoniteur(const MonitorHostParameters& host)
    : m_host(host), m_history(host.elementSize), m_pushBack(host.elementSize)
{
}

CMoniteur::~CMoniteur()
{
    m_currentTool = nullptr;
    m_savedTool = nullptr;
    m_frames.clear();
    m_locals = MonitorLocals();
    unregisterMonitor(this);
    m_variables.destroyAll();
    if (m_library) FreeLibrary(m_library);
    if (m_trace) {
        if (m_trace->m_created && m_trace->GetSafeHwnd()) m_trace->DestroyWindow();
        delete m_trace;
    }
}

extern "C" CMoniteur* MO_CreerMoniteur(LPCSTR grammarName, LONG debug, MonitorEventCallback eventCallback,
                                       MonitorResolver resolver, void* dataBuffer, WORD elementSize,
                                       HINSTANCE resourceModule, HWND hostWindow, MonitorCell hostValue)
{
    MonitorHostParameters host{eventCallback, resolver, dataBuffer, elementSize, resourceModule, hostWindow, hostValue};
    CMoniteur* monitor = new (std::nothrow) CMoniteur(host);
    if (!monitor) {
        dlgwatch::setActiveMonitor(nullptr);
        return nullptr;
    }
    table().live.insert(monitor);
    if (!monitor->LoadGrammar(grammarName, debug != 0)) {
        showLoadFailure(monitor->grammarFileName());
        monitor->m_valid = 0;
    } else {
        const std::vector<std::string> unresolved = monitor->unresolvedActions();
        if (!unresolved.empty() &&
            CUnresolvedActionsDialog(CWnd::FromHandle(hostWindow), unresolved).DoModal() == 2)
            monitor->m_valid = 0;
    }
    if (monitor->m_valid) {
        const MonitorCell record = reinterpret_cast<MonitorCell>(&monitor->m_status);
        if (FARPROC hook = monitor->m_hooks[CMoniteur::HookInitialise]) dlgwatch::callAction(hook, &record, 1);
        if (monitor->m_library)
            if (FARPROC own = GetProcAddress(monitor->m_library, "__Initialise"))
                reinterpret_cast<MonitorLibraryInitialise>(own)(hostValue, dataBuffer, &monitor->m_status);
        if (debug) {
            auto* trace = new CRulesTraceDialog;
            trace->CreateTrace(hostWindow);
            if (trace->m_created) {
                monitor->m_trace = trace;
                monitor->m_traceCreated = &trace->m_created;
                monitor->m_traceTermination = &trace->m_termination;
                trace->ShowWindow(SW_SHOW);
                trace->SetText("Aucune regle active");
                trace->EnterStepMode();
            } else {
                delete trace;
            }
        }
        registerMonitor(monitor);
    }
    dlgwatch::setActiveMonitor(monitor);
    return monitor;
}

extern "C" LONG MO_DetruireMoniteur(CMoniteur* monitor)
{
    dlgwatch::setActiveMonitor(nullptr);
    if (!dlgwatch::isLive(monitor)) return 1;
    table().live.erase(monitor);
    delete monitor;
    return 1;
}

extern "C" void MO_LancerMoniteur(CMoniteur* monitor)
{
    if (dlgwatch::isLive(monitor) && dlgwatch::isRegistered(monitor)) monitor->Run();
}

extern "C" LONG MO_ActiveMoniteur(CMoniteur* monitor)
{
    if (dlgwatch::isLive(monitor)) dlgwatch::setActiveMonitor(monitor);
    return 1;
}

extern "C" LONG MO_FilterDllMsg(MSG* message)
{
    CWinApp* app = AfxGetApp();
    return app && message ? app->PreTranslateMessage(message) : 0;
}
