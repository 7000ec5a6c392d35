// The template model dialog of an assistant step (template 129): a model laid out from its
// template description file (title, characteristics on tabs, a row of graphic
// characteristics), the choice guide's reference and quantity components and the
// assistant toolbar. Next (4) and back (8) walk the choice-guide chain as the model
// dialogs do, opening a dialog of this class for each further model.
#pragma once

#include <memory>

#include "cnavi/config/assistant_dialog.h"
#include "cnavi/config/model_chain_state.h"
#include "cnavi/config/template_tab_dialog.h"

namespace cnavi {

// How a template model dialog ended.
enum TemplateDialogEnd : int {
    kTemplateCompleted = 4, // the chain went through with next
    kTemplateBack = 8,      // back, or the chain was left below this model
};

class CTemplateModelDialog : public CAssistantDialog {
    DECLARE_DYNAMIC(CTemplateModelDialog)
public:
    // `initFlag` 1 for the dialog the caller opens (the root), 0 for the chain's dialogs.
    // The template file is the context's template folder followed by `templateText`, when
    // that names a file there.
    CTemplateModelDialog(BLBXSESSION session, Requete* request, DWORD initFlag, LPCSTR templateText,
                         CAssistantContext* context, CWnd* parent);
    ~CTemplateModelDialog() override;

    void SetModelIndex(SHORT index) { m_index = index; }
    const CString& GetTemplatePath() const { return m_templatePath; }
    CTemplateTabDialog* GetTabDialog() const { return m_tabs.get(); }

    int CreateStepControls() override;
    int LayoutControls() override;

    // The chain state of every template model dialog.
    static ModelChainState& Chain();

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    afx_msg void OnNext();
    afx_msg void OnBack();
    afx_msg void OnResetChoices();
    afx_msg void OnHelpCommand();
    DECLARE_MESSAGE_MAP()

private:
    int createCaractArea(int caractCount, const struct TemplateDescription& description);
    int createGraphics(const struct TemplateDescription& description);
    void endChain(int code);

    DWORD m_initFlag;
    SHORT m_index = 0;
    CString m_templatePath;
    std::unique_ptr<CTemplateTabDialog> m_tabs;
    CRect m_caractArea;
    bool m_graphicsShown = false;
    bool m_caractAreaUsed = false;
    bool m_referenceCreated = false;
    bool m_quantityCreated = false;
};

// Runs a root template model dialog modally for the request; `end` receives its end code
// (4, 8 or IDCANCEL). 1 when the dialog ran, 0 when it could not be created.
int RunTemplateDialog(BLBXSESSION session, CAssistantContext& context, Requete* request, LPCSTR templateText,
                      CWnd* parent, int& end);

} // namespace cnavi
