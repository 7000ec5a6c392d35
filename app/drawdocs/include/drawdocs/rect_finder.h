// CRectFinder: the rectangles of a set of engine objects and the placement questions the
// framework drawing document asks about them while something is dragged: which objects
// overlap a rectangle, which lie under a point, which lie inside an area. An owning finder
// is collected from a drawing; extracts borrow its items and mark them with bits, so a
// later query can leave the marked ones out. Rectangles have the y axis up (top >= bottom).
#pragma once

#include <afxcoll.h>
#include <windows.h>

// One object's rectangle: its id, its layer record and its marks.
class CRectItem : public CObject {
public:
    // From two corners in any order.
    CRectItem(DWORD id, DWORD level, POINT first, POINT second);
    // Copies id, marks and rectangle.
    CRectItem(const CRectItem& other);
    CRectItem& operator=(const CRectItem&) = delete;

    DWORD m_dwMarques = 0;
    DWORD m_dwId = 0;
    DWORD m_dwNiveau = 0;
    RECT m_rect{0, 0, 0, 0};
};

class CRectFinder : public CObject {
    DECLARE_DYNAMIC(CRectFinder)
public:
    CRectFinder() = default;
    CRectFinder(const CRectFinder&) = delete;
    CRectFinder& operator=(const CRectFinder&) = delete;
    // An owning finder deletes its items; an extract leaves them.
    ~CRectFinder() override;

    // Rebuilds the items from the drawing's objects on the levels of the mask (0: none),
    // keeping those that touch the area (edges included) unless the area is all zero.
    int Collect(WORD drawing, LONG left, LONG top, LONG right, LONG bottom, DWORD levelMask);
    // Ids of the items without an excluded mark that overlap the rectangle shrunk by one
    // unit on every side (a shared edge or a one-unit overlap does not count), in item order.
    int FindOverlapping(LONG left, LONG top, LONG right, LONG bottom, CDWordArray& ids, DWORD exclude) const;
    // Ids of the items without an excluded mark strictly around the point.
    int FindAtPoint(LONG x, LONG y, CDWordArray& ids, DWORD exclude) const;
    // A borrowing finder of the items that overlap the rectangle strictly (overlapping) or
    // lie inside it, edges included; each marked with 1 << (markBit mod 32) when markBit,
    // as a signed 16-bit number, is 0 or more. Null (and no mark set) when none is taken.
    CRectFinder* Extract(LONG left, LONG top, LONG right, LONG bottom, BOOL overlapping, int markBit);
    // A borrowing finder of the listed ids' items, in list order, marked as by Extract.
    CRectFinder* ExtractByIds(const CDWordArray& ids, int markBit);
    // The id of the item at the index and its rectangle; 0 and an empty rectangle outside.
    DWORD GetRect(int index, RECT* out) const;
    int GetCount() const { return int(m_aItems.GetSize()); }
    CRectItem* GetItem(int index) const;
    // Deletes the items (owning finder) and empties the array; how many there were.
    int Clear();

private:
    void add(CRectItem* item) { m_aItems.Add(item); }
    static void mark(CRectItem* item, int markBit);

    CObArray m_aItems;
    BOOL m_bEmprunte = FALSE;
};
