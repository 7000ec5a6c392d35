// Each module's application object, handles and module context. The application and
// instance handle are found from the address of the code that asks; the resource handle and
// the extension libraries from the current context, which entry points of libraries with a
// context of their own make current.
#include <dlfcn.h>
#include <link.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

#include "module_state.h"

namespace mfc {
namespace {
struct ModuleState {
    const void* module;
    CWinApp* app;
    AFX_MODULE_STATE context;
};

// Built on first use and never destroyed: a library's DllMain may call in before the
// static objects of this library are built, or after they are destroyed. The records stay
// where they were made, since contexts are handed out by address.
std::vector<ModuleState*>& states()
{
    static std::vector<ModuleState*>& all = *new std::vector<ModuleState*>;
    return all;
}

const void* programModule()
{
    static const void* program = moduleContaining(reinterpret_cast<const void*>(getauxval(AT_PHDR)));
    return program;
}

ModuleState* find(const void* module)
{
    for (ModuleState* s : states())
        if (s->module == module) return s;
    return nullptr;
}

ModuleState& findOrAdd(const void* module)
{
    if (ModuleState* s = find(module)) return *s;
    states().push_back(new ModuleState{module, nullptr, {nullptr, nullptr, nullptr, module != programModule()}});
    return *states().back();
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

AFX_MODULE_STATE* programContext() { return &findOrAdd(programModule()).context; }

void addUnique(std::vector<HINSTANCE>& order, HINSTANCE module)
{
    if (module != nullptr && std::find(order.begin(), order.end(), module) == order.end()) order.push_back(module);
}
} // namespace

std::mutex& stateLock()
{
    static std::mutex& lock = *new std::mutex;
    return lock;
}

std::vector<AFX_MODULE_STATE*> contextsLocked()
{
    std::vector<AFX_MODULE_STATE*> all;
    for (ModuleState* s : states()) all.push_back(&s->context);
    return all;
}

// Read on every access to a component's shared state: the library is loaded with the
// program, so the fast model of thread-local storage serves.
__attribute__((tls_model("initial-exec"))) constinit thread_local AFX_MODULE_STATE* currentModuleState = nullptr;
AFX_MODULE_STATE* programModuleState = nullptr;

// Made once under the lock; read without it afterwards.
AFX_MODULE_STATE* makeProgramModuleState()
{
    std::lock_guard<std::mutex> guard(stateLock());
    AFX_MODULE_STATE* program = programContext();
    __atomic_store_n(&programModuleState, program, __ATOMIC_RELEASE);
    return program;
}

namespace {
// The address range of one loaded object and its base (where its first page is mapped,
// the base dladdr gives).
struct LoadedRange {
    uintptr_t start, end;
    const void* base;
};

// The loaded objects by address, with the loader's counts of loads and unloads they were
// read at: while the counts stay, the table holds.
struct LoadedObjects {
    std::mutex lock;
    unsigned long long adds = ~0ULL, subs = ~0ULL;
    std::vector<LoadedRange> ranges;
};

// Never destroyed: libraries still ask for their module while they are unloaded at exit,
// after every static and thread object is gone.
LoadedObjects& loadedObjects()
{
    static LoadedObjects* table = new LoadedObjects;
    return *table;
}

int readCounts(dl_phdr_info* info, size_t, void* data)
{
    auto* counts = static_cast<std::pair<unsigned long long, unsigned long long>*>(data);
    *counts = {info->dlpi_adds, info->dlpi_subs};
    return 1; // the first object is enough
}

int addRange(dl_phdr_info* info, size_t, void* data)
{
    static const uintptr_t pageMask = ~uintptr_t(sysconf(_SC_PAGESIZE) - 1);
    uintptr_t low = UINTPTR_MAX, high = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const auto& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        low = std::min<uintptr_t>(low, segment.p_vaddr);
        high = std::max<uintptr_t>(high, segment.p_vaddr + segment.p_memsz);
    }
    if (low < high) {
        const uintptr_t start = info->dlpi_addr + (low & pageMask);
        static_cast<std::vector<LoadedRange>*>(data)->push_back(
            {start, info->dlpi_addr + high, reinterpret_cast<const void*>(start)});
    }
    return 0;
}
} // namespace

// Asked on every resource lookup and run-time class question, so it stays off dladdr,
// which walks every loaded object and then the symbols of the one found, under the
// loader's lock. One table of the loaded objects' ranges serves the process, read again
// (outside its own lock) when a library was loaded or unloaded since.
const void* moduleContaining(const void* address)
{
    if (address == nullptr) return nullptr;
    std::pair<unsigned long long, unsigned long long> counts{0, 0};
    dl_iterate_phdr(readCounts, &counts);
    LoadedObjects& loaded = loadedObjects();
    std::unique_lock<std::mutex> guard(loaded.lock);
    if (counts.first != loaded.adds || counts.second != loaded.subs) {
        guard.unlock();
        std::vector<LoadedRange> ranges;
        dl_iterate_phdr(addRange, &ranges);
        std::sort(ranges.begin(), ranges.end(),
                  [](const LoadedRange& a, const LoadedRange& b) { return a.start < b.start; });
        guard.lock();
        loaded.ranges = std::move(ranges);
        loaded.adds = counts.first;
        loaded.subs = counts.second;
    }
    const auto at = reinterpret_cast<uintptr_t>(address);
    auto after = std::upper_bound(loaded.ranges.begin(), loaded.ranges.end(), at,
                                  [](uintptr_t a, const LoadedRange& r) { return a < r.start; });
    if (after == loaded.ranges.begin()) return nullptr;
    --after;
    return at < after->end ? after->base : nullptr;
}

CWinApp* applicationFor(const void* caller)
{
    std::lock_guard<std::mutex> guard(stateLock());
    if (ModuleState* s = answering(caller, [](const ModuleState& m) { return m.app != nullptr; })) return s->app;
    for (const ModuleState* s : states())
        if (s->app != nullptr) return s->app;
    return nullptr;
}

std::vector<HINSTANCE> resourceSearchOrder(const void* caller)
{
    AFX_MODULE_STATE* context = AfxGetModuleState();
    std::lock_guard<std::mutex> guard(stateLock());
    std::vector<HINSTANCE> order;
    addUnique(order, context->m_hCurrentResourceHandle != nullptr ? context->m_hCurrentResourceHandle
                                                                  : context->m_hCurrentInstanceHandle);
    // A library that announced itself finds its own resources before its neighbours' even
    // while it runs in another module's context.
    if (ModuleState* own = find(moduleContaining(caller)))
        addUnique(order, own->context.m_hCurrentResourceHandle != nullptr ? own->context.m_hCurrentResourceHandle
                                                                          : own->context.m_hCurrentInstanceHandle);
    for (CDynLinkLibrary* library = context->m_pFirstLibrary; library != nullptr; library = library->m_pNextDLL)
        addUnique(order, library->m_hResource);
    for (const ModuleState* s : states()) addUnique(order, s->context.m_hCurrentInstanceHandle);
    return order;
}

void registerApplication(CWinApp* app, const void* caller)
{
    std::lock_guard<std::mutex> guard(stateLock());
    ModuleState& s = findOrAdd(moduleContaining(caller));
    s.app = app;
    if (s.context.m_hCurrentInstanceHandle != nullptr) app->m_hInstance = s.context.m_hCurrentInstanceHandle;
}

void unregisterApplication(CWinApp* app)
{
    std::lock_guard<std::mutex> guard(stateLock());
    for (ModuleState* s : states())
        if (s->app == app) s->app = nullptr;
}

BOOL winInitModule(const void* caller, HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    const void* module = moduleContaining(caller);
    std::lock_guard<std::mutex> guard(stateLock());
    ModuleState& s = findOrAdd(module);
    s.context.m_hCurrentInstanceHandle = hInstance;
    if (s.app != nullptr) {
        s.app->m_hInstance = hInstance;
        s.app->m_hPrevInstance = hPrevInstance;
        s.app->m_lpCmdLine = lpCmdLine;
        s.app->m_nCmdShow = nCmdShow;
    }
    return TRUE;
}
} // namespace mfc

