// Translation of the internal rules into the model logic's logic rule records. The record
// types and operators bind both logics (see modcor/modcor.h).
#include "moddsp/regles.h"

#include <algorithm>
#include <initializer_list>

#include "moddsp/ext_model.h"
#include "record_texts.h"

namespace {

using moddsp::codeWithin;
bool oneOf(WORD code, std::initializer_list<WORD> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Operator of the general family.
WORD generalOperator(WORD c)
{
    if (oneOf(c, {1200, 1500, 1509, 1550, 1552, 3150, 3159})) return 1;
    if (oneOf(c, {1206, 1506, 1515, 1551, 1553, 3156, 3165})) return 2;
    if (oneOf(c, {1202, 1502, 1511, 3152, 3161})) return 3;
    if (oneOf(c, {1201, 1501, 1510, 3151, 3160})) return 4;
    if (oneOf(c, {1204, 1504, 1513, 3154, 3163})) return 5;
    if (oneOf(c, {1203, 1503, 1512, 3153, 3162})) return 6;
    if (oneOf(c, {1207, 1507, 1516, 3157, 3166})) return 7;
    return 0;
}

bool general(WORD c)
{
    return codeWithin(c, 1200, 1204) || c == 1206 || c == 1207 || codeWithin(c, 1500, 1504) || c == 1506 || c == 1507 ||
           codeWithin(c, 1509, 1513) || c == 1515 || c == 1516 || codeWithin(c, 1550, 1553) || codeWithin(c, 3050, 3054) || c == 3056 ||
           codeWithin(c, 3150, 3154) || c == 3156 || c == 3157 || codeWithin(c, 3159, 3163) || c == 3165 || c == 3166;
}

// The value of a compared characteristic: P3, bit 16 set when P1 is 0.
DWORD comparedValue(const CCommande& k) { return DWORD(k.op3) | (k.op1 == 0 ? 0x10000u : 0u); }

// The record of one command; false when its code gives none.
bool traduireCommande(const CCommande& k, const CModExtModel* modele, RegleLogique& r)
{
    const WORD c = k.code;
    r = RegleLogique{0, 0, 0, 0, 0};
    const WORD slot = k.Resultat();
    if (c == 3000 || c == 3001) {
        r.code = 100; r.op = c == 3000 ? 1 : 2; r.condition = slot;
        r.b = DWORD(k.Entree1()) | DWORD(k.Entree2()) << 16;
        return true;
    }
    if (general(c)) {
        const bool marque = modele && modele->GetCaractMarker(k.op2) != 0;
        if (codeWithin(c, 1550, 1551)) r.code = 320;
        else if (codeWithin(c, 1552, 1553)) r.code = 321;
        else if (codeWithin(c, 1509, 1516) || codeWithin(c, 3159, 3166)) r.code = marque ? 301 : 221;
        else r.code = marque ? 300 : 220;
        r.op = generalOperator(c);
        r.condition = codeWithin(c, 1200, 1207) ? 0 : slot;
        r.a = k.op2;
        r.b = comparedValue(k);
        return true;
    }
    if (oneOf(c, {1205, 1208, 1505, 1508, 1514, 1517, 3055})) {
        r.code = oneOf(c, {1208, 1508, 1517}) ? 7 : 0;
        r.op = oneOf(c, {1205, 1505, 1514, 3055}) ? 1 : 0;
        r.condition = oneOf(c, {1205, 1208, 3055}) ? 0 : slot;
        r.a = k.op2; r.b = k.op3;
        return true;
    }
    if (oneOf(c, {1300, 1301, 1600, 1601, 1602, 1603})) {
        r.code = codeWithin(c, 1602, 1603) ? 241 : 240;
        r.op = oneOf(c, {1300, 1600, 1602}) ? 1 : 2;
        r.condition = c == 1300 ? 0 : slot;
        r.a = k.op2;
        return true;
    }
    if (codeWithin(c, 3100, 3105)) {
        static const WORD operators[] = {1, 2, 4, 3, 6, 5};
        r.code = 400; r.op = operators[c - 3100]; r.condition = slot; r.a = k.op2; r.b = comparedValue(k);
        return true;
    }
    if (c == 3200 || c == 3201) {
        r.code = 600; r.op = c == 3200 ? 1 : 2; r.condition = slot; r.a = k.op2;
        return true;
    }
    if (codeWithin(c, 3300, 3308)) {
        r.a = k.op2;
        if (codeWithin(c, 3302, 3304)) {
            r.code = 510; r.op = WORD(c - 3301); r.b = DWORD(k.op2) | DWORD(k.op3) << 16;
        } else {
            r.code = codeWithin(c, 3307, 3308) ? 501 : 500;
            r.op = oneOf(c, {3300, 3305, 3307}) ? 1 : 2;
        }
        r.condition = codeWithin(c, 3300, 3304) ? 0 : slot;
        return true;
    }
    return false;
}

} // namespace

void CRegles::traduire(const CListeCommandes& liste, CListeReglesLogiques& regles) const
{
    liste.Parcourir([&](const CCommande& k) {
        RegleLogique r;
        if (traduireCommande(k, m_pModele, r)) regles.AjouterCopie(r);
    });
}

BOOL CRegles::TraduireInitInternes(CListeReglesLogiques& regles) const
{
    traduire(m_initInternes, regles);
    return TRUE;
}

BOOL CRegles::TraduireInternes(CListeReglesLogiques& regles) const
{
    traduire(m_internes, regles);
    return TRUE;
}
