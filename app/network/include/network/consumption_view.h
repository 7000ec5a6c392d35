// The consumption view: one supply segment at a time, its elements and their currents in
// a grid, the segment's capacity, full current and weighted demand, the network total,
// and two sliders for the document's consumption factors. It keeps one segment per number,
// follows every change of the network through "#DataMiseAJour", warns about overloads,
// prints the grid with a header and writes the consumption report.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "network/segment_consumption.h"

class CAsiDocConso;
class CAsiDataMat;
class CImpressionElement;

// The consumption grid window the application makes for the view (rows from 1).
class GrilleConso {
public:
    virtual ~GrilleConso() = default;
    // Over a rectangle of the view, with the view as parent: button-face cells, current
    // cell (0, 1) without editing.
    virtual BOOL Creer(const CRect& rect, CWnd* parent, UINT id) = 0;
    virtual void Reinitialiser() = 0;
    virtual void InsererLigne(int row, const CConsoLigne& line) = 0;
    virtual void AfficherLigne(int row, const CConsoLigne& line) = 0;
    virtual void SupprimerLigne(int row) = 0;
    virtual void SelectionnerLigne(int row) = 0;
    virtual BOOL PlusDUneLigne() const = 0;
    virtual void SetRedessin(BOOL on) = 0;
    virtual void ClicGauche(CPoint point) = 0;
    virtual void ClicDroit(CPoint point) = 0;
    virtual void Deplacer(const CRect& rect) = 0;
    virtual BOOL EstVisible() const = 0;
    // The grid's heading texts for its printouts: its title and heading lines 0 to 3; FALSE
    // when it has none (the printout then has no header).
    virtual BOOL GetEntetes(CString& titre, CString (&lignes)[4]) const = 0;
    // The grid's printing: header items (`CImpressionElement`, the grid's to lay out with
    // its printing settings; those it leaves in the array are the caller's to delete),
    // title, preview, export and its value.
    virtual LRESULT Imprimer(CObArray& header, LPCTSTR title, BOOL preview, BOOL exporting, LPARAM value) = 0;
};

class CAsiConsoView : public CFormView {
    DECLARE_DYNCREATE(CAsiConsoView)
public:
    CAsiConsoView();
    ~CAsiConsoView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC*) override {}
    virtual void CreerGrille();

    void ExporterConso(LPCTSTR path);
    void VerifierSegments();
    int GetNombreSegments() const { return int(m_mapSegments.GetCount()); }

    void AjouterAlimentation(CAsiDataMat* element, BOOL init, BOOL notify);
    void AjouterConsommateur(CAsiDataMat* element, BOOL init, BOOL notify);
    void AjouterRepeteur(CAsiDataMat* element, BOOL init, BOOL notify);
    void RetirerAlimentation(CAsiDataMat* element, BOOL notify);
    void RetirerConsommateur(CAsiDataMat* element, BOOL notify);
    void RetirerRepeteur(CAsiDataMat* element, BOOL notify);
    void ModifierAlimentation(CAsiDataMat* element, BOOL notify);
    void ModifierElement(CAsiDataMat* element, BOOL notify, BOOL moved);
    void ModifierRepeteur(CAsiDataMat* element, BOOL notify);
    void BasculerFilNoir(int row);
    void SignalerSurcharge(CConsoSegment* segment, LONG number, BOOL force);
    void SelectionnerSegment(LONG number);
    void SupprimerSegment(LONG number);
    // The printed header and the grid's printing.
    LRESULT ImprimerGrille(BOOL preview, BOOL exporting, LPARAM value);

    CConsoSegment* GetSegment(LONG number) const;

    CRect m_rectGrille;
    CSize m_tailleMin;
    CString m_strCapacite = "0.0 A";
    GrilleConso* m_pGrille = nullptr;
    CAsiDocConso* m_pDocConso = nullptr;
    double m_dFacteurVariable = 0.5;
    double m_dFacteurGlobal = 1.0;
    double m_dFacteurAffiche = 0.5;
    double m_dCourantTotal = 0.0;
    double m_dDemande = 0.0;
    double m_dTotalReseau = 0.0;
    BYTE m_bSurchargeAffichee = FALSE;
    BYTE m_bInitialisation = FALSE;
    int m_nHauteurBande = 0;
    int m_nLargeurSegments = 0;   // the segment list's width in the template, its least
    int m_nBasGrille = 0;
    LONG m_nSegment = -1;
    CMap<LONG, LONG, CConsoSegment*, CConsoSegment*> m_mapSegments{10};
    CBrush m_brosseSurcharge;   // the red behind overloaded fields

    // Slider scales: positions 0 to 100.
    static double FacteurVariable(int position) { return 0.25 + 0.0075 * position; }
    static double FacteurGlobal(int position) { return 1.0 + 0.003 * position; }

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind);
    afx_msg void OnMajCapacite();
    afx_msg void OnChangerSegment();
    afx_msg LRESULT OnDataMiseAJour(WPARAM code, LPARAM data);
    afx_msg LRESULT OnSelectionImpression(WPARAM query, LPARAM value);
    DECLARE_MESSAGE_MAP()

private:
    CConsoSegment* segment(LONG number, BOOL create);
    void ajouterNumero(LONG number);
    void afficherSegment(CConsoSegment* segment);
    void afficherTotal();
    void afficherFacteurs();
    void disposer();
    void disposerCurseurs();
    void ajusterListeSegments();
    void retirer(CAsiDataMat* element, LONG number, BOOL notify, int kind);
    LONG segmentQuiContient(const CAsiDataMat* element) const;
    void setTexte(int id, LPCTSTR format, double value);
};
