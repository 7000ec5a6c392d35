// Opening one database for a task: the file's mode lock, a check that the file is one of
// ours before SQLite reads it, the connection, and the dictionary held in memory.
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>

#include "dictionary_file.h"
#include "engine.h"
#include "file_locks.h"
#include "win32/files.h"

namespace rdm {
namespace {

constexpr size_t maxDatabaseName = 1000;
constexpr size_t fileHeaderSize = 100;

// The fixed part of a SQLite file header that every file of ours has: the magic text and
// the rollback-journal file format (a write-ahead file would need files beside it).
bool looksLikeOurFile(const SharedFile* file) {
    uint8_t header[fileHeaderSize];
    if (!readFileStart(file, header, sizeof header)) return false;
    if (std::memcmp(header, "SQLite format 3", 16) != 0) return false;
    return header[18] == 1 && header[19] == 1;
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

} // namespace

int sqlStatus(int sqliteCode) {
    switch (sqliteCode & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return RDM_OKAY;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return RDM_UNAVAIL;
    case SQLITE_READONLY: return RDM_READONLY;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_SCHEMA: return RDM_BADFILE;
    case SQLITE_CANTOPEN: return RDM_NOFILE;
    default: return RDM_IOERROR;
    }
}

int openDatabase(Task& task, const std::string& name, char mode, std::unique_ptr<OpenDatabase>& out) {
    if (name.empty() || name.size() > maxDatabaseName) return RDM_BADARG;
    auto db = std::make_unique<OpenDatabase>();
    db->name = name;
    db->exclusive = mode == 'x';
    const std::string path = win32HostPath((name + ".dbd").c_str());
    for (const auto& other : task.databases)
        if (sameFile(win32HostPath((other->name + ".dbd").c_str()), path)) return RDM_ALREADYOPEN;

    int status = acquireFile(path, db->exclusive, db.get(), db->file);
    if (status != RDM_OKAY) return status;
    auto fail = [&](int s) {
        db->connection.close();
        releaseFile(db->file, db.get());
        return s;
    };
    if (!looksLikeOurFile(db->file)) return fail(RDM_BADFILE);
    db->readOnlyFile = !fileIsWritable(db->file) || (task.options & RDM_READACCESS);
    const int rc = db->connection.open(path, db->readOnlyFile, db->exclusive);
    if (rc != SQLITE_OK) return fail(sqlStatus(rc) == RDM_NOFILE ? RDM_NOFILE : RDM_BADFILE);
    if (!readDictionary(db->connection.handle(), db->dictionary)) {
        const int code = sqlite3_errcode(db->connection.handle());
        return fail(code == SQLITE_BUSY || code == SQLITE_LOCKED ? RDM_UNAVAIL : RDM_BADFILE);
    }
    Currency& c = db->currency;
    c.sets.resize(db->dictionary.sets.size());
    c.keys.resize(db->dictionary.records.size());
    c.scans.resize(db->dictionary.records.size());
    out = std::move(db);
    return RDM_OKAY;
}

void closeDatabase(Task& task, OpenDatabase& db) {
    // A transaction that was not ended is not kept: closing undoes it, as an abort would.
    // What a batch holds was committed as far as its writers know: closing keeps it.
    if (task.inBatch) finishBatch(db);
    if (db.inTransaction || db.inReadSnapshot) sqlite3_exec(db.connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    db.inTransaction = false;
    db.inReadSnapshot = false;
    db.connection.close();
    releaseFile(db.file, &db);
    db.file = nullptr;
}

} // namespace rdm
