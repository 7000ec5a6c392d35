// Calculation variables (see moddsp/var_calc.h).
#include "moddsp/var_calc.h"

#include <climits>

using namespace moddsp;

CVarCalc::CVarCalc(WORD id, LONG valeur, LONG minimum, LONG maximum)
    : m_id(id), m_valeur(valeur), m_initiale(valeur), m_min(minimum), m_max(maximum)
{
    Borner();
}

void CVarCalc::Borner()
{
    if (m_valeur > m_max) m_valeur = m_max;
    if (m_valeur < m_min) m_valeur = m_min;
}

void CVarCalc::Ajouter(LONG v) { FixerValeur(wrapAdd(m_valeur, v)); }
void CVarCalc::Soustraire(LONG v) { FixerValeur(wrapSub(m_valeur, v)); }
void CVarCalc::Multiplier(LONG v) { FixerValeur(wrapMul(m_valeur, v)); }

void CVarCalc::Diviser(LONG v)
{
    if (v == 0) return;  // a division by zero leaves the variable as it was
    // The one quotient that does not fit wraps as two's complement.
    FixerValeur(m_valeur == INT_MIN && v == -1 ? INT_MIN : m_valeur / v);
}

void CVarCalc::Appliquer(int operateur, LONG v)
{
    switch (operateur) {
    case 0: FixerValeur(v); break;
    case 1: Ajouter(v); break;
    case 2: Soustraire(v); break;
    case 3: Multiplier(v); break;
    case 4: Diviser(v); break;
    default: break;
    }
}
