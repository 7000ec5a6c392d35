// The tree walks of the multi-brand handle interface: children, paths, parents of a code
// and the text search. A base's node records may form a cycle: every walk runs as a loop
// and stops at a node it has already met on its way.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "mm_base.h"

namespace {

uint16_t entryTypeOf(uint16_t type) { return type < 100 ? uint16_t(type + 100) : type; }

// What the brand chain test found for the nodes one call has walked: chains share their
// upper parts, so each node is walked once per call (a deep tree of n nodes took n² lookups).
using ChainOutcomes = std::unordered_map<int32_t, bool>;

// The brand chain test: the node and every node above it are visible, carry the brand,
// and (the first only) have the type; a chain that comes back to a node fails. Every node
// walked takes the chain's outcome in `known`: the nodes above one that passes pass, and
// the nodes below one that fails (or below a loop) fail.
bool passesBrandChain(MMBaseSession& s, int32_t number, int32_t brand, uint16_t type, ChainOutcomes& known) {
    if (type != 0) {
        MMNodeDataRec data;
        if (!MMFindNodeData(number, data) || entryTypeOf(data.Type()) != type) return false;
    }
    std::vector<int32_t> walked;
    std::unordered_set<int32_t> met;
    bool passes = false;
    for (;;) {
        if (const auto k = known.find(number); k != known.end()) {
            passes = k->second;
            break;
        }
        if (!met.insert(number).second) break;
        walked.push_back(number);
        MMNodeRec node;
        if (!MMFindNodeRecord(number, node) || s.IsHidden(node.Addr())) break;
        MMNodeDataRec data;
        if (!MMFindNodeData(number, data) || data.Brand() != brand) break;
        MMNodeRec parent;
        if (!MMParentOf(node, parent)) {
            passes = true;
            break;
        }
        number = parent.Number();
    }
    for (int32_t n : walked) known.emplace(n, passes);
    return passes;
}

// The words of a search text, cut at backslashes, folded.
std::vector<CString> searchWords(const char* text) {
    std::vector<CString> words;
    CString rest = text ? text : "";
    for (;;) {
        const int cut = rest.Find('\\');
        CString word = cut < 0 ? rest : rest.Left(cut);
        MMFoldAccents(word);
        words.push_back(word);
        if (cut < 0) return words;
        rest = rest.Mid(cut + 1);
    }
}

bool labelMatches(CString label, const std::vector<CString>& words) {
    MMFoldAccents(label);
    return std::all_of(words.begin(), words.end(), [&](const CString& w) { return label.Find(w) >= 0; });
}

bool takenBySearchMode(int mode, uint16_t type) {
    switch (mode) {
    case 0: return true;
    case 1: return type < 10;
    case 2: return type >= 100;
    default: return false;
    }
}

} // namespace

int32_t LBDMM_GetChildren(int32_t handle, int32_t number, int16_t mode, CDWordArray& children) {
    return MMWithBase(handle, [&](MMBaseSession& s) -> int32_t {
        MMReadSnapshot snapshot(s);
        MMNodeRec node;
        if (!MMFindNodeRecord(number, node) || s.IsHidden(node.Addr())) return LBDMM_NONODE;
        if (mode != 0 && mode != 1) return LBDMM_MISSING;
        // Mode 1 descends into grouping children instead of listing them: a stack of the
        // children lists being walked, and the numbers on the way down.
        struct Level {
            std::vector<MMChild> children;
            size_t next = 0;
            int32_t number;
        };
        std::vector<Level> stack;
        stack.push_back({MMChildrenOf(node), 0, number});
        std::unordered_set<int32_t> onTheWay = {number};
        while (!stack.empty()) {
            Level& level = stack.back();
            if (level.next == level.children.size()) {
                onTheWay.erase(level.number);
                stack.pop_back();
                continue;
            }
            const MMChild child = level.children[level.next++];
            MMNodeDataRec data;
            if (!MMFindNodeData(child.number, data)) {
                if (mode == 0) continue;
                if (stack.size() == 1) return LBDMM_NONODE;
                // A descent that fails ends alone; the walk above goes on.
                onTheWay.erase(level.number);
                stack.pop_back();
                continue;
            }
            if ((s.brand != 0 && data.Brand() != s.brand) || s.IsHidden(child.addr)) continue;
            if (mode == 0 || data.Type() <= 9) {
                children.Add(DWORD(child.number));
                continue;
            }
            MMNodeRec inner;
            if (onTheWay.count(child.number) || !MMFindNodeRecord(child.number, inner) || s.IsHidden(inner.Addr()))
                continue;
            onTheWay.insert(child.number);
            stack.push_back({MMChildrenOf(inner), 0, child.number});
        }
        return LBDMM_OK;
    });
}

int32_t LBDMM_GetPath(int32_t handle, int32_t number, CDWordArray& path) {
    return MMWithBase(handle, [&](MMBaseSession& s) -> int32_t {
        MMReadSnapshot snapshot(s);
        std::unordered_set<int32_t> met;
        for (;;) {
            MMNodeRec node;
            if (!met.insert(number).second) return LBDMM_NOTFOUND;  // the parents go round
            if (!MMFindNodeRecord(number, node) || s.IsHidden(node.Addr())) return LBDMM_NOTFOUND;
            MMNodeDataRec data;
            if (!MMFindNodeData(number, data)) return LBDMM_MISSING;
            path.Add(DWORD(number));
            MMNodeRec parent;
            if (!MMParentOf(node, parent)) return LBDMM_OK;
            number = parent.Number();
        }
    });
}

