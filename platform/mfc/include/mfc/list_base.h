// The doubly linked list that CObList, CPtrList, CStringList and the CList template share.
// Nodes come from blocks of nBlockSize (10 unless the constructor says otherwise); all blocks
// are released when the list becomes empty.
#pragma once

#include <new>
#include <utility>

#include "mfc/object.h"
#include "mfc/plex.h"
#include "mfc/position.h"

namespace mfc {

template <class TYPE, class ARG_TYPE>
class ListBase : public CObject {
protected:
    struct Node {
        Node* pNext;
        Node* pPrev;
        TYPE data;
    };

public:
    explicit ListBase(int nBlockSize = 10) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}
    ~ListBase() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return m_pNodeHead->data; }
    TYPE GetHead() const { return m_pNodeHead->data; }
    TYPE& GetTail() { return m_pNodeTail->data; }
    TYPE GetTail() const { return m_pNodeTail->data; }

    TYPE RemoveHead();
    TYPE RemoveTail();

    POSITION AddHead(ARG_TYPE newElement);
    POSITION AddTail(ARG_TYPE newElement);
    void AddHead(ListBase* pNewList);
    void AddTail(ListBase* pNewList);
    void RemoveAll();

    POSITION GetHeadPosition() const { return (POSITION)m_pNodeHead; }
    POSITION GetTailPosition() const { return (POSITION)m_pNodeTail; }
    TYPE& GetNext(POSITION& rPosition);
    TYPE GetNext(POSITION& rPosition) const;
    TYPE& GetPrev(POSITION& rPosition);
    TYPE GetPrev(POSITION& rPosition) const;

    TYPE& GetAt(POSITION position) { return ((Node*)position)->data; }
    TYPE GetAt(POSITION position) const { return ((Node*)position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { ((Node*)pos)->data = newElement; }
    void RemoveAt(POSITION position);

    POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement);

    // The first element equal to searchValue after startAfter (from the head when NULL).
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const;
    // The position of the nIndex-th element from the head, or NULL.
    POSITION FindIndex(int nIndex) const;

protected:
    Node* newNode(Node* pPrev, Node* pNext, ARG_TYPE value);
    void freeNode(Node* pNode);

    Node* m_pNodeHead = nullptr;
    Node* m_pNodeTail = nullptr;
    int m_nCount = 0;
    Node* m_pNodeFree = nullptr;
    Plex* m_pBlocks = nullptr;
    int m_nBlockSize;
};

template <class TYPE, class ARG_TYPE>
typename ListBase<TYPE, ARG_TYPE>::Node* ListBase<TYPE, ARG_TYPE>::newNode(Node* pPrev, Node* pNext,
                                                                          ARG_TYPE value)
{
    if (m_pNodeFree == nullptr) {
        Plex* block = Plex::create(m_pBlocks, size_t(m_nBlockSize), sizeof(Node));
        Node* node = static_cast<Node*>(block->data()) + (m_nBlockSize - 1);
        for (int i = m_nBlockSize - 1; i >= 0; --i, --node) {
            node->pNext = m_pNodeFree;
            m_pNodeFree = node;
        }
    }
    Node* node = m_pNodeFree;
    Node* nextFree = node->pNext;
    new (&node->data) TYPE(value);
    m_pNodeFree = nextFree;
    node->pPrev = pPrev;
    node->pNext = pNext;
    ++m_nCount;
    return node;
}

template <class TYPE, class ARG_TYPE>
void ListBase<TYPE, ARG_TYPE>::freeNode(Node* pNode)
{
    pNode->data.~TYPE();
    pNode->pNext = m_pNodeFree;
    m_pNodeFree = pNode;
    if (--m_nCount == 0) RemoveAll();
}

template <class TYPE, class ARG_TYPE>
void ListBase<TYPE, ARG_TYPE>::RemoveAll()
{
    for (Node* node = m_pNodeHead; node != nullptr; node = node->pNext) node->data.~TYPE();
    m_nCount = 0;
    m_pNodeHead = m_pNodeTail = m_pNodeFree = nullptr;
    if (m_pBlocks != nullptr) m_pBlocks->freeDataChain();
    m_pBlocks = nullptr;
}

template <class TYPE, class ARG_TYPE>
POSITION ListBase<TYPE, ARG_TYPE>::AddHead(ARG_TYPE newElement)
{
    Node* node = newNode(nullptr, m_pNodeHead, newElement);
    if (m_pNodeHead != nullptr)
        m_pNodeHead->pPrev = node;
    else
        m_pNodeTail = node;
    m_pNodeHead = node;
    return (POSITION)node;
}

template <class TYPE, class ARG_TYPE>
POSITION ListBase<TYPE, ARG_TYPE>::AddTail(ARG_TYPE newElement)
{
    Node* node = newNode(m_pNodeTail, nullptr, newElement);
    if (m_pNodeTail != nullptr)
        m_pNodeTail->pNext = node;
    else
        m_pNodeHead = node;
    m_pNodeTail = node;
    return (POSITION)node;
}

