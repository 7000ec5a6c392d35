// Calculation variables of the rule programs (integers with a range) and the quantity
// state that rule actions fill.
//
// Arithmetic is signed 32-bit and wraps as two's complement; a division by zero leaves the
// value as it was. Every change of value, minimum or maximum clamps the value into the
// range (the minimum wins when the range is crossed); the initial value is never clamped.
#pragma once

#include <windows.h>

#include <climits>

// Signed 32-bit arithmetic that wraps as two's complement.
namespace moddsp {
inline LONG wrapAdd(LONG a, LONG b) { return LONG(DWORD(a) + DWORD(b)); }
inline LONG wrapSub(LONG a, LONG b) { return LONG(DWORD(a) - DWORD(b)); }
inline LONG wrapMul(LONG a, LONG b) { return LONG(DWORD(a) * DWORD(b)); }
} // namespace moddsp

#pragma pack(push, 1)
class CVarCalc {
public:
    CVarCalc(WORD id, LONG valeur, LONG minimum, LONG maximum);

    void FixerValeur(LONG v) { m_valeur = v, Borner(); }
    void Ajouter(LONG v) { FixerValeur(moddsp::wrapAdd(m_valeur, v)); }
    void Soustraire(LONG v) { FixerValeur(moddsp::wrapSub(m_valeur, v)); }
    void Multiplier(LONG v) { FixerValeur(moddsp::wrapMul(m_valeur, v)); }
    void Diviser(LONG v)
    {
        if (v == 0) return;  // a division by zero leaves the variable as it was
        // The one quotient that does not fit wraps as two's complement.
        FixerValeur(m_valeur == INT_MIN && v == -1 ? INT_MIN : m_valeur / v);
    }
    // Arithmetic operator 0 set, 1 add, 2 subtract, 3 multiply, 4 divide; others do nothing.
    // Inline: the rule interpreter applies it once a command.
    void Appliquer(int operateur, LONG v)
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
    void FixerMin(LONG v) { m_min = v, Borner(); }
    void FixerMax(LONG v) { m_max = v, Borner(); }
    void FixerValeurInitiale(LONG v) { m_initiale = v; }

    WORD GetId() const { return m_id; }
    LONG GetValeur() const { return m_valeur; }
    LONG GetValeurInitiale() const { return m_initiale; }
    LONG GetMin() const { return m_min; }
    LONG GetMax() const { return m_max; }

private:
    void Borner()
    {
        if (m_valeur > m_max) m_valeur = m_max;
        if (m_valeur < m_min) m_valeur = m_min;
    }

    WORD m_id;
    LONG m_valeur;
    LONG m_initiale;
    LONG m_min;
    LONG m_max;
};
#pragma pack(pop)
static_assert(sizeof(CVarCalc) == 18);

struct CQuantiteRegles {
    LONG quantite = -1;
    LONG quantiteSaisie = 0;
    LONG quantiteMin = -1;
    LONG quantiteMax = -1;
    DWORD modifiable = 1;

    void FixerQuantite(LONG q) { quantite = q, modifiable = 0; }
    void FixerQuantiteModifiable(LONG q) { quantite = q, modifiable = 1; }
    void FixerQuantiteSaisie(LONG q) { quantiteSaisie = q, modifiable = 0; }
    void FixerMin(LONG q) { quantiteMin = q; }
    void FixerMax(LONG q) { quantiteMax = q; }
};

