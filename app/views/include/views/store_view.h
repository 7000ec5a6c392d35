// The store view: a pane of the project frame with the store list and the information list
// under their captions (one or both, as the frame asks), the caption of the selection
// owner highlighted, and the data changes the frame relays applied to its lists.
#pragma once

#include "framework/pane_classes.h"

#include <afxwin.h>

class CBasicData;
class CListeMagasin;

// The rectangles of the store view's layout.
struct DispositionMagasin {
    CRect titreMagasin, magasin, titreInfo, info;
};
// The layout of a client rectangle with the lists shown; line: the store list's line height.
DispositionMagasin CalculerDispositionMagasin(const CRect& client, int nMarge, BOOL bMagasin, BOOL bInfo, int nLigne);

class CMagasinView : public CView, public CVueMagasinOps {
    DECLARE_DYNCREATE(CMagasinView)
public:
    CMagasinView();
    ~CMagasinView() override;

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;

    // The store list's root becomes the document's store root of the mode; the information
    // list is emptied.
    virtual void SetRacineDocument(int nMode);
    void SetDimensions(BOOL bMagasin, BOOL bInfo);
    CListeMagasin* GetMagasin() const { return m_pListeMagasin; }

    // The frame's operations on a store pane.
    void SetMode(int nMode) override { SetRacineDocument(nMode); }
    void SetAffichage(BOOL bListeMagasin, BOOL bListeInfo) override { SetDimensions(bListeMagasin, bListeInfo); }
    CListeInfo* GetListeInfo() override { return m_pListeInfo; }
    CDragList* GetListeMagasin() override;
    CBasicData* GetDonneeCourante() override;
    BOOL TesterSelection(LONG nValeur) override;

    BOOL m_bAfficheMagasin;
    BOOL m_bAfficheInfo;
    BOOL m_bPolicesPretes;
    int m_nMarge;
    CListeMagasin* m_pListeMagasin;
    CListeInfo* m_pListeInfo;
    CRect m_rcMagasin;
    CRect m_rcInfo;
    CRect m_rcTitreMagasin;
    CRect m_rcTitreInfo;
    CString m_strTitreMagasin;
    CString m_strTitreInfo;
    CFont m_policeGras;
    CFont m_policeNormale;
    DWORD m_dwActif;

    static constexpr UINT kIdListeMagasin = 1;
    static constexpr UINT kIdListeInfo = 2;

protected:
    // The class of the store list when the frame provided none.
    virtual CRuntimeClass* classeMagasin() const;
    // Applies a "#DataMiseAJour" code; FALSE for a code the view ignores.
    virtual BOOL appliquerCode(WPARAM nCode, LPARAM lParam);
    void creerListes();
    void placerListes();
    void preparerPolices();
    void rafraichirInfo(CBasicData* pObjet);
    void dessinerTitre(CDC* pDC, const CRect& rcTitre, const CString& texte, BOOL bActif);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnSelectionChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDataMiseAJour(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
