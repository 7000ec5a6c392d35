// The print dialog (printer, print range, copies, print to file) and the print set-up
// dialog (printer, paper, orientation), in the Windows 95 layout. The printer's port is
// the PDF file the job writes; "Print to file" asks for another one.
#include "print_dialog.h"

#include "dialog_texts.h"
#include "print_pictures.h"

#include <cstdlib>

namespace comdlg {
namespace {

constexpr WORD kMaxCopies = 9999;

DialogTemplate printTemplate(DWORD flags) {
    DialogTemplate t(kDialogStyle, 262, 160);
    t.add(ItemClass::Static, text(Text::PrinterName), SS_LEFT, 14, 19, 36, 8, stc6);
    t.add(ItemClass::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 52, 17, 140, 60, cmb4);
    t.add(ItemClass::Button, text(Text::Properties), BS_PUSHBUTTON | WS_TABSTOP, 198, 16, 50, 14, psh2);
    t.add(ItemClass::Static, text(Text::Status), SS_LEFT, 14, 34, 36, 8, 0xFFFF);
    t.add(ItemClass::Static, text(Text::Ready), SS_LEFT | SS_NOPREFIX, 52, 34, 140, 8, stc5);
    t.add(ItemClass::Static, text(Text::Type), SS_LEFT, 14, 45, 36, 8, 0xFFFF);
    t.add(ItemClass::Static, text(Text::PdfFile), SS_LEFT | SS_NOPREFIX, 52, 45, 94, 8, stc2);
    t.add(ItemClass::Static, text(Text::Where), SS_LEFT, 14, 56, 36, 8, 0xFFFF);
    t.add(ItemClass::Static, "", SS_LEFT | SS_NOPREFIX, 52, 56, 196, 8, stc3);
    if (!(flags & PD_HIDEPRINTTOFILE))
        t.add(ItemClass::Button, text(Text::PrintToFile), BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP |
                                                              (flags & PD_DISABLEPRINTTOFILE ? WS_DISABLED : 0),
              150, 44, 104, 10, chx1);
    t.add(ItemClass::Button, text(Text::All), BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 14, 90, 100, 10, rad1);
    t.add(ItemClass::Button, text(Text::Pages), BS_AUTORADIOBUTTON | (flags & PD_NOPAGENUMS ? WS_DISABLED : 0), 14, 104, 36,
          10, rad3);
    t.add(ItemClass::Button, text(Text::Selection), BS_AUTORADIOBUTTON | (flags & PD_NOSELECTION ? WS_DISABLED : 0), 14, 120,
          100, 10, rad2);
    DWORD pageEdit = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP |
                     (flags & PD_NOPAGENUMS ? WS_DISABLED : 0);
    t.add(ItemClass::Static, text(Text::From), SS_LEFT, 52, 105, 18, 8, stc2 + 0x10);
    t.add(ItemClass::Edit, "", pageEdit, 72, 103, 22, 12, edt1);
    t.add(ItemClass::Static, text(Text::To), SS_LEFT, 98, 105, 12, 8, stc3 + 0x10);
    t.add(ItemClass::Edit, "", pageEdit, 110, 103, 22, 12, edt2);
    t.add(ItemClass::Static, text(Text::NumberOfCopies), SS_LEFT, 150, 92, 70, 8, stc5 + 0x10);
    t.add(ItemClass::Edit, "", ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, 222, 90, 26, 12, edt3);
    // The collation's picture left of its check box, as Windows 95 lays them out.
    t.add(ItemClass::Static, "", SS_BITMAP | SS_CENTERIMAGE, 146, 105, 30, 20, ico3);
    t.add(ItemClass::Button, text(Text::Collate), BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 177, 112, 76, 10, chx2);
    t.add(ItemClass::Button, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 146, 141, 52, 14, IDOK);
    t.add(ItemClass::Button, text(Text::Cancel), BS_PUSHBUTTON | WS_TABSTOP, 203, 141, 52, 14, IDCANCEL);
    // Group boxes come last: below the controls they frame, which take the clicks.
    t.add(ItemClass::Button, text(Text::Printer), BS_GROUPBOX, 7, 4, 248, 70, grp4);
    t.add(ItemClass::Button, text(Text::PrintRange), BS_GROUPBOX, 7, 78, 130, 58, grp1);
    t.add(ItemClass::Button, text(Text::Copies), BS_GROUPBOX, 143, 78, 112, 58, grp2);
    return t;
}

DialogTemplate setupTemplate() {
    DialogTemplate t(kDialogStyle, 262, 132);
    t.add(ItemClass::Static, text(Text::PrinterName), SS_LEFT, 14, 19, 36, 8, stc6);
    t.add(ItemClass::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 52, 17, 196, 60, cmb1);
    t.add(ItemClass::Static, text(Text::Where), SS_LEFT, 14, 34, 36, 8, 0xFFFF);
    t.add(ItemClass::Static, "", SS_LEFT | SS_NOPREFIX, 52, 34, 196, 8, stc3);
    t.add(ItemClass::Static, text(Text::PaperSize), SS_LEFT, 14, 67, 30, 8, stc2);
    t.add(ItemClass::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 46, 65, 104, 60, cmb2);
    // The page's picture left of the two choices.
    t.add(ItemClass::Static, "", SS_BITMAP | SS_CENTERIMAGE, 168, 63, 24, 22, ico1);
    t.add(ItemClass::Button, text(Text::Portrait), BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 196, 66, 56, 10, rad1);
    t.add(ItemClass::Button, text(Text::Landscape), BS_AUTORADIOBUTTON, 196, 84, 56, 10, rad2);
    t.add(ItemClass::Button, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 146, 113, 52, 14, IDOK);
    t.add(ItemClass::Button, text(Text::Cancel), BS_PUSHBUTTON | WS_TABSTOP, 203, 113, 52, 14, IDCANCEL);
    // Group boxes come last: below the controls they frame, which take the clicks.
    t.add(ItemClass::Button, text(Text::Printer), BS_GROUPBOX, 7, 4, 248, 44, grp3);
    t.add(ItemClass::Button, text(Text::Paper), BS_GROUPBOX, 7, 52, 150, 56, grp2);
    t.add(ItemClass::Button, text(Text::Orientation), BS_GROUPBOX, 163, 52, 92, 56, grp1);
    return t;
}

void setNumber(HWND dialog, int id, unsigned value) {
    if (value == 0xFFFF) SetDlgItemText(dialog, id, "");
    else SetDlgItemInt(dialog, id, value, FALSE);
}

// The number of an edit, when it holds one from `low` to `high`; else a prompt and focus.
bool readNumber(HWND dialog, int id, unsigned low, unsigned high, WORD& out) {
    std::string typed = itemText(dialog, id, 16);
    char* end = nullptr;
    unsigned long value = std::strtoul(typed.c_str(), &end, 10);
    if (typed.empty() || *end || value < low || value > high) {
        prompt(dialog,
               text(Text::NumberFrom) + std::to_string(low) + text(Text::NumberTo) + std::to_string(high) +
                   text(Text::NumberEnd),
               MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(dialog, id));
        SendDlgItemMessage(dialog, id, EM_SETSEL, 0, -1);
        return false;
    }
    out = WORD(value);
    return true;
}

void showPrinter(PrintDialog& d, int nameCombo) {
    HWND combo = GetDlgItem(d.dialog, nameCombo);
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d.printer.device.c_str()));
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    SetDlgItemText(d.dialog, stc3, d.printer.port.c_str());
}

