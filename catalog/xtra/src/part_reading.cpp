// Reading part numbers into the caller's records, locating one with its path, selecting a
// path in the display state, the unit list and the catalogue description.
#include <cstring>
#include <set>
#include <vector>

#include "foundation/byte_io.h"
#include "part_layouts.h"
#include "xtra/add_catalogue.h"
#include "xtra/db_record.h"

using foundation::storeU16;
using foundation::storeU32;
using xtra::fieldText;
using xtra::setFieldText;

namespace {

// Units are the texts from id 100 on; the column views from id 400 on are not units, and
// the unit list reads ids up to 298.
constexpr WORD firstUnitId = 100, lastUnitId = 298, firstColumnView = 400;

struct UnitLookup {
    bool found = false;
    WORD index = 0;   // the position of the text found
    WORD count = 0;   // the unit texts seen
    WORD lastId = 0;  // the id of the last one seen
};

UnitLookup lookUpUnit(VistaDb* db, const char* unit)
{
    UnitLookup lookup;
    CTextRecord text(db);
    text.SetId(firstUnitId);
    for (BOOL found = text.FindKey(); found && text.GetId() < firstColumnView; found = text.NextKey()) {
        if (text.GetText() == unit) {
            lookup.found = true;
            lookup.index = lookup.count;
            return lookup;
        }
        lookup.lastId = text.GetId();
        ++lookup.count;
    }
    return lookup;
}

} // namespace

WORD CAddCatalogue::GetUnitIndex(const char* unit)
{
    const UnitLookup lookup = lookUpUnit(m_pDb, unit);
    return lookup.found ? lookup.index : 0;
}

// A unit reads back as the text of id 100 + its number, so a new text takes the id after
// the last unit text, which must then be the next position: unit ids with a gap below it
// would read back another text.
bool CAddCatalogue::StoreUnit(const char* unit, WORD& index)
{
    const UnitLookup lookup = lookUpUnit(m_pDb, unit);
    if (lookup.found) {
        index = lookup.index;
        return true;
    }
    const WORD id = WORD(firstUnitId + lookup.count);
    if (id > lastUnitId || (lookup.count > 0 && lookup.lastId != id - 1)) return false;
    CTextRecord text(m_pDb);
    text.SetId(id);
    text.SetText(unit);
    if (!text.Create(FALSE)) return false;
    index = lookup.count;
    return true;
}

void CAddCatalogue::GetUnitList(CStringArray& units) const
{
    constexpr int captionUnits = 100;
    constexpr DWORD unitRoom = 60;
    units.RemoveAll();
    if (!m_strCaptionFile.IsEmpty()) {
        for (int n = 0; n < captionUnits; ++n) {
            CString key;
            key.Format("UNIT%d", n);
            char unit[unitRoom] = {};
            GetPrivateProfileString(m_strCode, key, "", unit, unitRoom, m_strCaptionFile);
            unit[unitRoom - 1] = 0;
            if (unit[0] == 0) break;
            units.Add(unit);
        }
        if (units.GetSize() > 0) return;
    }
    CTextRecord text(m_pDb);
    text.SetId(firstUnitId);
    for (BOOL found = text.FindKey(); found && text.GetId() <= lastUnitId; found = text.NextKey()) units.Add(text.GetText());
}

void CAddCatalogue::fillQuantityAndPart(CRefRecord& ref, BYTE* quantity, BYTE* part, const char* prefix)
{
    namespace q = xtra::quantityRecord;
    namespace p = xtra::partRecord;
    if (part != nullptr) {
        std::memset(part, 0, p::size);
        storeU16(part + p::batch, ref.GetBatch());
        setFieldText(part + p::fabr, 4, ref.GetFabr());
        setFieldText(part + p::reference, 18, ref.GetDataText());
        setFieldText(part + p::description, 60, ref.GetText40());
    }
    if (quantity != nullptr) {
        std::memset(quantity, 0, q::size);
        storeU32(quantity + q::minimum, uint32_t(ref.GetMinimum()));
        storeU32(quantity + q::maximum, uint32_t(ref.GetMaximum()));
        storeU32(quantity + q::increment, uint32_t(ref.GetIncrement()));
        CTextRecord unit(m_pDb);
        setFieldText(quantity + q::unit, 6, unit.GetTextById(WORD(firstUnitId + ref.GetUnit())));
        setFieldText(quantity + q::prefix, 4, prefix);
    }
}

short CAddCatalogue::FillPartRecords(RdmAddr address, BYTE* quantity, BYTE* part)
{
    CRefRecord ref(m_pDb);
    if (m_pDb == nullptr || !ref.SetAddress(address)) return xtra::databaseFailed;
    fillQuantityAndPart(ref, quantity, part, "");
    return 0;
}

