// The step dialog of the discovery mode (template 30725), which shows the models that
// follow the first one of a session, and the runner that drives a session through its
// remaining models with it. A cancel anywhere in a chain of steps closes every step.
#pragma once

#include <afxwin.h>

#include "blobex/blobex.h"
#include "cnavi/config/model_chain_state.h"
#include "qryset/requete.h"

namespace cnavi {

class CModelStepDialog : public CDialog {
    DECLARE_DYNAMIC(CModelStepDialog)
public:
    CModelStepDialog(BLBXSESSION session, Requete* request, DWORD initFlag, CWnd* parent);

    void SetModelIndex(SHORT index) { m_index = index; }

    // The chain state of every step dialog.
    static ModelChainState& Chain();

    // Characteristic rows of three controls each, 52 pixels a row.
    static int CaractAreaHeight(int caractCount);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnResetChoices();
    DECLARE_MESSAGE_MAP()

private:
    int layOut();
    // Closes with IDOK after ending the model.
    void finish();

    BLBXSESSION m_session;
    Requete* m_request;
    DWORD m_initFlag;
    SHORT m_index = 0;
};

// How a chain of steps ended.
enum ModelChainEnd : DWORD {
    kChainComputedAtOnce = 0, // no further model: the result was computed without dialog
    kChainFailed = 1046,      // the choice guide failed or the user cancelled
    kChainCompleted = 1047,   // the user went through every model with OK
};

// Drives the session's remaining models with step dialogs owned by `owner`; `end` tells
// how. Always 1.
int RunModelChain(BLBXSESSION session, Requete* request, DWORD& end, CWnd* owner);

} // namespace cnavi
