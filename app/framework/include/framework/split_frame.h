// The document frame of every project: its client area split into the store side (the store
// of objects waiting to be placed and the information list, in one or two rows) and the
// working side (the tabbed working view). It keeps the document's selection and routes the
// edit, paste, print and context-menu requests to the selection owner, runs drags, hands
// data changes to its panes, adds products from the catalogues and runs the automatic save
// and quotation-poll timers. The AS-i application derives it and chooses some pane classes.
#pragma once

#include "afxwin.h"
#include "afxcoll.h"
#include "afxext.h"

#include "framework/drag_drop.h"
#include "framework/selection.h"

class CBasicData;
class CChoixCatalogue;
class CObjetInterface;
class CDezorodoDoc;
class CInfoGenListe;
class CWorkingView;

namespace framework {
extern UINT msgResetApminDisplay;  // "#ResetApminDisplay"
} // namespace framework

// A catalogue the frame consults (the maker catalogue through the navigator, the additional
// catalogue): the application creates them.
class CAccesCatalogue {
public:
    virtual ~CAccesCatalogue() = default;
    // Fills the array with new choice objects (the caller owns them); their count, or -1 to
    // end the consultation.
    virtual int Consulter(CWnd* pProprietaire, CObArray& choix, DWORD dwFlags) = 0;
    // Whether it is the maker catalogue (whose navigator context the document keeps).
    virtual BOOL EstConstructeur() const { return FALSE; }
};

// What the frame's layout computes from the screen and the profile.
struct DispositionCadre {
    int nColonneMagasin;      // 0 or 1
    int nLargeurMagasin;      // ideal width of the store column
    int nLargeurTravail;      // ideal width of the working column
    int nHauteurHaut;         // upper store row
    int nHauteurBas;          // lower store row
};
// The layout for a screen of w x h pixels and the profile's values (negative sizes are
// percentages of the screen).
DispositionCadre CalculerDisposition(int w, int h, BOOL bMagasinADroite, LONG nLargeurMagasin, LONG nHauteurMagasin);

class CSplitFrame : public CDragFrame, public CCadreAvecSelection {
    DECLARE_DYNCREATE(CSplitFrame)
public:
    CSplitFrame();
    ~CSplitFrame() override;

    // Own virtual operations, in this order.
    virtual void SetMode(int nMode);
    virtual BOOL AjouterDepuisCatalogue(int nType);
    virtual LRESULT Interroge();
    virtual BOOL TestCommand(DWORD dwMasque, int nClasse);
    virtual BOOL CanPaste();
    virtual BOOL DeleteSelection();
    virtual BOOL Edition(short nCode);
    // The value of the main frame's combo box (0 in this class).
    virtual LONG SetValeurCombo(LONG nValeur);
    virtual LONG GetEditFlags(const CObArray& objets, WORD nType);
    virtual void ReapplyMode();
    virtual void SetAutoSaveTimer(BOOL bActif, int nMinutes);
    virtual CObjetInterface* ChoixVersDonnee(CChoixCatalogue* pChoix);
    virtual BOOL HasObjects(const CObArray& objets);
    virtual CBasicData* CreerObjet(CObjetInterface* pDonnee);
    virtual CAccesCatalogue* CreerCatalogue(int nType, DWORD* pFlags);
    virtual void LibererCatalogue(int nType, CAccesCatalogue* pAcces);
    virtual void DetachObject(CBasicData* pObjet, CBasicData* pParent, CObArray& collectes);
    virtual CRuntimeClass* GetStoreViewClass();
    virtual CRuntimeClass* GetWorkingViewClass();
    virtual CRuntimeClass* GetStorePaneClass();
    virtual CRuntimeClass* GetInfoPaneClass();
    virtual CRuntimeClass* GetMainPageClass();
    virtual CRuntimeClass* GetReferencesPageClass();

    void OnBeginDrag() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void ActivateFrame(int nCmdShow = -1) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // The active view's document, or before any view is active the frame's project
    // document (so that the frame's activation at its creation names its document).
    CDocument* GetActiveDocument() override;

    // The selection holder and what the frame's commands can do for given objects.
    CSelection* GetSelection() override { return &m_selection; }
    LONG GetActionsSelection(const CObArray& objets, WORD nType) override { return GetEditFlags(objets, nType); }

    CView* GetPaneView(int n);
    CWorkingView* GetWorkingView();
    CView* GetWorkingSubView(BOOL bPremiere);
    CDezorodoDoc* GetFrameDocument();
    void MajListeInfo(const CObArray* pObjets);
    BOOL ActivateWorkingView();
    BOOL ContextMenu();
    BOOL ObjectProperties(BOOL bPlusieurs);
    BOOL EditSchemaAttributes(CString* pSchema, CString* pLibelle, BOOL bDemander);
    BOOL EditGeneralInfo(CInfoGenListe* pListe);
    BOOL CollectChoiceIds();

    CSelection m_selection;
    CSplitterWnd m_splitter1;
    CSplitterWnd m_splitter2;
    int m_nMode;
    BOOL m_bMagasinADroite;
    BOOL m_bDeuxNiveaux;
    BOOL m_bDisposition;
    LONG m_nLargeurMagasin;
    LONG m_nHauteurMagasin;
    // The store column's width and upper row's height as last laid out (0 or less before
    // the splitter's first layout): a different current size was given by the user, and
    // is kept from then on.
    int m_nLargeurPosee = -1;
    int m_nHauteurPosee = -1;
    BOOL m_bLargeurDonnee = FALSE;
    BOOL m_bHauteurDonnee = FALSE;
    // What the splitter's bars and borders took of the frame's width at the last layout.
    int m_nSurplus = -1;
    UINT_PTR m_nTimerSauvegarde;
    UINT_PTR m_nTimerDevis;
    CDWordArray m_adwIdsChoix;

    static constexpr UINT kTimerSauvegarde = 1;
    static constexpr UINT kTimerDevis = 6666;

protected:
    // Gives the focus back to the selection owner after a dialog.
    void rendreFocus();
    // The data of the information list's store view (two levels: the lower row).
    CView* vueInfo();
    void sondeDevis();
    void suivreTaille(int cx, int cy);
    void noterTaillesMagasin();

    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSelectionChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectionMenuContextuel(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDataMiseAJour(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnResetApminDisplay(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// Events the split frame posts.
enum : LONG {
    kEvenementSelectionPrise = 5081,
    kEvenementDonneesMaj = 5088,
    kEvenementSauvegardeAuto = 5123,
};

// The navigator's context, kept between consultations of the maker catalogue.
CString& ContexteNavigateur();
