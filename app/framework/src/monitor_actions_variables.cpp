// Engine variables and the grammar's arrays, and the lookups every action shares.
#include "monitor_actions_common.h"

#include "framework/monitor_actions.h"

#include "afxcoll.h"

#include <new>

using namespace actions;

// Lookups.

CBaoMDIFrameWndMoniteur* actions::cadrePrincipal() {
    return GetMonitorFrame();
}

CView* actions::vueActive() {
    CBaoMDIFrameWndMoniteur* cadre = cadrePrincipal();
    if (!cadre || !cadre->GetSafeHwnd()) return nullptr;
    CMDIChildWnd* enfant = cadre->MDIGetActive();
    return enfant ? enfant->GetActiveView() : nullptr;
}

CBaoViewMoniteur* actions::vueMoniteurActive() {
    return dynamic_cast<CBaoViewMoniteur*>(vueActive());
}

CDocument* actions::documentActif() {
    CView* vue = vueActive();
    if (!vue) return nullptr;
    if (auto* moniteur = dynamic_cast<CBaoViewMoniteur*>(vue)) return moniteur->GetDocumentMoniteur();
    return vue->GetDocument();
}

CBaoDocumentMoniteur* actions::documentMoniteurActif() {
    return dynamic_cast<CBaoDocumentMoniteur*>(documentActif());
}

actions::ContexteVue::ContexteVue(CWnd* fenetre) : m_dc(fenetre) {
    if (auto* vue = dynamic_cast<CView*>(fenetre)) vue->OnPrepareDC(&m_dc);
}

// Engine variables.

namespace {
ActionStatus* creer(LONG type, LONG taille) {
    return ActionValeur(reinterpret_cast<MonitorCell>(MO_CreerVariable(type, taille)));
}

template <class Tableau>
ActionStatus* creerTableau() {
    Tableau* tableau = new (std::nothrow) Tableau;
    return ActionValeur(reinterpret_cast<MonitorCell>(tableau));
}

template <class Tableau>
ActionStatus* viderTableau(MonitorCell tableau) {
    if (tableau) reinterpret_cast<Tableau*>(tableau)->RemoveAll();
    return ActionReussie();
}

template <class Tableau>
ActionStatus* detruireTableau(MonitorCell tableau) {
    delete reinterpret_cast<Tableau*>(tableau);
    return ActionReussie();
}
} // namespace

ActionStatus* actions::CreerVariableVoid(MonitorCell taille) { return creer(15, mot(taille)); }
ActionStatus* actions::CreerVariableStr(MonitorCell taille) { return creer(0, mot(taille)); }
ActionStatus* actions::CreerVariableByte() { return creer(1, 0); }
ActionStatus* actions::CreerVariableShort() { return creer(2, 0); }
ActionStatus* actions::CreerVariableInt() { return creer(4, 0); }
ActionStatus* actions::CreerVariableLong() { return creer(4, 0); }
ActionStatus* actions::CreerVariableDouble() { return creer(8, 0); }

ActionStatus* actions::CopierVariableVoid(MonitorCell destination, MonitorCell source, MonitorCell nombre) {
    if (!nombre) return ActionEchouee();
    return ActionResultat(MO_CopierVariable(reinterpret_cast<void*>(destination), reinterpret_cast<const void*>(source),
                                            mot(nombre)) != 0);
}

ActionStatus* actions::ComparerVariableVoid(MonitorCell premiere, MonitorCell seconde, MonitorCell nombre) {
    if (!nombre) return ActionEchouee();
    return ActionResultat(MO_ComparerVariable(reinterpret_cast<const void*>(premiere),
                                              reinterpret_cast<const void*>(seconde), mot(nombre)) != 0);
}

ActionStatus* actions::CopierVariableEx(MonitorCell destination, MonitorCell source) {
    return ActionResultat(
        MO_CopierVariable(reinterpret_cast<void*>(destination), reinterpret_cast<const void*>(source), 0) != 0);
}

ActionStatus* actions::ComparerVariableEx(MonitorCell premiere, MonitorCell seconde) {
    return ActionResultat(
        MO_ComparerVariable(reinterpret_cast<const void*>(premiere), reinterpret_cast<const void*>(seconde), 0) != 0);
}

ActionStatus* actions::DetruireVariable(MonitorCell variable) {
    return ActionResultat(MO_DetruireVariable(reinterpret_cast<void*>(variable)) != 0);
}

ActionStatus* actions::CreerTabWord() { return creerTableau<CWordArray>(); }
ActionStatus* actions::CreerTabDWord() { return creerTableau<CDWordArray>(); }
ActionStatus* actions::CreerTabString() { return creerTableau<CStringArray>(); }
ActionStatus* actions::InitTabWord(MonitorCell tableau) { return viderTableau<CWordArray>(tableau); }
ActionStatus* actions::InitTabDWord(MonitorCell tableau) { return viderTableau<CDWordArray>(tableau); }
ActionStatus* actions::InitTabString(MonitorCell tableau) { return viderTableau<CStringArray>(tableau); }
ActionStatus* actions::DetruireTabWord(MonitorCell tableau) { return detruireTableau<CWordArray>(tableau); }
ActionStatus* actions::DetruireTabDWord(MonitorCell tableau) { return detruireTableau<CDWordArray>(tableau); }
ActionStatus* actions::DetruireTabString(MonitorCell tableau) { return detruireTableau<CStringArray>(tableau); }
