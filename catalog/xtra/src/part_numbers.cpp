// Part numbers under a path of levels: the entry checks, creation, change, move and
// deletion, each in one transaction on the catalogue's task.
#include <set>

#include "foundation/byte_io.h"
#include "part_layouts.h"
#include "xtra/add_catalogue.h"
#include "xtra/db_record.h"

using foundation::loadU16;
using foundation::loadU32;
using xtra::fieldText;

namespace {

bool lengthWithin(const CString& text, int most) { return !text.IsEmpty() && text.GetLength() <= most; }

// The owner, in set 20001, of the part number read in `ref`, read into `node`.
bool refOwnerOf(CRefRecord& ref, CFabrRecord& node)
{
    return ref.IsMember(TRUE, xtra::nodeReferencesSet) && node.Read();
}

} // namespace

short CAddCatalogue::ValidateRefEntry(const BYTE* part, const BYTE* quantity)
{
    namespace q = xtra::quantityRecord;
    namespace p = xtra::partRecord;
    const LONG minimum = LONG(int32_t(loadU32(quantity + q::minimum)));
    const LONG maximum = LONG(int32_t(loadU32(quantity + q::maximum)));
    const LONG increment = LONG(int32_t(loadU32(quantity + q::increment)));
    if (minimum < 0) return xtra::badMinimum;
    if (maximum < minimum) return xtra::badMaximum;
    if (increment < 0) return xtra::badIncrement;
    if (!lengthWithin(fieldText(quantity + q::unit, 6), 5)) return xtra::badUnit;
    if (!lengthWithin(fieldText(quantity + q::prefix, 4), 3)) return xtra::badPrefix;
    if (!lengthWithin(fieldText(part + p::fabr, 4), 3)) return xtra::badFabr;
    if (!lengthWithin(fieldText(part + p::reference, 18), 17)) return xtra::badReference;
    if (!lengthWithin(fieldText(part + p::description, 60), 59)) return xtra::badDescription;
    return 0;
}

short CAddCatalogue::ValidateHierEntry(const BYTE* entry)
{
    namespace l = xtra::levelEntry;
    const WORD kind = loadU16(entry + l::kind);
    if (kind < xtra::levelDirectory || kind > xtra::levelGroup) return xtra::badMinimum;
    const CString fabr = fieldText(entry + l::fabr, 4);
    if (!lengthWithin(fieldText(entry + l::name, 32), 31) || !lengthWithin(fieldText(entry + l::prefix, 4), 3))
        return xtra::badLevelEntry;
    if (kind == xtra::levelFabr ? !lengthWithin(fabr, 3) : !fabr.IsEmpty()) return xtra::badLevelEntry;
    return 0;
}

BOOL CAddCatalogue::FindRef(const char* fabr, const char* reference, CRefRecord& ref) const
{
    ref.SetDb(m_pDb);
    ref.SetDataText(reference);
    ref.SetFabr(fabr);
    return ref.Exists();
}

bool CAddCatalogue::FillRefRecord(CRefRecord& ref, const BYTE* quantity, const BYTE* part)
{
    namespace q = xtra::quantityRecord;
    namespace p = xtra::partRecord;
    ref.SetDataText(fieldText(part + p::reference, 18));
    ref.SetFabr(fieldText(part + p::fabr, 4));
    ref.SetText40(fieldText(part + p::description, 60));
    ref.SetBatch(loadU16(part + p::batch));
    ref.SetMinimum(LONG(int32_t(loadU32(quantity + q::minimum))));
    ref.SetMaximum(LONG(int32_t(loadU32(quantity + q::maximum))));
    ref.SetIncrement(LONG(int32_t(loadU32(quantity + q::increment))));
    ref.ClearSpare();
    WORD unit = 0;
    if (!StoreUnit(fieldText(quantity + q::unit, 6), unit)) return false;
    ref.SetUnit(unit);
    return true;
}

// From the node at `address` down the path, finding each level's node among the children
// (by name, and by code for a manufacturer) or creating it with the entry's kind, name,
// prefix and manufacturer code. The node reached owns sets 20000 and 20001 at the end.
short CAddCatalogue::EnsureHierPath(RdmAddr address, WORD level, WORD pathCount, const BYTE* path)
{
    namespace l = xtra::levelEntry;
    CFabrRecord node(m_pDb);
    if (!node.SetAddress(address)) return xtra::databaseFailed;
    for (;; ++level) {
        if (!node.SetOwner(xtra::childNodesSet) || !node.SetOwner(xtra::nodeReferencesSet))
            return xtra::databaseFailed;
        if (level >= pathCount) return 0;
        const BYTE* entry = path + size_t(level) * l::size;
        const WORD kind = loadU16(entry + l::kind);
        const CString name = fieldText(entry + l::name, 32);
        const CString fabr = kind == xtra::levelFabr ? fieldText(entry + l::fabr, 4) : CString();
        CFabrRecord child(m_pDb);
        BOOL found = child.FirstMember();
        while (found && !(child.GetName() == name && (kind != xtra::levelFabr || child.GetText34() == fabr)))
            found = child.NextMember();
        if (!found) {
            CFabrRecord created(m_pDb);
            created.SetId(WORD(kind - xtra::levelDirectory));
            created.SetName(name);
            created.SetText34(fabr);
            created.SetText44(fieldText(entry + l::prefix, 4));
            if (!created.Create(TRUE)) return xtra::databaseFailed;
            child = created;
        }
        node = child;
    }
}

