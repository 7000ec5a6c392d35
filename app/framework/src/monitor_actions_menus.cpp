// Menus built by the grammar from menu resources that serve as dictionaries of texts: each
// resource's first popup gives a submenu's title and the texts of its commands by id.
#include "monitor_actions_common.h"

#include "framework/monitor_actions.h"

using namespace actions;

namespace {
constexpr int kTexteMax = 128;

HMENU depiler(CPtrArray& pile) {
    INT_PTR dernier = pile.GetSize() - 1;
    HMENU menu = static_cast<HMENU>(pile[dernier]);
    pile.RemoveAt(dernier);
    return menu;
}

ActionStatus* commencer() {
    if (CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal()) {
        cadre->m_hMenuPopup = ::CreateMenu();
        cadre->m_astrTitres.RemoveAll();
        cadre->m_apMenusSource.RemoveAll();
        cadre->m_apMenusPopup.RemoveAll();
        cadre->m_abTitrePousse.RemoveAll();
    }
    return ActionReussie();
}
} // namespace

ActionStatus* actions::InitMenuAvecDoc() { return commencer(); }
ActionStatus* actions::InitMenuSansDoc() { return commencer(); }

ActionStatus* actions::DebutSousMenu(MonitorCell id) {
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    if (!id || !cadre) return ActionReussie();
    HMENU charge = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(mot(id)));
    if (!charge) return ActionReussie();
    char titre[kTexteMax + 1] = "";
    BOOL titrePousse = ::GetMenuString(charge, 0, titre, kTexteMax, MF_BYPOSITION) > 0;
    if (titrePousse) {
        cadre->m_astrTitres.Add(cadre->m_strTitreMenu);
        cadre->m_strTitreMenu = titre;
    }
    cadre->m_abTitrePousse.Add(BYTE(titrePousse));
    cadre->m_apMenusSource.Add(cadre->m_hMenuSource);
    cadre->m_apMenusPopup.Add(cadre->m_hMenuPopup);
    cadre->m_hMenuSource = charge;
    cadre->m_hMenuPopup = ::CreateMenu();
    return ActionReussie();
}

ActionStatus* actions::AjouterElementMenu(MonitorCell commande) {
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    if (!commande || !cadre || !cadre->m_hMenuSource) return ActionReussie();
    HMENU source = ::GetSubMenu(cadre->m_hMenuSource, 0);
    UINT id = UINT(mot(commande));
    char texteElement[kTexteMax + 1] = "";
    if (source && cadre->m_hMenuPopup && ::GetMenuString(source, id, texteElement, kTexteMax, MF_BYCOMMAND) > 0)
        ::AppendMenu(cadre->m_hMenuPopup, MF_STRING, id, texteElement);
    return ActionReussie();
}

ActionStatus* actions::AjouterSeparateurMenu() {
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    if (cadre && cadre->m_hMenuPopup) ::AppendMenu(cadre->m_hMenuPopup, MF_SEPARATOR, 0, NULL);
    return ActionReussie();
}

ActionStatus* actions::FinSousMenu() {
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    // Without an open submenu the popup would be appended to itself.
    if (!cadre || cadre->m_apMenusPopup.GetSize() == 0) return ActionReussie();
    HMENU fini = cadre->m_hMenuPopup;
    cadre->m_hMenuPopup = depiler(cadre->m_apMenusPopup);
    if (cadre->m_hMenuPopup)
        ::AppendMenu(cadre->m_hMenuPopup, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(fini), cadre->m_strTitreMenu);
    if (cadre->m_hMenuSource) ::DestroyMenu(cadre->m_hMenuSource);
    cadre->m_hMenuSource = nullptr;
    BOOL titrePousse = FALSE;
    if (cadre->m_abTitrePousse.GetSize() > 0) {
        INT_PTR dernier = cadre->m_abTitrePousse.GetSize() - 1;
        titrePousse = cadre->m_abTitrePousse[dernier];
        cadre->m_abTitrePousse.RemoveAt(dernier);
    }
    if (cadre->m_apMenusSource.GetSize() > 0) {
        cadre->m_hMenuSource = depiler(cadre->m_apMenusSource);
        // A source without a title pushed none: the enclosing title stays.
        if (titrePousse && cadre->m_astrTitres.GetSize() > 0) {
            INT_PTR dernier = cadre->m_astrTitres.GetSize() - 1;
            cadre->m_strTitreMenu = cadre->m_astrTitres[dernier];
            cadre->m_astrTitres.RemoveAt(dernier);
        }
    }
    return ActionReussie();
}

ActionStatus* actions::FinMenuAvecDoc() { return ActionReussie(); }

ActionStatus* actions::FinMenuSansDoc() {
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    if (!cadre) return ActionReussie();
    HMENU racine = cadre->m_apMenusPopup.GetSize() == 0 ? cadre->m_hMenuPopup : static_cast<HMENU>(cadre->m_apMenusPopup[0]);
    cadre->m_hMenuDefault = racine;
    if (cadre->GetSafeHwnd()) {
        ::SetMenu(cadre->GetSafeHwnd(), racine);
        cadre->DrawMenuBar();
    }
    return ActionReussie();
}
