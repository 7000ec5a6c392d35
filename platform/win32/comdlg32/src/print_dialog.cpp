// PrintDlg: the structure checked, the defaults (PD_RETURNDEFAULT), the dialog, and the
// answer: DEVNAMES and DEVMODE blocks, pages, copies, and a DC or IC of the chosen printer.
#include "print_dialog.h"

namespace comdlg {
namespace {

bool validatePrintRequest(const PRINTDLG* pd) {
    if (!pd || pd->lStructSize != sizeof(PRINTDLG)) {
        setExtendedError(CDERR_STRUCTSIZE);
        return false;
    }
    if (((pd->Flags & PD_ENABLEPRINTHOOK) && !pd->lpfnPrintHook) ||
        ((pd->Flags & PD_ENABLESETUPHOOK) && !pd->lpfnSetupHook)) {
        setExtendedError(CDERR_NOHOOK);
        return false;
    }
    if (pd->Flags & PD_RETURNDEFAULT) {
        if (pd->hDevMode || pd->hDevNames) {
            setExtendedError(PDERR_RETDEFFAILURE);
            return false;
        }
        return true;
    }
    if (!(pd->Flags & PD_PRINTSETUP) && (pd->Flags & PD_PAGENUMS) &&
        (pd->nMinPage > pd->nMaxPage || pd->nFromPage < pd->nMinPage || pd->nFromPage > pd->nMaxPage ||
         pd->nToPage < pd->nMinPage || pd->nToPage > pd->nMaxPage)) {
        setExtendedError(PDERR_INITFAILURE);
        return false;
    }
    return true;
}

// The printer the caller's blocks name, else the default one.
bool startingPrinter(const PRINTDLG& pd, PrinterChoice& printer) {
    printer = defaultPrinter();
    if (pd.hDevNames && !readDevNames(pd.hDevNames, printer)) {
        setExtendedError(PDERR_PARSEFAILURE);
        return false;
    }
    if (pd.hDevMode && !readDevMode(pd.hDevMode, printer.mode)) {
        setExtendedError(PDERR_GETDEVMODEFAIL);
        return false;
    }
    if (!pd.hDevMode) printer.mode = defaultDevMode(printer.device);
    return true;
}

bool answer(PRINTDLG& pd, const PrinterChoice& printer) {
    HGLOBAL names = makeDevNames(printer, printer.port == defaultPrinter().port);
    HGLOBAL mode = makeDevMode(printer.mode);
    if (!names || !mode) {
        if (names) GlobalFree(names);
        if (mode) GlobalFree(mode);
        setExtendedError(CDERR_MEMALLOCFAILURE);
        return false;
    }
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    pd.hDevNames = names;
    pd.hDevMode = mode;
    pd.hDC = nullptr;
    if (pd.Flags & (PD_RETURNDC | PD_RETURNIC)) {
        auto make = pd.Flags & PD_RETURNDC ? CreateDC : CreateIC;
        pd.hDC = make(printer.driver.c_str(), printer.device.c_str(), printer.port.c_str(), &printer.mode);
        if (!pd.hDC) {
            setExtendedError(PDERR_CREATEICFAILURE);
            return false;
        }
    }
    return true;
}

} // namespace
} // namespace comdlg

BOOL WINAPI PrintDlg(LPPRINTDLG pd) {
    using namespace comdlg;
    setExtendedError(0);
    if (!validatePrintRequest(pd)) return FALSE;
    PrintDialog d;
    d.pd = pd;
    if (!startingPrinter(*pd, d.printer)) return FALSE;
    if (pd->Flags & PD_RETURNDEFAULT) return answer(*pd, d.printer);
    INT_PTR result = pd->Flags & PD_PRINTSETUP ? runSetupDialog(d, pd->hwndOwner) : runPrintDialog(d);
    if (result == -1) {
        setExtendedError(CDERR_DIALOGFAILURE);
        return FALSE;
    }
    return result == IDOK && answer(*pd, d.printer);
}
