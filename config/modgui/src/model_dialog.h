// The model dialog of a chain's current model, opened by the external model logic's
// driver: a model UI of its own shows every characteristic (on tabs when the model has
// groups), the picture rows of the graphic characteristics, the accessories, the quantity
// and functional name, the result and the coherence lamp, laid out as
// IHM_BuildDialogModelDiscover lays them out. OK and "Step by step" call the driver back.
#pragma once

#include <afxwin.h>

#include "modgui_ids.h"

namespace modgui {

class CModelDialog : public CDialog {
public:
    CModelDialog(DWORD hSession, WORD mode, CWnd* parent);

    // The display mode is kept; nothing it would change is known.
    WORD GetMode() const { return m_mode; }
    // The model-UI id the dialog took (0 before it opened).
    DWORD GetIdIhm() const { return m_idIhm; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnStepByStep();
    afx_msg void OnModelHelp();
    DECLARE_MESSAGE_MAP()

private:
    void buildParts();

    DWORD m_hSession;
    WORD m_mode;
    DWORD m_idIhm = 0;
};

} // namespace modgui
