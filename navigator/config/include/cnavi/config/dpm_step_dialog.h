// A further model that a motor-starter script asks (template 147), shown on top of the
// assistant or of the step before it. OK runs the script again: either it asks another model,
// shown in a new step dialog, or it has finished and this step makes the final selection.
// The script engine and script belong to the assistant.
#pragma once

#include <afxext.h>
#include <afxwin.h>

#include "blobex/blobex.h"
#include "cnavi/config/selection_tables.h"
#include "qryset/requete.h"
#include "scx/scx.h"

class CConfigur;

namespace cnavi {

class CDPMStepDialog : public CDialog {
    DECLARE_DYNAMIC(CDPMStepDialog)
public:
    // `request` is the caller's variable holding the request of the model to show; the
    // description lists are the caller's, which this step adds its pairs to.
    CDPMStepDialog(CWnd* parent, CConfigur* settings, SCXENGINE engine, SCXSCRIPT script, Requete** request,
                   LPCSTR catalogueFolder, LPCSTR resourcePath, CStringArray* caractTexts, CStringArray* valueTexts,
                   LPCSTR scriptPath);
    ~CDPMStepDialog() override;

    void SetAssocCriteria(CriteriaList* criteria) { m_assocCriteria = criteria; }
    void SetTableCriteria(CriteriaList* criteria) { m_tableCriteria = criteria; }
    void SetDerating(DWORD flag) { m_derating = flag; }
    DWORD GetDerating() const { return m_derating; }
    // Empties the three lists and hands over every result (the caller owns them), its label
    // and the reference prefixes.
    void GetResults(CStringArray& labels, CObArray& results, CStringArray& prefixes);
    BLBXSESSION GetSession() const { return m_session; }
    const CRect& GetCaractRect() const { return m_caractRect; }

    // Set by the caller before the run; read after IDOK.
    CString m_strAssocTable;
    CString m_strSchemaPath;

    // The number the next step session takes ("ASS1", "ASS2", ...), for the library's life.
    static WORD SessionCounter();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnReset();
    DECLARE_MESSAGE_MAP()

private:
    bool beginStepConsult();
    bool initModel();
    // The derating flag from "CAR_DECLAS" ("id = value number"); unchanged without it.
    void readDerating();
    // Removes the pairs this step added to the caller's description lists.
    void removeAddedPairs();
    void endModel();

    CConfigur* m_settings;
    SCXENGINE m_engine;
    SCXSCRIPT m_script;
    Requete** m_request;
    CString m_catalogueFolder;
    CString m_resourcePath;
    CString m_scriptPath;
    BLBXSESSION m_session = 0;
    CRect m_caractRect;
    BOOL m_firstTime = TRUE;
    CStringArray* m_caractTexts;
    CStringArray* m_valueTexts;
    int m_addedPairs = 0;
    CriteriaList* m_assocCriteria = nullptr;
    CriteriaList* m_tableCriteria = nullptr;
    DWORD m_derating = 0;
    CObArray m_results;
    CStringArray m_labels;
    CStringArray m_prefixes;
    CToolBar m_toolbar;
};

} // namespace cnavi
