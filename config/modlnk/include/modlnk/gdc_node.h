// One model of a session's chain. A validated model may announce sub-models, which become
// its children in the order announced; the chain walks the tree depth first. Nodes live
// only in memory and are never stored.
#pragma once

#include <afx.h>

class BUSPLAN_EXPORT CGdcNode : public CObject {
    DECLARE_DYNAMIC(CGdcNode)
public:
    CGdcNode() = default;
    ~CGdcNode() override = default;
    CGdcNode(const CGdcNode&) = delete;
    CGdcNode& operator=(const CGdcNode&) = delete;

    // The factories of AddChild and AddSibling: a new empty node each.
    virtual CGdcNode* CreateChild();
    virtual CGdcNode* CreateSibling();
    // Takes this node out of its parent's child list and clears its next-sibling link; a
    // node without parent is left as it is.
    virtual void Unlink();

    // A new node first in this node's child list, one level deeper.
    CGdcNode* AddChild();
    // A new node right after this one in the parent's child list, at the same depth.
    CGdcNode* AddSibling();
    // Deletes every node after this one in its sibling list and every descendant of this
    // node, with their own descendants, and clears this node's first-child and
    // next-sibling links. Works without recursion: a chain may be deep.
    void DeleteSubtree();
    // Deletes every child of this node with its subtree.
    void DeleteChildren();

    CGdcNode* m_pFirstChild = nullptr;
    CGdcNode* m_pNextSibling = nullptr;
    CGdcNode* m_pParent = nullptr;
    DWORD m_dwInteractive = 0;  // the external logic's flag when the model became current; 0: no user needed
    WORD m_wNbSubModels = 0;    // sub-models announced by the model's validation
    WORD m_wDepth = 0;          // 0 for the first model
};
