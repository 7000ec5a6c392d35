// The rectangle finder: plain linear scans over the items. The document rebuilds its owning
// finder once per drag and queries it and its extracts at every mouse move.
#include "drawdocs/rect_finder.h"

#include <sketch/sketch.h>

#include <algorithm>
#include <new>
#include <unordered_map>

IMPLEMENT_DYNAMIC(CRectFinder, CObject)

CRectItem::CRectItem(DWORD id, DWORD level, POINT first, POINT second) : m_dwId(id), m_dwNiveau(level) {
    m_rect.left = std::min(first.x, second.x);
    m_rect.right = std::max(first.x, second.x);
    m_rect.bottom = std::min(first.y, second.y);
    m_rect.top = std::max(first.y, second.y);
}

CRectItem::CRectItem(const CRectItem& other)
    : CObject(), m_dwMarques(other.m_dwMarques), m_dwId(other.m_dwId), m_dwNiveau(other.m_dwNiveau),
      m_rect(other.m_rect) {}

CRectFinder::~CRectFinder() { Clear(); }

int CRectFinder::Clear() {
    const int count = GetCount();
    if (!m_bEmprunte)
        for (int i = 0; i < count; ++i)
            delete static_cast<CRectItem*>(m_aItems[i]);
    m_aItems.RemoveAll();
    return count;
}

CRectItem* CRectFinder::GetItem(int index) const {
    if (index < 0 || index >= GetCount())
        return nullptr;
    return static_cast<CRectItem*>(m_aItems[index]);
}

int CRectFinder::Collect(WORD drawing, LONG left, LONG top, LONG right, LONG bottom, DWORD levelMask) {
    Clear();
    m_bEmprunte = FALSE;
    if (levelMask == 0)
        return 0;
    const bool filter = left != 0 || top != 0 || right != 0 || bottom != 0;
    // The engine's own walk visits each object once.
    for (DWORD id = EG_GetNextObject(drawing, levelMask, 0); id != 0; id = EG_GetNextObject(drawing, levelMask, id)) {
        RECT r{0, 0, 0, 0};
        if (!EG_GetRectObject(drawing, id, FALSE, &r))
            continue;
        CRectItem* item = new (std::nothrow)
            CRectItem(id, EG_GetCalcObj(drawing, id), POINT{r.left, r.top}, POINT{r.right, r.bottom});
        if (item == nullptr)
            continue;
        const RECT& n = item->m_rect;
        if (filter && !(n.right >= left && n.left <= right && n.bottom <= top && n.top >= bottom)) {
            delete item;
            continue;
        }
        add(item);
    }
    return GetCount();
}

int CRectFinder::FindOverlapping(LONG left, LONG top, LONG right, LONG bottom, CDWordArray& ids,
                                 DWORD exclude) const {
    ids.RemoveAll();
    // Shrunk by one unit: neighbours that only share an edge do not block each other.
    const LONG l = left + 1, t = top - 1, r = right - 1, b = bottom + 1;
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        const CRectItem* item = static_cast<const CRectItem*>(m_aItems[i]);
        if (item->m_dwMarques & exclude)
            continue;
        const RECT& n = item->m_rect;
        if (n.left < r && n.right > l && n.bottom < t && n.top > b)
            ids.Add(item->m_dwId);
    }
    return int(ids.GetSize());
}

int CRectFinder::FindAtPoint(LONG x, LONG y, CDWordArray& ids, DWORD exclude) const {
    ids.RemoveAll();
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        const CRectItem* item = static_cast<const CRectItem*>(m_aItems[i]);
        if (item->m_dwMarques & exclude)
            continue;
        const RECT& n = item->m_rect;
        if (n.left < x && x < n.right && n.bottom < y && y < n.top)
            ids.Add(item->m_dwId);
    }
    return int(ids.GetSize());
}

void CRectFinder::mark(CRectItem* item, int markBit) {
    if (short(markBit) >= 0)
        item->m_dwMarques |= DWORD(1) << (short(markBit) % 32);
}

CRectFinder* CRectFinder::Extract(LONG left, LONG top, LONG right, LONG bottom, BOOL overlapping, int markBit) {
    CRectFinder* extract = new (std::nothrow) CRectFinder;
    if (extract == nullptr)
        return nullptr;
    extract->m_bEmprunte = TRUE;
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        CRectItem* item = static_cast<CRectItem*>(m_aItems[i]);
        const RECT& n = item->m_rect;
        const bool taken = overlapping ? (n.left < right && n.right > left && n.bottom < top && n.top > bottom)
                                       : (n.left >= left && n.right <= right && n.bottom >= bottom && n.top <= top);
        if (taken)
            extract->add(item);
    }
    if (extract->GetCount() == 0) {
        delete extract;
        return nullptr;
    }
    for (int i = 0; i < extract->GetCount(); ++i)
        mark(extract->GetItem(i), markBit);
    return extract;
}

CRectFinder* CRectFinder::ExtractByIds(const CDWordArray& ids, int markBit) {
    std::unordered_map<DWORD, CRectItem*> byId;
    byId.reserve(size_t(GetCount()));
    for (int i = 0; i < GetCount(); ++i) {
        CRectItem* item = GetItem(i);
        byId[item->m_dwId] = item;   // the later of two items with one id wins
    }
    CRectFinder* extract = new (std::nothrow) CRectFinder;
    if (extract == nullptr)
        return nullptr;
    extract->m_bEmprunte = TRUE;
    for (int i = 0; i < ids.GetSize(); ++i) {
        auto found = byId.find(ids[i]);
        if (found != byId.end())
            extract->add(found->second);
    }
    if (extract->GetCount() == 0) {
        delete extract;
        return nullptr;
    }
    for (int i = 0; i < extract->GetCount(); ++i)
        mark(extract->GetItem(i), markBit);
    return extract;
}

DWORD CRectFinder::GetRect(int index, RECT* out) const {
    const CRectItem* item = GetItem(index);
    if (out != nullptr)
        *out = item != nullptr ? item->m_rect : RECT{0, 0, 0, 0};
    return item != nullptr ? item->m_dwId : 0;
}
