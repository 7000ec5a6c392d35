// The hierarchy list's item model: records in tree order (pre-order) in the item array,
// the visible ones as lines of the list box, keys through the key map; insertion, deletion,
// moves and copies, expanding and collapsing, with the parent told through the registered
// messages.
#include "widgetry/list_hier.h"

#include <vector>

namespace {

HierItem* newRecord()
{
    HierItem* item = new HierItem;
    item->key = UINT(-1);
    item->parent = NULL;
    item->childCount = 0;
    item->level = -1;
    item->text = NULL;
    item->image = item->openImage = -1;
    item->expanded = item->visible = item->leaf = 0;
    item->itemData = 0;
    item->buttonX = item->buttonY = 0;
    // Empty until the row is drawn: an item never drawn shows no tip.
    item->textRect = RECT{0, 0, 0, 0};
    return item;
}

void freeRecord(HierItem* item)
{
    delete item->text;
    delete item;
}

bool validMoveMode(UINT mode) { return mode == LHI_FIRSTCHILD || mode == LHI_LASTCHILD || mode == LHI_BEFORE || mode == LHI_AFTER; }

} // namespace

HierItem* CListHier::ItemAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCount) return NULL;
    return static_cast<HierItem*>(m_pItems->GetAt(nIndex + 1));
}

CListHierTip* CListHier::Tip() const { return static_cast<CListHierTip*>(m_pItems->GetAt(0)); }

HierItem* CListHier::Lookup(int nKey) const
{
    void* found = NULL;
    if (!m_pKeyMap || nKey < 0 || nKey > 0xFFFF || !m_pKeyMap->Lookup(WORD(nKey), found)) return NULL;
    return static_cast<HierItem*>(found);
}

// Callers usually work next to the last item they touched: look there first.
int CListHier::IndexOf(const HierItem* pItem) const
{
    if (!pItem) return -1;
    void* const* records = m_pItems->GetData() + 1;
    for (int d = -8; d <= 8; ++d) {
        int i = m_nIndexHint + d;
        if (i >= 0 && i < m_nCount && records[i] == pItem) return m_nIndexHint = i;
    }
    for (int i = 0; i < m_nCount; ++i)
        if (records[i] == pItem) return m_nIndexHint = i;
    return -1;
}

int CListHier::LineOfIndex(int nIndex) const
{
    HierItem* item = ItemAt(nIndex);
    if (!item || !item->visible) return -1;
    int line = 0;
    for (int i = 0; i < nIndex; ++i) line += ItemAt(i)->visible ? 1 : 0;
    return line;
}

int CListHier::SubtreeEnd(int nIndex) const
{
    int level = ItemAt(nIndex)->level, end = nIndex + 1;
    while (end < m_nCount && ItemAt(end)->level > level) ++end;
    return end;
}

// True when the last record is `pItem` or one of its descendants: its subtree then ends the
// list, which a fill in tree order meets at every insertion.
bool CListHier::SubtreeEndsTheList(const HierItem* pItem) const
{
    for (const HierItem* item = ItemAt(m_nCount - 1); item; item = item->parent)
        if (item == pItem) return true;
    return false;
}

// The next key not in use from the next key on, wrapping at 16 bits; -1 after a full turn.
int CListHier::TakeFreeKey(WORD& key) const
{
    key = m_nNextKey;
    for (int tries = 0; tries < 0x10000; ++tries, ++key) {
        void* found = NULL;
        if (!m_pKeyMap->Lookup(key, found)) return key;
    }
    return -1;
}

BOOL CListHier::EnsureInit() { return m_pKeyMap != NULL || Init(0); }

void CListHier::FreeItems()
{
    for (int i = 0; i < m_nCount; ++i) freeRecord(ItemAt(i));
    if (m_pItems->GetSize() > 1) m_pItems->RemoveAt(1, m_pItems->GetSize() - 1);
    if (m_pKeyMap) m_pKeyMap->RemoveAll();
    m_nNextKey = 0;
    m_nCount = 0;
    m_nIndexHint = 0;
    if (m_hWnd) CListBox::ResetContent();
}

void CListHier::ResetContent() { FreeItems(); }

