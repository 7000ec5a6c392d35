// The resource catalogue: the "ATT" resource of each registered module lists the dialogs,
// menus and string sets that can be translated.
#include "langset_internal.h"

#include <win32/byte_io.h>

namespace langset {
namespace {

constexpr WORD attDialog = 0x5201, attMenu = 0x5202, attStringSet = 0x5203;

} // namespace

void walkCatalogue(HINSTANCE module, const uint8_t* data, size_t size, bool& limitHit) {
    State& s = state();
    win32::ByteReader in(data, size);
    uint16_t word = 0;
    // Every step reads at least one word, so the walk ends at the resource's end.
    while (in.u16(word)) {
        uint16_t id = 0;
        if (word != attDialog && word != attMenu && word != attStringSet) return;
        if (!in.u16(id)) return;
        if (word == attDialog) {
            if (s.dialogs.size() >= maxDialogs) {
                showError("NLS Capacit\xE9 maximale atteinte pour les boites de dialogue");
                limitHit = true;
                return;
            }
            s.dialogs.push_back({module, id});
        } else if (word == attMenu) {
            if (s.menus.size() >= maxMenus) {
                showError("NLS Capacit\xE9 maximale atteinte pour les menus");
                limitHit = true;
                return;
            }
            s.menus.push_back({module, id});
        } else {
            if (s.stringSets.size() >= maxStringSets) {
                showError("NLS Capacit\xE9 maximale atteinte pour les lots de cha\xEEnes");
                limitHit = true;
                return;
            }
            StringSet set{module, id, {}};
            uint16_t first = 0, last = 0;
            bool ended = false;
            while (in.u16(first) && in.u16(last)) {
                if (first == 0xFFFF && last == 0xFFFF) {
                    ended = true;
                    break;
                }
                if (set.intervals.size() >= maxIntervals) {
                    showError("NLS Trop d'intervalles pour un bloc de messages");
                    limitHit = true;
                    return;
                }
                set.intervals.push_back({first, last});
            }
            s.stringSets.push_back(set);
            if (!ended) return;  // the resource ended inside the set
        }
    }
}

// Read afresh at every enabling, so that enabling again does not list a resource twice.
bool readCatalogue() {
    State& s = state();
    s.dialogs.clear();
    s.menus.clear();
    s.stringSets.clear();
    bool limitHit = false;
    const std::vector<HINSTANCE> modules = s.instances;
    for (HINSTANCE module : modules) {
        HRSRC found = FindResource(module, "ATT", "ATTRESOURCE");
        if (!found) continue;
        const DWORD size = SizeofResource(module, found);
        const auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(module, found)));
        if (!data) continue;
        walkCatalogue(module, data, size, limitHit);
        if (limitHit) return false;
    }
    return true;
}

const StringSet* findStringSet(HINSTANCE module, WORD setId) {
    for (const StringSet& set : state().stringSets)
        if (set.module == module && set.id == setId) return &set;
    return nullptr;
}

const StringSet* stringSetHolding(HINSTANCE module, WORD stringId) {
    for (const StringSet& set : state().stringSets) {
        if (set.module != module) continue;
        for (const auto& [first, last] : set.intervals)
            if (stringId >= first && stringId <= last) return &set;
    }
    return nullptr;
}

} // namespace langset
