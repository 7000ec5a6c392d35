// The AS-i store: the store list and view with a topology mode, in which the store shows the
// connection objects waiting for the topology drawing (the children of the "CONNEXION"
// group) instead of the waiting elements, and with the AS-i restrictions on drags, pastes,
// moves and new names.
#pragma once

#include "views/store_list.h"
#include "views/store_view.h"

class CAsiMagasin : public CListeMagasin {
    DECLARE_DYNCREATE(CAsiMagasin)
public:
    CAsiMagasin();
    ~CAsiMagasin() override;

    // Switches between the ordinary content and the connection objects.
    void SetTopoActive(BOOL bTopo);
    BOOL GetTopoActive() const { return m_bTopoActif != 0; }
    // 1 when an object of the store (other than types 4, 9 and 16) has a choice of the model.
    int ContientModele(WORD nModele);
    // 1 when an object of the store has the family.
    int ContientFamille(LPCTSTR lpszFamille);

    int SetRacine(CBasicData* pRacine) override;
    int AjouterObjet(CBasicData* pObjet, BOOL bCollage) override;
    void AjouterObjets(const CObArray& objets) override;
    BOOL PrepareDrag(int nItem, CDragData* pGlisse) override;
    void Renommer() override;
    void AjouterMenuObjet(CMenu* pMenu, CBasicData* pObjet) override;
    void AjouterMenuRenommer(CMenu* pMenu, CBasicData* pObjet) override;
    void AjouterMenuDivers(CMenu* pMenu, CBasicData* pObjet) override;
    // Objects are never moved inside the AS-i store.
    int AccepteDrop(CBasicData*, CBasicData*) override { return 0; }
    void OnCreated() override;

    BYTE m_bTopoActif;

protected:
    BOOL estRacineNonListee(const CBasicData* pObjet) const override;
    BOOL listable(const CBasicData* pObjet) const override;
    void apresListage(CBasicData* pObjet, int nItem) override;
    WPARAM codeAjoutGroupe() const override;
    void avantLigneSous(int nItem) override;
    // The ordinary store root (the list's root, or its parent in topology mode).
    CBasicData* racineMagasin() const;
    // Runs the additions outside the topology mode and comes back to it.
    template <typename Ajout> void horsTopologie(Ajout ajout);

    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnSelectionInterrogeAsi(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectionCollerAsi(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bAjoutTopologie;
};

class CAsiMagView : public CMagasinView {
    DECLARE_DYNCREATE(CAsiMagView)
public:
    CAsiMagView();
    ~CAsiMagView() override;

    void SetRacineDocument(int nMode) override;
    // The caption of the mode: string 5016, or 6066 in topology mode.
    void SetTitreMode(int nMode);
    // The topology-placement state: the caption and the store's content.
    void SetTopoActive(BOOL bTopo);
    CAsiMagasin* GetAsiMagasin() const;

    // Copies of the new-project object lists (cables, consoles, diagnostic tools).
    CObArray m_aCables;
    CObArray m_aConsoles;
    CObArray m_aOutils;

protected:
    CRuntimeClass* classeMagasin() const override;
    BOOL appliquerCode(WPARAM nCode, LPARAM lParam) override;
    afx_msg void OnUpdateNouveauNom(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

namespace views {
// The topology-placement state of the active project frame's store pane.
void SetMagasinTopoActif(BOOL bTopo);
// Before an export is saved: the active project frame's store pane shows its topology
// caption, and a project whose store holds no flat cable or no addressing console is told
// so (one information message each).
void AnnoncerElementsManquants();
}  // namespace views
