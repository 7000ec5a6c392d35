// The main frame's names 37 to 81: printing, the selection and its commands, data of the
// document, the store and the drag, the tabs, functional names, the automatic save, the
// language and the quotation programs.
#include "apmin_common.h"
#include "apmin_actions.h"

#include "framework/framework_dialogs.h"
#include "framework/monitor_app.h"
#include "framework/names_dialog.h"
#include "framework/nls_string.h"
#include "framework/quotation_link.h"
#include "framework/upward_services.h"

#include "bpres_ids.h"
#include "bpres_panes_ids.h"

using namespace apmin;

namespace {
// Settings of the automatic save: on, and its period in minutes.
constexpr UINT kReglageSauvegardeActive = 16391;
constexpr UINT kReglageSauvegardeMinutes = 16392;

ActionStatus* facteur(MonitorCell sortie) {
    if (!sortie) return ActionEchouee();
    *reinterpret_cast<double*>(sortie) = 20.0;
    return ActionReussie();
}

// "#SelectionImpression" to the working view's current page.
LRESULT impression(WPARAM code, LPARAM valeur) {
    CView* page = pageCourante();
    return page ? page->SendMessage(framework::msgSelectionImpression, code, valeur) : 0;
}

ActionStatus* onglet(int nOnglet, MonitorCell drapeau) {
    if (CWorkingView* travail = vueTravail()) travail->SelectTab(nOnglet, FALSE, BOOL(valeurOu(drapeau, 0)));
    return ActionReussie();
}

ActionStatus* edition(short code) {
    CSplitFrame* cadre = cadreActif();
    return test(cadre && cadre->Edition(code));
}

BOOL sansModeIntegre() {
    CDezorodoApp* app = application();
    return !app || !app->EstModeIntegre();
}
} // namespace

