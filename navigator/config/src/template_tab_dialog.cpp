// The tab dialog of a model dialog's characteristic pages (see template_tab_dialog.h).
#include "cnavi/config/template_tab_dialog.h"

namespace cnavi {

IMPLEMENT_DYNAMIC(CTemplateTabDialog, CTabDialog)

CTemplateTabDialog::CTemplateTabDialog(UINT templateId, CWnd* parent)
    : CTabCaract(templateId, parent), m_parent(parent)
{
}

CTemplateTabDialog::~CTemplateTabDialog()
{
    if (GetSafeHwnd() != nullptr) DestroyWindow();
    DeletePages();
}

BOOL CTemplateTabDialog::CreateChild() { return CreateFromTemplate(m_parent); }

BOOL CTemplateTabDialog::AppendPage(std::unique_ptr<CWnd> page, LPCSTR title)
{
    if (page == nullptr || page->GetSafeHwnd() == nullptr) return FALSE;
    // The tab shows the page's window text, the group's name.
    page->SetWindowText(title != nullptr ? title : "");
    return CTabCaract::AppendPage(page.release());
}

void CTemplateTabDialog::DeletePages()
{
    for (INT_PTR i = 0; i < m_arrPages.GetSize(); ++i) {
        auto* page = static_cast<CWnd*>(m_arrPages[i]);
        if (page->GetSafeHwnd() != nullptr) page->DestroyWindow();
        delete page;
    }
    m_arrPages.RemoveAll();
}

} // namespace cnavi
