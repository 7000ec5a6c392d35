// The model dialog of the ordinary consultation (template 127): the choice guide builds a
// model's components in its hidden marker controls. OK asks the choice guide for the next model and
// opens a dialog of the same class for it on top of this one, until the chain has no
// further model; Cancel steps the choice guide back one model. The session and the
// request belong to the caller.
//
// Modgui, loaded in the same process, has a model dialog of its own: this one sits in the
// navigator's namespace and keeps its run-time class name.
#pragma once

#include <afxwin.h>

#include "blobex/blobex.h"
#include "cnavi/config/model_chain_state.h"
#include "qryset/requete.h"

namespace cnavi {

class CModelDialog : public CDialog {
    DECLARE_DYNAMIC(CModelDialog)
public:
    // `initFlag` 1 for the first dialog of a chain, 0 for the dialogs the chain opens;
    // `text` (the catalogue folder) is handed on to them.
    CModelDialog(LPCSTR text, BLBXSESSION session, Requete* request, DWORD initFlag, CWnd* parent);

    void SetModelIndex(SHORT index) { m_index = index; }
    SHORT GetModelIndex() const { return m_index; }

    // The chain state of every model dialog.
    static ModelChainState& Chain();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CString m_text;
    BLBXSESSION m_session;
    Requete* m_request;
    DWORD m_initFlag;
    SHORT m_index = 0;
};

} // namespace cnavi
