// The rule-trace window, the step bar and the unresolved-actions dialog, and the monitor's
// side of tracing: debug mode is the trace window's existence.
#include "trace_windows.h"
#include "monitor.h"

void CRulesTraceDialog::CreateTrace(HWND owner)
{
    m_continuous = 1;
    m_termination = 0;
    m_created = Create("REGLES", CWnd::FromHandle(owner)) ? 1 : 0;
}

void CRulesTraceDialog::SetText(const std::string& text)
{
    SetDlgItemText(IDC_TRACE_TEXT, text.c_str());
}

void CRulesTraceDialog::AddLine(const std::string& text)
{
    const LRESULT index = SendDlgItemMessage(IDC_TRACE_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendDlgItemMessage(IDC_TRACE_LIST, LB_SETCURSEL, WPARAM(index), 0);
    if (index > kMaxLines)
        for (int i = 0; i < kLinesDropped; ++i) SendDlgItemMessage(IDC_TRACE_LIST, LB_DELETESTRING, 0, 0);
    if (m_continuous) return;
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    RECT list;
    ::GetWindowRect(::GetDlgItem(m_hWnd, IDC_TRACE_LIST), &list);
    CStepControlDialog bar(GetParent(), POINT{list.left, list.bottom + 4});
    switch (bar.DoModal()) {
    case 2:
        m_continuous = 1;
        if (CWnd* control = GetDlgItem(IDC_TRACE_CONTROL)) control->ShowWindow(SW_SHOW);
        break;
    case IDC_STEP_TERMINATE:
        m_termination = 1;
        m_continuous = 1;
        break;
    default: break;
    }
}

void CRulesTraceDialog::EnterStepMode()
{
    if (!m_continuous) return;
    m_continuous = 0;
    if (CWnd* control = GetDlgItem(IDC_TRACE_CONTROL)) control->ShowWindow(SW_HIDE);
    AddLine("Vous etes en mode pas a pas");
}

BOOL CRulesTraceDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_TRACE_CONTROL && HIWORD(wParam) == BN_CLICKED) {
        EnterStepMode();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Closing the window ends debug mode for the rest of the run.
void CRulesTraceDialog::OnCancel()
{
    m_created = 0;
    DestroyWindow();
}

BOOL CStepControlDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowPos(nullptr, m_where.x, m_where.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
    return TRUE;
}

BOOL CStepControlDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const WORD id = LOWORD(wParam);
    if (id == IDOK || id == IDCANCEL || id == IDC_STEP_TERMINATE) {
        EndDialog(id == IDOK ? 1 : id == IDCANCEL ? 2 : IDC_STEP_TERMINATE);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CUnresolvedActionsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const std::string& name : m_names)
        SendDlgItemMessage(IDC_UNRESOLVED_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    return TRUE;
}

BOOL CUnresolvedActionsDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const WORD id = LOWORD(wParam);
    if (id == IDOK || id == IDCANCEL) {
        EndDialog(id == IDOK ? 1 : 2);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CMoniteur::clearTermination()
{
    if (debugMode()) *m_traceTermination = 0;
}

void CMoniteur::trace(const std::string& line)
{
    if (!debugMode()) return;
    std::string prefixed;
    for (WORD i = 0; i < m_traceDepth; ++i) prefixed += "....";
    m_trace->AddLine(prefixed + line);
}

void CMoniteur::enterStepMode()
{
    if (debugMode()) m_trace->EnterStepMode();
}

void CMoniteur::showRuleName(WORD rule)
{
    if (debugMode()) m_trace->SetText("Non-terminal courant : " + ruleName(rule));
}
