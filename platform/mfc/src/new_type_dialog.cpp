// The New dialog: the document types' new-file names, sorted, the first one selected. With
// no such name the dialog ends at once with -1; with one it chooses that type without
// being shown.
#include "new_type_dialog.h"

#include "standard_resources.h"

namespace mfc {

BEGIN_MESSAGE_MAP(NewTypeDialog, CDialog)
    ON_LBN_DBLCLK(AFX_IDC_LISTBOX, OnListDoubleClick)
END_MESSAGE_MAP()

NewTypeDialog::NewTypeDialog(CPtrList* templates) : m_pSelectedTemplate(NULL), m_pList(templates)
{
    InitModalIndirect(findDialogTemplate(MAKEINTRESOURCE(AFX_IDD_NEWTYPEDLG)));
}

BOOL NewTypeDialog::OnInitDialog()
{
    if (!m_list.SubclassDlgItem(AFX_IDC_LISTBOX, this)) {
        EndDialog(-1);
        return FALSE;
    }
    CListBox* pList = &m_list;
    pList->ResetContent();
    CString name;
    POSITION pos = m_pList->GetHeadPosition();
    while (pos != NULL) {
        CDocTemplate* pTemplate = static_cast<CDocTemplate*>(m_pList->GetNext(pos));
        if (!pTemplate->GetDocString(name, CDocTemplate::fileNewName) || name.IsEmpty()) continue;
        int index = pList->AddString(name);
        if (index < 0) {
            EndDialog(-1);
            return FALSE;
        }
        pList->SetItemDataPtr(index, pTemplate);
    }
    switch (pList->GetCount()) {
    case 0: EndDialog(-1); break;
    case 1:
        m_pSelectedTemplate = static_cast<CDocTemplate*>(pList->GetItemDataPtr(0));
        EndDialog(IDOK);
        break;
    default: pList->SetCurSel(0); break;
    }
    return CDialog::OnInitDialog();
}

void NewTypeDialog::OnOK()
{
    int index = m_list.m_hWnd != NULL ? m_list.GetCurSel() : LB_ERR;
    m_pSelectedTemplate = index < 0 ? NULL : static_cast<CDocTemplate*>(m_list.GetItemDataPtr(index));
    CDialog::OnOK();
}

void NewTypeDialog::OnListDoubleClick() { OnOK(); }

} // namespace mfc
