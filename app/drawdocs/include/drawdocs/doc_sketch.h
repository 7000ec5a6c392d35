// CDocSketch: the graphic document over one drawing of the graphics editor engine (the
// free-drawing "decor" layer). It paints and files its drawing, keeps a one-level undo as
// a whole copy of the drawing, transforms the selection, drags a ghost drawing for the
// gestures and keeps the decor's visible and active switches. Every modifying operation
// reports the rectangles to repaint into the caller's area (which may be null).
#pragma once

#include "drawdocs/doc_base.h"

// String ids naming the undoable operations (texts in the resource library).
enum : UINT {
    IDS_UNDO_MOVE = 63237,
    IDS_UNDO_COPY = 63238,
    IDS_UNDO_DELETE = 63239,
    IDS_UNDO_CREATE = 63240,
    IDS_UNDO_RESIZE = 63241,
    IDS_UNDO_MODIFY = 63242,
    IDS_UNDO_FRONT = 63243,
    IDS_UNDO_BACK = 63244,
    IDS_UNDO_UNDO = 63245,
    IDS_UNDO_ROTATE = 63248,
    IDS_UNDO_GROUP = 63249,
    IDS_UNDO_UNGROUP = 63250,
};

class CDocSketch : public CDocBas {
public:
    CDocSketch();
    ~CDocSketch() override;

    // The document base's operations over the engine.
    BOOL Paint(HDC hdc, RECT* area, LONG unused) override;
    BOOL New(RECT* work, char* title) override;
    BOOL SerializeFile(HFILE file, int mode, RECT* work) override;
    BOOL IsSelectionEmpty() override;
    BOOL EmptySelection(CPointArray* area) override;
    BOOL DeleteSelection(CPointArray* area) override;
    LONG DoSelection(int* selectState, const RECT* gesture, CPointArray* area) override;
    BOOL ResizeSelection(int* handle, int* withMiddle, const POINT* point, CPointArray* area) override;
    BOOL IsClipboardEmpty() override;
    BOOL CopySelection(HDC hdc) override;
    BOOL ReadClipboard(LONG unused) override;
    BOOL WriteSelection(LONG first, LONG second) override;
    BOOL ReadGhost(LONG value) override;
    LONG AddGhost(const POINT* point, CPointArray* area) override;
    BOOL SetRectWork(const RECT* rect) override;
    void SetProximity(int value) override;
    BOOL GetSelectionArea(CPointArray* area) override;
    BOOL HitSelection(const POINT* point) override;
    LONG BuildSelectionGhost(const POINT* reference) override;
    void BuildCornerGhost() override;
    void GetGhostExtent(RECT* out) override;
    LONG GetSelectionRect(RECT* out) override;
    LONG GetResizeFrame(RECT* out) override;
    LONG DestroyGhost() override;
    LONG DrawGhostAt(HDC hdc, const POINT* point) override;
    void DrawResizeGhost(HDC hdc, BOOL withMiddle, const POINT* fixed, const RECT* oldRect,
                         const RECT* newRect) override;

    // The drawing-engine document's own operations.
    virtual BOOL Undo(CPointArray* area);
    virtual BOOL CanUndo();
    virtual BOOL GetUndoString(char* out);
    virtual BOOL SelSketchMoreThan2();
    virtual BOOL SelSketchHasOnlyGroups();
    virtual BOOL SelectAll(CPointArray* area);
    virtual DWORD GroupSelection(CPointArray* area);
    virtual BOOL UngroupSelection(CPointArray* area);
    virtual BOOL FrontSelection(CPointArray* area);
    virtual BOOL BackSelection(CPointArray* area);
    virtual BOOL RotateSelection(CPointArray* area);
    virtual BOOL IsShapeSelected();
    virtual BOOL CreateRectangle(const RECT* rect, CPointArray* area);
    virtual BOOL CreateEllipse(const RECT* rect, CPointArray* area);
    virtual BOOL CreateCircle(const POINT* centre, short radius, CPointArray* area);
    virtual BOOL CreateArc(CPointArray* table, CPointArray* area);
    virtual BOOL CreateSegment(CPointArray* table, CPointArray* area);
    virtual BOOL CreatePolyline(CPointArray* table, CPointArray* area);
    virtual BOOL CreatePolygon(CPointArray* table, CPointArray* area);
    virtual BOOL CreateText(const char* text, const POINT* at, CPointArray* area);
    virtual BOOL CreateCotes(CPointArray* table, CPointArray* area, BOOL group);
    virtual BOOL CreateCotesText(DWORD group, const POINT* a, const POINT* b, double length, DWORD style,
                                 const POINT* textPoint, int rotation, const char* text, int colour,
                                 CPointArray* area);
    virtual BOOL CreateCotesAngl(CPointArray* table, CPointArray* area);
    virtual BOOL SetCompact(WORD drawing);
    virtual BOOL GetSelectedText(char* out);
    virtual BOOL GetNextTextInSelection(DWORD* object, char* out);
    virtual BOOL ModifySelectedText(const char* text, CPointArray* area);
    virtual BOOL ModifyTextInSelection(DWORD object, const char* text, CPointArray* area);
    virtual BOOL GetGlobalAttributes(int* lineType, int* lineColour, int* fillPattern, int* fillColour);
    virtual BOOL SetGlobalAttributes(int lineType, int lineColour, int fillPattern, int fillColour);
    virtual WORD GetGraphisme();
    virtual BOOL CotesHorzGhost(HDC hdc, CPointArray* table, int* state);
    virtual BOOL CotesVertGhost(HDC hdc, CPointArray* table, int* state);
    virtual BOOL CotesOblqGhost(HDC hdc, CPointArray* table, int* state, POINT* lastValid);
    virtual BOOL CotesAnglGhost(HDC hdc, CPointArray* table, int* state);
    virtual void CrossRetCursor(HDC hdc, int mode);
    virtual double ToDisplayUnit(double value);
    virtual LONG BeginUndo(UINT stringId);
    virtual LONG EndUndo(BOOL commit, CPointArray* area);
    virtual HMETAFILE GetMetaFile(int modelMode);

    BOOL EnableRotation();
    BOOL IsTextSelected();
    BOOL SetDecorVisible(BOOL visible, CPointArray* area);
    BOOL GetDecorVisible() const { return m_bVisible; }
    BOOL SetDecorActive(BOOL active, CPointArray* area);
    BOOL GetDecorActive() const { return m_bActive; }
    BOOL SetSelAttributes(int lineColour, int lineType, int fillColour, int fillPattern, CPointArray* area);
    BOOL ImportQGS(LONG value);
    BOOL ExportQGS(LONG value, BOOL flat);

    WORD GetSketch() const { return m_hSketch; }
    WORD GetGhost() const { return m_hGhost; }

protected:
    // The operation protocol: the area before, the undo snapshot, the change, the area
    // after, the commit and the modified flag.
    template <typename Change> void RunProtocol(UINT stringId, CPointArray* area, BOOL markModified, Change change);
    void FreeGhost();
    void FreeUndo();

    WORD m_hSketch;
    WORD m_hUndo;
    WORD m_hGhost;
    LONG m_nUndoLevel;
    UINT m_nUndoStringId;
    CPointArray m_areaLast;
    BOOL m_bVisible;
    BOOL m_bActive;
    BOOL m_bTextFlag;
    LONG m_nArrowKind;
    LONG m_nArrowSize;
    float m_fCotesFactor;
    double m_dFactorWmf;
    double m_dFactorBmp;
};
