// The model dialog of the ordinary consultation (see model_dialog.h).
#include "cnavi/config/model_dialog.h"

#include "dialog_places.h"
#include "modlnk/modlnk.h"
#include "navres_config_ids.h"

namespace cnavi {

namespace {

constexpr IhmValue kModelFirstComponentId = 1001;

} // namespace

IMPLEMENT_DYNAMIC(CModelDialog, CDialog)

BEGIN_MESSAGE_MAP(CModelDialog, CDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

ModelChainState& CModelDialog::Chain()
{
    static ModelChainState state;
    return state;
}

CModelDialog::CModelDialog(LPCSTR text, BLBXSESSION session, Requete* request, DWORD initFlag, CWnd* parent)
    : CDialog(IDD_CNAVI_MODEL, parent), m_text(text != nullptr ? text : ""), m_session(session),
      m_request(request), m_initFlag(initFlag)
{
}

BOOL CModelDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A failure shows what was built; Cancel still steps the choice guide back.
    if (!QGDC_InitModelHwnd(m_session, m_request, m_initFlag, m_hWnd) || !QGDC_SetDialogModel(m_session, m_hWnd))
        return FALSE;
    struct Place {
        int control;
        DWORD kind;
    };
    constexpr Place places[] = {
        {IDC_MODEL_STATE_AREA, 8}, {IDC_MODEL_CARACTS_AREA, 9}, {IDC_MODEL_LAMP_AREA, 10}};
    for (const Place& place : places) {
        const CWnd* area = GetDlgItem(place.control);
        if (area == nullptr) continue;
        const CRect r = ClientRectOfChild(*this, *area);
        QGDC_CreateComposant(m_session, place.kind, m_hWnd, &r, m_hWnd, kModelFirstComponentId);
    }
    QGDC_BuildDialogModel(m_session);
    CenterWindow();
    return TRUE;
}

void CModelDialog::OnOK()
{
    ModelChainState& chain = Chain();
    DWORD more = 0;
    WORD depth = 0;
    // A refused model (a quantity out of range) keeps the dialog open on it; the chain
    // state is left as the last accepted step set it.
    if (!QGDC_OnNextModel(m_session, &more, &depth)) return;
    chain.hasNext = more;
    chain.nextIndex = SHORT(depth);
    if (chain.hasNext == 0) {
        QGDC_GetResultat(m_session, m_request, 1);
        EndDialog(IDOK);
        return;
    }
    if (chain.nextIndex <= m_index) {
        EndDialog(IDOK);
        return;
    }
    for (;;) {
        CModelDialog inner(m_text, m_session, m_request, 0, this);
        inner.SetModelIndex(chain.nextIndex);
        // The user went back from the inner model: this one is shown again.
        if (inner.DoModal() != IDOK) return;
        if (chain.hasNext == 0 || m_index >= chain.nextIndex) {
            EndDialog(IDOK);
            return;
        }
    }
}

void CModelDialog::OnCancel()
{
    EndDialog(IDCANCEL);
    Chain().hasNext = 0;
    QGDC_OnPrevModel(m_session, Chain().previous);
}

void CModelDialog::OnDestroy()
{
    QGDC_EndModel(m_session, m_initFlag);
    CDialog::OnDestroy();
}

} // namespace cnavi
