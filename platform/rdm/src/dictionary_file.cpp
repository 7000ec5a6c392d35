// The dictionary tables of a database file. Reading replays the stored items through
// DictionaryBuilder, so a file's dictionary passes the same checks as schema text, and
// offsets are recomputed rather than trusted.
#include "dictionary_file.h"

#include <cstring>
#include <set>
#include <string_view>
#include <vector>

#include "storage.h"

namespace rdm {
namespace {

// A prepared statement freed on every path.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
    ~Statement() { sqlite3_finalize(s_); }
    sqlite3_stmt* get() const { return s_; }
    bool ok() const { return s_ != nullptr; }
    int step() { return s_ ? sqlite3_step(s_) : SQLITE_ERROR; }

private:
    sqlite3_stmt* s_ = nullptr;
};


// A text column of bounded length; false for another type, so a hostile file cannot
// hand us a blob or a huge string where a name belongs.
bool textColumn(sqlite3_stmt* s, int column, std::string& out) {
    if (sqlite3_column_type(s, column) != SQLITE_TEXT) return false;
    const int size = sqlite3_column_bytes(s, column);
    if (size < 0 || size > 256) return false;
    const unsigned char* text = sqlite3_column_text(s, column);
    out.assign(reinterpret_cast<const char*>(text), size_t(size));
    return true;
}

bool integerColumn(sqlite3_stmt* s, int column, int64_t low, int64_t high, int64_t& out) {
    if (sqlite3_column_type(s, column) != SQLITE_INTEGER) return false;
    out = sqlite3_column_int64(s, column);
    return out >= low && out <= high;
}

bool hasExactlyOurTables(sqlite3* db) {
    // Made once: every open compares the file's schema with it.
    static const std::set<std::string, std::less<>> expected = [] {
        std::set<std::string, std::less<>> texts(tableDefinitions, tableDefinitions + tableDefinitionCount);
        texts.insert("CREATE TABLE sqlite_sequence(name,seq)");
        return texts;
    }();
    Statement s(db, "SELECT sql FROM sqlite_master");
    size_t seen = 0;
    int rc;
    while ((rc = s.step()) == SQLITE_ROW) {
        if (sqlite3_column_type(s.get(), 0) != SQLITE_TEXT) return false;
        const unsigned char* text = sqlite3_column_text(s.get(), 0);
        const int size = sqlite3_column_bytes(s.get(), 0);
        if (!text || !expected.count(std::string_view(reinterpret_cast<const char*>(text), size_t(size)))) return false;
        ++seen;
    }
    return rc == SQLITE_DONE && seen == expected.size();
}

bool metaMatches(sqlite3* db, Dictionary& dictionary, DictionaryBuilder& builder) {
    Statement s(db, "SELECT name, value FROM rdm_meta");
    bool format = false, version = false;
    int rc, rows = 0;
    while ((rc = s.step()) == SQLITE_ROW) {
        if (++rows > 16) return false;
        std::string name, value;
        if (!textColumn(s.get(), 0, name) || !textColumn(s.get(), 1, value)) return false;
        if (name == "format") format = value == formatName;
        else if (name == "version") version = value == formatVersion;
        else if (name == "database" && !builder.setDatabaseName(value)) return false;
    }
    (void)dictionary;
    return rc == SQLITE_DONE && format && version;
}

} // namespace

