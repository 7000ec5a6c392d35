// The document and window actions: document state, opening, saving and closing through the
// application and the monitor document, printing, the MDI windows, the main frame, the
// document hooks, iterations and the dialogs and messages.
#include "monitor_actions_common.h"

#include "framework/monitor_actions.h"

#include "afxdlgs.h"

#include <cstring>

using namespace actions;

namespace {
// Copies a text into the grammar's buffer (a path of at most 260 characters fits).
void copier(MonitorCell destination, const CString& source) {
    if (LPSTR buffer = tampon(destination)) {
        std::strncpy(buffer, source, MAX_PATH);
        buffer[MAX_PATH - 1] = '\0';
    }
}

ActionStatus* dialogueFichier(MonitorCell buffer, MonitorCell ouvrir, LPCSTR titre, const std::string* filtreZeros,
                              LPCSTR filtreBarres) {
    BOOL ouverture = mot(ouvrir) != 0;
    DWORD options = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | (ouverture ? OFN_FILEMUSTEXIST : 0);
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    CFileDialog dialogue(ouverture, NULL, NULL, options, filtreBarres, cadre && cadre->GetSafeHwnd() ? cadre : nullptr);
    if (filtreZeros) dialogue.m_ofn.lpstrFilter = filtreZeros->c_str();
    char nom[MAX_PATH] = "";
    dialogue.m_ofn.lpstrFile = nom;
    dialogue.m_ofn.nMaxFile = MAX_PATH;
    if (titre) dialogue.m_ofn.lpstrTitle = titre;
    if (dialogue.DoModal() != IDOK) return ActionEchouee();
    copier(buffer, dialogue.GetPathName());
    return ActionReussie();
}
} // namespace

std::string actions::FiltreFichiers(LPCSTR description, LPCSTR tousLesFichiers) {
    std::string texte = description ? description : "";
    std::string motif = "*.*";
    size_t ouvrante = texte.find('(');
    if (ouvrante != std::string::npos) {
        size_t fermante = texte.find(')', ouvrante + 1);
        motif = texte.substr(ouvrante + 1, fermante == std::string::npos ? std::string::npos : fermante - ouvrante - 1);
    }
    std::string filtre;
    for (const std::string& partie :
         {texte, motif, std::string(tousLesFichiers ? tousLesFichiers : ""), std::string("*.*")}) {
        filtre += partie;
        filtre.push_back('\0');
    }
    return filtre;
}

// Document state.

ActionStatus* actions::SetModify(MonitorCell flag) {
    if (CDocument* document = documentActif()) document->SetModifiedFlag(mot(flag));
    return ActionReussie();
}

ActionStatus* actions::SetRectWork(MonitorCell rect) {
    CBaoDocumentMoniteur* document = documentMoniteurActif();
    if (document && rect) {
        const LONG* valeurs = entier(rect);
        document->SetRectTravail(RECT{valeurs[0], valeurs[1], valeurs[2], valeurs[3]});
    }
    return ActionReussie();
}

ActionStatus* actions::GetLigneCommande() {
    CWinApp* app = AfxGetApp();
    return ActionValeur(reinterpret_cast<MonitorCell>(app ? app->m_lpCmdLine : nullptr));
}

ActionStatus* actions::DlgDocModifie(MonitorCell reponse) {
    auto* document = documentMoniteurActif();
    if (!document) return ActionEchouee();
    BOOL oui = FALSE;
    if (!document->DemanderEnregistrement(&oui)) return ActionEchouee();
    if (WORD* valeur = reinterpret_cast<WORD*>(reponse)) *valeur = oui ? 1 : 0;
    return ActionReussie();
}

ActionStatus* actions::DocModifie() {
    CDocument* document = documentActif();
    return ActionResultat(document && document->IsModified());
}

ActionStatus* actions::DocNomme() {
    CBaoDocumentMoniteur* document = documentMoniteurActif();
    return ActionResultat(document && document->GetFichier());
}

