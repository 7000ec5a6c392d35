// The walk of a hardware tree: depth first, a node's element before its children.
#pragma once

#include "network/hardware_part.h"

namespace network {

template <class Visit> void parcourirNoeuds(const CNoeudMat& node, Visit&& visit) {
    for (POSITION pos = node.m_listeEnfants.GetHeadPosition(); pos;) {
        const auto* child = static_cast<const CNoeudMat*>(node.m_listeEnfants.GetNext(pos));
        if (child->m_pData) visit(child->m_pData);
        parcourirNoeuds(*child, visit);
    }
}

}  // namespace network
