// The application base that hands the program's session to the interaction engine: the
// engine asks for events through a callback, and the application answers from a one-place
// event record and a queue behind it, running its own message loop only while the engine
// waits. Frames, views and named functions post events (command ids and a few codes of
// their own) into that record.
#pragma once

#include "afxwin.h"
#include "afxcoll.h"

#include "framework/named_functions.h"

#include <cstring>
#include <vector>

// One queued event: its code and its own copy of the working rectangle.
struct CEvenementMoniteur {
    LONG m_nCode;
    LONG m_rect[4];  // x1, y1, x2, y2
};

// Copies a rectangle of four values, reading one value at a time. Posters write single
// coordinates just before posting; a copy reading the four at once (as the compiler makes
// of a plain copy) cannot take them from the processor's pending stores and waits for them
// to reach the cache, which cost more than the rest of posting and delivering an event
// together. The volatile reads keep the four reads apart.
inline void CopierRectangle(LONG* vers, const LONG* depuis) {
    const volatile LONG* lu = depuis;
    LONG x1 = lu[0], y1 = lu[1], x2 = lu[2], y2 = lu[3];
    vers[0] = x1;
    vers[1] = y1;
    vers[2] = x2;
    vers[3] = y2;
}

// Copies a rectangle that this code wrote whole (a queued event's, the saved one): one
// wide move, which the processor serves from its pending stores.
inline void CopierRectangleEntier(LONG* vers, const LONG* depuis) {
    std::memcpy(vers, depuis, 4 * sizeof(LONG));
}

// Events posted while another one was pending, first in first out, held by value in a ring
// that always keeps a free place: it doubles as soon as it is full (a posted event costs no
// allocation of its own, and adding and taking are inline: they sit on the path of every
// event the engine asks for).
class CFileEvenements {
public:
    CFileEvenements() : m_anneau(16), m_masque(15) {}
    BOOL IsEmpty() const { return m_nombre == 0; }
    void Ajouter(LONG code, const LONG* rectangle) {
        CEvenementMoniteur& evenement = m_anneau[(m_debut + m_nombre) & m_masque];
        evenement.m_nCode = code;
        CopierRectangle(evenement.m_rect, rectangle);
        ++m_nombre;
    }
    // Gives the ring its free place again after an event was added (called last, so that
    // adding itself calls nothing).
    void GarderUnePlace() {
        if (m_nombre > m_masque) [[unlikely]] Agrandir();
    }
    // The oldest event's code and rectangle (four values); FALSE when the queue is empty.
    BOOL Retirer(LONG& code, LONG* rectangle) {
        if (m_nombre == 0) return FALSE;
        const CEvenementMoniteur& evenement = m_anneau[m_debut];
        code = evenement.m_nCode;
        CopierRectangleEntier(rectangle, evenement.m_rect);
        m_debut = (m_debut + 1) & m_masque;
        --m_nombre;
        return TRUE;
    }

private:
    // Doubles the ring (its size stays a power of two), the oldest event first.
    __attribute__((noinline, cold)) void Agrandir();

    std::vector<CEvenementMoniteur> m_anneau;
    size_t m_masque;  // the ring's size less one (the ring is never empty)
    size_t m_debut = 0;
    size_t m_nombre = 0;
};

class CBaoWinAppMoniteur : public CWinApp {
    DECLARE_DYNAMIC(CBaoWinAppMoniteur)
public:
    explicit CBaoWinAppMoniteur(LPCTSTR lpszAppName = NULL);
    ~CBaoWinAppMoniteur() override;

    // Runs the whole interactive run of the grammar; a null resolver means the main
    // window's GetAction. Destroys the main window when the run has ended. FALSE when the
    // grammar could not be loaded (nothing ran).
    BOOL ExecuterMoniteur(LPCTSTR lpszGrammaire, LONG nOption, LONG nValeurUtilisateur, MonitorResolver pResolveur);
    // The event callback's work: answers whether the delivered event's code is `attendu`.
    LONG DonnerEvenement(LONG attendu, WORD* pEnAttente, WORD* pCode, LONG* pRect, MonitorCell valeur);
    // Posts an event; the poster has written its coordinates into the working rectangle.
    void PosterEvenement(LONG code);

