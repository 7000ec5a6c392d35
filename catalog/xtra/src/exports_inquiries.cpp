// Inquiry exports: the catalogue's levels, the tree below a path of names, the part
// numbers of an item or of a part number, and the manufacturers and product groups.
#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "export_checks.h"
#include "part_layouts.h"
#include "part_lookup.h"
#include "xtra/xtra_app.h"

using namespace xtra;

namespace {

constexpr WORD fabrTreeKind = 1;
constexpr WORD groupTreeKind = 2;

WORD clampCount(LONG n) { return WORD(std::clamp<LONG>(n, 0, 0xFFFF)); }

// Walks a tree from its top through `level` names: the kind and count below the item
// reached, and the item.
short walkNames(CAddCatalogue& catalogue, WORD format, WORD level, const XtraLevelName* names, LONG& count,
                WORD& kind, RdmAddr& reached)
{
    const char* text = reinterpret_cast<const char*>(names);
    if (level > 0 && names == nullptr) return XTRA_ERR_LEVEL_ENTRY;
    if (format == XTRA_TREE_HIER)
        return catalogue.WalkHierPath(catalogue.GetTopRecord(), 0, level, text, &count, &kind, &reached);
    const RdmAddr top = catalogue.GetSecondTreeTop();
    if (top == 0) {
        count = 0;
        kind = 0;
        reached = 0;
        return level == 0 ? 0 : XTRA_ERR_LEVEL_ENTRY;
    }
    return catalogue.WalkTreePath(top, 0, level, text, &count, &kind, &reached);
}

// The item reached by the names of levels 1 to `level` of the hierarchy.
short itemOfPath(CAddCatalogue& catalogue, WORD level, const XtraLevelName* names, RdmAddr& reached)
{
    LONG count = 0;
    WORD kind = 0;
    return walkNames(catalogue, XTRA_TREE_HIER, level, names, count, kind, reached);
}

short checkPartQuery(const char* fabr, const char* reference)
{
    if (reference == nullptr || boundedLength(reference, 17) >= 18) return XTRA_ERR_REFERENCE;
    if (boundedLength(fabr, 3) >= 4) return XTRA_ERR_FABR_CODE;
    return 0;
}

// Items of one kind in record order, each code once, with the name of the first item
// that carries it.
struct CodedItem {
    CString code;
    CString name;
};

void addDistinct(std::vector<CodedItem>& items, std::set<CString>& seen, const CFabrRecord& node)
{
    if (seen.insert(node.GetText34()).second) items.push_back({node.GetText34(), node.GetName()});
}

std::vector<CodedItem> manufacturers(VistaDb* db)
{
    std::vector<CodedItem> items;
    std::set<CString> seen;
    CFabrRecord node(db);
    for (BOOL found = node.FirstOfType(); found; found = node.NextInFile())
        if (node.GetId() == fabrTreeKind) addDistinct(items, seen, node);
    return items;
}

// Without a manufacturer code every product group in record order; with one, the
// product groups of the whole subtree below each manufacturer item of that code.
short productGroups(VistaDb* db, const CString& fabr, std::vector<CodedItem>& items)
{
    std::set<CString> seen;
    CFabrRecord node(db);
    if (fabr.IsEmpty()) {
        for (BOOL found = node.FirstOfType(); found; found = node.NextInFile())
            if (node.GetId() == groupTreeKind) addDistinct(items, seen, node);
        return 0;
    }
    std::vector<RdmAddr> makers;
    for (BOOL found = node.FirstOfType(); found; found = node.NextInFile())
        if (node.GetId() == fabrTreeKind && node.GetText34() == fabr) makers.push_back(node.GetAddress());
    std::set<RdmAddr> visited;
    for (RdmAddr maker : makers) {
        std::vector<RdmAddr> pending{maker};
        while (!pending.empty()) {
            const RdmAddr at = pending.back();
            pending.pop_back();
            if (!visited.insert(at).second) continue;
            CFabrRecord item(db);
            if (!item.SetAddress(at) || !item.SetOwner(childNodesSet)) return XTRA_ERR_DB;
            std::vector<RdmAddr> children;
            CFabrRecord child(db);
            for (BOOL found = child.FirstMember(); found; found = child.NextMember()) {
                if (children.size() > 100000) return XTRA_ERR_DB;
                if (child.GetId() == groupTreeKind) addDistinct(items, seen, child);
                children.push_back(child.GetAddress());
            }
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
    }
    return 0;
}

void writeEntries(const std::vector<CodedItem>& items, WORD capacity, XtraFabrEntry* entries)
{
    if (entries == nullptr) return;
    const size_t n = std::min<size_t>(capacity, items.size());
    for (size_t i = 0; i < n; ++i) {
        std::memset(&entries[i], 0, sizeof entries[i]);
        setFieldText(reinterpret_cast<BYTE*>(entries[i].code), sizeof entries[i].code, items[i].code);
        setFieldText(reinterpret_cast<BYTE*>(entries[i].name), sizeof entries[i].name, items[i].name);
    }
}

// What the walk of the next-level inquiries reached: the catalogue, the item at the end of
// the names, the kind of what lies below it and how many.
struct NextLevel {
    CAddCatalogue* catalogue = nullptr;
    RdmAddr reached = 0;
    WORD below = 0;
    LONG count = 0;
};

// The catalogue of `key` opened, the level (1 and more when `levelNeeded`) and the format
// checked, the names followed; the count (clamped) and the kind answered.
short walkNextLevel(LONG key, WORD format, WORD level, const XtraLevelName* names, bool levelNeeded, WORD* count,
                    WORD* kind, NextLevel& next)
{
    short status = 0;
    next.catalogue = openCatalogue(key, status);
    if (next.catalogue == nullptr) return status;
    if (levelNeeded && level == 0) return XTRA_ERR_LEVEL;
    if (level > next.catalogue->GetNbLevels()) return XTRA_ERR_LEVEL_ENTRY;
    if (format != XTRA_TREE_HIER && format != XTRA_TREE_SECOND) return XTRA_ERR_FORMAT;
    status = walkNames(*next.catalogue, format, level, names, next.count, next.below, next.reached);
    if (status != 0) return status;
    if (count != nullptr) *count = clampCount(next.count);
    if (kind != nullptr) *kind = next.below;
    return 0;
}

} // namespace

extern "C" {

short XTRA_InqRefInfo(LONG key, WORD* minLevel, WORD* levels, WORD* fabrLevel, WORD* groupLevel)
{
    short status = 0;
    const CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if (minLevel != nullptr) *minLevel = catalogue->GetMinLevel();
    if (levels != nullptr) *levels = catalogue->GetNbLevels();
    if (fabrLevel != nullptr) *fabrLevel = catalogue->GetParam3();
    if (groupLevel != nullptr) *groupLevel = catalogue->GetParam4();
    return 0;
}

short XTRA_InqNextHierNb(LONG key, WORD format, WORD level, const XtraLevelName* names, WORD* count, WORD* kind)
{
    NextLevel next;
    return walkNextLevel(key, format, level, names, false, count, kind, next);
}

short XTRA_InqNextHier(LONG key, WORD format, WORD level, const XtraLevelName* names, WORD capacity, WORD* count,
                       WORD* kind, XtraLevelName* children)
{
    NextLevel next;
    short status = walkNextLevel(key, format, level, names, true, count, kind, next);
    if (status != 0 || next.below == 0 || next.below == XTRA_LEVEL_PARTS) return status;
    WORD listed = 0;
    char* out = reinterpret_cast<char*>(children);
    status = format == XTRA_TREE_HIER ? next.catalogue->ListHierLevel(next.reached, capacity, &listed, out)
                                      : next.catalogue->ListTreeLevel(next.reached, capacity, &listed, out);
    if (status == 0 && LONG(capacity) < next.count) return XTRA_ERR_CAPACITY;
    return status;
}

short XTRA_InqRefHierNb(LONG key, WORD level, const XtraLevelName* names, WORD* count)
{
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if (level == 0) return XTRA_ERR_LEVEL;
    if (names == nullptr || count == nullptr) return XTRA_ERR_LEVEL_ENTRY;
    *count = 0;
    RdmAddr reached = 0;
    if ((status = itemOfPath(*catalogue, level, names, reached)) != 0) return status;
    LONG n = 0;
    if (catalogue->CountNodeRefs(reached, &n) != 0) return XTRA_ERR_DB;
    *count = clampCount(n);
    return 0;
}

short XTRA_InqRefHier(LONG key, WORD level, const XtraLevelName* names, WORD capacity, WORD* count,
                      XtraQuantityRules* quantities, XtraPartRecord* parts)
{
    if (const short status = XTRA_InqRefHierNb(key, level, names, count)) return status;
    const WORD total = *count;
    const WORD n = std::min(capacity, total);
    if (n == 0) return 0;
    if (quantities == nullptr || parts == nullptr) return XTRA_ERR_LEVEL_ENTRY;
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    RdmAddr reached = 0;
    if ((status = itemOfPath(*catalogue, level, names, reached)) != 0) return status;
    WORD written = 0;
    if (catalogue->ListNodeRefs(reached, n, &written, reinterpret_cast<BYTE*>(quantities),
                                reinterpret_cast<BYTE*>(parts)) != 0)
        return XTRA_ERR_DB;
    return 0;
}

short XTRA_InqRefExistNb(LONG key, const char* fabr, const char* reference, WORD* count)
{
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if (count != nullptr) *count = 0;
    if ((status = checkPartQuery(fabr, reference)) != 0) return status;
    const std::vector<RdmAddr> found = partsNamed(catalogue->GetDb(), reference, fabr != nullptr ? fabr : "");
    if (count != nullptr) *count = clampCount(LONG(found.size()));
    return 0;
}

short XTRA_InqRefExist(LONG key, const char* fabr, const char* reference, WORD capacity, WORD* count,
                       XtraQuantityRules* quantities, XtraPartRecord* parts)
{
    WORD total = 0;
    if (const short status = XTRA_InqRefExistNb(key, fabr, reference, &total)) return status;
    if (count != nullptr) *count = total;
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    const std::vector<RdmAddr> found = partsNamed(catalogue->GetDb(), reference, fabr != nullptr ? fabr : "");
    const size_t n = std::min<size_t>(capacity, found.size());
    for (size_t i = 0; i < n; ++i) {
        BYTE* quantity = quantities != nullptr ? reinterpret_cast<BYTE*>(quantities + i) : nullptr;
        BYTE* part = parts != nullptr ? reinterpret_cast<BYTE*>(parts + i) : nullptr;
        if ((status = catalogue->FillPartRecords(found[i], quantity, part)) != 0) return status;
    }
    return 0;
}

short XTRA_InqRefFabrNb(LONG key, WORD* count)
{
    if (count != nullptr) *count = 0;
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if (count != nullptr) *count = clampCount(LONG(manufacturers(catalogue->GetDb()).size()));
    return 0;
}

short XTRA_InqRefFabr(LONG key, WORD capacity, WORD* fabrLevel, WORD* count, XtraFabrEntry* entries)
{
    WORD total = 0;
    if (const short status = XTRA_InqRefFabrNb(key, &total)) {
        if (count != nullptr) *count = 0;
        return status;
    }
    if (count != nullptr) *count = total;
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (fabrLevel != nullptr) *fabrLevel = catalogue->GetParam3();
    if (total > 0 && capacity > 0) writeEntries(manufacturers(catalogue->GetDb()), capacity, entries);
    return 0;
}

short XTRA_InqRefFamNb(LONG key, const char* fabr, WORD* count)
{
    if (count != nullptr) *count = 0;
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    std::vector<CodedItem> items;
    const CString code = fabr != nullptr ? CString(fabr, int(boundedLength(fabr, 9))) : CString();
    if ((status = productGroups(catalogue->GetDb(), code, items)) != 0) return status;
    if (count != nullptr) *count = clampCount(LONG(items.size()));
    return 0;
}

short XTRA_InqRefFam(LONG key, const char* fabr, WORD capacity, WORD* groupLevel, WORD* count,
                     XtraFabrEntry* entries)
{
    WORD total = 0;
    if (const short status = XTRA_InqRefFamNb(key, fabr, &total)) {
        if (count != nullptr) *count = 0;
        return status;
    }
    if (count != nullptr) *count = total;
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (groupLevel != nullptr) *groupLevel = catalogue->GetParam4();
    if (total == 0 || capacity == 0) return 0;
    std::vector<CodedItem> items;
    const CString code = fabr != nullptr ? CString(fabr, int(boundedLength(fabr, 9))) : CString();
    if ((status = productGroups(catalogue->GetDb(), code, items)) != 0) return status;
    writeEntries(items, capacity, entries);
    return 0;
}

} // extern "C"
