// The print and print set-up dialogs: what a shown one keeps, and the dialogs themselves.
#pragma once

#include "printer_setup.h"

namespace comdlg {

struct PrintDialog {
    PRINTDLG* pd = nullptr;
    PrinterChoice printer;
    HWND dialog = nullptr;
    bool ready = false; // set once the fields are filled, so that filling them selects nothing
};

// Shows the print dialog (or the set-up alone with PD_PRINTSETUP); IDOK when the user
// chose, with the choice in `d` and d.pd's pages, copies and flags.
INT_PTR runPrintDialog(PrintDialog& d);
INT_PTR runSetupDialog(PrintDialog& d, HWND owner);

} // namespace comdlg
