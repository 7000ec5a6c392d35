// The monitor main frame and document frame: commands nobody handles become engine
// events, activations and closing are announced, the monitor's names are answered.
#include "framework/monitor_document.h"

#include "framework/monitor_app.h"
#include "framework/monitor_view.h"
#include "framework/split_frame.h"

IMPLEMENT_DYNCREATE(CBaoMDIFrameWndMoniteur, CBaoMDIFrameWnd)
IMPLEMENT_DYNCREATE(CBaoMDIChildWndMoniteur, CBaoMDIChildWnd)

namespace {
CBaoMDIFrameWndMoniteur* monitorFrame = nullptr;
CDocument* lastAnnounced = nullptr;
} // namespace

CBaoMDIFrameWndMoniteur* GetMonitorFrame() {
    return monitorFrame;
}

void OublierDernierDocumentAnnonce() {
    lastAnnounced = nullptr;
}

void DocumentMoniteurDetruit(CDocument* pDocument) {
    // A later document at the same address is another document.
    if (lastAnnounced == pDocument) lastAnnounced = nullptr;
}

extern "C" FARPROC BaoGetFonctionParNom(LPCSTR name) {
    CWinApp* app = AfxGetApp();
    auto* frame = app ? dynamic_cast<CBaoMDIFrameWndMoniteur*>(app->m_pMainWnd) : nullptr;
    return frame ? frame->GetAction(name) : nullptr;
}

BEGIN_MESSAGE_MAP(CBaoMDIFrameWndMoniteur, CBaoMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_ACTIVATEAPP()
    ON_COMMAND_EX_RANGE(ID_WINDOW_NEW, ID_WINDOW_TILE_HORZ, OnCommandeFenetre)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_CLOSE, OnUpdateAvecDocument)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateAvecDocument)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateAvecDocument)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateAvecDocument)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateAvecDocument)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateAvecDocument)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateAvecDocument)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_NEW, ID_WINDOW_TILE_HORZ, OnUpdateAvecDocument)
END_MESSAGE_MAP()

CBaoMDIFrameWndMoniteur::CBaoMDIFrameWndMoniteur()
    : m_hWndClipboardSuivant(nullptr), m_bPressePapiers(FALSE), m_hMenuSource(nullptr), m_hMenuPopup(nullptr) {
    monitorFrame = this;
}

CBaoMDIFrameWndMoniteur::~CBaoMDIFrameWndMoniteur() {
    if (monitorFrame == this) monitorFrame = nullptr;
}

FARPROC CBaoMDIFrameWndMoniteur::GetAction(LPCSTR lpszNom) {
    return FindNamedFunction(MonitorFrameNames(), lpszNom);
}

BOOL CBaoMDIFrameWndMoniteur::EstPressePapiersPlein() {
    if (MonitorActionFn<0> test = GetMonitorDocumentHooks().isClipboardEmpty) {
        ActionStatus* record = test();
        return record && record->result == 0;
    }
    return ::IsClipboardFormatAvailable(CF_METAFILEPICT);
}

int CBaoMDIFrameWndMoniteur::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CBaoMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    m_bAutoMenuEnable = FALSE;
    if (::OpenClipboard(m_hWnd)) {
        m_bPressePapiers = EstPressePapiersPlein();
        ::CloseClipboard();
    }
    return 0;
}

void CBaoMDIFrameWndMoniteur::OnClose() {
    BaoEvenement(kEvenementQuitter);
}

void CBaoMDIFrameWndMoniteur::OnActivateApp(BOOL bActive, DWORD dwThreadID) {
    CBaoMDIFrameWnd::OnActivateApp(bActive, dwThreadID);
    if (!bActive) return;
    if (CBaoWinAppMoniteur* app = GetMonitorApp(); app && app->m_hMoniteur) MO_ActiveMoniteur(app->m_hMoniteur);
}

BOOL CBaoMDIFrameWndMoniteur::OnCommandeFenetre(UINT nID) {
    BaoEvenement(LONG(nID));
    return TRUE;
}

BOOL CBaoMDIFrameWndMoniteur::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT nID = LOWORD(wParam);
    if (CMDIChildWnd* child = MDIGetActive())
        if (child->OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr)) return TRUE;
    if (CFrameWnd::OnCommand(wParam, lParam)) return TRUE;
    if (lParam == 0 && ((nID >= 61440 && nID < 62208) || nID >= 65280)) {
        DefWindowProc(WM_COMMAND, wParam, lParam);
        return TRUE;
    }
    if (nID != 0) {
        BaoEvenement(LONG(nID));
        return TRUE;
    }
    return FALSE;
}

