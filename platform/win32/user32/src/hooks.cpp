// The computer-based-training hooks of each thread, and their call when a window is
// created.
#include "window_manager.h"

#include <vector>

namespace user32 {
namespace {

struct Hook {
    HHOOK handle;
    HOOKPROC proc;
};

// Newest first. Handles are numbered per thread and never reused.
struct ThreadHooks {
    std::vector<Hook> chain;
    uintptr_t next = 1;
};

ThreadHooks& threadHooks()
{
    static thread_local ThreadHooks hooks;
    return hooks;
}

// The hook after `hook` in the chain, or the first one for NULL; NULL at the end.
const Hook* hookAfter(HHOOK hook)
{
    std::vector<Hook>& chain = threadHooks().chain;
    size_t i = 0;
    if (hook != nullptr) {
        while (i < chain.size() && chain[i].handle != hook) ++i;
        ++i;
    }
    return i < chain.size() ? &chain[i] : nullptr;
}

} // namespace

LRESULT callCreationHooks(HWND window, CBT_CREATEWND* info)
{
    const Hook* first = hookAfter(nullptr);
    if (first == nullptr) return 0;
    HOOKPROC proc = first->proc;
    return proc(HCBT_CREATEWND, reinterpret_cast<WPARAM>(window), reinterpret_cast<LPARAM>(info));
}

} // namespace user32

using namespace user32;

HHOOK WINAPI SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE, DWORD threadId)
{
    if (idHook != WH_CBT) {
        SetLastError(ERROR_INVALID_HOOK_FILTER);
        return nullptr;
    }
    if (proc == nullptr || (threadId != 0 && threadId != GetCurrentThreadId())) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    ThreadHooks& hooks = threadHooks();
    HHOOK handle = reinterpret_cast<HHOOK>(hooks.next++);
    hooks.chain.insert(hooks.chain.begin(), Hook{handle, proc});
    return handle;
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hook)
{
    std::vector<Hook>& chain = threadHooks().chain;
    for (auto it = chain.begin(); it != chain.end(); ++it) {
        if (it->handle == hook) {
            chain.erase(it);
            return TRUE;
        }
    }
    SetLastError(ERROR_INVALID_HOOK_HANDLE);
    return FALSE;
}

LRESULT WINAPI CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    const Hook* next = hookAfter(hook);
    if (next == nullptr) return 0;
    HOOKPROC proc = next->proc;
    return proc(code, wParam, lParam);
}
