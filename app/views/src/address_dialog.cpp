// The address dialog: the offered addresses are the table's free ones computed with the
// element's own address released, so that it is offered too and the spin starts on it.
#include "views/address_dialog.h"

#include "bpres_element_dialogs_ids.h"
#include "network/address_table.h"
#include "network/asi_data.h"

BEGIN_MESSAGE_MAP(CAsiDlgAdresse, CDialog)
    ON_NOTIFY(UDN_DELTAPOS, IDC_ADRESSE_SPIN, OnDeltaPos)
END_MESSAGE_MAP()

CAsiDlgAdresse::CAsiDlgAdresse(CWnd* pParent) : CDialog(IDD_ADRESSE, pParent), m_pTable(nullptr), m_pElement(nullptr) {}

void CAsiDlgAdresse::SetDonnees(CAsiDataMat* pElement, CTableAdresses* pTable) {
    m_pElement = pElement;
    m_pTable = pTable;
}

void CAsiDlgAdresse::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ADRESSE_TEXTE, m_strAdresse);
}

CString CAsiDlgAdresse::AdresseA(int nPosition) const {
    const int nombre = int(m_asAdresses.GetSize());
    if (nombre == 0) return CString();
    if (nPosition >= 0 && nPosition < nombre) return m_asAdresses[nPosition];
    return nPosition < 1 ? m_asAdresses[0] : m_asAdresses[nombre - 1];
}

BOOL CAsiDlgAdresse::OnInitDialog() {
    CDialog::OnInitDialog();
    m_asAdresses.RemoveAll();
    int depart = 0;
    if (m_pElement && m_pTable) {
        const CString propre = m_pElement->GetAdresse();
        m_pTable->LibererAdresse(propre);
        m_pTable->GetAdressesLibres(m_asAdresses, m_pElement->EstAdressageAB());
        m_pTable->AffecterAdresse(propre);
        for (INT_PTR i = 0; i < m_asAdresses.GetSize(); ++i)
            if (m_asAdresses[i] == propre) {
                depart = int(i);
                break;
            }

        CStringArray references;
        m_pElement->GetReferences(references);
        CString description;
        for (INT_PTR i = 0; i < references.GetSize(); ++i) description += references[i] + " ";
        SetDlgItemText(IDC_ADRESSE_ELEMENT, description + "\r\n" + m_pElement->m_strLibelle);
    }

    const INT_PTR dernier = m_asAdresses.GetSize() > 0 ? m_asAdresses.GetSize() - 1 : 0;
    SendDlgItemMessage(IDC_ADRESSE_SPIN, UDM_SETRANGE32, 0, LPARAM(dernier));
    SendDlgItemMessage(IDC_ADRESSE_SPIN, UDM_SETPOS32, 0, depart);
    SetDlgItemText(IDC_ADRESSE_TEXTE, AdresseA(depart));
    // Nothing to choose: no address, and OK cannot confirm one.
    if (m_asAdresses.GetSize() == 0)
        if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(FALSE);
    return TRUE;
}

void CAsiDlgAdresse::OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* changement = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    SetDlgItemText(IDC_ADRESSE_TEXTE, AdresseA(changement->iPos + changement->iDelta));
    *pResult = 0;
}