int CListHier::InsertItem(LPCTSTR lpszText, UINT nFlags, int nRefKey, int nImage, int nOpenImage)
{
    if (!EnsureInit()) return -1;
    UINT mode = nFlags & 15;
    HierItem* parent = NULL;
    short level = 0;
    BOOL visible = TRUE;
    int index = m_nCount, line = -1;
    if (nRefKey == -1) {
        if (mode == LHI_BEFORE) index = line = 0;
    } else {
        HierItem* ref = Lookup(nRefKey);
        if (!ref) return -1;
        if (mode == LHI_BEFORE || mode == LHI_AFTER) {
            parent = ref->parent;
            level = ref->level;
            visible = parent == NULL || ref->visible;
        } else {
            if (ref->leaf) return -1;
            parent = ref;
            level = short(ref->level + 1);
            visible = ref->visible && ref->expanded;
        }
        // Lines are counted only for an item that gets one. Appending in tree order walks
        // nothing: the new record ends the array and its line ends the list box, which
        // holds one line for each visible record.
        if (mode != LHI_BEFORE && m_hWnd && SubtreeEndsTheList(ref)) {
            index = m_nCount;
            line = visible ? CListBox::GetCount() : -1;
        } else {
            const int refIndex = IndexOf(ref);
            line = visible ? LineOfIndex(refIndex) : -1;
            if (mode == LHI_BEFORE) {
                index = refIndex;
            } else {
                index = SubtreeEnd(refIndex);
                if (visible) {
                    for (int i = refIndex; i < index; ++i) line += ItemAt(i)->visible ? 1 : 0;
                }
            }
        }
    }
    WORD key = 0;
    if (TakeFreeKey(key) < 0) return -1;
    HierItem* item = newRecord();
    item->text = new CString(lpszText ? lpszText : "");
    item->key = key;
    item->parent = parent;
    item->level = level;
    if (m_pImageList && nImage >= 0) {
        item->image = m_pImageList->GetIndexOfId(nImage);
        item->openImage = nOpenImage >= 0 ? m_pImageList->GetIndexOfId(nOpenImage) : -1;
        if (item->openImage < 0) item->openImage = item->image;
    }
    item->leaf = (nFlags & LHI_LEAF) ? 1 : 0;
    item->expanded = (nFlags & LHI_EXPANDED) ? 1 : 0;
    item->visible = visible;
    if (parent) ++parent->childCount;
    m_pItems->InsertAt(index + 1, item);
    m_pKeyMap->SetAt(key, item);
    m_nNextKey = WORD(key + 1);
    ++m_nCount;
    m_nIndexHint = index;
    if (visible) SendMessage(LB_INSERTSTRING, WPARAM(line), LPARAM(item));
    return key;
}

LONG CListHier::FindItem(int nKey, int nStart, int nDirection) const
{
    if (nStart == -1) nStart = 0;
    if (nStart < 0 || nStart >= m_nCount) return -1;
    bool forward;
    if (nStart == m_nCount - 1) forward = false;
    else if (nStart == 0) forward = true;
    else if (nDirection == 0 || nDirection == 1) forward = true;
    else if (nDirection == 2) forward = false;
    else return -1;
    int passed = 0;
    for (int i = nStart; i >= 0 && i < m_nCount; i += forward ? 1 : -1) {
        HierItem* item = ItemAt(i);
        if (item->key == UINT(nKey)) {
            m_nIndexHint = i;
            return LONG((item->visible ? DWORD(passed) << 16 : 0xFFFF0000u) | (DWORD(i) & 0xFFFF));
        }
        passed += item->visible ? 1 : 0;
    }
    return -1;
}

int CListHier::FindItemByData(DWORD dwValue) const
{
    for (int i = 0; i < m_nCount; ++i)
        if (ItemAt(i)->itemData == dwValue) return int(ItemAt(i)->key);
    return -1;
}

// Removes the records [first, end) from the list box, the array and the key map; frees
// them unless they are being moved.
static void removeRange(CListHier& list, int first, int end, bool free, std::vector<HierItem*>* kept)
{
    int line = 0;
    for (int i = 0; i < first; ++i) line += list.ItemAt(i)->visible ? 1 : 0;
    for (int i = first; i < end; ++i) {
        HierItem* item = list.ItemAt(i);
        if (item->visible) list.SendMessage(LB_DELETESTRING, WPARAM(line), 0);
        list.m_pKeyMap->RemoveKey(WORD(item->key));
        if (kept) kept->push_back(item);
    }
    std::vector<HierItem*> gone;
    for (int i = first; i < end && free; ++i) gone.push_back(list.ItemAt(i));
    list.m_pItems->RemoveAt(first + 1, end - first);
    list.m_nCount -= end - first;
    for (HierItem* item : gone) freeRecord(item);
}

