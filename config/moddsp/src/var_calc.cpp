// Calculation variables (see moddsp/var_calc.h).
#include "moddsp/var_calc.h"

CVarCalc::CVarCalc(WORD id, LONG valeur, LONG minimum, LONG maximum)
    : m_id(id), m_valeur(valeur), m_initiale(valeur), m_min(minimum), m_max(maximum)
{
    Borner();
}
