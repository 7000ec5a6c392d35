// Building an empty database file from schema text: built aside under a temporary name,
// then linked into place, so that a half-built file is never seen under the database's
// name and an existing database is never replaced.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dictionary_file.h"
#include "rdm/dictionary.h"
#include "schema.h"
#include "storage.h"

namespace rdm {

bool checkSchema(const std::string& schemaText, std::string& error) {
    Dictionary dictionary;
    return parseSchema(schemaText, dictionary, error);
}

bool createDatabase(const std::string& schemaText, const std::string& databaseFile, std::string& error) {
    Dictionary dictionary;
    if (!parseSchema(schemaText, dictionary, error)) return false;
    if (::access(databaseFile.c_str(), F_OK) == 0) {
        error = databaseFile + " already exists";
        return false;
    }
    std::string temporary = databaseFile + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = databaseFile + ": " + std::strerror(errno);
        return false;
    }
    // A temporary file is private; the database gets the permissions of any new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);

    sqlite3* db = nullptr;
    configureSqliteOnce();
    bool ok = sqlite3_open_v2(temporary.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "PRAGMA journal_mode = DELETE; BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) ok = writeDictionary(db, dictionary, error);
    if (ok) ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok && error.empty()) error = db ? sqlite3_errmsg(db) : "cannot create the database";
    sqlite3_close(db);
    if (ok && ::link(temporary.c_str(), databaseFile.c_str()) != 0) {
        error = databaseFile + ": " + std::strerror(errno);
        ok = false;
    }
    ::unlink(temporary.c_str());
    return ok;
}

} // namespace rdm
