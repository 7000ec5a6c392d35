// The access to the user's additional catalogue: the choice of one part number in the
// catalogue access library's dialog, the update of a choice in place, and the article
// data of a part number.
#pragma once

#include "views/catalogue_access.h"

class CChoixAdditionnel;

class CCatAdditionnel : public CCatalogue {
    DECLARE_DYNAMIC(CCatAdditionnel)
public:
    int Consulter(CWnd* pParent, CObArray& resultats, DWORD dwFlags) override;
    short PreparerModification(HWND hParent, CChoixCatalogue* pChoix, DWORD dwFlags) override;
    virtual short DebutConsultation(DWORD) { return 0; }
    virtual short FinConsultation(DWORD) { return 0; }

    // The catalogue code, the article catalogue code and the article data file.
    static void SetCodes(LPCTSTR lpszCatalogue, LPCTSTR lpszCatalogueArticle);
    static void SetFichierDonneesArticle(LPCTSTR lpszFichier);
    // The codes the queries use: "UT2" and "TF" when none is set.
    static CString GetCodeCatalogue();
    static CString GetCodeCatalogueArticle();

    // The maker code and part number of a choice, by which its article data is read.
    static CString GetFabricant(const CChoixAdditionnel& choix);
    static CString GetReference(const CChoixAdditionnel& choix);

    // Item 155 of a part number; an empty one takes the default when one is given.
    static BOOL MettreAJourDonneeArticle(LPCTSTR lpszFabricant, LPCTSTR lpszReference, CString& rValeur,
                                         LPCTSTR lpszDefaut);
    // Items 113 and 110 of the choice's part number.
    static BOOL LireDonneesArticle(const CChoixAdditionnel* pChoix, WORD& rPremier, WORD& rSecond);
    static BOOL GetDonneeArticle(const CChoixAdditionnel* pChoix, WORD wDonnee, CString& rValeur);
    // Item 80; 0 when negative.
    static BOOL GetDonneeNumerique(const CChoixAdditionnel* pChoix, WORD& rValeur);

    // The task the consultation opens when the catalogue cannot be opened under the
    // process's task.
    static const char kTacheSecours[];
};
