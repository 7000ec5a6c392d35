// Key operations. Each key field has its own position per task: a find that misses
// leaves it between the neighbours of the value sought, a walk past either end leaves it
// beyond that end, so that a step back returns the nearest entry.
#include <vector>

#include "key_encoding.h"
#include "record_store.h"

using namespace rdm;

namespace {

struct KeyContext {
    OpenDatabase* db = nullptr;
    const Field* field = nullptr;
    KeyPosition* position = nullptr;
};

int enterKey(RdmTask* handle, int dbn, int fieldNumber, KeyContext& k) {
    Task* task;
    if (int status = enterDatabase(handle, dbn, task, k.db)) return status;
    k.field = k.db->dictionary.fieldByNumber(fieldNumber);
    if (!k.field || k.field->key == KeyKind::None) return RDM_BADARG;
    auto& positions = k.db->currency.keys[size_t(k.field->record)];
    if (positions.empty()) positions.resize(k.db->dictionary.records[size_t(k.field->record)].fields.size());
    k.position = &positions[size_t(k.field->number % 1000)];
    return RDM_OKAY;
}

// Where entry (value, addr) stands against the position: negative before it, 0 on it,
// positive after it. Encoded values compare as unsigned bytes, as the key index orders
// them.
int compareToPosition(const KeyPosition& position, std::string_view value, RdmAddr addr) {
    if (const int order = value.compare(position.value)) return order;
    return addr < position.addr ? -1 : addr > position.addr ? 1 : 0;
}

// Runs a key statement that answers (value, addr) and moves to its entry; when there is
// none, the position goes to `beyond` and the status is RDM_END. An entry whose value is
// no encoding of the field's key, or a step that does not move strictly in its direction
// (which only a damaged index can give), is damage: a walk never meets an entry twice.
int moveTo(KeyContext& k, Sql which, Position beyond, bool bindPosition) {
    Query q(k.db->connection, which);
    q.bind(1, k.field->number);
    if (bindPosition) q.bind(2, k.position->value.data(), k.position->value.size()).bind(3, k.position->addr);
    const int rc = q.step();
    if (rc == SQLITE_DONE) {
        k.position->state = beyond;
        return RDM_END;
    }
    if (rc != SQLITE_ROW) return sqlStatus(rc);
    const RecordType& record = k.db->dictionary.records[size_t(k.field->record)];
    RdmAddr addr;
    std::string_view value;
    if (!q.address(1, addr) || !q.blob(0, size_t(k.field->size) * 2 + 1, value) ||
        !isEncodedKey(record, *k.field, value))
        return RDM_BADFILE;
    if (bindPosition) {
        const int order = compareToPosition(*k.position, value, addr);
        if (which == Sql::KeyNext ? order <= 0 : order >= 0) return RDM_BADFILE;
    }
    k.position->state = Position::At;
    k.position->value.assign(value);
    k.position->addr = addr;
    makeCurrent(*k.db, k.position->addr, k.field->record);
    return RDM_OKAY;
}

// The current record's value of the key field, encoded, into value; the record must be of
// the field's type.
int currentKeyValue(KeyContext& k, std::string& value) {
    const Currency& c = k.db->currency;
    if (!c.record) return RDM_NOCURRENT;
    if (c.recordIndex != k.field->record) return RDM_WRONGTYPE;
    std::vector<uint8_t> bytes(k.field->size);
    if (int s = copyRecordBytes(*k.db, c.record, k.field->record, k.field->offset, k.field->size, bytes.data()))
        return s;
    value = encodedKey(*k.db, k.db->dictionary.records[size_t(k.field->record)], *k.field, bytes.data());
    return RDM_OKAY;
}

// Stores or deletes the current record's entry of an optional key: a key that every
// record carries is the engine's to keep.
int changeOptionalEntry(RdmTask* handle, int dbn, int fieldNumber, bool store) {
    KeyContext k;
    if (int status = enterKey(handle, dbn, fieldNumber, k)) return status;
    if (!isOptionalKey(k.field->key)) return RDM_BADARG;
    Task* task = findTask(handle);
    std::string value;
    if (int s = currentKeyValue(k, value)) return s;
    const RdmAddr addr = k.db->currency.record;
    WriteScope scope(*task, *k.db);
    if (int s = scope.begin(k.field->record)) return s;
    const int stored = findKeyEntry(*k.db, *k.field, value, addr);
    if (stored != RDM_OKAY && stored != RDM_NOTFOUND) return stored;
    if (!store) {
        if (stored == RDM_NOTFOUND) return RDM_NOTFOUND;
        if (int s = deleteKey(*k.db, *k.field, value, addr)) return s;
        return scope.commit();
    }
    if (stored == RDM_OKAY) return RDM_DUPLICATE;
    if (isUniqueKey(k.field->key)) {
        RdmAddr holder = 0;
        const int s = findKeyHolder(*k.db, *k.field, value, holder);
        if (s == RDM_OKAY) return RDM_DUPLICATE;
        if (s != RDM_NOTFOUND) return s;
    }
    if (int s = insertKey(*k.db, *k.field, value, addr)) return s;
    return scope.commit();
}

} // namespace

