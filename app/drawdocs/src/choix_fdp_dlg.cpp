#include "drawdocs/choix_fdp_dlg.h"

#include <bpres_drawdocs_sheet_ids.h>
#include <symlib/symlib.h>

#include <cstdio>

namespace {

constexpr int kHorizontalExtent = 800;
constexpr int kChoiceMaxSymbols = 65536;

} // namespace

CChoixFdpDlg::CChoixFdpDlg(WORD library, const char* caption, CWnd* parent)
    : CDialog(IDD_CHOIX_FDP, parent), m_wLibrary(library), m_nChosen(-1), m_strCaption(caption ? caption : ""),
      m_nTabStop(50) {}

BOOL CChoixFdpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    m_label.SubclassDlgItem(IDC_CHOIX_FDP_LABEL, this);
    m_note.SubclassDlgItem(IDC_CHOIX_FDP_NOTE, this);
    m_list.SubclassDlgItem(IDC_CHOIX_FDP_LIST, this);
    m_list.SendMessage(LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&m_nTabStop));
    m_list.SetHorizontalExtent(kHorizontalExtent);
    DWORD symbol = 0;
    for (int position = 0; position < kChoiceMaxSymbols && (symbol = BG_SymGetNxt(m_wLibrary, symbol)) != 0; ++position) {
        char name[16] = {};
        char label[96] = {};
        BG_SymGetDef(m_wLibrary, symbol, name, label, nullptr, nullptr, nullptr, nullptr);
        char line[128];
        std::snprintf(line, sizeof line, "%s\t%s", name, label);
        const int index = m_list.AddString(line);
        if (index >= 0)
            m_list.SetItemData(index, DWORD(position));
    }
    return TRUE;
}

BOOL CChoixFdpDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDC_CHOIX_FDP_CHOOSE: {
        const int selected = m_list.GetCurSel();
        m_nChosen = selected == LB_ERR ? SHORT(-1) : SHORT(m_list.GetItemData(selected));
        EndDialog(IDOK);
        return TRUE;
    }
    case IDC_CHOIX_FDP_CANCEL:
    case IDCANCEL:
        m_nChosen = -1;
        EndDialog(IDCANCEL);
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

DWORD ChosenTitleBlock(SHORT chosen) { return MAKELONG(3, WORD(chosen + 1)); }
