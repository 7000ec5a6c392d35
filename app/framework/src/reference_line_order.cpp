// The sorted insertion of reference lines: binary searches on one column after the other,
// each within the run of lines equal on the columns before.
#include "framework/network_objects.h"

namespace {
const CLigneRef& ligne(const CObArray& lines, int index) { return *static_cast<const CLigneRef*>(lines[index]); }
}  // namespace

int CLigneRef::ChercherPlage(int column, const CObArray& lines, int& bas, int& haut) const {
    while (haut - bas > 1) {
        const int milieu = bas + (haut - bas) / 2;
        const short ordre = Comparer(column, ligne(lines, milieu));
        if (ordre == 0) return milieu;
        if (ordre < 0)
            haut = milieu;
        else
            bas = milieu;
    }
    return -1;
}

int CLigneRef::ChercherDebutPlage(int column, const CObArray& lines, int bas, int egal) const {
    int avant = bas;
    int dedans = egal;
    while (dedans - avant > 1) {
        const int milieu = avant + (dedans - avant) / 2;
        const short ordre = Comparer(column, ligne(lines, milieu));
        if (ordre < 0) return -2;   // a greater line before an equal one
        if (ordre == 0)
            dedans = milieu;
        else
            avant = milieu;
    }
    return avant;
}

int CLigneRef::ChercherFinPlage(int column, const CObArray& lines, int egal, int haut) const {
    int dedans = egal;
    int apres = haut;
    while (apres - dedans > 1) {
        const int milieu = dedans + (apres - dedans) / 2;
        const short ordre = Comparer(column, ligne(lines, milieu));
        if (ordre > 0) return -2;   // a smaller line after an equal one
        if (ordre == 0)
            dedans = milieu;
        else
            apres = milieu;
    }
    return apres;
}

int CLigneRef::InsererTrie(const CWordArray& columns, CObArray& lines, LPARAM) {
    int bas = -1;
    int haut = int(lines.GetSize());
    for (INT_PTR c = 0; c < columns.GetSize() && haut - bas > 1; ++c) {
        const int column = columns[c];
        const int egal = ChercherPlage(column, lines, bas, haut);
        if (egal < 0) break;   // no equal line: this one goes at the upper bound
        const int debut = ChercherDebutPlage(column, lines, bas, egal);
        const int fin = ChercherFinPlage(column, lines, egal, haut);
        if (debut == -2 || fin == -2) return -2;
        bas = debut;
        haut = fin;
    }
    lines.InsertAt(haut, this);
    return haut;
}
