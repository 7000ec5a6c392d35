// The main program's access to the maker catalogues: interactively through the navigator,
// which hands back the products the user configured as a result file, and silently through
// the catalogue access library, which makes or updates one maker choice from a model or
// from an existing choice. An access object lives for one piece of work.
#pragma once

#include <afxwin.h>

#include "framework/split_frame.h"

struct CatxValueListRecord;
class CChoixCatalogue;
class CChoixConstructeur;
class CChoixConstStandard;

// Consultation flags (only these bits are read).
enum : DWORD {
    kCatModuleDetaille = 1,          // module visibility 1273
    kCatModuleReduit = 2,            // module visibility 1272
    kCatStandard = 4,                // standard tables, standard choices
    kCatAttributsObjet = 8,          // the object's standard attributes handed over
    kCatRedeclarerHerites = 16,      // inherited characteristics declared again
    kCatHeritageRemplace = 32,       // the declaration replaces every earlier one
    kCatQuantiteFixe = 64,           // quantity visibility, with the next bit
    kCatNomFonction = 128,
    kCatQuantiteModifiable = 256,    // modification: quantity visibility 1371
    kCatMiseAJourComplete = 4096,    // update: module visibility 1274
    kCatModuleComplet = 16384,       // module visibility 1271 (1274 for a modification)
};

// The base of the catalogue kinds, through which the product choice runs a consultation.
class CCatalogue : public CObject, public CAccesCatalogue {
    DECLARE_DYNAMIC(CCatalogue)
public:
    int Consulter(CWnd* pParent, CObArray& resultats, DWORD dwFlags) override = 0;
    virtual short PreparerModification(HWND hParent, CChoixCatalogue* pChoix, DWORD dwFlags) = 0;
};

// The one navigator session of the program.
class CSessionNavigation : public CObject {
public:
    ~CSessionNavigation() override;
    static CSessionNavigation& Instance();

    // 0 when a session is held; else the library's answer: the session number, or the
    // task's status once a task is named, or the failure (below 1, no session held).
    LONG Ouvrir(LPCTSTR lpszTache);
    // A new session in place of the held one, given the task.
    void Renouveler(LPCTSTR lpszTache);
    void Fermer();
    LONG GetSession() const { return m_nSession; }

private:
    CSessionNavigation() = default;
    LONG m_nSession = 0;
};

class CCatElectronik : public CCatalogue {
    DECLARE_DYNAMIC(CCatElectronik)
public:
    CCatElectronik();
    explicit CCatElectronik(LPCTSTR lpszTacheNavigation);
    ~CCatElectronik() override;

    int Consulter(CWnd* pParent, CObArray& resultats, DWORD dwFlags) override;
    short PreparerModification(HWND hParent, CChoixCatalogue* pChoix, DWORD dwFlags) override;
    BOOL EstConstructeur() const override { return TRUE; }

    virtual short PreparerConsultation(HWND hParent, CChoixCatalogue** ppChoix, LPCTSTR lpszCode, WORD wModele,
                                       DWORD dwFlags);
    // The module visibility in force before, or -1 when the symbol catalogues could not be
    // switched.
    virtual short PreparerMiseAJour(DWORD dwFlags);
    virtual void MettreAJourChoix(CChoixConstructeur* pChoix, BOOL bRestaurer);
    virtual CChoixConstructeur* CreerChoixConstructeur(HWND hParent, short& rStatut, LPCTSTR lpszCode, WORD wModele,
                                                       DWORD dwFlags);
    virtual CChoixConstructeur* CreerChoixStandard(HWND hParent, short& rStatut, LPCTSTR lpszCode, WORD wModele,
                                                   DWORD dwFlags);
    virtual short ModifierChoixConstructeur(HWND hParent, CChoixConstructeur& choix, DWORD dwFlags);
    virtual short ModifierChoixStandard(HWND hParent, CChoixConstStandard& choix, DWORD dwFlags);

    static void SetTacheNavigation(LPCTSTR lpszTache);
    static CString GetTacheNavigation();
    static void SetModeInterface(WORD wMode);
    static WORD GetModeInterface();
    // The navigation context carried from one consultation to the next (the split frame
    // loads it from the project and stores it back).
    static CString& Contexte();
    // The article catalogue of `LireDonneesArticle`.
    static const char kCatalogueArticles[];

    // Copies `nNombre` 68-byte records; a value other than 65535 is forced into the 16-bit
    // field at byte 26 of each.
    void SetAttributsStandards(LONG nNombre, const BYTE* pAttributs, WORD wValeur);
    LONG GetNombreAttributs() const { return m_nAttributs; }
    const BYTE* GetAttributs() const { return m_pAttributs; }

    static short SetHeritage(LPCTSTR lpszCode, WORD wCaract, WORD wIndexValeur, DWORD dwFlags);
    // The product's two sizes from the article data of its commercial part numbers.
    static BOOL LireDonneesArticle(const CChoixConstructeur* pChoix, WORD& rPremiere, WORD& rSeconde);

    // Inquiries of the catalogue, each under a task guard. The value texts of a
    // characteristic: its type text and the text of one value.
    static void GetTexteValeur(LPCTSTR lpszCode, WORD wCaract, WORD wValeur, CString& rType, CString& rTexte);
    // The values a characteristic of a model can still take with `nFixes` lists of fixed
    // values: 0, -310 when the model has no such characteristic, 1 for a missing argument,
    // else the library's status.
    static short GetValeursPossibles(LPCTSTR lpszCode, WORD wModele, WORD wCaract, CWordArray& ids,
                                     CStringArray& textes, WORD nFixes, const CatxValueListRecord* pFixes);
    // Among the allowed values read as integers (tenths for the decimal form), the smallest
    // not below the threshold, else the largest; FALSE when none is allowed.
    static BOOL GetValeurMinimale(LPCTSTR lpszCode, WORD wModele, const CatxValueListRecord* pFixes, WORD nFixes,
                                  WORD wCaract, LONG nSeuil, LONG& rNombre, WORD& rIdValeur);
    static BOOL GetValeurMinimaleDecimale(LPCTSTR lpszCode, WORD wModele, const CatxValueListRecord* pFixes,
                                          WORD nFixes, WORD wCaract, LONG nSeuil, LONG& rNombre, WORD& rIdValeur);
    // The connected catalogues whose code differs from their short text, with the add-on
    // flag of each catalogue of type 100 (0 for the others).
    static void ListerCatalogues(LPCTSTR lpszTache, CStringArray& noms, CStringArray& codes, CWordArray& flags);
    // The length of the "ADDON" value of the catalogue's chapter in the task's blbx.ini.
    static int GetCatalogueAddonPath(LPCTSTR lpszTache, LPCTSTR lpszCode);

    // Characteristics whose values a modification declares as inherited.
    CDWordArray m_dwHerites;

private:
    void initialiser();
    LONG m_nAttributs = 0;
    BYTE* m_pAttributs = nullptr;
};

// A number of tenths as its integer part and its tenths.
struct CNombreDecimal {
    explicit CNombreDecimal(LONG dixiemes) : entier(short(dixiemes / 10)), dixiemes(short(dixiemes % 10)) {}
    // Below when the integer part is, or when it is equal and the tenths are.
    bool operator<(const CNombreDecimal& autre) const {
        return entier < autre.entier || (entier == autre.entier && dixiemes < autre.dixiemes);
    }
    short entier;
    short dixiemes;
};

// The quantity visibility of flags 64 and 128.
WORD VisibiliteQuantite(DWORD dwFlags);
