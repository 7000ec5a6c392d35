// The motor-starter assistant (template 146): the motor's model ("MOT") and the starter's
// ("DEP") side by side, each constraining the other as the user answers; a catalogue script
// names the models and may ask further ones, each in a step dialog; at the end the selection
// tables turn the answers into the references of one motor starter, as results.
//
// The product form (`CDPMProductDialog`, template 30729) is the same dialog with another
// layout, its rating control and commands, and the "...Produit" host functions.
#pragma once

#include <afxext.h>
#include <afxwin.h>

#include <vector>

#include "blobex/blobex.h"
#include "cnavi/config/selection_tables.h"
#include "qryset/requete.h"
#include "scx/scx.h"

class CConfigur;

namespace cnavi {

class CDPMAssistDialog : public CDialog {
    DECLARE_DYNAMIC(CDPMAssistDialog)
public:
    // The settings belong to the caller.
    CDPMAssistDialog(CWnd* parent, CConfigur* settings);
    ~CDPMAssistDialog() override;

    void SetScriptPath(LPCSTR path) { m_scriptPath = path != nullptr ? path : ""; }
    // What the runner takes after OK: the group's description pairs, the reference prefixes
    // and the schema of the selection.
    CStringArray& GetCaractTexts() { return m_caractTexts; }
    CStringArray& GetValueTexts() { return m_valueTexts; }
    CStringArray& GetPrefixes() { return m_prefixes; }
    const CString& GetSchemaPath() const { return m_schemaPath; }
    // Empties both lists and hands over every result (the caller owns them) with its label.
    void GetResults(CStringArray& labels, CObArray& results);

    const CString& GetAssocTable() const { return m_assocTable; }
    BLBXSESSION GetMotorSession() const { return m_motorSession; }
    BLBXSESSION GetStarterSession() const { return m_starterSession; }
    // The motor's and the starter's values, by characteristic position.
    const std::vector<WORD>& GetMotorValues() const { return m_motor.values; }
    const std::vector<WORD>& GetStarterValues() const { return m_starter.values; }

protected:
    // The controls and functions a form differs by.
    struct Form {
        UINT resource;
        const HostFunctionTable* hostTable;
        int ratingControl;
        int usePowerCommand;
        int useAlternativeCommand;
        double* rating;
        double* voltage;
        double* power;
    };
    CDPMAssistDialog(CWnd* parent, CConfigur* settings, const Form& form);

    // The form's characteristic controls; false when the choice guide refused one.
    virtual bool CreateControls();
    // Places the form's controls and sizes the dialog.
    virtual void LayOut();
    // After the motor's answers reached the starter.
    virtual void AfterSyncMotorToStarter() {}

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnReset();
    afx_msg void OnUsePower();
    afx_msg void OnUseAlternative();
    afx_msg LRESULT OnChangeCaract(WPARAM caract, LPARAM value);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

    // A model's characteristic ids (in the choice guide's order) and the value chosen for
    // each, as the dialog keeps them.
    struct ModelChoices {
        std::vector<WORD> ids;
        std::vector<WORD> values;
        // The position of `id`, or -1.
        int Find(WORD id) const;
        // The value at `position`, 0 past the end.
        WORD At(size_t position) const { return position < values.size() ? values[position] : 0; }
    };

    // Moves a control of the template (skipped when the template lacks it), with the
    // variable-pitch font.
    void Place(int id, int x, int y, int cx, int cy);

    bool StartScript();
    void RestoreChoices();
    void ShowRating();
    void SyncMotorToStarter();
    void SyncStarterToMotor();
    void EnterInstead(size_t entered, size_t other);
    // The finishing step; true when the dialog closed.
    bool Finish();
    // Releases the models, the sessions and the motor request after OK.
    void CloseModels();

    CConfigur* m_settings;
    Form m_form;
    SCXENGINE m_engine = 0;
    SCXSCRIPT m_script = 0;
    CString m_scriptPath;
    CString m_catalogueFolder;
    CString m_resourcePath;
    CString m_assocTable;
    BLBXSESSION m_motorSession = 0;
    BLBXSESSION m_starterSession = 0;
    Requete* m_motorRequest = nullptr;
    Requete* m_scriptMotorRequest = nullptr;
    Requete* m_starterRequest = nullptr;
    ModelChoices m_motor;
    ModelChoices m_starter;
    CStringArray m_caractTexts;
    CStringArray m_valueTexts;
    CStringArray m_prefixes;
    CStringArray m_labels;
    CObArray m_results;
    CString m_schemaPath;
    CriteriaList m_assocCriteria;
    CriteriaList m_tableCriteria;
    CToolBar m_toolbar;
};

} // namespace cnavi
