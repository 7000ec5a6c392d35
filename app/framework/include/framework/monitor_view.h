// The monitor view: shows its monitor document's work rectangle in an isotropic logical
// system whose y axis grows upward, zooms (with a history of four zooms above the whole
// document), scrolls, paints the sheet's bands, border, grid and axes, and hands presses,
// moves, keys and activations to the interaction engine's current tool as monitor events.
#pragma once

#include "afxwin.h"

#include "framework/monitor_document.h"

// Events the monitor views post.
enum : LONG {
    kEvenementVueActivee = 0xFF00,
    kEvenementClic = 0xFF02,
    kEvenementGlisse = 0xFF03,
    kEvenementEnfonce = 0xFF04,
    kEvenementDoubleClic = 0xFF05,
    kEvenementEchappement = 0xFF06,
    kEvenementSuppression = 0xFF07,
    kEvenementTabulation = 0xFF08,
    kEvenementRetour = 0xFF09,
    kEvenementFinApercu = 0xFF0A,
};

struct EspaceVue {
    LONG x, y, cx, cy;
};

class CBaoViewMoniteur : public CView {
    DECLARE_DYNCREATE(CBaoViewMoniteur)
public:
    CBaoViewMoniteur();
    ~CBaoViewMoniteur() override;

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) override;

    virtual CBaoDocumentMoniteur* GetDocumentMoniteur();
    virtual BOOL Zoom(LONG x, LONG y, LONG cx, LONG cy);
    virtual BOOL EspacePrecedent();
    virtual BOOL SetEspace(POINT origine, SIZE etendue);
    virtual BOOL CentPourCent();
    virtual SIZE* AjusterFenetre(SIZE* pTailleClient);
    virtual void GetPixelSize(const short* pPixels, short* pLogique);

    void SetFenetre(LONG x, LONG y, LONG cx, LONG cy);
    void GetFenetre(POINT* pOrigine, SIZE* pEtendue) const;
    void SetViewport(LONG x, LONG y, LONG cx, LONG cy);
    void GetViewport(POINT* pOrigine, SIZE* pEtendue) const;
    BOOL IsCentPourCent() const { return m_bCentPourCent; }
    BOOL EspacePrecedentPresent() const { return m_nEspaces != 0; }
    int GetNombreEspaces() const { return m_nEspaces; }
    const EspaceVue& GetEspace(int n) const { return m_espaces[n]; }
    POINT GetPointCourant() const { return m_ptCourant; }
    void SetPointCourant(POINT pt) { m_ptCourant = pt; }
    BOOL GetEngage() const { return m_bEngage; }
    void SetEngage(BOOL b) { m_bEngage = b; }
    BOOL GetCurseurBloque() const { return m_bCurseurBloque; }
    void SetCurseurBloque(BOOL b) { m_bCurseurBloque = b; }
    BOOL GetCurseurUtilisateur() const { return m_bCurseurUtilisateur; }
    void SetCurseurUtilisateur(BOOL b) { m_bCurseurUtilisateur = b; }
    BOOL GetGrilleAffichable() const { return m_bGrilleAffichable; }
    void SetEchelleEntiere(BOOL b) { m_bEchelleEntiere = b; }

    // Whether the grid's horizontal step covers at least 7 pixels.
    void MajGrilleAffichable(LONG gx, LONG gy);
    // The work rectangle changed: the whole new rectangle is shown.
    void RecalculerEtendue();
    // Snaps a logical point to the document's grid while the engine snaps.
    void AjusterPointGrille(POINT* pPoint);
    // Clips the cursor to a logical rectangle (an empty one frees it).
    void BloquerCurseur(CDC* pDC, RECT rect);
    // The set-cursor handling with hit test 0.
    void RafraichirCurseur();
    void DessinerAxes(CDC* pDC);
    void DessinerGrille(CDC* pDC);

    // The process-wide auto-scroll setting (on at start).
    static void SetAutoScroll(const WORD* pValeur);
    static LONG GetAutoScroll();

    LONG m_bDefilement;
    LONG m_bEngage;
    LONG m_bCurseurBloque;
    LONG m_bCentPourCent;
    LONG m_bSuiviSouris;
    LONG m_bCurseurUtilisateur;
    LONG m_bDefilementPouce;
    LONG m_bGrilleAffichable;
    LONG m_bEchelleEntiere;
    POINT m_ptEnfonce;
    POINT m_ptCourant;
    POINT m_ptRelache;
    POINT m_ptOrigineFenetre;
    SIZE m_szFenetre;
    POINT m_ptOrigineViewport;
    SIZE m_szViewport;
    LONG m_nEspaces;
    EspaceVue m_espaces[5];
    RECT m_rcBlocage;
    RECT m_rcMiseAJour;

protected:
    // The work rectangle of the document (an empty one without document).
    RECT rectTravail();
    // Zooms without touching the history.
    void appliquerZoom(LONG x, LONG y, LONG cx, LONG cy);
    void majBarresDefilement(BOOL bRedessiner);
    // One scroll step on one bar; answers whether the window moved.
    void defiler(int nBar, UINT nCode, UINT nPos);
    // Moves the origin and scrolls the window's pixels along.
    void deplacerOrigine(LONG x, LONG y);
    void passerMessage();
    void traiterDeplacement(UINT nFlags, CPoint point);
    void retirerDeplacements();
    void envoyerEtatControle(LONG nEtat);
    void peindreCadre(CDC* pDC, const CRect& client);
    BOOL dansRectTravail(POINT p);

    RECT m_rcPeinture;  // the paint rectangle of the paint in progress (device)
    BOOL m_bPeinture;

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

// The margin divisor of a document of the larger side `taille`: 10, doubled while the
// window of (1 + 1/d) times the document would leave 16-bit coordinates.
LONG DiviseurMarge(double taille);