    int Run() override;
    BOOL OnIdle(LONG lCount) override;

    // The working rectangle and the value of the engine's last request.
    void GetRectEvenement(LONG* pRect) const;
    LONG* GetX1() { return &m_pRectEvenement[0]; }
    LONG* GetY1() { return &m_pRectEvenement[1]; }
    LONG* GetX2() { return &m_pRectEvenement[2]; }
    LONG* GetY2() { return &m_pRectEvenement[3]; }
    MonitorCell GetValeurEvenement() const { return m_valeurEvenement; }
    LONG** GetAdresseRectEvenement() { return &m_pRectEvenement; }
    LONG GetCodeEvenement() const { return m_nCodeEvenement; }
    BOOL EvenementEnAttente() const { return m_bEvenementEnAttente; }
    BOOL FileVide() const { return m_pFileEvenements->IsEmpty(); }

    // Document services of the monitor's named functions.
    // A file name for opening, copied into the caller's buffer; 1 when a name was given:
    // the n-th recent file (1 to 4), or the open dialog's choice.
    BOOL GetNomFichierRecent(int nRecent, LPSTR lpszNom, int nTaille);
    BOOL DemanderNomFichierOuvrir(LPSTR lpszNom, int nTaille);
    void NouveauDocument();
    BOOL OuvrirDocument(LPCTSTR lpszChemin);
    void ConfigurerImprimante();

    CMoniteur* m_hMoniteur;

protected:
    // No event queued: takes the engine's event record, runs the message loop and answers
    // as DonnerEvenement does.
    __attribute__((noinline)) LONG AttendreEvenement(LONG attendu, WORD* pEnAttente, WORD* pCode, LONG* pRect);
    // Hands the delivered event to the engine: its code, the pending flag and (when the
    // engine has a buffer of its own) the rectangle; answers whether the code is `attendu`.
    LONG Rendre(LONG attendu, WORD* pEnAttente, WORD* pCode, LONG* pRect);

    LONG m_nCodeEvenement;
    LONG m_bEvenementEnAttente;
    CFileEvenements* m_pFileEvenements;
    LONG* m_pRectEvenement;
    LONG* m_pRectSauve;
    MonitorCell m_valeurEvenement;

    // A recent-file command is the grammar's: it names the file and makes the project with
    // its sheet ("GetNomOuvrirMRU"). Opened by the class library alone, the document would
    // have no handle of the grammar's.
    afx_msg BOOL OnFichierRecent(UINT nID);
    DECLARE_MESSAGE_MAP()
};

// The application of the calling module as a monitor application, or null.
CBaoWinAppMoniteur* GetMonitorApp();

extern "C" {
// Static entry points of the windows and named functions.
void BaoEvenement(LONG code);
LONG* BaoGetX1();
LONG* BaoGetX2();
LONG* BaoGetY1();
LONG* BaoGetY2();

// The callbacks handed to the engine.
FARPROC BaoGetFonctionParNom(LPCSTR name);
LONG BaoEvenementMoniteur(LONG attendu, WORD* pEnAttente, WORD* pCode, void* pRect, MonitorCell valeur);

// Forwarders to the engine.
POINT BaoGetPointCourant();
LONG BaoSetPointCourant(LONG x, LONG y);
POINT BaoGetPointEnfonce();
LONG BaoSetPointEnfonce(LONG x, LONG y);
POINT BaoGetPointPrecedent();
LONG BaoSetPointPrecedent(LONG x, LONG y);
HCURSOR BaoChangeCurseur(HCURSOR cursor);
HCURSOR BaoAfficheCurseur();
LONG BaoEtatControle();
LONG BaoGetAjustementGrille();
LONG BaoSetAjustementGrille(LONG mode);
RECT* BaoGetClipRect(RECT* rectangle);
LONG BaoSetClipRect(LONG x1, LONG y1, LONG x2, LONG y2);
// Formats at most 127 characters (a longer text is cut there) and hands the text over.
LONG BaoMessage(LPCSTR format, ...);
LONG BaoMessageRes(HINSTANCE module, UINT stringId, ...);
}
