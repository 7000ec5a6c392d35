// The model dialog (see model_dialog.h).
#include "model_dialog.h"

#include <algorithm>
#include <string>

#include "caracts_component.h"
#include "modgui/ihm.h"
#include "moddsp/moddsp.h"

namespace modgui {

namespace {

constexpr int kMargin = 10;
constexpr int kWidth = 560;
constexpr int kRowHeight = 50;
constexpr int kTabStrip = 34;
constexpr int kPictureRow = 48;
constexpr int kGroupWidth = 185, kGroupHeight = 130;

} // namespace

BEGIN_MESSAGE_MAP(CModelDialog, CDialog)
    ON_BN_CLICKED(IDC_STEP_BY_STEP, OnStepByStep)
    ON_BN_CLICKED(IDC_MODEL_HELP, OnModelHelp)
END_MESSAGE_MAP()

CModelDialog::CModelDialog(DWORD hSession, WORD mode, CWnd* parent)
    : CDialog(IDD_MODEL_DIALOG, parent), m_hSession(hSession), m_mode(mode)
{
}

BOOL CModelDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_idIhm = IHM_GetNewIdIhm();
    if (!IHM_InitModel(m_hSession, m_idIhm, m_hWnd) || !IHM_SetDialogModel(m_idIhm, m_hWnd)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    buildParts();
    if (CWnd* help = GetDlgItem(IDC_MODEL_HELP)) help->ShowWindow(IHM_ModelHasHelp(m_hSession) ? SW_SHOW : SW_HIDE);
    IHM_BuildDialogModelDiscover(m_idIhm);
    CenterWindow();
    return TRUE;
}

void CModelDialog::buildParts()
{
    WORD caractCount = 0, tabCount = 0, graphCount = 0, accCount = 0;
    IhmCaractRecord* caracts = nullptr;
    IhmTabRecord* tabs = nullptr;
    IhmAccRecord* accs = nullptr;
    IHM_GetAllCaract(m_idIhm, &caractCount, &caracts);
    const std::vector<IhmCaractRecord> all(caracts, caracts + (caracts ? caractCount : 0));
    IHM_GetAllOnglet(m_idIhm, &tabCount, &tabs);
    const int columns = columnsFor(kWidth);
    int y = kMargin;

    // Every characteristic; with tabs, the tallest page decides. A model without any (a
    // product of one reference) leaves no empty band above the rest.
    if (caractCount > 0) {
        const int rows = (int(caractCount) + columns - 1) / columns;
        const int caractHeight = rows * kRowHeight + (tabCount ? kTabStrip : 0);
        RECT r{kMargin, y, kMargin + kWidth, y + caractHeight};
        IHM_CreateComposant(m_idIhm, IHM_COMPO_CARACTS, m_hWnd, &r, m_hWnd, IDC_FIRST_CARACTS);
        y = r.bottom + kMargin;
    }

    // A picture row per graphic characteristic.
    IhmCaractRecord* graphs = nullptr;
    IHM_GetAllCaractGraph(m_idIhm, &graphCount, &graphs);
    const std::vector<IhmCaractRecord> graphic(graphs, graphs + (graphs ? graphCount : 0));
    for (const IhmCaractRecord& g : graphic) {
        const auto at = std::find_if(all.begin(), all.end(), [&](const IhmCaractRecord& c) { return c.id == g.id; });
        if (at == all.end()) continue;
        RECT row{kMargin, y, kMargin + kWidth, y + kPictureRow};
        if (IHM_CreateCaractGraph(m_idIhm, m_hWnd, &row, m_hWnd, LONG(at - all.begin()))) y = row.bottom + kMargin;
    }

    // Accessory groups beside the quantity panel.
    IHM_GetAllAccess(m_idIhm, &accCount, &accs);
    int groups = 0;
    std::string previous;
    for (WORD i = 0; accs && i < accCount; ++i) {
        const std::string title(accs[i].groupTitle, strnlen(accs[i].groupTitle, sizeof accs[i].groupTitle));
        if (i == 0 || title != previous) ++groups;
        previous = title;
    }
    const int groupRows = std::max(1, (groups + 1) / 2);
    RECT references{kMargin, y, kMargin + 2 * kGroupWidth, y + groupRows * kGroupHeight};
    IHM_CreateComposant(m_idIhm, IHM_COMPO_REFERENCES, m_hWnd, &references, m_hWnd, IDC_FIRST_REFERENCES);
    RECT quantity{references.right + kMargin, y, kMargin + kWidth, y + 110};
    IHM_CreateComposant(m_idIhm, IHM_COMPO_QUANTITY, m_hWnd, &quantity, m_hWnd, IDC_FIRST_QUANTITY);
    y = std::max(references.bottom, quantity.bottom) + kMargin;

    // The result and the coherence lamp.
    RECT result{kMargin, y, references.right, y + 90};
    IHM_CreateComposant(m_idIhm, IHM_COMPO_RESULT, m_hWnd, &result, m_hWnd, IDC_FIRST_RESULT);
    RECT lamp{quantity.left, y, quantity.left + 24, y + 24};
    IHM_CreateComposant(m_idIhm, IHM_COMPO_COHERENCE, m_hWnd, &lamp, m_hWnd, IDC_FIRST_LAMP);
}

void CModelDialog::OnOK()
{
    if (!IHM_AreQuantNomfValid(m_idIhm)) return;
    // The driver validates the model and runs its sub-models; the dialog closes only when
    // it says so. Otherwise the model may have been opened again: everything is re-read.
    if (CATXIMA_Ok(m_hSession, m_hWnd) != 0) {
        EndDialog(IDOK);
        return;
    }
    if (m_hWnd) IHM_UpdateAllCompo(m_idIhm, 0, 0);
}

void CModelDialog::OnStepByStep()
{
    if (CATXIMA_Vpd(m_hSession, 1) == 0) IHM_UpdateAllCompo(m_idIhm, 0, 0);
}

void CModelDialog::OnModelHelp() { IHM_CreateHelp(m_hSession, m_idIhm, m_hWnd); }

} // namespace modgui
