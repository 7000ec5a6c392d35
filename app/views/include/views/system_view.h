// The system page of the AS-i project frame: the network's address plan, one grid row per
// AS-i address (a pair nA, nB for an address used with A/B addressing), each occupied row
// with its slave's cycle time, profile, label and first part number. Slaves are renamed in
// the grid, re-addressed with the address dialog and moved by dragging their row onto
// another; slaves in the way are pushed to the following addresses.
#pragma once

#include "afxwin.h"

#include "views/asi_grid_base.h"

#include <map>

class CAsiDataMat;
class CAsiDocMat;
class CAsiSystView;
class CImpressionGrille;
class CTableAdresses;

class CAsiGrilleSyst : public CAsiGrilleBase {
public:
    CAsiGrilleSyst() = default;

    // Marks a row (0: none), redrawing the old and the new one; answers the old row.
    int SetLigneSurlignee(int nLigne);
    int GetLigneSurlignee() const { return m_nLigneSurlignee; }
    // The row under a point of the screen (0 the title row); FALSE when none.
    BOOL LigneDepuisPoint(CPoint point, int& nLigne, int& nColonne);
    // One line up or down.
    void Defiler(BOOL bBas);

    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) override;
    BOOL OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index) override;

    // The system page that answers the label edits (else the tab 5 of the frame's working
    // view).
    CAsiSystView* m_pVue = nullptr;

protected:
    int m_nLigneSurlignee = 0;
};

// A column of the system grid: its title, alignment and width share.
struct CDescripteurColonne {
    CString m_strTitre;
    int m_nAlignement = 0;
    int m_nPart = 128;
};

class CAsiSystView : public CScrollView {
    DECLARE_DYNCREATE(CAsiSystView)
public:
    CAsiSystView();
    ~CAsiSystView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC*) override {}

    // The row of an address: positive when its text is the address, negative when the
    // number matches but not the A/B letter, 0 when none (or an empty address).
    int ChercherLigne(const CString& strAdresse) const;
    // Shows a slave at the address (empty: its own).
    void PlacerEsclave(CAsiDataMat* pEsclave, CString strAdresse);
    void RetirerEsclave(CAsiDataMat* pEsclave);
    void RafraichirEsclave(CAsiDataMat* pEsclave);
    // Empties a row; with the merge flag an A/B pair whose other half is free goes back to
    // one plain row.
    void ViderLigne(int nLigne, BOOL bFusion);
    // Frees a row by moving its slave to the following address of the row's kind (1 plain,
    // 2 A, 3 B), pushing further slaves down; 1 when the row is free afterwards.
    int DecalerOccupant(int nLigne, CObArray& deplaces, int nType);
    void MajTempsCycle();
    LONG Imprimer(LPCTSTR lpszTitre, BOOL bApercu, BOOL bValeur, LONG nValeur);
    // The slave of a row's label takes the row's text; 1 when there was a slave.
    int OnLibelleModifie(int nLigne);
    // A dragged current element dropped on a row (0: the title row): the drop's steps.
    void Deposer(int nLigne);

    int GetNombreLignes() const { return m_nLignes; }
    CAsiGrilleSyst* GetGrille() const { return m_pGrille; }
    CAsiDataMat* EsclaveDeLigne(int nLigne);
    CAsiDataMat* GetCourant() const { return m_pCourant; }

protected:
    CAsiDocMat* partieMaterielle() const;
    CTableAdresses* tableAdresses() const;
    CString texteAdresse(int nLigne);
    void setEsclaveLigne(int nLigne, CAsiDataMat* pEsclave);
    // The pair of rows at `premiere` becomes one plain row again.
    void fusionnerPaire(int premiere);
    void signaler(WPARAM code, LPARAM data);
    void docModifie();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnSelChange(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnDataMiseAJour(WPARAM code, LPARAM data);
    afx_msg LRESULT OnSelectionImpression(WPARAM code, LPARAM value);
    afx_msg void OnAdresse();
    afx_msg void OnUpdateAdresse(CCmdUI* pCmdUI);
    afx_msg void OnEffacerApres();
    afx_msg void OnEffacerAvant();
    afx_msg void OnUpdateToujours(CCmdUI* pCmdUI);
    afx_msg void OnUpdateJamais(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    int m_nLignes;
    CAsiGrilleSyst* m_pGrille;
    CAsiDataMat* m_pCourant;
    CPtrArray m_aColonnes;
    CImpressionGrille* m_pImpression;
    int m_bGlisse;
    HCURSOR m_hCurseurGlisse;
    HCURSOR m_hCurseurSauve;
    // The grid's cell data is 32 bits wide: column 0 carries a key of this map.
    std::map<DWORD, CAsiDataMat*> m_esclaves;
    DWORD m_nCleSuivante = 1;
};