// The old-style hook of either dialog: it sees each message first and may take it.
LPPRINTHOOKPROC hookOf(const PrintDialog& d, bool setup) {
    DWORD flags = d.pd->Flags;
    if (setup) return flags & PD_ENABLESETUPHOOK ? d.pd->lpfnSetupHook : nullptr;
    return flags & PD_ENABLEPRINTHOOK ? d.pd->lpfnPrintHook : nullptr;
}

void initialisePrint(PrintDialog& d) {
    const PRINTDLG& pd = *d.pd;
    SetWindowText(d.dialog, text(Text::PrintTitle));
    showPrinter(d, cmb4);
    CheckDlgButton(d.dialog, chx1, pd.Flags & PD_PRINTTOFILE ? BST_CHECKED : BST_UNCHECKED);
    int range = pd.Flags & PD_PAGENUMS ? rad3 : pd.Flags & PD_SELECTION ? rad2 : rad1;
    CheckRadioButton(d.dialog, rad1, rad3, range);
    setNumber(d.dialog, edt1, pd.nFromPage);
    setNumber(d.dialog, edt2, pd.nToPage);
    int copies = pd.Flags & PD_USEDEVMODECOPIES ? d.printer.mode.dmCopies : pd.nCopies;
    SetDlgItemInt(d.dialog, edt3, UINT(copies < 1 ? 1 : copies), FALSE);
    bool collate = pd.Flags & PD_USEDEVMODECOPIES ? d.printer.mode.dmCollate == DMCOLLATE_TRUE : pd.Flags & PD_COLLATE;
    CheckDlgButton(d.dialog, chx2, collate ? BST_CHECKED : BST_UNCHECKED);
    showPicture(d.dialog, ico3, collatePicture(collate));
}

