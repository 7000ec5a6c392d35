// Counting of manufacturer and product-group nodes by code, for the dialogs that change
// or delete codes.
#include <set>
#include <vector>

#include "xtra/db_record.h"

namespace {

constexpr WORD fabrNodeKind = 1;
constexpr WORD groupNodeKind = 2;

// Climbs from the node read in `node` to its nearest manufacturer ancestor; false when
// there is none. A damaged tree whose parents loop ends the climb.
bool climbToManufacturer(CFabrRecord& node)
{
    std::set<RdmAddr> visited{node.GetAddress()};
    while (node.IsMember(TRUE) && node.Read()) {
        if (!visited.insert(node.GetAddress()).second) return false;
        if (node.GetId() == fabrNodeKind) return true;
    }
    return false;
}

} // namespace

BOOL CDbRecord::CountRefMatches(const char* fabr, LONG* count)
{
    LONG n = 0;
    CFabrRecord node(m_pDb);
    for (BOOL found = node.FirstOfType(); found; found = node.NextInFile())
        if (node.GetId() == fabrNodeKind && node.GetText34() == fabr) ++n;
    if (count != nullptr) *count = n;
    return TRUE;
}

BOOL CDbRecord::CountRefsInDirs(const char* fabr, const char* group, LONG* count)
{
    LONG n = 0;
    CFabrRecord node(m_pDb);
    std::vector<RdmAddr> groups;
    for (BOOL found = node.FirstOfType(); found; found = node.NextInFile())
        if (node.GetId() == groupNodeKind && node.GetText34() == group) groups.push_back(node.GetAddress());
    for (RdmAddr address : groups) {
        CFabrRecord climber(m_pDb);
        if (climber.SetAddress(address) && climbToManufacturer(climber) && climber.GetText34() == fabr) ++n;
    }
    if (count != nullptr) *count = n;
    return TRUE;
}
