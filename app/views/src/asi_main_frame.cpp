// The AS-i main frame: its window class, its named functions, the command rules of the
// integrated mode and of the second quotation program, and its bars' state in the profile.
#include "views/asi_main_frame.h"
#include "views/asi_app.h"
#include "views/topology_palettes.h"
#include "views/welcome_dialog.h"

#include "framework/split_frame.h"
#include "framework/working_view.h"
#include "network/consumption_view.h"
#include "network/network_host.h"
#include "network/topology_functions.h"

#include "bpres_ids.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CAsiMainFrame, CMainFrame)

namespace {
// The view commands of the grammar's menus (its identifiers header): zoom box, 100 % and
// the previous view, which act on a project's drawing; the project's pages and the maker's
// products, which the tool bar offers before a project is open too.
constexpr UINT kCommandeZoomBoite = 32801, kCommandeEspacePrecedent = 32803;
constexpr UINT kCommandePremierePage = 32810, kCommandeDernierePage = 32814, kCommandeProduits = 32820;
}  // namespace

BEGIN_MESSAGE_MAP(CAsiMainFrame, CMainFrame)
    ON_WM_CREATE()
    ON_UPDATE_COMMAND_UI(ID_FILE_NEW, OnUpdateFileNew)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateFileOpen)
    ON_UPDATE_COMMAND_UI_RANGE(kCommandeZoomBoite, kCommandeEspacePrecedent, OnUpdateAvecDocument)
    ON_UPDATE_COMMAND_UI_RANGE(kCommandePremierePage, kCommandeDernierePage, OnUpdateAvecDocument)
    ON_UPDATE_COMMAND_UI(kCommandeProduits, OnUpdateAvecDocument)
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
    ON_COMMAND(IDM_OPTIONS, OnPreferences)
    ON_COMMAND(ID_PALETTE_TOPOLOGIE, OnPaletteTopologie)
    ON_UPDATE_COMMAND_UI(ID_PALETTE_TOPOLOGIE, OnUpdatePaletteTopologie)
END_MESSAGE_MAP()

namespace {

// Logical pages of the working view the switches show.
enum : int { kPageMontage = 2, kPageConso = 4, kPageSysteme = 5 };

CWorkingView* vueTravailActive() {
    auto* cadre = dynamic_cast<CSplitFrame*>(GetParentOrActiveFrame(nullptr));
    return cadre ? cadre->GetWorkingView() : nullptr;
}

ActionStatus* accueil(MonitorCell choix) {
    CAsiAccueil dialogue;
    LONG code = LONG(dialogue.DoModal());
    if (choix) *reinterpret_cast<LONG*>(choix) = code;
    return ActionReussie();
}

// The store's topology-placement state, through the network host (the program's host
// reaches the active project frame's store).
ActionStatus* magasinTopoActive(MonitorCell etat) {
    if (etat) network::Host().SetTopoActive(*reinterpret_cast<const BYTE*>(etat) != 0);
    return ActionReussie();
}

ActionStatus* exporterConso(MonitorCell chemin) {
    if (CAsiConsoView* conso = views::PageConsoActive()) conso->ExporterConso(reinterpret_cast<LPCTSTR>(chemin));
    return ActionReussie();
}

// Shows a page without remembering the one shown before.
ActionStatus* montrerPage(int page) {
    if (CWorkingView* vue = vueTravailActive()) vue->SelectTab(page, FALSE, FALSE);
    return ActionReussie();
}
// The grammar passes the montage switch a second word, which plays no part.
ActionStatus* modeMontage(MonitorCell, MonitorCell) { return montrerPage(kPageMontage); }
ActionStatus* modeConso(MonitorCell) { return montrerPage(kPageConso); }
ActionStatus* modeSysteme(MonitorCell) { return montrerPage(kPageSysteme); }

const NamedFunction kNoms[] = {
    {"AsiAcceuil", AsNamedFunction<1>(accueil), 1},
    {"AsiSetMagTopoActive", AsNamedFunction<1>(magasinTopoActive), 1},
    {"AsiExportCons", AsNamedFunction<1>(exporterConso), 1},
    {"AsiSwitchModeMontage", AsNamedFunction<2>(modeMontage), 2},
    {"AsiSwitchModeConso", AsNamedFunction<1>(modeConso), 1},
    {"AsiSwitchModeSysteme", AsNamedFunction<1>(modeSysteme), 1},
};

}  // namespace

