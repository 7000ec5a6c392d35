// The motor-starter run loop, registered as the core's motor-starter assistant (see
// dpm_runner.h).
#include "cnavi/config/dpm_runner.h"

#include <memory>

#include "cnavi/config/dpm_assist_dialog.h"
#include "cnavi/config/dpm_product_dialog.h"
#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/result.h"
#include "cnavi/result_data.h"

namespace cnavi {

namespace {

// One pass: the group the dialog produced, validated or dropped; true when it was added.
bool validateGroup(CDPMAssistDialog& dialog, CWnd* parent, CListResult& callerList, CConfigur& settings)
{
    CStringArray labels;
    CObArray produced;
    dialog.GetResults(labels, produced);
    if (produced.GetSize() == 0) return false;
    CListResult group;
    const short number = callerList.GetFreeGroup();
    for (int i = 0; i < produced.GetSize(); ++i) {
        auto* result = static_cast<CResult*>(produced[i]);
        result->SetGroup(number);
        group.Add(result);
    }
    auto data = std::make_unique<CResultData>();
    data->SetArrays(dialog.GetCaractTexts(), dialog.GetValueTexts(), &dialog.GetPrefixes());
    const ValidationDialogCall call{&settings, &group, parent, 0, dialog.GetSchemaPath(), &callerList, FALSE};
    if (RunValidationDialog(call) == IDCANCEL) return false;
    // The group number is free in the list: data the settings still keep for it is stale.
    settings.RemoveGroupData(WORD(number));
    callerList.AddResultData(data.get(), WORD(callerList.GetCount() > 0 ? callerList.GetCount() - 1 : 0));
    settings.AddGroupData(WORD(number), data.release());
    return true;
}

template <typename Dialog>
int runLoop(HWND parent, LPCSTR script, CListResult& results, CConfigur& settings)
{
    int added = 0;
    for (bool done = false; !done;) {
        CWnd* owner = parent != nullptr ? CWnd::FromHandle(parent) : nullptr;
        Dialog dialog(owner, &settings);
        dialog.SetScriptPath(script);
        if (dialog.DoModal() != IDOK) break;
        if (validateGroup(dialog, owner, results, settings)) added = 1;
        done = settings.IsConfigureMode() != 0;
    }
    return added;
}

int runRegistered(CWnd* parent, LPCSTR, LPCSTR script, CListResult& results, CMMBase*, CConfigur& settings)
{
    return RunDPMAssistant(parent != nullptr ? parent->GetSafeHwnd() : nullptr, script, results, settings);
}

struct DpmRunnerRegistration {
    DpmRunnerRegistration() { RegisteredParts().runDPMAssistant = runRegistered; }
    ~DpmRunnerRegistration()
    {
        if (RegisteredParts().runDPMAssistant == runRegistered) RegisteredParts().runDPMAssistant = nullptr;
    }
} dpmRunnerRegistration;

} // namespace

int RunDPMAssistant(HWND parent, LPCSTR script, CListResult& results, CConfigur& settings)
{
    return runLoop<CDPMAssistDialog>(parent, script, results, settings);
}

int RunDPMProductAssistant(HWND parent, LPCSTR script, CListResult& results, CConfigur& settings)
{
    return runLoop<CDPMProductDialog>(parent, script, results, settings);
}

} // namespace cnavi
