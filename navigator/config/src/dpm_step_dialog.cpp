// The motor-starter step dialog (see dpm_step_dialog.h).
#include "cnavi/config/dpm_step_dialog.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "assistant_toolbar.h"
#include "cnavi/config/assistant_rules.h"
#include "cnavi/config/dpm_host_functions.h"
#include "cnavi/config/dpm_properties.h"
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

constexpr IhmValue kDpmStepFirstCaractId = 1005;
constexpr IhmValue kCaractStyle = 2;
constexpr int kDpmStepRowHeight = 50;
constexpr int kDpmStepDialogWidth = 380;
constexpr int kDialogExtraHeight = 65;
constexpr int kButtonGap = 8;

WORD g_stepSessions = 0;

} // namespace

IMPLEMENT_DYNAMIC(CDPMStepDialog, CDialog)

BEGIN_MESSAGE_MAP(CDPMStepDialog, CDialog)
    ON_WM_CREATE()
    ON_COMMAND(ID_ASSISTANT_NEXT, OnOK)
    ON_COMMAND(ID_ASSISTANT_BACK, OnCancel)
    ON_COMMAND(ID_ASSISTANT_RESET, OnReset)
END_MESSAGE_MAP()

CDPMStepDialog::CDPMStepDialog(CWnd* parent, CConfigur* settings, SCXENGINE engine, SCXSCRIPT script,
                               Requete** request, LPCSTR catalogueFolder, LPCSTR resourcePath,
                               CStringArray* caractTexts, CStringArray* valueTexts, LPCSTR scriptPath)
    : CDialog(IDD_CNAVI_DPM_STEP, parent), m_strAssocTable("TABASSO.SDC"), m_settings(settings), m_engine(engine),
      m_script(script), m_request(request), m_catalogueFolder(catalogueFolder), m_resourcePath(resourcePath),
      m_scriptPath(scriptPath), m_caractTexts(caractTexts), m_valueTexts(valueTexts)
{
}

CDPMStepDialog::~CDPMStepDialog()
{
    for (int i = 0; i < m_results.GetSize(); ++i) delete static_cast<CResult*>(m_results[i]);
}

WORD CDPMStepDialog::SessionCounter() { return g_stepSessions; }

void CDPMStepDialog::GetResults(CStringArray& labels, CObArray& results, CStringArray& prefixes)
{
    HandOverResults(m_results, m_labels, results, labels);
    prefixes.Copy(m_prefixes);
}

int CDPMStepDialog::OnCreate(LPCREATESTRUCT create)
{
    return CDialog::OnCreate(create) == -1 || !CreateToolbarWithoutHelp(m_toolbar, this) ? -1 : 0;
}

bool CDPMStepDialog::beginStepConsult()
{
    ++g_stepSessions;
    if (m_request == nullptr || !SetAssistantModelPosition(*m_request)) return false;
    CString name;
    name.Format("ASS%u", unsigned(g_stepSessions));
    QGDC_BeginConsult(&m_session, m_catalogueFolder, m_resourcePath, name);
    return true;
}

// Contract: the model is open and its characteristics are in the dialog when it answers
// true; the rectangle is computed the first time only (a reopened model keeps it).
bool CDPMStepDialog::initModel()
{
    if (!QGDC_InitModelHwnd(m_session, *m_request, 1, m_hWnd)) return false;
    if (m_firstTime) {
        WORD count = 0;
        GdcCaractRecord* list = nullptr;
        if (!QGDC_GetAllCaract(m_session, &count, &list)) return false;
        m_caractRect.SetRect(5, 5, 300, RowsFor(count, 2) * kDpmStepRowHeight);
        // The choice guide takes the window whose caption shows the model's name.
        QGDC_SetModelTitle(m_session, reinterpret_cast<LPCSTR>(m_hWnd));
        m_firstTime = FALSE;
    }
    return QGDC_CreateCaractInRect(m_session, m_hWnd, &m_caractRect, IhmValue(m_hWnd), 0, -1, kDpmStepFirstCaractId,
                                   kCaractStyle) != 0;
}

BOOL CDPMStepDialog::OnInitDialog()
{
    WaitCursor wait;
    CDialog::OnInitDialog();
    if (!beginStepConsult() || !initModel()) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    // The rectangle's fourth number is its height: the controls start at y 5 and the buttons
    // go 8 pixels below that number, as the dialog's size is reckoned from it too.
    const int height = m_caractRect.bottom;
    CFont* font = CFont::FromHandle(HFONT(::GetStockObject(ANSI_VAR_FONT)));
    const std::pair<int, int> buttons[] = {{IDOK, 100}, {IDCANCEL, 195}};
    for (const auto& [id, x] : buttons)
        if (CWnd* button = GetDlgItem(id)) {
            button->SetFont(font);
            button->MoveWindow(x, height + kButtonGap, 75, 23);
        }
    const int cy = height + kDialogExtraHeight;
    CWnd* parent = GetParent();
    if (parent != nullptr && parent->GetSafeHwnd() != nullptr) {
        CRect corner;
        parent->GetWindowRect(&corner);
        MoveWindow(corner.right - kDpmStepDialogWidth, corner.bottom - cy, kDpmStepDialogWidth, cy);
    } else {
        MoveWindow(0, 0, kDpmStepDialogWidth, cy);
        CenterWindow();
    }
    PlaceToolbarInCorner(m_toolbar, *this, IDC_DPM_TOOLBAR_PLACE);
    return TRUE;
}

