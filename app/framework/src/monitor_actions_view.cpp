// The zoom actions of the active monitor view and the grid and axes settings of the active
// monitor document.
#include "monitor_actions_common.h"

#include "framework/monitor_actions.h"

#include <utility>

using namespace actions;

namespace {
void repeindre(CBaoViewMoniteur* vue) {
    vue->Invalidate(TRUE);
    vue->UpdateWindow();
}
} // namespace

ActionStatus* actions::Zoom(MonitorCell x1, MonitorCell y1, MonitorCell x2, MonitorCell y2) {
    CBaoViewMoniteur* vue = vueMoniteurActive();
    LONG *px1 = entier(x1), *py1 = entier(y1), *px2 = entier(x2), *py2 = entier(y2);
    if (!vue || !px1 || !py1 || !px2 || !py2) return ActionReussie();
    // The grammar's variables keep the normalised corners.
    if (*px2 < *px1) std::swap(*px1, *px2);
    if (*py1 < *py2) std::swap(*py1, *py2);
    LONG cx = *px2 - *px1, cy = *py2 - *py1;
    {
        ContexteVue contexte(vue);
        MO_Rafraichit(contexte.hdc());
    }
    if (vue->Zoom(*px1, *py1, cx, cy)) repeindre(vue);
    return ActionReussie();
}

ActionStatus* actions::CentPourCent() {
    CBaoViewMoniteur* vue = vueMoniteurActive();
    if (vue && vue->CentPourCent()) repeindre(vue);
    return ActionReussie();
}

ActionStatus* actions::IsCentPourCent() {
    CBaoViewMoniteur* vue = vueMoniteurActive();
    return ActionResultat(vue && vue->IsCentPourCent());
}

ActionStatus* actions::EspacePrecedent() {
    CBaoViewMoniteur* vue = vueMoniteurActive();
    return ActionResultat(vue && vue->EspacePrecedent());
}

ActionStatus* actions::EspacePrecedentPresent() {
    CBaoViewMoniteur* vue = vueMoniteurActive();
    return ActionResultat(vue && vue->EspacePrecedentPresent());
}

ActionStatus* actions::AjusterFenetre() {
    CBaoViewMoniteur* vue = vueMoniteurActive();
    if (vue && vue->IsCentPourCent()) {
        SIZE taille{0, 0};
        vue->AjusterFenetre(&taille);
    }
    return ActionReussie();
}

ActionStatus* actions::GetPixelSize(MonitorCell pixels, MonitorCell logique) {
    if (CBaoViewMoniteur* vue = vueMoniteurActive())
        vue->GetPixelSize(reinterpret_cast<const short*>(pixels), reinterpret_cast<short*>(logique));
    return ActionReussie();
}

ActionStatus* actions::SetAutoScroll(MonitorCell valeur) {
    CBaoViewMoniteur::SetAutoScroll(reinterpret_cast<const WORD*>(valeur));
    return ActionReussie();
}

ActionStatus* actions::SetGrille(MonitorCell gx, MonitorCell gy) {
    CBaoDocumentMoniteur* document = documentMoniteurActif();
    if (document && entier(gx) && entier(gy)) document->SetPasGrille(*entier(gx), *entier(gy));
    return ActionReussie();
}

ActionStatus* actions::GetGrille(MonitorCell gx, MonitorCell gy) {
    if (CBaoDocumentMoniteur* document = documentMoniteurActif()) {
        if (entier(gx)) *entier(gx) = document->GetPasGrilleX();
        if (entier(gy)) *entier(gy) = document->GetPasGrilleY();
    }
    return ActionReussie();
}

ActionStatus* actions::SetAxesVisibles(MonitorCell f) {
    if (CBaoDocumentMoniteur* document = documentMoniteurActif()) document->SetAxesVisibles(mot(f));
    return ActionReussie();
}

ActionStatus* actions::GetAxesVisibles() {
    CBaoDocumentMoniteur* document = documentMoniteurActif();
    return ActionResultat(document && document->GetAxesVisibles());
}

ActionStatus* actions::SetGrilleVisible(MonitorCell f) {
    if (CBaoDocumentMoniteur* document = documentMoniteurActif()) document->SetGrilleVisible(mot(f));
    return ActionReussie();
}

ActionStatus* actions::GetGrilleVisible() {
    CBaoDocumentMoniteur* document = documentMoniteurActif();
    return ActionResultat(document && document->GetGrilleVisible());
}

ActionStatus* actions::SetGrilleDessous(MonitorCell f) {
    if (CBaoDocumentMoniteur* document = documentMoniteurActif()) document->SetGrilleDessous(mot(f));
    return ActionReussie();
}

ActionStatus* actions::GetGrilleDessous() {
    CBaoDocumentMoniteur* document = documentMoniteurActif();
    return ActionResultat(document && document->GetGrilleDessous());
}
