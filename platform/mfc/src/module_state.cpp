// Each module's application object and handles, found from the address of the code that
// asks, so that every library of the system sees its own, as with the class library's
// module states.
#include <dlfcn.h>
#include <sys/auxv.h>

#include <algorithm>
#include <mutex>

#include "module_state.h"

namespace mfc {
namespace {
struct ModuleState {
    const void* module;
    CWinApp* app;
    HINSTANCE instance;
    HINSTANCE resources;
};

// Built on first use and never destroyed: a library's DllMain may call in before the
// static objects of this library are built, or after they are destroyed.
std::mutex& stateLock()
{
    static std::mutex& lock = *new std::mutex;
    return lock;
}

std::vector<ModuleState>& states()
{
    static std::vector<ModuleState>& all = *new std::vector<ModuleState>;
    return all;
}

const void* programModule()
{
    static const void* program = moduleContaining(reinterpret_cast<const void*>(getauxval(AT_PHDR)));
    return program;
}

ModuleState* find(const void* module)
{
    for (ModuleState& s : states())
        if (s.module == module) return &s;
    return nullptr;
}

ModuleState& findOrAdd(const void* module)
{
    if (ModuleState* s = find(module)) return *s;
    states().push_back({module, nullptr, nullptr, nullptr});
    return states().back();
}

// The state that answers for a caller: its own module's when it has the field asked for,
// else the program's.
template <class Has>
ModuleState* answering(const void* caller, Has has)
{
    ModuleState* own = find(moduleContaining(caller));
    if (own != nullptr && has(*own)) return own;
    ModuleState* program = find(programModule());
    if (program != nullptr && has(*program)) return program;
    return nullptr;
}
} // namespace

const void* moduleContaining(const void* address)
{
    Dl_info info;
    if (address == nullptr || dladdr(address, &info) == 0) return nullptr;
    return info.dli_fbase;
}

CWinApp* applicationFor(const void* caller)
{
    std::lock_guard<std::mutex> guard(stateLock());
    if (ModuleState* s = answering(caller, [](const ModuleState& m) { return m.app != nullptr; })) return s->app;
    for (const ModuleState& s : states())
        if (s.app != nullptr) return s.app;
    return nullptr;
}

std::vector<HINSTANCE> resourceSearchOrder(const void* caller)
{
    std::vector<HINSTANCE> extensions = extensionResourceModules();
    std::lock_guard<std::mutex> guard(stateLock());
    std::vector<HINSTANCE> order;
    auto hasHandle = [](const ModuleState& m) { return m.resources != nullptr || m.instance != nullptr; };
    if (ModuleState* s = answering(caller, hasHandle)) order.push_back(s->resources != nullptr ? s->resources : s->instance);
    for (HINSTANCE module : extensions)
        if (module != nullptr && std::find(order.begin(), order.end(), module) == order.end()) order.push_back(module);
    for (const ModuleState& s : states())
        if (s.instance != nullptr && std::find(order.begin(), order.end(), s.instance) == order.end())
            order.push_back(s.instance);
    return order;
}

void registerApplication(CWinApp* app, const void* caller)
{
    std::lock_guard<std::mutex> guard(stateLock());
    ModuleState& s = findOrAdd(moduleContaining(caller));
    s.app = app;
    if (s.instance != nullptr) app->m_hInstance = s.instance;
}

void unregisterApplication(CWinApp* app)
{
    std::lock_guard<std::mutex> guard(stateLock());
    for (ModuleState& s : states())
        if (s.app == app) s.app = nullptr;
}

} // namespace mfc

using namespace mfc;

CWinApp* AFXAPI AfxGetApp() { return applicationFor(__builtin_return_address(0)); }

HINSTANCE AFXAPI AfxGetInstanceHandle()
{
    std::lock_guard<std::mutex> guard(stateLock());
    ModuleState* s = answering(__builtin_return_address(0), [](const ModuleState& m) { return m.instance != nullptr; });
    return s != nullptr ? s->instance : nullptr;
}

HINSTANCE AFXAPI AfxGetResourceHandle()
{
    std::vector<HINSTANCE> order = resourceSearchOrder(__builtin_return_address(0));
    return order.empty() ? nullptr : order.front();
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource)
{
    const void* module = moduleContaining(__builtin_return_address(0));
    std::lock_guard<std::mutex> guard(stateLock());
    findOrAdd(module).resources = hInstResource;
}

namespace mfc {
BOOL winInitModule(const void* caller, HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    const void* module = moduleContaining(caller);
    std::lock_guard<std::mutex> guard(stateLock());
    ModuleState& s = findOrAdd(module);
    s.instance = hInstance;
    if (s.app != nullptr) {
        s.app->m_hInstance = hInstance;
        s.app->m_hPrevInstance = hPrevInstance;
        s.app->m_lpCmdLine = lpCmdLine;
        s.app->m_nCmdShow = nCmdShow;
    }
    return TRUE;
}
} // namespace mfc

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    return winInitModule(__builtin_return_address(0), hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
