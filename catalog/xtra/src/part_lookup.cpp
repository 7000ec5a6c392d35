// Part numbers found by their text through the part-number key (see part_lookup.h).
#include "part_lookup.h"

#include "xtra/db_record.h"

namespace xtra {

std::vector<RdmAddr> partsNamed(VistaDb* db, const CString& reference, const CString& fabr)
{
    std::vector<RdmAddr> found;
    CRefRecord ref(db);
    ref.SetDataText(reference);
    for (BOOL at = ref.FindKey(); at && ref.GetDataText() == reference; at = ref.NextKey())
        if (fabr.IsEmpty() || ref.GetFabr() == fabr) found.push_back(ref.GetAddress());
    return found;
}

bool neighbourPart(VistaDb* db, const CString& reference, bool forward, CString& found)
{
    CRefRecord ref(db);
    ref.SetDataText(reference);
    // A text no part number bears leaves the key between its neighbours.
    BOOL at = ref.FindKey();
    if (!at) at = forward ? ref.NextKey() : ref.PrevKey();
    while (at && ref.GetDataText() == reference) at = forward ? ref.NextKey() : ref.PrevKey();
    if (!at) return false;
    found = ref.GetDataText();
    return true;
}

RdmAddr partAtRow(VistaDb* db, RdmAddr owner, UINT row)
{
    RdmAddr part = 0;
    if (row == 0) return 0;
    visitPartsOf(db, owner, [&](UINT at, CRefRecord& ref) {
        if (at == row) part = ref.GetAddress();
        return at < row;
    });
    return part;
}

} // namespace xtra
