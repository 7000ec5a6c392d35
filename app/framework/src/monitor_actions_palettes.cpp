// Palettes and tool bars built by the grammar through the main frame's palette manager,
// the state of their commands, and the bitmaps of the status bar and the MDI background.
// A palette or tool bar takes its button pictures from one strip bitmap, in the order its
// buttons are added; each button's text is the grammar's tip.
#include "monitor_actions_common.h"

#include "framework/monitor_actions.h"

#include "widgetry/bao_status_bar.h"

#include <map>
#include <string>

using namespace actions;

namespace {
constexpr int kBarreHaut = -100;  // keys of the two tool bars beside the palette numbers
constexpr int kBarreBas = -101;

struct Bande {
    UINT bitmap = 0;
    int suivante = 0;  // the picture of the next button
};

std::map<int, Bande>& bandes() {
    static std::map<int, Bande> parBarre;
    return parBarre;
}

std::map<UINT, std::string>& bulles() {
    static std::map<UINT, std::string> parCommande;
    return parCommande;
}

CPaletteManager* gestionnaire() {
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    return cadre ? cadre->GetPaletteManager() : nullptr;
}

// The next picture of the bar's strip as a bitmap of one picture; null when there is none.
HBITMAP imageSuivante(CPaletteToolBar* barre, int cle) {
    auto trouvee = bandes().find(cle);
    if (trouvee == bandes().end() || trouvee->second.bitmap == 0) return nullptr;
    LPCTSTR nom = MAKEINTRESOURCE(trouvee->second.bitmap);
    HINSTANCE module = AfxFindResourceHandle(nom, RT_BITMAP);
    HRSRC ressource = ::FindResource(module, nom, RT_BITMAP);
    HBITMAP bande = ressource ? AfxLoadSysColorBitmap(module, ressource) : nullptr;
    if (!bande) return nullptr;
    BITMAP info{};
    ::GetObject(bande, sizeof info, &info);
    CSize taille = barre->m_sizeImage;
    int x = trouvee->second.suivante * taille.cx;
    HBITMAP image = nullptr;
    if (taille.cx > 0 && taille.cy > 0 && x + taille.cx <= info.bmWidth) {
        HDC ecran = ::GetDC(NULL);
        image = ::CreateCompatibleBitmap(ecran, taille.cx, taille.cy);
        ::ReleaseDC(NULL, ecran);
        HDC source = ::CreateCompatibleDC(NULL), cible = ::CreateCompatibleDC(NULL);
        HGDIOBJ ancienneSource = ::SelectObject(source, bande), ancienneCible = ::SelectObject(cible, image);
        ::BitBlt(cible, 0, 0, taille.cx, taille.cy, source, x, 0, SRCCOPY);
        ::SelectObject(source, ancienneSource);
        ::SelectObject(cible, ancienneCible);
        ::DeleteDC(source);
        ::DeleteDC(cible);
    }
    ::DeleteObject(bande);
    ++trouvee->second.suivante;
    return image;
}

void ajouterBouton(CPaletteToolBar* barre, int cle, LPCSTR bulle, UINT commande) {
    CPaletteManager* manager = gestionnaire();
    if (!barre || !manager) return;
    HBITMAP image = imageSuivante(barre, cle);
    CBitmap bitmap;
    if (image) bitmap.Attach(image);
    int numero = image ? barre->AddBitmap(&bitmap, -1) : -1;
    int index = barre->AddSeparator();
    if (index < 0) return;
    barre->SetButtonInfo(index, commande, TBBS_BUTTON, numero < 0 ? 0 : numero);
    if (barre->m_bFloating) barre->LayoutPalette();
    bulles()[commande] = bulle ? bulle : "";
    manager->AutoriserEntree(commande, TRUE);
}

void creerBarre(MonitorCell bitmap, BOOL bas) {
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    CPaletteManager* manager = gestionnaire();
    if (!cadre || !manager || !cadre->GetSafeHwnd()) return;
    if (manager->CreerBarreOutils(cadre, "", 0, bas)) bandes()[bas ? kBarreBas : kBarreHaut] = Bande{UINT(mot(bitmap)), 0};
}
} // namespace

LPCSTR actions::BulleCommande(UINT commande) {
    auto trouvee = bulles().find(commande);
    return trouvee == bulles().end() ? nullptr : trouvee->second.c_str();
}

void actions::OublierBarres() {
    bandes().clear();
    bulles().clear();
}

ActionStatus* actions::CreerPalette(MonitorCell numero, MonitorCell titre, MonitorCell bitmap, MonitorCell colonnes,
                                    MonitorCell redimensionnable) {
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    CPaletteManager* manager = gestionnaire();
    if (!cadre || !manager || !cadre->GetSafeHwnd()) return ActionReussie();
    CString texteTitre;
    texteTitre.LoadString(UINT(mot(titre)));
    int n = int(mot(numero));
    if (manager->CreerPalette(cadre, texteTitre, 0, n, int(mot(colonnes)), mot(redimensionnable) != 0))
        bandes()[n] = Bande{UINT(mot(bitmap)), 0};
    return ActionReussie();
}

ActionStatus* actions::CreerBarreOutils(MonitorCell bitmap) {
    creerBarre(bitmap, FALSE);
    return ActionReussie();
}

ActionStatus* actions::CreerBarreOutilsEnBas(MonitorCell bitmap) {
    creerBarre(bitmap, TRUE);
    return ActionReussie();
}

ActionStatus* actions::CreerBoutonPalette(MonitorCell bulle, MonitorCell palette, MonitorCell commande) {
    CPaletteManager* manager = gestionnaire();
    int n = int(mot(palette));
    if (manager) ajouterBouton(manager->GetPalette(n), n, texte(bulle), UINT(mot(commande)));
    return ActionReussie();
}

