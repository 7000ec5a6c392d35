// Parameter sets of a document: selecting the store of a set, completing a set with its
// defaults, and reading the export values the DXF writer needs.
#pragma once

#include "cadxchg_internal.h"

namespace cadxchg {

// The store of `set` (0 import, 1 export) in the document, 0 after tracing title 4000 for
// another set; `fileName` receives the set's default file name when given.
WORD parameterStore(const Document& d, WORD set, const char** fileName = nullptr);

// Adds what is missing of a set's default types, values and associations; 0 or 1.
int completeExportSet(WORD store);
int completeImportSet(WORD store);

// The value `name` of `type` in a store; false when it is absent.
bool storeValue(WORD store, const char* type, const char* name, void* value);

} // namespace cadxchg
