// The navigator window registered in the core's window factory when the library loads:
// the consultation routine runs it modally or creates it modeless.
#include "cnavi/catalogue_dialog.h"

#include "cnavi/configur.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/navigator_resources.h"

namespace cnavi {
namespace {

class CatalogueWindow : public NavigatorWindow {
public:
    CatalogueWindow(CConfigur& settings, CWnd* parent) : m_dialog(&settings, parent) {}
    ~CatalogueWindow() override
    {
        if (m_dialog.GetSafeHwnd() != nullptr) m_dialog.DestroyWindow();
    }
    INT_PTR RunModal() override { return m_dialog.DoModal(); }
    BOOL CreateModeless() override
    {
        LPCDLGTEMPLATE dialogTemplate = NavigatorDialogTemplate(CCatalogueDialog::kTemplateId);
        return dialogTemplate != nullptr && m_dialog.CreateIndirect(dialogTemplate, nullptr);
    }
    HWND GetHandle() const override { return m_dialog.GetSafeHwnd(); }
    CWnd* GetWnd() override { return &m_dialog; }

private:
    CCatalogueDialog m_dialog;
};

NavigatorWindow* createCatalogueWindow(CConfigur& settings, CWnd* parent)
{
    return new CatalogueWindow(settings, parent);
}

__attribute__((constructor)) void registerCatalogueWindow()
{
    RegisteredParts().createNavigatorWindow = createCatalogueWindow;
}

__attribute__((destructor)) void unregisterCatalogueWindow()
{
    if (RegisteredParts().createNavigatorWindow == createCatalogueWindow)
        RegisteredParts().createNavigatorWindow = nullptr;
}

} // namespace
} // namespace cnavi