ActionStatus* actions::GetNomDocument(MonitorCell buffer) {
    CDocument* document = documentActif();
    if (!document) return ActionEchouee();
    copier(buffer, document->GetPathName());
    return ActionReussie();
}

// Opening, saving, closing.

namespace {
void ecrirePosition(MonitorCell packed) {
    *BaoGetX1() = LONG(LOWORD(DWORD(packed)));
    *BaoGetY1() = LONG(HIWORD(DWORD(packed)));
}
} // namespace

// The whole cell goes to the document the command makes (see ConfierHandleDocument); the
// hook that frees a handle nobody took answers in the shared record too, so the action's
// answer is written last.
ActionStatus* actions::NouveauDocument(MonitorCell packed) {
    ecrirePosition(packed);
    ConfierHandleDocument(packed);
    if (CBaoWinAppMoniteur* app = GetMonitorApp()) app->NouveauDocument();
    RendreHandleNonPris();
    return ActionReussie();
}

ActionStatus* actions::OuvrirDocument(MonitorCell packed, MonitorCell chemin) {
    ecrirePosition(packed);
    ConfierHandleDocument(packed);
    CBaoWinAppMoniteur* app = GetMonitorApp();
    const bool ouvert = app && texte(chemin) && app->OuvrirDocument(texte(chemin));
    RendreHandleNonPris();
    return ActionResultat(ouvert);
}

ActionStatus* actions::GetNomOuvrir(MonitorCell buffer) {
    CBaoWinAppMoniteur* app = GetMonitorApp();
    char nom[MAX_PATH] = "";
    if (!app || !app->DemanderNomFichierOuvrir(nom, MAX_PATH)) return ActionEchouee();
    copier(buffer, nom);
    return ActionReussie();
}

ActionStatus* actions::GetNomOuvrirMRU(MonitorCell buffer, MonitorCell rang) {
    LONG n = mot(rang);
    CBaoWinAppMoniteur* app = GetMonitorApp();
    if (n < 1 || n > 4 || !app) return ActionEchouee();
    char nom[MAX_PATH] = "";
    app->GetNomFichierRecent(n, nom, MAX_PATH);
    copier(buffer, nom);
    return ActionReussie();
}

ActionStatus* actions::GetNomSauver(MonitorCell buffer) {
    CBaoDocumentMoniteur* document = documentMoniteurActif();
    char nom[MAX_PATH] = "";
    if (!document || !document->ProposerNomSauver(nom, MAX_PATH)) return ActionEchouee();
    copier(buffer, nom);
    return ActionReussie();
}

ActionStatus* actions::Fermer() {
    if (CBaoDocumentMoniteur* document = documentMoniteurActif()) document->FermerSansDemander();
    return ActionReussie();
}

// A failed save is reported as such, so that the grammar does not take the file as written.
ActionStatus* actions::Sauver(MonitorCell nom) {
    CBaoDocumentMoniteur* document = documentMoniteurActif();
    if (!document) return ActionReussie();
    return ActionResultat(texte(nom) && document->EnregistrerSous(texte(nom)));
}

ActionStatus* actions::DocumentPresent() {
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    CMDIChildWnd* enfant = cadre && cadre->GetSafeHwnd() ? cadre->MDIGetActive() : nullptr;
    return ActionResultat(documentMoniteurActif() && enfant && !enfant->IsIconic());
}

// Printing.

ActionStatus* actions::PrintSetup() {
    if (CBaoWinAppMoniteur* app = GetMonitorApp()) app->ConfigurerImprimante();
    return ActionReussie();
}

ActionStatus* actions::Print() {
    if (CBaoViewMoniteur* vue = vueMoniteurActive()) vue->OnFilePrint();
    return ActionReussie();
}

ActionStatus* actions::PrintPreview() {
    if (CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal())
        if (cadre->GetSafeHwnd())
            if (CMenu* systeme = cadre->GetSystemMenu(FALSE))
                systeme->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    if (CBaoViewMoniteur* vue = vueMoniteurActive()) vue->OnFilePrintPreview();
    return ActionReussie();
}

// Windows.