using namespace mfc;

AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState()
{
    AFX_MODULE_STATE* program = __atomic_load_n(&programModuleState, __ATOMIC_ACQUIRE);
    return program != nullptr ? program : makeProgramModuleState();
}

AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState()
{
    const void* module = moduleContaining(__builtin_return_address(0));
    std::lock_guard<std::mutex> guard(stateLock());
    return &findOrAdd(module).context;
}

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* pNewState) : m_pPrevModuleState(currentModuleState)
{
    currentModuleState = pNewState;
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() { currentModuleState = m_pPrevModuleState; }

CWinApp* AFXAPI AfxGetApp() { return applicationFor(__builtin_return_address(0)); }

HINSTANCE AFXAPI AfxGetInstanceHandle()
{
    std::lock_guard<std::mutex> guard(stateLock());
    ModuleState* s = answering(__builtin_return_address(0),
                               [](const ModuleState& m) { return m.context.m_hCurrentInstanceHandle != nullptr; });
    return s != nullptr ? s->context.m_hCurrentInstanceHandle : nullptr;
}

// The current context's resource handle, else its instance handle, else the calling
// module's own; the extension libraries are searched for resources, not answered here.
HINSTANCE AFXAPI AfxGetResourceHandle()
{
    AFX_MODULE_STATE* context = AfxGetModuleState();
    std::lock_guard<std::mutex> guard(stateLock());
    if (context->m_hCurrentResourceHandle != nullptr) return context->m_hCurrentResourceHandle;
    if (context->m_hCurrentInstanceHandle != nullptr) return context->m_hCurrentInstanceHandle;
    ModuleState* own = find(moduleContaining(__builtin_return_address(0)));
    if (own == nullptr) return nullptr;
    return own->context.m_hCurrentResourceHandle != nullptr ? own->context.m_hCurrentResourceHandle
                                                            : own->context.m_hCurrentInstanceHandle;
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource)
{
    AFX_MODULE_STATE* context = AfxGetModuleState();
    std::lock_guard<std::mutex> guard(stateLock());
    context->m_hCurrentResourceHandle = hInstResource;
}

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    return winInitModule(__builtin_return_address(0), hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
