// The key under which the search and favourites lists file a node or list id in their maps.
#pragma once

#include <cstdint>

namespace cnavi {

inline void* mapKeyOf(int id) { return reinterpret_cast<void*>(intptr_t(id)); }

} // namespace cnavi
