// Building databases: the dictionary of a database kind, written in the engine's schema
// language, and the creation of an empty database file from it. Used by the rdmcreate
// tool and by programs and tests that build catalogue databases.
#pragma once

#include <string>

#include "rdm/rdm.h"

namespace rdm {

// Parses schema text; on failure gives false and a message "line N: ...".
RDM_EXPORT bool checkSchema(const std::string& schemaText, std::string& error);

// Creates an empty database at databaseFile (the ".dbd" file itself) from schema text.
// The file is built aside and renamed into place; an existing file is never replaced.
RDM_EXPORT bool createDatabase(const std::string& schemaText, const std::string& databaseFile,
                               std::string& error);

} // namespace rdm
