// The opening every framework dialog goes through.
#include "framework_dialogs_common.h"

void SetFontOnControls(CWnd* dialog, CFont* font) {
    if (!font) return;
    for (CWnd* child = dialog->GetWindow(GW_CHILD); child; child = child->GetNextWindow()) child->SetFont(font);
}

void OpenTranslatedDialog(CNlsDialog* dialog, CFont* font) {
    dialog->CDialog::OnInitDialog();
    dialog->Traduire();
    SetFontOnControls(dialog, font);
    dialog->CenterWindow();
}
