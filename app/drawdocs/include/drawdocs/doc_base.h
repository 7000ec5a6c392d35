// CDocBas: the abstract root of every graphic document. It holds what all of them share
// (work rectangle, grid steps, modified flag, the clip rectangle that bounds every
// designated point, the state of the tracking gestures) and declares the whole set of
// document operations; the drawing-engine document and those derived from it fill in the
// abstract ones. Coordinates are logical units with the y axis pointing up: in every
// rectangle top >= bottom.
#pragma once

#include "drawdocs/point_array.h"

#include <afx.h>

class CDocBas : public CObject {
public:
    CDocBas();
    ~CDocBas() override = default;

    // The values of Paint, ReadClipboard, WriteSelection and ReadGhost are pointer-sized:
    // derived documents pass a page word's address, an area or a file name through them.
    virtual BOOL Paint(HDC hdc, RECT* area, LPARAM value) = 0;
    virtual BOOL New(RECT* work, char* title) = 0;
    // mode 0 reads (work rectangle out), 1 writes, 2 writes without compacting.
    virtual BOOL SerializeFile(HFILE file, int mode, RECT* work) = 0;
    virtual BOOL Open(RECT* work, const char* fileName, LONG unused);
    virtual BOOL Save(const char* fileName, LONG unused);
    virtual BOOL IsSelectionEmpty() = 0;
    virtual BOOL EmptySelection(CPointArray* area) = 0;
    virtual BOOL DeleteSelection(CPointArray* area) = 0;
    virtual LONG DoSelection(int* selectState, const RECT* gesture, CPointArray* area) = 0;
    virtual BOOL ResizeSelection(int* handle, int* withMiddle, const POINT* point, CPointArray* area) = 0;
    virtual BOOL IsClipboardEmpty() = 0;
    virtual BOOL CopySelection(HDC hdc) = 0;
    virtual BOOL ReadClipboard(LPARAM value) = 0;
    virtual BOOL WriteSelection(LPARAM first, LPARAM second) = 0;
    virtual BOOL ReadGhost(LPARAM value) = 0;
    virtual LONG AddGhost(const POINT* point, CPointArray* area) = 0;
    virtual BOOL SetRectWork(const RECT* rect);
    virtual void SetProximity(int value);
    virtual BOOL IsModified();
    virtual BOOL SetModified(BOOL modified);

    // The tracking gestures of the interaction grammars.
    virtual void SelectInit(HDC hdc, int* selectState, LONG unused);
    virtual void SelectDown(HDC hdc, int* selectState, LONG unused);
    virtual void SelectGhost(HDC hdc, int* selectState, LONG unused);
    virtual void SelectUp(HDC hdc, int* selectState, LONG unused);
    virtual void RefreshSelectGhost(HDC hdc, int* rebuild, int* selectState, LONG unused);
    virtual void ResizeInit(HDC hdc, int* handle, int* withMiddle);
    virtual void ResizeDown(HDC hdc, int* handle, int* withMiddle);
    virtual void ResizeGhost(HDC hdc, int* handle, int* withMiddle);
    virtual void ResizeUp(HDC hdc, int* handle, int* withMiddle);
    virtual void RefreshResizeGhost(HDC hdc, int* destroy, int* handle, int* withMiddle);
    virtual void DrawGhostInit(HDC hdc);
    virtual void DrawGhost(HDC hdc);

    virtual BOOL GetSelectionArea(CPointArray* area) = 0;
    virtual BOOL HitSelection(const POINT* point) = 0;
    virtual LONG BuildSelectionGhost(const POINT* reference) = 0;
    virtual void BuildCornerGhost() = 0;
    virtual void GetGhostExtent(RECT* out) = 0;
    virtual LONG GetSelectionRect(RECT* out) = 0;
    virtual LONG GetResizeFrame(RECT* out) = 0;
    virtual LONG DestroyGhost() = 0;
    virtual LONG DrawGhostAt(HDC hdc, const POINT* point) = 0;
    virtual void DrawResizeGhost(HDC hdc, BOOL withMiddle, const POINT* fixed, const RECT* oldRect,
                                 const RECT* newRect) = 0;
    virtual void ComputeResizeRect(POINT* point, const RECT* oldRect, int handle, BOOL withMiddle, POINT* fixed,
                                   RECT* newRect, BOOL fromAnchor);
    virtual BOOL SetDocClipRect(const RECT* rect);
    virtual BOOL AdjustPoint(POINT* point);
    virtual POINT* GetCurrentPoint(POINT* out);
    virtual POINT* GetPreviousPoint(POINT* out);
    virtual POINT* GetPressedPoint(POINT* out);

    RECT* GetRectWork() { return &m_rectWork; }
    BOOL SetGrid(int xStep, int yStep);
    SIZE GetGrid() const { return m_sizeGrid; }
    const RECT& GetDocClipRect() const { return m_rectClip; }

protected:
    // The clip rectangle that keeps the whole ghost drawing inside the work rectangle.
    void ClipToGhost();
    // The outline of the selection resized by the handle to the point.
    void DrawResizeOutline(HDC hdc, POINT point, int handle, BOOL withMiddle);

    HCURSOR m_hCursor;
    BOOL m_bModified;
    RECT m_rectWork;
    SIZE m_sizeGrid;
    BOOL m_bClickSelected;
    RECT m_rectResize;
    POINT m_ptAnchor;
    RECT m_rectClip;
};
