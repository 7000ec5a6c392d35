// Key operations. Each key field has its own position per task: a find that misses
// leaves it between the neighbours of the value sought, a walk past either end leaves it
// beyond that end, so that a step back returns the nearest entry.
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

} // namespace

extern "C" {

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
