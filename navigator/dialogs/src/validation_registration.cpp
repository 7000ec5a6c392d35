// The validation dialog, registered in the core's factory when the library loads: the core
// and the configurator reach it without linking upward.
#include "cnavi/list_result.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/tab_valid.h"

namespace cnavi {

namespace {

INT_PTR runValidationDialog(const ValidationDialogCall& call)
{
    // The information call shows the results of a result file with or without prices, as
    // its caller says in the mode word; the other callers modify one result in place.
    const BOOL showPrices = call.information ? BOOL(call.mode != 0) : FALSE;
    CTabValid dialog(call.settings, call.results, call.information ? nullptr : call.parent, showPrices, nullptr,
                     nullptr, nullptr);
    dialog.SetMode(call.information ? CTabValid::kModeInformation : WORD(call.mode));
    dialog.SetCaption(call.title);
    dialog.SetOutputList(call.output);
    return dialog.DoModal();
}

__attribute__((constructor)) void registerValidationDialog()
{
    RegisteredParts().runValidationDialog = runValidationDialog;
}

__attribute__((destructor)) void unregisterValidationDialog()
{
    if (RegisteredParts().runValidationDialog == runValidationDialog) RegisteredParts().runValidationDialog = nullptr;
}

} // namespace

} // namespace cnavi
