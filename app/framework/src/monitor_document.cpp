// The monitor document: its handle, grid state and work rectangle, and the document hooks
// that let a grammar take over its life.
#include "framework/monitor_document.h"

#include "framework/monitor_app.h"
#include "framework/monitor_view.h"

#include "afxdlgs.h"

#include <algorithm>
#include <cstring>
#include <vector>

IMPLEMENT_DYNCREATE(CBaoDocumentMoniteur, CDocument)

namespace {
// The handle given for the document being made, until a document takes it.
MonitorCell handleConfie = 0;
// The living monitor documents, in the order they were made.
std::vector<CBaoDocumentMoniteur*>& documentsVivants() {
    static std::vector<CBaoDocumentMoniteur*> documents;
    return documents;
}
} // namespace

void ConfierHandleDocument(MonitorCell hDocument) { handleConfie = hDocument; }

void RendreHandleNonPris() {
    const MonitorCell restant = handleConfie;
    handleConfie = 0;
    if (restant && GetMonitorDocumentHooks().destroy) GetMonitorDocumentHooks().destroy(restant);
}

CBaoDocumentMoniteur::CBaoDocumentMoniteur()
    : m_hDocument(0), m_nPasGrilleX(0), m_nPasGrilleY(0), m_bGrilleVisible(0), m_bGrilleDessous(1),
      m_bAxesVisibles(0), m_rectTravail{0, 2970, 4250, 0}, m_bFichier(0) {
    documentsVivants().push_back(this);
    const MonitorDocumentHooks& hooks = GetMonitorDocumentHooks();
    CBaoWinAppMoniteur* app = GetMonitorApp();
    if (hooks.create) {
        MonitorCell valeur = app ? app->GetValeurEvenement() : 0;
        MonitorCell rectangle = app ? reinterpret_cast<MonitorCell>(app->GetAdresseRectEvenement()) : 0;
        ActionStatus* record = hooks.create(valeur, rectangle, reinterpret_cast<MonitorCell>(GetActionStatus()));
        m_hDocument = record ? record->value : 0;
        if (hooks.activate) hooks.activate(m_hDocument);
    } else if (handleConfie) {
        // The whole cell "NouveauDocument" or "OuvrirDocument" was given (its low 32 bits are
        // what the event rectangle holds).
        m_hDocument = handleConfie;
        handleConfie = 0;
    } else {
        // What "NouveauDocument" and "OuvrirDocument" left in the event rectangle.
        LONG x = app ? *app->GetX1() : 0, y = app ? *app->GetY1() : 0;
        m_hDocument = MonitorCell((DWORD(WORD(y)) << 16) | WORD(x));
    }
}

CBaoDocumentMoniteur::~CBaoDocumentMoniteur() {
    if (GetMonitorDocumentHooks().destroy) GetMonitorDocumentHooks().destroy(m_hDocument);
    m_hDocument = 0;
    auto& vivants = documentsVivants();
    vivants.erase(std::remove(vivants.begin(), vivants.end(), this), vivants.end());
    DocumentMoniteurDetruit(this);
}

MonitorCell HandleOfDocument(CDocument* pDocument) {
    auto* document = dynamic_cast<CBaoDocumentMoniteur*>(pDocument);
    return document ? document->GetHandle() : 0;
}

CBaoDocumentMoniteur* DocumentOfHandle(MonitorCell hDocument) {
    if (!hDocument) return nullptr;
    for (CBaoDocumentMoniteur* document : documentsVivants())
        if (document->GetHandle() == hDocument) return document;
    return nullptr;
}

void CBaoDocumentMoniteur::redessinerVues() {
    POSITION position = GetFirstViewPosition();
    while (position) {
        CView* view = GetNextView(position);
        if (view && view->GetSafeHwnd()) {
            view->Invalidate();
            view->UpdateWindow();
        }
    }
}

