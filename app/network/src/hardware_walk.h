// The walk of a hardware tree: depth first, a node's element before its children.
#pragma once

#include "network/hardware_part.h"

namespace network {

// Nodes and elements lie apart in memory: while one child is visited, the child after the
// next is fetched ahead, and the element of the next one, so that a long chain of children
// is not read one cache miss at a time.
template <class Visit> void parcourirNoeuds(const CNoeudMat& node, Visit&& visit) {
    const CPtrList& children = node.m_listeEnfants;
    POSITION pos = children.GetHeadPosition();
    POSITION next = pos;
    if (next) children.GetNext(next);
    POSITION afterNext = next;
    if (afterNext) children.GetNext(afterNext);
    while (pos) {
        const auto* child = static_cast<const CNoeudMat*>(children.GetNext(pos));
        if (afterNext) {
            POSITION at = afterNext;
            __builtin_prefetch(children.GetNext(at));
        }
        if (next) {
            POSITION at = next;
            __builtin_prefetch(static_cast<const CNoeudMat*>(children.GetNext(at))->m_pData);
            next = afterNext;
            if (afterNext) children.GetNext(afterNext);
        }
        if (child->m_pData) visit(child->m_pData);
        parcourirNoeuds(*child, visit);
    }
}

}  // namespace network
