// The nomenclature of a drawing: the component references a drawing stands for, as the
// multi-brand base keeps them in one text "N1=R1(2)&R2|R3,N2=R4": entries cut at ",", each
// a name and its references joined by "&" (and) or "|" (or).
#pragma once

#include <afx.h>

#include <vector>

namespace cnavi {

struct NomenclatureRow {
    CString name;       // the entry's name on its first row, else empty
    CString connector;  // "et" or "ou" before this row's reference, else empty
    CString reference;  // as the text gives it, "(2)" and all
};

// The rows of a nomenclature text (cut at "¤" first). Every round consumes text: a value
// list without "," is the rest of the text, an entry without "=" is a name without values
// (no row), and an empty entry is passed over.
std::vector<NomenclatureRow> ParseNomenclature(const CString& text);

// The key of a drawing's nomenclature: "NOM" and the file name's text after "n&", cut before
// ".dxf", upper case; empty when the name holds no "n&".
CString NomenclatureKey(const CString& fileName);

} // namespace cnavi