void CBaoDocumentMoniteur::SetPasGrille(LONG x, LONG y) {
    m_nPasGrilleX = x;
    m_nPasGrilleY = y;
    POSITION position = GetFirstViewPosition();
    while (position)
        if (auto* view = dynamic_cast<CBaoViewMoniteur*>(GetNextView(position))) view->MajGrilleAffichable(x, y);
    if (m_bGrilleVisible) redessinerVues();
}

void CBaoDocumentMoniteur::SetGrilleVisible(BOOL bVisible) {
    m_bGrilleVisible = bVisible;
    redessinerVues();
}

void CBaoDocumentMoniteur::SetGrilleDessous(BOOL bDessous) {
    m_bGrilleDessous = bDessous;
    redessinerVues();
}

void CBaoDocumentMoniteur::SetAxesVisibles(BOOL bVisible) {
    m_bAxesVisibles = bVisible;
    redessinerVues();
}

void CBaoDocumentMoniteur::SetRectTravail(const RECT& rect) {
    m_rectTravail = rect;
    POSITION position = GetFirstViewPosition();
    while (position)
        if (auto* view = dynamic_cast<CBaoViewMoniteur*>(GetNextView(position))) view->RecalculerEtendue();
    redessinerVues();
}

void CBaoDocumentMoniteur::PourToutesLesVues(FonctionVue pFonction, LPARAM lArgument) {
    if (!pFonction) return;
    POSITION position = GetFirstViewPosition();
    while (position) {
        auto* view = dynamic_cast<CBaoViewMoniteur*>(GetNextView(position));
        if (!view || !view->GetSafeHwnd()) continue;
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        pFonction(view->GetSafeHwnd(), dc.GetSafeHdc(), lArgument);
    }
}

void CBaoDocumentMoniteur::Dessiner(CDC* pDC, LONG* pZone) {
    if (!pDC || !GetMonitorDocumentHooks().paint) return;
    GetMonitorDocumentHooks().paint(m_hDocument, reinterpret_cast<MonitorCell>(pDC->GetSafeHdc()),
                                    reinterpret_cast<MonitorCell>(pZone),
                                    reinterpret_cast<MonitorCell>(&pDC->m_bPrinting));
}

