// The live-session table (see session_table.h).
#include "session_table.h"

#include <map>
#include <mutex>

#include "session.h"

namespace blobex {
namespace {

struct Table {
    std::mutex lock;
    std::map<uint32_t, std::unique_ptr<CBlbxSession>> sessions;
    uint32_t lastHandle = 0;
};

// Built on first use and never destroyed: sessions left open at exit are not ended by a
// destructor that runs after the layers below have gone.
Table& table()
{
    static Table& t = *new Table;
    return t;
}

} // namespace

uint32_t addSession(std::unique_ptr<CBlbxSession> session)
{
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    do {
        ++t.lastHandle;
    } while (t.lastHandle == 0 || t.sessions.count(t.lastHandle));
    t.sessions.emplace(t.lastHandle, std::move(session));
    return t.lastHandle;
}

CBlbxSession* findSession(uint32_t handle)
{
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.sessions.find(handle);
    return it == t.sessions.end() ? nullptr : it->second.get();
}

std::unique_ptr<CBlbxSession> removeSession(uint32_t handle)
{
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.sessions.find(handle);
    if (it == t.sessions.end()) return nullptr;
    std::unique_ptr<CBlbxSession> session = std::move(it->second);
    t.sessions.erase(it);
    return session;
}

} // namespace blobex
