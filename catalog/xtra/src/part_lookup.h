// Part numbers found by their text through the part-number key (several manufacturers
// may carry one part number), and the part numbers a node files, by their row in a grid.
#pragma once

#include <set>
#include <vector>

#include <afx.h>

#include "prdx/vista.h"
#include "xtra/db_record.h"

namespace xtra {

// The records of one part number in key order: those of the manufacturer `fabr`, or of
// every manufacturer when it is empty.
std::vector<RdmAddr> partsNamed(VistaDb* db, const CString& reference, const CString& fabr);
// The nearest part number above (`forward`) or below `reference` in key order, skipping
// the records of `reference` itself; false when there is none.
bool neighbourPart(VistaDb* db, const CString& reference, bool forward, CString& found);

// Visits the part numbers filed under the node `owner` in set order, numbered from row 1,
// while `visit(row, ref)` answers true; a damaged set that loops ends at the first part
// number met again. False when the node cannot be made the set's owner.
template <class Visit> bool visitPartsOf(VistaDb* db, RdmAddr owner, Visit visit)
{
    CFabrRecord node(db);
    if (owner == 0 || !node.SetAddress(owner) || !node.SetOwner(nodeReferencesSet)) return false;
    CRefRecord ref(db);
    std::set<RdmAddr> seen;
    UINT row = 1;
    for (BOOL found = ref.FirstMember(nodeReferencesSet); found && seen.insert(ref.GetAddress()).second;
         found = ref.NextMember(nodeReferencesSet), ++row)
        if (!visit(row, ref)) break;
    return true;
}

// The part number on `row` (from 1) of the node's part numbers; 0 when there is none.
RdmAddr partAtRow(VistaDb* db, RdmAddr owner, UINT row);

} // namespace xtra
