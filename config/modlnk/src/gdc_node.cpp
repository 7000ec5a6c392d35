// The chain's nodes (gdc_node.h).
#include "modlnk/gdc_node.h"

#include <vector>

IMPLEMENT_DYNAMIC(CGdcNode, CObject)

CGdcNode* CGdcNode::CreateChild() { return new CGdcNode; }

CGdcNode* CGdcNode::CreateSibling() { return new CGdcNode; }

void CGdcNode::Unlink()
{
    if (!m_pParent) return;
    if (m_pParent->m_pFirstChild == this) {
        m_pParent->m_pFirstChild = m_pNextSibling;
    } else {
        CGdcNode* previous = m_pParent->m_pFirstChild;
        while (previous && previous->m_pNextSibling != this) previous = previous->m_pNextSibling;
        if (previous) previous->m_pNextSibling = m_pNextSibling;
    }
    m_pNextSibling = nullptr;
}

CGdcNode* CGdcNode::AddChild()
{
    CGdcNode* child = CreateChild();
    child->m_pParent = this;
    child->m_wDepth = WORD(m_wDepth + 1);
    child->m_pNextSibling = m_pFirstChild;
    m_pFirstChild = child;
    return child;
}

CGdcNode* CGdcNode::AddSibling()
{
    CGdcNode* sibling = CreateSibling();
    sibling->m_pParent = m_pParent;
    sibling->m_wDepth = m_wDepth;
    sibling->m_pNextSibling = m_pNextSibling;
    m_pNextSibling = sibling;
    return sibling;
}

void CGdcNode::DeleteSubtree()
{
    std::vector<CGdcNode*> pending;
    if (m_pFirstChild) pending.push_back(m_pFirstChild);
    if (m_pNextSibling) pending.push_back(m_pNextSibling);
    m_pFirstChild = nullptr;
    m_pNextSibling = nullptr;
    while (!pending.empty()) {
        CGdcNode* node = pending.back();
        pending.pop_back();
        if (node->m_pFirstChild) pending.push_back(node->m_pFirstChild);
        if (node->m_pNextSibling) pending.push_back(node->m_pNextSibling);
        delete node;
    }
}

void CGdcNode::DeleteChildren()
{
    while (CGdcNode* child = m_pFirstChild) {
        child->Unlink();
        child->DeleteSubtree();
        delete child;
    }
}
