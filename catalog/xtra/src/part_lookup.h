// Part numbers found by their text through the part-number key (several manufacturers
// may carry one part number).
#pragma once

#include <vector>

#include <afx.h>

#include "prdx/vista.h"

namespace xtra {

// The records of one part number in key order: those of the manufacturer `fabr`, or of
// every manufacturer when it is empty.
std::vector<RdmAddr> partsNamed(VistaDb* db, const CString& reference, const CString& fabr);
// The nearest part number above (`forward`) or below `reference` in key order, skipping
// the records of `reference` itself; false when there is none.
bool neighbourPart(VistaDb* db, const CString& reference, bool forward, CString& found);

} // namespace xtra
