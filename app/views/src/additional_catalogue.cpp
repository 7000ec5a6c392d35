// The additional catalogue: one part number chosen in the library's dialog, the update of
// a choice in place, and the article data of its part number. Unlike every other catalogue
// work, the consultation closes the process's catalogue task at its end.
#include "views/additional_catalogue.h"

#include "network/catalogue_choices.h"
#include "network/catalogue_info.h"
#include "network/catalogue_task.h"
#include "views/catalogue_calls.h"

#include "kind_of.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CCatAdditionnel, CCatalogue)

static_assert(sizeof(XtraIdentRecord) == sizeof(CChoixAdditionnel::m_blocCatalogue));
static_assert(sizeof(XtraQuantityRecord) == sizeof(CChoixAdditionnel::m_blocQuantite));
static_assert(sizeof(XtraPartReference) == sizeof(CChoixAdditionnel::m_blocReference));
static_assert(sizeof(XtraLevelName) == sizeof(CChoixAdditionnel::m_szHierarchie[0]));

namespace {

struct Textes {
    CString catalogue, article, fichier;
};
Textes& textes() {
    static Textes& t = *new Textes;
    return t;
}

constexpr WORD kOuvertureChoix = 1561, kOuvertureMiseAJour = 1560;
constexpr WORD kEtatArbre = 1500, kModeMiseAJour = 1540, kQuantite = 1371, kLectureBase = 1000;
constexpr short kHierarchies = CChoixAdditionnel::kMaxHierarchies;
constexpr short kRienFait = 304;

// Where a part number's article data is read: the maker code and part number of the
// choice's reference block.
constexpr int kCodeFabricant = 2, kReference = 38;

// One article data item of a part number into a buffer with room for any data type.
struct Donnee {
    alignas(8) char octets[512] = {};
    short lire(LPCTSTR fabricant, LPCTSTR reference, SHORT item) {
        return views::Catalogue().ArtGetRefOneData(CCatAdditionnel::GetCodeCatalogue(),
                                                   CCatAdditionnel::GetCodeCatalogueArticle(), fabricant, reference,
                                                   item, octets);
    }
    CString texte() const { return CString(octets, int(strnlen(octets, sizeof octets))); }
};

void fermerTout() {
    const CatalogueCalls& catx = views::Catalogue();
    catx.AddCloseActivCat();
    catx.CtrlDesactivDbms();
    catx.CtrlCloseTask();
}

}  // namespace

const char CCatAdditionnel::kTacheSecours[] = "BUSPLAN";

CString CCatAdditionnel::GetFabricant(const CChoixAdditionnel& choix) { return choix.Texte(kCodeFabricant, 4); }
CString CCatAdditionnel::GetReference(const CChoixAdditionnel& choix) { return choix.Texte(kReference, 18); }

void CCatAdditionnel::SetCodes(LPCTSTR lpszCatalogue, LPCTSTR lpszCatalogueArticle) {
    textes().catalogue = lpszCatalogue ? lpszCatalogue : "";
    textes().article = lpszCatalogueArticle ? lpszCatalogueArticle : "";
}

void CCatAdditionnel::SetFichierDonneesArticle(LPCTSTR lpszFichier) { textes().fichier = lpszFichier ? lpszFichier : ""; }

CString CCatAdditionnel::GetCodeCatalogue() { return textes().catalogue.IsEmpty() ? CString("UT2") : textes().catalogue; }

CString CCatAdditionnel::GetCodeCatalogueArticle() {
    return textes().article.IsEmpty() ? CString("TF") : textes().article;
}

int CCatAdditionnel::Consulter(CWnd* pParent, CObArray& resultats, DWORD dwFlags) {
    const CatalogueCalls& catx = views::Catalogue();
    CChoixAdditionnel* choix = nullptr;
    {
        CTacheCatalogue garde;
        resultats.RemoveAll();
        const CString code = GetCodeCatalogue(), article = GetCodeCatalogueArticle();
        short r = catx.AddOpenActivCat(code, kOuvertureChoix);
        if (r != 0) {
            fermerTout();
            catx.CtrlOpenTask(kTacheSecours);
            catx.CtrlActivDbms(kLectureBase);
            r = catx.AddOpenActivCat(code, kOuvertureChoix);
        }
        // Only an open catalogue takes the data file: its answer must not hide a failed opening.
        if (r == 0 && !textes().fichier.IsEmpty()) r = catx.AddSetFileDataArticle(textes().fichier);
        if (r == 0 && DebutConsultation(dwFlags) == 0) {
            catx.AddLoadTree(kEtatArbre, nullptr);
            CInfoCat::AppliquerVisibiliteArticles(code, article);
            WORD niveaux = 0;
            XtraLevelName hierarchie[kHierarchies] = {};
            XtraIdentRecord identification{};
            XtraQuantityRecord quantite{};
            XtraPartReference reference{};
            r = catx.AddRefGetRes(pParent ? pParent->GetSafeHwnd() : nullptr, kQuantite, 0, "", kHierarchies,
                                  &niveaux, hierarchie, &identification, &quantite, &reference);
            if (r == 0) {
                choix = new CChoixAdditionnel;
                // The library may count more levels than the room it was given.
                choix->m_nNbHierarchies = std::min<WORD>(niveaux, kHierarchies);
                std::memcpy(choix->m_szHierarchie, hierarchie, size_t(choix->m_nNbHierarchies) * sizeof hierarchie[0]);
                std::memcpy(choix->m_blocCatalogue, &identification, sizeof identification);
                std::memcpy(choix->m_blocQuantite, &quantite, sizeof quantite);
                std::memcpy(choix->m_blocReference, &reference, sizeof reference);
            }
            catx.AddSaveTree(kEtatArbre, nullptr);
        }
        FinConsultation(dwFlags);
        fermerTout();
    }
    if (!choix) return -1;
    resultats.Add(choix);
    return int(resultats.GetSize());
}

