// The rule interpreter: each command decoded into the operation it comes to (conditions,
// logic and actions), and the pre-opening, init and validation runs (see moddsp/regles.h).
#include "moddsp/regles.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "moddsp/ext_model.h"
#include "record_texts.h"

namespace {

enum Categorie { Aucune, Condition, Logique, SiVrai, SiFaux, Toujours };

// What a decoded command comes to. The families a validation run meets most are done in
// place with the variables found when decoding; the others take the general path.
enum Operation : BYTE {
    Rien,                  // no effect
    ConditionGenerale,     // the condition's own lookups
    ConditionVariable,     // variable against a constant
    ConditionVariables,    // variable against variable
    ConditionQuantite,     // entered quantity against a constant
    ConditionQuantiteVar,  // entered quantity against a variable
    ConditionVraie,        // always true
    Et,
    Ou,
    ActionGenerale,        // the action's own lookups
    Facteur,               // reference factor from a constant
    FacteurVariable,       // reference factor from a variable
    // Arithmetic on a variable by its operator, with a constant or another variable.
    FixerConstante, AjouterConstante, SoustraireConstante, MultiplierConstante, DiviserConstante,
    FixerVariable, AjouterVariable, SoustraireVariable, MultiplierVariable, DiviserVariable,
    VariableResultat,      // arithmetic on a variable with a value of the model's result
};

using moddsp::codeWithin;

Categorie classer(WORD c)
{
    if (codeWithin(c, 1000, 1052) || codeWithin(c, 2000, 2099) || c == 3010) return Condition;
    if (c == 3000 || c == 3001) return Logique;
    if (c == 1053 || c == 1055 || codeWithin(c, 1400, 1402) || codeWithin(c, 1407, 1410) || c == 1415 || c == 1421 || c == 1901 ||
        c == 1902 || c == 2500 || c == 2502 || codeWithin(c, 2600, 2609) || codeWithin(c, 2700, 2709) || codeWithin(c, 2800, 2809))
        return SiVrai;
    if (c == 1054 || c == 1056 || codeWithin(c, 1403, 1406) || codeWithin(c, 1411, 1414) || c == 1422 || c == 1903 || c == 1904 ||
        c == 2501 || codeWithin(c, 2503, 2599) || codeWithin(c, 2610, 2999))
        return SiFaux;
    if (codeWithin(c, 1100, 1110) || c == 1900 || codeWithin(c, 2100, 2499)) return Toujours;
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

// Comparison 0 equal, 1 different, 2 greater, 3 greater or equal, 4 less, 5 less or equal;
// 0 (unknown) for another operator. Without branches: the order of the two values picks one
// bit of the operator's mask (bit 0 less, bit 1 equal, bit 2 greater).
inline WORD comparer(LONG gauche, LONG droite, int operateur)
{
    static constexpr uint8_t vraiSi[6] = {0b010, 0b101, 0b100, 0b110, 0b001, 0b011};
    if (unsigned(operateur) > 5) return 0;
    const int ordre = (gauche >= droite) + (gauche > droite);
    return (vraiSi[operateur] >> ordre & 1) ? 1 : 2;
}

} // namespace

// The conditions on the chained models' results; the others are done in place.
WORD CRegles::condition(const CCommande& c) const
{
    const WORD code = c.code;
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
    return 0;
}

bool CRegles::quantiteAction(const CCommande& c)
{
    const WORD code = c.code;
    if (!codeWithin(code, 1100, 1107) && !codeWithin(code, 1400, 1415)) return false;
    LONG x = c.op3;
    const bool parVariable = codeWithin(code, 1103, 1106) || codeWithin(code, 1408, 1415);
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

// The actions other than the reference factor and the variable arithmetic.
void CRegles::action(const CCommande& c)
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
    }
}

CRegles::Pas CRegles::decoder(const CCommande& c) const
{
    const Categorie k = categorie(c.code);
    Pas p{NULL, NULL, c.op3, c.Resultat(), c.Entree1(), c.Entree2(), BYTE(k == SiVrai ? 1 : k == SiFaux ? 2 : 0),
          Rien, 0, false};
    const WORD code = c.code;
    switch (k) {
    case Condition:
        p.operation = ConditionGenerale;
        if (codeWithin(code, 1000, 1005)) {
            p.variable = Trouver(c.op2), p.parametre = BYTE(code - 1000), p.operation = ConditionVariable;
        } else if (codeWithin(code, 1012, 1017)) {
            p.variable = Trouver(c.op2), p.source = Trouver(c.op3), p.parametre = BYTE(code - 1012);
            p.operation = ConditionVariables;
        } else if (codeWithin(code, 2001, 2006)) {
            p.parametre = BYTE(code - 2001), p.operation = ConditionQuantite;
        } else if (codeWithin(code, 2007, 2012)) {
            p.source = Trouver(c.op3), p.parametre = BYTE(code - 2007), p.operation = ConditionQuantiteVar;
        } else if (code == 3010) {
            p.operation = ConditionVraie;
        }
        break;
    case Logique: p.operation = code == 3000 ? Et : Ou; break;
    case SiVrai:
    case SiFaux:
    case Toujours:
        p.operation = ActionGenerale;
        if (code == 2100 || code == 2500 || code == 2501) {
            p.operation = Facteur;
        } else if (code == 2101 || code == 2502 || code == 2503) {
            p.source = Trouver(c.op3);
            p.operation = p.source ? FacteurVariable : Rien;
        } else if (codeWithin(code, 2200, 2209) || codeWithin(code, 2300, 2309) || codeWithin(code, 2400, 2409) || codeWithin(code, 2600, 2619) ||
                   codeWithin(code, 2700, 2719) || codeWithin(code, 2800, 2819)) {
            // The units digit: operator 0 to 4, by the current quantity from 5 on.
            const BYTE operateur = BYTE(code % 10 % 5);
            p.variable = Trouver(c.op2);
            p.parametre = operateur;
            p.parQuantite = code % 10 >= 5;
            if (codeWithin(code, 2400, 2409) || codeWithin(code, 2800, 2819)) {
                p.source = Trouver(c.op3);
                p.operation = p.source ? BYTE(FixerVariable + operateur) : BYTE(Rien);
            } else {
                p.operation = codeWithin(code, 2300, 2309) || codeWithin(code, 2700, 2719) ? BYTE(VariableResultat)
                                                                           : BYTE(FixerConstante + operateur);
            }
            if (!p.variable) p.operation = Rien;
        } else if (code >= 2000) {
            p.operation = Rien;  // no action of its own
        }
        break;
    default: break;
    }
    return p;
}

