// The guided selection's, the ECAD export's and the report's entries in the table of services
// the dialogs and the navigator's views call: set while the library is loaded.
#include "cnavi/ecad_export_dialog.h"
#include "cnavi/guided_selection.h"
#include "cnavi/output_services.h"
#include "cnavi/rapport_dialog.h"

namespace cnavi {

namespace {

// The range guide of a node: the plain guided selection on its guide file; the answer is
// whether results were validated.
int RunRangeGuide(CWnd* window, LPCSTR task, LPCSTR script, CListResult* results, CConfigur& settings)
{
    int ended = 0;
    return guided::GuidedSelection(window, task, script, results, settings, ended);
}

INT_PTR RunEcadExport(LPCSTR configureText, CConfigur& settings, CWnd* parent, LPCSTR settingsFile)
{
    CEcadExportDialog dialog(configureText, &settings, parent);
    dialog.SetSettingsFile(settingsFile);
    return dialog.DoModal();
}

INT_PTR RunReport(CConfigur& settings, CWnd* parent, CListResult* results, CResultData* data, BOOL assistant)
{
    CRapportDialog dialog(&settings, parent, results, data);
    dialog.SetAssistant(assistant);
    return dialog.DoModal();
}

struct DialogServicesRegistration {
    DialogServicesRegistration()
    {
        OutputServices& services = RegisteredOutputServices();
        services.findGuidePair = &guided::FindGuidePair;
        services.runRangeAssistant = &RunRangeGuide;
        services.runEcadExportDialog = &RunEcadExport;
        services.runReportDialog = &RunReport;
    }
    ~DialogServicesRegistration()
    {
        OutputServices& services = RegisteredOutputServices();
        services.findGuidePair = nullptr;
        services.runRangeAssistant = nullptr;
        services.runEcadExportDialog = nullptr;
        services.runReportDialog = nullptr;
    }
} dialogServicesRegistration;

} // namespace

} // namespace cnavi
