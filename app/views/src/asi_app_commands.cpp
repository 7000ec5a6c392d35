// The AS-i application's commands: the about box and the documentation PDF (the help
// command is the framework's); the about text, the default printer's printable area and
// the named function that asks for a drawing export's file name.
#include "views/asi_app.h"
#include "views/profile_documentation.h"

#include "bpres_app_commands_ids.h"
#include "framework/named_functions.h"
#include "framework/nls_string.h"


#include <cstring>

BEGIN_MESSAGE_MAP(CAsiApp, CDezorodoApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_DOC_PDF, OnDocPdf)
END_MESSAGE_MAP()

namespace {

enum { kCommandExportDessin = 1 };

// "AsiGetWmfSauverDefaultDir": the chosen drawing export's full path into the grammar's
// buffer (at least MAX_PATH characters).
ActionStatus* choisirExportDessin(MonitorCell tampon) {
    CAsiApp* app = GetAsiApp();
    CString chemin;
    if (!app || !tampon || app->ChoisirFichierExport(chemin, kCommandExportDessin, TRUE) != 1) return ActionEchouee();
    char* sortie = reinterpret_cast<char*>(tampon);
    std::strncpy(sortie, chemin, MAX_PATH - 1);
    sortie[MAX_PATH - 1] = '\0';
    return ActionReussie();
}

}  // namespace

void CAsiApp::DescriptionProduit(CString& rTexte) {
    rTexte = TexteTraduit(AFX_IDS_APP_TITLE) + "\tPkT+\nVersion " + TexteTraduit(IDS_VERSION) + "\tEI";
}

FARPROC CAsiApp::GetFunctionByName(LPCSTR lpszNom) {
    if (lpszNom && std::strcmp(lpszNom, "AsiGetWmfSauverDefaultDir") == 0)
        return AsNamedFunction<1>(choisirExportDessin);
    return nullptr;
}

void CAsiApp::OnDocPdf() { views::OpenProfileDocumentation("DocPdf", TRUE); }

CSize CAsiApp::GetTailleImprimable(CSize& rTaille) {
    rTaille = CSize(0, 0);
    CWinApp* app = AfxGetApp();
    if (!app) return rTaille;
    CPrintDialog dialogue(FALSE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE);
    if (!app->GetPrinterDeviceDefaults(&dialogue.m_pd)) return rTaille;
    HDC imprimante = dialogue.CreatePrinterDC();
    if (!imprimante) return rTaille;
    const double largeur = double(::GetDeviceCaps(imprimante, HORZRES)) / ::GetDeviceCaps(imprimante, LOGPIXELSX) * 254;
    const double hauteur = double(::GetDeviceCaps(imprimante, VERTRES)) / ::GetDeviceCaps(imprimante, LOGPIXELSY) * 254;
    ::DeleteDC(imprimante);
    rTaille = CSize(int(largeur), int(hauteur));
    return rTaille;
}
