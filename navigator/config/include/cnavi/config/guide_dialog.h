// The guided model selection (template 30726): the user answers a guide model; the answers
// go to a head and a body selector model whose first references name the head and body
// models, which the head and body configurator then opens; its outcome becomes a head and
// a body result, or one complete-product result. A complete-product reference can also be
// turned into head and body results without any dialog.
#pragma once

#include <afxext.h>
#include <afxwin.h>

#include "blobex/blobex.h"
#include "cnavi/prod_tables.h"
#include "qryset/requete.h"

class CConfigur;
class CMMBase;
class CResult;

namespace cnavi {

class CGuideDialog : public CDialog {
    DECLARE_DYNAMIC(CGuideDialog)
public:
    CGuideDialog(CConfigur* settings, CWnd* parent);
    ~CGuideDialog() override;

    void SetGuideFile(LPCSTR path) { m_guideFile = path != nullptr ? path : ""; }
    void SetTask(LPCSTR task) { m_task = task != nullptr ? task : ""; }
    // The guide session, begun by the caller.
    void SetSession(BLBXSESSION session) { m_session = session; }
    void SetPresetChoices(const CWordArray& ids, const CWordArray& values);
    // Opens the complete-product list the guide file names, in `folder`.
    void SetPath(LPCSTR folder);
    const CProdComplet& GetCompleteProducts() const { return m_completeProducts; }

    // The results, owned by the dialog until taken (the taker owns them then).
    CResult* GetHeadResult() const { return m_headResult; }
    CResult* GetBodyResult() const { return m_bodyResult; }
    CResult* GetCompleteResult() const { return m_completeResult; }
    CResult* TakeHeadResult();
    CResult* TakeBodyResult();
    CResult* TakeCompleteResult();
    CMMBase* GetLastBase() const { return m_lastBase; }

    // Configures a known head and body pair; `code` 1047 completed, 1046 cancelled. 1.
    int RunHeadBody(CWnd* parent, LPCSTR headCode, WORD headNumber, LPCSTR headReference, LPCSTR bodyCode,
                    WORD bodyNumber, LPCSTR bodyReference, int& code);
    // Head and body results of a complete-product reference: 1 when both were made.
    int SelectByReference(LPCSTR reference, LPCSTR catalogueCode);
    // 1 when every valid combination has the first, third and fourth values of the first
    // (0 without any); enables the toolbar's next button accordingly.
    int CheckCombinations();
    // The catalogue folder and resource file of the task (CATX.INI), as the dialog's own
    // consultations open them.
    void GetCataloguePaths(CString& path, CString& resource) const { cataloguePaths(path, resource); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnDestroy();
    afx_msg void OnResetChoices();
    afx_msg LRESULT OnCaractChanged(WPARAM, LPARAM);
    afx_msg LRESULT OnGraphDoubleClick(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    int initGuideModel(bool readModel);
    int createControls();
    // The head and body model numbers the selector models give.
    int findHeadAndBody(WORD& head, WORD& body);
    int selectModel(BLBXSESSION selector, const struct ModelReference& model, WORD& number, bool testOpening);
    int buildComplete(int& code);
    void cataloguePaths(CString& path, CString& resource) const;
    void dropResults();

    CConfigur* m_settings;
    CString m_guideFile, m_task, m_folder;
    BLBXSESSION m_session = 0;
    Requete* m_guideRequest = nullptr;
    CProdComplet m_completeProducts;
    CWordArray m_presetIds, m_presetValues;
    bool m_hasPresets = false;
    int m_firstStart = 1;
    CToolBar m_toolbar;
    CResult* m_headResult = nullptr;
    CResult* m_bodyResult = nullptr;
    CResult* m_completeResult = nullptr;
    CMMBase* m_lastBase = nullptr;
};

} // namespace cnavi
