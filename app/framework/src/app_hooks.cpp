// The application's hooks that the AS-i application may override, and its two commands
// (about box and help).
#include "framework/dezorodo_app.h"
#include "framework/grid_print.h"
#include "framework/drag_drop.h"
#include "framework/framework_document.h"

#include "framework/main_frame.h"
#include "framework/message_box.h"
#include "framework/nls_string.h"
#include "framework/monitor_document.h"
#include "framework/trace.h"
#include "framework/upward_services.h"
#include "template_classes.h"

#include "bpres_ids.h"
#include "langset/langset.h"

#include <win32/htmlhelp.h>

#include <cstring>

using framework::Application;
using framework::Configuration;
using framework::Trace;

namespace {

// The version strings the trace lists, in this order.
const char* const versionNames[] = {"CompanyName", "FileDescription", "FileVersion", "InternalName",
                                    "LegalCopyright", "LegalTrademarks", "OriginalFilename", "ProductName",
                                    "ProductVersion", "Comments"};

} // namespace

void CDezorodoApp::TracerVersion() {
    char programme[MAX_PATH] = "";
    ::GetModuleFileName(NULL, programme, sizeof programme);
    DWORD ignore = 0;
    DWORD taille = ::GetFileVersionInfoSize(programme, &ignore);
    CMapStringToString valeurs;
    CStringArray ordre;
    if (taille) {
        CByteArray bloc;
        bloc.SetSize(taille);
        if (::GetFileVersionInfo(programme, 0, taille, bloc.GetData())) {
            struct Traduction {
                WORD langue, page;
            }* traductions = nullptr;
            UINT longueur = 0;
            if (::VerQueryValue(bloc.GetData(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&traductions),
                                &longueur) &&
                longueur >= sizeof(Traduction)) {
                for (const char* nom : versionNames) {
                    CString cle;
                    cle.Format("\\StringFileInfo\\%04x%04x\\%s", traductions->langue, traductions->page, nom);
                    char* texte = nullptr;
                    UINT caracteres = 0;
                    if (::VerQueryValue(bloc.GetData(), cle, reinterpret_cast<void**>(&texte), &caracteres) && texte) {
                        valeurs.SetAt(nom, texte);
                        ordre.Add(nom);
                    }
                }
            }
        }
    }
    Trace("???\t_______\n???\tVersion\n");
    for (int i = 0; i < ordre.GetSize(); ++i) {
        CString valeur;
        valeurs.Lookup(ordre[i], valeur);
        Trace("???\t - %s : %s\n", (LPCTSTR)ordre[i], (LPCTSTR)valeur);
    }
    Trace("???\t_______\n\n");
}

void CDezorodoApp::AfficherAPropos() {
    Application().AfficherAPropos(m_pMainWnd);
}

void CDezorodoApp::OnAppAbout() {
    AfficherAPropos();
}

void CDezorodoApp::EnregistrerModeles() {
    // The split frame makes its panes itself; the template's view class is the page its
    // working view shows first.
    AddDocTemplate(new CDezorodoDocTemplate(IDR_DEZORODO_TYPE, FrameworkDocumentClass(), FrameworkFrameClass(),
                                            FrameworkViewClass()));
}

CWnd* CDezorodoApp::CreerCadrePrincipal() {
    return new CMainFrame;
}

void CDezorodoApp::EnregistrerClasses() {
    Application().EnregistrerClassesChoix();
}

void CDezorodoApp::DescriptionProduit(CString& rTexte) {
    rTexte = "Configurateur minimal\tMC\n32 bits\tLX";
}

void* CDezorodoApp::GetIdsChoix() {
    return m_pModeIntegre ? m_pModeIntegre->GetChoiceIds() : nullptr;
}

