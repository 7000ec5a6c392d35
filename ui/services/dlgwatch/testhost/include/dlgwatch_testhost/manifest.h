// The manifest the grammar compiler writes beside a grammar: one line per name the grammar
// declares, with its grammar argument count and how the engine calls it ("action",
// "callback", "end-callback"). A host checked against it answers every name with a
// function of exactly that form.
#pragma once

#include "dlgwatch_testhost/test_host.h"

#include <map>
#include <string>

namespace dlgwatch_testhost {

struct ManifestEntry {
    int arguments; // the grammar's count: without the device context and end flag
    Role role;
};

// The manifest's names; empty when the file cannot be read. A line that is not a name, a
// count from 0 to 10 and one of the three roles ends the reading.
std::map<std::string, ManifestEntry> readManifest(const std::string& path);

} // namespace dlgwatch_testhost