template <class TYPE, class ARG_TYPE>
void ListBase<TYPE, ARG_TYPE>::AddHead(ListBase* pNewList)
{
    if (pNewList == nullptr) return;
    // Walking from the tail keeps the added elements in their order.
    POSITION pos = pNewList->GetTailPosition();
    int n = pNewList->GetCount();
    while (pos != NULL && n-- > 0) AddHead(pNewList->GetPrev(pos));
}

template <class TYPE, class ARG_TYPE>
void ListBase<TYPE, ARG_TYPE>::AddTail(ListBase* pNewList)
{
    if (pNewList == nullptr) return;
    POSITION pos = pNewList->GetHeadPosition();
    int n = pNewList->GetCount();
    while (pos != NULL && n-- > 0) AddTail(pNewList->GetNext(pos));
}

template <class TYPE, class ARG_TYPE>
TYPE ListBase<TYPE, ARG_TYPE>::RemoveHead()
{
    Node* old = m_pNodeHead;
    TYPE value = std::move(old->data);
    m_pNodeHead = old->pNext;
    if (m_pNodeHead != nullptr)
        m_pNodeHead->pPrev = nullptr;
    else
        m_pNodeTail = nullptr;
    freeNode(old);
    return value;
}

template <class TYPE, class ARG_TYPE>
TYPE ListBase<TYPE, ARG_TYPE>::RemoveTail()
{
    Node* old = m_pNodeTail;
    TYPE value = std::move(old->data);
    m_pNodeTail = old->pPrev;
    if (m_pNodeTail != nullptr)
        m_pNodeTail->pNext = nullptr;
    else
        m_pNodeHead = nullptr;
    freeNode(old);
    return value;
}

template <class TYPE, class ARG_TYPE>
TYPE& ListBase<TYPE, ARG_TYPE>::GetNext(POSITION& rPosition)
{
    Node* node = (Node*)rPosition;
    rPosition = (POSITION)node->pNext;
    return node->data;
}

template <class TYPE, class ARG_TYPE>
TYPE ListBase<TYPE, ARG_TYPE>::GetNext(POSITION& rPosition) const
{
    Node* node = (Node*)rPosition;
    rPosition = (POSITION)node->pNext;
    return node->data;
}

template <class TYPE, class ARG_TYPE>
TYPE& ListBase<TYPE, ARG_TYPE>::GetPrev(POSITION& rPosition)
{
    Node* node = (Node*)rPosition;
    rPosition = (POSITION)node->pPrev;
    return node->data;
}

template <class TYPE, class ARG_TYPE>
TYPE ListBase<TYPE, ARG_TYPE>::GetPrev(POSITION& rPosition) const
{
    Node* node = (Node*)rPosition;
    rPosition = (POSITION)node->pPrev;
    return node->data;
}

template <class TYPE, class ARG_TYPE>
void ListBase<TYPE, ARG_TYPE>::RemoveAt(POSITION position)
{
    Node* old = (Node*)position;
    if (old == m_pNodeHead)
        m_pNodeHead = old->pNext;
    else
        old->pPrev->pNext = old->pNext;
    if (old == m_pNodeTail)
        m_pNodeTail = old->pPrev;
    else
        old->pNext->pPrev = old->pPrev;
    freeNode(old);
}

template <class TYPE, class ARG_TYPE>
POSITION ListBase<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement)
{
    if (position == NULL) return AddHead(newElement);
    Node* old = (Node*)position;
    Node* node = newNode(old->pPrev, old, newElement);
    if (old->pPrev != nullptr)
        old->pPrev->pNext = node;
    else
        m_pNodeHead = node;
    old->pPrev = node;
    return (POSITION)node;
}

template <class TYPE, class ARG_TYPE>
POSITION ListBase<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement)
{
    if (position == NULL) return AddTail(newElement);
    Node* old = (Node*)position;
    Node* node = newNode(old, old->pNext, newElement);
    if (old->pNext != nullptr)
        old->pNext->pPrev = node;
    else
        m_pNodeTail = node;
    old->pNext = node;
    return (POSITION)node;
}

template <class TYPE, class ARG_TYPE>
POSITION ListBase<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const
{
    Node* node = startAfter == NULL ? m_pNodeHead : ((Node*)startAfter)->pNext;
    for (; node != nullptr; node = node->pNext)
        if (node->data == searchValue) return (POSITION)node;
    return NULL;
}

template <class TYPE, class ARG_TYPE>
POSITION ListBase<TYPE, ARG_TYPE>::FindIndex(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCount) return NULL;
    Node* node = m_pNodeHead;
    while (nIndex-- > 0) node = node->pNext;
    return (POSITION)node;
}

} // namespace mfc