void CDPMStepDialog::readDerating()
{
    char* text = nullptr;
    WORD caract = 0;
    BYTE expected = 0;
    if (!QREQ_GetProperty(*m_request, "CAR_DECLAS", &text) || text == nullptr || !ReadDeclassing(text, caract, expected))
        return;
    BYTE current = 0;
    char* value = nullptr;
    if (QREQ_GetValCaract(*m_request, caract, &current, &value)) m_derating = current == expected ? 1 : 0;
}

void CDPMStepDialog::removeAddedPairs()
{
    for (; m_addedPairs > 0; --m_addedPairs) {
        if (m_caractTexts->GetSize() > 0) m_caractTexts->RemoveAt(m_caractTexts->GetSize() - 1);
        if (m_valueTexts->GetSize() > 0) m_valueTexts->RemoveAt(m_valueTexts->GetSize() - 1);
    }
}

void CDPMStepDialog::endModel()
{
    QGDC_EndModel(m_session, 1);
    QGDC_EndConsult(&m_session);
}

// Contract: closes with IDOK once the chain from here completed the selection; any failure
// leaves the step open with the pairs it collected taken back.
void CDPMStepDialog::OnOK()
{
    removeAddedPairs();
    int added = 0;
    if (!CollectCurrentChoices(m_session, *m_request, *m_caractTexts, *m_valueTexts, added)) return;
    m_addedPairs = added;
    DWORD more = 0;
    WORD depth = 0;
    if (!QGDC_OnNextModel(m_session, &more, &depth) || (more == 0 && !QGDC_GetResultat(m_session, *m_request, 1)))
        return;
    readDerating();
    if (!MapAttributesFromHerit(*m_request, m_assocCriteria, m_scriptPath, "ATTRIBUT_ASSOC") ||
        !MapAttributesFromHerit(*m_request, m_tableCriteria, m_scriptPath, "ATTRIBUT_TABLE"))
        return;
    char message[SCX_MESSAGE_SIZE] = {};
    WORD end = 0;
    if (SCX_ScriptExec(m_engine, m_script, 1, m_request, &end, message) != SCX_OK) return;
    if (end == 0) {
        auto next = std::make_unique<CDPMStepDialog>(this, m_settings, m_engine, m_script, m_request,
                                                     m_catalogueFolder, m_resourcePath, m_caractTexts, m_valueTexts,
                                                     m_scriptPath);
        next->SetAssocCriteria(m_assocCriteria);
        next->SetTableCriteria(m_tableCriteria);
        next->SetDerating(m_derating);
        next->m_strAssocTable = m_strAssocTable;
        if (next->DoModal() == IDOK) {
            m_strSchemaPath = next->m_strSchemaPath;
            next->GetResults(m_labels, m_results, m_prefixes);
            next.reset();
            endModel();
            EndDialog(IDOK);
        } else {
            QGDC_EndModel(m_session, 1);
            initModel();
            removeAddedPairs();
        }
        return;
    }
    DPMOutcome outcome{*m_caractTexts, *m_valueTexts, m_labels, m_prefixes, m_results, m_strSchemaPath};
    const DPMSelectionFlags flags{BOOL(m_derating != 0), BOOL(DPMGetSerieD() != 0), BOOL(DPMGetClasse20() != 0)};
    if (!DPMFinalSelection(this, m_settings, m_scriptPath, m_strAssocTable, *m_assocCriteria, *m_tableCriteria, flags,
                           outcome))
        return;
    endModel();
    EndDialog(IDOK);
}

void CDPMStepDialog::OnCancel()
{
    EndDialog(IDCANCEL);
    DWORD more = 0;
    char message[SCX_MESSAGE_SIZE] = {};
    WORD end = 0;
    WORD depth = 0;
    if (!QGDC_OnNextModel(m_session, &more, &depth) || !QGDC_EndModel(m_session, 1) || !QGDC_EndConsult(&m_session))
        return;
    SCX_ScriptExec(m_engine, m_script, 0, m_request, &end, message);
}

void CDPMStepDialog::OnReset()
{
    WaitCursor wait;
    QGDC_OnResetChoice(m_session);
}

} // namespace cnavi
