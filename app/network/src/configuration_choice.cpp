// The choice of the display and print configurations: the dialog over the registered
// configurations, the stored choice in the profile and the start-up's loop until a choice
// loads.
#include "dialog_control.h"
#include "network/configuration_choice.h"

#include "bpres_network_config_ids.h"
#include "bpres_network_ids.h"
#include "configuration_shared.h"
#include "framework/nls_string.h"
#include "network/configuration.h"

namespace {
// The profile's settings of the choice.
constexpr WORD kConfigEcran = 1, kConfigImpression = 2, kToujoursDemander = 3;

CString reglage(WORD id) {
    CString text;
    CConfiguration::ReadSettingString(id, text);
    return text;
}
}  // namespace

CString configuration::FormaterMessage(const CString& format, const CString& value) {
    CString out;
    bool placed = false;
    for (int i = 0; i < format.GetLength(); ++i) {
        const char c = format[i];
        if (c == '%' && i + 1 < format.GetLength()) {
            const char next = format[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (next == 's' && !placed) {
                out += value;
                placed = true;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

BOOL CConfiguration::SaveChoixConfigs(LPCTSTR code, LPCTSTR printCode, LONG alwaysAsk) {
    if (!AfxGetApp() || !code) return FALSE;
    if (!WriteSettingString(kConfigEcran, code)) return FALSE;
    if (!WriteSettingString(kConfigImpression, printCode ? printCode : "")) return FALSE;
    configuration::SetCurrentCodes(code, printCode);
    return WriteSettingInt(kToujoursDemander, alwaysAsk ? 1 : 0);
}

BOOL CConfiguration::ChoisirConfigs(CWnd* parent) {
    CChoixConfigDlg dialog(parent);
    // Both loads are asked for, whatever the first answers.
    const BOOL display = LoadConfig(static_cast<LPCTSTR>(nullptr));
    const BOOL print = LoadConfigImpression(static_cast<LPCTSTR>(nullptr));
    BOOL done = display && print;
    while (!done) {
        CString code, label, printCode, printLabel;
        LONG alwaysAsk = 0;
        if (!dialog.Choisir(code, label, printCode, printLabel, alwaysAsk, FALSE)) {
            CConfiguration* fallback = configuration::DefaultConfiguration();
            return fallback ? fallback->LoadConfig() : FALSE;
        }
        LoadConfig(code);
        if (LoadConfigImpression(printCode)) {
            SaveChoixConfigs(code, printCode, alwaysAsk);
            done = TRUE;
        }
    }
    return done;
}

BEGIN_MESSAGE_MAP(CChoixConfigDlg, CNlsDialog)
    ON_LBN_SELCHANGE(IDC_CONFIGS_ECRAN, OnSelChangeConfig)
    ON_LBN_SELCHANGE(IDC_CONFIGS_IMPRESSION, OnSelChangeConfig)
END_MESSAGE_MAP()

CChoixConfigDlg::CChoixConfigDlg(CWnd* parent) : CNlsDialog(IDD_CHOIX_CONFIG, parent) {}

BOOL CChoixConfigDlg::Choisir(CString& code, CString& label, CString& printCode, CString& printLabel,
                              LONG& alwaysAsk, BOOL fromRunning) {
    m_bDepuisProgramme = fromRunning;
    m_nToujoursDemander = CConfiguration::GetSettingBool(kToujoursDemander, FALSE) ? 1 : 0;
    if (CConfiguration::GetListeConfigs(m_astrCodes, m_astrLibelles) == 0) return FALSE;
    const INT_PTR count = m_astrCodes.GetSize();
    if (DoModal() != IDOK || m_nSelectionEcran < 0 || m_nSelectionEcran >= count || m_nSelectionImpression < 0 ||
        m_nSelectionImpression >= count) {
        alwaysAsk = m_nToujoursDemander;
        return FALSE;
    }
    code = m_astrCodes[m_nSelectionEcran];
    label = m_astrLibelles[m_nSelectionEcran];
    printCode = m_astrCodes[m_nSelectionImpression];
    printLabel = m_astrLibelles[m_nSelectionImpression];

    const CString storedDisplay = reglage(kConfigEcran), storedPrint = reglage(kConfigImpression);
    if (!storedDisplay.IsEmpty() && fromRunning && code != storedDisplay) {
        // The restart message, in the program's language and in the chosen one's.
        CNlsString text;
        text.LoadString(IDS_CONFIG_CHANGEMENT);
        CString message = configuration::FormaterMessage(text.GetText(), label) + "\n\n";
        CString own;
        CConfiguration* chosen = CConfiguration::GetConfig(code);
        if (chosen && chosen->GetMessageChangement(own)) {
            message += configuration::FormaterMessage(own, label);
            AfxMessageBox(message, MB_OK | MB_ICONINFORMATION);
        }
    }
    const BOOL differs = code != storedDisplay || printCode != storedPrint;
    CConfiguration::SaveChoixConfigs(code, printCode, m_nToujoursDemander);
    alwaysAsk = m_nToujoursDemander;
    return differs;
}

void CChoixConfigDlg::RemplirListe(int control, WORD setting) {
    network::ControleDialogue<CListBox> listControle(*this, control);
    CListBox* list = listControle.get();
    if (!list) return;
    const CString stored = reglage(setting);
    int selected = -1;
    for (INT_PTR i = 0; i < m_astrCodes.GetSize(); ++i) {
        const int item = list->AddString(m_astrLibelles[i]);
        if (item < 0) continue;
        list->SetItemData(item, DWORD_PTR(i));
        if (!stored.IsEmpty() && selected < 0 && m_astrCodes[i] == stored) selected = int(i);
    }
    if (stored.IsEmpty()) return;
    // The item that carries the stored configuration (items may be sorted), else the first.
    int at = 0;
    for (int item = 0; selected >= 0 && item < list->GetCount(); ++item)
        if (LONG(list->GetItemData(item)) == selected) at = item;
    list->SetCurSel(at);
}

LONG CChoixConfigDlg::IndexSelectionne(int control) const {
    network::ControleDialogue<CListBox> listControle(*this, control);
    const CListBox* list = listControle.get();
    const int item = list ? list->GetCurSel() : LB_ERR;
    if (item < 0) return -1;
    const LONG index = LONG(list->GetItemData(item));
    return index >= 0 && index < LONG(m_astrCodes.GetSize()) ? index : -1;
}

BOOL CChoixConfigDlg::OnInitDialog() {
    m_nSelectionEcran = m_nSelectionImpression = -1;
    if (CFont* font = CConfiguration::GetDefaultFont())
        for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) child->SetFont(font);
    RemplirListe(IDC_CONFIGS_ECRAN, kConfigEcran);
    RemplirListe(IDC_CONFIGS_IMPRESSION, kConfigImpression);
    OnSelChangeConfig();
    CheckDlgButton(IDC_TOUJOURS_DEMANDER, m_nToujoursDemander ? BST_CHECKED : BST_UNCHECKED);
    CenterWindow();
    return TRUE;
}

void CChoixConfigDlg::OnSelChangeConfig() {
    const LONG display = IndexSelectionne(IDC_CONFIGS_ECRAN);
    CString title, checkBox, ok, cancel, displayLabel, printLabel;
    if (CConfiguration* shown = display >= 0 ? CConfiguration::GetConfig(m_astrCodes[display]) : nullptr)
        shown->GetTextesDialogue(title, checkBox, ok, cancel, displayLabel, printLabel);
    SetWindowText(title);
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(display >= 0 && IndexSelectionne(IDC_CONFIGS_IMPRESSION) >= 0);
    const struct {
        int control;
        const CString& text;
    } texts[] = {{IDOK, ok},
                 {IDCANCEL, cancel},
                 {IDC_LIBELLE_ECRAN, displayLabel},
                 {IDC_LIBELLE_IMPRESSION, printLabel},
                 {IDC_TOUJOURS_DEMANDER, checkBox}};
    for (const auto& t : texts)
        if (!t.text.IsEmpty()) SetDlgItemText(t.control, t.text);
}

void CChoixConfigDlg::OnOK() {
    m_nSelectionEcran = IndexSelectionne(IDC_CONFIGS_ECRAN);
    m_nSelectionImpression = IndexSelectionne(IDC_CONFIGS_IMPRESSION);
    m_nToujoursDemander = IsDlgButtonChecked(IDC_TOUJOURS_DEMANDER) ? 1 : 0;
    EndDialog(IDOK);
}
