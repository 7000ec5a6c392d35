// The main frame's names that reach the project frame, its pages, the integrated mode and
// the layers: the lookups, and the names 1 to 36.
#include "apmin_common.h"
#include "apmin_actions.h"

#include "framework/monitor_app.h"
#include "framework/upward_services.h"

#include <cstring>
#include <utility>

namespace apmin {

CMainFrame* cadrePrincipal() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

CSplitFrame* cadreActif() {
    auto* principal = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    return principal ? dynamic_cast<CSplitFrame*>(principal->MDIGetActive()) : nullptr;
}

CWorkingView* vueTravail() {
    CSplitFrame* cadre = cadreActif();
    return cadre ? cadre->GetWorkingView() : nullptr;
}

CView* pageCourante() {
    CWorkingView* travail = vueTravail();
    return travail ? travail->GetPageCourante() : nullptr;
}

CDezorodoView* pageDessin() {
    CSplitFrame* cadre = cadreActif();
    return cadre ? dynamic_cast<CDezorodoView*>(cadre->GetWorkingSubView(TRUE)) : nullptr;
}

CDezorodoView* secondePage() {
    CSplitFrame* cadre = cadreActif();
    return cadre ? dynamic_cast<CDezorodoView*>(cadre->GetWorkingSubView(FALSE)) : nullptr;
}

CDragList* listeMagasin() {
    CSplitFrame* cadre = cadreActif();
    auto* vue = cadre ? dynamic_cast<CVueMagasinOps*>(cadre->GetPaneView(1)) : nullptr;
    return vue ? vue->GetListeMagasin() : nullptr;
}

CDezorodoApp* application() { return GetDezorodoApp(); }

BOOL copierTexte(LPSTR destination, const CString& source) {
    if (!destination || source.GetLength() >= 255) return FALSE;
    std::memcpy(destination, LPCTSTR(source), size_t(source.GetLength()) + 1);
    return TRUE;
}

void envoyerSynchronisation() {
    if (!framework::Application().IsQuotationSecondInstalle()) return;
    if (CWorkingView* travail = vueTravail())
        travail->SendMessage(::RegisterWindowMessage("#Bom_export"), 0, 0);
}

} // namespace apmin

using namespace apmin;

