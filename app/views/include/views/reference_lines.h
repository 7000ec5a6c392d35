// Reference lines summed by part number, and the sort of a whole array of lines on one
// column, as the references grids and the consumption grid use them.
#pragma once

#include "framework/network_objects.h"

// The sum of the lines of one part number: no owner; column 2 shows the number of batches.
class CLigneRefCumul : public CLigneRef {
public:
    explicit CLigneRefCumul(const CLigneRef& first);
    ~CLigneRefCumul() override = default;

    BOOL GetTexteColonne(int column, CString& out) const override;

    // Adds the other line's quantity when its part number is the same text (case
    // counted); FALSE and nothing changed otherwise.
    BOOL Cumuler(const CLigneRef& other);
    // Takes the other line's quantity off when it is at least 1; always TRUE.
    BOOL Retirer(const CLigneRef* other);
    // The number of batches: (quantity - 1) / batch + 1 with a batch above 1 and at least one
    // part, else the quantity.
    LONG GetNombreLots() const;
};

// Sorts the lines ascending on the column; lines equal on it keep their order.
void TrierLignes(int column, CObArray& lines);
// Sorts the lines ascending on the columns, most significant first; lines equal on every
// column keep their order (the order of sorted insertions one after the other).
void TrierLignes(const CWordArray& columns, CObArray& lines);
