// The memory SQLite allocates through (sqlite_memory.cpp).
#pragma once

namespace rdm {

// Makes SQLite allocate through the heap with small blocks kept per thread for reuse
// (not under the address sanitizer); false (and nothing changed) once SQLite is in use
// in the process.
bool useKeptSmallBlocks();

} // namespace rdm
