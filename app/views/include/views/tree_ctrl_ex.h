// The network tree control of the tree view: the standard tree view that paints the
// network's cable lines and repeaters over its items, offers a context menu, removes and
// renames elements, keeps its frame's selection in step with its own, and takes part in
// the application's drag and drop (drags out of the tree, drops from the store and moves
// inside the tree). Every change of the network is reported to the parent frame with
// "#DataMiseAJour". The items and their data belong to the network tree controller.
#pragma once

#include "framework/drag_drop.h"

#include <afxcmn.h>

class CArbreReseau;
class CAsiData;
class CAsiDataVueMat;
class CAsiDocMat;

class CTreeCtrlEx : public CTreeCtrl {
public:
    CTreeCtrlEx();
    ~CTreeCtrlEx() override;

    // Removes the selected element, putting the objects back into the store with the flag.
    // The tree view's variant first removes a connected element apart from its connector.
    void SupprimerSelection(BOOL bMagasin, BOOL bVariante = FALSE);
    // Asks the delete question: remove with the store (0), without (1), or nothing.
    void SupprimerAvecQuestion(BOOL bVariante = FALSE);
    void SignalerSuppression(const CObArray& objets);
    void RemettreAuMagasin(const CObArray& objets);
    // Removes a moved element's old item (with its connector when it was its only child).
    void SupprimerItem(HTREEITEM hItem);
    // Whether a drop on the target is allowed for the drag under way.
    BOOL EstCibleValide(HTREEITEM hCible) const;
    // Frees the record's ghost drawing unless its target consumed it (drop effect 4); 1
    // when consumed.
    static int LibererDrag(CDragData* pGlisse);

    // The hardware part of the document the tree shows (the active document's by default).
    virtual CAsiDocMat* GetDocMat();
    // Sends "#DataMiseAJour" to the parent frame.
    LRESULT Signaler(WPARAM nCode, const void* pDonnee);
    // Changes the selected element's AS-i address through the address dialog, with the
    // address table of the tree's hardware part; code 25 reports it.
    void ChangerAdresse(CDocument* pDocument);

    CArbreReseau* m_pArbreReseau;  // not owned
    BOOL m_bDragOver;
    CPoint m_ptCurseur;
    HTREEITEM m_hCible;
    HTREEITEM m_hPresse;
    CRect m_rcDepart;
    CDragData m_glisse;
    BOOL m_bDragActif;
    BOOL m_bDragDepuisArbre;
    CAsiDataVueMat* m_pPresse;

    // Codes of the commands and texts of the context menu.
    static constexpr UINT kCmdRenommer = 5079;
    static constexpr UINT kCmdRetirerAuMagasin = 5100;
    static constexpr UINT kCmdAdresse = 5175;
    static constexpr UINT kMessageDragInterdit = 8200;
    // Half the side of the box the cursor leaves before a drag starts.
    static constexpr int kDemiBoiteDepart = 8;

protected:
    void dessinerCables(CDC* pDC);
    void demarrerDrag();
    BOOL retirer(HTREEITEM hItem, CObArray& sortis, CObArray& changes);
    // Removes the objects from the document's hardware tree; the frame's selection empties.
    void oterDuMateriel(const CObArray& sortis);
    BOOL seulEnfant(HTREEITEM hItem) const;
    // The element's connector rule: a connected element is removed with its connector.
    BOOL estConnecte(const CAsiData* element, HTREEITEM hItem) const;
    // Places a copy of the dropped object at the cursor point; the copy, or null when the
    // controller refused it. `bDeplacement`: a move inside the tree.
    CAsiDataVueMat* inserer(CAsiData* pDepose, BOOL bDeplacement);
    void PoserElement(WPARAM wParam, CDragData* pGlisse);
    void DeplacerElement(WPARAM wParam, CDragData* pGlisse);
    void oublierPression();
    void viderSelectionCadre();
    // The network changed (an element placed, moved, renamed or removed): the project must
    // ask to be saved before it closes.
    void marquerModifie();

    afx_msg void OnPaint();
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnSelChanged(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnCustomDraw(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnRenommer();
    afx_msg void OnRetirerAuMagasin();
    afx_msg void OnEffacer();
    afx_msg void OnUpdateElementChoisi(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToujoursInactif(CCmdUI* pCmdUI);
    afx_msg void OnAdresse();
    afx_msg void OnUpdateAdresse(CCmdUI* pCmdUI);
    afx_msg void OnImprimer();
    afx_msg LRESULT OnDragEnter(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragLeave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragDone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectionChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDataMiseAJour(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

namespace views {
// The connector model of the catalogue information ([MODELES] CONNECTEUR, 0 without).
WORD ModeleConnecteur();
// The 16-bit model id of an object's catalogue choice, 0 without.
WORD ModeleDe(const CAsiData* element);
}  // namespace views