namespace actions {

ActionStatus* SetFactorWmf(MonitorCell sortie) { return facteur(sortie); }
ActionStatus* SetFactorBmp(MonitorCell sortie) { return facteur(sortie); }

ActionStatus* ApminCanPrint(MonitorCell drapeau) {
    LONG reponse = 0;
    impression(valeurOu(drapeau, 0) ? 4 : 3, reinterpret_cast<LPARAM>(&reponse));
    return test(reponse != 0);
}

ActionStatus* ApminCanPaste() {
    CSplitFrame* cadre = cadreActif();
    return test(cadre && cadre->CanPaste());
}

ActionStatus* ApminCanGraf() { return test(dynamic_cast<CBaoViewMoniteur*>(pageCourante()) != nullptr); }

ActionStatus* ApminGetDefaultGraphisme(MonitorCell objet) {
    auto* donnee = reinterpret_cast<CBasicData*>(objet);
    return valeur(donnee ? LONG(WORD(donnee->GetGraphisme(0))) : 0);
}

ActionStatus* ApminCheckImplant(MonitorCell) { return ActionReussie(); }

ActionStatus* ApminGetDragCompact() {
    CDezorodoView* dessin = pageDessin();
    return valeur(dessin ? LONG(dessin->m_hDessinGlisse) : 0);
}

ActionStatus* ApminGetSelectedData(MonitorCell liste) {
    CSplitFrame* cadre = cadreActif();
    if (!cadre || !liste) return test(FALSE);
    cadre->GetSelection()->GetObjets(*reinterpret_cast<CObArray*>(liste));
    return test(TRUE);
}

ActionStatus* ApminTestSelectionMagasin() {
    CSplitFrame* cadre = cadreActif();
    auto* vue = cadre ? dynamic_cast<CVueMagasinOps*>(cadre->GetPaneView(1)) : nullptr;
    if (vue && vue->TesterSelection(-2)) return ActionReussie();
    GetActionStatus()->result = 0;
    return GetActionStatus();
}

ActionStatus* ApminGetDocData(MonitorCell sortie) {
    CDezorodoDoc* document = CDezorodoDoc::GetActiveDoc();
    ecrireAdresse(sortie, document ? document->GetDocData(-1) : nullptr);
    return ActionReussie();
}

ActionStatus* ApminGetMagasinData(MonitorCell sortie) {
    CSplitFrame* cadre = cadreActif();
    auto* vue = cadre ? dynamic_cast<CVueMagasinOps*>(cadre->GetPaneView(1)) : nullptr;
    CBasicData* donnee = vue ? vue->GetDonneeCourante() : nullptr;
    ecrireAdresse(sortie, donnee);
    return test(donnee != nullptr);
}

ActionStatus* ApminGetDragData(MonitorCell sortie) {
    CDezorodoView* dessin = pageDessin();
    if (!sortie || !dessin) return test(FALSE);
    ecrireAdresse(sortie, dessin->m_pGlisse);
    return test(dessin->m_pGlisse != nullptr);
}

ActionStatus* ApminGetDragTarget(MonitorCell sortie) {
    CDezorodoView* dessin = pageDessin();
    CWnd* cible = dessin && dessin->m_pGlisse ? dessin->m_pGlisse->GetTarget() : nullptr;
    ecrireAdresse(sortie, cible);
    return test(cible != nullptr);
}

ActionStatus* ApminDisplaySelectionInfos() {
    if (CSplitFrame* cadre = cadreActif()) cadre->MajListeInfo(nullptr);
    return ActionReussie();
}

ActionStatus* ApminUpdateSelectionInfos() {
    if (CSplitFrame* cadre = cadreActif()) {
        cadre->Interroge();
        cadre->MajListeInfo(nullptr);
    }
    return ActionReussie();
}

ActionStatus* ApminGetSelectionCaps(MonitorCell masque, MonitorCell classe) {
    CSplitFrame* cadre = cadreActif();
    return test(cadre && cadre->TestCommand(DWORD(valeurOu(masque, 0)), int(valeurOu(classe, 0))));
}

ActionStatus* ApminPrintWorkView(MonitorCell drapeau) {
    impression(valeurOu(drapeau, 0) ? 6 : 5, 0);
    return ActionReussie();
}

ActionStatus* ApminGrfClaimsSelection() {
    if (CDezorodoView* dessin = pageDessin()) dessin->ClaimsSelection();
    return ActionReussie();
}

ActionStatus* ApminSwitchModeFaceAvant(MonitorCell drapeau) { return onglet(0, drapeau); }
ActionStatus* ApminSwitchModeRefs(MonitorCell drapeau) { return onglet(1, drapeau); }
ActionStatus* ApminSwitchModeElectrique(MonitorCell drapeau) { return onglet(3, drapeau); }

ActionStatus* ApminGetSelectionObjet(MonitorCell sortie, MonitorCell drapeau) {
    CSplitFrame* cadre = cadreActif();
    CSelection* selection = cadre ? cadre->GetSelection() : nullptr;
    ecrireAdresse(sortie, selection);
    if (!selection) return test(FALSE);
    return test(valeurOu(drapeau, 0) == 0 || dynamic_cast<CBaoViewMoniteur*>(selection->GetOwner()) != nullptr);
}

ActionStatus* ApminDlgDocModifieIntegre(MonitorCell reponse) {
    int choix = AfxMessageBox(TexteTraduit(IDS_DOCUMENT_MODIFIE_INTEGRE), MB_YESNOCANCEL | MB_ICONQUESTION);
    WORD etat = choix == IDYES ? 1 : 0;
    if (reponse) *reinterpret_cast<WORD*>(reponse) = etat;
    if (choix == IDCANCEL) return test(FALSE);
    CDezorodoApp* app = application();
    if (app && app->EstModeIntegre())
        if (auto* lien = dynamic_cast<CLiaisonKevProtoBase*>(app->GetModeIntegre())) lien->SetEtat(etat);
    return test(TRUE);
}

ActionStatus* ApminUpdateSelectionCaps() {
    if (CSplitFrame* cadre = cadreActif()) cadre->Interroge();
    return ActionReussie();
}

ActionStatus* ApminModifSelectData() {
    CSplitFrame* cadre = cadreActif();
    return test(cadre && cadre->DeleteSelection());
}

ActionStatus* ApminProprieteSelectData(MonitorCell plusieurs) {
    CSplitFrame* cadre = cadreActif();
    return test(cadre && cadre->ObjectProperties(BOOL(valeurOu(plusieurs, 0))));
}

ActionStatus* ApminAfficherMenuContextuel() {
    if (CSplitFrame* cadre = cadreActif()) cadre->ContextMenu();
    return ActionEchouee();
}

ActionStatus* ApminCouper() { return edition(1); }
ActionStatus* ApminCopier() { return edition(2); }
ActionStatus* ApminColler() { return edition(3); }
ActionStatus* ApminSupprimer() { return edition(4); }

ActionStatus* GetNomOuvrirDefaultDir(MonitorCell nom) {
    CDezorodoApp* app = application();
    CString choisi;
    if (!app || !nom || !app->DemanderNomFichier(choisi, 1, FALSE)) return test(FALSE);
    return test(copierTexte(tampon(nom), choisi));
}

ActionStatus* GetNomSauverDefaultDir(MonitorCell nom, MonitorCell type) {
    CDezorodoApp* app = application();
    CString choisi;
    if (!app || !nom || !app->DemanderNomFichier(choisi, int(valeurOu(type, 0)), TRUE)) return test(FALSE);
    return test(copierTexte(tampon(nom), choisi));
}

ActionStatus* ApminGetSelNomFonctionnel(MonitorCell sortie, MonitorCell nom) {
    CSplitFrame* cadre = cadreActif();
    CSelection* selection = cadre ? cadre->GetSelection() : nullptr;
    if (!selection || selection->GetNombreObjets() != 1) return test(FALSE);
    auto* objet = dynamic_cast<CBasicData*>(selection->GetObjet(0));
    CString texte;
    if (!objet || !objet->GetTexte(3, texte) || texte.IsEmpty() || texte.GetLength() >= 255) return test(FALSE);
    ecrireAdresse(sortie, objet);
    return test(copierTexte(tampon(nom), texte));
}

ActionStatus* ApminDlgNomFonc(MonitorCell objet, MonitorCell nom) {
    auto* donnee = reinterpret_cast<CBasicData*>(objet);
    CDezorodoDoc* document = CDezorodoDoc::GetActiveDoc();
    if (!donnee || !document || !nom) return test(FALSE);
    CDlgNomFonc dialogue(donnee, &document->m_mapNomsUtilises, &document->m_mapNomsLiberes, AfxGetMainWnd());
    donnee->GetNomFonc(dialogue.m_strNom);
    if (dialogue.DoModal() != IDOK) return test(FALSE);
    return test(copierTexte(tampon(nom), dialogue.m_strNom));
}

ActionStatus* ApminUpdateNomFonc(MonitorCell objet, MonitorCell ancien, MonitorCell nouveau) {
    auto* donnee = reinterpret_cast<CBasicData*>(objet);
    CDezorodoDoc* document = CDezorodoDoc::GetActiveDoc();
    if (!donnee || !document) return test(FALSE);
    LPCSTR nom = texte(nouveau) ? texte(nouveau) : "";
    document->ChangerNomFonc(texte(ancien) ? texte(ancien) : "", nom, donnee);
    donnee->SetNomFonc(nom);
    if (CSplitFrame* cadre = cadreActif())
        cadre->SendMessage(framework::msgDataMiseAJour, 7, reinterpret_cast<LPARAM>(donnee));
    return test((donnee->GetFlags() & kDonneeNomFoncMaj) != 0);
}

ActionStatus* ApminGetParamAutoSave(MonitorCell actif, MonitorCell minutes) {
    CDezorodoApp* app = application();
    if (!app) return ActionEchouee();
    if (!app->EstModeIntegre()) {
        LONG on = 0, periode = 0;
        framework::Configuration().ReadSetting(kReglageSauvegardeActive, &on);
        framework::Configuration().ReadSetting(kReglageSauvegardeMinutes, &periode);
        if (actif) *entier(actif) = on;
        if (minutes) *entier(minutes) = periode;
    } else if (CModeIntegre* mode = app->GetModeIntegre()) {
        LONG periode = 0;
        if (mode->GetValue(0, &periode)) {
            if (actif) *entier(actif) = periode != 0 ? 1 : 0;
            if (minutes) *entier(minutes) = periode;
        }
    }
    return ActionReussie();
}

ActionStatus* ApminSetParamAutoSave(MonitorCell actif, MonitorCell minutes) {
    if (sansModeIntegre()) {
        framework::Configuration().WriteSettingInt(kReglageSauvegardeActive, valeurOu(actif, 0));
        framework::Configuration().WriteSettingInt(kReglageSauvegardeMinutes, valeurOu(minutes, 0));
    }
    return ActionReussie();
}

ActionStatus* ApminDlgParamAutoSave(MonitorCell actif, MonitorCell minutes) {
    CDlgAutoSave dialogue(AfxGetMainWnd());
    dialogue.m_bActive = BOOL(valeurOu(actif, 0));
    dialogue.m_nIntervalle = int(valeurOu(minutes, 10));
    if (dialogue.DoModal() != IDOK) return test(FALSE);
    if (actif) *entier(actif) = dialogue.m_bActive ? 1 : 0;
    if (minutes) *entier(minutes) = dialogue.m_nIntervalle;
    return test(TRUE);
}

ActionStatus* ApminActiveAutoSave(MonitorCell actif, MonitorCell minutes) {
    if (CSplitFrame* cadre = cadreActif()) cadre->SetAutoSaveTimer(BOOL(valeurOu(actif, 0)), int(valeurOu(minutes, 0)));
    return ActionReussie();
}

ActionStatus* ApminEmptyTitleDoc() {
    if (CDezorodoDoc* document = CDezorodoDoc::GetActiveDoc()) document->SetTitle("");
    return ActionReussie();
}

ActionStatus* ApminLangueNls() {
    CMainFrame* principal = cadrePrincipal();
    if (principal && principal->GetMenu())
        CNlsMenu::TraduireMenu(principal->GetMenu()->GetSafeHmenu(), AfxGetResourceHandle(), IDR_MAINFRAME);
    if (principal) principal->DrawMenuBar();
    return ActionReussie();
}

ActionStatus* ApminTestAlimSegment() {
    if (CDezorodoApp* app = application()) app->TesterSegmentsAlim();
    return ActionReussie();
}

ActionStatus* ApminDisableChiffrage() {
    ApplicationServices& services = framework::Application();
    return test(services.GetModeQuotationSecond() && services.GetOptionB());
}

} // namespace actions
