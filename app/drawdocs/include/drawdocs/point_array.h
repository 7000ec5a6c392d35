// CPointArray: the growable array of points of the graphic documents. It carries an
// operation's redraw area (pairs of points that are the corners of rectangles, each pair
// with a 16-bit word, usually the layer bits of its object) and the points a tool
// gathers one by one. Points beyond the old size are zero when the array grows.
#pragma once

#include <afx.h>
#include <afxcoll.h>

class CPointArray : public CObject {
    DECLARE_SERIAL(CPointArray)
public:
    CPointArray();
    CPointArray(const CPointArray& other);
    CPointArray& operator=(const CPointArray& other);
    ~CPointArray() override;

    void Copy(const CPointArray& other);

    int GetSize() const { return m_nSize; }
    const POINT* GetData() const { return m_pData; }

    // A negative size is refused (nothing changes); a grow step of -1 keeps the step.
    void SetSize(int nNewSize, int nGrowBy = -1);
    void FreeExtra();
    void RemoveAll() { SetSize(0); }
    // Null for an index outside the array.
    POINT* ElementAt(int nIndex);
    const POINT* ElementAt(int nIndex) const;
    // A negative index is refused.
    void SetAtGrow(int nIndex, int x, int y);
    void InsertAt(int nIndex, int x, int y, int nCount = 1);
    void InsertAt(int nIndex, const CPointArray& other);
    // The part of [nIndex, nIndex + nCount) that lies in the array is removed.
    void RemoveAt(int nIndex, int nCount = 1);

    // Appends a point; answers its index.
    int Add(int x, int y);
    // Appends the rectangle as (left, top) and (right, bottom) with its word.
    void PushRect(const RECT& rect, WORD word);
    // Removes the last point into the last-removed point; FALSE when empty.
    BOOL PopPoint();
    const POINT& GetLastRemoved() const { return m_ptLast; }

    // One word per pair of points (index = point index / 2).
    CWordArray& GetFlags() { return m_awFlags; }
    const CWordArray& GetFlags() const { return m_awFlags; }

    // Stored as a 16-bit count and 16-bit coordinates; read back as unsigned words.
    void Serialize(CArchive& ar) override;

private:
    POINT* m_pData;
    POINT m_ptLast;
    int m_nSize;
    int m_nMaxSize;
    int m_nGrowBy;
    CWordArray m_awFlags;
};
