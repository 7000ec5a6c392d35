// The printer of a network tree. The application makes one for a tree control
// (`NetworkHost::CreerImpressionArbre`); the tree controller makes it on first use, keeps
// it and hands it the print preparation and the pages of the view that shows the tree.
#pragma once

#include <afxwin.h>

class ImprimanteArbre {
public:
    virtual ~ImprimanteArbre() = default;
    // Readies the job (its pages); FALSE when there is nothing to print.
    virtual BOOL PreparerImpression(CPrintInfo* pInfo) = 0;
    // Prints the job's current page of the tree into the area (device units).
    virtual void Imprimer(CDC* pDC, CPrintInfo* pInfo, const RECT& rZone) = 0;
};
