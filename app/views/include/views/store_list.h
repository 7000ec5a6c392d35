// The store list: the data objects waiting to be placed (the children of the document's
// store root, grouped by family) as lines of a hierarchy list. It adds, refreshes and
// removes lines as the frame reports changes, hands objects to drags, moves them inside the
// store, and cuts, copies, pastes and deletes them through the clipboard.
#pragma once

#include "framework/drag_list.h"

#include <afxcoll.h>

#include <unordered_map>
#include <vector>

class CBasicData;
class CDezorodoDoc;
class CSelection;

// State bits of a data object that the store reads.
enum : DWORD {
    kEtatEcritPressePapiers = 0x1,   // set while the object is written to the clipboard
    kEtatImplantable = 0x10,         // the object carries a drawing
    kEtatProtege = 0x200,            // no cut, copy or delete
    kEtatGroupe = 0x1000,            // a group object
    kEtatPlace = 0x2000,             // placed in the network
};

class CListeMagasin : public CDragList {
    DECLARE_DYNCREATE(CListeMagasin)
public:
    CListeMagasin();
    ~CListeMagasin() override;

    // Own virtual operations, in this order.
    // Rebuilds the object's line and child lines; 1 when it had a line.
    virtual int Rafraichir(CBasicData* pObjet);
    // Hands the first object's line to the second (its key and text; with bEnfants the
    // child lines are rebuilt from the second object's children).
    virtual BOOL Remplacer(CBasicData* pAncien, CBasicData* pNouveau, BOOL bEnfants);
    // 3 when the object takes a new name, plus 4 when it carries a drawing.
    virtual LONG GetFlagsEdition(CBasicData* pObjet);
    virtual WORD GetDessin(CBasicData* pObjet);
    // State bit 16 of the object (the current one when none is given).
    virtual BOOL EstImplantable(CBasicData* pObjet);
    virtual void AjouterMenuEdition(CMenu* pMenu, CBasicData* pObjet);
    virtual void AjouterMenuObjet(CMenu* pMenu, CBasicData* pObjet);
    virtual void AjouterMenuRenommer(CMenu* pMenu, CBasicData* pObjet);
    virtual void AjouterMenuDivers(CMenu* pMenu, CBasicData* pObjet);
    // The action code of a move inside the store (1: first child of the target), 0 refused.
    virtual int AccepteDrop(CBasicData* pDeplace, CBasicData* pCible);
    virtual BOOL AppliquerDrop(CBasicData* pDeplace, CBasicData* pCible, int nCode);
    virtual void PreparerCollage(CBasicData* pObjet);
    virtual CString Designation(CBasicData* pObjet);
    virtual CBasicData* ParentPourObjet(CBasicData* pObjet);
    virtual CBasicData* ChercherGroupe(LPCTSTR lpszFamille);
    virtual BOOL Copier();
    virtual BOOL Coller();
    virtual BOOL Supprimer(BOOL bQuestion);
    virtual int SetRacine(CBasicData* pRacine);
    virtual int AjouterObjet(CBasicData* pObjet, BOOL bCollage);
    // Adds each data object of the array (pasting flag set).
    virtual void AjouterObjets(const CObArray& objets);
    // The double-click's new name.
    virtual void Renommer();

    // The framework list's operations.
    void OnCreated() override;
    BOOL PrepareDrag(int nItem, CDragData* pGlisse) override;
    BOOL DragFinished(int nItem, CDragData* pGlisse, BOOL bFinal) override;
    BOOL FillContextMenu(int nItem, CMenu* pMenu) override;
    void Action(BOOL bControl) override;

    // The object of a line (found back through the root's subtree by the line's key).
    CBasicData* GetObjet(int nItem);
    CBasicData* GetObjetCourant() { return GetObjet(m_nCourant); }
    // The line of an object, -1 without one.
    int GetItemObjet(const CBasicData* pObjet) const;
    // Removes the object's line with its child lines.
    void SupprimerLigne(CBasicData* pObjet);
    // Gives the object's line and its ancestors' lines their text and images anew.
    void RafraichirLignes(CBasicData* pObjet);
    void MemoriserSelection() { m_nSelectionARestaurer = m_nCourant; }
    void RestaurerSelection();
    // The edit capabilities for the frame's selection holder ("#SelectionInterroge").
    void RemplirSelection(CSelection* pSelection);
    // Runs an edit command (1 cut, 2 copy, 3 paste, 4 delete).
    BOOL Editer(int nCommande);
    // Whether the clipboard holds the store's format.
    static BOOL PressePapiersMagasin();

    BOOL m_bMagasinActif;
    BOOL m_bProprietesEtendues;
    BOOL m_bCollage;
    int m_nSelectionARestaurer;
    int m_nIndex2;
    CRect m_rcInsertion;
    CBasicData* m_pRacine;
    CDezorodoDoc* m_pDocument;

    // Clipboard formats of the store.
    static UINT FormatDonnees();       // "#Données Basic Dezorodo"
    static UINT FormatImplantable();   // "#Données implantables"

protected:
    // Lists the object (and its subtree) under the parent line (-1: the top level), and its
    // siblings when asked; the object's line, or -1.
    int listerSousArbre(CBasicData* pObjet, int nParent, BOOL bFreres);
    int listerObjet(CBasicData* pObjet, int nParent);
    // A line was made for the object: what a derived store does then.
    virtual void apresListage(CBasicData* pObjet, int nItem);
    // The object is a root that is never listed.
    virtual BOOL estRacineNonListee(const CBasicData* pObjet) const { return pObjet == m_pRacine; }
    // Whether the object gets a line at all (a derived store hides some groups).
    virtual BOOL listable(const CBasicData*) const { return TRUE; }
    // The code that reports a group not yet in the store to the frame.
    virtual WPARAM codeAjoutGroupe() const { return 1; }
    // A line is about to be made under the group's line.
    virtual void avantLigneSous(int) {}
    void lierLigne(CBasicData* pObjet, int nItem);
    void oublierLignes(int nItem);
    void majLigne(CBasicData* pObjet, int nItem);
    void supprimerLignesEnfants(int nItem);
    void ajouterSeparateur(CMenu* pMenu);
    void envoyerAuCadre(WPARAM nCode, LPARAM lParam);
    BOOL sousLaRacine(const CBasicData* pObjet) const;
    void dessinerInsertion();
    void deplacerApresDrop(CDragData* pGlisse);

    afx_msg LRESULT OnDragEnter(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragLeave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragDoneMagasin(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectionInterroge(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectionColler(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectionEdition(WPARAM wParam, LPARAM lParam);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

    // Line key of an object -> list item, for the objects listed.
    std::unordered_map<DWORD, int> m_lignes;
    // The objects moved by the drag in progress and its action code.
    int m_nCodeDrop;
};
