// Cumulative reference lines and the stable sort of lines on one column.
#include "views/reference_lines.h"

#include <algorithm>

CLigneRefCumul::CLigneRefCumul(const CLigneRef& first) : CLigneRef(nullptr) {
    m_strReference = first.m_strReference;
    m_strLibelle = first.m_strLibelle;
    m_nQuantite = first.m_nQuantite;
    m_nQuantiteLot = first.m_nQuantiteLot;
}

// No part at all makes no batch: below 1 the quantity stands as it is.
LONG CLigneRefCumul::GetNombreLots() const {
    return m_nQuantiteLot > 1 && m_nQuantite >= 1 ? (m_nQuantite - 1) / m_nQuantiteLot + 1 : m_nQuantite;
}

BOOL CLigneRefCumul::GetTexteColonne(int column, CString& out) const {
    if (column != 2) return CLigneRef::GetTexteColonne(column, out);
    out.Format("%ld", long(GetNombreLots()));
    return TRUE;
}

BOOL CLigneRefCumul::Cumuler(const CLigneRef& other) {
    if (other.m_strReference != m_strReference) return FALSE;
    m_nQuantite += other.m_nQuantite;
    return TRUE;
}

BOOL CLigneRefCumul::Retirer(const CLigneRef* other) {
    if (other && other->m_nQuantite >= 1) m_nQuantite -= other->m_nQuantite;
    return TRUE;
}

// A merge sort that keeps equal lines in their order: what a bubble sort over a consistent
// comparison gives, without its square time on a whole network.
void TrierLignes(int column, CObArray& lines) {
    CObject** first = lines.GetData();
    if (!first) return;
    std::stable_sort(first, first + lines.GetSize(), [column](const CObject* a, const CObject* b) {
        return static_cast<const CLigneRef*>(a)->Comparer(column, *static_cast<const CLigneRef*>(b)) < 0;
    });
}

void TrierLignes(const CWordArray& columns, CObArray& lines) {
    CObject** first = lines.GetData();
    if (!first) return;
    std::stable_sort(first, first + lines.GetSize(), [&columns](const CObject* a, const CObject* b) {
        const auto& left = *static_cast<const CLigneRef*>(a);
        const auto& right = *static_cast<const CLigneRef*>(b);
        for (INT_PTR c = 0; c < columns.GetSize(); ++c)
            if (const short order = left.Comparer(columns[c], right)) return order < 0;
        return false;
    });
}