// Inlined into both runs: the validation run spends its time here.
[[gnu::always_inline]] inline void CRegles::executer(const Pas& p, const CCommande* const& c, WORD* slots, int n)
{
    auto lire = [&](WORD i) -> WORD { return i < n ? slots[i] : 0; };
    auto ecrire = [&](WORD i, WORD v) {
        if (i < n) slots[i] = v;
    };
    auto operande = [&](LONG v) { return p.parQuantite ? moddsp::wrapMul(v, m_quantite.quantite) : v; };
    if (p.garde != 0 && lire(p.resultat) != p.garde) return;
    switch (Operation(p.operation)) {
    case Rien: break;
    case ConditionGenerale: ecrire(p.resultat, condition(*c)); break;
    case ConditionVariable:
        ecrire(p.resultat, p.variable ? comparer(p.variable->GetValeur(), LONG(p.constante), p.parametre) : 0);
        break;
    case ConditionVariables:
        ecrire(p.resultat, p.variable && p.source
                               ? comparer(p.variable->GetValeur(), p.source->GetValeur(), p.parametre)
                               : 0);
        break;
    case ConditionQuantite: ecrire(p.resultat, comparer(m_quantite.quantiteSaisie, LONG(p.constante), p.parametre)); break;
    case ConditionQuantiteVar:
        ecrire(p.resultat, p.source ? comparer(m_quantite.quantiteSaisie, p.source->GetValeur(), p.parametre) : 0);
        break;
    case ConditionVraie: ecrire(p.resultat, 1); break;
    case Et: {
        const WORD a = lire(p.entree1), b = lire(p.entree2);
        ecrire(p.resultat, a == 1 && b == 1 ? 1 : a != 0 && b != 0 ? 2 : 0);
        break;
    }
    case Ou: {
        const WORD a = lire(p.entree1), b = lire(p.entree2);
        ecrire(p.resultat, a == 1 || b == 1 ? 1 : a == 2 && b == 2 ? 2 : 0);
        break;
    }
    case ActionGenerale: action(*c); break;
    case Facteur: m_facteur = p.constante; break;
    case FacteurVariable: m_facteur = DWORD(p.source->GetValeur()); break;
    case FixerConstante: p.variable->FixerValeur(operande(p.constante)); break;
    case AjouterConstante: p.variable->Ajouter(operande(p.constante)); break;
    case SoustraireConstante: p.variable->Soustraire(operande(p.constante)); break;
    case MultiplierConstante: p.variable->Multiplier(operande(p.constante)); break;
    case DiviserConstante: p.variable->Diviser(operande(p.constante)); break;
    case FixerVariable: p.variable->FixerValeur(operande(p.source->GetValeur())); break;
    case AjouterVariable: p.variable->Ajouter(operande(p.source->GetValeur())); break;
    case SoustraireVariable: p.variable->Soustraire(operande(p.source->GetValeur())); break;
    case MultiplierVariable: p.variable->Multiplier(operande(p.source->GetValeur())); break;
    case DiviserVariable: p.variable->Diviser(operande(p.source->GetValeur())); break;
    case VariableResultat: {
        LONG v = 0;
        if (m_pModele && m_pModele->ValeurResultat(p.constante, v)) p.variable->Appliquer(p.parametre, operande(v));
        break;
    }
    }
}

void CRegles::Executer(const CCommande& c)
{
    const CCommande* commande = &c;
    executer(decoder(c), commande, m_resultats.GetData(), m_resultats.GetSize());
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
    // The run works on the saved slots, so the slots themselves are left as they were.
    m_resultatsSauves.SetSize(n, 10);
    WORD* slots = m_resultatsSauves.GetData();
    if (graines) std::copy(graines, graines + n, slots);
    else std::fill(slots, slots + n, WORD(0));
    m_quantite.FixerQuantite(LONG(quantite));
    m_quantite.FixerQuantiteSaisie(LONG(quantite));
    m_facteur = 1;
    if (!m_validationAJour) {
        m_validation.Parcourir([&](const CCommande& c) {
            m_validationDecodee.push_back(decoder(c));
            m_validationCommandes.push_back(&c);
        });
        m_validationAJour = true;
    }
    // No validation rule makes a variable or changes a list (their codes, 2000 to 3010, have
    // no such action), so the decoded list stays as it is during the run.
    const Pas* pas = m_validationDecodee.data();
    const CCommande* const* commandes = m_validationCommandes.data();
    for (size_t i = 0, fin = m_validationDecodee.size(); i < fin; ++i) executer(pas[i], commandes[i], slots, n);
}

BOOL CRegles::EstMarquee(WORD id) const
{
    for (int i = 0; i < m_marquees.GetSize(); ++i)
        if (m_marquees[i] == id) return TRUE;
    return FALSE;
}
