// The registered parts of the navigator and the core's defaults for those not registered
// (see navigator_parts.h).
#include "cnavi/navigator_parts.h"

#include "cnavi/configur.h"

namespace cnavi {
namespace {

// Without the navigator window the consultation ends at once with the state word.
class EndingWindow : public NavigatorWindow {
public:
    explicit EndingWindow(CConfigur& settings) : m_settings(settings) {}
    INT_PTR RunModal() override { return m_settings.GetEndCode(); }
    BOOL CreateModeless() override { return FALSE; }
    HWND GetHandle() const override { return NULL; }
    CWnd* GetWnd() override { return nullptr; }

private:
    CConfigur& m_settings;
};

class SilentProgress : public ProgressDialog {
public:
    void SetMessage(LPCSTR) override {}
    void SetRange(int, COLORREF, COLORREF) override {}
    void SetPos(int) override {}
};

} // namespace

NavigatorParts& RegisteredParts()
{
    static NavigatorParts parts;
    return parts;
}

NavigatorWindow* CreateNavigatorWindow(CConfigur& settings, CWnd* parent)
{
    if (auto create = RegisteredParts().createNavigatorWindow)
        if (NavigatorWindow* window = create(settings, parent)) return window;
    return new EndingWindow(settings);
}

INT_PTR RunValidationDialog(const ValidationDialogCall& call)
{
    auto run = RegisteredParts().runValidationDialog;
    return run != nullptr ? run(call) : IDCANCEL;
}

void ShowNodeInformation(LPCSTR settingsFile, CMMNode& node)
{
    if (auto show = RegisteredParts().showNodeInformation) show(settingsFile, node);
}

ProgressDialog* CreateProgressDialog(CWnd* parent)
{
    if (auto create = RegisteredParts().createProgressDialog)
        if (ProgressDialog* dialog = create(parent)) return dialog;
    return new SilentProgress;
}

WaitingDialog* CreateWaitingDialog(CWnd* parent)
{
    if (auto create = RegisteredParts().createWaitingDialog)
        if (WaitingDialog* dialog = create(parent)) return dialog;
    return new WaitingDialog;
}

int ConsultResultHierarchy(const HierarchyConsultation& call)
{
    auto consult = RegisteredParts().consultResultHierarchy;
    return consult != nullptr ? consult(call) : 0;
}

ResultBuilder* CreateResultBuilder(CConfigur& settings)
{
    auto create = RegisteredParts().createResultBuilder;
    return create != nullptr ? create(settings) : nullptr;
}

int RunDPMAssistant(CWnd* parent, LPCSTR task, LPCSTR script, CListResult& results, CMMBase* base,
                    CConfigur& settings)
{
    auto run = RegisteredParts().runDPMAssistant;
    return run != nullptr ? run(parent, task, script, results, base, settings) : 0;
}

} // namespace cnavi
