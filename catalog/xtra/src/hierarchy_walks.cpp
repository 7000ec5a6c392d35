// Walks and listings of a level of either tree (the part-number tree of record 10001 and
// the second tree of record 10003), and the counting and listing of the part numbers
// below a node. Every walk is bounded: a damaged tree whose sets loop ends it.
#include <cstring>
#include <set>
#include <vector>

#include "part_layouts.h"
#include "xtra/add_catalogue.h"
#include "xtra/db_record.h"

using xtra::fieldText;
using xtra::setFieldText;

namespace {

// A leaf entry of the second tree: its name opens the record.
class CTreeLeafRecord : public CDbRecord {
public:
    explicit CTreeLeafRecord(VistaDb* db)
        : CDbRecord(db, m_data, xtra::treeLeafRecordType, xtra::none, xtra::none, xtra::treeLeavesSet)
    {
    }
    WORD GetRecordType() const override { return xtra::treeLeafRecordType; }
    void* GetData() override { return m_data; }
    WORD GetKeyField() const override { return xtra::none; }
    WORD GetOwnedSet() const override { return xtra::none; }
    WORD GetMemberSet() const override { return xtra::treeLeavesSet; }
    CString GetName() const { return fieldText(m_data, 32); }

private:
    BYTE m_data[xtra::treeNodeRecordSize] = {};
};

// The two trees: node type, its children's set and its leaves' set and type.
struct HierTree {
    using Node = CFabrRecord;
    using Leaf = CRefRecord;
    static constexpr WORD children = xtra::childNodesSet;
    static constexpr WORD leaves = xtra::nodeReferencesSet;
    static CString leafName(const Leaf& leaf) { return leaf.GetDataText(); }
};
struct SecondTree {
    using Node = CTreeNodeRecord;
    using Leaf = CTreeLeafRecord;
    static constexpr WORD children = xtra::treeChildrenSet;
    static constexpr WORD leaves = xtra::treeLeavesSet;
    static CString leafName(const Leaf& leaf) { return leaf.GetName(); }
};

template <class Tree>
bool ownBothSets(typename Tree::Node& node)
{
    return node.SetOwner(Tree::children) && node.SetOwner(Tree::leaves);
}

template <class Tree>
short walkPath(VistaDb* db, RdmAddr start, WORD level, WORD target, const char* names, LONG* count, WORD* kind,
               WORD fabrLevel, WORD groupLevel, bool hierKinds, RdmAddr* reached)
{
    typename Tree::Node node(db);
    if (!node.SetAddress(start)) return xtra::databaseFailed;
    for (;; ++level) {
        if (!ownBothSets<Tree>(node)) return xtra::databaseFailed;
        if (level > target) return xtra::badLevelEntry;
        if (level == target) {
            LONG children = 0, leaves = 0;
            if (!node.CountMembers(&children, Tree::children) || !node.CountMembers(&leaves, Tree::leaves))
                return xtra::databaseFailed;
            WORD found = 0;
            LONG n = 0;
            if (children > 0) {
                const WORD below = WORD(level + 1);
                found = !hierKinds              ? xtra::levelDirectory
                        : below == fabrLevel    ? xtra::levelFabr
                        : below == groupLevel   ? xtra::levelGroup
                                                : xtra::levelDirectory;
                n = children;
            } else if (leaves > 0) {
                found = xtra::levelReferences;
                n = leaves;
            }
            if (count != nullptr) *count = n;
            if (kind != nullptr) *kind = found;
            if (reached != nullptr) *reached = node.GetAddress();
            return 0;
        }
        const CString name = fieldText(reinterpret_cast<const BYTE*>(names) + size_t(level) * xtra::nameSize, 32);
        typename Tree::Node child(db);
        BOOL found = child.FirstMember(Tree::children);
        while (found && child.GetName() != name) found = child.NextMember(Tree::children);
        if (!found) {
            // A leaf of the second tree ends the path: nothing lies below it.
            if (hierKinds) return xtra::badLevelEntry;
            typename Tree::Leaf leaf(db);
            BOOL leafFound = leaf.FirstMember(Tree::leaves);
            while (leafFound && Tree::leafName(leaf) != name) leafFound = leaf.NextMember(Tree::leaves);
            if (!leafFound || level + 1 != target) return xtra::badLevelEntry;
            if (count != nullptr) *count = 0;
            if (kind != nullptr) *kind = 0;
            if (reached != nullptr) *reached = 0;
            return 0;
        }
        node = child;
    }
}

template <class Tree>
short listLevel(VistaDb* db, RdmAddr address, WORD capacity, WORD* count, char* names)
{
    typename Tree::Node node(db);
    if (!node.SetAddress(address) || !ownBothSets<Tree>(node)) return xtra::databaseFailed;
    LONG leaves = 0, children = 0;
    if (!node.CountMembers(&leaves, Tree::leaves) || !node.CountMembers(&children, Tree::children))
        return xtra::databaseFailed;
    if (leaves > 0) {
        if (count != nullptr) *count = 0;
        return 0;
    }
    WORD copied = 0;
    typename Tree::Node child(db);
    for (BOOL found = child.FirstMember(Tree::children); found && copied < capacity && copied < children;
         found = child.NextMember(Tree::children), ++copied)
        if (names != nullptr)
            setFieldText(reinterpret_cast<BYTE*>(names) + size_t(copied) * xtra::nameSize, xtra::nameSize,
                         child.GetName());
    if (count != nullptr) *count = copied;
    return children > LONG(capacity) ? xtra::arrayTooSmall : 0;
}

} // namespace

