// What the result grid and the part-number list ask of the window around them.
#pragma once

#include <afx.h>

namespace cnavi {

class ResultGridHost {
public:
    virtual ~ResultGridHost() = default;
    // Re-opens the result of the grid's current row for modification.
    virtual void ModifyResult() = 0;
    // Recomputes and shows the list's total price.
    virtual void UpdateStatusTotals() = 0;
    // Updates the tools after a refill of the grid.
    virtual void ResetTools() = 0;
    // Records the result at `index` of the list in the project folder.
    virtual void RecordResult(int index) = 0;
    // The status text of a search.
    virtual void SetStatusText(LPCSTR text) = 0;
    // The list's total as the window shows it, for the printout.
    virtual CString GetTotalText() = 0;
};

} // namespace cnavi
