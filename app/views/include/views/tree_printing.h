// Printing the network tree: every item of the tree control, expanded or not, one per line
// with its image, its connecting lines and its text, page after page inside a framed page
// with a header (title, date, page number). The tree printer is what the network tree
// controller asks the application for; the header is made by the tree view for each job.
#pragma once

#include "network/tree_printer.h"

#include <afxcmn.h>
#include <afxwin.h>

#include <utility>
#include <vector>

// The frame and header of a printed page.
class CEnteteImpression {
public:
    // The date and time of the moment it is made, in the user's regional forms.
    CEnteteImpression();
    virtual ~CEnteteImpression() = default;

    // Draws the header box (title, page text, date) and the body box into the output
    // rectangle of the printer DC; returns the tree's area in the body box (device units).
    CRect Dessiner(CDC* pDC, CPrintInfo* pInfo, const CRect& rSortie);
    // The tree's area alone, as `Dessiner` returns it.
    static CRect Zone(CDC* pDC, const CRect& rSortie);

    CString m_strTitre;
    CString m_strDate;
};

// The tree printer of a tree control (not owned).
class CImpressionArbre : public ImprimanteArbre {
public:
    explicit CImpressionArbre(CTreeCtrl* pArbre);
    ~CImpressionArbre() override = default;

    // The pages for a printable rectangle in tenths of a millimetre (lines of 17.5 mm).
    int CompterPages(const RECT& rImprimable);
    // The pages the job's printer DC gives: the items over the lines of the tree's area in
    // the framed page (the drawing rectangle shrunk by 100 on each side), at least 1.
    int CompterPagesImprimante(CDC* pDC);
    // Prints the job's current page of the tree into the area (device units).
    void ImprimerPage(CDC* pDC, CPrintInfo* pInfo, const CRect& rZone);

    // The job's pages: from its printer DC when it has one, else from the default
    // printer's printable rectangle.
    BOOL PreparerImpression(CPrintInfo* pInfo) override;
    void Imprimer(CDC* pDC, CPrintInfo* pInfo, const RECT& rZone) override { ImprimerPage(pDC, pInfo, rZone); }

    // The tree's items in pre-order with their depths (the root at depth 0).
    std::vector<std::pair<HTREEITEM, int>> Items() const;
    // The lines of an area on the printer DC at the 0.7-inch pitch.
    int LignesParPage(CDC* pDC, const CRect& rZone);

    CTreeCtrl* m_pArbre;
    int m_nDemiPouceX = 0, m_nDemiPouceY = 0;
    int m_nDixiemePouceX = 0, m_nDixiemePouceY = 0;
    int m_nTailleImage = 0;
    CRect m_rZone;

    // The margin around the framed page in the drawing rectangle, device units.
    static constexpr int kMargeSortie = 100;

protected:
    void lireMetriques(CDC* pDC);
    int pas() const { return m_nDemiPouceY + 2 * m_nDixiemePouceY; }
    int retrait() const { return m_nDemiPouceX + m_nDixiemePouceX; }
};

// The default printer's printable rectangle in tenths of a millimetre, inside its margins.
CRect PageImprimable();
