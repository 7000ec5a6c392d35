// The tool hooks the engine calls around every interactive tool, and the actions that move
// the engine between views, refresh its feedback, clip the cursor, draw a box and read the
// coordinates of the last event.
#include "monitor_actions_common.h"

#include "framework/monitor_actions.h"
#include "framework/trace.h"

using namespace actions;

namespace {
CBaoViewMoniteur* vueDuMoniteur() {
    HWND fenetre = MO_GetHwnd();
    return fenetre ? dynamic_cast<CBaoViewMoniteur*>(CWnd::FromHandlePermanent(fenetre)) : nullptr;
}
} // namespace

void actions::activerOutil() {
    CBaoViewMoniteur* vue = vueMoniteurActive();
    if (!vue) {
        MO_SetHwnd(NULL);
        return;
    }
    ContexteVue contexte(vue);
    MO_InitialiseOutil(vue->GetSafeHwnd(), contexte.hdc(), vue->m_ptCourant.x, vue->m_ptCourant.y);
    if (MO_GetClipRectModifie()) {
        POINT courant = MO_GetPointCourant();
        vue->m_bCurseurBloque = 1;
        vue->BloquerCurseur(contexte.dc(), MO_GetClipRect());
        MO_SetClipRectModifie(0);
        vue->m_ptCourant = courant;
    }
    vue->RafraichirCurseur();
}

void actions::desactiverOutil() {
    if (CBaoViewMoniteur* vue = vueDuMoniteur()) {
        ContexteVue contexte(vue);
        MO_TermineOutil(contexte.hdc());
    }
}

void actions::rejouerClicEnAttente(CBaoViewMoniteur* vue) {
    if (!vue || !vue->m_bEngage || *BaoGetX1() == 0) return;
    WPARAM touches = WPARAM(LOWORD(*BaoGetY1()));
    LPARAM point = MAKELPARAM(WORD(*BaoGetX2()), WORD(*BaoGetY2()));
    vue->PostMessage(WM_MOUSEMOVE, touches, point);
    vue->PostMessage(WM_LBUTTONDOWN, touches, point);
    *BaoGetX1() = 0;
}

ActionStatus* actions::ActiveOutil() {
    activerOutil();
    return ActionReussie();
}

ActionStatus* actions::DesactiveOutil() {
    desactiverOutil();
    return ActionReussie();
}

ActionStatus* actions::SauvegardeOutil() {
    if (CBaoViewMoniteur* vue = vueMoniteurActive()) {
        ContexteVue contexte(vue);
        MO_EffaceCurseurUtilisateur(contexte.hdc());
    }
    return ActionReussie();
}

ActionStatus* actions::RestaureOutil() {
    if (CBaoViewMoniteur* vue = vueMoniteurActive()) {
        ContexteVue contexte(vue);
        vue->m_bCurseurUtilisateur = 0;
        vue->RafraichirCurseur();
    }
    return ActionReussie();
}

ActionStatus* actions::AfficheBarreEtat(MonitorCell texteBarre) {
    if (CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal())
        if (cadre->GetSafeHwnd()) cadre->SendMessage(WM_SETMESSAGESTRING, 0, texteBarre);
    return ActionReussie();
}

ActionStatus* actions::ActivationVue() {
    CBaoViewMoniteur* vue = vueMoniteurActive();
    if (!vue) return ActionReussie();
    if (HWND ancienne = MO_GetHwnd()) {
        if (CWnd* fenetre = CWnd::FromHandle(ancienne)) {
            ContexteVue contexte(fenetre);
            MO_Rafraichit(contexte.hdc());
        }
    }
    MO_SetHwnd(vue->GetSafeHwnd());
    vue->m_bCurseurUtilisateur = 0;
    {
        ContexteVue contexte(vue);
        MO_Rafraichit(contexte.hdc());
    }
    rejouerClicEnAttente(vue);
    return ActionReussie();
}

