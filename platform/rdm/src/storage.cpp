// SQLite connection and statement cache of an open database, and the table definitions
// that every database file of ours holds.
#include "storage.h"

#include "sqlite_memory.h"

namespace rdm {

const char* const tableDefinitions[] = {
    "CREATE TABLE rdm_meta(name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
    "CREATE TABLE rdm_record_types(number INTEGER PRIMARY KEY, name TEXT NOT NULL, "
    "size INTEGER NOT NULL)",
    "CREATE TABLE rdm_fields(number INTEGER PRIMARY KEY, name TEXT NOT NULL, kind TEXT NOT NULL, "
    "count INTEGER NOT NULL, key TEXT NOT NULL, parent INTEGER NOT NULL)",
    "CREATE TABLE rdm_sets(number INTEGER PRIMARY KEY, name TEXT NOT NULL, owner INTEGER NOT NULL, "
    "member INTEGER NOT NULL)",
    "CREATE TABLE rdm_data(addr INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER NOT NULL, "
    "body BLOB NOT NULL)",
    "CREATE INDEX rdm_data_by_type ON rdm_data(type)",
    "CREATE TABLE rdm_keys(field INTEGER NOT NULL, value BLOB NOT NULL, addr INTEGER NOT NULL, "
    "PRIMARY KEY(field, value, addr)) WITHOUT ROWID",
    "CREATE TABLE rdm_members(set_number INTEGER NOT NULL, member INTEGER NOT NULL, "
    "owner INTEGER NOT NULL, prev INTEGER NOT NULL, next INTEGER NOT NULL, "
    "PRIMARY KEY(set_number, member)) WITHOUT ROWID",
    "CREATE TABLE rdm_owners(set_number INTEGER NOT NULL, owner INTEGER NOT NULL, "
    "first INTEGER NOT NULL, last INTEGER NOT NULL, count INTEGER NOT NULL, "
    "PRIMARY KEY(set_number, owner)) WITHOUT ROWID",
};
const size_t tableDefinitionCount = sizeof tableDefinitions / sizeof tableDefinitions[0];

namespace {

const char* const statementTexts[] = {
    // ReadRecord, RecordTypeOf, InsertRecord, UpdateRecord, DeleteRecord
    "SELECT type, body FROM rdm_data WHERE addr = ?1",
    "SELECT type FROM rdm_data WHERE addr = ?1",
    "INSERT INTO rdm_data(type, body) VALUES(?1, ?2)",
    "UPDATE rdm_data SET body = ?2 WHERE addr = ?1",
    "DELETE FROM rdm_data WHERE addr = ?1",
    // KeyFind, KeyFindRecord, KeyFirst, KeyLast, KeyNext, KeyPrev, KeyInsert, KeyDelete, KeyEntry
    "SELECT addr FROM rdm_keys WHERE field = ?1 AND value = ?2 ORDER BY addr LIMIT 1",
    "SELECT k.addr, d.type, d.body FROM rdm_keys k LEFT JOIN rdm_data d ON d.addr = k.addr "
    "WHERE k.field = ?1 AND k.value = ?2 ORDER BY k.addr LIMIT 1",
    "SELECT value, addr FROM rdm_keys WHERE field = ?1 ORDER BY value, addr LIMIT 1",
    "SELECT value, addr FROM rdm_keys WHERE field = ?1 ORDER BY value DESC, addr DESC LIMIT 1",
    "SELECT value, addr FROM rdm_keys WHERE field = ?1 AND (value, addr) > (?2, ?3) "
    "ORDER BY value, addr LIMIT 1",
    "SELECT value, addr FROM rdm_keys WHERE field = ?1 AND (value, addr) < (?2, ?3) "
    "ORDER BY value DESC, addr DESC LIMIT 1",
    "INSERT INTO rdm_keys(field, value, addr) VALUES(?1, ?2, ?3)",
    "DELETE FROM rdm_keys WHERE field = ?1 AND value = ?2 AND addr = ?3",
    "SELECT 1 FROM rdm_keys WHERE field = ?1 AND value = ?2 AND addr = ?3",
    // MemberGet, MemberStep, MemberInsert, MemberDelete, MemberSetPrev, MemberSetNext
    "SELECT owner, prev, next FROM rdm_members WHERE set_number = ?1 AND member = ?2",
    "SELECT m.owner, m.prev, m.next, t.owner, t.prev, t.next FROM rdm_members m "
    "LEFT JOIN rdm_members t ON t.set_number = m.set_number AND t.member = iif(?3, m.next, m.prev) "
    "WHERE m.set_number = ?1 AND m.member = ?2",
    "INSERT INTO rdm_members(set_number, member, owner, prev, next) VALUES(?1, ?2, ?3, ?4, ?5)",
    "DELETE FROM rdm_members WHERE set_number = ?1 AND member = ?2",
    "UPDATE rdm_members SET prev = ?3 WHERE set_number = ?1 AND member = ?2",
    "UPDATE rdm_members SET next = ?3 WHERE set_number = ?1 AND member = ?2",
    // OwnerGet, OwnerPut, OwnerDelete
    "SELECT first, last, count FROM rdm_owners WHERE set_number = ?1 AND owner = ?2",
    "INSERT OR REPLACE INTO rdm_owners(set_number, owner, first, last, count) "
    "VALUES(?1, ?2, ?3, ?4, ?5)",
    "DELETE FROM rdm_owners WHERE set_number = ?1 AND owner = ?2",
    // TypeFirst, TypeLast, TypeNext, TypePrev
    "SELECT addr FROM rdm_data WHERE type = ?1 ORDER BY addr LIMIT 1",
    "SELECT addr FROM rdm_data WHERE type = ?1 ORDER BY addr DESC LIMIT 1",
    "SELECT addr FROM rdm_data WHERE type = ?1 AND addr > ?2 ORDER BY addr LIMIT 1",
    "SELECT addr FROM rdm_data WHERE type = ?1 AND addr < ?2 ORDER BY addr DESC LIMIT 1",
    // Savepoint, Release, RollbackTo, Begin, Commit, Rollback, BeginRead
    "SAVEPOINT rdm_operation",
    "RELEASE rdm_operation",
    "ROLLBACK TO rdm_operation",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "BEGIN DEFERRED",
    // MarkTransaction, ReleaseTransaction, RollbackTransaction: a transaction within a batch
    "SAVEPOINT rdm_transaction",
    "RELEASE rdm_transaction",
    "ROLLBACK TO rdm_transaction",
    // EraseRecords, EraseKeys, EraseMembers, EraseOwners: the data go, the dictionary stays
    "DELETE FROM rdm_data",
    "DELETE FROM rdm_keys",
    "DELETE FROM rdm_members",
    "DELETE FROM rdm_owners",
};
static_assert(sizeof statementTexts / sizeof statementTexts[0] == size_t(Sql::Count));

} // namespace

void configureSqliteOnce() {
    // Refused (and harmless) when something else in the process used SQLite first.
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK && useKeptSmallBlocks();
    (void)configured;
}

int Connection::open(const std::string& path, bool readOnly, bool exclusive) {
    close();
    configureSqliteOnce();
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        close();
        return rc;
    }
    // A file may come from anywhere: its schema is never trusted to run functions, and
    // the defensive mode refuses the writes that could damage the file's structure.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_busy_timeout(db_, 2000);
    exec("PRAGMA cell_size_check = ON");
    // Catalogues are read far more than written and looked up at random: up to 16 MB of
    // their pages stay in memory (taken only as pages are read; SQLite's default is 2 MB),
    // and in a shared open they stay valid from one operation to the next while no other
    // task writes.
    exec("PRAGMA cache_size = -16384");
    // An exclusive open is the file's only user: keeping the lock spares the check of the
    // file's change counter before every statement.
    if (exclusive) exec("PRAGMA locking_mode = EXCLUSIVE");
    return SQLITE_OK;
}

void Connection::close() {
    for (sqlite3_stmt*& s : statements_) {
        sqlite3_finalize(s);
        s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

sqlite3_stmt* Connection::statement(Sql which) {
    sqlite3_stmt*& s = statements_[size_t(which)];
    if (!s && db_) sqlite3_prepare_v3(db_, statementTexts[size_t(which)], -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    return s;
}

int Connection::exec(const char* sql) {
    return db_ ? sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) : SQLITE_MISUSE;
}

} // namespace rdm
