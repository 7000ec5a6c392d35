// The tab dialog of a model dialog whose characteristics are spread over tabs (template
// 130, created as a child of the model dialog): the navigator's characteristic group tabs,
// one page per group, the pages appended after the window is made.
#pragma once

#include <afxwin.h>

#include <memory>

#include "cnavi/tab_caract.h"

namespace cnavi {

class CTemplateTabDialog : public CTabCaract {
    DECLARE_DYNAMIC(CTemplateTabDialog)
public:
    CTemplateTabDialog(UINT templateId, CWnd* parent);
    ~CTemplateTabDialog() override;

    // Creates the window as a child of the parent given at construction.
    BOOL CreateChild();
    // Takes the page (its window already made) and shows it behind a tab of that title.
    BOOL AppendPage(std::unique_ptr<CWnd> page, LPCSTR title);
    int GetPageCount() const { return int(m_arrPages.GetSize()); }
    CWnd* GetPage(int i) const { return i >= 0 && i < GetPageCount() ? static_cast<CWnd*>(m_arrPages[i]) : nullptr; }
    // Destroys every page.
    void DeletePages();
    int GetStripHeight() const { return GetTabHeight(); }

private:
    CWnd* m_parent;
};

} // namespace cnavi
