// The records of the symbol base database (QBRS, catalog/blobex/schema/qbrs.schema) that
// the symbol queries read: symbols with their entries, symbol models with their links,
// items and combinations, characteristics with their values, label texts and symbol
// references.
#pragma once

#include <cstddef>

namespace blobex::qbrs {

enum : int {
    SymbolKey = 1000, SymbolModelKey = 3000, CharacteristicKey = 4000, LabelKey = 9000, LabelTextField = 9001,
    ReferenceKey = 10000,
};
enum : int { SymbolEntrySet = 20000, ItemSet = 20001, LinkSet = 20002, CombinationSet = 20003, ValueSet = 20004 };
enum : size_t {
    SymbolSize = 38, SymbolEntrySize = 20, SymbolModelSize = 33, CharacteristicSize = 36, ValueSize = 33,
    LinkSize = 12, ItemSize = 37, CombinationSize = 26, LabelSize = 62, ReferenceSize = 60, ReferenceKeySize = 10,
};
// The characteristics of a symbol model, and the row bytes of a combination.
constexpr size_t MaxCharacteristics = 10;
// A symbol base's kind letter.
constexpr unsigned short KindParameter = 7;

} // namespace blobex::qbrs
