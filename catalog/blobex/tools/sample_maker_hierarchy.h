// The product hierarchy of a maker catalogue or chapter in the sample data: levels and
// model nodes, shown or hidden, with their designations, one line each:
//   HIER|node|parent|model|name|technical code|hidden|designation
// Node numbers are the file's own (parent 0: the top); a model of 0 makes a level, any
// other number a model node; hidden 1 hides the node; the designation is cut into lines
// of 60 characters. Children keep the order of the file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rdm/rdm.h"
#include "sample_filler.h"

namespace blobexsamples {

class MakerHierarchyWriter {
public:
    explicit MakerHierarchyWriter(Filler& db) : db_(db) {}
    // One HIER line split at '|' (without its kind); false for a line that does not hold.
    bool line(const std::vector<std::string>& fields, std::string& error);

private:
    RdmAddr groupOf(unsigned parent);

    Filler& db_;
    RdmAddr anchor_ = 0;
    std::map<unsigned, RdmAddr> nodes_, groups_;
};

// Writes the HIER lines of the file `hierarchyFile` into the maker catalogue database
// `database` (path without extension); false with a message.
bool writeMakerHierarchy(const std::string& database, const std::string& hierarchyFile, std::string& error);

} // namespace blobexsamples
