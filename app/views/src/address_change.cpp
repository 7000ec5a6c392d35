// The change of an element's AS-i address through the address dialog.
#include "views/address_change.h"

#include "views/address_dialog.h"

#include "network/address_table.h"
#include "network/asi_data.h"

BOOL ChangerAdresseElement(CWnd* pParent, CAsiDataMat* pElement, CTableAdresses* pTable, CDocument* pDocument) {
    if (!pElement || !pTable) return FALSE;
    CAsiDlgAdresse dialogue(pParent);
    dialogue.SetDonnees(pElement, pTable);
    if (dialogue.DoModal() != IDOK || dialogue.m_strAdresse.IsEmpty()) return FALSE;
    pTable->LibererAdresse(pElement->m_strAdresse);
    pTable->AffecterAdresse(dialogue.m_strAdresse);
    pElement->m_strAdresse = dialogue.m_strAdresse;
    if (pDocument) pDocument->SetModifiedFlag(TRUE);
    return TRUE;
}
