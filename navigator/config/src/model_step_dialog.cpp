// The step dialog of the discovery mode and the chain runner (see model_step_dialog.h).
#include "cnavi/config/model_step_dialog.h"

#include "dialog_places.h"
#include "discovery_mode.h"
#include "modlnk/modlnk.h"
#include "navres_config_ids.h"

namespace cnavi {

namespace {

constexpr IhmValue kModelStepFirstComponentId = 1001;
constexpr IhmValue kModelStepFirstCaractId = 1005;
constexpr int kModelStepCaractsPerRow = 3;
constexpr int kModelStepRowHeight = 52;
constexpr int kMargin = 10;
constexpr int kAreaWidth = 577;
constexpr int kStartWidth = 590, kStartHeight = 100;

} // namespace

IMPLEMENT_DYNAMIC(CModelStepDialog, CDialog)

BEGIN_MESSAGE_MAP(CModelStepDialog, CDialog)
    ON_BN_CLICKED(IDC_STEP_RESET, OnResetChoices)
END_MESSAGE_MAP()

ModelChainState& CModelStepDialog::Chain()
{
    static ModelChainState state;
    return state;
}

int CModelStepDialog::CaractAreaHeight(int caractCount) { return RowsFor(caractCount, kModelStepCaractsPerRow) * kModelStepRowHeight; }

CModelStepDialog::CModelStepDialog(BLBXSESSION session, Requete* request, DWORD initFlag, CWnd* parent)
    : CDialog(IDD_CNAVI_MODEL_STEP, parent), m_session(session), m_request(request), m_initFlag(initFlag)
{
}

BOOL CModelStepDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    {
        WaitCursor wait;
        CString catalogueCode;
        if (!SetDiscoveryMode(m_request, catalogueCode)) return FALSE;
        if (!QGDC_InitModelHwnd(m_session, m_request, m_initFlag, m_hWnd)) return FALSE;
    }
    if (!QGDC_SetDialogModel(m_session, m_hWnd)) return FALSE;
    return layOut();
}

int CModelStepDialog::layOut()
{
    CWnd* caracts = GetDlgItem(IDC_STEP_CARACT_AREA);
    if (caracts == nullptr) return FALSE;
    WORD count = 0;
    GdcCaractRecord* list = nullptr;
    QGDC_GetAllCaract(m_session, &count, &list);
    const int height = CaractAreaHeight(count);
    caracts->MoveWindow(kMargin, kMargin, kAreaWidth, height);
    CRect area = ClientRectOfChild(*this, *caracts);
    LONG created = QGDC_CreateCaractInRect(m_session, m_hWnd, &area, IhmValue(m_hWnd), 0, count, kModelStepFirstCaractId,
                                           kModelStepCaractsPerRow);
    QGDC_EnableCaractInRect(m_session, 0, 1);
    if (CWnd* references = GetDlgItem(IDC_STEP_REFERENCES_AREA)) {
        references->MoveWindow(kMargin, height + kMargin, kAreaWidth, height);
        area = ClientRectOfChild(*this, *references);
        created = QGDC_CreateComposant(m_session, 2, m_hWnd, &area, m_hWnd, kModelStepFirstComponentId);
    }
    if (CWnd* state = GetDlgItem(IDC_STEP_STATE_AREA)) {
        area = ClientRectOfChild(*this, *state);
        created = QGDC_CreateComposant(m_session, 8, m_hWnd, &area, m_hWnd, kModelStepFirstComponentId);
    }
    // The choice guide sizes the dialog to what it built.
    MoveWindow(0, 0, kStartWidth, kStartHeight);
    QGDC_BuildDialogModelDiscover(m_session);
    CenterWindow();
    return int(created);
}

void CModelStepDialog::finish()
{
    QGDC_EndModel(m_session, m_initFlag);
    EndDialog(IDOK);
}

void CModelStepDialog::OnOK()
{
    ModelChainState& chain = Chain();
    // The choice guide writes the chain state; a call that fails may leave it as it was.
    DWORD more = chain.hasNext;
    WORD depth = WORD(chain.nextIndex);
    const LONG moved = QGDC_OnNextModel(m_session, &more, &depth);
    chain.hasNext = more;
    chain.nextIndex = SHORT(depth);
    if (!moved) {
        if (QGDC_UpdateQteNomFonc(m_session) && chain.nextIndex <= m_index) EndDialog(IDCANCEL);
        return;
    }
    if (chain.hasNext == 0) {
        // The user corrects a refused quantity or functional name.
        if (!QGDC_UpdateQteNomFonc(m_session)) return;
        QGDC_GetResultat(m_session, m_request, 1);
        finish();
        return;
    }
    if (chain.nextIndex <= m_index) {
        finish();
        return;
    }
    for (;;) {
        CModelStepDialog inner(m_session, m_request, 0, this);
        inner.SetModelIndex(chain.nextIndex);
        if (inner.DoModal() != IDOK) {
            OnCancel();
            return;
        }
        if (chain.hasNext == 0 || m_index >= chain.nextIndex) {
            finish();
            return;
        }
    }
}

void CModelStepDialog::OnCancel()
{
    Chain().hasNext = 0;
    EndDialog(IDCANCEL);
    QGDC_OnPrevModel(m_session, Chain().previous);
    QGDC_EndModel(m_session, m_initFlag);
}

void CModelStepDialog::OnResetChoices()
{
    WaitCursor wait;
    QGDC_OnResetChoice(m_session);
}

int RunModelChain(BLBXSESSION session, Requete* request, DWORD& end, CWnd* owner)
{
    DWORD more = 0;
    WORD depth = 0;
    if (!QGDC_OnNextModel(session, &more, &depth)) {
        end = kChainFailed;
        return 1;
    }
    if (more == 0) {
        QGDC_GetResultat(session, request, 1);
        end = kChainComputedAtOnce;
        return 1;
    }
    for (;;) {
        CModelStepDialog step(session, request, 0, owner);
        step.SetModelIndex(SHORT(depth));
        if (step.DoModal() != IDOK) {
            end = kChainFailed;
            return 1;
        }
        // A step whose next model was not after it left the chain: the same depth again.
        if (CModelStepDialog::Chain().hasNext == 0) {
            end = kChainCompleted;
            return 1;
        }
    }
}

} // namespace cnavi