// "Print to file": the PDF file to write, asked with a save dialog; FALSE when cancelled.
bool askOutputFile(PrintDialog& d) {
    char path[MAX_PATH] = {};
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = d.dialog;
    ofn.lpstrFilter = text(Text::PdfFilter);
    ofn.lpstrFile = path;
    ofn.nMaxFile = sizeof path;
    ofn.lpstrTitle = text(Text::PrintToFileTitle);
    ofn.lpstrDefExt = "pdf";
    ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!GetSaveFileName(&ofn)) return false;
    d.printer.port = path;
    return true;
}

bool acceptPrint(PrintDialog& d) {
    PRINTDLG& pd = *d.pd;
    WORD from = pd.nFromPage, to = pd.nToPage, copies = 1;
    bool pages = IsDlgButtonChecked(d.dialog, rad3) == BST_CHECKED;
    if (pages && (!readNumber(d.dialog, edt1, pd.nMinPage, pd.nMaxPage, from) ||
                  !readNumber(d.dialog, edt2, from, pd.nMaxPage, to)))
        return false;
    if (!readNumber(d.dialog, edt3, 1, kMaxCopies, copies)) return false;
    bool toFile = IsDlgButtonChecked(d.dialog, chx1) == BST_CHECKED;
    if (toFile && !askOutputFile(d)) return false;
    bool collate = IsDlgButtonChecked(d.dialog, chx2) == BST_CHECKED;
    pd.Flags &= ~DWORD(PD_PAGENUMS | PD_SELECTION | PD_PRINTTOFILE | PD_COLLATE);
    if (pages) pd.Flags |= PD_PAGENUMS;
    else if (IsDlgButtonChecked(d.dialog, rad2) == BST_CHECKED) pd.Flags |= PD_SELECTION;
    if (toFile) pd.Flags |= PD_PRINTTOFILE;
    pd.nFromPage = from;
    pd.nToPage = to;
    // With PD_USEDEVMODECOPIES the device mode carries copies and collation.
    if (pd.Flags & PD_USEDEVMODECOPIES) {
        d.printer.mode.dmCopies = short(copies);
        d.printer.mode.dmCollate = collate ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
        d.printer.mode.dmFields |= DM_COPIES | DM_COLLATE;
        pd.nCopies = 1;
    } else {
        pd.nCopies = copies;
        if (collate) pd.Flags |= PD_COLLATE;
    }
    return true;
}

