// Builds the sample catalogue databases from the readable source data of
// catalog/blobex/samples: a maker catalogue, its article base and symbol base, and a
// standard catalogue, written through the database engine, with the db.ini of the maker
// catalogue and a BLBX.INI that knows the file of every database kind (no catalogue is
// registered yet: a session connects them). Tests build their catalogues with it, and
// the same data becomes the program's sample catalogues.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace blobexsamples {

struct SampleSources {
    std::string dataFolder;    // installation.ini and the files it names
    std::string schemaFolder;  // <type>.schema of the Blobex database kinds
    std::string articleSchema; // the article database's dictionary (article bases)
};

// Writes the installation under `targetFolder` (created when missing); false with a message.
bool buildSampleCatalogues(const SampleSources& sources, const std::string& targetFolder, std::string& error);

// Creates one database of `type` in `folder` from the kind's dictionary, holding the
// given parameters (number, text); tests make odd catalogues with it.
bool createDatabaseWithParameters(const SampleSources& sources, const std::string& folder, const std::string& type,
                                  const std::vector<std::pair<int, std::string>>& parameters, std::string& error);

// Writes the additional catalogue of the installation's [ADDITIONAL] section (none: nothing):
// its QBRA database, its article base and db.ini, and its caption file.
bool buildSampleAdditional(const SampleSources& sources, const std::string& targetFolder, std::string& error);

// Writes BLBX.INI of an installation with no catalogue: installation type PC and the file
// list of every database kind.
bool writeEmptyRegistry(const std::string& targetFolder, std::string& error);

} // namespace blobexsamples
