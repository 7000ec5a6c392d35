// The characteristic group tabs.
#include "cnavi/tab_caract.h"

#include <algorithm>

namespace cnavi {

CTabCaract::CTabCaract(UINT templateId, CWnd* parent) : CNavigatorTabDialog(templateId, parent) {}

CTabCaract::~CTabCaract()
{
    if (GetSafeHwnd() != nullptr) DestroyWindow();
    for (INT_PTR i = 0; i < m_arrPages.GetSize(); ++i) {
        auto* page = static_cast<CWnd*>(m_arrPages[i]);
        if (page->GetSafeHwnd() != nullptr) page->DestroyWindow();
        delete page;
    }
    m_arrPages.RemoveAll();
}

CString CTabCaract::WrapCaption(int width, const CString& caption, int& height)
{
    return CNavigatorTabDialog::WrapCaption(caption, width, height, CaptionWords::JoinedByBlank);
}

void CTabCaract::addTab(CWnd* page, bool first)
{
    CString caption;
    page->GetWindowText(caption);
    if (caption.IsEmpty()) m_nTabHeight = std::max(m_nTabHeight, kEmptyCaptionHeight);
    else caption = WrapCaption(kTabWidth, caption, m_nTabHeight);
    AddPage(page, caption, TRUE, first, kTabWidth);
}

BOOL CTabCaract::OnInitDialog()
{
    CTabDialog::OnInitDialog();
    SetMargin(0);
    SetPageFrame(TRUE);
    SetTextFormat(GetTextFormat() & ~UINT(DT_SINGLELINE));
    m_nTabHeight = 0;
    for (INT_PTR i = 0; i < m_arrPages.GetSize(); ++i) addTab(static_cast<CWnd*>(m_arrPages[i]), i == 0);
    SetTabHeight(m_nTabHeight);
    LayoutPages();
    if (m_nPages > 0) SelectPage(0);
    CenterWindow();
    SendMessage(WM_SETFONT, WPARAM(::GetStockObject(ANSI_VAR_FONT)), FALSE);
    return TRUE;
}

BOOL CTabCaract::AppendPage(CWnd* page)
{
    if (page == nullptr || page->GetSafeHwnd() == nullptr) return FALSE;
    m_arrPages.Add(page);
    const bool first = m_nPages == 0;
    addTab(page, first);
    SetTabHeight(m_nTabHeight);
    if (first) SelectPage(0);
    return TRUE;
}

} // namespace cnavi
