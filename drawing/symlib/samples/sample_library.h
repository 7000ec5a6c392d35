// The sample symbol library: a handful of AS-i symbols (master, slave module, power
// supply, tap, terminal block) with their graphics, connection points, attribute types
// and attributes, built from the readable data of asi_symbols.inc. Tests of Symlib and of
// its callers build it with this function; the tool symlib_sample_library writes it.
#pragma once

#include <windows.h>

namespace symlib_samples {

// A new library holding the sample symbols; 0 on failure. The caller deletes it.
WORD buildAsiLibrary();
// Builds the sample library and saves it into the named file; true on success.
bool writeAsiLibrary(const char* fileName);

} // namespace symlib_samples
