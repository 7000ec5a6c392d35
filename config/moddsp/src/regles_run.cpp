// The rule interpreter: conditions, logic and actions of one command, the pre-opening,
// init and validation runs (see moddsp/regles.h).
#include "moddsp/regles.h"

#include <array>
#include <cstdint>

#include "moddsp/ext_model.h"

namespace {

enum Categorie { Aucune, Condition, Logique, SiVrai, SiFaux, Toujours };

bool in(WORD code, WORD low, WORD high) { return code >= low && code <= high; }

Categorie classer(WORD c)
{
    if (in(c, 1000, 1052) || in(c, 2000, 2099) || c == 3010) return Condition;
    if (c == 3000 || c == 3001) return Logique;
    if (c == 1053 || c == 1055 || in(c, 1400, 1402) || in(c, 1407, 1410) || c == 1415 || c == 1421 || c == 1901 ||
        c == 1902 || c == 2500 || c == 2502 || in(c, 2600, 2609) || in(c, 2700, 2709) || in(c, 2800, 2809))
        return SiVrai;
    if (c == 1054 || c == 1056 || in(c, 1403, 1406) || in(c, 1411, 1414) || c == 1422 || c == 1903 || c == 1904 ||
        c == 2501 || in(c, 2503, 2599) || in(c, 2610, 2999))
        return SiFaux;
    if (in(c, 1100, 1110) || c == 1900 || in(c, 2100, 2499)) return Toujours;
    return Aucune;
}

// The category of every code below 4000 (none above), decided once.
Categorie categorie(WORD c)
{
    static const auto table = [] {
        std::array<uint8_t, 4000> t{};
        for (WORD code = 0; code < t.size(); ++code) t[code] = uint8_t(classer(code));
        return t;
    }();
    return c < table.size() ? Categorie(table[c]) : Aucune;
}

// Comparison 0 equal, 1 different, 2 greater, 3 greater or equal, 4 less, 5 less or equal.
WORD comparer(LONG gauche, LONG droite, int operateur)
{
    bool vrai = false;
    switch (operateur) {
    case 0: vrai = gauche == droite; break;
    case 1: vrai = gauche != droite; break;
    case 2: vrai = gauche > droite; break;
    case 3: vrai = gauche >= droite; break;
    case 4: vrai = gauche < droite; break;
    case 5: vrai = gauche <= droite; break;
    default: return 0;
    }
    return vrai ? 1 : 2;
}

} // namespace

WORD CRegles::condition(const Pas& c) const
{
    const WORD code = c.code;
    LONG gauche = 0, droite = 0;
    if (in(code, 1000, 1005)) return Valeur(c.op2, gauche) ? comparer(gauche, LONG(c.op3), code - 1000) : 0;
    if (in(code, 1012, 1017))
        return Valeur(c.op2, gauche) && Valeur(c.op3, droite) ? comparer(gauche, droite, code - 1012) : 0;
    if (code == 1050 || code == 1051) {
        if (c.op3 > 5) return 0;
        const LONG valeur = !m_pModele ? 0
                            : code == 1050 ? m_pModele->QuantiteModele(c.cible)
                                           : LONG(m_pModele->IndexValeur(c.cible, c.op1));
        return comparer(valeur, LONG(c.op2), c.op3);
    }
    if (code == 1052) {
        const WORD s = m_pModele ? m_pModele->EtatValeur(c.cible, char(c.op1 & 0xFF)) : 2;
        if (c.op3 == 0) return s == 2 || s == 4 ? 1 : 2;
        if (c.op3 == 1) return s == 1 || s == 3 ? 1 : 2;
        return 0;
    }
    if (in(code, 2001, 2006)) return comparer(m_quantite.quantiteSaisie, LONG(c.op3), code - 2001);
    if (in(code, 2007, 2012))
        return Valeur(c.op3, droite) ? comparer(m_quantite.quantiteSaisie, droite, code - 2007) : 0;
    if (code == 3010) return 1;
    return 0;
}

bool CRegles::quantiteAction(const Pas& c)
{
    const WORD code = c.code;
    if (!in(code, 1100, 1107) && !in(code, 1400, 1415)) return false;
    LONG x = c.op3;
    const bool parVariable = in(code, 1103, 1106) || in(code, 1408, 1415);
    if (parVariable && !Valeur(c.op3, x)) return true;
    switch (code) {
    case 1100: case 1103: case 1400: case 1403: case 1408: case 1411: m_quantite.FixerQuantite(x); break;
    case 1101: case 1104: case 1401: case 1404: case 1409: case 1412: m_quantite.FixerMin(x); break;
    case 1102: case 1105: case 1402: case 1405: case 1410: case 1413: m_quantite.FixerMax(x); break;
    case 1106: case 1107: case 1406: case 1407: case 1414: case 1415: m_quantite.FixerQuantiteModifiable(x); break;
    default: break;
    }
    return true;
}