const NameTable& views::AsiMainFrameNames() {
    static const NameTable table{kNoms, std::size(kNoms)};
    return table;
}

CAsiConsoView* views::PageConsoActive() {
    CWorkingView* vue = vueTravailActive();
    return vue ? dynamic_cast<CAsiConsoView*>(vue->GetView(kPageConso)) : nullptr;
}

CFrameWnd* GetParentOrActiveFrame(CWnd* pWnd) {
    if (pWnd) return pWnd->GetParentFrame();
    auto* principal = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    return principal ? principal->MDIGetActive() : nullptr;
}

CAsiMainFrame::CAsiMainFrame() : m_bAvertissement(FALSE) {}

CAsiMainFrame::~CAsiMainFrame() = default;

FARPROC CAsiMainFrame::GetFunctionByName(LPCSTR lpszNom) {
    if (!lpszNom) return nullptr;
    if (FARPROC fonction = FindNamedFunction(views::AsiMainFrameNames(), lpszNom)) return fonction;
    if (FARPROC fonction = GetAsiFolioFunctionByName(lpszNom)) return fonction;
    if (FARPROC fonction = CAsiApp::GetFunctionByName(lpszNom)) return fonction;
    return CMainFrame::GetAction(lpszNom);
}

FARPROC CAsiMainFrame::GetAction(LPCSTR lpszNom) {
    return GetFunctionByName(lpszNom);
}

BOOL CAsiMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = CAsiApp::kClasseFenetre;
    return CMainFrame::PreCreateWindow(cs);
}

int CAsiMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return CMainFrame::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CAsiMainFrame::OnPreferences() { m_feuilleOptions.DoModal(); }

void CAsiMainFrame::OnUpdateFileNew(CCmdUI* pCmdUI) {
    CAsiApp* app = GetAsiApp();
    pCmdUI->Enable(!(app && app->EstModeIntegre()));
}

void CAsiMainFrame::OnUpdateFileOpen(CCmdUI* pCmdUI) {
    OnUpdateFileNew(pCmdUI);
}

// The grammar makes the tool bar after the frame and shows the frame once the bars are
// made: the bars take the state the user left them in when the frame is first shown.
void CAsiMainFrame::OnShowWindow(BOOL bShow, UINT nStatus) {
    CMainFrame::OnShowWindow(bShow, nStatus);
    if (bShow && !m_bEtatBarresLu) {
        m_bEtatBarresLu = TRUE;
        LoadBarState(kEtatBarres);
    }
    CAsiApp* app = GetAsiApp();
    if (CAsiApp::GetSwiftquoteMode() != 1 || !app || !app->GetOptionB()) return;
    if (CMenu* menu = GetMenu()) menu->EnableMenuItem(IDM_TRANSFERT_DEVIS, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
}

// The bars are still there when the frame goes. A print preview hides them for its own
// time only: its state is not the user's, so nothing is written then; nor before the
// state was read (a frame never shown).
void CAsiMainFrame::OnDestroy() {
    if (m_bEtatBarresLu && m_lpfnCloseProc == nullptr) SaveBarState(kEtatBarres);
    CMainFrame::OnDestroy();
}

void CAsiMainFrame::OnPaletteTopologie() { views::BasculerPaletteTopologie(); }

void CAsiMainFrame::OnUpdatePaletteTopologie(CCmdUI* pCmdUI) { pCmdUI->SetCheck(views::PaletteTopologieVisible()); }
