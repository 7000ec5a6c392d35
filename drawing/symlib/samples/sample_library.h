// The sample symbol libraries, built from readable data files:
// - the AS-i symbols (master, slave module, power supply, tap, terminal block) with their
//   graphics, connection points, attribute types and attributes (asi_symbols.inc);
// - the topology symbols ("ASDEF", master, slave, power supply, repeater), each with a
//   "NOMFON" placement attribute and its "TYPFAM" part-number attributes
//   (topology_symbols.inc);
// - a second topology library that repeats the slave symbol's name
//   (topology_extra_symbols.inc).
// Tests of Symlib and of its callers build them with these functions; the tool
// symlib_sample_library writes the AS-i one.
#pragma once

#include <windows.h>

namespace symlib_samples {

// Each build gives a new library holding the sample symbols, 0 on failure; the caller
// deletes it. Each write builds the library and saves it into the named file; true on
// success.
WORD buildAsiLibrary();
bool writeAsiLibrary(const char* fileName);

WORD buildTopologyLibrary();
bool writeTopologyLibrary(const char* fileName);

WORD buildTopologyExtraLibrary();
bool writeTopologyExtraLibrary(const char* fileName);

} // namespace symlib_samples
