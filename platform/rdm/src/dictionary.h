// The dictionary of one database: its record types, fields, keys and sets, held in memory
// so that no operation asks the file for them. The schema parser and the loader of a
// database file both build it through DictionaryBuilder, so a dictionary read from a
// file obeys exactly the rules that the schema language enforces.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rdm/rdm.h"

namespace rdm {

constexpr int firstRecordType = 10000;
constexpr int firstSetNumber = 20000;
constexpr int maxRecordTypes = 1000;  // record index below 1000: field numbers stay unique
constexpr int maxFieldsPerRecord = 1000;
constexpr int maxSets = 1000;
constexpr uint32_t maxRecordSize = RDM_MAX_RECORD_SIZE;
constexpr size_t maxNameLength = 64;

enum class FieldKind : uint8_t { Char, Bytes, Unsigned, Signed, Group };
// An optional key holds an entry only for the records whose entry was stored on purpose
// (dt_keystore); creation stores none, dt_keydel takes it away again.
enum class KeyKind : uint8_t { None, Unique, Duplicates, OptionalUnique, OptionalDuplicates };

inline bool isUniqueKey(KeyKind key) { return key == KeyKind::Unique || key == KeyKind::OptionalUnique; }
inline bool isOptionalKey(KeyKind key) {
    return key == KeyKind::OptionalUnique || key == KeyKind::OptionalDuplicates;
}
// The words of a key kind as the schema language and the file write them ("" for none):
// "unique", "duplicates", "optional unique", "optional duplicates".
const char* keyKindText(KeyKind key);
bool keyKindFromText(const std::string& text, KeyKind& key);

struct Field {
    int number = 0;         // record index x 1000 + field index
    std::string name;
    int record = 0;         // record index
    int parent = -1;        // field number of the enclosing group, -1 at top level
    uint32_t offset = 0;
    uint32_t size = 0;
    FieldKind kind = FieldKind::Bytes;
    uint32_t width = 1;     // element width of an integer field: 1, 2 or 4
    uint32_t count = 1;     // elements (characters and bytes: the width of the field)
    KeyKind key = KeyKind::None;
    int groupEnd = 0;       // groups: field index one past the last member
};

struct RecordType {
    std::string name;
    uint32_t size = 0;
    std::vector<Field> fields;  // in field-index order
    std::vector<int> keyFields; // field indexes that carry a key
    std::vector<int> ownerOf;   // set indexes
    std::vector<int> memberOf;  // set indexes
};

struct SetType {
    std::string name;
    int owner = 0;   // record index
    int member = 0;  // record index
};

struct Dictionary {
    std::string databaseName;
    std::vector<RecordType> records;
    std::vector<SetType> sets;

    // Lookups by the numbers callers use; null when the number names nothing.
    const RecordType* recordByType(int recordType) const;
    const Field* fieldByNumber(int fieldNumber) const;
    const SetType* setByNumber(int setNumber) const;
};

// Builds a dictionary item by item in declaration order and checks every rule on the way.
class DictionaryBuilder {
public:
    bool setDatabaseName(const std::string& name);
    bool beginRecord(int recordType, const std::string& name);
    // kindText: char, bytes, u8, i8, u16, i16, u32, i32; count > 1 makes an array.
    bool addField(int number, const std::string& name, const std::string& kindText, uint32_t count,
                  KeyKind key);
    bool beginGroup(int number, const std::string& name, KeyKind key);
    bool endGroup();
    bool endRecord(std::optional<uint32_t> declaredSize);
    bool addSet(int setNumber, const std::string& name, const std::string& owner,
                const std::string& member);
    bool finish(Dictionary& out);

    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& message);
    bool checkName(const std::string& name);
    bool nextFieldNumberIs(int number);
    bool placeField(Field field);
    int recordIndexByName(const std::string& name) const;

    Dictionary dict_;
    bool inRecord_ = false;
    std::vector<int> openGroups_;  // field indexes of the groups being built
    uint32_t nextOffset_ = 0;
    std::string error_;
};

// The text of a field kind as the schema language and the file write it.
std::string fieldKindText(const Field& field);

} // namespace rdm