int CListHier::DeleteItem(int nKey, BOOL bWithItem)
{
    HierItem* item = Lookup(nKey);
    if (!item) return -1;
    int index = IndexOf(item), end = SubtreeEnd(index);
    int first = index + 1;
    if (bWithItem) {
        if (item->parent) --item->parent->childCount;
        first = index;
    } else {
        item->childCount = 0;
    }
    removeRange(*this, first, end, true, NULL);
    m_nIndexHint = first > 0 ? first - 1 : 0;
    return end - first;
}

void CListHier::DeleteItem(LPDELETEITEMSTRUCT) {} // the list frees its records itself

int CListHier::MoveItem(int nSrcKey, int nDstKey, UINT nMode, BOOL bCopy)
{
    HierItem* src = Lookup(nSrcKey);
    HierItem* dst = Lookup(nDstKey);
    if (!src || !dst || !validMoveMode(nMode)) return -1;
    if ((nMode == LHI_FIRSTCHILD || nMode == LHI_LASTCHILD) && dst->leaf) return -1;
    int srcIndex = IndexOf(src), srcEnd = SubtreeEnd(srcIndex);
    int dstIndex = IndexOf(dst);
    int n = srcEnd - srcIndex;
    std::vector<HierItem*> moved;
    if (!bCopy) {
        if (dstIndex >= srcIndex && dstIndex < srcEnd) return -1;
        if (src->parent) --src->parent->childCount;
        removeRange(*this, srcIndex, srcEnd, false, &moved);
        dstIndex = IndexOf(dst);
    } else {
        // A copy takes as many new keys as it has items: refuse it before anything changes
        // when they are not there.
        if ((long long)m_nCount + n > 0x10000) return -1;
        for (int i = srcIndex; i < srcEnd; ++i) moved.push_back(ItemAt(i)); // the sources, collected first
    }
    HierItem* newParent = (nMode == LHI_FIRSTCHILD || nMode == LHI_LASTCHILD) ? dst : dst->parent;
    int shift = src->level - dst->level - ((nMode == LHI_FIRSTCHILD || nMode == LHI_LASTCHILD) ? 1 : 0);
    int position = nMode == LHI_FIRSTCHILD ? dstIndex + 1 : nMode == LHI_BEFORE ? dstIndex : SubtreeEnd(dstIndex);
    std::vector<HierItem*> placed;
    if (!bCopy) {
        moved[0]->parent = newParent;
        for (HierItem* item : moved) {
            item->level = short(item->level - shift);
            placed.push_back(item);
        }
    } else {
        std::vector<HierItem*> byLevel; // the last copy made at each level below the first
        for (HierItem* from : moved) {
            WORD key = 0;
            TakeFreeKey(key);
            HierItem* copy = newRecord();
            copy->text = new CString(*from->text);
            copy->key = key;
            copy->level = short(from->level - shift);
            copy->image = from->image;
            copy->openImage = from->openImage;
            copy->expanded = from->expanded;
            copy->leaf = from->leaf;
            copy->itemData = from->itemData;
            copy->childCount = from->childCount;
            size_t depth = size_t(from->level - moved[0]->level); // 0 for the first copy
            byLevel.resize(depth);
            copy->parent = depth == 0 ? newParent : byLevel[depth - 1];
            byLevel.push_back(copy);
            m_pKeyMap->SetAt(key, copy); // taken at once, so the next copy gets another key
            m_nNextKey = WORD(key + 1);
            placed.push_back(copy);
        }
    }
    // Counted only now: a copy of the new parent itself must carry its old child count.
    if (newParent) ++newParent->childCount;
    int line = 0;
    for (int i = 0; i < position; ++i) line += ItemAt(i)->visible ? 1 : 0;
    SendMessage(WM_SETREDRAW, FALSE, 0);
    for (size_t k = 0; k < placed.size(); ++k) {
        HierItem* item = placed[k];
        HierItem* parent = item->parent;
        item->visible = parent == NULL || (parent->visible && parent->expanded);
        if (parent && !parent->expanded) item->expanded = 0;
        m_pKeyMap->SetAt(WORD(item->key), item);
        m_pItems->InsertAt(position + 1 + int(k), item);
        ++m_nCount;
        if (item->visible) SendMessage(LB_INSERTSTRING, WPARAM(line++), LPARAM(item));
    }
    SendMessage(WM_SETREDRAW, TRUE, 0);
    Invalidate();
    m_nIndexHint = position;
    return n;
}

