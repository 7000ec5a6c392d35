// Value rules of a request (58-byte entries) turned into rules added to the model logic.
#pragma once

#include <vector>

#include "modcor/modcor.h"
#include "qryset/requete.h"

namespace modgui {

// The model logic's added rules (code 220, condition 0) for the entries: type 9 excludes
// its value; type 14 leaves its characteristic only its type-14 values; type 7 marks a
// value and changes nothing; entries that name no characteristic or value of the model,
// and other types, are skipped. Kind 1 gives the value code as a decimal number whose
// low 8 bits are kept, other kinds a value label.
std::vector<RegleLogique> valueRules(DWORD session, const RegleEntry* entries, WORD count);

} // namespace modgui
