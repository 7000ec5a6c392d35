// The exchange dialog: each button runs one exchange of the catalogue-information layer,
// which opens the catalogue, exchanges through the catalogue access library with the
// foreground window as parent and closes it again.
#include "views/exchange_dialog.h"

#include "bpres_element_dialogs_ids.h"
#include "network/catalogue_info.h"
#include "views/control_tooltips.h"

BEGIN_MESSAGE_MAP(CAsiDlgEchangeAdditionnel, CDialog)
    ON_BN_CLICKED(IDC_ECHANGE_EXPORTER, OnExporter)
    ON_BN_CLICKED(IDC_ECHANGE_IMPORTER, OnImporter)
    ON_BN_CLICKED(IDC_ECHANGE_EXPORTER_PERSO, OnExporterPerso)
    ON_NOTIFY_EX(TTN_NEEDTEXTA, 0, OnToolTipText)
END_MESSAGE_MAP()

CAsiDlgEchangeAdditionnel::CAsiDlgEchangeAdditionnel(CWnd* pParent) : CDialog(IDD_ECHANGE_ADDITIONNEL, pParent) {}

BOOL CAsiDlgEchangeAdditionnel::OnInitDialog() {
    CDialog::OnInitDialog();
    EnableToolTips(TRUE);
    if (CWnd* perso = GetDlgItem(IDC_ECHANGE_EXPORTER_PERSO)) perso->EnableWindow(CInfoCat::IsConnectCNAVI());
    return TRUE;
}

void CAsiDlgEchangeAdditionnel::OnExporter() { CInfoCat::ExporterArticles(); }
void CAsiDlgEchangeAdditionnel::OnImporter() { CInfoCat::ImporterArticles(); }
void CAsiDlgEchangeAdditionnel::OnExporterPerso() { CInfoCat::ExporterArticlesPerso(); }

BOOL CAsiDlgEchangeAdditionnel::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult) {
    return views::RemplirBulleControle(pNMHDR, pResult);
}
