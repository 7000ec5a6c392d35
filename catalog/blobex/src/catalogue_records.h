// The records of the maker catalogue (QBRC) and add-on (QBRCA) databases that the model
// queries read and write (catalog/blobex/schema), and the record walks they share. Records
// are read whole into a buffer of their dictionary size and taken apart with the
// little-endian accessors; texts are cut at their field's end.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dbm.h"
#include "foundation/byte_io.h"

namespace blobex {

// Maker catalogue database.
namespace qbrc {
enum : int {
    ModelInfo = 10003, Model = 10004, AccessoryLink = 10005, ExtraEntry = 10006, Rule = 10007,
    CombinationTable = 10008, Combination = 10009, Characteristic = 10010, Value = 10011, ExtraText = 10012,
    Reference = 10017, Designation = 10018, TextLine = 10019, ChoiceHeader = 10022, CharacteristicChoices = 10023,
    ItemChoices = 10024,
};
enum : int {
    ModelInfoKey = 3000, ModelKey = 4000, AccessoryModelField = 5000, CombinationTableKey = 8000,
    CharacteristicKey = 10000, ExtraTextKey = 12000, ExtraTextField = 12001, ReferenceKey = 17000,
    DesignationKey = 18000, TextLineKey = 19000, ChoiceHeaderKey = 22000, ChoiceValueField = 22001,
};
enum : int {
    AccessorySet = 20004, ExtraSet = 20005, RuleSet = 20006, CombinationSet = 20007, ValueSet = 20008,
    CharacteristicChoiceSet = 20010, ItemChoiceSet = 20011,
};
enum : size_t {
    ModelInfoSize = 62, ModelSize = 58, AccessoryLinkSize = 52, ExtraEntrySize = 24, RuleSize = 20,
    CombinationTableSize = 34, CombinationSize = 40, CharacteristicSize = 36, ValueSize = 34, ReferenceSize = 24,
    DesignationSize = 66, TextLineSize = 66, ChoiceHeaderSize = 36, CharacteristicChoicesSize = 28,
    ItemChoicesSize = 30, PartNumberSize = 18, DesignationLineLength = 45,
};
} // namespace qbrc

// Add-on database.
namespace qbrca {
enum : int { AddonModel = 10001, FamilyLink = 10002, ModelLink = 10004, ValueList = 10006 };
enum : int { AddonModelKey = 1000, AddonTextField = 1001, ModelLinkKey = 4000, ValueListKey = 6000 };
enum : int { FamilySet = 20000, AttributeValueSet = 20001, LinkValueSet = 20002, ValueTextSet = 20003 };
enum : size_t { FamilyLinkSize = 14, AttributeValueSize = 36, ModelLinkSize = 16, LinkValueSize = 10, ValueListKeySize = 16 };
} // namespace qbrca

// Standard catalogue database: families with their text lines, attributes, attribute
// links and tables; attributes with their text lines and values.
namespace qbsh {
enum : int {
    FamilyKey = 1000, FamilyTextField = 2000, TableTextField = 6000, TableCodeField = 7000, AttributeKey = 8000,
    AttributeTextField = 9000,
};
enum : int {
    FamilyTextSet = 20000, FamilyAttributeSet = 20001, AttributeLinkSet = 20002, TableSet = 20003,
    TableAttributeSet = 20004, TableTextSet = 20005, AttributeTextSet = 20006, AttributeValueSet = 20007,
};
enum : size_t { CodeSize = 10 };
} // namespace qbsh

using foundation::loadU16;
using foundation::loadU32;

// A text field of `size` bytes: up to its first NUL or its end.
inline std::string fieldText(const uint8_t* field, size_t size)
{
    const void* nul = std::memchr(field, 0, size);
    return std::string(reinterpret_cast<const char*>(field), nul ? size_t(static_cast<const uint8_t*>(nul) - field) : size);
}

// A code key of `size` bytes: the text, NUL-padded (cut to size - 1 characters).
std::vector<uint8_t> textKey(const std::string& text, size_t size);
inline std::vector<uint8_t> wordKey(uint16_t value) { return {uint8_t(value), uint8_t(value >> 8)}; }

// Reads the current record into `record` (its first `size` bytes cleared first). The
// engine writes exactly the record type's dictionary size: a buffer of the engine's
// largest record keeps a record of an unexpected type inside it.
bool readRecord(CDbm& dbm, std::vector<uint8_t>& record, size_t size);

// Walks the members of `set` of its current owner in set order, calling `visit()` with
// each one current; a failed step ends the walk. The number of members visited.
template <class Visit> size_t forEachMember(CDbm& dbm, int set, Visit&& visit)
{
    size_t visited = 0;
    for (int status = dbm.FindFirstMember(set); status == RDM_OKAY; status = dbm.FindNextMember(set)) {
        ++visited;
        if (!visit()) break;
    }
    return visited;
}

// Members of `set` of its current owner; 0 when the count fails.
inline uint32_t memberCount(CDbm& dbm, int set)
{
    int32_t count = 0;
    return dbm.CountMembers(set, &count) == RDM_OKAY && count > 0 ? uint32_t(count) : 0;
}

// The designation of a part number in one language: line 1 and line 2 joined; false when
// line 1 is missing.
bool readDesignation(CDbm& dbm, const std::string& partNumber, uint16_t language, std::string& text);

// The 20-byte key of a designation line.
std::vector<uint8_t> designationKey(const std::string& partNumber, char language, char line);

// The digit of a language number (the first character of its decimal form).
inline char languageDigit(uint16_t language) { return std::to_string(language)[0]; }

} // namespace blobex
