// The model UIs of the process (see registry.h).
#include "registry.h"

#include <map>

namespace modgui {

namespace {

struct Registry {
    DWORD lastId = 0;
    // Ids grow, so the last entry of a session is its latest manager.
    std::map<DWORD, std::unique_ptr<CModelUi>> managers;
};

Registry& registry()
{
    // Never destroyed: managers left at exit hold windows the window layer may have gone
    // with.
    static Registry* r = new Registry;
    return *r;
}

} // namespace

DWORD newModelUiId()
{
    DWORD& last = registry().lastId;
    if (++last == 0) ++last;  // 0 never names a model UI
    return last;
}

bool registerModelUi(DWORD id, std::unique_ptr<CModelUi> ui)
{
    if (id == 0 || !ui) return false;
    return registry().managers.emplace(id, std::move(ui)).second;
}

CModelUi* findModelUi(DWORD id)
{
    const auto& managers = registry().managers;
    const auto found = managers.find(id);
    return found == managers.end() ? nullptr : found->second.get();
}

CModelUi* latestModelUiOf(DWORD session)
{
    const auto& managers = registry().managers;
    for (auto it = managers.rbegin(); it != managers.rend(); ++it)
        if (it->second->Session() == session) return it->second.get();
    return nullptr;
}

void forgetChoicesOf(DWORD session)
{
    for (auto& [id, ui] : registry().managers)
        if (ui->Session() == session) ui->ForgetChoices();
}

bool removeModelUi(DWORD id)
{
    auto& managers = registry().managers;
    const auto found = managers.find(id);
    if (found == managers.end()) return false;
    // Taken out first: a control destroyed with the manager may call back.
    std::unique_ptr<CModelUi> ui = std::move(found->second);
    managers.erase(found);
    ui.reset();
    return true;
}

} // namespace modgui
