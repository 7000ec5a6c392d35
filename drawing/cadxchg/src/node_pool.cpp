// The node pool: 800 nodes in one Memguard block, chained through their free links, so
// that the geometry of one object never takes more memory than that.
#include <cstring>

#include "geometry.h"
#include "memguard/memguard.h"

namespace cadxchg {

namespace {
constexpr DWORD kPoolBytes = kPoolNodes * sizeof(Node);
constexpr UINT kPoolFlags = 0x42;  // movable, zero-filled
} // namespace

int resetNodePool(ExportContext& c) {
    if (!c.pool.block) return 0;
    if (c.pool.locked) _MEM_Unlock(c.pool.block, "Dxfmem", __LINE__);
    c.pool.locked = false;
    Node* nodes = static_cast<Node*>(_MEM_Lock(c.pool.block, "Dxfmem", __LINE__));
    if (!nodes) {
        count(c, kRelease);
        return 111;
    }
    c.pool.locked = true;
    std::memset(nodes, 0, kPoolBytes);
    for (int i = 0; i < kPoolNodes - 1; ++i) nodes[i].freeLink = i + 2;
    c.pool.firstFree = 1;
    return 0;
}

int initNodePool(ExportContext& c) {
    if (c.pool.block) return 0;
    c.pool.block = _MEM_Alloc(kPoolFlags, kPoolBytes, "Dxfmem", __LINE__);
    if (!c.pool.block || resetNodePool(c) != 0) {
        count(c, kAllocation);
        return 1;
    }
    return 0;
}

void freeNodePool(ExportContext& c) {
    if (!c.pool.block) return;
    if (c.pool.locked) _MEM_Unlock(c.pool.block, "Dxfmem", __LINE__);
    _MEM_Free(c.pool.block, "Dxfmem", __LINE__);
    c.pool = NodePoolState{};
}

// The pool stays locked between its reset and its release; locking again gives its address.
NodePool::NodePool(ExportContext& c)
    : c_(c), nodes_(c.pool.block && c.pool.locked ? static_cast<Node*>(_MEM_Lock(c.pool.block, "Dxfmem", __LINE__))
                                                  : nullptr) {
    if (nodes_) _MEM_Unlock(c.pool.block, "Dxfmem", __LINE__);
}

int NodePool::DXFMEM_DynNew(int& ref) {
    ref = 0;
    if (!nodes_ || !c_.pool.firstFree) {
        count(c_, kAllocation);
        MSG_Debug("DXFMEM_DynNew : Plus de place...\n");
        return 110;
    }
    ref = c_.pool.firstFree;
    Node& n = (*this)[ref];
    c_.pool.firstFree = n.freeLink;
    std::memset(&n, 0, sizeof n);
    n.freeLink = -1;  // in use
    return 0;
}

void NodePool::DXFMEM_DynFree(int first) {
    for (int guard = 0; first && guard < kPoolNodes; ++guard) {
        if (first < 1 || first > kPoolNodes) return;
        Node& n = (*this)[first];
        int next = n.next;
        if (n.freeLink != -1) {
            MSG_Debug("DXFMEM_DynFree : Tentative lib\xE9ration %lx d\xE9j\xE0 libre !\n", DWORD(first));
            return;
        }
        n.next = n.second = 0;
        n.freeLink = c_.pool.firstFree;
        c_.pool.firstFree = first;
        first = next;
    }
}

} // namespace cadxchg
