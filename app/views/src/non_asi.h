// Whether a network element is a non-AS-i one (the user's own or a third party's): the tree
// draws its branch black, and dragging and removal treat it apart.
#pragma once

#include "network/asi_data.h"

namespace views {

// False for no element.
inline bool nonAsi(const CAsiData* e) { return e && (e->m_nType == kTypeNonAsi || e->m_nType == kTypeNonAsiTiers); }

} // namespace views