BOOL CBaoDocumentMoniteur::DemanderEnregistrement(BOOL* pReponse) {
    // Named as the class library's own question names it: the file's name, else the
    // window's title ("Projet1"), else "untitled".
    CString nom = m_strPathName.Mid(m_strPathName.ReverseFind('/') + 1);
    nom = nom.Mid(nom.ReverseFind('\\') + 1);
    if (nom.IsEmpty()) nom = m_strTitle;
    if (nom.IsEmpty()) nom.LoadString(AFX_IDS_UNTITLED);
    CString question;
    AfxFormatString1(question, AFX_IDP_ASK_TO_SAVE, nom);
    switch (AfxMessageBox(question, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL: return FALSE;
    case IDYES:
        if (pReponse) *pReponse = TRUE;
        return TRUE;
    default:
        if (pReponse) *pReponse = FALSE;
        return TRUE;
    }
}

CString CBaoDocumentMoniteur::NomPropose() const {
    if (!m_strPathName.IsEmpty()) return m_strPathName;
    CString nom = m_strTitle.Left(8);
    int cut = nom.FindOneOf(" #%;/\\");
    if (cut >= 0) nom = nom.Left(cut);
    CString extension;
    if (m_pDocTemplate && m_pDocTemplate->GetDocString(extension, CDocTemplate::filterExt) && !extension.IsEmpty())
        nom += extension;
    return nom;
}

BOOL CBaoDocumentMoniteur::ProposerNomSauver(LPSTR lpszNom, int nTaille) {
    if (!lpszNom || nTaille <= 0) return FALSE;
    CString nom = NomPropose();
    if (!AfxGetApp()->DoPromptFileName(nom, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE,
                                       m_pDocTemplate))
        return FALSE;
    if (nom.GetLength() >= nTaille) return FALSE;
    std::strcpy(lpszNom, nom);
    return TRUE;
}

BOOL CBaoDocumentMoniteur::EnregistrerSous(LPCTSTR lpszChemin) {
    CWaitCursor attente;
    if (!OnSaveDocument(lpszChemin)) return FALSE;
    SetPathName(lpszChemin, TRUE);
    m_bFichier = 1;
    return TRUE;
}

BOOL CBaoDocumentMoniteur::FermerSansDemander() {
    SetModifiedFlag(FALSE);
    OnCloseDocument();
    return TRUE;
}

BOOL CBaoDocumentMoniteur::OnNewDocument() {
    m_bFichier = 0;
    const MonitorDocumentHooks& hooks = GetMonitorDocumentHooks();
    if (!hooks.newDocument) return CDocument::OnNewDocument();
    char titre[256] = "";
    hooks.newDocument(m_hDocument, reinterpret_cast<MonitorCell>(&m_rectTravail), reinterpret_cast<MonitorCell>(titre));
    titre[sizeof titre - 1] = '\0';
    if (titre[0]) {
        SetTitle(titre);
        if (CWnd* main = AfxGetMainWnd())
            if (auto* frame = dynamic_cast<CFrameWnd*>(main)) frame->OnUpdateFrameTitle(TRUE);
    }
    return TRUE;
}

BOOL CBaoDocumentMoniteur::OnOpenDocument(LPCTSTR lpszPathName) {
    m_bFichier = 1;
    const MonitorDocumentHooks& hooks = GetMonitorDocumentHooks();
    if (!hooks.open) return CDocument::OnOpenDocument(lpszPathName);
    ActionStatus* record;
    {
        CWaitCursor attente;
        DeleteContents();
        SetModifiedFlag(TRUE);
        char tampon[256] = "";
        record = hooks.open(m_hDocument, reinterpret_cast<MonitorCell>(&m_rectTravail),
                            reinterpret_cast<MonitorCell>(lpszPathName), reinterpret_cast<MonitorCell>(tampon));
    }
    SetPathName(lpszPathName, TRUE);
    SetModifiedFlag(FALSE);
    if (record && record->result) return TRUE;
    // The user is told, as when the class library cannot read a file.
    ReportSaveLoadException(lpszPathName, nullptr, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
}

BOOL CBaoDocumentMoniteur::OnSaveDocument(LPCTSTR lpszPathName) {
    const MonitorDocumentHooks& hooks = GetMonitorDocumentHooks();
    if (!hooks.save) return CDocument::OnSaveDocument(lpszPathName);
    char tampon[256] = "";
    ActionStatus* record = hooks.save(m_hDocument, reinterpret_cast<MonitorCell>(lpszPathName),
                                      reinterpret_cast<MonitorCell>(tampon));
    if (record && record->result) return TRUE;
    // A save that did not happen is never silent.
    ReportSaveLoadException(lpszPathName, nullptr, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
    return FALSE;
}

void CBaoDocumentMoniteur::DeleteContents() {
    if (GetMonitorDocumentHooks().close) GetMonitorDocumentHooks().close(m_hDocument);
}

void CBaoDocumentMoniteur::Serialize(CArchive& ar) {
    const MonitorDocumentHooks& hooks = GetMonitorDocumentHooks();
    if (!hooks.serialize) return;
    // The hook reads or writes through the file's handle itself: what the archive holds
    // goes to the file first (storing), or the file goes back to where the archive stands
    // (loading); the archive then goes on from where the hook left the file.
    ar.Flush();
    CFile* file = ar.GetFile();
    MonitorCell handle = file ? MonitorCell(file->m_hFile) : 0;
    ActionStatus* record =
        hooks.serialize(m_hDocument, handle, ar.IsStoring() ? 1 : 0, reinterpret_cast<MonitorCell>(&m_rectTravail));
    // The grammar's part of the file is the file's beginning: without it what follows is not
    // the project (a save would leave a file that cannot be read back, a load would read
    // the rest from the wrong place).
    if (!record || !record->result) AfxThrowArchiveException(CArchiveException::generic);
}

BOOL CBaoDocumentMoniteur::CanCloseFrame(CFrameWnd*) {
    if (GetFirstViewPosition() != NULL) return TRUE;
    return !IsModified();
}
