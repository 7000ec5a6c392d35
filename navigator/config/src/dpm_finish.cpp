// The motor-starter assistant's finishing step (see dpm_assist_dialog.h).
#include <memory>

#include "cnavi/config/assistant_rules.h"
#include "cnavi/config/dpm_assist_dialog.h"
#include "cnavi/config/dpm_step_dialog.h"
#include "cnavi/config/numeric_range.h"
#include "cnavi/configur.h"
#include "dpm_models.h"
#include "dpm_selection.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

namespace cnavi {

namespace {

// The model's result is taken when it has no further model; false on a refusal.
bool takeResult(BLBXSESSION session, Requete* request)
{
    DWORD more = 0;
    WORD depth = 0;
    return QGDC_OnNextModel(session, &more, &depth) && (more != 0 || QGDC_GetResultat(session, request, 1));
}

} // namespace

void CDPMAssistDialog::OnOK() { Finish(); }

void CDPMAssistDialog::CloseModels()
{
    QGDC_EndModel(m_motorSession, 1);
    QREQ_FreeRequete(&m_motorRequest);
    QGDC_EndConsult(&m_motorSession);
    QGDC_EndModel(m_starterSession, 1);
    QGDC_EndConsult(&m_starterSession);
}

// Contract: true when the dialog closed with IDOK (results taken from a step chain or from
// the final selection, or none when no row matched); false leaves it open as it was, its
// description pairs collected afresh at the next OK.
bool CDPMAssistDialog::Finish()
{
    CString rating;
    GetDlgItemText(m_form.ratingControl, rating);
    *m_form.rating = CatalogueNumber(rating);
    CurrentValues current;
    CString text;
    if (!m_motor.ids.empty() && ReadCurrentValues(m_motorSession, current))
        for (size_t i = 0; i < current.ids.size(); ++i)
            if (current.ids[i] == m_motor.ids[0] && ValueText(m_motorSession, m_motor.ids[0], current.values[i], text))
                *m_form.voltage = CatalogueNumber(text);
    if (m_motor.ids.size() > 1 && ValueText(m_motorSession, m_motor.ids[1], m_motor.At(1), text))
        *m_form.power = CatalogueNumber(text);
    const CString file = m_settings != nullptr ? m_settings->GetIniFile() : CString();
    for (const ModelChoices* model : {&m_motor, &m_starter})
        for (size_t i = 0; i < model->ids.size(); ++i) {
            CString key, value;
            key.Format("%u", unsigned(model->ids[i]));
            value.Format("%u", unsigned(model->At(i)));
            ::WritePrivateProfileString("ASSISTANT", key, value, file);
        }
    m_caractTexts.RemoveAll();
    m_valueTexts.RemoveAll();
    int pairs = 0;
    if (!CollectCurrentChoices(m_motorSession, m_motorRequest, m_caractTexts, m_valueTexts, pairs) ||
        !CollectCurrentChoices(m_starterSession, m_starterRequest, m_caractTexts, m_valueTexts, pairs) ||
        !takeResult(m_motorSession, m_motorRequest) || !takeResult(m_starterSession, m_starterRequest))
        return false;
    for (auto [criteria, section] : {std::pair{&m_assocCriteria, "ATTRIBUT_ASSOC"}, std::pair{&m_tableCriteria, "ATTRIBUT_TABLE"}})
        if (!MapAttributesFromHerit(m_motorRequest, criteria, m_scriptPath, section) ||
            !MapAttributesFromHerit(m_starterRequest, criteria, m_scriptPath, section))
            return false;
    char message[SCX_MESSAGE_SIZE] = {};
    WORD end = 0;
    if (SCX_ScriptExec(m_engine, m_script, 1, &m_starterRequest, &end, message) != SCX_OK) return false;
    if (end == 0) {
        auto step = std::make_unique<CDPMStepDialog>(this, m_settings, m_engine, m_script, &m_starterRequest,
                                                     m_catalogueFolder, m_resourcePath, &m_caractTexts, &m_valueTexts,
                                                     m_scriptPath);
        step->SetAssocCriteria(&m_assocCriteria);
        step->SetTableCriteria(&m_tableCriteria);
        step->SetDerating(0);
        step->m_strAssocTable = m_assocTable;
        if (step->DoModal() == IDOK) {
            m_schemaPath = step->m_strSchemaPath;
            step->GetResults(m_labels, m_results, m_prefixes);
            step.reset();
            CloseModels();
            EndDialog(IDOK);
            return true;
        }
        QGDC_EndModel(m_motorSession, 1);
        QGDC_EndModel(m_starterSession, 1);
        step.reset();
        QGDC_InitModelHwnd(m_motorSession, m_motorRequest, 1, m_hWnd);
        QGDC_InitModelHwnd(m_starterSession, m_starterRequest, 1, m_hWnd);
        CreateControls();
        m_caractTexts.RemoveAll();
        m_valueTexts.RemoveAll();
        SyncMotorToStarter();
        SyncStarterToMotor();
        return false;
    }
    DPMOutcome outcome{m_caractTexts, m_valueTexts, m_labels, m_prefixes, m_results, m_schemaPath};
    if (!DPMFinalSelection(this, m_settings, m_scriptPath, m_assocTable, m_assocCriteria, m_tableCriteria,
                           DPMSelectionFlags{FALSE, FALSE, FALSE}, outcome))
        return false;
    CloseModels();
    EndDialog(IDOK);
    return true;
}

} // namespace cnavi
