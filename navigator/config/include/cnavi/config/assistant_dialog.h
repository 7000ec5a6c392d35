// The base of the navigator's assistant dialogs that show one choice-guide model at a
// time with the assistant toolbar (back, next, reset, help): it opens the step's model,
// hands the run's pending value rules to the request, places the toolbar and finds each
// model's help topic in the catalogue's index files. The derived dialog chooses the
// template and builds and lays out the step's controls.
#pragma once

#include <afxext.h>
#include <afxwin.h>

#include "blobex/blobex.h"
#include "cnavi/config/assistant_context.h"
#include "qryset/requete.h"

namespace cnavi {

class CAssistantDialog : public CDialog {
    DECLARE_DYNAMIC(CAssistantDialog)
public:
    // The session, the request and the context belong to the caller.
    CAssistantDialog(BLBXSESSION session, Requete* request, UINT templateId, LPCSTR templateText,
                     CAssistantContext* context, CWnd* parent);

    // Opens the model in the choice guide with the pending value rules; resolves the help
    // files of `helpIndex` the first time. 1 on success.
    int BeginModel(BLBXSESSION session, Requete* request, DWORD initFlag, int helpIndex);

    // Added in this order after the dialog's own virtual operations.
    virtual int CreateStepControls() = 0;
    virtual int LayoutControls() = 0;
    // Both of the above, then the toolbar against control 1002: 1 when both succeeded.
    virtual int InitControls();

    // 0 when the toolbar has no window. A control <= 0 centres the bar at the bottom.
    int PlaceToolbar(int control);
    // The seventh button becomes the help button when the model has a help topic.
    void UpdateHelpButton();
    // "m_<model code>_<model number>" of the request's model; empty when it has none.
    CString HelpKey() const;
    // Opens the model's topic in help file `index`.
    void ShowHelp(int index);

    CToolBar& GetToolBar() { return m_toolbar; }

protected:
    BOOL OnInitDialog() override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    DECLARE_MESSAGE_MAP()

    BLBXSESSION m_session;
    Requete* m_request;
    CString m_templateText;
    CAssistantContext* m_context;
    CToolBar m_toolbar;
};

} // namespace cnavi