CDocument* CBaoMDIFrameWndMoniteur::documentActif() {
    CMDIChildWnd* actif = MDIGetActive();
    return actif ? actif->GetActiveDocument() : nullptr;
}

void CBaoMDIFrameWndMoniteur::OnUpdateAvecDocument(CCmdUI* pCmdUI) {
    // With the class library's automatic greying off, a command nobody answers would stay
    // enabled and fail without a document.
    pCmdUI->Enable(documentActif() != nullptr);
}

void CBaoMDIFrameWndMoniteur::OnUpdateEditPaste(CCmdUI* pCmdUI) {
    // Asked afresh at each update rather than kept from clipboard notifications.
    if (::OpenClipboard(m_hWnd)) {
        m_bPressePapiers = EstPressePapiersPlein();
        ::CloseClipboard();
    }
    // Besides the drawings' clipboard, whatever the selection's holder can paste (the
    // store's objects).
    auto* projet = dynamic_cast<CSplitFrame*>(MDIGetActive());
    pCmdUI->Enable(documentActif() != nullptr && (m_bPressePapiers || (projet && projet->CanPaste())));
}

void CBaoMDIFrameWndMoniteur::OnUpdateEditUndo(CCmdUI* pCmdUI) {
    CString texte;
    texte.LoadString(62220);
    texte += m_strAnnuler;
    texte += "\tCtrl+Z";
    pCmdUI->SetText(texte);
    pCmdUI->Enable(!m_strAnnuler.IsEmpty());
}

void CBaoMDIFrameWndMoniteur::OnUpdateFileSave(CCmdUI* pCmdUI) {
    CDocument* document = nullptr;
    if (CFrameWnd* active = GetActiveFrame())
        if (CView* view = active->GetActiveView()) document = view->GetDocument();
    pCmdUI->Enable(document && document->IsModified());
}

// Document frames.

BEGIN_MESSAGE_MAP(CBaoMDIChildWndMoniteur, CBaoMDIChildWnd)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

void CBaoMDIChildWndMoniteur::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
    CBaoMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    if (!bActivate) return;
    if (m_nCodeActivation) {
        BaoEvenement(m_nCodeActivation);
        return;
    }
    CWnd* announced = GetActiveView();
    // A double click that activated the frame is announced for the window clicked.
    MSG waiting;
    if (::PeekMessage(&waiting, NULL, WM_LBUTTONDBLCLK, WM_LBUTTONDBLCLK, PM_NOREMOVE) && waiting.hwnd &&
        ::IsChild(m_hWnd, waiting.hwnd))
        announced = CWnd::FromHandle(waiting.hwnd);
    CDocument* document = nullptr;
    if (auto* view = dynamic_cast<CView*>(announced)) document = view->GetDocument();
    if (!document) document = GetActiveDocument();
    *BaoGetX1() = 0;
    if (document != lastAnnounced) {
        lastAnnounced = document;
        BaoEvenement(kEvenementActivationDocument);
    } else {
        BaoEvenement(kEvenementActivationVue);
    }
}

void CBaoMDIChildWndMoniteur::OnSysCommand(UINT nID, LPARAM lParam) {
    // Nothing interrupts a press the engine has been told of.
    if (auto* view = dynamic_cast<CBaoViewMoniteur*>(GetActiveView()))
        if (view->GetEngage()) return;
    switch (nID & 0xFFF0) {
    case SC_MINIMIZE:
        BaoEvenement(kEvenementMinimiser);
        CBaoMDIChildWnd::OnSysCommand(nID, lParam);
        return;
    case SC_CLOSE: {
        CView* active = GetActiveView();
        CDocument* document = active ? active->GetDocument() : nullptr;
        if (!document) break;
        BOOL ailleurs = FALSE;
        POSITION position = document->GetFirstViewPosition();
        while (position) {
            CView* view = document->GetNextView(position);
            if (view && view->GetParentFrame() != this) ailleurs = TRUE;
        }
        if (!ailleurs) {
            BaoEvenement(kEvenementFermerDocument);
            return;
        }
        break;
    }
    default:
        break;
    }
    CBaoMDIChildWnd::OnSysCommand(nID, lParam);
}
