// The model's help (see help_dialog.h).
#include "help_dialog.h"

#include <win32/htmlhelp.h>

#include "model_reading.h"
#include "modgui_ids.h"
#include "module_text.h"
#include "ui_part.h"

namespace modgui {

std::string helpTexts(DWORD session)
{
    const char* model = nullptr;
    MODCOR_GetHelpModele(session, &model);
    std::string text = textOf(model);
    for (const CaractView& c : readCaracts(session)) {
        const char* help = nullptr;
        if ((MODCOR_GetHelpCaract(session, c.id, &help) & 0xFFFF) != 0 || !help || !*help) continue;
        if (!text.empty()) text += "\r\n\r\n";
        text += c.name + ": " + help;
    }
    return text;
}

DWORD showModelHelp(DWORD session, HWND window)
{
    WORD type = 0;
    if ((MODCOR_GetTypeAide(session, &type) & 0xFFFF) != 0) return 0;
    if (type == 2) {
        ModuleResources resources;
        CHelpDialog dialog(helpTexts(session), windowOf(window));
        dialog.DoModal();
        return 1;
    }
    if (type == 3) {
        const char* file = nullptr;
        if ((MODCOR_GetFileHelp(session, &file) & 0xFFFF) != 0 || !file || !*file) return 0;
        return WinHelp(window, file, HELP_CONTENTS, 0) ? 1 : 0;
    }
    return 0;
}

CHelpDialog::CHelpDialog(std::string text, CWnd* parent) : CDialog(IDD_HELP_DIALOG, parent), m_text(std::move(text)) {}

BOOL CHelpDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_HELP_TEXT, m_text.c_str());
    return TRUE;
}

} // namespace modgui
