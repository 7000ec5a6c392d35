// The catalogue list block (tag 2000) of BLBX_GetCat.
#pragma once

#include <cstdint>
#include <vector>

#include "registry_tables.h"

namespace blobex {

// The size a caller's buffer needs: records, names and whole database names.
size_t catalogueListNeededSize(const RegistryTables& registry);
// The block: header, the six lists in table order, the texts.
std::vector<uint8_t> buildCatalogueList(const RegistryTables& registry);

} // namespace blobex
