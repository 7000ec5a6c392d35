// Multi-brand bases from readable text: the market base of the sample installation (and
// any other) written through the editing operations of the handle interface. Used by the
// tool `mmbase_build` and by the tests that need a real base.
#pragma once

#include <string>

// Builds the base QCGH in folder from a text file (format in samples/market.txt): made
// beside it in a fresh folder and moved in whole. False with a message naming the line
// on any fault.
bool MMBuildBaseFromText(const std::string& textPath, const std::string& folder, std::string& error);

// The path of an authored sample file of navigator/data/samples.
std::string MMSamplePath(const std::string& name);
