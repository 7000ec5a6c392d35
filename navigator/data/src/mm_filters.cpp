// The code-list filters of a base session: which node records are hidden.
#include <cstdio>
#include <set>
#include <string>

#include "mm_base.h"

namespace {

// The codes of a code-list file: lines of at most 99 characters (a longer line is read
// in pieces), trimmed of spaces; lines of two characters or less and "//" comments are
// skipped. Null when the file cannot be opened.
std::unique_ptr<std::set<std::string>> readCodeList(const char* path) {
    std::FILE* file = path ? std::fopen(win32HostPath(path).c_str(), "rb") : nullptr;
    if (!file) return nullptr;
    auto codes = std::make_unique<std::set<std::string>>();
    char piece[100];
    while (std::fgets(piece, sizeof piece, file)) {
        std::string line(piece);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        line = line.substr(first, line.find_last_not_of(' ') - first + 1);
        if (line.size() <= 2 || line.compare(0, 2, "//") == 0) continue;
        codes->insert(line);
    }
    std::fclose(file);
    return codes;
}

// Adds (or removes) node records and their parents: each walk up stops at the first
// parent already in (or not in) the map, so every node is visited a bounded number of
// times and a cycle of parents ends.
void markWithParents(MMBaseSession& s, DbAddr addr, bool hide) {
    MMNodeRec node;
    if (!node.GoTo(addr)) return;
    for (;;) {
        if (hide) s.hidden.insert(node.Addr());
        else s.hidden.erase(node.Addr());
        MMNodeRec parent;
        if (!MMParentOf(node, parent)) return;
        if (s.IsHidden(parent.Addr()) == hide) return;
        node = parent;
    }
}

// The node records of a number in key order, each with its parents, until the first
// that is already marked so.
void markNode(MMBaseSession& s, int32_t number, bool hide) {
    for (DbAddr addr : MMNodeRecordsOf(number)) {
        if (s.IsHidden(addr) == hide) return;
        markWithParents(s, addr, hide);
    }
}

const MMLink* firstOwnCode(const std::vector<MMLink>& links) {
    for (const MMLink& link : links)
        if (link.kind == 1) return &link;
    return nullptr;
}

int32_t filterCodes(int32_t handle, const char* path, bool showOnly) {
    return MMWithBase(handle, [&](MMBaseSession& s) -> int32_t {
        MMReadSnapshot snapshot(s);
        const auto codes = readCodeList(path);
        if (!codes) return LBDMM_NOLIST;
        s.hidden.clear();
        if (codes->empty()) return LBDMM_NOTFOUND;
        // The node data and their links, in key order, for both passes.
        struct Entry {
            int32_t number;
            std::vector<MMLink> links;
        };
        std::vector<Entry> entries;
        MMNodeDataRec data;
        for (bool ok = data.KeyFirst(); ok; ok = data.KeyNext()) {
            entries.push_back({data.Number(), MMLinksOf(data)});
        }
        for (const Entry& e : entries) {
            const bool taken = showOnly ? firstOwnCode(e.links) != nullptr : !e.links.empty();
            if (taken) markNode(s, e.number, true);
        }
        bool found = false;
        for (const Entry& e : entries) {
            const MMLink* own = firstOwnCode(e.links);
            if (!own) continue;
            const bool listed = codes->count(std::string(own->code)) != 0;
            if (listed) found = true;
            if (listed == showOnly) {
                TRACE(" ID VALIDE = %s\n", (const char*)own->code);
                markNode(s, e.number, false);
            }
        }
        return found ? LBDMM_OK : LBDMM_NOTFOUND;
    });
}

} // namespace

int32_t LBDMM_HideCodes(int32_t handle, const char* codeListFile) { return filterCodes(handle, codeListFile, false); }

int32_t LBDMM_ShowOnlyCodes(int32_t handle, const char* codeListFile) {
    return filterCodes(handle, codeListFile, true);
}
