// Writing a dictionary into a new database file and reading it back from a file that
// may be damaged or not ours at all.
#pragma once

#include <sqlite3.h>

#include <string>

#include "dictionary.h"

namespace rdm {

// Creates the tables and stores the dictionary (inside the caller's transaction).
bool writeDictionary(sqlite3* db, const Dictionary& dictionary, std::string& error);

// Checks that the file holds exactly our tables and reads its dictionary. False for a
// file that is not ours, damaged, or whose dictionary breaks a rule.
bool readDictionary(sqlite3* db, Dictionary& dictionary);

} // namespace rdm
