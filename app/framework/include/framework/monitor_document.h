// The bases that tie the class library's documents and frames to the interaction engine:
// the monitor document (a handle the grammar knows, a work rectangle, the grid's display
// state, and the document hooks a grammar installs), the MDI main frame (unhandled
// commands become engine events, the clipboard state, the monitor's action names) and the
// document frame (activations and closing announced to the engine).
#pragma once

#include "afxwin.h"
#include "widgetry/bao_mdi.h"

#include "framework/named_functions.h"

// Events the frames post to the engine.
enum : LONG {
    kEvenementFermerDocument = 57602,      // the class library's close command
    kEvenementQuitter = 57665,             // the class library's exit command
    kEvenementMinimiser = 62219,
    kEvenementActivationVue = 65280,       // a frame of the document announced last
    kEvenementActivationDocument = 65281,  // a frame of another document
};

class CBaoDocumentMoniteur : public CDocument {
    DECLARE_DYNCREATE(CBaoDocumentMoniteur)
public:
    CBaoDocumentMoniteur();
    ~CBaoDocumentMoniteur() override;

    // Pointer-sized: a grammar may make it an address.
    MonitorCell GetHandle() const { return m_hDocument; }
    void SetHandle(MonitorCell hDocument) { m_hDocument = hDocument; }

    // Grid and axes; each setter redraws the views.
    void SetPasGrille(LONG x, LONG y);
    void SetGrilleVisible(BOOL bVisible);
    void SetGrilleDessous(BOOL bDessous);
    void SetAxesVisibles(BOOL bVisible);
    LONG GetPasGrilleX() const { return m_nPasGrilleX; }
    LONG GetPasGrilleY() const { return m_nPasGrilleY; }
    BOOL GetGrilleVisible() const { return m_bGrilleVisible; }
    BOOL GetGrilleDessous() const { return m_bGrilleDessous; }
    BOOL GetAxesVisibles() const { return m_bAxesVisibles; }
    BOOL GetFichier() const { return m_bFichier; }

    // The work rectangle in drawing units (the vertical axis points up: top >= bottom).
    void GetRectTravail(RECT* pRect) const { *pRect = m_rectTravail; }
    void SetRectTravail(const RECT& rect);

    // Calls function(view window, prepared client DC, argument) for every view.
    typedef void (*FonctionVue)(HWND, HDC, LPARAM);
    virtual void PourToutesLesVues(FonctionVue pFonction, LPARAM lArgument);
    // The paint hook on the DC with the four area values.
    virtual void Dessiner(CDC* pDC, LONG* pZone);

    // The class library's question whether to save, naming the document by its file's
    // name, else its title: 0 for Cancel; else the answer is 1 for Yes and 0 for No.
    BOOL DemanderEnregistrement(BOOL* pReponse);
    // The save dialog on a proposed name; the chosen path goes into the buffer.
    BOOL ProposerNomSauver(LPSTR lpszNom, int nTaille = MAX_PATH);
    // The name the save dialog proposes for the document.
    CString NomPropose() const;
    BOOL EnregistrerSous(LPCTSTR lpszChemin);
    BOOL FermerSansDemander();

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void DeleteContents() override;
    void Serialize(CArchive& ar) override;
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;

    MonitorCell m_hDocument;
    LONG m_nPasGrilleX, m_nPasGrilleY;
    LONG m_bGrilleVisible;
    LONG m_bGrilleDessous;
    LONG m_bAxesVisibles;
    RECT m_rectTravail;
    LONG m_bFichier;

private:
    void redessinerVues();
};

// The handle of a monitor document, 0 for any other document.
MonitorCell HandleOfDocument(CDocument* pDocument);
// The living monitor document that holds this handle (the one made first when several do),
// null for none or for 0: what a drawing finds its project by.
CBaoDocumentMoniteur* DocumentOfHandle(MonitorCell hDocument);

class CBaoMDIFrameWndMoniteur : public CBaoMDIFrameWnd {
    DECLARE_DYNCREATE(CBaoMDIFrameWndMoniteur)
public:
    CBaoMDIFrameWndMoniteur();
    ~CBaoMDIFrameWndMoniteur() override;

    // The function of an action name: the monitor's names, else null.
    virtual FARPROC GetAction(LPCSTR lpszNom);
    // Whether the clipboard holds data the program can paste.
    virtual BOOL EstPressePapiersPlein();

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The class library's new-window command (another frame on the active document).
    void NouvelleFenetre() { OnWindowNew(); }

    HWND m_hWndClipboardSuivant;
    BOOL m_bPressePapiers;
    // The menu the grammar's menu actions are building (its MenuBuildState): the source
    // menu resource and the popup being filled, the current title, and the stacks of the
    // enclosing submenus (the popup stack's first entry is the root of the build). Menu
    // handles are pointer-sized, so the stacks are pointer arrays.
    HMENU m_hMenuSource;
    HMENU m_hMenuPopup;
    CString m_strTitreMenu;
    CString m_strAnnuler;  // what the undo command undoes ("" when nothing)
    CStringArray m_astrTitres;
    CPtrArray m_apMenusSource;
    CPtrArray m_apMenusPopup;
    // Per open submenu, whether its resource gave a title (and pushed the enclosing one).
    CByteArray m_abTitrePousse;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    // The program becoming active makes its engine monitor the active one.
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg BOOL OnCommandeFenetre(UINT nID);
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditUndo(CCmdUI* pCmdUI);
    afx_msg void OnUpdateFileSave(CCmdUI* pCmdUI);
    // A command that acts on a document (close, save as, print, preview, the edit and
    // window commands, a program's view commands): grey while no project window is open.
    afx_msg void OnUpdateAvecDocument(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    // The active project window's document, null when none is open.
    CDocument* documentActif();
};

// The program's monitor frame (the last one constructed and still alive), or null.
CBaoMDIFrameWndMoniteur* GetMonitorFrame();

class CBaoMDIChildWndMoniteur : public CBaoMDIChildWnd {
    DECLARE_DYNCREATE(CBaoMDIChildWndMoniteur)
public:
    CBaoMDIChildWndMoniteur() = default;
    ~CBaoMDIChildWndMoniteur() override = default;

    void SetCodeActivation(LONG nCode) { m_nCodeActivation = nCode; }
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) override;

    LONG m_nCodeActivation = 0;

protected:
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// The handle a grammar gives "NouveauDocument" or "OuvrirDocument" for the document the
// command makes. A cell is pointer-sized and may be an address, which the two 16-bit halves
// of the event rectangle cannot carry: the document constructed meanwhile without a creation
// hook takes the cell whole. `RendreHandleNonPris` ends the command: a nonzero handle that
// no document took (the file was open already, or nothing was made) goes to the delete hook,
// as a document's own would.
void ConfierHandleDocument(MonitorCell hDocument);
void RendreHandleNonPris();

// Forgets the document announced last (a test starts from none); a deleted document is
// forgotten too.
void OublierDernierDocumentAnnonce();
void DocumentMoniteurDetruit(CDocument* pDocument);
