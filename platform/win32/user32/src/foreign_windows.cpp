// The handles of other processes' windows (rules in foreign_windows.h).
#include "foreign_windows.h"

#include "broadcast_peers.h"
#include "handle_table.h"

#include <map>
#include <mutex>
#include <utility>

namespace user32 {
namespace {

struct ForeignTable {
    std::mutex lock;
    kernel32::HandleTable<ForeignWindow> windows{kernel32::HandleKind::ForeignWindow};
    std::map<std::pair<std::string, uint32_t>, uint32_t> handleOf; // (endpoint, remote) -> handle
};

ForeignTable& foreignTable() {
    static auto* instance = new ForeignTable; // never torn down, as the window table
    return *instance;
}

} // namespace

std::vector<HWND> refreshForeignWindows() {
    const std::vector<PeerWindow> listed = listPeerWindows();
    ForeignTable& t = foreignTable();
    std::lock_guard<std::mutex> guard(t.lock);
    std::map<std::pair<std::string, uint32_t>, uint32_t> kept;
    std::vector<HWND> handles;
    for (const PeerWindow& p : listed) {
        const auto key = std::make_pair(p.endpoint, p.record.handle);
        if (kept.count(key)) continue; // listed twice by a confused peer: once is enough
        ForeignWindow window{p.endpoint, p.process, p.record.thread, p.record.handle,
                             p.record.style, p.record.className, p.record.title};
        uint32_t handle = 0;
        if (auto old = t.handleOf.find(key); old != t.handleOf.end()) {
            handle = old->second;
            if (ForeignWindow* known = t.windows.find(handle)) *known = window;
            t.handleOf.erase(old);
        } else {
            handle = t.windows.add(window);
            if (!handle) continue;
        }
        kept[key] = handle;
        handles.push_back(HWND(kernel32::pointerHandleOf(handle)));
    }
    // What is no longer listed is gone: its handle is refused from now on.
    for (const auto& [key, handle] : t.handleOf) t.windows.remove(handle);
    t.handleOf = std::move(kept);
    return handles;
}

std::optional<ForeignWindow> foreignWindow(HWND handle) {
    ForeignTable& t = foreignTable();
    std::lock_guard<std::mutex> guard(t.lock);
    if (const ForeignWindow* w = t.windows.find(kernel32::tableHandleOf(handle))) return *w;
    return std::nullopt;
}

} // namespace user32
