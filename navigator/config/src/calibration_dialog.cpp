// The calibration dialogs (see calibration_dialog.h).
#include "cnavi/config/calibration_dialog.h"

#include <win32/htmlhelp.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "assistant_toolbar.h"
#include "cnavi/config/help_topics.h"
#include "dialog_places.h"
#include "navres_config_ids.h"
#include "navres_expert_ids.h"

namespace cnavi {
namespace {

constexpr int kToolbarRaise = 5;        // the bar sits this much higher and taller than its marker
constexpr int kVisibleCandidates = 6;   // lines the output list shows before it scrolls
constexpr const char* kHelpKey = "M_G01_PSW";
constexpr const char* kAnalogName = "PSWEANA";
constexpr const char* kBestMark = "***";

// The derived tables and how many calibration dialogs use them.
std::unique_ptr<CalibrationTables>& sharedTables() {
    static std::unique_ptr<CalibrationTables> tables;
    return tables;
}
int& dialogCount() {
    static int count = 0;
    return count;
}

HFONT calibrationVariableFont() { return HFONT(::GetStockObject(ANSI_VAR_FONT)); }

// A box's height: its edit part and `lines` list lines.
void resizeList(CComboBox& box, int lines) {
    if (!box.GetSafeHwnd()) return;
    CRect r;
    box.GetWindowRect(&r);
    const int height = box.GetItemHeight(-1) + lines * box.GetItemHeight(0);
    box.SetWindowPos(nullptr, 0, 0, r.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A drop-down box over the rectangle of a marker control.
bool createBoxOver(CDialog& dialog, CComboBox& box, int marker, int id, DWORD style) {
    CWnd* place = dialog.GetDlgItem(marker);
    if (place == nullptr) return false;
    if (!box.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | style, ClientRectOfChild(dialog, *place),
                    &dialog, UINT(id)))
        return false;
    box.SetFont(CFont::FromHandle(calibrationVariableFont()));
    box.SetWindowText("");
    return true;
}

// What both dialogs do last at their start: the toolbar over its marker without its help
// button, Next as the default button, the dialog centred.
void finishStart(CDialog& dialog, CToolBar& toolbar, int marker) {
    if (toolbar.GetSafeHwnd()) {
        RemoveHelpButton(toolbar);
        if (CWnd* place = dialog.GetDlgItem(marker)) {
            CRect r = ClientRectOfChild(dialog, *place);
            r.top -= kToolbarRaise;
            toolbar.MoveWindow(&r);
        }
    }
    dialog.SendMessage(DM_SETDEFID, ID_ASSISTANT_NEXT);
    dialog.CenterWindow();
}

// The calibration topic of the catalogue's general help.
void showHelp(CWnd& window, CAssistantContext* context) {
    if (context == nullptr) return;
    DWORD topic = 0;
    if (!HelpTopicNumber(context->GetIdrFile(0), kHelpKey, topic)) return;
    ::WinHelp(window.m_hWnd, context->GetHelpFile(0), HELP_CONTEXT, topic);
}

// One candidate line: both results and the best product's mark.
CString candidateLine(double out1, double out2, bool best) {
    char line[128];
    std::snprintf(line, sizeof line, "[%.2lf ; %.2lf]  %s", out1, out2, best ? kBestMark : "");
    return line;
}

} // namespace

// ---- CCalibrationDialog ----

BEGIN_MESSAGE_MAP(CCalibrationDialog, CDialog)
    ON_WM_CREATE()
    ON_COMMAND(ID_ASSISTANT_NEXT, OnAccept)
    ON_COMMAND(ID_ASSISTANT_BACK, OnBack)
    ON_COMMAND(ID_ASSISTANT_RESET, OnResetBoxes)
    ON_COMMAND(ID_ASSISTANT_HELP, OnHelp)
    ON_CBN_EDITCHANGE(IDC_CALIBRATION_FIRST_COMBO, OnFirstEdited)
    ON_CBN_EDITCHANGE(IDC_CALIBRATION_SECOND_COMBO, OnSecondEdited)
END_MESSAGE_MAP()

CCalibrationDialog::CCalibrationDialog(LPCSTR kind, CAssistantContext* context, CWnd* parent)
    : CDialog(IDD_CNAVI_CALIBRATION, parent), m_kind(kind ? kind : ""), m_context(nullptr) {
    ++dialogCount();
    if (!TablesExist() && !BuildTables()) return;  // no family, no context: accept reaches nothing
    m_context = context;
    m_family = FindCalibrationFamily(m_kind);
}

CCalibrationDialog::~CCalibrationDialog() {
    if (--dialogCount() == 0) FreeTables();
}

bool CCalibrationDialog::BuildTables() {
    sharedTables() = ComputeCalibrationTables();
    return sharedTables() != nullptr;
}

void CCalibrationDialog::FreeTables() { sharedTables().reset(); }

bool CCalibrationDialog::TablesExist() { return sharedTables() != nullptr; }

int CCalibrationDialog::OnCreate(LPCREATESTRUCT create) {
    if (CDialog::OnCreate(create) == -1) return -1;
    return CreateAssistantToolbar(m_toolbar, this) ? 0 : -1;
}

BOOL CCalibrationDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CString text;
    text.LoadString(IDS_CALIBRATION_CAPTION);
    SetWindowText(text);
    createBoxOver(*this, m_first, IDC_CALIBRATION_FIRST_PLACE, IDC_CALIBRATION_FIRST_COMBO, CBS_DROPDOWN);
    createBoxOver(*this, m_second, IDC_CALIBRATION_SECOND_PLACE, IDC_CALIBRATION_SECOND_COMBO, CBS_DROPDOWN);
    resizeList(m_first, 1);
    resizeList(m_second, 1);
    const struct {
        int control;
        UINT text;
    } labels[] = {{IDC_CALIBRATION_FIRST_LABEL, IDS_CALIBRATION_FIRST_LABEL},
                  {IDC_CALIBRATION_SECOND_LABEL, IDS_CALIBRATION_SECOND_LABEL}};
    for (const auto& label : labels)
        if (CWnd* control = GetDlgItem(label.control)) {
            text.LoadString(label.text);
            control->SetWindowText(text);
            control->SetFont(CFont::FromHandle(calibrationVariableFont()));
        }
    finishStart(*this, m_toolbar, IDC_CALIBRATION_TOOLBAR_PLACE);
    return TRUE;
}

void CCalibrationDialog::OnFirstEdited() { edited(m_first, m_second); }
void CCalibrationDialog::OnSecondEdited() { edited(m_second, m_first); }

void CCalibrationDialog::edited(CNumCombo& input, CNumCombo& output) {
    if (m_filtering) return;  // the filter's own text change
    m_filtering = true;
    m_input = &input;
    m_output = &output;
    input.FilterText();
    m_filtering = false;
    Recompute();
}

void CCalibrationDialog::Recompute() {
    if (m_input == nullptr || m_output == nullptr || m_family == nullptr || !TablesExist()) {
        EndDialog(kCalibrationBack);
        return;
    }
    BOOL empty = FALSE;
    const double x = m_input->GetValue(empty);
    CNumCombo& output = *m_output;
    if (empty) {
        output.ResetContent();
        resizeList(output, 1);
        resizeList(*m_input, 1);
        return;
    }
    const int best = SolveCalibration(*m_family, sharedTables()->of(*m_family), m_input == &m_first, x, m_out1, m_out2);

    output.SetRedraw(FALSE);
    output.ResetContent();
    const double none = NoCalibrationResult();
    for (int i = 0; i < m_family->count; ++i) {
        if (m_out1[size_t(i)] == none && m_out2[size_t(i)] == none) continue;
        const int line = output.AddString(candidateLine(m_out1[size_t(i)], m_out2[size_t(i)], i == best));
        output.SetItemData(line, DWORD_PTR(i));
        if (i == best) output.SetCurSel(line);
    }
    const int lines = output.GetCount();
    resizeList(output, std::min(lines, kVisibleCandidates) + 1);
    resizeList(*m_input, 1);
    if (lines == 0) output.SetWindowText("");
    else output.ShowDropDown(TRUE);
    output.SetRedraw(TRUE);
    output.Invalidate();
}

void CCalibrationDialog::OnOK() {
    if (m_output == nullptr || m_family == nullptr || m_output->GetCount() == 0) return;
    const int line = m_output->GetCurSel();
    if (line == CB_ERR) return;
    const DWORD_PTR product = m_output->GetItemData(line);
    if (product == DWORD_PTR(CB_ERR) || product >= DWORD_PTR(m_family->count)) return;
    if (m_context != nullptr) m_context->SetCalibration(m_family->ratings[product]);
    EndDialog(kCalibrationAccepted);
}

void CCalibrationDialog::OnBack() { EndDialog(kCalibrationBack); }

void CCalibrationDialog::OnResetBoxes() {
    for (CNumCombo* box : {&m_first, &m_second}) {
        if (!box->GetSafeHwnd()) continue;
        box->ResetContent();
        box->SetWindowText("");
        resizeList(*box, 1);
    }
}

void CCalibrationDialog::OnHelp() { showHelp(*this, m_context); }

// ---- CAnalogRangeDialog ----

BEGIN_MESSAGE_MAP(CAnalogRangeDialog, CDialog)
    ON_WM_CREATE()
    ON_COMMAND(ID_ASSISTANT_NEXT, OnAccept)
    ON_COMMAND(ID_ASSISTANT_BACK, OnBack)
    ON_COMMAND(ID_ASSISTANT_RESET, OnFirstRange)
    ON_COMMAND(ID_ASSISTANT_HELP, OnHelp)
END_MESSAGE_MAP()

CAnalogRangeDialog::CAnalogRangeDialog(CAssistantContext* context, CWnd* parent)
    : CDialog(IDD_CNAVI_ANALOG_RANGE, parent), m_context(context) {}

int CAnalogRangeDialog::OnCreate(LPCREATESTRUCT create) {
    if (CDialog::OnCreate(create) == -1) return -1;
    return CreateAssistantToolbar(m_toolbar, this) ? 0 : -1;
}

BOOL CAnalogRangeDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CString text;
    text.LoadString(IDS_ANALOG_RANGE_CAPTION);
    SetWindowText(text);
    if (CWnd* label = GetDlgItem(IDC_ANALOG_RANGE_LABEL)) label->SetFont(CFont::FromHandle(calibrationVariableFont()));
    if (createBoxOver(*this, m_ranges, IDC_ANALOG_RANGE_PLACE, IDC_ANALOG_RANGE_COMBO, CBS_DROPDOWNLIST)) {
        for (const AnalogRange& range : kAnalogRanges) m_ranges.AddString(range.text);
        m_ranges.SetCurSel(0);
        resizeList(m_ranges, std::min(int(std::size(kAnalogRanges)), kVisibleCandidates) + 1);
    }
    finishStart(*this, m_toolbar, IDC_ANALOG_TOOLBAR_PLACE);
    return TRUE;
}

void CAnalogRangeDialog::OnAccept() {
    const int line = m_ranges.GetSafeHwnd() ? m_ranges.GetCurSel() : CB_ERR;
    if (line < 0 || line >= int(std::size(kAnalogRanges))) return;
    if (m_context != nullptr) m_context->SetCalibration(kAnalogRanges[line].rating);
    EndDialog(kCalibrationAccepted);
}

void CAnalogRangeDialog::OnBack() { EndDialog(kCalibrationBack); }

void CAnalogRangeDialog::OnFirstRange() {
    if (m_ranges.GetSafeHwnd()) m_ranges.SetCurSel(0);
}

void CAnalogRangeDialog::OnHelp() { showHelp(*this, m_context); }

// ---- Running one ----

int RunCalibrationDialog(CAssistantContext* context, LPCSTR name, CWnd* parent) {
    if (name == nullptr || *name == '\0') return kCalibrationBack;
    if (std::strcmp(name, kAnalogName) == 0) {
        CAnalogRangeDialog dialog(context, parent);
        return int(dialog.DoModal());
    }
    CCalibrationDialog dialog(name, context, parent);
    return int(dialog.DoModal());
}

} // namespace cnavi
