// A maker choice's size from the article data of its commercial part numbers: the first
// part number with both sizes is the base; the others add to a size or widen it, counted
// as many times as their quantity holds the base's.
#include "views/catalogue_access.h"

#include "network/catalogue_choices.h"
#include "network/catalogue_task.h"
#include "record_fields.h"
#include "views/catalogue_calls.h"

#include <cstring>

using network::champ16;
using network::champ32;
using network::champTexte;

namespace {

// Two data items of a part number; FALSE when the article catalogue cannot read them.
bool lireDeux(const CString& groupe, const CString& reference, SHORT a, SHORT b, LONG& va, LONG& vb) {
    // Room for any data type the article base answers; the number stands at its head.
    alignas(8) BYTE premier[512] = {}, second[512] = {};
    va = vb = 0;
    if (views::Catalogue().ArtGetRefTwoData(groupe, CCatElectronik::kCatalogueArticles, groupe, reference, a, b,
                                            premier, second) != 0)
        return false;
    std::memcpy(&va, premier, sizeof va);
    std::memcpy(&vb, second, sizeof vb);
    return true;
}

// A size grows by x when its adding item is set, else becomes x when x is not smaller.
void cumuler(LONG& taille, LONG x, LONG ajout) {
    if (ajout != 0)
        taille += x;
    else if (x >= taille)
        taille = x;
}

}  // namespace

BOOL CCatElectronik::LireDonneesArticle(const CChoixConstructeur* pChoix, WORD& rPremiere, WORD& rSeconde) {
    if (!pChoix || pChoix->Nombre(CChoixConstructeur::ModelesPieces) == 0) return FALSE;
    CTacheCatalogue garde;
    const CString groupe = champTexte(pChoix->m_infoModele, 64, 4);
    const int nombre = pChoix->Nombre(CChoixConstructeur::ModelesPieces);
    auto commerciale = [&](int i) {
        return champ16(pChoix->Enregistrement(CChoixConstructeur::ModelesPieces, i), 18) == kRefCommerciale;
    };
    auto reference = [&](int i) {
        return champTexte(pChoix->Enregistrement(CChoixConstructeur::ModelesPieces, i), 20, 20);
    };
    int base = -1;
    LONG premiere = 0, seconde = 0;
    for (int i = 0; i < nombre && base < 0; ++i)
        if (commerciale(i) && lireDeux(groupe, reference(i), 190, 192, premiere, seconde) && premiere && seconde)
            base = i;
    if (base < 0) return FALSE;
    LONG diviseur = LONG(champ32(pChoix->Enregistrement(CChoixConstructeur::ModelesPieces, 0), 10));
    if (diviseur < 1) diviseur = 1;
    for (int i = 0; i < nombre; ++i) {
        if (i == base || !commerciale(i)) continue;
        const LONG q = LONG(champ32(pChoix->Enregistrement(CChoixConstructeur::ModelesPieces, i), 10)) / diviseur;
        LONG valeur = 0, ajout = 0;
        if (lireDeux(groupe, reference(i), 190, 191, valeur, ajout)) cumuler(premiere, valeur * q, ajout);
        if (lireDeux(groupe, reference(i), 192, 193, valeur, ajout)) cumuler(seconde, valeur * q, ajout);
    }
    rPremiere = WORD(premiere);
    rSeconde = WORD(seconde);
    return TRUE;
}
