// Whether a network element is a slave: what the hardware part counts and lists, and what the
// tree's editing and removal rules treat as one (an active repeater among them).
#pragma once

#include "network/asi_data.h"

namespace network {

// False for no element.
inline bool estEsclave(const CAsiData* e) {
    return e && (e->m_nType == kTypeEsclave || e->m_nType == kTypeAsiTiers || e->m_nType == kTypeRepActif);
}

} // namespace network
