// Characteristics and their values: the value states (excluded, possible, chosen) and the
// operations through which choices, combinations and rules move them.
#pragma once

#include <bitset>
#include <vector>

#include "modcor/modcor.h"

namespace modcor {

// A set of value codes; code 0 stands for "any value" in the sets built from combinations.
using CodeSet = std::bitset<256>;

enum ValueState : WORD { kExcluded = 1, kPossible = 2, kChosen = 3 };

// Free-entry characteristic types.
inline bool isFreeEntryType(WORD type) { return (type >= 3 && type <= 10) || (type >= 20 && type <= 23); }

struct CModcorValeur {
    BYTE code = 0;
    const char* label = nullptr;
    DWORD availability = 0;
    bool inhibited = false;  // by a rule until the next reset; reported as excluded
    WORD state = kPossible;

    bool available() const { return availability != 0; }
    bool excluded() const { return state == kExcluded; }
    WORD reportedState() const { return inhibited ? WORD(kExcluded) : state; }
};

// The result of a numeric-neighbour search: codes of the equal value and of its neighbours
// (the nearest values below and above when no value is equal); 0 where there is none.
struct NumericNeighbours {
    BYTE equal = 0;
    BYTE below = 0;
    BYTE above = 0;
};

class CModcorCaract {
public:
    DWORD id = 0;
    const char* name = nullptr;
    WORD display = 0;
    WORD type = 0;
    WORD groupId = 0;
    const char* help = nullptr;
    LONG x = 0, y = 0, width = 0, height = 0;
    int combiPos = -1;          // position in the combination table, -1 outside it
    bool chosenFlag = false;
    bool confirmed = false;
    FLOAT freeValue = 0;
    bool freeValueSet = false;
    CodeSet allowed;            // codes allowed by the combinations in hand
    std::vector<CModcorValeur> values;

    bool inTable() const { return combiPos >= 0; }
    bool isFreeEntry() const { return isFreeEntryType(type); }
    CModcorValeur* find(BYTE code);
    const CModcorValeur* find(BYTE code) const;

    // Value-state operations.
    void chooseCode(BYTE code);       // that value chosen, the others possible (excluded ones stay)
    void chooseOnly(BYTE code);       // that value chosen, the others as they are
    void excludeAllBut(BYTE code);    // that value chosen, every other excluded
    void excludeCode(BYTE code);      // excluded; a chosen value passes its choice to the next one
    void refuseOutside(const CodeSet& codes);
    void inhibit(CModcorValeur& value);
    BYTE chosenCode() const;
    BYTE firstPossible() const;
    BYTE onlyPossible() const;
    BYTE chosenOrFirstPossible() const;
    CodeSet codesAfter(BYTE code) const;
    CodeSet codesBefore(BYTE code) const;
    NumericNeighbours numericNeighbours(LONG number) const;

    // Applies the allowed set: only "any value" admits every value; otherwise the values
    // whose codes are in the set are admitted and the others refused. Admitted values
    // become chosen when their code is `code` (the chosen code when 0), else possible.
    void applyAllowed(BYTE code);
    // Every available value possible and not inhibited.
    void resetValues();

    std::vector<WORD> states() const;
    void restoreStates(const std::vector<WORD>& states);
};

// A label made only of digits and '-', read as a whole number.
bool numericLabel(const char* label, LONG& number);

// The code sets of value rules and tests: the code with the codes after it (3), the codes
// after it (4), the code with the codes before it (5), the codes before it (6).
CodeSet codeSetOf(const CModcorCaract& caract, BYTE code, WORD op);

} // namespace modcor