bool writeDictionary(sqlite3* db, const Dictionary& dictionary, std::string& error) {
    for (size_t i = 0; i < tableDefinitionCount; ++i) {
        if (sqlite3_exec(db, tableDefinitions[i], nullptr, nullptr, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db);
            return false;
        }
    }
    Statement meta(db, "INSERT INTO rdm_meta(name, value) VALUES(?1, ?2)");
    Statement record(db, "INSERT INTO rdm_record_types(number, name, size) VALUES(?1, ?2, ?3)");
    Statement field(db, "INSERT INTO rdm_fields(number, name, kind, count, key, parent) "
                        "VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    Statement set(db, "INSERT INTO rdm_sets(number, name, owner, member) VALUES(?1, ?2, ?3, ?4)");
    if (!meta.ok() || !record.ok() || !field.ok() || !set.ok()) {
        error = sqlite3_errmsg(db);
        return false;
    }
    bool ok = true;
    auto run = [&](Statement& s) {
        ok = ok && s.step() == SQLITE_DONE;
        sqlite3_reset(s.get());
    };
    const std::pair<const char*, std::string> metaRows[] = {
        {"format", formatName}, {"version", formatVersion}, {"database", dictionary.databaseName}};
    for (const auto& [name, value] : metaRows) {
        sqlite3_bind_text(meta.get(), 1, name, -1, SQLITE_STATIC);
        sqlite3_bind_text(meta.get(), 2, value.c_str(), -1, SQLITE_TRANSIENT);
        run(meta);
    }
    for (size_t r = 0; r < dictionary.records.size(); ++r) {
        const RecordType& rt = dictionary.records[r];
        sqlite3_bind_int(record.get(), 1, firstRecordType + int(r));
        sqlite3_bind_text(record.get(), 2, rt.name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(record.get(), 3, rt.size);
        run(record);
        for (const Field& f : rt.fields) {
            sqlite3_bind_int(field.get(), 1, f.number);
            sqlite3_bind_text(field.get(), 2, f.name.c_str(), -1, SQLITE_TRANSIENT);
            const std::string kind = fieldKindText(f);
            sqlite3_bind_text(field.get(), 3, kind.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(field.get(), 4, f.kind == FieldKind::Group ? 0 : f.count);
            sqlite3_bind_text(field.get(), 5, keyKindText(f.key), -1, SQLITE_STATIC);
            sqlite3_bind_int(field.get(), 6, f.parent);
            run(field);
        }
    }
    for (size_t i = 0; i < dictionary.sets.size(); ++i) {
        const SetType& st = dictionary.sets[i];
        sqlite3_bind_int(set.get(), 1, firstSetNumber + int(i));
        sqlite3_bind_text(set.get(), 2, st.name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(set.get(), 3, firstRecordType + st.owner);
        sqlite3_bind_int(set.get(), 4, firstRecordType + st.member);
        run(set);
    }
    if (!ok) error = sqlite3_errmsg(db);
    return ok;
}

bool readDictionary(sqlite3* db, Dictionary& dictionary) {
    if (!hasExactlyOurTables(db)) return false;
    DictionaryBuilder builder;
    if (!metaMatches(db, dictionary, builder)) return false;

    Statement records(db, "SELECT number, name, size FROM rdm_record_types ORDER BY number");
    Statement fields(db, "SELECT number, name, kind, count, key, parent FROM rdm_fields ORDER BY number");
    if (!records.ok() || !fields.ok()) return false;
    int fieldRc = fields.step();
    std::vector<std::string> recordNames;
    int rc;
    while ((rc = records.step()) == SQLITE_ROW) {
        int64_t number, size;
        std::string name;
        if (!integerColumn(records.get(), 0, firstRecordType, firstRecordType + maxRecordTypes - 1, number) ||
            !textColumn(records.get(), 1, name) || !integerColumn(records.get(), 2, 0, maxRecordSize, size))
            return false;
        if (!builder.beginRecord(int(number), name)) return false;
        recordNames.push_back(name);
        const int64_t index = number - firstRecordType;
        std::vector<int64_t> openGroups;
        while (fieldRc == SQLITE_ROW) {
            int64_t fieldNumber, count, parent;
            std::string fieldName, kind, keyName;
            KeyKind key;
            if (!integerColumn(fields.get(), 0, 0, int64_t(maxRecordTypes) * 1000, fieldNumber)) return false;
            if (fieldNumber / 1000 != index) break;
            if (!textColumn(fields.get(), 1, fieldName) || !textColumn(fields.get(), 2, kind) ||
                !integerColumn(fields.get(), 3, 0, maxRecordSize, count) ||
                !textColumn(fields.get(), 4, keyName) || !keyKindFromText(keyName, key) ||
                !integerColumn(fields.get(), 5, -1, fieldNumber - 1, parent))
                return false;
            while (!openGroups.empty() && openGroups.back() != parent) {
                openGroups.pop_back();
                if (!builder.endGroup()) return false;
            }
            if (parent != -1 && openGroups.empty()) return false;
            if (kind == "group") {
                if (!builder.beginGroup(int(fieldNumber), fieldName, key)) return false;
                openGroups.push_back(fieldNumber);
            } else if (!builder.addField(int(fieldNumber), fieldName, kind, uint32_t(count), key)) {
                return false;
            }
            fieldRc = fields.step();
        }
        for (; !openGroups.empty(); openGroups.pop_back())
            if (!builder.endGroup()) return false;
        if (!builder.endRecord(uint32_t(size))) return false;
    }
    if (rc != SQLITE_DONE || fieldRc != SQLITE_DONE) return false;

    Statement sets(db, "SELECT number, name, owner, member FROM rdm_sets ORDER BY number");
    while ((rc = sets.step()) == SQLITE_ROW) {
        int64_t number, owner, member;
        std::string name;
        const int64_t lastType = firstRecordType + int64_t(recordNames.size()) - 1;
        if (!integerColumn(sets.get(), 0, firstSetNumber, firstSetNumber + maxSets - 1, number) ||
            !textColumn(sets.get(), 1, name) ||
            !integerColumn(sets.get(), 2, firstRecordType, lastType, owner) ||
            !integerColumn(sets.get(), 3, firstRecordType, lastType, member))
            return false;
        if (!builder.addSet(int(number), name, recordNames[size_t(owner - firstRecordType)],
                            recordNames[size_t(member - firstRecordType)]))
            return false;
    }
    return rc == SQLITE_DONE && builder.finish(dictionary);
}

} // namespace rdm