UINT CDezorodoApp::CommandeIdentite(UINT nCommande, BOOL bOption) {
    static const struct {
        UINT commande, texte;
    } table[] = {{5052, 5110}, {5053, 5109}, {5054, 5118},  {5055, 5119}, {5056, 57635}, {5057, 57634},
                 {5058, 5078}, {5059, 57632}, {5062, 5100}, {5070, 5121}, {5072, 5079},  {5073, 5091}};
    if (nCommande == 5071) return bOption ? 5107 : 0;
    for (const auto& entree : table)
        if (entree.commande == nCommande) return entree.texte;
    return 0;
}

BOOL CDezorodoApp::LireOption(LONG* pValeur) {
    if (pValeur) *pValeur = 0;
    return TRUE;
}

BOOL CDezorodoApp::GetFichierEchange(LPARAM, LPSTR lpszTampon, BOOL bSansEchange) {
    if (lpszTampon) lpszTampon[0] = '\0';
    if (bSansEchange) return TRUE;
    if (m_pModeIntegre && lpszTampon) return m_pModeIntegre->GetExchangeFile(lpszTampon);
    return TRUE;
}

BOOL CDezorodoApp::Terminer(BOOL bFlag) {
    return m_pModeIntegre ? m_pModeIntegre->Terminate(bFlag) : TRUE;
}

BOOL CDezorodoApp::SauverFichierEchange(LPSTR lpszChemin) {
    if (!lpszChemin || !m_pModeIntegre) return FALSE;
    BOOL reponse = m_pModeIntegre->SaveToExchangeFile(lpszChemin);
    if (reponse)
        if (CDezorodoDoc* document = CDezorodoDoc::GetActiveDoc()) document->SetPathName(lpszChemin, FALSE);
    return reponse;
}

void CDezorodoApp::NotifierSauvegarde() {
    if (m_pModeIntegre) m_pModeIntegre->NotifySave();
}

void CDezorodoApp::EcrireRetour(BOOL bFlag) {
    if (m_pModeIntegre) m_pModeIntegre->WriteBack(bFlag);
}

BOOL CDezorodoApp::EstModeIntegre() {
    return m_pModeIntegre ? m_pModeIntegre->IsIntegrated() : FALSE;
}

BOOL CDezorodoApp::EstModeP() {
    return m_pModeIntegre ? m_pModeIntegre->IsModeP() : FALSE;
}

BOOL CDezorodoApp::CommandeLangue() {
    ConfigurationServices& configuration = Configuration();
    LONG mode = 0;
    configuration.ReadSetting(16393, &mode);
    if (mode == 2) {
        CLangueDlg dialogue(m_pMainWnd, NlsGetDefaultLanguage());
        if (dialogue.DoModal() != IDOK) return FALSE;
        configuration.WriteSettingInt(16394, dialogue.m_nLangue);
        return TRUE;
    }
    if (mode == 1) {
        if (!configuration.ChoisirEtChargerConfigs()) return FALSE;
        CString libelles[7];
        if (configuration.GetLibellesCartouche(libelles)) framework::DrawingDocuments().SetValeursCartouche(libelles);
        return TRUE;
    }
    return FALSE;
}

void CDezorodoApp::OnHelp() {
    CommandeAide();
}

void CDezorodoApp::CommandeAide() {
    if (m_bAideEnCours) return;
    m_bAideEnCours = 1;
    CString fichier;
    Configuration().GetPath(12, fichier);
    HWND principale = m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : NULL;
    if (fichier.IsEmpty()) {
        ::HtmlHelp(principale, NULL, HH_DISPLAY_TOPIC, 0);
    } else if (::GetFileAttributes(fichier) != INVALID_FILE_ATTRIBUTES) {
        ::HtmlHelp(principale, fichier, HH_DISPLAY_TOPIC, 0);
    } else {
        // A translated text: its "%s" takes the path, never used as a format.
        CString message = CImpressionElement::SubstituerTitre(TexteTraduit(IDS_AIDE_ABSENTE), fichier);
        MessageBoxChoix(message, NULL, kIconeErreur, 0, 0, -1);
    }
    m_bAideEnCours = 0;
}
