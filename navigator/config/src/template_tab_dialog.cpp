// The tab dialog of a model dialog's characteristic pages (see template_tab_dialog.h).
#include "cnavi/config/template_tab_dialog.h"

namespace cnavi {

IMPLEMENT_DYNAMIC(CTemplateTabDialog, CTabDialog)

CTemplateTabDialog::CTemplateTabDialog(UINT templateId, CWnd* parent)
    : CTabDialog(templateId, parent), m_templateId(templateId), m_parent(parent)
{
}

CTemplateTabDialog::~CTemplateTabDialog()
{
    if (GetSafeHwnd() != nullptr) DestroyWindow();
    DeletePages();
}

BOOL CTemplateTabDialog::CreateChild() { return Create(m_templateId, m_parent); }

BOOL CTemplateTabDialog::AppendPage(std::unique_ptr<CWnd> page, LPCSTR title)
{
    if (page == nullptr || AddPage(page.get(), title != nullptr ? title : "", TRUE, m_pages.empty(), 0) == nullptr)
        return FALSE;
    m_pages.push_back(std::move(page));
    if (m_pages.size() == 1) SelectPage(0);
    return TRUE;
}

void CTemplateTabDialog::DeletePages()
{
    for (auto& page : m_pages)
        if (page->GetSafeHwnd() != nullptr) page->DestroyWindow();
    m_pages.clear();
}

} // namespace cnavi
