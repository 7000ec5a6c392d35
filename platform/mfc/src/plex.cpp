// Node blocks of the lists and maps.
#include <cstdlib>

#include "afx.h"
#include "mfc/plex.h"

namespace mfc {

Plex* Plex::create(Plex*& pHead, size_t nMax, size_t cbElement)
{
    if (nMax == 0 || nMax > (size_t(1) << 24) || cbElement > (size_t(1) << 16)) AfxThrowMemoryException();
    Plex* p = static_cast<Plex*>(malloc(sizeof(Plex) + nMax * cbElement));
    if (p == nullptr) AfxThrowMemoryException();
    p->pNext = pHead;
    pHead = p;
    return p;
}

void Plex::freeDataChain()
{
    Plex* p = this;
    while (p != nullptr) {
        Plex* next = p->pNext;
        free(p);
        p = next;
    }
}

} // namespace mfc
