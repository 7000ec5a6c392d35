// What the symbol base queries share: the opening of the symbol base a catalogue (or
// chapter) names, with the statuses it ends with.
#pragma once

#include <string>

namespace blobex {

class CBlbxSession;

enum : short { SymbolBaseUnknown = 6, SymbolBaseNotOpened = -8 };

// Opens the symbol base `base` of the catalogue and chapter (empty: none) and makes it
// current; false with the status set (SymbolBaseUnknown, SymbolBaseNotOpened).
bool openSymbolBase(CBlbxSession& session, const std::string& catalogue, const std::string& chapter,
                    const std::string& base);

} // namespace blobex
