// Dictionary lookups and the builder that enforces the dictionary's rules: numbers in
// declaration order, packed field offsets, sizes within bounds, keys on fields only,
// sets between declared record types.
#include "dictionary.h"

#include <cctype>

namespace rdm {

namespace {

// The index of a number in a run that starts at `first`; -1 outside it. Computed in 64
// bits: a number far below the first (one near INT_MIN) must not overflow.
int64_t indexInRun(int number, int first, size_t count) {
    const int64_t index = int64_t(number) - first;
    return index >= 0 && index < int64_t(count) ? index : -1;
}

} // namespace

const RecordType* Dictionary::recordByType(int recordType) const {
    const int64_t index = indexInRun(recordType, firstRecordType, records.size());
    return index < 0 ? nullptr : &records[size_t(index)];
}

const Field* Dictionary::fieldByNumber(int fieldNumber) const {
    if (fieldNumber < 0) return nullptr;
    const int index = fieldNumber / 1000;
    const int within = fieldNumber % 1000;
    if (index >= int(records.size())) return nullptr;
    const RecordType& record = records[size_t(index)];
    if (within >= int(record.fields.size())) return nullptr;
    return &record.fields[size_t(within)];
}

const SetType* Dictionary::setByNumber(int setNumber) const {
    const int64_t index = indexInRun(setNumber, firstSetNumber, sets.size());
    return index < 0 ? nullptr : &sets[size_t(index)];
}

std::string fieldKindText(const Field& field) {
    switch (field.kind) {
    case FieldKind::Char: return "char";
    case FieldKind::Bytes: return "bytes";
    case FieldKind::Group: return "group";
    case FieldKind::Unsigned: return "u" + std::to_string(field.width * 8);
    case FieldKind::Signed: return "i" + std::to_string(field.width * 8);
    }
    return "bytes";
}

bool DictionaryBuilder::fail(const std::string& message) {
    if (error_.empty()) error_ = message;
    return false;
}

bool DictionaryBuilder::checkName(const std::string& name) {
    if (name.empty() || name.size() > maxNameLength)
        return fail("a name must have 1 to " + std::to_string(maxNameLength) + " characters");
    if (!std::isalpha(static_cast<unsigned char>(name[0])) && name[0] != '_')
        return fail("name '" + name + "' must start with a letter");
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return fail("name '" + name + "' may hold only letters, digits and '_'");
    return true;
}

int DictionaryBuilder::recordIndexByName(const std::string& name) const {
    for (size_t i = 0; i < dict_.records.size(); ++i)
        if (dict_.records[i].name == name) return int(i);
    return -1;
}

bool DictionaryBuilder::setDatabaseName(const std::string& name) {
    if (!dict_.databaseName.empty()) return fail("the database is named twice");
    if (!checkName(name)) return false;
    dict_.databaseName = name;
    return true;
}

bool DictionaryBuilder::beginRecord(int recordType, const std::string& name) {
    if (inRecord_) return fail("record inside a record");
    if (!dict_.sets.empty()) return fail("records must come before sets");
    const int expected = firstRecordType + int(dict_.records.size());
    if (recordType != expected)
        return fail("record type " + std::to_string(recordType) + " out of order: expected " +
                    std::to_string(expected));
    if (int(dict_.records.size()) >= maxRecordTypes) return fail("too many record types");
    if (!checkName(name)) return false;
    if (recordIndexByName(name) >= 0) return fail("record '" + name + "' declared twice");
    RecordType record;
    record.name = name;
    dict_.records.push_back(std::move(record));
    inRecord_ = true;
    nextOffset_ = 0;
    return true;
}

bool DictionaryBuilder::nextFieldNumberIs(int number) {
    if (!inRecord_) return fail("field outside a record");
    const RecordType& record = dict_.records.back();
    const int expected = int(dict_.records.size() - 1) * 1000 + int(record.fields.size());
    if (int(record.fields.size()) >= maxFieldsPerRecord) return fail("too many fields");
    if (number != expected)
        return fail("field " + std::to_string(number) + " out of order: expected " +
                    std::to_string(expected));
    return true;
}

bool DictionaryBuilder::placeField(Field field) {
    RecordType& record = dict_.records.back();
    for (const Field& other : record.fields)
        if (other.name == field.name) return fail("field '" + field.name + "' declared twice");
    field.record = int(dict_.records.size() - 1);
    field.parent = openGroups_.empty() ? -1 : record.fields[size_t(openGroups_.back())].number;
    field.offset = nextOffset_;
    if (field.offset + uint64_t(field.size) > maxRecordSize)
        return fail("record larger than " + std::to_string(maxRecordSize) + " bytes");
    if (field.key != KeyKind::None) record.keyFields.push_back(int(record.fields.size()));
    if (field.kind != FieldKind::Group) nextOffset_ += field.size;
    record.fields.push_back(std::move(field));
    return true;
}

bool DictionaryBuilder::addField(int number, const std::string& name, const std::string& kindText,
                                 uint32_t count, KeyKind key) {
    if (!nextFieldNumberIs(number) || !checkName(name)) return false;
    if (count < 1 || count > maxRecordSize) return fail("field '" + name + "' has a bad length");
    Field field;
    field.number = number;
    field.name = name;
    field.key = key;
    field.count = count;
    if (kindText == "char" || kindText == "bytes") {
        field.kind = kindText == "char" ? FieldKind::Char : FieldKind::Bytes;
        field.width = 1;
    } else if (kindText.size() >= 2 && (kindText[0] == 'u' || kindText[0] == 'i')) {
        const std::string bits = kindText.substr(1);
        field.kind = kindText[0] == 'u' ? FieldKind::Unsigned : FieldKind::Signed;
        if (bits == "8") field.width = 1;
        else if (bits == "16") field.width = 2;
        else if (bits == "32") field.width = 4;
        else return fail("unknown field kind '" + kindText + "'");
    } else {
        return fail("unknown field kind '" + kindText + "'");
    }
    field.size = field.width * count;
    return placeField(std::move(field));
}

bool DictionaryBuilder::beginGroup(int number, const std::string& name, KeyKind key) {
    if (!nextFieldNumberIs(number) || !checkName(name)) return false;
    Field field;
    field.number = number;
    field.name = name;
    field.kind = FieldKind::Group;
    field.key = key;
    field.count = 0;
    if (!placeField(std::move(field))) return false;
    openGroups_.push_back(int(dict_.records.back().fields.size() - 1));
    return true;
}

bool DictionaryBuilder::endGroup() {
    if (openGroups_.empty()) return fail("'end' of a group that is not open");
    RecordType& record = dict_.records.back();
    Field& group = record.fields[size_t(openGroups_.back())];
    openGroups_.pop_back();
    group.size = nextOffset_ - group.offset;
    group.groupEnd = int(record.fields.size());
    if (group.size == 0) return fail("group '" + group.name + "' has no fields");
    group.count = group.size;
    return true;
}

bool DictionaryBuilder::endRecord(std::optional<uint32_t> declaredSize) {
    if (!inRecord_) return fail("'end' outside a record");
    if (!openGroups_.empty()) return fail("a group of the record is not closed");
    RecordType& record = dict_.records.back();
    if (record.fields.empty()) return fail("record '" + record.name + "' has no fields");
    record.size = nextOffset_;
    if (declaredSize && *declaredSize != record.size)
        return fail("record '" + record.name + "' has " + std::to_string(record.size) +
                    " bytes, declared " + std::to_string(*declaredSize));
    inRecord_ = false;
    return true;
}

bool DictionaryBuilder::addSet(int setNumber, const std::string& name, const std::string& owner,
                               const std::string& member) {
    if (inRecord_) return fail("set inside a record");
    const int expected = firstSetNumber + int(dict_.sets.size());
    if (setNumber != expected)
        return fail("set " + std::to_string(setNumber) + " out of order: expected " +
                    std::to_string(expected));
    if (int(dict_.sets.size()) >= maxSets) return fail("too many sets");
    if (!checkName(name)) return false;
    for (const SetType& other : dict_.sets)
        if (other.name == name) return fail("set '" + name + "' declared twice");
    const int ownerIndex = recordIndexByName(owner);
    const int memberIndex = recordIndexByName(member);
    if (ownerIndex < 0) return fail("set '" + name + "': unknown owner record '" + owner + "'");
    if (memberIndex < 0) return fail("set '" + name + "': unknown member record '" + member + "'");
    dict_.sets.push_back({name, ownerIndex, memberIndex});
    const int setIndex = int(dict_.sets.size() - 1);
    dict_.records[size_t(ownerIndex)].ownerOf.push_back(setIndex);
    dict_.records[size_t(memberIndex)].memberOf.push_back(setIndex);
    return true;
}

bool DictionaryBuilder::finish(Dictionary& out) {
    if (inRecord_) return fail("the last record is not closed");
    if (dict_.databaseName.empty()) return fail("the database has no name");
    if (dict_.records.empty()) return fail("the database has no record type");
    out = std::move(dict_);
    dict_ = Dictionary();
    return true;
}

const char* keyKindText(KeyKind key) {
    switch (key) {
    case KeyKind::None: break;
    case KeyKind::Unique: return "unique";
    case KeyKind::Duplicates: return "duplicates";
    case KeyKind::OptionalUnique: return "optional unique";
    case KeyKind::OptionalDuplicates: return "optional duplicates";
    }
    return "";
}

bool keyKindFromText(const std::string& text, KeyKind& key) {
    for (KeyKind kind : {KeyKind::None, KeyKind::Unique, KeyKind::Duplicates, KeyKind::OptionalUnique,
                         KeyKind::OptionalDuplicates})
        if (text == keyKindText(kind)) {
            key = kind;
            return true;
        }
    return false;
}

} // namespace rdm
