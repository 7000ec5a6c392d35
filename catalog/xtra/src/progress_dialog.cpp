// The progress window of an import or export: line number, part number and a red bar
// over the frame, as wide as the percentage of the frame, painted again with the window.
#include <windows.h>

#include <string>

#include "xtra/exchange_dialogs.h"

namespace {
constexpr int partText = 1050, lineText = 1051, percentText = 1052, barFrame = 1053;
} // namespace

BEGIN_MESSAGE_MAP(CProgressImportDlg, CDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CProgressImportDlg::CProgressImportDlg(const CMapStringToString* captions, CWnd* parent)
    : m_captions(captions), m_pParent(parent)
{
}

CProgressImportDlg::~CProgressImportDlg()
{
    if (m_hWnd != NULL) DestroyWindow();
}

BOOL CProgressImportDlg::Create()
{
    if (m_bExists) return TRUE;
    m_bExists = CDialog::Create(142, m_pParent);
    return m_bExists;
}

BOOL CProgressImportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_nPercent = 0;
    m_captions.SetCtrlText(m_hWnd, "ETAT_TITLE", 0);
    m_captions.SetCtrlText(m_hWnd, "ETAT_NUM", 1054);
    m_captions.SetCtrlText(m_hWnd, "ETAT_PARTNB", 1055);
    return TRUE;
}

BOOL CProgressImportDlg::SetTitle(const CString& title)
{
    if (!m_bExists) return FALSE;
    SetWindowText(title);
    return TRUE;
}

BOOL CProgressImportDlg::SetPartNo(const CString& part)
{
    if (!m_bExists) return FALSE;
    SetDlgItemText(partText, part);
    return TRUE;
}

BOOL CProgressImportDlg::SetPartNo(const CString& part, const CString& line)
{
    if (!m_bExists) return FALSE;
    SetDlgItemText(partText, part);
    SetDlgItemText(lineText, line);
    return TRUE;
}

BOOL CProgressImportDlg::SetLine(long line)
{
    if (!m_bExists) return FALSE;
    SetDlgItemText(lineText, std::to_string(line).c_str());
    return TRUE;
}

BOOL CProgressImportDlg::SetPercent(int percent)
{
    if (!m_bExists || m_nPercent >= 100 || percent > 100) return FALSE;
    if (percent == m_nPercent) return TRUE;
    SetDlgItemText(percentText, std::to_string(percent).c_str());
    m_nPercent = percent;
    CClientDC dc(this);
    DrawBar(dc);
    return TRUE;
}

void CProgressImportDlg::DrawBar(CDC& dc)
{
    CWnd* frame = GetDlgItem(barFrame);
    if (frame == nullptr || m_nPercent <= 0) return;
    CRect rect;
    frame->GetWindowRect(&rect);
    ScreenToClient(&rect);
    if (m_barBrush.GetSafeHandle() == NULL) m_barBrush.CreateSolidBrush(RGB(255, 0, 0));
    rect.right = rect.left + rect.Width() * m_nPercent / 100;
    dc.FillRect(&rect, &m_barBrush);
}

// The bar survives a repaint of the window.
void CProgressImportDlg::OnPaint()
{
    CPaintDC dc(this);
    DrawBar(dc);
}
