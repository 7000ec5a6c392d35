// The walk of a hardware tree: depth first, a node's element before its children.
#pragma once

#include "network/hardware_part.h"

namespace network {

// Nodes and elements lie apart in memory: while one child is visited, the node three
// children on is fetched ahead, the element of the one after next, and the child after
// this one is handed to `ahead` (its element in hand by then), which may fetch what the
// visit will read of it, so that a long chain of children is not read one cache miss at
// a time.
template <class Visit, class Ahead> void parcourirNoeuds(const CNoeudMat& node, Visit&& visit, Ahead&& ahead) {
    const CPtrList& children = node.m_listeEnfants;
    auto noeud = [&](POSITION at) { return static_cast<const CNoeudMat*>(children.GetNext(at)); };
    auto suivante = [&](POSITION at) {
        if (at) children.GetNext(at);
        return at;
    };
    POSITION pos = children.GetHeadPosition();
    POSITION next = suivante(pos), afterNext = suivante(next), third = suivante(afterNext);
    while (pos) {
        const CNoeudMat* child = noeud(pos);
        if (third) __builtin_prefetch(noeud(third));
        if (afterNext) __builtin_prefetch(noeud(afterNext)->m_pData);
        if (next)
            if (const CAsiDataVueMat* e = noeud(next)->m_pData) ahead(*e);
        if (child->m_pData) visit(child->m_pData);
        parcourirNoeuds(*child, visit, ahead);
        pos = next, next = afterNext, afterNext = third, third = suivante(third);
    }
}

template <class Visit> void parcourirNoeuds(const CNoeudMat& node, Visit&& visit) {
    parcourirNoeuds(node, visit, [](const CAsiDataVueMat&) {});
}

}  // namespace network
