// The model dialog: the model logic's model of a catalogue session shown as lists (its
// characteristics with their chosen values, the values still allowed for the selected
// one, the accessories and the current references), changed through the model logic, and
// validated through the chain's driver.
#pragma once

#include <afxwin.h>

#include "modgui_ids.h"

class CModelDialog : public CDialog {
public:
    CModelDialog(DWORD hSession, WORD mode, CWnd* parent);

    WORD GetMode() const { return m_mode; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnCaractChange();
    afx_msg void OnValueChange();
    afx_msg void OnAccessoryDblClk();
    afx_msg void OnStepByStep();
    DECLARE_MESSAGE_MAP()

private:
    // Every control read again from the model logic.
    void Refill();
    void FillCaracts();
    void FillValues();
    void FillAccessories();
    void FillReferences();

    DWORD m_hSession;
    WORD m_mode;
    CListBox m_caracts, m_accessories, m_references;
    CComboBox m_values;
    // The characteristic ids of the list's lines, the value codes of the combo's, the
    // accessory letters of the accessory list's.
    CDWordArray m_caractIds;
    CByteArray m_valueCodes;
    CByteArray m_letters;
};
