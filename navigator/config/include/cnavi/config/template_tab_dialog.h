// The tab dialog of a model dialog whose characteristics are spread over tabs (template
// 130, created as a child of the model dialog): one page per tab. This is the least form
// the model dialogs need; the navigator's characteristic tabs build on it.
#pragma once

#include <afxwin.h>

#include <memory>
#include <vector>

#include "widgetry/tab_dialog.h"

namespace cnavi {

class CTemplateTabDialog : public CTabDialog {
    DECLARE_DYNAMIC(CTemplateTabDialog)
public:
    CTemplateTabDialog(UINT templateId, CWnd* parent);
    ~CTemplateTabDialog() override;

    // Creates the window as a child of the parent given at construction.
    BOOL CreateChild();
    // Takes the page (its window already made) and shows it behind a tab of that title.
    BOOL AppendPage(std::unique_ptr<CWnd> page, LPCSTR title);
    int GetPageCount() const { return int(m_pages.size()); }
    CWnd* GetPage(int i) const { return i >= 0 && i < GetPageCount() ? m_pages[size_t(i)].get() : nullptr; }
    // Destroys every page.
    void DeletePages();
    int GetStripHeight() const { return GetTabHeight(); }

private:
    UINT m_templateId;
    CWnd* m_parent;
    std::vector<std::unique_ptr<CWnd>> m_pages;
};

} // namespace cnavi
