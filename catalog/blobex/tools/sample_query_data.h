// Writers of the sample data that the queries read, each from a readable file of
// samples/: a standard catalogue (families, attributes, values, links, tables) and a
// general hierarchy (nodes, descriptions, documents, folders, products) and a symbol
// base (symbol references, characteristics and their values).
#pragma once

#include <string>

#include "sample_filler.h"

namespace blobexsamples {

// Each reads `file` into the open database; false with a message naming the bad line.
bool writeStandardCatalogue(Filler& db, const std::string& file, std::string& error);
bool writeGeneralHierarchy(Filler& db, const std::string& file, std::string& error);
bool writeSymbolBase(Filler& db, const std::string& file, std::string& error);

// The lines of a sample data file without comments and empty lines, split at '|'.
bool readDataLines(const std::string& file, std::vector<std::vector<std::string>>& lines, std::string& error);

} // namespace blobexsamples