extern "C" {

int dt_curkey(int fieldNumber, RdmTask* handle, int dbn) {
    KeyContext k;
    if (int status = enterKey(handle, dbn, fieldNumber, k)) return status;
    std::string value;
    if (int s = currentKeyValue(k, value)) return s;
    const RdmAddr addr = k.db->currency.record;
    // The record's own entry, not the first of its duplicates; an optional key that the
    // record does not hold leaves the position as it was.
    if (int s = findKeyEntry(*k.db, *k.field, value, addr)) return s;
    k.position->state = Position::At;
    k.position->value = std::move(value);
    k.position->addr = addr;
    return RDM_OKAY;
}

int dt_keystore(int fieldNumber, RdmTask* handle, int dbn) {
    return changeOptionalEntry(handle, dbn, fieldNumber, true);
}

int dt_keydel(int fieldNumber, RdmTask* handle, int dbn) {
    return changeOptionalEntry(handle, dbn, fieldNumber, false);
}

int dt_keyfind(int fieldNumber, const void* value, RdmTask* handle, int dbn) {
    KeyContext k;
    if (int status = enterKey(handle, dbn, fieldNumber, k)) return status;
    if (!value) return RDM_BADARG;
    const RecordType& record = k.db->dictionary.records[size_t(k.field->record)];
    const std::string& key = encodedKey(*k.db, record, *k.field, static_cast<const uint8_t*>(value));
    RdmAddr holder = 0;
    const int s = findKeyHolderWithImage(*k.db, *k.field, key, holder);
    if (s != RDM_OKAY && s != RDM_NOTFOUND) return s;
    k.position->state = Position::At;
    k.position->value = key;
    k.position->addr = holder;  // 0 on a miss: between the smaller and the greater keys
    if (s == RDM_OKAY) makeCurrent(*k.db, holder, k.field->record);
    return s;
}

int dt_keyfirst(int fieldNumber, RdmTask* handle, int dbn) {
    KeyContext k;
    if (int status = enterKey(handle, dbn, fieldNumber, k)) return status;
    return moveTo(k, Sql::KeyFirst, Position::None, false);
}

int dt_keylast(int fieldNumber, RdmTask* handle, int dbn) {
    KeyContext k;
    if (int status = enterKey(handle, dbn, fieldNumber, k)) return status;
    return moveTo(k, Sql::KeyLast, Position::None, false);
}

int dt_keynext(int fieldNumber, RdmTask* handle, int dbn) {
    KeyContext k;
    if (int status = enterKey(handle, dbn, fieldNumber, k)) return status;
    switch (k.position->state) {
    case Position::None:
    case Position::BeforeFirst: return moveTo(k, Sql::KeyFirst, Position::AfterLast, false);
    case Position::AfterLast: return RDM_END;
    case Position::At: break;
    }
    return moveTo(k, Sql::KeyNext, Position::AfterLast, true);
}

int dt_keyprev(int fieldNumber, RdmTask* handle, int dbn) {
    KeyContext k;
    if (int status = enterKey(handle, dbn, fieldNumber, k)) return status;
    switch (k.position->state) {
    case Position::None:
    case Position::AfterLast: return moveTo(k, Sql::KeyLast, Position::BeforeFirst, false);
    case Position::BeforeFirst: return RDM_END;
    case Position::At: break;
    }
    return moveTo(k, Sql::KeyPrev, Position::BeforeFirst, true);
}

} // extern "C"