short CAddCatalogue::WalkHierPath(RdmAddr start, WORD level, WORD target, const char* names, LONG* count, WORD* kind,
                                  RdmAddr* reached)
{
    if (m_pDb == nullptr) return xtra::notOpen;
    return walkPath<HierTree>(m_pDb, start, level, target, names, count, kind, m_nFabrLevel, m_nGroupLevel, true,
                              reached);
}

short CAddCatalogue::WalkTreePath(RdmAddr start, WORD level, WORD target, const char* names, LONG* count, WORD* kind,
                                  RdmAddr* reached)
{
    if (m_pDb == nullptr) return xtra::notOpen;
    return walkPath<SecondTree>(m_pDb, start, level, target, names, count, kind, 0, 0, false, reached);
}

RdmAddr CAddCatalogue::GetSecondTreeTop() const
{
    if (m_pDb == nullptr) return 0;
    CTreeNodeRecord top(m_pDb);
    return top.FirstOfType() ? top.GetAddress() : 0;
}

short CAddCatalogue::ListHierLevel(RdmAddr node, WORD capacity, WORD* count, char* names)
{
    return m_pDb == nullptr ? xtra::notOpen : listLevel<HierTree>(m_pDb, node, capacity, count, names);
}

short CAddCatalogue::ListTreeLevel(RdmAddr node, WORD capacity, WORD* count, char* names)
{
    return m_pDb == nullptr ? xtra::notOpen : listLevel<SecondTree>(m_pDb, node, capacity, count, names);
}

// Depth first in set order: a node with children stands for its children, a node without
// children for its part numbers. `visit` is called with each part number and the prefix
// of the node that files it, and answers false to stop.
template <class Visit>
short CAddCatalogue::walkRefsBelow(RdmAddr address, Visit visit)
{
    if (m_pDb == nullptr) return xtra::notOpen;
    std::vector<RdmAddr> pending{address};
    std::set<RdmAddr> visited;
    while (!pending.empty()) {
        const RdmAddr at = pending.back();
        pending.pop_back();
        if (!visited.insert(at).second) return xtra::databaseFailed;
        CFabrRecord node(m_pDb);
        if (!node.SetAddress(at) || !node.SetOwner(xtra::childNodesSet)) return xtra::databaseFailed;
        std::vector<RdmAddr> children;
        CFabrRecord child(m_pDb);
        for (BOOL found = child.FirstMember(); found; found = child.NextMember()) {
            if (children.size() > visited.size() + 100000) return xtra::databaseFailed;
            children.push_back(child.GetAddress());
        }
        if (!children.empty()) {
            pending.insert(pending.end(), children.rbegin(), children.rend());
            continue;
        }
        if (!node.SetOwner(xtra::nodeReferencesSet)) return xtra::databaseFailed;
        const CString prefix = node.GetText44();
        CRefRecord ref(m_pDb);
        for (BOOL found = ref.FirstMember(); found; found = ref.NextMember())
            if (!visit(ref, prefix)) return 0;
    }
    return 0;
}

short CAddCatalogue::CountNodeRefs(RdmAddr node, LONG* count)
{
    LONG n = 0;
    const short status = walkRefsBelow(node, [&](CRefRecord&, const CString&) {
        ++n;
        return true;
    });
    if (count != nullptr) *count = n;
    return status;
}

short CAddCatalogue::ListNodeRefs(RdmAddr node, WORD capacity, WORD* count, BYTE* quantities, BYTE* parts)
{
    WORD n = 0;
    const short status = walkRefsBelow(node, [&](CRefRecord& ref, const CString& prefix) {
        if (n >= capacity) return false;
        fillQuantityAndPart(ref, quantities == nullptr ? nullptr : quantities + size_t(n) * xtra::quantityRecord::size,
                            parts == nullptr ? nullptr : parts + size_t(n) * xtra::partRecord::size, prefix);
        ++n;
        return true;
    });
    if (count != nullptr) *count = n;
    return status;
}
