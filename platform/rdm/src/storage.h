// The SQLite side of one open database: the connection, its prepared statements (each
// prepared once and reused) and the tables in which records, keys and sets are kept.
//
//   rdm_data(addr, type, body)         one row per record; addr is the database address
//   rdm_keys(field, value, addr)       one row per key entry; value sorts as the key does
//   rdm_members(set, member, owner, prev, next)   the members of each set, doubly linked
//   rdm_owners(set, owner, first, last, count)    the head of each owner's member chain
//   rdm_meta, rdm_record_types, rdm_fields, rdm_sets   the dictionary
#pragma once

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rdm/rdm.h"

namespace rdm {

enum class Sql : int {
    ReadRecord, RecordTypeOf, InsertRecord, UpdateRecord, DeleteRecord,
    KeyFind, KeyFindRecord, KeyFirst, KeyLast, KeyNext, KeyPrev, KeyInsert, KeyDelete, KeyEntry,
    MemberGet, MemberStep, MemberInsert, MemberDelete, MemberSetPrev, MemberSetNext,
    OwnerGet, OwnerPut, OwnerDelete,
    TypeFirst, TypeLast, TypeNext, TypePrev,
    Savepoint, Release, RollbackTo, Begin, Commit, Rollback, BeginRead,
    MarkTransaction, ReleaseTransaction, RollbackTransaction,
    EraseRecords, EraseKeys, EraseMembers, EraseOwners,
    Count
};

// The statements that create the tables of an empty database, in order. An open
// compares the file's own table definitions with these texts.
extern const char* const tableDefinitions[];
extern const size_t tableDefinitionCount;
constexpr const char* formatName = "busplan-rdm";
constexpr const char* formatVersion = "1";

// Settings of the SQLite library for the whole process, made before its first use: no
// count of allocated memory (nobody asks for it, and keeping it takes a global lock on
// every allocation, of which SQLite as built here makes dozens per statement), and small
// blocks kept per thread for reuse (`sqlite_memory.h`).
void configureSqliteOnce();

class Connection {
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(); }

    // Opens an existing file; exclusive keeps the file lock for the connection's life.
    int open(const std::string& path, bool readOnly, bool exclusive);
    void close();
    sqlite3* handle() const { return db_; }
    // The cached statement, prepared on first use; null when the file's tables refuse it.
    sqlite3_stmt* statement(Sql which);
    // Runs one statement without results (used for setup and checks).
    int exec(const char* sql);

private:
    sqlite3* db_ = nullptr;
    std::array<sqlite3_stmt*, size_t(Sql::Count)> statements_{};
};

// Binds, steps and always resets one cached statement, so that no statement keeps a
// read lock on the file once the operation that used it is over.
class Query {
public:
    Query(Connection& c, Sql which) : s_(c.statement(which)) {}
    ~Query() {
        if (s_) sqlite3_reset(s_);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool ready() const { return s_ != nullptr; }
    Query& bind(int index, int64_t value) {
        sqlite3_bind_int64(s_, index, value);
        return *this;
    }
    Query& bind(int index, const void* data, size_t size) {
        sqlite3_bind_blob(s_, index, size ? data : "", int(size), SQLITE_STATIC);
        return *this;
    }
    int step() { return s_ ? sqlite3_step(s_) : SQLITE_ERROR; }
    // Every value of a row is read through the accessors below, which check its storage
    // class first: a file edited behind our back may hold text, a real or a blob where we
    // wrote an integer (and the other way round), and SQLite would convert it silently.
    bool isNull(int column) const { return sqlite3_column_type(s_, column) == SQLITE_NULL; }
    // An integer column: false for a value of another storage class.
    bool integer(int column, int64_t& out) const {
        if (sqlite3_column_type(s_, column) != SQLITE_INTEGER) return false;
        out = sqlite3_column_int64(s_, column);
        return true;
    }
    // A database address stored in the file. Rows are 64-bit, addresses 32-bit: a value
    // that does not fit (or 0 where a record must be named) is damage, never cut down to
    // another record's address.
    bool address(int column, RdmAddr& out, bool noneAllowed = false) const {
        int64_t value;
        if (!integer(column, value) || value < (noneAllowed ? 0 : 1) || value > int64_t(UINT32_MAX)) return false;
        out = RdmAddr(value);
        return true;
    }
    // A blob column of at most maxSize bytes: false for another storage class or size.
    bool blob(int column, size_t maxSize, std::string_view& out) const {
        if (sqlite3_column_type(s_, column) != SQLITE_BLOB) return false;
        const void* data = sqlite3_column_blob(s_, column);
        const int size = sqlite3_column_bytes(s_, column);
        if (size < 0 || size_t(size) > maxSize || (size > 0 && !data)) return false;
        out = std::string_view(static_cast<const char*>(data), size_t(size));
        return true;
    }

private:
    sqlite3_stmt* s_;
};

} // namespace rdm
