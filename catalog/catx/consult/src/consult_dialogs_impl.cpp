// The dialogs as the task code opens them: each built on the application's main window
// (the caller's), given the request's inputs, and run modally, in the library's own module
// context: their templates and pictures come from this library even where another loaded
// library (the user's-parts library) holds resources of the same numbers.
#include "consult/consult_dialogs_impl.h"

#include "consult/cat_consult_dlg.h"
#include "consult/get_model_dlg.h"
#include "consult/part_number_dlg.h"

#include "catx/catx_app.h"

namespace catx::consult {
namespace {

CWnd* mainWindow()
{
    CCatxApp* app = catxApp();
    return app ? app->m_pMainWnd : nullptr;
}

class ConsultDialogs : public CCatxConsultDialogs {
public:
    int Consult(const CatxConsultRequest& request) override
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        CCatConsultDlg dialog(mainWindow());
        dialog.SetTask(request.task);
        dialog.SetTitle(request.title);
        dialog.SetSettingsDir(request.treeDir);
        dialog.SetSubCatPage(request.modify ? 1 : 0);
        dialog.SetConnectMode(request.connect ? 1 : 0);
        return int(dialog.DoModal());
    }
    // On OK the dialog has stored the chosen model's code and number in the task.
    int GetModel(const CatxGetModelRequest& request) override
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        CGetModelDlg dialog(mainWindow());
        dialog.SetTask(request.task);
        dialog.SetSettingsDir(request.treeDir);
        dialog.SetTitle(request.title);
        return dialog.DoModal() == IDOK ? 1 : 0;
    }

    int GetPartNumber(const CatxPartNumberRequest& request) override
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        CGetPartNumberDlg dialog(mainWindow());
        dialog.SetTask(request.task);
        dialog.SetSettingsDir(request.treeDir);
        dialog.SetTitle(request.title);
        dialog.SetSearchText(request.reference);
        dialog.SetInitText1(request.presetCatalogue);
        dialog.SetInitText2(request.presetGroup);
        dialog.SetPartEntry(request.partModels);
        dialog.SetModelBlock(request.modelBlock);
        dialog.SetQtyVis(request.quantityVisibility);
        return dialog.DoModal() == IDOK ? 1 : 0;
    }
};

} // namespace

CCatxConsultDialogs* consultDialogs()
{
    static ConsultDialogs dialogs;
    return &dialogs;
}

} // namespace catx::consult
