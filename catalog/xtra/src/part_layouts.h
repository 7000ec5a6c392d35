// The byte layouts of the records the hierarchy and part-number operations exchange with
// their callers, and the reads and writes of their fields. Texts are read within their
// widths, so a field without NUL reads as its full width (and fails a length check).
#pragma once

#include <cstddef>

#include <afx.h>

namespace xtra {

// Level entry of a creation path, 52 bytes.
namespace levelEntry {
constexpr size_t size = 52, kind = 0, name = 2, prefix = 34, fabr = 38;
}
// Part-number record, 84 bytes.
namespace partRecord {
constexpr size_t size = 84, batch = 0, fabr = 2, reference = 6, description = 24;
}
// Quantity record, 22 bytes.
namespace quantityRecord {
constexpr size_t size = 22, minimum = 0, maximum = 4, increment = 8, unit = 12, prefix = 18;
}
// Located part number, 116 bytes.
namespace locatedPart {
constexpr size_t size = 116, batch = 0, fabr = 2, fabrName = 6, reference = 38, description = 56;
}
// Catalogue description, 50 bytes.
namespace catalogueDescription {
constexpr size_t size = 50, code = 0, title = 4, label = 36, release = 44, minor = 46, major = 48;
}

// Level kinds of paths and walks.
constexpr WORD levelDirectory = 1520;
constexpr WORD levelFabr = 1521;
constexpr WORD levelGroup = 1522;
constexpr WORD levelReferences = 1523;
// Delete and move modes.
constexpr WORD removeEmptiedNodes = 1530;
constexpr WORD keepEmptiedNodes = 1531;
// Names of a name path and of the located part's path.
constexpr size_t nameSize = 32;
constexpr size_t locatedLevels = 10;

} // namespace xtra
