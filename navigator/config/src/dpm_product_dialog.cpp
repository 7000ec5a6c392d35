// The product form of the motor-starter assistant (see dpm_product_dialog.h).
#include "cnavi/config/dpm_product_dialog.h"

#include "cnavi/config/dpm_host_functions.h"
#include "dialog_places.h"
#include "modlnk/modlnk.h"
#include "navres_dpm_ids.h"

namespace cnavi {

namespace {

constexpr IhmValue kProductFirstCaractId = 1005;
constexpr IhmValue kProductCaractStyle = 2;
constexpr int kProductDialogWidth = 610;
constexpr int kProductDialogHeight = 590;

} // namespace

IMPLEMENT_DYNAMIC(CDPMProductDialog, CDPMAssistDialog)

CDPMProductDialog::CDPMProductDialog(CWnd* parent, CConfigur* settings)
    : CDPMAssistDialog(parent, settings,
                       Form{IDD_CNAVI_DPM_PRODUCT, DPMProductHostTable(), IDC_DPM_PRODUCT_RATING,
                            IDC_DPM_PRODUCT_USE_POWER, IDC_DPM_PRODUCT_USE_ALTERNATIVE,
                            &DPMSharedValues().productRating, &DPMSharedValues().productVoltage,
                            &DPMSharedValues().productPower})
{
}

// Contract: false as soon as the choice guide refuses one creation.
bool CDPMProductDialog::CreateControls()
{
    const CSize dialog(kProductDialogWidth, kProductDialogHeight);
    const HWND window = m_hWnd;
    auto values = [&](BLBXSESSION session, CRect r, IhmValue first, IhmValue last) {
        return QGDC_CreateCaractInRect(session, window, &r, IhmValue(window), first, last, kProductFirstCaractId, kProductCaractStyle) != 0;
    };
    auto pictures = [&](CRect r, IhmValue index) {
        return QGDC_CreateCaractGraph(m_starterSession, IhmValue(window), IhmValue(&r), IhmValue(window), index) != 0;
    };
    if (!values(m_motorSession, QuadrupleRect(7, 22, 150, 80, dialog), 0, 0) ||
        !values(m_motorSession, QuadrupleRect(192, 22, 150, 80, dialog), 1, 1) ||
        !values(m_motorSession, QuadrupleRect(192, 22, 150, 80, dialog), 2, 2))
        return false;
    QGDC_EnableCaractInRect(m_motorSession, 2, 0);
    return pictures(QuadrupleRect(7, 127, 597, 257, dialog), 3) &&
           values(m_starterSession, QuadrupleRect(7, 292, 597, 110, dialog), 0, 1) &&
           pictures(QuadrupleRect(377, 262, 597, 382, dialog), 2) && pictures(QuadrupleRect(7, 387, 597, 522, dialog), 4);
}

void CDPMProductDialog::LayOut()
{
    if (CWnd* spare = GetDlgItem(IDC_DPM_PRODUCT_SPARE)) spare->ShowWindow(SW_HIDE);
    SetFont(CFont::FromHandle(HFONT(::GetStockObject(ANSI_VAR_FONT))));
    Place(IDC_DPM_PRODUCT_MOTOR_FRAME, 2, 5, 599, 100);
    Place(IDC_DPM_PRODUCT_USE_POWER, 379, 25, 35, 20);
    Place(IDC_DPM_PRODUCT_USE_ALTERNATIVE, 379, 47, 35, 20);
    CheckRadioButton(IDC_DPM_PRODUCT_USE_POWER, IDC_DPM_PRODUCT_USE_ALTERNATIVE, IDC_DPM_PRODUCT_USE_POWER);
    Place(IDC_DPM_PRODUCT_RATING_LABEL, 10, 77, 160, 18);
    Place(IDC_DPM_PRODUCT_RATING, 195, 77, 50, 20);
    Place(IDC_DPM_PRODUCT_STARTER_FRAME, 2, 110, 599, 416);
    if (CWnd* note = GetDlgItem(IDC_DPM_PRODUCT_NOTE)) {
        note->MoveWindow(7, 387, 100, 17);
        note->ShowWindow(SW_HIDE);
    }
    // The buttons keep their size: OK ends at x 269, Cancel starts at x 289.
    CRect r;
    if (CWnd* ok = GetDlgItem(IDOK)) {
        ok->GetWindowRect(&r);
        ok->MoveWindow(269 - r.Width(), 524, r.Width(), r.Height());
    }
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) {
        cancel->GetWindowRect(&r);
        cancel->MoveWindow(289, 524, r.Width(), r.Height());
    }
    MoveWindow(0, 0, kProductDialogWidth, kProductDialogHeight);
    if (m_toolbar.GetSafeHwnd() != nullptr) m_toolbar.MoveWindow(485, 528, 115, 50);
    CenterWindow();
}

void CDPMProductDialog::AfterSyncMotorToStarter()
{
    QGDC_EnableCaractGraph(m_starterSession, 0, 1);
    QGDC_EnableCaractGraph(m_starterSession, 1, 1);
    QGDC_EnableCaractInRect(m_starterSession, 0, 1);
}

} // namespace cnavi
