// The consumption of one supply segment: the lines of the elements it feeds, its supply
// and repeaters, the current they draw weighed by the document's two factors, the supply's
// capacity, the overload flag and the segment's part of the consumption report.
#pragma once

#include <afxcoll.h>
#include <afxwin.h>

class CAsiDataMat;

// One element of a segment with the texts and the current shown for it.
class CConsoLigne : public CObject {
public:
    explicit CConsoLigne(CAsiDataMat* element);
    int MajCourant();

    CAsiDataMat* m_pElement = nullptr;
    CString m_strNom;
    CString m_strReference;
    BOOL m_bFilNoir = FALSE;
    double m_dCourant = 0.0;
};

class CConsoSegment {
public:
    CConsoSegment();
    virtual ~CConsoSegment();
    CConsoSegment(const CConsoSegment&) = delete;
    CConsoSegment& operator=(const CConsoSegment&) = delete;

    void AjouterAlimentation(CAsiDataMat* element);
    int AjouterConsommateur(CAsiDataMat* element);
    int AjouterRepeteur(CAsiDataMat* element);
    void RetirerAlimentation(CAsiDataMat* element);
    int RetirerConsommateur(CAsiDataMat* element);
    int RetirerRepeteur(CAsiDataMat* element);
    int Recalculer();
    void RecalculerCapacite();
    BOOL EstVide() const;
    BOOL SansAlimentation() const;
    void EcrireRapport(CStdioFile& file, int number) const;

    BYTE m_bAlimentationUnique = 1;
    BYTE m_bSurcharge = 0;
    double m_dCourantTotal = 0.0;
    double m_dDemande = 0.0;
    double m_dCapacite = 0.0;
    double m_dFacteurVariable = 0.5;
    double m_dFacteurGlobal = 1.0;
    CPtrList m_listeConsommateurs;   // of CConsoLigne*, owned; repeaters too
    CPtrList m_listeAlimentations;   // of CConsoLigne*, owned
    CPtrList m_listeRepeteurs;       // the repeaters' lines of the consumer list

private:
    bool surcharge() const { return m_dDemande > m_dCapacite; }
    int ajouterLigne(CAsiDataMat* element, bool repeater);
};