ActionStatus* actions::NouvelleVue() {
    if (CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal())
        if (cadre->GetSafeHwnd()) cadre->NouvelleFenetre();
    return ActionReussie();
}

namespace {
ActionStatus* messageClientMdi(UINT message) {
    if (CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal())
        if (cadre->m_hWndMDIClient) ::SendMessage(cadre->m_hWndMDIClient, message, 0, 0);
    return ActionReussie();
}
} // namespace

ActionStatus* actions::Cascade() { return messageClientMdi(WM_MDICASCADE); }
ActionStatus* actions::Mosaique() { return messageClientMdi(WM_MDITILE); }
ActionStatus* actions::ArrangeIcones() { return messageClientMdi(WM_MDIICONARRANGE); }

ActionStatus* actions::CreerFenetrePrincipale(MonitorCell id) {
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    if (!id || !cadre) return ActionEchouee();
    return ActionResultat(cadre->LoadFrame(UINT(mot(id)), 0xCF8000, NULL, NULL));
}

ActionStatus* actions::AfficherFenetrePrincipale(MonitorCell commande) {
    if (CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal())
        if (cadre->GetSafeHwnd()) cadre->ShowWindow(int(mot(commande)));
    return ActionReussie();
}

// Iterations.

namespace {

// The grammar's function is one of its actions, of three cells (view window, device
// context, argument): each view is handed to it through the document's view function,
// which calls this with the action and its argument.
struct ActionParVue {
    MonitorActionFn<3> action;
    MonitorCell argument;
};

void appelerActionParVue(HWND fenetre, HDC dc, LPARAM appel) {
    const auto* a = reinterpret_cast<const ActionParVue*>(appel);
    a->action(reinterpret_cast<MonitorCell>(fenetre), reinterpret_cast<MonitorCell>(dc), a->argument);
}

} // namespace

ActionStatus* actions::DoForAllViews(MonitorCell fonction, MonitorCell argument) {
    CBaoDocumentMoniteur* document = documentMoniteurActif();
    if (document && fonction) {
        const ActionParVue appel{reinterpret_cast<MonitorActionFn<3>>(fonction), argument};
        document->PourToutesLesVues(appelerActionParVue, reinterpret_cast<LPARAM>(&appel));
    }
    return ActionReussie();
}

ActionStatus* actions::DoClipboardAction(MonitorCell fonction) {
    CView* vue = vueActive();
    if (!vue || !fonction) return ActionEchouee();
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    ::OpenClipboard(cadre ? cadre->GetSafeHwnd() : NULL);
    ActionStatus* enregistrement;
    {
        ContexteVue contexte(vue);
        enregistrement = reinterpret_cast<MonitorActionFn<1>>(fonction)(reinterpret_cast<MonitorCell>(contexte.hdc()));
    }
    ::CloseClipboard();
    BOOL reussi = enregistrement && enregistrement->result == 1;
    return ActionResultat(reussi);
}

// Dialogs and messages.

ActionStatus* actions::GetFileName(MonitorCell buffer, MonitorCell ouvrir, MonitorCell titre, MonitorCell description) {
    CString tous;
    tous.LoadString(AFX_IDS_ALLFILTER);
    std::string filtre = FiltreFichiers(texte(description), tous);
    return dialogueFichier(buffer, ouvrir, texte(titre), &filtre, nullptr);
}

ActionStatus* actions::GetFileNameEx(MonitorCell buffer, MonitorCell ouvrir, MonitorCell titre, MonitorCell filtre) {
    return dialogueFichier(buffer, ouvrir, texte(titre), nullptr, texte(filtre));
}

ActionStatus* actions::SetMenuUndo(MonitorCell texteAnnuler) {
    if (CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal()) cadre->m_strAnnuler = texte(texteAnnuler) ? texte(texteAnnuler) : "";
    return ActionReussie();
}

ActionStatus* actions::Message(MonitorCell texteMessage) {
    AfxMessageBox(texte(texteMessage) ? texte(texteMessage) : "", MB_OK);
    return ActionReussie();
}