BOOL CAddCatalogue::FillIdentification(BYTE* description) const
{
    namespace d = xtra::catalogueDescription;
    if (m_pDb == nullptr || description == nullptr) return FALSE;
    std::memset(description, 0, d::size);
    setFieldText(description + d::code, 4, m_identity.m_strCode);
    setFieldText(description + d::title, 32, m_identity.m_strTitle);
    setFieldText(description + d::label, 8, m_identity.m_strLabel);
    storeU16(description + d::release, m_identity.m_nRelease);
    storeU16(description + d::minor, m_identity.m_nMinor);
    storeU16(description + d::major, m_identity.m_nMajor);
    return TRUE;
}

// Rebuilds the display state along the names (32 bytes each): one open, selected entry
// per level, the first child of that name at each level.
short CAddCatalogue::SelectPath(WORD levelCount, const char* names)
{
    if (m_pDb == nullptr) return xtra::notOpen;
    ClearHierList();
    CFabrRecord node(m_pDb);
    if (!node.SetAddress(m_root)) return xtra::databaseFailed;
    for (WORD level = 1; level <= levelCount; ++level) {
        const CString name = fieldText(reinterpret_cast<const BYTE*>(names) + (level - 1) * xtra::nameSize, 32);
        if (!node.SetOwner()) return xtra::databaseFailed;
        CFabrRecord child(m_pDb);
        BOOL found = child.FirstMember();
        while (found && child.GetName() != name) found = child.NextMember();
        if (!found) return xtra::badLevelEntry;
        CEtatHier* entry = new CEtatHier;
        entry->m_bOpen = 1;
        entry->m_bSelected = 1;
        entry->m_nLevel = level;
        entry->m_address = child.GetAddress();
        m_hierList.Add(entry);
        node = child;
    }
    return 0;
}

short CAddCatalogue::LocatePart(BYTE* located, short capacity, WORD* depth, char* names)
{
    namespace l = xtra::locatedPart;
    if (m_pDb == nullptr || located == nullptr) return xtra::notOpen;
    char slots[xtra::locatedLevels][xtra::nameSize] = {};
    CRefRecord ref(m_pDb);
    if (!FindRef(fieldText(located + l::fabr, 4), fieldText(located + l::reference, 18), ref))
        return xtra::badFabr;
    storeU16(located + l::batch, ref.GetBatch());
    setFieldText(located + l::description, 60, ref.GetText40());

    CFabrRecord node(m_pDb);
    if (!ref.IsMember(TRUE, xtra::nodeReferencesSet) || !node.Read()) return xtra::badReference;
    const RdmAddr refAddress = ref.GetAddress();
    if (!node.SetOwner(xtra::nodeReferencesSet)) return xtra::databaseFailed;
    WORD position = 0;
    CRefRecord member(m_pDb);
    for (BOOL found = member.FirstMember(); found && member.GetAddress() != refAddress; found = member.NextMember())
        ++position;

    // The path from the node up to the root; a damaged tree whose parents loop, or that
    // never reaches the root, is a database failure.
    std::vector<CString> path;
    std::set<RdmAddr> visited;
    while (node.GetAddress() != m_root) {
        if (!visited.insert(node.GetAddress()).second) return xtra::databaseFailed;
        path.push_back(node.GetName());
        if (!node.IsMember(TRUE) || !node.Read()) return xtra::databaseFailed;
    }
    const WORD levels = WORD(path.size());
    for (WORD level = 1; level <= levels && level <= xtra::locatedLevels; ++level)
        setFieldText(reinterpret_cast<BYTE*>(slots[level - 1]), xtra::nameSize, path[levels - level]);
    if (m_nFabrLevel >= 1 && m_nFabrLevel <= levels)
        setFieldText(located + l::fabrName, 32, path[levels - m_nFabrLevel]);
    else
        setFieldText(located + l::fabrName, 32, "");

    if (const short status = SelectPath(std::min<WORD>(levels, xtra::locatedLevels), slots[0])) return status;
    for (int i = 0; i < int(m_hierList.GetSize()); ++i) static_cast<CEtatHier*>(m_hierList[i])->m_nPosition = position;
    if (capacity != -1) {
        if (depth != nullptr) *depth = levels;
        if (names != nullptr && capacity > 0)
            std::memcpy(names, slots, size_t(std::min<int>(capacity, xtra::locatedLevels)) * xtra::nameSize);
    }
    return 0;
}