INT_PTR CALLBACK printProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* d = reinterpret_cast<PrintDialog*>(GetWindowLongPtr(dialog, DWLP_USER));
    if (message == WM_INITDIALOG) {
        d = reinterpret_cast<PrintDialog*>(lParam);
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        d->dialog = dialog;
        initialisePrint(*d);
        d->ready = true;
        if (LPPRINTHOOKPROC hook = hookOf(*d, false)) return INT_PTR(hook(dialog, message, wParam, LPARAM(d->pd)));
        return TRUE;
    }
    if (!d) return FALSE;
    if (LPPRINTHOOKPROC hook = hookOf(*d, false))
        if (hook(dialog, message, wParam, lParam)) return TRUE;
    if (message == WM_DESTROY) showPicture(dialog, ico3, nullptr);
    if (message != WM_COMMAND) return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        if (acceptPrint(*d)) EndDialog(dialog, IDOK);
        return TRUE;
    case chx2:
        showPicture(dialog, ico3, collatePicture(IsDlgButtonChecked(dialog, chx2) == BST_CHECKED));
        return TRUE;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    case psh2:
        runSetupDialog(*d, dialog);
        showPrinter(*d, cmb4);
        return TRUE;
    case edt1:
    case edt2:
        // Typing a page number chooses the page range.
        if (d->ready && HIWORD(wParam) == EN_CHANGE && IsWindowEnabled(GetDlgItem(dialog, rad3)))
            CheckRadioButton(dialog, rad1, rad3, rad3);
        return TRUE;
    }
    return FALSE;
}

struct SetupRun {
    PrintDialog* print;
    PrinterChoice choice; // changed only when the user chooses OK
};

INT_PTR CALLBACK setupProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* run = reinterpret_cast<SetupRun*>(GetWindowLongPtr(dialog, DWLP_USER));
    if (message == WM_INITDIALOG) {
        run = reinterpret_cast<SetupRun*>(lParam);
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        SetWindowText(dialog, text(Text::PrintSetupTitle));
        SendDlgItemMessage(dialog, cmb1, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(run->choice.device.c_str()));
        SendDlgItemMessage(dialog, cmb1, CB_SETCURSEL, 0, 0);
        SetDlgItemText(dialog, stc3, run->choice.port.c_str());
        SendDlgItemMessage(dialog, cmb2, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("A4 210 x 297 mm"));
        SendDlgItemMessage(dialog, cmb2, CB_SETCURSEL, 0, 0);
        CheckRadioButton(dialog, rad1, rad2, run->choice.mode.dmOrientation == DMORIENT_LANDSCAPE ? rad2 : rad1);
        showPicture(dialog, ico1, orientationPicture(run->choice.mode.dmOrientation == DMORIENT_LANDSCAPE));
        if (LPSETUPHOOKPROC hook = hookOf(*run->print, true))
            return INT_PTR(hook(dialog, message, wParam, LPARAM(run->print->pd)));
        return TRUE;
    }
    if (!run) return FALSE;
    if (LPSETUPHOOKPROC hook = hookOf(*run->print, true))
        if (hook(dialog, message, wParam, lParam)) return TRUE;
    if (message == WM_DESTROY) showPicture(dialog, ico1, nullptr);
    if (message != WM_COMMAND) return FALSE;
    switch (LOWORD(wParam)) {
    case rad1:
    case rad2:
        showPicture(dialog, ico1, orientationPicture(IsDlgButtonChecked(dialog, rad2) == BST_CHECKED));
        return TRUE;
    case IDOK:
        run->choice.mode.dmOrientation = IsDlgButtonChecked(dialog, rad2) == BST_CHECKED ? DMORIENT_LANDSCAPE
                                                                                        : DMORIENT_PORTRAIT;
        run->choice.mode.dmFields |= DM_ORIENTATION;
        EndDialog(dialog, IDOK);
        return TRUE;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    }
    return FALSE;
}

} // namespace

INT_PTR runPrintDialog(PrintDialog& d) {
    DialogTemplate t = printTemplate(d.pd->Flags);
    return runCommonDialog(t, d.pd->hwndOwner, printProc, reinterpret_cast<LPARAM>(&d), WIN32_CD_PRINT, d.pd);
}

INT_PTR runSetupDialog(PrintDialog& d, HWND owner) {
    SetupRun run{&d, d.printer};
    DialogTemplate t = setupTemplate();
    INT_PTR result = runCommonDialog(t, owner, setupProc, reinterpret_cast<LPARAM>(&run), WIN32_CD_PRINTSETUP, d.pd);
    if (result == IDOK) d.printer = run.choice;
    return result;
}

} // namespace comdlg