int32_t LBDMM_GetParentsOfCode(int32_t handle, const char* code, uint16_t parentType, CDWordArray& parents) {
    int32_t number = 0;
    if (int32_t r = LBDMM_FindNodeByCode(handle, code, number)) return r;
    return MMWithBase(handle, [&](MMBaseSession& s) -> int32_t {
        MMReadSnapshot snapshot(s);
        ChainOutcomes known;
        for (DbAddr addr : MMNodeRecordsOf(number)) {
            MMNodeRec node, parent;
            if (!node.GoTo(addr) || !MMParentOf(node, parent)) continue;
            if (s.brand != 0) {
                if (!passesBrandChain(s, parent.Number(), s.brand, parentType, known)) continue;
            } else if (parentType != 0) {
                MMNodeDataRec data;
                if (MMFindNodeData(parent.Number(), data) && entryTypeOf(data.Type()) != parentType) continue;
            }
            if (!s.IsHidden(parent.Addr())) parents.Add(DWORD(parent.Number()));
        }
        return LBDMM_OK;
    });
}

int32_t LBDMM_Search(int32_t handle, const char* text, int16_t mode, CDWordArray& nodes, int32_t requireNode) {
    return MMWithBase(handle, [&](MMBaseSession& s) -> int32_t {
        MMReadSnapshot snapshot(s);
        const std::vector<CString> words = searchWords(text);
        if (mode < 1000) {
            ChainOutcomes known;
            MMNodeDataRec data;
            for (bool ok = data.TypeFirst(); ok; ok = data.TypeNext()) {
                if (!takenBySearchMode(mode, data.Type()) || (s.brand != 0 && data.Brand() != s.brand)) continue;
                MMNodeRec node;
                const bool hasNode = (requireNode || s.brand != 0) && MMFindNodeRecord(data.Number(), node);
                if (s.brand != 0 && hasNode && !s.IsHidden(node.Addr())) {
                    MMNodeRec parent;
                    if (!MMParentOf(node, parent) || !passesBrandChain(s, parent.Number(), s.brand, 0, known)) {
                        data.CrSet();
                        continue;
                    }
                }
                const bool append = labelMatches(data.Label(), words) && (!requireNode || hasNode) &&
                                    !(hasNode && s.IsHidden(node.Addr()));
                if (append) nodes.Add(DWORD(data.Number()));
                // The lookups above moved the current record: the scan goes on from here.
                if (hasNode || s.brand != 0) data.CrSet();
            }
            return LBDMM_OK;
        }
        // The tree walk: from the roots 0 to 9, down every branch until a node is taken.
        struct Step {
            int32_t number;
            size_t depth;
        };
        std::vector<int32_t> way;  // the numbers on the way to the step being visited
        for (int32_t root = 0; root <= 9; ++root) {
            std::vector<Step> pending = {{root, 0}};
            while (!pending.empty()) {
                const Step step = pending.back();
                pending.pop_back();
                way.resize(step.depth);
                if (std::find(way.begin(), way.end(), step.number) != way.end()) continue;
                MMNodeRec node;
                if (!MMFindNodeRecord(step.number, node) || s.IsHidden(node.Addr())) continue;
                MMNodeDataRec data;
                if (MMFindNodeData(step.number, data)) {
                    const bool taken = takenBySearchMode(mode - 1000, data.Type()) &&
                                       (s.brand == 0 || data.Brand() == s.brand);
                    if (taken && labelMatches(data.Label(), words)) {
                        nodes.Add(DWORD(step.number));
                        continue;
                    }
                }
                way.push_back(step.number);
                const std::vector<MMChild> children = MMChildrenOf(node);
                for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back({it->number, step.depth + 1});
            }
        }
        return LBDMM_OK;
    });
}

bool MMFoldAccents(CString& text) {
    if (text.IsEmpty()) return false;
    text.MakeLower();
    bool accented = false;
    char* c = text.GetBuffer(text.GetLength());
    for (int i = 0; i < text.GetLength(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(c[i]);
        if (ch < 0xC0) continue;
        accented = true;
        const unsigned char low = ch >= 0xE0 ? ch : static_cast<unsigned char>(ch + 0x20);
        if (low == 0xE7) c[i] = 'c';
        else if (low == 0xF1) c[i] = 'n';
        else if (low >= 0xE0 && low <= 0xE5) c[i] = 'a';
        else if (low >= 0xE8 && low <= 0xEB) c[i] = 'e';
        else if (low >= 0xEC && low <= 0xEF) c[i] = 'i';
        else if (low >= 0xF2 && low <= 0xF6) c[i] = 'o';
        else if (low >= 0xF9 && low <= 0xFC) c[i] = 'u';
        else if (low == 0xFD) c[i] = 'y';
    }
    text.ReleaseBuffer(text.GetLength());
    return accented;
}
