// The products of the sample maker catalogue: models with their characteristics,
// values, combinations, rules, texts, accessories and references (samples/asi/models.txt),
// written into the catalogue's database, and its add-on database (samples/asi/addon.txt)
// beside it on request. The add-on is not named in the catalogue's db.ini: a test connects it.
// A generated catalogue of many models and references serves the benchmarks.
#pragma once

#include <string>

#include "sample_catalogues.h"

namespace blobexsamples {

// Fills the maker catalogue database of `targetFolder`/asi.
bool buildSampleModels(const SampleSources& sources, const std::string& targetFolder, std::string& error);
// Creates the catalogue's add-on database beside it (connected by name, not by db.ini).
bool buildSampleAddon(const SampleSources& sources, const std::string& targetFolder, std::string& error);

// A maker catalogue database "<folder>/QBRC.dbd" with parameters for the code `code`,
// `models` models of two own characteristics and one combination table of ten rows
// each, and `references` references spread over them ("R0000001", ...).
bool buildGeneratedCatalogue(const SampleSources& sources, const std::string& folder, const std::string& code,
                             unsigned models, unsigned references, std::string& error);

} // namespace blobexsamples
