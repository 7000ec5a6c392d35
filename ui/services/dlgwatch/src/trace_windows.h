// The engine's own windows: the rule-trace window of a monitor in debug mode, the modal
// step bar it opens in step mode, and the dialog listing the actions nothing resolved.
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

enum DlgwatchControlIds {
    IDC_TRACE_LIST = 201,
    IDC_TRACE_TEXT = 202,
    IDC_TRACE_CONTROL = 601,
    IDC_STEP_TERMINATE = 602,
    IDC_UNRESOLVED_LIST = 100,
};

class CRulesTraceDialog : public CDialog {
public:
    static constexpr int kMaxLines = 100;
    static constexpr int kLinesDropped = 50;

    CRulesTraceDialog() = default;
    // Creates the window owned by `owner`; `m_created` tells whether it exists.
    void CreateTrace(HWND owner);
    void SetText(const std::string& text);
    void AddLine(const std::string& text);
    void EnterStepMode();

    LONG m_created = 0;     // the monitor's debug mode
    LONG m_continuous = 1;  // not stepping
    LONG m_termination = 0; // "Termine" was pressed

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override;
};

class CStepControlDialog : public CDialog {
public:
    CStepControlDialog(CWnd* owner, POINT where) : CDialog("CONTROLE", owner), m_where(where) {}
    POINT m_where;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class CUnresolvedActionsDialog : public CDialog {
public:
    CUnresolvedActionsDialog(CWnd* owner, std::vector<std::string> names)
        : CDialog("UNRESOLVED", owner), m_names(std::move(names)) {}
    std::vector<std::string> m_names;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
