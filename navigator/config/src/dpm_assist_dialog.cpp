// The motor-starter assistant's life: start (script, models, remembered choices, controls,
// layout), cancel, reset and destruction (see dpm_assist_dialog.h). The answers' effects are
// in dpm_sync.cpp, the finishing step in dpm_finish.cpp.
#include "cnavi/config/dpm_assist_dialog.h"

#include "assistant_toolbar.h"
#include "catalogue_paths.h"
#include "cnavi/config/dpm_host_functions.h"
#include "cnavi/configur.h"
#include "cnavi/registered_messages.h"
#include "cnavi/result.h"
#include "dialog_places.h"
#include "dpm_models.h"
#include "dpm_selection.h"
#include "modlnk/modlnk.h"
#include "navres_config_ids.h"
#include "navres_dpm_ids.h"
#include "qryset/qryset.h"

namespace cnavi {

namespace {

constexpr IhmValue kAssistFirstCaractId = 1005;
constexpr IhmValue kAssistCaractStyle = 2;
constexpr int kAssistDialogWidth = 440;
constexpr int kAssistDialogHeight = 310;

CFont* assistVariableFont() { return CFont::FromHandle(HFONT(::GetStockObject(ANSI_VAR_FONT))); }

} // namespace

IMPLEMENT_DYNAMIC(CDPMAssistDialog, CDialog)

BEGIN_MESSAGE_MAP(CDPMAssistDialog, CDialog)
    ON_WM_CREATE()
    ON_COMMAND(ID_ASSISTANT_NEXT, OnOK)
    ON_COMMAND(ID_ASSISTANT_BACK, OnCancel)
    ON_COMMAND(ID_ASSISTANT_RESET, OnReset)
    ON_REGISTERED_MESSAGE(msgIhmChangeCaract, OnChangeCaract)
END_MESSAGE_MAP()

int CDPMAssistDialog::ModelChoices::Find(WORD id) const
{
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return int(i);
    return -1;
}

CDPMAssistDialog::CDPMAssistDialog(CWnd* parent, CConfigur* settings)
    : CDPMAssistDialog(parent, settings,
                       Form{IDD_CNAVI_DPM_ASSIST, DPMAssistHostTable(), IDC_DPM_RATING, IDC_DPM_USE_POWER,
                            IDC_DPM_USE_ALTERNATIVE, &DPMSharedValues().assistRating,
                            &DPMSharedValues().assistVoltage, &DPMSharedValues().assistPower})
{
}

CDPMAssistDialog::CDPMAssistDialog(CWnd* parent, CConfigur* settings, const Form& form)
    : CDialog(form.resource, parent), m_settings(settings), m_form(form), m_assocTable("TABASSO.SDC")
{
    *m_form.rating = 0.0;
}

// The script and the engine go with the dialog; results nobody took are deleted.
CDPMAssistDialog::~CDPMAssistDialog()
{
    DPMSetRunningScript(nullptr);
    if (m_script != 0) SCX_ScriptDel(m_engine, &m_script);
    if (m_engine != 0) SCX_DllOut(&m_engine);
    if (m_motorRequest != nullptr) QREQ_FreeRequete(&m_motorRequest);
    for (int i = 0; i < m_results.GetSize(); ++i) delete static_cast<CResult*>(m_results[i]);
}

void CDPMAssistDialog::GetResults(CStringArray& labels, CObArray& results)
{
    HandOverResults(m_results, m_labels, results, labels);
}

int CDPMAssistDialog::OnCreate(LPCREATESTRUCT create)
{
    return CDialog::OnCreate(create) == -1 || !CreateToolbarWithoutHelp(m_toolbar, this) ? -1 : 0;
}

// Contract: 1 with both models open, their remembered choices applied and each model
// constrained by the other; on any failure the dialog cancels itself and answers 0.
BOOL CDPMAssistDialog::OnInitDialog()
{
    WaitCursor wait;
    CDialog::OnInitDialog();
    if (!StartScript()) {
        OnCancel();
        return FALSE;
    }
    RestoreChoices();
    if (!CreateControls()) {
        OnCancel();
        return FALSE;
    }
    ShowRating();
    SyncMotorToStarter();
    SyncStarterToMotor();
    LayOut();
    return TRUE;
}

// Contract: the engine, the script and both sessions exist and both models are open when
// it answers true; the dialog's own motor request is a copy of the script's first request.
bool CDPMAssistDialog::StartScript()
{
    char message[SCX_MESSAGE_SIZE] = {};
    if (SCX_DllIn(&m_engine) != SCX_OK) return false;
    const CString script = m_scriptPath;
    if (SCX_ScriptInit(m_engine, script, m_form.hostTable, &m_script, message) != SCX_OK) return false;
    DPMRunningScript running;
    running.engine = m_engine;
    running.script = m_script;
    running.ownRequests[0] = &m_motorRequest;
    running.ownRequests[1] = &m_scriptMotorRequest;
    running.ownRequests[2] = &m_starterRequest;
    DPMSetRunningScript(&running);
    WORD end = 0;
    if (SCX_ScriptExec(m_engine, m_script, 1, &m_scriptMotorRequest, &end, message) != SCX_OK) return false;
    char* table = nullptr;
    if (m_scriptMotorRequest != nullptr && QREQ_GetProperty(m_scriptMotorRequest, "TABASSO", &table) && table != nullptr)
        m_assocTable = table;
    QREQ_InitRequete(&m_motorRequest);
    if (m_motorRequest == nullptr || !QREQ_CopyRequete(m_motorRequest, m_scriptMotorRequest) ||
        !SetAssistantModelPosition(m_motorRequest))
        return false;
    if (SCX_ScriptExec(m_engine, m_script, 1, &m_starterRequest, &end, message) != SCX_OK ||
        !SetAssistantModelPosition(m_starterRequest))
        return false;
    const CString task = m_settings != nullptr ? CString(m_settings->GetTask()) : CString("CNAVI");
    CataloguePaths(task, m_catalogueFolder, m_resourcePath);
    QGDC_BeginConsult(&m_motorSession, m_catalogueFolder, m_resourcePath, "MOT");
    QGDC_BeginConsult(&m_starterSession, m_catalogueFolder, m_resourcePath, "DEP");
    return QGDC_InitModelHwnd(m_motorSession, m_motorRequest, 1, m_hWnd) &&
           QGDC_InitModelHwnd(m_starterSession, m_starterRequest, 1, m_hWnd);
}

// A remembered value applies as one choice, and the dialog keeps it at its place, so the
// synchronisations start from it. (Applying (id, 0) after it, as the answers were once
// replayed, would clear the choice just made.)
void CDPMAssistDialog::RestoreChoices()
{
    const CString file = m_settings != nullptr ? m_settings->GetIniFile() : CString();
    for (auto [session, model] : {std::pair{m_motorSession, &m_motor}, std::pair{m_starterSession, &m_starter}}) {
        CaractIds(session, model->ids);
        model->values.assign(model->ids.size(), 0);
        for (size_t i = 0; i < model->ids.size(); ++i) {
            CString key;
            key.Format("%u", unsigned(model->ids[i]));
            const WORD remembered = WORD(::GetPrivateProfileInt("ASSISTANT", key, 0, file));
            if (remembered == 0) continue;
            ApplyChoice(session, model->ids[i], remembered);
            model->values[i] = remembered;
        }
    }
}

bool CDPMAssistDialog::CreateControls()
{
    const CSize dialog(kAssistDialogWidth, kAssistDialogHeight);
    const CRect motorFirst = QuadrupleRect(7, 17, 150, 100, dialog);
    const CRect motorSecond = QuadrupleRect(192, 17, 150, 100, dialog);
    const CRect starter = QuadrupleRect(7, 137, 150, 100, dialog);
    struct Area {
        BLBXSESSION session;
        const CRect* rect;
        IhmValue first, last;
    };
    const Area areas[] = {
        {m_motorSession, &motorFirst, 0, 0},   {m_motorSession, &motorSecond, 1, 1},
        {m_motorSession, &motorSecond, 2, 2},  {m_starterSession, &starter, 0, 3},
    };
    for (const Area& a : areas)
        if (!QGDC_CreateCaractInRect(a.session, m_hWnd, a.rect, IhmValue(m_hWnd), a.first, a.last, kAssistFirstCaractId,
                                     kAssistCaractStyle))
            return false;
    // Characteristics 1 and 2 share their rectangle: one of them is entered at a time.
    QGDC_EnableCaractInRect(m_motorSession, 2, 0);
    return true;
}

void CDPMAssistDialog::Place(int id, int x, int y, int cx, int cy)
{
    CWnd* control = GetDlgItem(id);
    if (control == nullptr) return;
    control->MoveWindow(x, y, cx, cy);
    control->SetFont(assistVariableFont());
}

void CDPMAssistDialog::LayOut()
{
    Place(IDC_DPM_RATING_LABEL, 7, 72, 150, 20);
    Place(IDC_DPM_RATING, 162, 72, 50, 20);
    Place(IDC_DPM_RATING_UNIT, 222, 72, 35, 20);
    Place(IDC_DPM_USE_POWER, 377, 22, 35, 20);
    Place(IDC_DPM_USE_ALTERNATIVE, 377, 43, 35, 20);
    CheckRadioButton(IDC_DPM_USE_POWER, IDC_DPM_USE_ALTERNATIVE, IDC_DPM_USE_POWER);
    Place(IDC_DPM_MOTOR_FRAME, 2, 0, 430, 100);
    Place(IDC_DPM_STARTER_FRAME, 2, 120, 430, 125);
    Place(IDOK, 135, 255, 75, 23);
    Place(IDCANCEL, 230, 255, 75, 23);
    MoveWindow(0, 0, kAssistDialogWidth, kAssistDialogHeight);
    CenterWindow();
    PlaceToolbarInCorner(m_toolbar, *this, IDC_DPM_TOOLBAR_PLACE);
}

BOOL CDPMAssistDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (id == m_form.usePowerCommand) {
        OnUsePower();
        return TRUE;
    }
    if (id == m_form.useAlternativeCommand) {
        OnUseAlternative();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The dialog closes first; each closing call runs only when the one before succeeded, and
// the script is told to go back (direction 0).
void CDPMAssistDialog::OnCancel()
{
    EndDialog(IDCANCEL);
    DWORD more = 0;
    WORD depth = 0;
    char message[SCX_MESSAGE_SIZE] = {};
    WORD end = 0;
    if (!QGDC_OnNextModel(m_motorSession, &more, &depth) || !QGDC_EndModel(m_motorSession, 1)) return;
    QREQ_FreeRequete(&m_motorRequest);
    if (!QGDC_EndConsult(&m_motorSession) || !QGDC_OnNextModel(m_starterSession, &more, &depth) ||
        !QGDC_EndModel(m_starterSession, 1) || !QGDC_EndConsult(&m_starterSession))
        return;
    SCX_ScriptExec(m_engine, m_script, 0, &m_motorRequest, &end, message);
}

void CDPMAssistDialog::OnReset()
{
    WaitCursor wait;
    for (BLBXSESSION session : {m_motorSession, m_starterSession}) {
        CurrentValues current;
        ReadCurrentValues(session, current);
        const std::vector<RegleEntry> rules = CurrentValueRules(current);
        QGDC_OnResetChoice(session);
        ReplaceRules(session, rules);
    }
    m_motor.values.assign(m_motor.ids.size(), 0);
    m_starter.values.assign(m_starter.ids.size(), 0);
    QGDC_UpdateAllCompo(m_motorSession);
    QGDC_UpdateAllCompo(m_starterSession);
}

} // namespace cnavi
