// The calibration dialogs an expert-assistant script asks for by name: the pressure
// switch's two settings (`CCalibrationDialog`, one family of products per name) and the
// analog device's measuring range (`CAnalogRangeDialog`, "PSWEANA"). The rating the user
// accepts is stored in the assistant context for the script's next command.
#pragma once

#include <afxext.h>
#include <afxwin.h>

#include <memory>
#include <vector>

#include "cnavi/config/assistant_context.h"
#include "cnavi/config/calibration_tables.h"
#include "cnavi/config/num_combo.h"

namespace cnavi {

// End codes of the calibration dialogs.
constexpr int kCalibrationAccepted = 4;
constexpr int kCalibrationBack = 8;
constexpr int kCalibrationCancelled = IDCANCEL;

class CCalibrationDialog : public CDialog {
public:
    // `kind` picks the family ("PSWA", "PSWB", "PSWC", "PSWETOR"); any other name picks
    // none, and the first edit then ends the dialog with 8.
    CCalibrationDialog(LPCSTR kind, CAssistantContext* context, CWnd* parent);
    ~CCalibrationDialog() override;

    // The derived tables shared by every calibration dialog: built by the first dialog,
    // freed with the last one. BuildTables answers false when they cannot be made.
    static bool BuildTables();
    static void FreeTables();
    static bool TablesExist();

    // Fills the other box with the candidates of the value typed in the input box.
    void Recompute();

    CNumCombo& GetFirstCombo() { return m_first; }
    CNumCombo& GetSecondCombo() { return m_second; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnBack();
    afx_msg void OnResetBoxes();
    afx_msg void OnHelp();
    afx_msg void OnFirstEdited();
    afx_msg void OnSecondEdited();
    afx_msg void OnAccept() { OnOK(); }
    DECLARE_MESSAGE_MAP()

private:
    void edited(CNumCombo& input, CNumCombo& output);

    CString m_kind;
    CAssistantContext* m_context;
    const CalibrationFamily* m_family = nullptr;
    CNumCombo m_first, m_second;
    CNumCombo* m_input = nullptr;
    CNumCombo* m_output = nullptr;
    std::vector<double> m_out1, m_out2;
    CToolBar m_toolbar;
    bool m_filtering = false;
};

class CAnalogRangeDialog : public CDialog {
public:
    CAnalogRangeDialog(CAssistantContext* context, CWnd* parent);

    CComboBox& GetRangeCombo() { return m_ranges; }

protected:
    BOOL OnInitDialog() override;
    // The dialog ends only through its toolbar's accept and back.
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnAccept();
    afx_msg void OnBack();
    afx_msg void OnFirstRange();
    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    CAssistantContext* m_context;
    CComboBox m_ranges;
    CToolBar m_toolbar;
};

// Runs the calibration dialog of `name` ("PSWEANA": the analog range, any other name the
// two settings) and answers its end code: 4 accepted, 8 back, 2 cancelled. A null or
// empty name runs nothing and answers 8, so the assistant goes back a step rather than
// taking an earlier answer as this one.
int RunCalibrationDialog(CAssistantContext* context, LPCSTR name, CWnd* parent);

} // namespace cnavi