// The code is still the application's last delivered one: the engine took it without
// asking for the next.
ActionStatus* actions::EvenementIgnore() {
    CBaoWinAppMoniteur* app = GetMonitorApp();
    framework::Trace("???\tevenement %ld ignore\n", app ? long(app->GetCodeEvenement()) : 0L);
    return ActionReussie();
}

ActionStatus* actions::ActivationDoc() {
    if (CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal()) {
        if (cadre->GetSafeHwnd() && ::OpenClipboard(cadre->GetSafeHwnd())) {
            cadre->m_bPressePapiers = cadre->EstPressePapiersPlein();
            ::CloseClipboard();
        }
    }
    if (CWinApp* app = AfxGetApp()) app->OnIdle(0);
    if (CBaoViewMoniteur* vue = vueMoniteurActive()) {
        desactiverOutil();
        if (CBaoDocumentMoniteur* document = vue->GetDocumentMoniteur())
            if (GetMonitorDocumentHooks().activate) GetMonitorDocumentHooks().activate(document->GetHandle());
        activerOutil();
        rejouerClicEnAttente(vue);
    }
    return ActionReussie();
}

ActionStatus* actions::MajOutil() {
    CBaoViewMoniteur* vue = vueMoniteurActive();
    if (MO_GetHwnd() && vue) {
        ContexteVue contexte(vue);
        POINT courant = MO_GetPointCourant();
        MO_MouseMove(contexte.hdc(), courant.x, courant.y, MO_EtatControle());
    }
    return ActionReussie();
}

ActionStatus* actions::ClipCurseur(MonitorCell on) {
    BOOL bloquer = mot(on) != 0;
    CBaoViewMoniteur* vue = vueMoniteurActive();
    if (!vue) {
        if (!bloquer) ::ClipCursor(NULL);
        return ActionReussie();
    }
    RECT travail{0, 0, 0, 0};
    if (CBaoDocumentMoniteur* document = vue->GetDocumentMoniteur()) document->GetRectTravail(&travail);
    ContexteVue contexte(vue);
    vue->BloquerCurseur(contexte.dc(), travail);
    if (!bloquer) {
        ::ClipCursor(NULL);
        vue->m_bCurseurBloque = 0;
    } else {
        POINT p = vue->m_ptCourant;
        contexte.dc()->LPtoDP(&p);
        vue->PostMessage(WM_MOUSEMOVE, WPARAM(LOWORD(MO_EtatControle())), MAKELPARAM(WORD(p.x), WORD(p.y)));
    }
    return ActionReussie();
}

ActionStatus* actions::BoiteDynamique(MonitorCell hdc) {
    HDC dc = reinterpret_cast<HDC>(hdc);
    if (dc) {
        POINT enfonce = MO_GetPointEnfonce(), courant = MO_GetPointCourant();
        HPEN stylo = ::CreatePen(PS_DOT, 1, RGB(128, 128, 128));
        HGDIOBJ ancienStylo = ::SelectObject(dc, stylo);
        HGDIOBJ ancienneBrosse = ::SelectObject(dc, ::GetStockObject(HOLLOW_BRUSH));
        ::Rectangle(dc, enfonce.x, enfonce.y, courant.x, courant.y);
        ::SelectObject(dc, ancienneBrosse);
        ::SelectObject(dc, ancienStylo);
        ::DeleteObject(stylo);
    }
    return ActionReussie();
}

ActionStatus* actions::GetCoordPoint(MonitorCell x, MonitorCell y) {
    if (LONG* px = entier(x)) *px = *BaoGetX1();
    if (LONG* py = entier(y)) *py = *BaoGetY1();
    return ActionReussie();
}

ActionStatus* actions::GetCoordBoite(MonitorCell a, MonitorCell b, MonitorCell c, MonitorCell d) {
    if (LONG* p = entier(a)) *p = *BaoGetX1();
    if (LONG* p = entier(b)) *p = *BaoGetY1();
    if (LONG* p = entier(c)) *p = *BaoGetX2();
    if (LONG* p = entier(d)) *p = *BaoGetY2();
    return ActionReussie();
}