short CAddCatalogue::checkPath(WORD pathCount, const BYTE* path)
{
    if (pathCount > 0 && path == nullptr) return xtra::badLevelEntry;
    for (WORD i = 0; i < pathCount; ++i)
        if (const short status = ValidateHierEntry(path + size_t(i) * xtra::levelEntry::size)) return status;
    return 0;
}

short CAddCatalogue::CreateRef(WORD pathCount, const BYTE* path, const BYTE* quantity, const BYTE* part)
{
    if (m_pDb == nullptr || quantity == nullptr || part == nullptr) return xtra::notOpen;
    CRefRecord existing(m_pDb);
    if (FindRef(fieldText(part + xtra::partRecord::fabr, 4), fieldText(part + xtra::partRecord::reference, 18),
                existing))
        return xtra::badFabr;
    VistaTransaction transaction(m_pTask);
    if (const short status = checkPath(pathCount, path)) return status;
    CRefRecord ref(m_pDb);
    if (!FillRefRecord(ref, quantity, part)) return xtra::databaseFailed;
    if (const short status = EnsureHierPath(m_root, 0, pathCount, path)) return status;
    if (!ref.Create(TRUE)) return xtra::databaseFailed;
    transaction.Commit();
    return 0;
}

short CAddCatalogue::ModifyRef(const BYTE* quantity, const BYTE* part)
{
    if (m_pDb == nullptr || quantity == nullptr || part == nullptr) return xtra::notOpen;
    CRefRecord ref(m_pDb);
    if (!FindRef(fieldText(part + xtra::partRecord::fabr, 4), fieldText(part + xtra::partRecord::reference, 18), ref))
        return xtra::badFabr;
    VistaTransaction transaction(m_pTask);
    if (!FillRefRecord(ref, quantity, part) || !ref.Write()) return xtra::databaseFailed;
    transaction.Commit();
    return 0;
}

// Deletes `node` when it neither files part numbers nor has children, then each emptied
// ancestor below the root. A node that still holds anything ends the climb, and so does
// a loop of a damaged tree.
short CAddCatalogue::removeEmptiedNodes(CFabrRecord node)
{
    std::set<RdmAddr> visited;
    while (node.GetAddress() != m_root && visited.insert(node.GetAddress()).second) {
        if (node.IsOwner(xtra::childNodesSet) || node.IsOwner(xtra::nodeReferencesSet)) return 0;
        CFabrRecord parent = node;
        const bool hasParent = parent.IsMember(TRUE) && parent.Read();
        if (!node.Delete()) return xtra::databaseFailed;
        if (!hasParent) return 0;
        node = parent;
    }
    return 0;
}

short CAddCatalogue::DeleteRef(const char* fabr, const char* reference, WORD mode)
{
    if (m_pDb == nullptr) return xtra::notOpen;
    CRefRecord ref(m_pDb);
    if (!FindRef(fabr, reference, ref)) return xtra::badFabr;
    VistaTransaction transaction(m_pTask);
    CFabrRecord owner(m_pDb);
    const bool filed = refOwnerOf(ref, owner);
    if (!ref.Delete()) return xtra::databaseFailed;
    if (mode == xtra::removeEmptiedNodes && filed)
        if (const short status = removeEmptiedNodes(owner)) return status;
    transaction.Commit();
    return 0;
}

short CAddCatalogue::MoveRef(const char* fabr, const char* reference, WORD pathCount, const BYTE* path, WORD mode)
{
    if (m_pDb == nullptr) return xtra::notOpen;
    CRefRecord ref(m_pDb);
    if (!FindRef(fabr, reference, ref)) return xtra::badFabr;
    if (const short status = checkPath(pathCount, path)) return status;
    VistaTransaction transaction(m_pTask);
    CFabrRecord owner(m_pDb);
    const bool filed = refOwnerOf(ref, owner);
    if (filed && !ref.Disconnect(xtra::nodeReferencesSet)) return xtra::databaseFailed;
    if (mode == xtra::removeEmptiedNodes && filed)
        if (const short status = removeEmptiedNodes(owner)) return status;
    if (const short status = EnsureHierPath(m_root, 0, pathCount, path)) return status;
    if (!ref.Connect(xtra::nodeReferencesSet)) return xtra::databaseFailed;
    transaction.Commit();
    return 0;
}