ActionStatus* actions::CreerBoutonOutil(MonitorCell bulle, MonitorCell commande) {
    if (CPaletteManager* manager = gestionnaire())
        ajouterBouton(manager->GetBarreOutils(), kBarreHaut, texte(bulle), UINT(mot(commande)));
    return ActionReussie();
}

ActionStatus* actions::CreerBoutonOutilEnBas(MonitorCell bulle, MonitorCell commande) {
    if (CPaletteManager* manager = gestionnaire())
        ajouterBouton(manager->GetBarreOutilsEnBas(), kBarreBas, texte(bulle), UINT(mot(commande)));
    return ActionReussie();
}

ActionStatus* actions::AjouterSeparateurPalette(MonitorCell palette) {
    if (CPaletteManager* manager = gestionnaire()) manager->AjouterSeparateurPalette(int(mot(palette)));
    return ActionReussie();
}

ActionStatus* actions::AjouterSeparateurOutil() {
    if (CPaletteManager* manager = gestionnaire()) manager->AjouterSeparateurOutil();
    return ActionReussie();
}

ActionStatus* actions::AjouterSeparateurOutilEnBas() {
    if (CPaletteManager* manager = gestionnaire()) manager->AjouterSeparateurOutilEnBas();
    return ActionReussie();
}

ActionStatus* actions::SetNbColonnes(MonitorCell, MonitorCell) {
    return ActionReussie();
}

ActionStatus* actions::GetBoutonCourant(MonitorCell commande) {
    CPaletteManager* manager = gestionnaire();
    if (manager && commande) *reinterpret_cast<WORD*>(commande) = WORD(manager->GetBoutonCourant());
    return ActionReussie();
}

ActionStatus* actions::SetBoutonCourant(MonitorCell commande) {
    if (CPaletteManager* manager = gestionnaire()) manager->SetBoutonCourant(UINT(mot(commande)));
    return ActionReussie();
}

ActionStatus* actions::AutoriserEntree(MonitorCell commande, MonitorCell autoriser) {
    CPaletteManager* manager = gestionnaire();
    if (manager && commande && autoriser) manager->AutoriserEntree(UINT(mot(commande)), mot(autoriser));
    return ActionReussie();
}

ActionStatus* actions::CheckEntree(MonitorCell commande, MonitorCell cocher) {
    CPaletteManager* manager = gestionnaire();
    if (manager && commande && cocher) manager->CheckEntree(UINT(mot(commande)), mot(cocher));
    return ActionReussie();
}

ActionStatus* actions::AfficherPalettes(MonitorCell afficher, MonitorCell memoriser) {
    if (CPaletteManager* manager = gestionnaire()) manager->AfficherPalettes(mot(afficher), mot(memoriser));
    return ActionReussie();
}

ActionStatus* actions::AfficherPalette(MonitorCell palette, MonitorCell afficher) {
    if (CPaletteManager* manager = gestionnaire()) manager->AfficherPalette(int(mot(palette)), mot(afficher));
    return ActionReussie();
}

ActionStatus* actions::AfficherBarreOutils(MonitorCell afficher) {
    if (CPaletteManager* manager = gestionnaire()) manager->AfficherBarreOutils(mot(afficher), FALSE);
    return ActionReussie();
}

ActionStatus* actions::AfficherBarreOutilsEnBas(MonitorCell afficher) {
    if (CPaletteManager* manager = gestionnaire()) manager->AfficherBarreOutils(mot(afficher), TRUE);
    return ActionReussie();
}

ActionStatus* actions::PositionnerPalettes(MonitorCell coin, MonitorCell automatique) {
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    if (!cadre) return ActionReussie();
    cadre->m_nPaletteCorner = int(mot(coin));
    cadre->m_bArrangePalettes = mot(automatique);
    if (cadre->GetSafeHwnd() && cadre->GetPaletteManager())
        cadre->GetPaletteManager()->PositionnerPalettes(cadre, int(mot(coin)), FALSE);
    return ActionReussie();
}

ActionStatus* actions::PositionnerMenuPalettes(MonitorCell position, MonitorCell, MonitorCell premiere) {
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    if (!premiere || !cadre || !cadre->GetSafeHwnd()) return ActionReussie();
    cadre->PositionnerMenuPalettes(::GetMenu(cadre->GetSafeHwnd()), int(mot(position)), UINT(mot(premiere)));
    return ActionReussie();
}

ActionStatus* actions::SetInfoPalette(MonitorCell palette, MonitorCell actif) {
    if (CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal()) cadre->SetInfoPalette(int(mot(palette)), mot(actif));
    return ActionReussie();
}

ActionStatus* actions::SetInfoOutils(MonitorCell actif) {
    if (CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal()) cadre->SetInfoOutils(mot(actif));
    return ActionReussie();
}

ActionStatus* actions::SetBitmapBarreEtat(MonitorCell nom) {
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    if (cadre && cadre->GetSafeHwnd())
        if (auto* barre = dynamic_cast<CBaoStatusBar*>(cadre->GetMessageBar())) barre->SetBitmap(texte(nom));
    return ActionReussie();
}

ActionStatus* actions::SetBitmapMDI(MonitorCell nom) {
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    if (cadre && cadre->m_hWndMDIClient)
        if (auto* client = dynamic_cast<CBaoMdi*>(CWnd::FromHandlePermanent(cadre->m_hWndMDIClient)))
            client->SetBitmap(texte(nom));
    return ActionReussie();
}
