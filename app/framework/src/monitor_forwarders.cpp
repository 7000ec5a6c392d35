// The forwarders to the engine's exports, and the document services of the monitor's
// named functions.
#include "framework/monitor_app.h"

#include "afxdlgs.h"
#include "framework/monitor_document.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

extern "C" POINT BaoGetPointCourant() { return MO_GetPointCourant(); }
extern "C" LONG BaoSetPointCourant(LONG x, LONG y) { return MO_SetPointCourant(x, y); }
extern "C" POINT BaoGetPointEnfonce() { return MO_GetPointEnfonce(); }
extern "C" LONG BaoSetPointEnfonce(LONG x, LONG y) { return MO_SetPointEnfonce(x, y); }
extern "C" POINT BaoGetPointPrecedent() { return MO_GetPointPrecedent(); }
extern "C" LONG BaoSetPointPrecedent(LONG x, LONG y) { return MO_SetPointPrecedent(x, y); }
extern "C" HCURSOR BaoChangeCurseur(HCURSOR cursor) { return MO_ChangeCurseur(cursor); }
extern "C" HCURSOR BaoAfficheCurseur() { return MO_AfficheCurseur(); }
extern "C" LONG BaoEtatControle() { return MO_EtatControle(); }
extern "C" LONG BaoGetAjustementGrille() { return MO_GetAjustementGrille(); }
extern "C" LONG BaoSetAjustementGrille(LONG mode) { return MO_SetAjustementGrille(mode); }

extern "C" RECT* BaoGetClipRect(RECT* rectangle) {
    RECT engine = MO_GetClipRect();
    if (rectangle) *rectangle = engine;
    return rectangle;
}

extern "C" LONG BaoSetClipRect(LONG x1, LONG y1, LONG x2, LONG y2) {
    return MO_SetClipRect(RECT{x1, y1, x2, y2});
}

namespace {
// The engine keeps at most 127 characters; the text is cut there. It is handed over as
// a format without arguments, so '%' of the text is doubled.
LONG handOver(const char* text) {
    char escaped[2 * 128];
    size_t out = 0;
    for (const char* c = text; *c && out + 2 < sizeof escaped; ++c) {
        escaped[out++] = *c;
        if (*c == '%') escaped[out++] = '%';
    }
    escaped[out] = '\0';
    return MO_SetMessage(escaped);
}
} // namespace

extern "C" LONG BaoMessage(LPCSTR format, ...) {
    char text[128] = "";
    if (format) {
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(text, sizeof text, format, arguments);
        va_end(arguments);
    }
    return handOver(text);
}

extern "C" LONG BaoMessageRes(HINSTANCE module, UINT stringId, ...) {
    char format[128] = "";
    ::LoadString(module, stringId, format, sizeof format);
    char text[128];
    va_list arguments;
    va_start(arguments, stringId);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return handOver(text);
}

namespace {
BOOL copyName(const CString& nom, LPSTR lpszNom, int nTaille) {
    if (nom.IsEmpty() || nom.GetLength() >= nTaille) return FALSE;
    std::strcpy(lpszNom, nom);
    return TRUE;
}
} // namespace

BOOL CBaoWinAppMoniteur::GetNomFichierRecent(int nRecent, LPSTR lpszNom, int nTaille) {
    if (!lpszNom || nTaille <= 0 || nRecent < 1 || nRecent > 4) return FALSE;
    if (!m_pRecentFileList || nRecent > m_pRecentFileList->GetSize()) return FALSE;
    return copyName((*m_pRecentFileList)[nRecent - 1], lpszNom, nTaille);
}

BOOL CBaoWinAppMoniteur::DemanderNomFichierOuvrir(LPSTR lpszNom, int nTaille) {
    if (!lpszNom || nTaille <= 0) return FALSE;
    CString nom;
    if (!DoPromptFileName(nom, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, NULL)) return FALSE;
    return copyName(nom, lpszNom, nTaille);
}

void CBaoWinAppMoniteur::NouveauDocument() {
    OnFileNew();
}

BOOL CBaoWinAppMoniteur::OuvrirDocument(LPCTSTR lpszChemin) {
    CDocument* avant = nullptr;
    if (CFrameWnd* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) {
        if (CFrameWnd* active = frame->GetActiveFrame()) avant = active->GetActiveDocument();
    }
    if (CDocument* ouvert = OpenDocumentFile(lpszChemin)) {
        // The document opened (or found open) is announced, as one made through the creation
        // hook is, so that the grammar's next actions work on it.
        if (GetMonitorDocumentHooks().activate) GetMonitorDocumentHooks().activate(HandleOfDocument(ouvert));
        return TRUE;
    }
    // The document that was active before is announced again.
    if (avant && GetMonitorDocumentHooks().activate) {
        GetMonitorDocumentHooks().activate(HandleOfDocument(avant));
    }
    return FALSE;
}

void CBaoWinAppMoniteur::ConfigurerImprimante() {
    OnFilePrintSetup();
}