namespace actions {

ActionStatus* ApminFocusMagasin() {
    if (CDragList* liste = listeMagasin()) {
        if (liste->CListHier::GetCount() > 0) liste->SelectItem(liste->GetItemId(0), FALSE);
        liste->SetFocus();
    }
    return ActionReussie();
}

ActionStatus* ApminIndexSymboles() {
    framework::Configuration().AfficherIndexSymboles("DataLib", g_pPoliceDefaut);
    return ActionReussie();
}

ActionStatus* ApminAskNouveauType(MonitorCell variable) {
    LONG local = 0;
    CDezorodoApp* app = application();
    BOOL reponse = app ? app->LireOption(&local) : FALSE;
    if (variable) *entier(variable) = local;
    return test(reponse);
}

ActionStatus* ApminEstModeIntegre() {
    CDezorodoApp* app = application();
    return test(app && app->EstModeIntegre());
}

ActionStatus* ApminEstModeIntegreImpression() {
    CDezorodoApp* app = application();
    return test(app && app->EstModeP());
}

ActionStatus* ApminSaveIntegre() {
    envoyerSynchronisation();
    if (CDezorodoApp* app = application()) app->EcrireRetour(TRUE);
    return ActionReussie();
}

ActionStatus* ApminSendSynchroSave() {
    if (CDezorodoApp* app = application()) app->NotifierSauvegarde();
    return ActionReussie();
}

ActionStatus* ApminInitIhm(MonitorCell mode) {
    if (CSplitFrame* cadre = cadreActif()) cadre->SetMode(int(valeurOu(mode, 0)));
    return ActionReussie();
}

ActionStatus* ApminStartFile(MonitorCell sortie, MonitorCell chemin, MonitorCell drapeau) {
    CDezorodoApp* app = application();
    LONG local = 0;
    BOOL reponse = app ? app->GetFichierEchange(reinterpret_cast<LPARAM>(&local), tampon(chemin),
                                                BOOL(valeurOu(drapeau, 0)))
                       : FALSE;
    if (reponse > 0) {
        if (sortie) *entier(sortie) = local;
        return test(TRUE);
    }
    if (sortie) *entier(sortie) = 0;
    if (chemin) tampon(chemin)[0] = '\0';
    return test(FALSE);
}

ActionStatus* ApminTestStartFile(MonitorCell, MonitorCell valeurTexte) {
    CDezorodoApp* app = application();
    return test(app && app->TexteNonVide(texte(valeurTexte)));
}

ActionStatus* ApminMajModeIntegre(MonitorCell drapeau) {
    CDezorodoApp* app = application();
    return test(app ? app->Terminer(BOOL(valeurOu(drapeau, 0))) : FALSE);
}

ActionStatus* ApminGetSketchDeleteIntegre(MonitorCell sortie) {
    if (!sortie) return ActionEchouee();
    CDezorodoApp* app = application();
    ecrireAdresse(sortie, app ? app->GetIdsChoix() : nullptr);
    return ActionReussie();
}

ActionStatus* ApminFichierIntegre(MonitorCell chemin) {
    envoyerSynchronisation();
    CDezorodoApp* app = application();
    if (!chemin || !app) return test(FALSE);
    return test(app->SauverFichierEchange(tampon(chemin)));
}

ActionStatus* ApminFermetureDocument(MonitorCell drapeau) {
    if (CDezorodoApp* app = application()) app->EcrireRetour(BOOL(valeurOu(drapeau, 0)));
    return ActionReussie();
}

ActionStatus* ApminPeutChangerPage(MonitorCell sens) {
    auto* dessin = dynamic_cast<CDezorodoView*>(pageCourante());
    return test(dessin && dessin->PeutChangerPage(BOOL(valeurOu(sens, 1))));
}

ActionStatus* ApminChangerPage(MonitorCell sortie, MonitorCell sens) {
    CDezorodoView* dessin = pageDessin();
    if (!dessin || !sortie || !sens) return ActionEchouee();
    int page = dessin->ChangerPage(BOOL(*entier(sens)));
    *entier(sortie) = page;
    if (CDezorodoView* seconde = secondePage()) seconde->SetPage(page);
    return ActionReussie();
}

ActionStatus* ApminGetPageCourante(MonitorCell sortie) {
    if (!sortie) return ActionEchouee();
    CDezorodoView* dessin = pageDessin();
    *entier(sortie) = dessin ? LONG(short(dessin->GetPage())) : 0;
    return ActionReussie();
}

ActionStatus* ApminGetCalques(MonitorCell sortie) {
    if (!sortie) return ActionEchouee();
    CWorkingView* travail = vueTravail();
    LONG calques = travail ? travail->GetCalquesVis() : -1;
    *entier(sortie) = calques;
    if (CMainFrame* principal = cadrePrincipal()) principal->SelectionnerCombo(calques, TRUE);
    return ActionReussie();
}

ActionStatus* ApminRestorePrintSettings(MonitorCell argument) {
    LONG v = valeurOu(argument, 0);
    LONG bas = LONG(WORD(v));
    if (CWorkingView* travail = vueTravail()) travail->Imprimer(TRUE, v == 0 ? 1 : bas);
    return ActionReussie();
}

ActionStatus* ApminSavePrintSettings() {
    if (CWorkingView* travail = vueTravail()) travail->Imprimer(FALSE, 0);
    return ActionReussie();
}

ActionStatus* ApminGetRectVue(MonitorCell page, MonitorCell rectangle) {
    CDezorodoView* dessin = pageDessin();
    return test(dessin && page && dessin->GetRectVue(int(*entier(page)), reinterpret_cast<RECT*>(rectangle)));
}

ActionStatus* ApminGetFormat(MonitorCell format, MonitorCell paysage, MonitorCell rectangle) {
    CDezorodoView* dessin = pageDessin();
    return test(dessin && dessin->GetFormat(reinterpret_cast<int*>(format), reinterpret_cast<BOOL*>(paysage),
                                            reinterpret_cast<RECT*>(rectangle)));
}

ActionStatus* ApminGetFondPlan(MonitorCell sortie) {
    CDezorodoView* dessin = pageDessin();
    if (!dessin || !sortie) return ActionEchouee();
    *entier(sortie) = LONG(dessin->GetFondPlan());
    return ActionReussie();
}

ActionStatus* ApminCatalogueElectronik() {
    CSplitFrame* cadre = cadreActif();
    return test(cadre && cadre->AjouterDepuisCatalogue(1));
}

ActionStatus* ApminCatalogueAdditionnel() {
    CSplitFrame* cadre = cadreActif();
    return test(cadre && cadre->AjouterDepuisCatalogue(2));
}

ActionStatus* ApminChangerFondPlan(MonitorCell permis, MonitorCell sortie) {
    CDezorodoView* dessin = pageDessin();
    if (!dessin) return test(FALSE);
    DWORD symbole = 0;
    BOOL resultat = dessin->ChangerFondPlan(BOOL(valeurOu(permis, 0)), &symbole);
    if (sortie) *entier(sortie) = LONG(symbole);
    return test(resultat);
}

ActionStatus* ApminGetInfoGen(MonitorCell sortie) {
    CDezorodoView* dessin = pageDessin();
    CInfoGenListe* liste = dessin ? dessin->GetInfoGen() : nullptr;
    ecrireAdresse(sortie, liste);
    return test(liste != nullptr);
}

ActionStatus* ApminChangerInfoGen(MonitorCell variable) {
    CSplitFrame* cadre = cadreActif();
    auto* liste = variable ? *reinterpret_cast<CInfoGenListe**>(variable) : nullptr;
    return test(cadre && cadre->EditGeneralInfo(liste));
}

ActionStatus* ApminGetInfoFondPlan(MonitorCell schema, MonitorCell libelle, MonitorCell demander) {
    CSplitFrame* cadre = cadreActif();
    if (!cadre) return test(FALSE);
    CString texteSchema, texteLibelle;
    BOOL resultat = cadre->EditSchemaAttributes(&texteSchema, &texteLibelle, BOOL(valeurOu(demander, 0)));
    for (auto [cellule, source] : {std::pair{schema, &texteSchema}, std::pair{libelle, &texteLibelle}}) {
        if (!cellule) continue;
        LPSTR destination = tampon(cellule);
        destination[255] = '\0';
        std::strncpy(destination, *source, 255);
    }
    return test(resultat);
}

ActionStatus* ApminShowPrefs(MonitorCell points) {
    CDezorodoApp* app = application();
    BOOL resultat = app && app->CommandeLangue();
    if (resultat && points)
        if (CDezorodoDoc* document = CDezorodoDoc::GetActiveDoc()) {
            framework::DrawingDocuments().RemplacerParRectangle(reinterpret_cast<CObject*>(points),
                                                                document->m_rectTravail);
        }
    return test(resultat);
}

ActionStatus* ApminExportRefs(MonitorCell chemin) {
    if (CWorkingView* travail = vueTravail()) travail->ExportRefs(texte(chemin));
    return ActionReussie();
}

ActionStatus* ApminMajNumeroPage(MonitorCell page) {
    if (CMainFrame* principal = cadrePrincipal()) principal->SetNumeroPage(int(valeurOu(page, 0)));
    return ActionReussie();
}

ActionStatus* ApminCreerComboCalques() {
    if (CMainFrame* principal = cadrePrincipal()) principal->CreerCombo();
    return ActionReussie();
}

ActionStatus* ApminSynchroIhmCalque() {
    CWorkingView* travail = vueTravail();
    LONG calques = travail ? travail->GetCalquesVis() : -1;
    BOOL montrer = travail && dynamic_cast<CDezorodoView*>(travail->GetPageCourante()) != nullptr;
    CMainFrame* principal = cadrePrincipal();
    return test(principal && principal->SelectionnerCombo(calques, montrer));
}

ActionStatus* ApminActiverDessin() {
    if (CSplitFrame* cadre = cadreActif()) cadre->ActivateWorkingView();
    return ActionReussie();
}

ActionStatus* ApminInvaliderDessin() {
    if (CDezorodoView* dessin = pageDessin()) dessin->Invalidate(TRUE);
    return ActionReussie();
}

} // namespace actions