short CCatAdditionnel::PreparerModification(HWND hParent, CChoixCatalogue* pChoix, DWORD) {
    CTacheCatalogue garde;
    auto* choix = KIND_OF(CChoixAdditionnel, pChoix);
    if (!choix) return 0;
    const CatalogueCalls& catx = views::Catalogue();
    short r = catx.AddOpenActivCat(GetCodeCatalogue(), kOuvertureMiseAJour);
    if (r == 0) {
        WORD niveaux = std::min<WORD>(choix->m_nNbHierarchies, kHierarchies);
        r = catx.AddRefUpdateRes(hParent, kModeMiseAJour, kHierarchies,
                                 reinterpret_cast<XtraIdentRecord*>(choix->m_blocCatalogue),
                                 reinterpret_cast<XtraQuantityRecord*>(choix->m_blocQuantite),
                                 reinterpret_cast<XtraPartReference*>(choix->m_blocReference), &niveaux,
                                 reinterpret_cast<XtraLevelName*>(choix->m_szHierarchie));
        catx.AddCloseActivCat();
        choix->m_nNbHierarchies = std::min<WORD>(niveaux, kHierarchies);
    }
    return r == kRienFait ? 1 : r;
}

BOOL CCatAdditionnel::MettreAJourDonneeArticle(LPCTSTR lpszFabricant, LPCTSTR lpszReference, CString& rValeur,
                                               LPCTSTR lpszDefaut) {
    CTacheCatalogue garde;
    Donnee donnee;
    short r = donnee.lire(lpszFabricant, lpszReference, 155);
    if (r == 0) rValeur = donnee.texte();
    if (r == 0 && rValeur.IsEmpty() && lpszDefaut) {
        r = views::Catalogue().ArtSetRefData(GetCodeCatalogue(), GetCodeCatalogueArticle(), lpszFabricant,
                                             lpszReference, 155, lpszDefaut);
        if (r == 0) rValeur = lpszDefaut;
    }
    return r == 0;
}

BOOL CCatAdditionnel::LireDonneesArticle(const CChoixAdditionnel* pChoix, WORD& rPremier, WORD& rSecond) {
    if (!pChoix) return FALSE;
    CTacheCatalogue garde;
    alignas(8) BYTE premier[512] = {}, second[512] = {};
    if (views::Catalogue().ArtGetRefTwoData(GetCodeCatalogue(), GetCodeCatalogueArticle(),
                                            GetFabricant(*pChoix), GetReference(*pChoix), 113, 110,
                                            premier, second) != 0)
        return FALSE;
    std::memcpy(&rPremier, premier, sizeof rPremier);
    std::memcpy(&rSecond, second, sizeof rSecond);
    return TRUE;
}

BOOL CCatAdditionnel::GetDonneeArticle(const CChoixAdditionnel* pChoix, WORD wDonnee, CString& rValeur) {
    rValeur.Empty();
    if (!pChoix) return FALSE;
    CTacheCatalogue garde;
    Donnee donnee;
    if (donnee.lire(GetFabricant(*pChoix), GetReference(*pChoix), SHORT(wDonnee)) != 0) return FALSE;
    rValeur = donnee.texte();
    return TRUE;
}

BOOL CCatAdditionnel::GetDonneeNumerique(const CChoixAdditionnel* pChoix, WORD& rValeur) {
    if (!pChoix) return FALSE;
    CTacheCatalogue garde;
    Donnee donnee;
    if (donnee.lire(GetFabricant(*pChoix), GetReference(*pChoix), 80) != 0) return FALSE;
    short value = 0;
    std::memcpy(&value, donnee.octets, sizeof value);
    rValeur = value < 0 ? 0 : WORD(value);
    return TRUE;
}