void CRegles::variableAction(const Pas& c)
{
    const WORD code = c.code;
    CVarCalc* cible = Trouver(c.op2);
    if (!cible) return;
    LONG operande = 0;
    if (in(code, 2200, 2209) || in(code, 2600, 2619)) {
        operande = c.op3;
    } else if (in(code, 2300, 2309) || in(code, 2700, 2719)) {
        if (!m_pModele || !m_pModele->ValeurResultat(c.op3, operande)) return;
    } else if (in(code, 2400, 2409) || in(code, 2800, 2819)) {
        if (!Valeur(c.op3, operande)) return;
    } else {
        return;
    }
    const int unite = code % 10;
    if (unite >= 5) operande = moddsp::wrapMul(operande, m_quantite.quantite);
    cible->Appliquer(unite % 5, operande);
}

void CRegles::action(const Pas& c)
{
    const WORD code = c.code;
    if (quantiteAction(c)) return;
    if (code == 1053 || code == 1054) {
        CVarCalc* v = Trouver(c.op1);
        if (v && c.op3 <= 4) v->Appliquer(c.op3, m_pModele ? m_pModele->ValeurNumerique(c.cible, c.op2) : 0);
    } else if (code == 1055 || code == 1056) {
        m_ouverture = 0;
    } else if (code == 1110 || code == 1421 || code == 1422) {
        m_marquees.Add(c.op1);
    } else if (code == 1900) {
        CVarCalc* v = ObtenirVariable(c.op1, LONG(c.op2), LONG(c.op3), LONG(c.op4));
        v->FixerMin(c.op3), v->FixerMax(c.op4), v->FixerValeurInitiale(c.op2), v->FixerValeur(c.op2);
    } else if (code == 1901 || code == 1903) {
        CVarCalc* v = ObtenirVariable(c.op1, LONG(c.op2), LONG(c.op2), LONG(c.op2));
        v->FixerMin(c.op2), v->FixerMax(c.op2), v->FixerValeurInitiale(c.op2), v->FixerValeur(c.op2);
    } else if (code == 1902 || code == 1904) {
        CVarCalc* v = ObtenirVariable(c.op1, LONG(c.op2), LONG(c.op2), LONG(c.op3));
        v->FixerMin(c.op2), v->FixerMax(c.op3);
    } else if (code == 2100 || code == 2500 || code == 2501) {
        m_facteur = c.op3;
    } else if (code == 2101 || code == 2502 || code == 2503) {
        LONG v = 0;
        if (Valeur(c.op3, v)) m_facteur = DWORD(v);
    } else {
        variableAction(c);
    }
}

CRegles::Pas CRegles::decoder(const CCommande& c)
{
    return Pas{c.code, c.op1, c.op2, c.op3, c.op4, c.Resultat(), c.Entree1(), c.Entree2(),
               BYTE(categorie(c.code)), c.cible};
}

void CRegles::Executer(const CCommande& c) { executer(decoder(c)); }

void CRegles::executer(const Pas& c)
{
    switch (Categorie(c.categorie)) {
    case Condition: FixerSlot(c.resultat, condition(c)); break;
    case Logique: {
        const WORD a = Slot(c.entree1), b = Slot(c.entree2);
        WORD r = 0;
        if (c.code == 3000) r = a == 1 && b == 1 ? 1 : a != 0 && b != 0 ? 2 : 0;
        else r = a == 1 || b == 1 ? 1 : a == 2 && b == 2 ? 2 : 0;
        FixerSlot(c.resultat, r);
        break;
    }
    case SiVrai: if (Slot(c.resultat) == 1) action(c); break;
    case SiFaux: if (Slot(c.resultat) == 2) action(c); break;
    case Toujours: action(c); break;
    default: break;
    }
}

void CRegles::ExecuterPreOuverture()
{
    m_preOuverture.Parcourir([&](const CCommande& c) { Executer(c); });
}

void CRegles::ExecuterInit()
{
    m_init.Parcourir([&](const CCommande& c) { Executer(c); });
}

void CRegles::Valider(WORD n, const WORD* graines, DWORD quantite)
{
    CWordArray avant;
    avant.Copy(m_resultats);
    m_resultats.SetSize(n, 10);
    m_resultatsSauves.SetSize(n, 10);
    for (WORD i = 0; i < n; ++i) m_resultats[i] = graines ? graines[i] : 0;
    m_quantite.FixerQuantite(LONG(quantite));
    m_quantite.FixerQuantiteSaisie(LONG(quantite));
    m_facteur = 1;
    if (!m_validationAJour) {
        m_validation.Parcourir([&](const CCommande& c) { m_validationDecodee.push_back(decoder(c)); });
        m_validationAJour = true;
    }
    for (const Pas& c : m_validationDecodee) executer(c);
    m_resultatsSauves.Copy(m_resultats);
    m_resultats.Copy(avant);
}

BOOL CRegles::EstMarquee(WORD id) const
{
    for (int i = 0; i < m_marquees.GetSize(); ++i)
        if (m_marquees[i] == id) return TRUE;
    return FALSE;
}
