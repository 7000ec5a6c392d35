// The modeless progress dialog on the library's template "PBARDLG".
#include "widgetry/progress.h"

#include "widgetry/widgetry_state.h"

CProgressDlg::CProgressDlg(CWnd* pParent) : CDialog("PBARDLG", pParent)
{
    if (!::FindResource(AfxFindResourceHandle("PBARDLG", RT_DIALOG), "PBARDLG", RT_DIALOG)) {
        HINSTANCE previous = widgetry::SwitchWidgetryResources(NULL);
        Create("PBARDLG", pParent);
        widgetry::SwitchWidgetryResources(previous);
        return;
    }
    Create("PBARDLG", pParent);
}

CProgressDlg::~CProgressDlg()
{
    if (m_hWnd) DestroyWindow();
}

void CProgressDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 97, m_message);
}

BOOL CProgressDlg::OnInitDialog()
{
    CenterWindow();
    CDialog::OnInitDialog();
    m_bar.SubclassDlgItem(99, this);
    m_bar.SetRange(100, RGB(0, 0, 255), RGB(192, 192, 192));
    return TRUE;
}

void CProgressDlg::SetMessage(LPCTSTR lpszText)
{
    if (m_message.m_hWnd) m_message.SetWindowText(lpszText);
}

void CProgressDlg::SetPos(WORD nPos, LPCTSTR lpszFormat)
{
    if (lpszFormat) m_bar.m_strFormat = lpszFormat;
    m_bar.SetPos(nPos);
    if (m_bar.m_hWnd) m_bar.UpdateWindow();
}