int CListHier::Expand(int nKey, BOOL bLetScroll)
{
    int top = GetTopIndex();
    HierItem* item = Lookup(nKey);
    if (!item || !item->visible) return -1;
    if (!item->expanded) {
        OnExpand(nKey);
        // The parent may have changed the list while it was told (children filled lazily).
        item = Lookup(nKey);
        if (!item || !item->visible) return -1;
        int index = IndexOf(item), line = LineOfIndex(index);
        RedrawLine(line);
        item->expanded = 1;
        int k = 0;
        for (int i = index + 1; i < m_nCount && ItemAt(i)->level > item->level; ++i) {
            HierItem* child = ItemAt(i);
            if (child->level != item->level + 1) continue;
            child->visible = 1;
            SendMessage(LB_INSERTSTRING, WPARAM(line + 1 + k), LPARAM(child));
            ++k;
        }
        if (k >= 1 && m_nLineHeight > 0) {
            CRect client;
            GetClientRect(&client);
            int rows = client.Height() / m_nLineHeight, t = GetTopIndex();
            if (t + rows < line + k) SetTopIndex(k > rows ? line : line + k - rows);
        }
    }
    if (bLetScroll) return bLetScroll;
    return SetTopIndex(top);
}

int CListHier::Collapse(int nKey, BOOL bLetScroll)
{
    int top = GetTopIndex();
    HierItem* item = Lookup(nKey);
    if (!item || !item->visible) return -1;
    if (item->expanded) {
        int index = IndexOf(item), line = LineOfIndex(index);
        RedrawLine(line);
        item->expanded = 0;
        for (int i = index + 1; i < m_nCount && ItemAt(i)->level > item->level; ++i) {
            HierItem* child = ItemAt(i);
            if (child->visible) SendMessage(LB_DELETESTRING, WPARAM(line + 1), 0);
            child->expanded = child->visible = 0;
        }
        OnCollapse(nKey);
    }
    if (bLetScroll) return bLetScroll;
    return SetTopIndex(top);
}

LRESULT CListHier::OnExpand(int nKey)
{
    CWnd* parent = GetParent();
    return parent ? parent->SendMessage(widgetry::msgHierExpand, WPARAM(nKey), LPARAM(this)) : 0;
}

LRESULT CListHier::OnCollapse(int nKey)
{
    CWnd* parent = GetParent();
    return parent ? parent->SendMessage(widgetry::msgHierCollapse, WPARAM(nKey), LPARAM(this)) : 0;
}

LRESULT CListHier::NotifyParent(WPARAM nCode, LPARAM lValue)
{
    CWnd* parent = GetParent();
    return parent ? parent->SendMessage(widgetry::msgHierNotification, nCode, lValue) : 0;
}

int CListHier::GetItems(CWordArray& keys, int nKey, int nMode) const
{
    keys.RemoveAll();
    if (nKey == -1 && nMode == -1) {
        for (int i = 0; i < m_nCount; ++i) keys.Add(WORD(ItemAt(i)->key));
        return int(keys.GetSize());
    }
    HierItem* item = Lookup(nKey);
    if (!item || (nMode != LHG_CHILDREN && nMode != LHG_SIBLINGS)) return -1;
    HierItem* parent = nMode == LHG_CHILDREN ? item : item->parent;
    if (!parent) {
        for (int i = 0; i < m_nCount; ++i)
            if (ItemAt(i)->level == 0) keys.Add(WORD(ItemAt(i)->key));
        return int(keys.GetSize());
    }
    int index = IndexOf(parent), end = SubtreeEnd(index);
    for (int i = index + 1; i < end; ++i)
        if (ItemAt(i)->parent == parent) keys.Add(WORD(ItemAt(i)->key));
    return int(keys.GetSize());
}

BOOL CListHier::ChangeItemId(int nOldKey, int nNewKey)
{
    HierItem* item = Lookup(nOldKey);
    void* found = NULL;
    if (!item || nNewKey < 0 || nNewKey > 0xFFFF || m_pKeyMap->Lookup(WORD(nNewKey), found)) return FALSE;
    m_pKeyMap->RemoveKey(WORD(nOldKey));
    item->key = UINT(nNewKey);
    m_pKeyMap->SetAt(WORD(nNewKey), item);
    return TRUE;
}
