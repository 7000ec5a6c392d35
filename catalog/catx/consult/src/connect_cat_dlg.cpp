// The "Connect a catalog" dialog: construction and the caller's settings.
#include "consult/connect_cat_dlg.h"

CConnectCatDlg::CConnectCatDlg(LPCSTR defaultExt, LPCSTR, LPCSTR filter, DWORD flags, LPCSTR, CWnd* pParent)
    : CFileDialog(TRUE, defaultExt, "*.zzzzz", flags | OFN_ENABLETEMPLATE, filter, pParent)
{
}

CConnectCatDlg::~CConnectCatDlg()
{
    while (!m_kindItems.IsEmpty()) delete static_cast<CCatTypeItem*>(m_kindItems.RemoveHead());
}

void CConnectCatDlg::SetInitialDir(LPCSTR path)
{
    m_ofn.lpstrInitialDir = path;
}
