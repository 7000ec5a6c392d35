// The end of a motor-starter assistant, shared by the assistant and its step dialogs: once
// the script has finished, the association table names the selection table and the schema,
// the selection row gives the references, and the references become results.
#pragma once

#include <afxwin.h>

#include "cnavi/config/selection_tables.h"

class CConfigur;

namespace cnavi {

// Where the selection's outcome goes (the dialog's lists).
struct DPMOutcome {
    CStringArray& caractTexts;
    CStringArray& valueTexts;
    CStringArray& labels;
    CStringArray& prefixes;
    CObArray& results;
    CString& schemaPath;
};

struct DPMSelectionFlags {
    BOOL secondRow;
    BOOL serieD;
    BOOL classe20;
};

// Runs the final selection for the script `scriptPath` (its folder holds "TABLE\" and
// "SCHEMA\"). False when the association or selection table cannot be queried (the dialog
// stays open); true when it ran, with results or, when no row matched, without.
bool DPMFinalSelection(CWnd* dialog, CConfigur* settings, const CString& scriptPath, const CString& assocTable,
                       const CriteriaList& assocCriteria, const CriteriaList& tableCriteria,
                       const DPMSelectionFlags& flags, DPMOutcome& outcome);

// Empties `results` and `labels`, then moves every result of `own` (and its label) there;
// the receiver owns the results.
void HandOverResults(CObArray& own, const CStringArray& ownLabels, CObArray& results, CStringArray& labels);

// The position the short-circuit pair takes in a group's description.
constexpr int kShortCircuitPosition = 4;

} // namespace cnavi
