// The choice of the display and print configurations (template 305): two lists of the
// registered configurations, the always-ask box, the texts of the display configuration
// under the cursor. Used at start-up through CConfiguration::ChoisirConfigs and by the
// running program's localisation command.
#pragma once

#include <afxwin.h>

#include "framework/nls_bases.h"

class CChoixConfigDlg : public CNlsDialog {
public:
    explicit CChoixConfigDlg(CWnd* parent = nullptr);

    // Runs the dialog over the registered configurations and stores a confirmed choice.
    // TRUE when the user confirmed a choice that differs from the stored one; alwaysAsk
    // receives the box's state unless no configuration is registered.
    BOOL Choisir(CString& code, CString& label, CString& printCode, CString& printLabel, LONG& alwaysAsk,
                 BOOL fromRunning);

    LONG m_nToujoursDemander = 0;
    BOOL m_bDepuisProgramme = FALSE;
    LONG m_nSelectionEcran = -1;
    LONG m_nSelectionImpression = -1;
    CStringArray m_astrCodes;
    CStringArray m_astrLibelles;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelChangeConfig();
    DECLARE_MESSAGE_MAP()

private:
    // Fills a list with the labels, each carrying its configuration's index, and selects
    // the stored code's configuration (its first item when the stored code is unknown).
    void RemplirListe(int control, WORD setting);
    // The configuration index of a list's selection, -1 without one.
    LONG IndexSelectionne(int control) const;
};

namespace configuration {
// "%s" of a text replaced by the value (once), "%%" by "%": a message of a configuration
// file formatted without giving it the formatting engine.
CString FormaterMessage(const CString& format, const CString& value);
}  // namespace configuration
